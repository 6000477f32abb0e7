// The document's work at the main frame's first idle, before the frame shows: the import of the
// previous version's library on the very first start, and the one offer to move the library
// into the application data folder.
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "documents/DataFolderMove.h"
#include "documents/KWDocument.h"
#include "recipe/HtmlText.h"

namespace {
constexpr int kFirstStartDoneOption = 9900;
constexpr int kMoveOfferedOption = 10027;
constexpr int kMoveOfferText = 10028;
constexpr int kOkText = 8690;
constexpr int kCancelText = 8259;
}  // namespace

void KWDocument::OnStartup() {
    BData& options = Corekit::GetOptions();
    if (options.GetInt(kFirstStartDoneOption) == 0) {
        options.SetInt(kFirstStartDoneOption, 1);
        if (importPreviousVersion) importPreviousVersion(true);
    }
    CheckDataFolderChange();
}

void KWDocument::CheckDataFolderChange() {
    BData& options = Corekit::GetOptions();
    if (options.GetInt(kMoveOfferedOption) == 1) return;
    options.SetInt(kMoveOfferedOption, 1);  // offered once, whatever the answer

    wxString appData;
    GetAppDataDir(appData, false);
    if (appData == m_dataFolder) return;
    const wxString offer = wxString::Format(ResourceText(kMoveOfferText), EscapeHtml(appData));
    if (AskHtmlWithLabels(offer, kOkText, kCancelText) != 4) return;
    OfferBackupBeforeMove(*this);
    if (CopyDataFolder(m_dataFolder, appData)) EndRunForNewDataFolder(*this);
}
