// The account's folders: the list, a new folder (with a local folder's content uploaded into it
// level by level), a rename and a delete, and how their replies keep the folder tree.
#include <algorithm>

#include "cloud/CloudClient.h"
#include "cloud/CloudFolderTree.h"
#include "cloud/CloudProtocol.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"
#include "recipe/RecipeSchema.h"

// The undo and redo lists are searched for the issuer's address, and the serial is read from the
// command found there, so an issuer already freed is compared but not dereferenced. The serial
// must match too, because a newer command may be given a freed one's address.
bool CloudClient::IssuerStillThere(const CloudRequest& request) const {
    const auto holds = [&request](const SDocument::CommandList& list) {
        return std::any_of(list.begin(), list.end(), [&request](const auto& cmd) {
            return cmd.get() == request.issuer && cmd->serial.Value() == request.issuerSerial;
        });
    };
    return request.issuer && (holds(m_document.GetUndoList()) || holds(m_document.GetRedoList()));
}

void CloudClient::GetFolders(BDb* db) {
    auto request = std::make_unique<CloudRequest>(19, "/GetFolders.php");
    request->db = db;
    // Raised before it is stored, so list requests carry rising numbers. OnAddFolder notes the
    // same counter, which lets KeepAddedFolders tell which of the two came first.
    request->folderListSerial = ++m_folderListsAsked;
    Queue(std::move(request));
}

void CloudClient::OnGetFolders(CloudRequest& request) {
    if (!CheckSuccess(request)) {
        Finish(request, false);
        return;
    }
    BDb* db = request.db ? request.db : m_db;
    ReadCloudFolderList(request, db);
    // Must run between reading the list and syncing the tables: without its record, a folder just
    // added would count as unlisted, its table would be deleted and its entries moved to the top
    // level.
    KeepAddedFolders(db, request.folderListSerial);
    const int deleted = SyncCloudFolderTables(db, [this, db](int entry) {
        BData moved(db, entry);
        MoveRecipe(moved, 0);
    });
    // Undo steps may name a folder the service no longer has, and its freed handle soon names
    // another record: replaying them would act on that record.
    if (deleted > 0) m_document.ClearUndo();
    RefreshCloudView();
    Finish(request, false);
}

// A list asked for before an add reply came may lack that folder; a list asked for after it
// speaks for the service, and the folder is no longer held back.
void CloudClient::KeepAddedFolders(BDb* db, unsigned long long listSerial) {
    // If an add reply came when three lists had been asked for, listsAsked is 3: the reply to list
    // 3 keeps the folder (3 < 3 is false), and the reply to list 4 lets it go.
    std::erase_if(m_addedFolders, [listSerial](const AddedFolder& added) { return added.listsAsked < listSerial; });
    for (const AddedFolder& added : m_addedFolders)
        if (!FindCloudFolderOf(db, added.id)) AppendCloudFolder(db, added.name, added.id, added.parent, 1);
}

void CloudClient::AddFolder(BCommand* command, const wxString& name, int parentFolder, int localFolder, Slot slot) {
    AddFolderIn(command && command->db ? command->db : m_db, command, name, parentFolder, localFolder, slot);
}

// Takes the database apart from the command, since the nested calls from OnAddFolder have no
// command to read it from. The name and parent go into the request as well as the form, because
// OnAddFolder builds the folder record from them.
void CloudClient::AddFolderIn(BDb* db, BCommand* command, const wxString& name, int parentFolder, int localFolder,
                              Slot slot) {
    auto request = std::make_unique<CloudRequest>(20, "/AddFolder.php");
    request->db = db;
    request->issuer = command;
    if (command) request->issuerSerial = command->serial.Value();
    request->folder = localFolder;
    if (slot.index >= 0) {
        request->slotTable = slot.table;
        request->slotIndex = slot.index;
        // The count of lost records is noted now; OnAddFolder fills the slot only if it is still
        // the same, as a changed count may mean the slot no longer holds what it did.
        request->slotLosses = request->db->RecordsLost(slot.table);
    }
    request->texts.push_back(name);
    request->ids.push_back(parentFolder);
    // Folders are made private; sharing is set recipe by recipe.
    request->SetPostFields({"name", "parent", "private"}, {name, FormNumber(parentFolder), "1"});
    Queue(std::move(request));
}

// Lists the new folder, gives its table to the issuing command, then sends the local folder's
// content. A subfolder needs its parent's service id, which only the reply brings, so each level
// waits for the one above. With B inside A, the reply giving A id 7 queues B with parent 7, and
// B's own reply then uploads B's recipes.
void CloudClient::OnAddFolder(CloudRequest& request) {
    if (!CheckSuccess(request)) {
        Finish(request, false);
        return;
    }
    const int id = request.ReadInt();
    BDb* db = request.db;
    if (id == 0 || !db || request.texts.empty() || request.ids.empty()) {
        Finish(request, false);
        return;
    }
    const wxString& name = request.texts.front();
    const int parent = request.ids.front();
    // A repeated reply for a folder already listed makes nothing new.
    int table = FindCloudFolderTable(db, id);
    if (!FindCloudFolderOf(db, id)) AppendCloudFolder(db, name, id, parent, 1);
    // The table is built from the CloudFolder record, so the record has to be appended first.
    if (!table) table = AddCloudFolderTable(db, BData(db, FindCloudFolderOf(db, id)));
    m_addedFolders.push_back({id, parent, name, m_folderListsAsked});
    RefreshCloudView();
    if (IssuerStillThere(request)) {
        // Set only while it is 0, so an item the command already holds is kept.
        if (request.issuer->currentItem == 0) request.issuer->currentItem = table;
        BData selection(db, request.slotTable);
        if (request.slotIndex >= 0 && selection.IsTable() && db->RecordsLost(request.slotTable) == request.slotLosses &&
            request.slotIndex < selection.TableSize())
            selection.TableSetAt(request.slotIndex, table);
    }
    const BData local(db, request.folder);
    if (request.folder && local.IsTable()) {
        for (int handle : local.TableItems()) {
            const BData item(db, handle);
            if (item.IsTable()) {
                // No command and no slot go with a subfolder: only the outermost folder belongs to
                // the undo step.
                AddFolderIn(db, nullptr, item.TGetName(), id, handle, {});
            } else if (item.GetSchemaId() == RecipeField::TypeId) {
                if (const int entry = m_document.AddCloudEntry(db, handle, id)) m_document.UploadRecipe(db, entry);
            }
        }
    }
    Finish(request, false);
}

void CloudClient::RenameFolder(BCommand* command, const wxString& newName, int folder) {
    auto request = std::make_unique<CloudRequest>(21, "/RenameFolder.php");
    request->db = command && command->db ? command->db : m_db;
    request->issuer = command;
    if (command) request->issuerSerial = command->serial.Value();
    request->folder = folder;
    request->recordId = folder;
    request->texts.push_back(newName);
    request->SetPostFields({"name", "id"}, {newName, FormNumber(BData(request->db, folder).GetInt(Fid::TExtra))});
    Queue(std::move(request));
}

void CloudClient::OnRenameFolder(CloudRequest& request) {
    if (!CheckSuccess(request)) {
        Finish(request, false);
        return;
    }
    // The folder table may have gone, and its handle been taken by another record, since.
    if (request.RecordStillThere() && !request.texts.empty()) {
        BData table(request.db, request.folder);
        const wxString& name = request.texts.front();
        table.SetName(name);
        // The name is held by both the folder table and its CloudFolder record, which are matched
        // by the id in TExtra, so both are changed together.
        if (const int record = FindCloudFolderOf(request.db, table.GetInt(Fid::TExtra)))
            BData(request.db, record).SetString(CloudField::Name, name);
    }
    RefreshCloudView();
    Finish(request, false);
}

void CloudClient::DeleteFolder(BDb* db, int folderId) {
    std::set<int> passed;
    DeleteFolderWithin(db, folderId, passed);
}

// Goes down to the subfolders before queuing its own request, so with folder 9 inside folder 4 the
// request for 9 is queued ahead of the one for 4. The set of passed ids ends the walk when parents
// form a ring, such as 4 in 9 and 9 in 4.
void CloudClient::DeleteFolderWithin(BDb* db, int folderId, std::set<int>& passed) {
    if (!db || !passed.insert(folderId).second) return;
    BData folders(db, db->GetTable(kCloudFolderTable));
    // A copy of the handles, because the nested calls remove items from the same table while this
    // loop runs.
    const std::vector<int> records = folders.TableItems();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const BData record(db, *it);
        if (record.GetInt(CloudFolderField::Parent) == folderId && record.GetInt(CloudFolderField::Id) != folderId)
            DeleteFolderWithin(db, record.GetInt(CloudFolderField::Id), passed);
        if (record.GetInt(CloudFolderField::Id) == folderId) folders.TableRemoveItem(*it);
    }
    BData root(db, db->GetTable(kCloudTable));
    const std::vector<int> items = root.TableItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const BData item(db, *it);
        if (item.IsTable()) {
            if (item.GetInt(Fid::TableType) == kCloudTable && item.GetInt(Fid::TExtra) == folderId)
                root.TableRemoveItem(*it);
        } else if (item.GetSchemaId() == CloudField::TypeId && item.GetInt(CloudField::Folder) == folderId) {
            m_document.DeleteCloudRecipe(db, *it);
        }
    }
    // Otherwise the reply to a list asked for earlier would bring the deleted folder back through
    // KeepAddedFolders.
    std::erase_if(m_addedFolders, [folderId](const AddedFolder& added) { return added.id == folderId; });
    auto request = std::make_unique<CloudRequest>(5, "/DeleteFolder.php");
    request->db = db;
    request->SetPostFields({"id"}, {FormNumber(folderId)});
    Queue(std::move(request));
}
