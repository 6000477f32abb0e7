// Deleting records and folders from a folder: each leaves its folder through a logged remove and
// stays alive in the command, which then reads as the add that puts it back.
#include "corekit/data/BData.h"
#include "corekit/ui/SView.h"
#include "documents/CloudFields.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentExecuteDelete.cpp";
constexpr int kArchiveOnDeleteOption = 9093;
constexpr int kDeleteReasonText = 9065;
constexpr unsigned kListOfTable = 0x04;
constexpr unsigned kEditorOfRecord = 0x08;

// The record is leaving the library: what its editor holds is dropped, not stored.
bool CloseView(SView* view) {
    if (!view) return false;
    view->discard = true;
    view->Close();
    return true;
}
}  // namespace

bool KWDocument::DeleteItems(BCommand& cmd) {
    if (cmd.selectionCount <= 0) return false;
    if (IsArchiveList(cmd)) {
        // Archive deletions cannot be undone: the command is never kept.
        DeleteArchiveEntries(&cmd);
        RefreshViews(&cmd);
        return false;
    }
    BData folder(cmd.db, cmd.itemTable);
    if (!folder.IsTable() || !cmd.currentItem) return RefuseCommand(kFile, __LINE__);
    if (cmd.cloudFlag || IsCloudFolder(folder)) return DeleteFromCloud(cmd);
    if (cmd.selectionCount > 1 && !BData(cmd.db, cmd.selectionTable).IsTable()) return RefuseCommand(kFile, __LINE__);
    const std::vector<int> items = CommandItems(cmd);
    // An item outside the folder would come back into it on undo: nothing is deleted then.
    for (int item : items)
        if (folder.TableIndexOf(item) < 0) return RefuseCommand(kFile, __LINE__);

    const wxString location = GetFolderPath(cmd.view, folder.GetId());
    for (int handle : items) {
        CloseViewsOf(cmd.db, handle, cmd.cloudFlag);
        folder.TableRemoveItem(handle);
        ArchiveOnOption(BData(cmd.db, handle), kArchiveOnDeleteOption, kDeleteReasonText, location);
    }
    HintPreviousRow(cmd);
    SwapCloudFolders(cmd);
    RefreshViews(&cmd);
    cmd.opKind = OpKind::Add;
    return true;
}

bool KWDocument::CloseViewsOf(BDb* db, int record, bool cloud) {
    BData item(db, record);
    if (!item.IsValid()) return false;
    if (cloud && item.IsTable()) {
        // A cloud folder has no view of its own: the cloud list leaves it when it was shown.
        ResetCloudFolderView(db, item.GetInt(Fid::TExtra));
        return true;
    }
    if (item.GetSchemaId() == kCloudTable) {
        // An entry never uploaded has no editor; one that was is edited on its linked recipe.
        if (!item.GetInt(CloudField::Uploaded)) return false;
        return CloseView(FindView(kCloudTable, item.GetInt(CloudField::Recipe), kEditorOfRecord));
    }
    SView* view = item.IsTable() ? FindView(item.GetInt(Fid::TableType), record, kListOfTable)
                                 : FindView(item.GetSchemaId(), record, kEditorOfRecord);
    CloseView(view);
    if (item.IsTable())
        for (int child : item.TableItems()) CloseViewsOf(db, child, cloud);
    return view != nullptr;
}
