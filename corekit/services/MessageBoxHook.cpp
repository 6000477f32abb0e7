#include "corekit/services/MessageBoxHook.h"

#include "corekit/services/Failure.h"
#include "corekit/services/MessageBox.h"

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

MessageBoxWindow& Window() {
    static MessageBoxWindow window;
    return window;
}

// What nobody can be asked answers: OK to a notice; a question is declined (Cancel when
// offered, else No), so that no unseen question goes ahead.
int UnaskedAnswer(int style) {
    using namespace MessageBoxStyle;
    if (!(style & (Yes | No | Cancel))) return Ok;
    if (style & Cancel) return Cancel;
    if (style & No) return No;
    return (style & Ok) ? Ok : Yes;
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }
const MessageBoxHook& GetMessageBoxHook() { return Hook(); }
void SetMessageBoxWindow(MessageBoxWindow window) { Window() = std::move(window); }

int AskOrReport(const wxString& message, const wxString& caption, int style, wxWindow* parent) {
    if (Hook()) return Hook()(message, caption, style);
    if (Window()) return Window()(message, caption, style, parent);
    CorekitError(caption.wc_str(), message.wc_str());
    return UnaskedAnswer(style);
}
