// Moving and copying records and folders between folders of the library. A move reverses
// itself by swapping source and destination; a copy turns into the delete of what it placed.
#include "corekit/data/BData.h"
#include "corekit/services/MessageBox.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentMove.cpp";
constexpr int kArchiveOnMoveOption = 9085;
constexpr int kMoveReasonText = 9076;
}  // namespace

bool KWDocument::ContainsFolder(const BData& list, int folder) const {
    for (int handle : list.TableItems()) {
        BData item(list.GetDb(), handle);
        if (!item.IsTable()) continue;
        if (handle == folder || ContainsFolder(item, folder)) return true;
    }
    return false;
}

// Every refusal answers false, so a move or copy that changed nothing is never kept for undo.
bool KWDocument::MoveOrCopy(BCommand& cmd) {
    if (!cmd.targetDb || !cmd.targetTable) return false;
    BData selection(cmd.db, cmd.selectionTable);
    if (!selection.IsTable()) return RefuseCommand(kFile, __LINE__);
    BData source(cmd.db, cmd.itemTable);
    BData destination(cmd.targetDb, cmd.targetTable);
    if (IsCloudFolder(source) || IsCloudFolder(destination)) return MoveOrCopyCloud(cmd, selection, source, destination);
    // Nothing moves between databases.
    if (cmd.db != cmd.targetDb || !destination.IsTable()) return false;
    if (source.GetId() == destination.GetId()) return false;
    if (ContainsFolder(selection, destination.GetId())) {
        MessageBox("Can't move a folder into itself or one of its subfolders", "Message", MessageBoxStyle::Ok);
        return false;
    }
    const bool move = cmd.opKind == OpKind::Move;
    const std::vector<int> items = selection.TableItems();
    // An item that is not in the source could not leave it: nothing moves then.
    if (move)
        for (int item : items)
            if (source.TableIndexOf(item) < 0) return RefuseCommand(kFile, __LINE__);

    const wxString location = GetFolderPath(cmd.view, destination.GetId());
    int firstPlaced = 0;
    for (size_t slot = 0; slot < items.size(); ++slot) {
        BData item(cmd.db, items[slot]);
        BData placed = move ? item : BData(cmd.db, item.Duplicate());
        ArchiveOnOption(placed, kArchiveOnMoveOption, kMoveReasonText, location);
        // The selection always lists what now lies in the destination.
        selection.TableSetAt(static_cast<int>(slot), placed.GetId());
        if (move) source.TableRemoveItem(item.GetId());
        destination.TableAddItem(placed.GetId());
        if (slot == 0) firstPlaced = placed.GetId();
    }
    RefreshViews(&cmd);
    if (!items.empty()) cmd.currentItem = firstPlaced;
    cmd.cloudFlag = false;
    SwapCloudFolders(cmd);
    if (move) {
        std::swap(cmd.itemTable, cmd.targetTable);
        std::swap(cmd.db, cmd.targetDb);
    } else {
        cmd.commandId = CommandId::Delete;
        cmd.opKind = OpKind::Delete;
        cmd.itemTable = destination.GetId();
        HintPreviousRow(cmd);
    }
    return true;
}
