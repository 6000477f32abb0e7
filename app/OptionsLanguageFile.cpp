// The language file of the general page: a Lang.xml laid over the program's texts at the next
// start. The copy into the data folder and option 10148 take effect at once, as a restart is what
// makes them count, even when the dialog is then cancelled.
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/OptionsPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
constexpr int kLanguageField = 10147;
constexpr int kLanguageOption = 10148;
constexpr int kChooseMessage = 10153;
constexpr int kWildcard = 10152;
constexpr int kRestartNotice = 10154;
constexpr int kNoticeTitle = 8246;
constexpr int kNotALanguageFile = 10146;

wxString InstalledLanguageFile() {
    wxString folder;
    GetDataDir(folder, false);
    return folder + "Lang.xml";
}

// A language file is a resource database holding texts in at least one of the resource tables;
// anything else laid over the texts would leave every later start with a broken overlay.
bool IsLanguageFile(const wxString& path) {
    BResource overlay;
    if (!overlay.LoadFromFile(path)) return false;
    for (int table : {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions}) {
        const BData texts(&overlay, overlay.GetTable(table));
        if (texts.IsTable() && texts.TableSize() > 0) return true;
    }
    return false;
}

void ShowRestartNotice(SPanel* pane) { ShowHtmlDialog(ResourceText(kRestartNotice), ResourceText(kNoticeTitle), pane); }
}  // namespace

bool OnChooseLanguageFile(int, SPanel* pane, BData* record) {
    wxString documents;
    GetUserDocumentsDir(documents);
    const FileChoice choice = AskFileChoice(QuestionKind::OpenFile, ResourceText(kChooseMessage),
                                            ResourceText(kWildcard), documents, pane, "filedlg");
    if (!choice.ok) return true;
    if (!IsLanguageFile(choice.path)) {
        MessageBox(wxString::Format(ResourceText(kNotALanguageFile), choice.path), "Message", MessageBoxStyle::Ok,
                   pane);
        return true;
    }
    if (!CopyTold(choice.path, InstalledLanguageFile(), pane)) return true;
    const wxString name = wxFileName(choice.path).GetFullName();
    record->SetString(kLanguageField, name);
    Corekit::GetOptions().SetString(kLanguageOption, name);
    ShowField(pane, *record, kLanguageField);
    ShowRestartNotice(pane);
    return true;
}

bool OnRemoveLanguageFile(int, SPanel* pane, BData* record) {
    const wxString installed = InstalledLanguageFile();
    if (wxFileExists(installed)) wxRemoveFile(installed);
    record->SetString(kLanguageField, wxString());
    ShowField(pane, *record, kLanguageField);
    ShowRestartNotice(pane);
    return true;
}
}  // namespace optionspages
