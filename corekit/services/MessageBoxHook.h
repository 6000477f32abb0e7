#pragma once
#include <functional>
#include <wx/string.h>

// When set, message boxes and questions answer through this hook instead of showing a dialog
// (tests script their answers here). Answers are the message box results: 2 Yes, 4 OK, 8 No, 16 Cancel.
using MessageBoxHook = std::function<int(const wxString& message, const wxString& caption, int style)>;
void SetMessageBoxHook(MessageBoxHook hook);
const MessageBoxHook& GetMessageBoxHook();

// Asks through the hook when one is set. Without one the text goes to CorekitError (caption
// first) and the answer is OK to a notice; a question is declined (Cancel when offered, else No).
int AskOrReport(const wxString& message, const wxString& caption, int style);
