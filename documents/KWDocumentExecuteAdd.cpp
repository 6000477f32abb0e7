// Adding records and folders to a folder (also a delete or cut being undone): each joins the
// folder through a logged insert, and the command then reads as the delete that takes it out.
#include "corekit/data/BData.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeOperations.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentExecuteAdd.cpp";
constexpr int kArchiveOnAddOption = 9091;

int AddReasonText(int commandId) {
    switch (commandId) {
    case CommandId::Paste:
        return 9071;
    case CommandId::NewRecipe:
        return 9070;
    case CommandId::CopyToBrewLog:
        return 9077;
    default:
        return 9066;
    }
}
}  // namespace

bool KWDocument::AddItems(BCommand& cmd) {
    if (!cmd.db || !cmd.itemTable) return false;
    if (cmd.commandId == CommandId::CloudDelete) cmd.cloudFlag = false;
    BData folder(cmd.db, cmd.itemTable);
    if (!folder.IsTable()) return RefuseCommand(kFile, __LINE__);
    if (IsCloudFolder(folder)) return AddToCloud(cmd);
    const int reason = AddReasonText(cmd.commandId);
    const wxString location = GetFolderPath(cmd.view, folder.GetId());

    if (cmd.selectionCount <= 1) {
        BData item(cmd.db, cmd.currentItem);
        if (!item.IsValid()) return RefuseCommand(kFile, __LINE__);
        cmd.selectionCount = 1;  // so that the delete it turns into takes the item out again
        item.Touch();
        ArchiveOnOption(item, kArchiveOnAddOption, reason, location);
        ResetInventoryDate(item);
        folder.TableAddItem(item.GetId());
        folder.Touch();
        HintRecord(cmd, item.GetId());
    } else if (cmd.selectionTable) {
        BData selection(cmd.db, cmd.selectionTable);
        if (!selection.IsTable()) return RefuseCommand(kFile, __LINE__);
        for (int handle : selection.TableItems()) {
            BData item(cmd.db, handle);
            ResetInventoryDate(item);
            ArchiveOnOption(item, kArchiveOnAddOption, reason, location);
            folder.TableAddItem(handle);
        }
        HintReselect(cmd);
    }
    RefreshViews(&cmd);
    SwapCloudFolders(cmd);
    if (cmd.commandId != CommandId::CloudDelete) cmd.commandId = CommandId::Delete;
    cmd.opKind = OpKind::Delete;
    return true;
}
