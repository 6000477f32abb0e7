// The transaction log: each change of a logged table is appended to the table file at once as a
// Tx record (with a copy of the record concerned) and replayed by permanent id at the next load.
#include <optional>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/services/Failure.h"

namespace {
// Turns each insert, edit, rename or delete on a logged table into a numbered entry, and later
// turns such entries back into table changes. The TLog methods pick the table that keeps the log,
// issue or check the permanent id, and pass on to AddTx, which stores the entry in memory first
// and then in the file. At load, ReadTxData fills the in-memory list and ApplyTransactions plays
// it in order. Permanent ids tie the two halves together, since record handles do not carry over
// between runs. A CoveredChange held during a change or a replay makes LogTarget return an empty
// BData, so nothing is logged twice.
constexpr int kRecipeType = 7372;
constexpr int kTxListId = 3547;

// Writer and reader both ask this, so they agree on whether a record element follows the Tx
// element. Deletions and renames need only the id and name; an added folder is rebuilt from its
// name, and its items have entries of their own.
bool CarriesRecord(int type) { return type != TxDelete && type != TxRename && type != TxAddFolder; }
}  // namespace

// Returns early once the type is registered, so it can be called before each use.
void BData::InitTxSchema(BDb* db) {
    if (!db || db->HasSchema(Sid::Tx)) return;
    auto* s = new BSchema(db, Sid::Tx, "Tx");
    s->AddInt(TxField::Type, "Type", 0, 0);
    s->AddInt(TxField::PermId, "PermId", 0, 0);
    s->AddInt(TxField::Id, "ID", 0, 0);
    s->AddInt(TxField::Object, "Object", 0, 0);
    s->AddInt(TxField::ObjType, "ObjType", 0, 0);
    s->AddInt(TxField::SubFolder, "SubFolder", 0, 0);
    s->AddText(TxField::Name, "Name", "");
}

void BData::SetTxLogged(bool logged) {
    if (IsTable()) SetInt(Fid::TxLog, logged ? 1 : 0);
}

// The highest permanent id issued so far, which is not the number of items: deleting an item does
// not lower it.
int BData::GetPermCount() const { return IsTable() ? GetInt(Fid::PermCount) : 0; }

// Ids come from a counter that only goes up here, so the id of a deleted record is not handed out
// again. Zero means no id, and is also the answer for a record that is not a table.
int BData::NextPermId() {
    if (!IsTable()) return 0;
    const int next = GetInt(Fid::PermCount) + 1;
    SetInt(Fid::PermCount, next);
    return next;
}

// Walks this table and its nested tables, but takes every number from the root, so that one id
// names one record in the whole tree. With a PermCount of 5, two items without an id get 6 and 7.
// The result counts only newly issued ids.
int BData::AssignPermIds(int root) {
    BData rootTable(m_db, root);
    int assigned = 0;
    for (int i = 0; i < TableSize(); ++i) {
        BData item(m_db, TableGetAt(i));
        if (!item.IsValid()) continue;
        if (item.GetInt(Fid::PermId) == 0) {
            item.SetInt(Fid::PermId, rootTable.NextPermId());
            ++assigned;
        }
        // Items that already had an id are indexed too, because the log finds records through this
        // index alone.
        m_db->IndexPermId(root, item.GetInt(Fid::PermId), item.GetId());
        if (item.IsTable()) assigned += item.AssignPermIds(root);
    }
    return assigned;
}

// Gives the recipe root only for a recipe table that lies somewhere below it. The root itself,
// other table types and detached tables give 0, and LogTarget then falls back to the table itself.
int BData::GetFolderRoot(int folder) const {
    BData table(m_db, folder);
    if (!table.IsTable() || table.GetInt(Fid::TableType) != kRecipeType) return 0;
    const int root = m_db->GetTable(kRecipeType);
    if (!root || root == folder) return 0;
    return FindParentTable(m_db, root, folder) ? root : 0;
}

// Not a table until the first entry is logged or read; callers test IsTable before they append to
// it.
BData BData::TxList() const { return BData(m_db, GetInt(Fid::TxTable)); }

// The table a change is logged on: the recipe root for its sub-folders, else this table.
BData BData::LogTarget(int& subFolder) {
    // Nothing is logged while a logged change or a replay is under way: the entry that
    // covers it is already written, and a replay must never append to the file it reads.
    if (m_db->InCoveredChange()) return BData();
    // The caller's subFolder is filled in here, so that it can look up the folder's permanent id
    // for the entry. A caller that already names a sub-folder is working on the root, and no
    // search is made.
    if (subFolder == 0 && IsTable()) {
        if (const int root = GetFolderRoot(GetId())) {
            subFolder = GetId();
            return BData(m_db, root);
        }
    }
    return *this;
}

// True means that an entry was made, and TableAddItem relies on this to decide whether the change
// is covered.
bool BData::TLogInsert(int item, int subFolder) {
    BData root = LogTarget(subFolder);
    if (!root.IsTxLogged()) return false;
    BData record(m_db, item);
    if (!record.IsValid()) return false;
    // A folder id of 0 in an entry stands for the logged table itself.
    const int folderId = subFolder ? BData(m_db, subFolder).GetInt(Fid::PermId) : 0;
    // The record gets a new id even if it already carried one, for instance from another table.
    const int permId = root.NextPermId();
    record.SetInt(Fid::PermId, permId);
    m_db->IndexPermId(root.GetId(), permId, item);
    const wxString name = record.GetName();
    if (record.IsTable()) {
        // The folder's entry must come before those of its items, because the replay looks the
        // folder up by its id. A folder that gets id 8 with two items gives entries 8, 9 and 10,
        // the last two with SubFolder 8.
        root.AddTx(TxAddFolder, permId, item, folderId, name);
        SLog(L"TLog AddFolder id=%d perm_id=%d name=%ls permid=%d subfolder=%d", item, permId,
             static_cast<const wchar_t*>(name.wc_str()), permId, folderId);
        for (int i = 0; i < record.TableSize(); ++i) root.TLogInsert(record.TableGetAt(i), item);
    } else {
        root.AddTx(TxAdd, permId, item, folderId, name);
        SLog(L"TLog Insert id=%d perm_id=%d name=%ls permid=%d subfolder=%d", item, permId,
             static_cast<const wchar_t*>(name.wc_str()), permId, folderId);
    }
    return true;
}

// The stored item supplies the id and the name, while newRecord supplies the content that is
// written. The id stays the same, so later entries still find the item.
bool BData::TLogEdit(int oldItem, int newRecord, int subFolder) {
    BData root = LogTarget(subFolder);
    if (!root.IsTxLogged()) return false;
    BData old(m_db, oldItem);
    const int permId = old.GetInt(Fid::PermId);
    const wxString name = old.GetName();
    const int folderId = subFolder ? BData(m_db, subFolder).GetInt(Fid::PermId) : 0;
    // The index must lead back to this very item. Otherwise the replay would change another record
    // or none, so the edit is refused and the caller learns that it was not logged.
    if (!old.IsValid() || m_db->LookupPermId(root.GetId(), permId) != oldItem) {
        SLog(L"TLogEdit: ERROR: Trying to edit item with BAD permid=%d data_id=%d name=%ls subfolder=%d", permId,
             oldItem, static_cast<const wchar_t*>(name.wc_str()), folderId);
        return false;
    }
    root.AddTx(TxEdit, permId, newRecord, folderId, name);
    SLog(L"TLogEdit oldid=%d oldname=%ls newid=%d perm_id=%d subfolder=%d", oldItem,
         static_cast<const wchar_t*>(name.wc_str()), newRecord, permId, folderId);
    return true;
}

// Only the entry is written here; the record keeps its old name until the caller changes it.
bool BData::TLogRename(int item, const wxString& newName, int subFolder) {
    BData root = LogTarget(subFolder);
    if (!root.IsTxLogged()) return false;
    BData record(m_db, item);
    const int permId = record.GetInt(Fid::PermId);
    const int folderId = subFolder ? BData(m_db, subFolder).GetInt(Fid::PermId) : 0;
    if (!record.IsValid() || m_db->LookupPermId(root.GetId(), permId) != item) {
        SLog(L"TLogRename: ERROR: Trying to rename item with BAD permid=%d data_id=%d subfolder=%d", permId, item,
             folderId);
        return false;
    }
    root.AddTx(TxRename, permId, item, folderId, newName);
    SLog(L"TLogRename oldid=%d newname=%ls perm_id=%d subfolder=%d", item,
         static_cast<const wchar_t*>(newName.wc_str()), permId, folderId);
    return true;
}

// Logs the items of a folder before the folder itself, so that the replay still finds each one
// when its turn comes. The records stay in their table; only their index entries go.
bool BData::TLogDelete(int item, int subFolder) {
    BData root = LogTarget(subFolder);
    if (!root.IsTxLogged()) return false;
    BData record(m_db, item);
    if (!record.IsValid()) return false;
    for (int i = record.TableSize() - 1; i >= 0; --i) root.TLogDelete(record.TableGetAt(i), item);
    const int permId = record.GetInt(Fid::PermId);
    const int folderId = subFolder ? BData(m_db, subFolder).GetInt(Fid::PermId) : 0;
    const wxString name = record.GetName();
    if (m_db->LookupPermId(root.GetId(), permId) != item) {
        SLog(L"TLogDelete: ERROR: Trying to delete item with BAD permid=%d data_id=%d name=%ls subfolder=%d", permId,
             item, static_cast<const wchar_t*>(name.wc_str()), folderId);
        return false;
    }
    root.AddTx(TxDelete, permId, item, folderId, name);
    // Must follow the check above, which needs the id to be in the index still.
    m_db->RemovePermId(root.GetId(), permId);
    SLog(L"TLog Delete id=%d name=%ls permid=%d subflder=%d", item, static_cast<const wchar_t*>(name.wc_str()),
         permId, folderId);
    return true;
}

// The entry is made before the copy, because TLogEdit reads the id and old name from the stored
// item.
bool BData::EditItem(int item, int source) {
    const bool logged = TLogEdit(item, source, 0);
    BData stored(m_db, item);
    std::optional<BDb::CoveredChange> covered;
    // Held until the method returns. It is optional because an edit without an entry must not be
    // treated as covered.
    if (logged) covered.emplace(m_db);
    stored.CopyFrom(source);
    // An edit that reached no log must reach the next full write of the table.
    if (!logged) SetDirty(true);
    return true;
}

// Logging comes first, so that TableAppend runs as part of a change that already has its entry.
// The result is the handle, or 0 when this is not a table.
int BData::TableAddItem(int handle) {
    if (!IsTable()) return 0;
    const bool logged = TLogInsert(handle, 0);
    Touch();
    std::optional<BDb::CoveredChange> covered;
    if (logged) covered.emplace(m_db);
    TableAppend(handle);
    return handle;
}

// A failed file write does not show in the result; it is noted on the database, so the next save
// makes up for it.
int BData::AddTx(int type, int permId, int record, int subFolderPermId, const wxString& name) {
    if (!IsTxLogged()) return 0;
    const int tx = m_db->AddTransaction(GetId(), type, permId, record, subFolderPermId, name);
    AppendTxToTable(tx);
    if (!AppendTxToFile(tx)) {
        // The change stays in memory; the next save writes the whole table instead.
        m_db->NoteTableChange(GetId());
        SLog(L"AddTx: could not append the transaction to %ls; the next save rewrites the table",
             static_cast<const wchar_t*>(GetStringValue(Fid::TxPath).wc_str()));
    }
    return GetInt(Fid::TxCount);
}

// The list is created on first use and its handle kept in TxTable; later entries go to the same
// list.
int BData::AppendTxToTable(int tx) {
    if (!IsTxLogged()) return 0;
    BData list = TxList();
    if (!list.IsTable()) {
        if (!m_db->HasSchema(Sid::Tx)) InitTxSchema(m_db);
        list = BData(m_db, m_db->NewTable(kTxListId, Sid::Tx, L"TxSchema", true, 16));
        SetInt(Fid::TxTable, list.GetId());
    }
    // The list is itself a table, so appending to it must not be logged in turn.
    BDb::CoveredChange covered(m_db);
    list.TableAppend(tx);
    return list.TableSize();
}

// The file is opened and closed for each entry. WriteFailed is asked after Close, so that an error
// while closing counts as well.
bool BData::AppendTxToFile(int tx) {
    const wxString path = GetStringValue(Fid::TxPath);
    if (path.empty()) return false;
    BStream stream;
    if (!stream.Open(path, BStream::ModeAppend, BStream::FormatXml)) return false;
    WriteTx(tx, stream);
    stream.Close();
    return !stream.WriteFailed();
}

// The copy is written as a second element after the Tx, not inside it, and ReadTxCopy expects it
// there.
void BData::WriteTx(int tx, BStream& stream) {
    BData record(m_db, tx);
    record.WriteRecordXml(stream, true, false);
    if (!CarriesRecord(record.GetInt(TxField::Type))) return;
    BData copy(m_db, record.GetInt(TxField::Object));
    if (copy.IsValid()) copy.WriteRecordXml(stream, true, false);
}

bool BData::ReadTxData(BStream& stream) {
    bool cleanLog = true;
    return ReadTxData(stream, cleanLog);
}

// cleanLog turns false when the log ends inside a transaction (an append cut short).
bool BData::ReadTxData(BStream& stream, bool& cleanLog) {
    cleanLog = true;
    if (!m_db->HasSchema(Sid::Tx)) InitTxSchema(m_db);
    BData list = TxList();
    if (!list.IsTable()) {
        list = BData(m_db, m_db->NewTable(kTxListId, Sid::Tx, L"TxSchema", true, 16));
        SetInt(Fid::TxTable, list.GetId());
    }
    BDb::CoveredChange covered(m_db);
    wxString name, value;
    for (;;) {
        const int token = stream.ReadToken(name, value);
        // Each Tx and its copy use up their own close tags, so a close tag met here ends the log.
        if (token == BStream::TokenEnd || token == BStream::TokenClose) break;
        if (token != BStream::TokenOpen || name != L"Tx") continue;
        BData tx(m_db, m_db->NewRecordById(Sid::Tx));
        bool closed = false;
        tx.ReadRecordXml(stream, name, 0, &closed);
        // An unclosed Tx may lack its type, so truncation is tested before the type is looked at.
        const TxCopy copy = !closed ? TxCopy::Truncated
                            : CarriesRecord(tx.GetInt(TxField::Type)) ? ReadTxCopy(stream, tx)
                                                                      : TxCopy::None;
        // Entries read before the cut stay in the list and are still replayed; only the incomplete
        // one is dropped.
        if (copy == TxCopy::Truncated) {
            tx.Delete();
            cleanLog = false;
            break;
        }
        if (copy == TxCopy::Skipped) {
            tx.Delete();
            continue;
        }
        // The handle in the file belongs to the run that wrote it and could match an unrelated
        // record now.
        if (copy == TxCopy::None) tx.SetInt(TxField::Object, 0);
        list.TableAppend(tx.GetId());
    }
    if (list.TableSize() > 0)
        SLog(L"ReadTxData: Read in %d transactions for file %ls", list.TableSize(),
             static_cast<const wchar_t*>(stream.GetPath().wc_str()));
    return true;
}

// Reads the copied record that follows a Tx element into the transaction.
BData::TxCopy BData::ReadTxCopy(BStream& stream, BData& tx) {
    wxString name, value;
    int token;
    // Passes over text between the elements until a tag or the end turns up.
    do {
        token = stream.ReadToken(name, value);
    } while (token != BStream::TokenOpen && token != BStream::TokenEnd && token != BStream::TokenClose);
    if (token != BStream::TokenOpen) return TxCopy::Truncated;
    const int type = tx.GetInt(TxField::ObjType);
    BData copy(m_db, type == Sid::Table ? m_db->NewTable(1, 1, L"Table", true, 16) : m_db->NewRecordById(type));
    if (!copy.IsValid()) {
        // A record type this program does not know: read past its element, keep the rest of the log.
        if (!stream.SkipElement()) return TxCopy::Truncated;
        SLog(L"ReadTxData: skipped a transaction of unknown record type %d", type);
        return TxCopy::Skipped;
    }
    bool closed = false;
    copy.ReadRecordXml(stream, name, 0, &closed);
    if (!closed) {
        copy.Delete();
        return TxCopy::Truncated;
    }
    // Runs only once the copy is complete, since a truncated one has been deleted above.
    if (copy.GetSchema()->afterReadHook) copy.GetSchema()->afterReadHook(copy);
    tx.SetInt(TxField::Object, copy.GetId());
    return TxCopy::Read;
}

// Order matters, as an edit may concern a record added a few entries earlier. The result is the
// length of the list, including entries that could not be applied.
int BData::ApplyTransactions() {
    BData list = TxList();
    BDb::CoveredChange covered(m_db);
    for (int i = 0; i < list.TableSize(); ++i) TDoTransaction(list.TableGetAt(i));
    return list.TableSize();
}

int BData::NewFolderRecord(int itemType) const { return m_db->NewTable(1, itemType, L"Table", true, 16); }

// Returns false when the record concerned is missing; ApplyTransactions ignores this and goes on
// with the next entry.
bool BData::TDoTransaction(int txHandle) {
    BData tx(m_db, txHandle);
    const int permId = tx.GetInt(TxField::PermId);
    const int subFolder = tx.GetInt(TxField::SubFolder);
    BData folder = subFolder ? BData(m_db, m_db->LookupPermId(GetId(), subFolder)) : *this;
    const wxString name = tx.GetStringValue(TxField::Name);
    BData target(m_db, m_db->LookupPermId(GetId(), permId));
    switch (tx.GetInt(TxField::Type)) {
        case TxAddFolder: {
            // A replayed folder is of the root's item type, as folders made live are.
            BData created(m_db, NewFolderRecord(GetInt(Fid::TableType)));
            created.SetName(name);
            // Storing the new table as the entry's object lets the add case below treat folders
            // and records alike.
            tx.SetInt(TxField::Object, created.GetId());
            [[fallthrough]];
        }
        case TxAdd: {
            BData record(m_db, tx.GetInt(TxField::Object));
            if (!record.IsValid()) return false;
            record.SetInt(Fid::PermId, permId);
            // The counter must not fall behind a replayed id, or a later insert would issue it
            // again. With a count of 5 and id 6, NextPermId gives 6 and that is enough; with id 9
            // the count is raised from 6 to 9.
            NextPermId();
            if (GetInt(Fid::PermCount) < permId) SetInt(Fid::PermCount, permId);
            m_db->IndexPermId(GetId(), permId, record.GetId());
            if (folder.IsTable()) folder.TableAppend(record.GetId());
            // The Tx no longer owns the copy: the table does.
            tx.SetInt(TxField::Object, 0);
            SLog(L"TDoTransaction: Performing ADD transaction on %ls permid=%d",
                 static_cast<const wchar_t*>(TGetName().wc_str()), permId);
            return true;
        }
        case TxDelete: {
            if (!target.IsValid()) return false;
            m_db->RemovePermId(GetId(), permId);
            // The whole tree is searched for the parent, so the deletion does not depend on the
            // folder named in the entry.
            const int parent = FindParentTable(m_db, GetId(), target.GetId());
            if (parent) BData(m_db, parent).TableFreeItem(target.GetId());
            SLog(L"TDoTransaction: Performing DELETE transaction on %ls permid=%d",
                 static_cast<const wchar_t*>(TGetName().wc_str()), permId);
            return true;
        }
        case TxEdit: {
            SLog(L"TDoTransaction: Performing EDIT transaction on %ls, permid=%d",
                 static_cast<const wchar_t*>(TGetName().wc_str()), permId);
            BData copy(m_db, tx.GetInt(TxField::Object));
            if (!target.IsValid() || !copy.IsValid()) return false;
            // For a folder only the name is taken over, which leaves its present items in place.
            if (target.IsTable() && copy.IsTable())
                target.SetString(Fid::TableName, copy.TGetName());
            else
                target.CopyFromRecord(copy);
            return true;
        }
        case TxRename:
            if (!target.IsValid()) return false;
            target.SetName(name);
            SLog(L"TDoTransaction: Performing RENAME transaction on %ls, permid=%d newname=%ls",
                 static_cast<const wchar_t*>(TGetName().wc_str()), permId, static_cast<const wchar_t*>(name.wc_str()));
            return true;
        default: return true;
    }
}
