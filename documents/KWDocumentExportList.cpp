// The comma-separated export of the active list, in its columns and the order it shows.
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "documents/LastFileFolder.h"
#include "exchange/ExchangeTexts.h"

namespace {
constexpr int kTitleMenu = 7364;
constexpr int kCsvWildcard = 8837;
}  // namespace

bool KWDocument::ExportList(BCommand* cmd) {
    auto* documentFrame = dynamic_cast<DocumentFrame*>(cmd->frame);
    SView* active = documentFrame ? documentFrame->GetActiveView() : nullptr;
    SListCtrl* list = active && active->GetListPane() ? active->GetListCtrl() : nullptr;
    if (!list) return false;
    wxString title;
    GetResourceText(kTitleMenu, Fid::ResMenuName, title);
    const FileChoice choice = AskFileChoice(QuestionKind::SaveFile, title, ExchangeMessage(kCsvWildcard),
                                            GetLastFileFolder(), cmd->frame, "filedlg");
    SetLastFileFolder(choice.folder);
    delete cmd;
    if (!choice.ok) return true;
    // Written beside the file and renamed over it: a failed write leaves the old file whole.
    const bool written = WriteFileAtomically(choice.path, [this, list](const wxString& temporaryPath) {
        BStream out;
        if (!out.Open(temporaryPath, BStream::ModeWrite, BStream::FormatText)) return false;
        WriteCsv(list, out);
        out.Close();
        return !out.WriteFailed();
    });
    if (!written) MessageBox("Could not open file for writing to save report", "Message", MessageBoxStyle::Ok, nullptr);
    return true;
}
