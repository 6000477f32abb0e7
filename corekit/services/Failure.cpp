/*
 * Hands assertions and errors to one replaceable sink and trace lines to another, which starts out
 * empty. Both kinds of failure meet in Report, which hides the splash, writes a debug log line
 * when that level is enabled and then calls the sink. Until a sink is installed, the message goes
 * to stderr.
 */
#include "corekit/services/Failure.h"

#include <cstdarg>
#include <cstdio>
#include <wx/log.h>

namespace {
FailureSink& Sink() {
    static FailureSink sink = [](const FailureReport& report) {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(report.message.utf8_str()));
    };
    return sink;
}
LogSink& Log() {
    static LogSink sink;
    return sink;
}
SplashHider& Splash() {
    static SplashHider hider;
    return hider;
}
}  // namespace

void SetFailureSink(FailureSink sink) { Sink() = std::move(sink); }
void SetLogSink(LogSink sink) { Log() = std::move(sink); }
void SetSplashHider(SplashHider hider) { Splash() = std::move(hider); }

static void Report(const wxString& message, bool isAssertion) {
    if (Splash()) Splash()();
    if (wxLog::IsLevelEnabled(wxLOG_Debug, wxLOG_COMPONENT)) wxLogDebug("%s", message);
    if (Sink()) Sink()({message, isAssertion});
}

void SAssert(bool condition, const char* file, int line, const char* compileDate) {
    if (condition) return;
    Report(wxString::Format("Assertion Failed! - [File %s:%d compiled %s]", file, line, compileDate), true);
}

void CorekitError(const wchar_t* text, const wchar_t* detail) {
    wxString message = text ? text : L"";
    if (detail) message << "\n\n" << detail;
    Report(message, false);
}

void SLog(const wchar_t* format, ...) {
    // Checked before formatting, so a trace without a sink costs no formatting and a null format
    // never reaches FormatV.
    if (!Log() || !format) return;
    va_list args;
    va_start(args, format);
    wxString line = wxString::FormatV(format, args);
    va_end(args);
    Log()(line);
}
