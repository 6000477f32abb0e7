// The cloud variants of the undoable commands: adds, deletes, edits, renames, moves and copies
// into, out of and between the cloud list's folders. Each changes the local cloud list and
// queues what the service must do; like every command it leaves itself in its inverse form.
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/SView.h"
#include "documents/CloudFields.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeOperations.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentCloudCommands.cpp";
constexpr int kCloudLocationText = 9072;
constexpr int kNoRoomText = 10190;
constexpr int kCaptionText = 8246;
constexpr int kDeleteQuestionText = 8793;
constexpr int kArchiveOnAddOption = 9091;
constexpr int kArchiveOnDeleteOption = 9093;
constexpr int kArchiveOnEditOption = 9083;
constexpr int kArchiveOnMoveOption = 9085;
constexpr int kAddReasonText = 9066;
constexpr int kDeleteReasonText = 9065;
constexpr int kEditReasonText = 9064;
constexpr int kMoveReasonText = 9076;
// What a rebuilt summary keeps of the entry it replaces: the service's values.
constexpr int kServerFields[] = {CloudField::ServerId, CloudField::ServerTime, CloudField::Private, CloudField::Folder,
                                 CloudField::Unlisted, CloudField::Uploaded, CloudField::ServerValue};

bool IsEntry(const BData& item) { return !item.IsTable() && item.GetSchemaId() == CloudField::TypeId; }

int LinkedRecipe(const BData& entry) { return entry.GetInt(CloudField::Recipe); }

// The service keeps a recipe the user means to keep: asked only for entries that say so.
bool ConfirmCloudDelete(const BData& entry, int commandId) {
    if (commandId == CommandId::CloudDelete || !IsEntry(entry) || entry.GetInt(CloudField::AskBeforeDelete) <= 0)
        return true;
    const wxString name = entry.GetStringValue(CloudField::Name);
    return MessageBox(wxString::Format(ResourceText(kDeleteQuestionText), name), name,
                      MessageBoxStyle::Yes | MessageBoxStyle::No) == MessageBoxStyle::Yes;
}

// The inverse of an add: the delete that takes the items out again.
void TurnIntoDelete(BCommand& cmd) {
    SwapCloudFolders(cmd);
    if (cmd.commandId != CommandId::CloudDelete) cmd.commandId = CommandId::Delete;
    cmd.opKind = OpKind::Delete;
}

// Refused for want of room, a command changes nothing and is not kept.
bool HasRoom(DocumentCloud* cloud, int count) {
    if (cloud && cloud->HasQuotaRoom(count)) return true;
    ShowHtmlDialog(ResourceText(kNoRoomText), ResourceText(kCaptionText), nullptr);
    return false;
}
}  // namespace

bool KWDocument::AddToCloud(BCommand& cmd) {
    if (!m_cloud) return false;
    cmd.cloudFlag = true;
    const wxString location = ResourceText(kCloudLocationText);
    if (cmd.selectionCount <= 1) {
        BData item(cmd.db, cmd.currentItem);
        if (!item.IsValid()) return RefuseCommand(kFile, __LINE__);
        cmd.selectionCount = 1;
        if (item.IsTable()) {
            const int local = item.GetId();
            cmd.currentItem = 0;  // the reply fills it with the new folder
            m_cloud->AddFolder(&cmd, item.TGetName(), cmd.cloudFolder, local, {});
            TurnIntoDelete(cmd);
            return true;
        }
        BData recipe = IsEntry(item) ? BData(cmd.db, LinkedRecipe(item)) : item;
        if (recipe.GetSchemaId() != RecipeField::TypeId) return RefuseCommand(kFile, __LINE__);
        if (!HasRoom(m_cloud, 1)) return false;
        ArchiveOnOption(recipe, kArchiveOnAddOption, kAddReasonText, location);
        recipe.Touch();
        ResetInventoryDate(recipe);
        const int entry = AddCloudEntry(cmd.db, recipe.GetId(), cmd.cloudFolder);
        if (!entry) return false;
        cmd.currentItem = entry;
        UploadRecipe(cmd.db, entry);
        TurnIntoDelete(cmd);
        return true;
    }
    BData selection(cmd.db, cmd.selectionTable);
    if (!selection.IsTable()) return RefuseCommand(kFile, __LINE__);
    const std::vector<int> items = selection.TableItems();
    if (!HasRoom(m_cloud, static_cast<int>(items.size()))) return false;
    for (int handle : items) {
        BData item(cmd.db, handle);
        ResetInventoryDate(item);
        ArchiveOnOption(IsEntry(item) ? BData(cmd.db, LinkedRecipe(item)) : item, kArchiveOnAddOption,
                        kAddReasonText, location);
    }
    for (size_t slot = 0; slot < items.size(); ++slot) {
        BData item(cmd.db, items[slot]);
        if (item.IsTable()) {
            m_cloud->AddFolder(&cmd, item.TGetName(), cmd.cloudFolder, item.GetId(),
                               {selection.GetId(), static_cast<int>(slot)});
        } else if (IsEntry(item)) {
            UploadRecipe(cmd.db, item.GetId());
        } else if (const int entry = AddCloudEntry(cmd.db, item.GetId(), cmd.cloudFolder)) {
            selection.TableSetAt(static_cast<int>(slot), entry);
            UploadRecipe(cmd.db, entry);
        }
    }
    cmd.currentItem = selection.TableGetAt(0);
    HintReselect(cmd);
    RefreshViews(&cmd);
    TurnIntoDelete(cmd);
    return true;
}

// Each item the service drops stays in the command as a local copy (a folder as a recipe folder,
// an entry as its recipe), so that undo uploads it again. An entry the user chose to keep stays
// in its folder and leaves the command: undo must not upload a recipe the service still holds.
bool KWDocument::DeleteFromCloud(BCommand& cmd) {
    if (!m_cloud) return false;
    BDb* db = cmd.db;
    const std::vector<int> items = CommandItems(cmd);
    for (int handle : items)
        if (!BData(db, handle).IsValid()) return RefuseCommand(kFile, __LINE__);
    BData root(db, db->GetTable(CloudField::TypeId));
    BData folder(db, cmd.itemTable);
    const wxString location = ResourceText(kCloudLocationText);
    std::vector<int> kept;
    for (int handle : items) {
        BData item(db, handle);
        if (!ConfirmCloudDelete(item, cmd.commandId)) continue;
        CloseViewsOf(db, handle, true);
        if (!root.TableRemoveItem(handle) && folder.IsTable()) folder.TableRemoveItem(handle);
        if (!IsEntry(item) && !IsCloudFolder(item)) {
            ArchiveOnOption(item, kArchiveOnDeleteOption, kDeleteReasonText, GetFolderPath(cmd.view, folder.GetId()));
            kept.push_back(handle);
            continue;
        }
        int copy = 0;
        if (item.IsTable()) {
            copy = CopyCloudFolder(db, item);
        } else {
            const BData recipe(db, LinkedRecipe(item));
            ArchiveOnOption(recipe, kArchiveOnDeleteOption, kDeleteReasonText, location);
            copy = recipe.Duplicate();
        }
        DeleteCloudRecipe(db, handle);
        item.Delete();
        if (copy) kept.push_back(copy);
    }
    if (kept.empty()) return false;
    if (cmd.selectionCount > 1) {
        BData selection(db, cmd.selectionTable);
        selection.Reset();
        for (int handle : kept) selection.TableAppend(handle);
    }
    cmd.selectionCount = static_cast<int>(kept.size());
    cmd.currentItem = kept.front();
    HintPreviousRow(cmd);
    SwapCloudFolders(cmd);
    RefreshViews(&cmd);
    cmd.opKind = OpKind::Add;
    return true;
}

bool KWDocument::CommitCloudEdit(BCommand& cmd) {
    if (!m_cloud) return false;
    BDb* db = cmd.db;
    BData stored(db, cmd.currentItem);
    if (!IsEntry(stored)) return RefuseCommand(kFile, __LINE__);
    BData content(db, cmd.value);
    // The first commit brings the edited recipe: it becomes a new summary that keeps the
    // service's values of the entry it replaces.
    if (content.GetSchemaId() == RecipeField::TypeId) {
        ArchiveOnOption(content, kArchiveOnEditOption, kEditReasonText, ResourceText(kCloudLocationText));
        const int entry = AddCloudEntry(db, content.GetId(), cmd.cloudFolder);
        if (!entry) return false;
        BData summary(db, entry);
        for (int id : kServerFields) summary.CopyField(stored, id);
        content.Delete();
        cmd.value = entry;
        content = summary;
    }
    if (!IsEntry(content)) return RefuseCommand(kFile, __LINE__);
    if (!cmd.itemTable) return true;
    BData root(db, db->GetTable(CloudField::TypeId));
    BData folder(db, cmd.itemTable);
    if (!folder.IsTable() || folder.GetInt(Fid::TableType) != CloudField::TypeId) folder = root;

    BData before(db, stored.Duplicate());
    folder.EditItem(stored.GetId(), content.GetId());
    stored.Touch();
    root.SetDirty(true);
    content.CopyFrom(before.GetId());
    before.Delete();
    UpdateCloudRecipe(db, stored.GetId());
    m_cloudEditsStored.insert(stored.GetId());
    HintRecord(cmd, stored.GetId());
    RefreshViews(&cmd);
    return true;
}

// A cloud recipe is renamed by an edit that carries the new name, so that the service receives
// the changed recipe and undo goes through the edit again.
bool KWDocument::RenameCloudEntry(BCommand& cmd) {
    if (!m_cloud) return false;
    const BData item(cmd.db, cmd.currentItem);
    BData copy(cmd.db, item.Duplicate());
    copy.SetString(CloudField::Name, cmd.newName);
    BData(cmd.db, LinkedRecipe(copy)).SetString(RecipeField::Name, cmd.newName);
    cmd.value = copy.GetId();
    cmd.selectionCount = 1;
    cmd.opKind = OpKind::Edit;
    cmd.commandId = CommandId::EditRecord;
    cmd.cloudFlag = true;
    if (ExecuteCommand(&cmd)) return true;
    copy.Delete();
    cmd.value = 0;
    return false;
}

// Moves and copies with the cloud list on either side. A recipe reaches the service as a new
// entry that is uploaded; what leaves the cloud list becomes a local copy and, moved, is deleted
// on the service. Refusals change nothing and answer false, so nothing is kept for undo.
bool KWDocument::MoveOrCopyCloud(BCommand& cmd, BData& selection, BData& source, BData& destination) {
    if (!m_cloud || cmd.db != cmd.targetDb || !destination.IsTable()) return false;
    BDb* db = cmd.db;
    const bool intoCloud = IsCloudFolder(destination);
    const bool outOfCloud = IsCloudFolder(source);
    BData root(db, db->GetTable(CloudField::TypeId));
    if (intoCloud) {
        cmd.cloudFolder = destination.GetId() == root.GetId() ? 0 : destination.GetInt(Fid::TExtra);
        if (!HasRoom(m_cloud, cmd.selectionCount)) return false;
    }
    if (intoCloud && outOfCloud) {
        if (cmd.cloudFolder == cmd.sourceCloudFolder) return false;
        if (ContainsCloudFolder(db, selection, cmd.cloudFolder)) {
            MessageBox("Can't move a folder into itself or one of its subfolders", "Message", MessageBoxStyle::Ok);
            return false;
        }
    } else if (source.GetId() == destination.GetId()) {
        return false;
    }
    const bool move = cmd.opKind == OpKind::Move;
    const std::vector<int> items = selection.TableItems();
    const wxString location = GetFolderPath(cmd.view, destination.GetId());
    int firstPlaced = 0;
    for (size_t slot = 0; slot < items.size(); ++slot) {
        BData item(db, items[slot]);
        BData placed = item;
        bool madeHere = false;  // a local copy made for this step only
        if (outOfCloud && item.IsTable()) {
            placed = BData(db, CopyCloudFolder(db, item));
            madeHere = true;
        } else if (outOfCloud && IsEntry(item)) {
            placed = BData(db, BData(db, LinkedRecipe(item)).Duplicate());
            madeHere = true;
        } else if (!move && !intoCloud) {
            placed = BData(db, item.Duplicate());
        }
        ArchiveOnOption(placed, kArchiveOnMoveOption, kMoveReasonText, location);
        if (intoCloud && placed.IsTable()) {
            m_cloud->AddFolder(&cmd, placed.TGetName(), cmd.cloudFolder, placed.GetId(),
                               {selection.GetId(), static_cast<int>(slot)});
        } else if (intoCloud) {
            const int entry = AddCloudEntry(db, placed.GetId(), cmd.cloudFolder);
            if (madeHere) placed.Delete();
            placed = BData(db, entry);
            UploadRecipe(db, entry);
        }
        selection.TableSetAt(static_cast<int>(slot), placed.GetId());
        if (move) {
            if (outOfCloud) {
                if (!root.TableRemoveItem(item.GetId())) source.TableRemoveItem(item.GetId());
                DeleteCloudRecipe(db, item.GetId());
            } else {
                source.TableRemoveItem(item.GetId());
            }
            destination.TableAddItem(placed.GetId());
        } else if (!intoCloud) {
            destination.TableAddItem(placed.GetId());
        }
        if (slot == 0 && !(move && intoCloud)) firstPlaced = placed.GetId();
    }
    RefreshViews(&cmd);
    if (!items.empty()) cmd.currentItem = firstPlaced;
    cmd.cloudFlag = intoCloud;
    SwapCloudFolders(cmd);
    if (move) {
        int back = source.GetId();
        // Back into the cloud folder the items came from, not its root.
        if (back == root.GetId() && cmd.cloudFolder != 0)
            if (const int local = FindCloudFolderRecord(db, cmd.cloudFolder)) back = local;
        cmd.itemTable = destination.GetId();
        cmd.targetTable = back;
    } else {
        cmd.commandId = CommandId::Delete;
        cmd.opKind = OpKind::Delete;
        cmd.itemTable = destination.GetId();
        HintPreviousRow(cmd);
    }
    return true;
}
