/*
 * Asks the user for a folder through a record-backed dialog. AskForFolder stores the caption,
 * prompt and starting path in the record, the layout callback reads the texts back from there, and
 * the browse button writes a newly chosen path into the same record. AttachFolderPrompt has to run
 * before the first prompt, because it ties the layout and the button to the template.
 */
#include "app/FolderPrompt.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include "corekit/data/BAttach.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"

namespace {
constexpr int kPromptTemplate = 10164;
// The same number as the template, without a clash: one is looked up among the templates, the
// other among the handlers of this template.
constexpr int kBrowseButton = 10164;
constexpr int kPathField = 10163;
constexpr int kCaptionField = 10165;
constexpr int kPromptField = 10166;
constexpr int kPathItemFlags = 0x800;
constexpr int kButtonItemFlags = 0x80000;

// A folder that cannot be made is reported and not taken.
bool MakeFolder(const wxString& folder) {
    wxLogNull quiet;  // reported below, once
    if (wxDirExists(folder) || wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL)) return true;
    MessageBox(wxString::Format(Translate("Could not create the folder '%s'"), folder), Translate("Error Message"),
               MessageBoxStyle::Ok | MessageBoxStyle::IconError, nullptr);
    return false;
}
}  // namespace

bool AskForFolder(BData& record, wxWindow* parent, const wxString& prompt, const wxString& caption, wxString& path) {
    // All three fields are filled before the dialog opens, since the layout takes its heading and
    // prompt from the record, not from arguments.
    record.SetString(kCaptionField, caption);
    record.SetString(kPromptField, prompt);
    record.SetString(kPathField, path);
    if (!record.EditInDialog(parent, kPromptTemplate, caption, false)) return false;
    record.GetString(kPathField, path);
    return true;
}

wxSizer* LayoutFolderPrompt(SPanel* panel, BData* record, int) {
    const wxString heading = record->GetStringValue(kCaptionField);
    const wxString prompt = record->GetStringValue(kPromptField);
    SGroup group(0, heading.wc_str(), wxVERTICAL, 2, 0);
    group.AddItem(0, prompt.wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
    group.AddItem(kPathField, nullptr, 0, SGroup::DataField, kPathItemFlags, nullptr, 0, 0);
    group.AddItem(Corekit::Get().m_xpix, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    AddCommandItem(&group, kBrowseButton, kButtonItemFlags);
    auto* box = new wxBoxSizer(wxVERTICAL);
    // Without a body the empty box is still returned, so the caller gets a sizer either way.
    if (wxSizer* body = group.CreateSizer(panel, record, 0)) box->Add(body, 0, wxEXPAND | wxALL, 2);
    return box;
}

bool OnBrowseFolder(int, SPanel* panel, BData* record) {
    const std::optional<wxString> chosen =
        AskFolder(record->GetStringValue(kPromptField), record->GetStringValue(kPathField), panel);
    // A cancelled chooser or a folder that could not be made leaves the path field as it was.
    if (chosen && MakeFolder(*chosen)) {
        record->SetString(kPathField, *chosen);
        // Must follow SetString, so that the transfer works with the new path.
        panel->TransferData(false);
    }
    return true;
}

void AttachFolderPrompt() {
    SDialogTemplate* prompt = FindDialogTemplate(kPromptTemplate);
    if (!prompt) return;
    prompt->layoutCallback = LayoutFolderPrompt;
    prompt->AddHandler(kBrowseButton, OnBrowseFolder);
}
