/*
 * Puts the program's questions to the user, each through the same two steps. An Ask function packs
 * its arguments into a Question and gives it to HookedReply; a reply ends the call before any
 * window is made, and without one a toolkit dialog is built and run. The hook is the only state
 * shared here, kept in Hook() and exchanged by SetQuestionHook. Text, file and folder answers come
 * back as an optional, print and page settings through the caller's data object.
 */
#include "corekit/ui/Questions.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/printdlg.h>
#include <wx/textdlg.h>

#include "corekit/services/MessageBox.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/ui/MessageDialog.h"
#include "corekit/ui/ModalRunner.h"

namespace {
// Built on first use, so a hook can be set from another file's static initialiser. The reference
// lets SetQuestionHook swap the stored value in place.
QuestionHook& Hook() {
    static QuestionHook hook;
    return hook;
}

// By the values listed in Questions.h this is 4 | 16 = 20.
constexpr int kOkCancel = MessageBoxStyle::Ok | MessageBoxStyle::Cancel;

// A hooked reply of OK carries its value; any other reply is a cancel.
std::optional<wxString> ValueIfOk(const Reply& reply) {
    // Yes (2) is no OK either, so a hook that answers Yes to a file question cancels it.
    if (reply.answer != MessageBoxStyle::Ok) return std::nullopt;
    return reply.value;
}

// The common part of AskOpenFile and AskSaveFile, which differ only in kind and so in the dialog's
// flags.
std::optional<wxString> AskFile(QuestionKind kind, const wxString& message, const wxString& wildcard,
                                const wxString& proposed, wxWindow* parent) {
    // The hook sees the wildcard as the caller gave it; an empty one becomes "*" only for the
    // dialog.
    Question question{kind, message, {}, kOkCancel, proposed, wildcard, parent};
    if (auto reply = HookedReply(question)) return ValueIfOk(*reply);
    // These checks belong to the dialog. A hooked path has already been returned, with no test
    // that the file exists or would be overwritten.
    const long style = kind == QuestionKind::SaveFile ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    // Split because the dialog takes folder and name apart: "/data/in/a.txt" gives "/data/in" and
    // "a.txt". A folder proposed without a trailing separator would have its last part taken as
    // the file name.
    const wxFileName name(proposed);
    wxFileDialog dialog(parent, message, name.GetPath(), name.GetFullName(), wildcard.empty() ? "*" : wildcard, style);
    if (RunModal(dialog) != wxID_OK) return std::nullopt;
    return dialog.GetPath();
}
}  // namespace

QuestionHook SetQuestionHook(QuestionHook hook) {
    // After the swap the parameter holds the replaced hook, so a caller can restore it later by
    // passing the returned value back.
    Hook().swap(hook);
    return hook;
}

std::optional<Reply> HookedReply(const Question& question) {
    // Calling an empty std::function throws, hence the test first.
    if (!Hook()) return std::nullopt;
    return Hook()(question);
}

void InstallMessageBoxWindows() {
    // The hook is looked up at each message box, so one set or removed after this call still takes
    // effect.
    SetMessageBoxWindow([](const wxString& message, const wxString& caption, int style, wxWindow* parent) {
        if (auto reply = HookedReply({QuestionKind::Message, message, caption, style, {}, {}, parent}))
            return reply->answer;
        return ShowMessageDialog(message, caption, style, parent);
    });
}

FileChoice AskFileChoice(QuestionKind kind, const wxString& title, const wxString& wildcard, const wxString& folder,
                         wxWindow* parent, const wxString& name, const wxString& fileName) {
    FileChoice choice;
    // The start folder travels in the question's value field; name and fileName do not reach the
    // hook.
    if (auto reply = HookedReply({kind, title, {}, kOkCancel, folder, wildcard, parent})) {
        choice.ok = reply->answer == MessageBoxStyle::Ok;
        if (choice.ok) choice.path = reply->value;
        // A chosen "/data/out/a.csv" gives the folder "/data/out".
        choice.folder = choice.ok ? wxFileName(choice.path).GetPath() : folder;
        choice.filterIndex = reply->filterIndex;
        return choice;
    }
    const long style = kind == QuestionKind::SaveFile ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, title, folder, fileName, wildcard.empty() ? "*" : wildcard, style,
                        wxDefaultPosition, wxDefaultSize, name);
    choice.ok = RunModal(dialog) == wxID_OK;
    if (choice.ok) choice.path = dialog.GetPath();
    // Read after Cancel as well, so a caller can remember where the user ended up; path stays
    // empty then.
    choice.folder = dialog.GetDirectory();
    choice.filterIndex = dialog.GetFilterIndex();
    return choice;
}

// An empty text confirmed with OK comes back as an empty string, not as nullopt, so callers can
// tell it from a cancel.
std::optional<wxString> AskText(const wxString& message, const wxString& caption, const wxString& proposed,
                                wxWindow* parent) {
    if (auto reply = HookedReply({QuestionKind::Text, message, caption, kOkCancel, proposed, {}, parent}))
        return ValueIfOk(*reply);
    wxTextEntryDialog dialog(parent, message, caption, proposed);
    if (RunModal(dialog) != wxID_OK) return std::nullopt;
    return dialog.GetValue();
}

std::optional<wxString> AskOpenFile(const wxString& message, const wxString& wildcard, const wxString& proposed,
                                    wxWindow* parent) {
    return AskFile(QuestionKind::OpenFile, message, wildcard, proposed, parent);
}

std::optional<wxString> AskSaveFile(const wxString& message, const wxString& wildcard, const wxString& proposed,
                                    wxWindow* parent) {
    return AskFile(QuestionKind::SaveFile, message, wildcard, proposed, parent);
}

std::optional<wxString> AskFolder(const wxString& message, const wxString& start, wxWindow* parent) {
    if (auto reply = HookedReply({QuestionKind::Folder, message, {}, kOkCancel, start, {}, parent}))
        return ValueIfOk(*reply);
    wxDirDialog dialog(parent, message, start, wxDD_DEFAULT_STYLE | wxRESIZE_BORDER);
    if (RunModal(dialog) != wxID_OK) return std::nullopt;
    return dialog.GetPath();
}

bool AskPrint(wxPrintDialogData& data, wxWindow* parent) {
    // A hooked OK means go ahead with data as it stands; the reply carries no settings.
    if (auto reply = HookedReply({QuestionKind::Print, {}, {}, kOkCancel, {}, {}, parent}))
        return reply->answer == MessageBoxStyle::Ok;
    wxPrintDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK) return false;
    // The dialog works on its own copy of the settings, so they must be copied back, and only
    // after OK.
    data = dialog.GetPrintDialogData();
    return true;
}

bool AskPageSetup(wxPageSetupDialogData& data, wxWindow* parent) {
    if (auto reply = HookedReply({QuestionKind::PageSetup, {}, {}, kOkCancel, {}, {}, parent}))
        return reply->answer == MessageBoxStyle::Ok;
    wxPageSetupDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK) return false;
    data = dialog.GetPageSetupDialogData();
    return true;
}
