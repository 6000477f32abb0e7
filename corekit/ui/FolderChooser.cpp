/*
 * Lets the user choose a folder, either through a reply from the question hook or in a dialog of
 * its own. Both ways pass the folder through AdoptFolder, which makes sure that it exists and
 * makes it the working folder before it counts as chosen. The caller's path is written at the very
 * end, on success, so a refusal or Cancel leaves it as it was.
 */
#include "corekit/ui/FolderChooser.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STitle.h"

namespace {
constexpr int kChooseButtonId = 3540;

// A folder picked becomes the chosen one once it exists: a missing one is created with 0755 and
// its parents, and the working folder follows it as the toolkit's picker does. A folder that
// cannot be created is reported and not taken.
bool AdoptFolder(const wxString& folder) {
    wxLogNull quiet;  // the failure is reported here, once, not again by the toolkit's log
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL)) {
        MessageBox(wxString::Format(Translate("Could not create the folder '%s'"), folder), Translate("Error Message"),
                   MessageBoxStyle::Ok | MessageBoxStyle::IconError, nullptr);
        return false;
    }
    wxSetWorkingDirectory(folder);
    return true;
}

// Keeps the choice in m_chosen while it is open; the caller reads it through Chosen after the
// dialog has ended with OK.
class FolderChooserDialog : public wxDialog {
public:
    FolderChooserDialog(wxWindow* parent, const wxString& text, const wxString& title, const wxString& buttonLabel,
                        const wxString& start)
        : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(Corekit::Get().m_xpix * 85, -1),
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "dialog"),
          m_text(text),
          m_chosen(start) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new STitle(this, wxID_ANY, title, 0, true, 2, 24, nullptr, -1), 0, wxEXPAND);
        column->Add(new SStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, "BStaticText"), 0,
                    wxEXPAND | wxALL, 6);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The dialog is fitted once, in the constructor, so the label asks for a width of 450 even
        // when the starting path is short or empty.
        m_folderLabel = new SStaticText(this, wxID_ANY, m_chosen, wxDefaultPosition, wxSize(450, -1), 0,
                                        "BStaticText");
        m_folderLabel->bold = true;
        row->Add(m_folderLabel, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 6);
        row->Add(new wxButton(this, kChooseButtonId, buttonLabel), 0, wxALL, 6);
        column->Add(row);
        wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
        // The button sizer has made its buttons as children of the dialog, so they can be found by
        // id and given the program's own translations.
        if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) ok->SetLabel(Translate("Ok"));
        if (auto* cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL))) cancel->SetLabel(Translate("Cancel"));
        column->Add(buttons, 0, wxEXPAND | wxALL, 2);
        // Bound to this one id, so that OK and Cancel keep the dialog's standard handling.
        Bind(wxEVT_BUTTON, &FolderChooserDialog::OnChooseFolderButton, this, kChooseButtonId);
        // Comes after all children are in the column, since the fit measures them.
        SetSizerAndFit(column);
    }

    const wxString& Chosen() const { return m_chosen; }

private:
    // The picker starts at the folder chosen so far. A cancelled picker or a folder that
    // AdoptFolder refuses changes neither m_chosen nor the label.
    void OnChooseFolderButton(wxCommandEvent&) {
        const std::optional<wxString> picked = AskFolder(m_text, m_chosen, nullptr);
        if (!picked || !AdoptFolder(*picked)) return;
        m_chosen = *picked;
        m_folderLabel->SetLabel(m_chosen);
    }

    // Kept because each press of the button passes it to the picker again.
    wxString m_text;
    wxString m_chosen;
    SStaticText* m_folderLabel = nullptr;
};
}  // namespace

bool RunChooseFolderDialog(wxWindow* parent, const wxString& text, const wxString& title, const wxString& buttonLabel,
                           wxString& path) {
    FolderChooserDialog dialog(parent, text, title, buttonLabel, path);
    // A folder picked before Cancel has already been created and made the working folder; Cancel
    // just keeps it out of path.
    if (RunModal(dialog) != wxID_OK) return false;
    path = dialog.Chosen();
    return true;
}

bool ChooseFolderDialog(wxWindow* parent, const wxString& text, const wxString& title, const wxString& buttonLabel,
                        wxString& path) {
    const Question question{QuestionKind::Folder, text, title, MessageBoxStyle::Ok | MessageBoxStyle::Cancel, path, {},
                            parent};
    if (auto reply = HookedReply(question)) {
        // An answer other than Ok counts as Cancel, and a folder from the hook must pass the same
        // check as a picked one.
        if (reply->answer != MessageBoxStyle::Ok || !AdoptFolder(reply->value)) return false;
        path = reply->value;
        return true;
    }
    return RunChooseFolderDialog(parent, text, title, buttonLabel, path);
}
