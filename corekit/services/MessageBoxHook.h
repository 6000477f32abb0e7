#pragma once
#include <functional>
#include <wx/string.h>

class wxWindow;

// When set, message boxes and questions answer through this hook instead of showing a dialog
// (a test scripts its answers here). Answers are the message box results: 2 Yes, 4 OK, 8 No, 16 Cancel.
using MessageBoxHook = std::function<int(const wxString& message, const wxString& caption, int style)>;
void SetMessageBoxHook(MessageBoxHook hook);
const MessageBoxHook& GetMessageBoxHook();

// Where a question goes when no hook answers it: the window layer puts its dialog here
// (`InstallMessageBoxWindows`, corekit/ui/Questions.h), and so do the window tests' scripted answers.
using MessageBoxWindow =
    std::function<int(const wxString& message, const wxString& caption, int style, wxWindow* parent)>;
void SetMessageBoxWindow(MessageBoxWindow window);

// Asks through the hook when one is set, else through the window. Without either the text goes
// to CorekitError (caption first) and the answer is OK to a notice; a question is declined
// (Cancel when offered, else No).
int AskOrReport(const wxString& message, const wxString& caption, int style, wxWindow* parent = nullptr);
