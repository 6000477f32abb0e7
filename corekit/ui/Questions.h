#pragma once
#include <functional>
#include <optional>
#include <wx/string.h>

class wxPageSetupDialogData;
class wxPrintDialogData;
class wxWindow;

// Every question the program asks the user goes through one hook: message boxes, HTML boxes,
// text prompts, file, folder and print dialogs. With no hook set the toolkit's dialog is shown;
// a hook answers instead of any window (the tests' scripted answers).
enum class QuestionKind { Message, Html, Text, OpenFile, SaveFile, Folder, Print, PageSetup };

struct Question {
    QuestionKind kind = QuestionKind::Message;
    wxString message;  // the text shown; the page of an HTML box
    wxString caption;
    int style = 0;      // the buttons offered, as MessageBox styles (OK 4, Cancel 16, ...)
    wxString value;     // the text, file or folder proposed
    wxString wildcard;  // file dialogs
    wxWindow* parent = nullptr;
};

struct Reply {
    int answer = 16;  // the MessageBox answers: 2 Yes, 4 OK, 8 No, 16 Cancel
    wxString value;   // the text typed, the file or folder chosen
    int filterIndex = 0;  // file dialogs: the filter chosen in the wildcard
};

using QuestionHook = std::function<Reply(const Question&)>;
// Installs the hook (null: the dialogs again) and answers the one it replaces.
QuestionHook SetQuestionHook(QuestionHook hook);
// The hook's reply, or nothing when no hook is set and a window must ask.
std::optional<Reply> HookedReply(const Question& question);

// Puts the message dialog behind MessageBox (corekit/services/MessageBox.h), asking through the
// hook first. The program calls it once at start-up.
void InstallMessageBoxWindows();

// The text typed; nothing when cancelled.
std::optional<wxString> AskText(const wxString& message, const wxString& caption, const wxString& proposed,
                                wxWindow* parent);
// The file chosen; nothing when cancelled. Saving asks before a file is overwritten.
std::optional<wxString> AskOpenFile(const wxString& message, const wxString& wildcard, const wxString& proposed,
                                    wxWindow* parent);
std::optional<wxString> AskSaveFile(const wxString& message, const wxString& wildcard, const wxString& proposed,
                                    wxWindow* parent);
// A file dialog's whole answer: whether OK was pressed, the file chosen, the folder the dialog
// ended in (after Cancel too) and the index of the filter chosen in the wildcard.
struct FileChoice {
    bool ok = false;
    wxString path;
    wxString folder;
    int filterIndex = 0;
};
// An open-file or save-file dialog (kind) starting in the folder with no file name; the hook's
// reply gives the path and its filterIndex, and the folder of the path (the start folder after
// Cancel). name is the dialog window's name; fileName, when given, is proposed in the dialog.
FileChoice AskFileChoice(QuestionKind kind, const wxString& title, const wxString& wildcard, const wxString& folder,
                         wxWindow* parent, const wxString& name, const wxString& fileName = {});
// The toolkit's folder picker, starting at `start`; nothing when cancelled.
std::optional<wxString> AskFolder(const wxString& message, const wxString& start, wxWindow* parent);
// The print dialog; true to print, with the user's settings in `data`.
bool AskPrint(wxPrintDialogData& data, wxWindow* parent);
// The page-setup dialog over `data`; OK stores the user's settings there, Cancel leaves it.
bool AskPageSetup(wxPageSetupDialogData& data, wxWindow* parent);
