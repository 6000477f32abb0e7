// The one road of every undoable change: ExecuteCommand performs a command and leaves it in the
// form that reverses it, so the undo and redo lists only ever run the same record again.
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "documents/CommandForms.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "documents/RecipeArchive.h"
#include "recipe/RecipeSchema.h"

bool KWDocument::ExecuteCommand(BCommand* cmd) {
    if (!cmd) return false;
    if (cmd->view && IsWindowOpen(cmd->view) && cmd->view->viewType == kCloudTable &&
        cmd->commandId != CommandId::CloudDelete)
        cmd->cloudFlag = true;
    switch (cmd->commandId) {
    case CommandId::ClearInventory:
        return ClearInventoryAmounts(*cmd);
    case 7498:
        return SubtractRecipeFromInventory(*cmd);
    case 7499:
        return AddRecipeToShoppingList(*cmd);
    case 7507:
        return CeilShoppingAmounts(*cmd);
    case 7508:
        return MoveShoppingToInventory(*cmd);
    case 8230:
        return SetPrice(*cmd);
    // Sharing is kept for undo, which sends it again; a replaced recipe cannot come back.
    case 8773:
        if (!m_cloud) return false;
        if (cmd->cloudFlag && cmd->selectionCount > 0) m_cloud->SetShare(cmd);
        return true;
    case 8785:
        if (m_cloud && cmd->cloudFlag && cmd->selectionCount == 1 && !BData(cmd->db, cmd->currentItem).IsTable())
            m_cloud->ReplaceRecipe(cmd);
        return false;
    default:
        break;
    }
    if (cmd->opKind == OpKind::Move || cmd->opKind == OpKind::CopyTo) return MoveOrCopy(*cmd);
    if ((cmd->commandId == CommandId::Cut || cmd->commandId == CommandId::Copy) && cmd->opKind != OpKind::Add) {
        if (!CopySelectionToClipboard(*cmd)) return false;
        // A copy is kept for undo, which writes the clipboard again; a cut goes on as a delete.
        if (cmd->commandId == CommandId::Copy) return true;
    }
    switch (cmd->opKind) {
    case OpKind::Delete:
        return DeleteItems(*cmd);
    case OpKind::Edit:
        return CommitEdit(*cmd);
    case OpKind::Add:
        return AddItems(*cmd);
    default:
        break;
    }
    if (cmd->commandId == CommandId::Rename) return RenameItem(*cmd);
    return false;
}

void KWDocument::RefreshViews(BCommand* hint) {
    UpdateAllViews(hint);
    if (DocumentFrame* documentFrame = GetDocumentFrame()) documentFrame->RefillFolderTree();
}

DocumentFrame* KWDocument::GetDocumentFrame() const { return dynamic_cast<DocumentFrame*>(frame); }

void KWDocument::MarkRecipeTableDirty(const BData& record) {
    if (record.GetSchemaId() != RecipeField::TypeId) return;
    BData(&m_db, m_db.GetTable(RecipeField::TypeId)).SetDirty(true);
}

void KWDocument::ArchiveOnOption(const BData& record, int option, int reasonText, const wxString& location) {
    if (record.GetSchemaId() != RecipeField::TypeId || !Corekit::GetOptions().GetInt(option)) return;
    ArchiveRecipe(record, GetResourceString(Corekit::GetResource(), reasonText), location);
    MarkRecipeTableDirty(record);
}

bool KWDocument::IsArchiveList(BCommand& cmd) const {
    if (!cmd.archiveFlag && cmd.view && IsWindowOpen(cmd.view) && cmd.view->viewType == ArchiveField::TypeId)
        cmd.archiveFlag = true;
    return cmd.archiveFlag;
}
