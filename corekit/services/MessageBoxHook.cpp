#include "corekit/services/MessageBoxHook.h"

#include "corekit/services/Failure.h"

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }
const MessageBoxHook& GetMessageBoxHook() { return Hook(); }

int AskOrReport(const wxString& message, const wxString& caption, int style) {
    if (Hook()) return Hook()(message, caption, style);
    CorekitError(caption.wc_str(), message.wc_str());
    return 4;
}
