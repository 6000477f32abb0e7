#pragma once
#include <functional>
#include <wx/string.h>

// Failures are reported, never thrown: the caller carries on after the report returns.
void SAssert(bool condition, const char* file, int line, const char* compileDate);
// text may be null (empty); a non-null detail, even empty, is appended after two line breaks.
void CorekitError(const wchar_t* text, const wchar_t* detail);
// The library's trace entry: discarded unless a log sink is installed.
void SLog(const wchar_t* format, ...);

// Where assertion and error reports go. The program shows the "Error Message" box;
// tests record the message and never block.
struct FailureReport {
    wxString message;
    bool isAssertion = false;
};
using FailureSink = std::function<void(const FailureReport&)>;
void SetFailureSink(FailureSink sink);

using LogSink = std::function<void(const wxString& line)>;
void SetLogSink(LogSink sink);

// The splash window hides before an error box so that the box is not covered.
using SplashHider = std::function<void()>;
void SetSplashHider(SplashHider hider);
