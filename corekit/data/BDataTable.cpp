// Tables are records of type 3530 whose Data blob lists the item handles.
#include <algorithm>
#include <cstring>
#include <optional>

#include "corekit/data/BData.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"

// Defines the table schema and keeps a table's item list: a packed array of 4-byte handles in the
// Data blob, with the Size field counting the slots in use. The blob may have more slots than
// Size, so reads check both limits. Edits shift handles in place with TableWrite and finish in
// SetDirty, which sets the flag and reports the change to the database. TableRemove and
// TableDelete try to log the deletion first; TableRemoveAt and TableFreeAt do the work without
// logging.
void BData::InitTableSchema(BDb* db) {
    if (!db || db->HasSchema(Sid::Table)) return;
    auto* s = new BSchema(db, Sid::Table, "Table");
    s->AddString(Fid::TableName, "Name", 256, "");
    s->AddInt(Fid::TableType, "Type", 0, 0);
    s->AddInt(Fid::Dirty, "Dirty", 0, 0);
    s->AddInt(Fid::OwnData, "Owndata", 0, 0);
    s->AddInt(Fid::TID, "TID", 0, 0);
    s->AddInt(Fid::Size, "Size", 0, 0);
    s->AddString(Fid::XName, "_XName", 64, "");
    s->AddInt(Fid::AllocInc, "Allocinc", 16, 0);
    s->AddBlob(Fid::Data, "Data", 0, nullptr);
    s->AddInt(Fid::TExpanded, "_TExpanded", 1, 0);
    s->AddInt(Fid::TExtra, "TExtra", 0, 0);
    s->AddInt(Fid::TxLog, "TxLog", 0, 0);
    s->AddInt(Fid::PermCount, "PermCount", 0, 0);
    s->AddInt(Fid::TxCount, "TxCount", 0, 0);
    s->AddInt(Fid::TxTable, "TxTable", 0, 0);
    s->AddText(Fid::TxPath, "TxPath", "");
}

int BData::TableSize() const { return IsTable() ? GetInt(Fid::Size) : 0; }

void BData::SetTableSize(int size) { WriteInt(StoredField(Fid::Size), size); }

int BData::TableCapacity() const { return GetVarSize(Fid::Data) / 4; }

int BData::TableGetAt(int index) const {
    if (!IsTable() || index < 0 || index >= GetInt(Fid::Size)) return 0;
    const auto* items = static_cast<const unsigned char*>(GetVarBytes(Fid::Data));
    // Size and the blob are separate fields, so a Size larger than the blob must not lead to a
    // read past its end.
    if (!items || index >= TableCapacity()) return 0;
    int handle;
    std::memcpy(&handle, items + 4 * index, sizeof handle);
    return handle;
}

std::vector<int> BData::TableItems() const {
    const int size = std::min(TableSize(), TableCapacity());
    const auto* items = static_cast<const unsigned char*>(GetVarBytes(Fid::Data));
    if (!items || size <= 0) return {};
    std::vector<int> handles(size);
    std::memcpy(handles.data(), items, 4 * static_cast<size_t>(size));
    return handles;
}

int* BData::TableItemSlot(int index) {
    // The pointer leads straight into the blob, so a later resize, as in TableAppend, can leave it
    // dangling. Writing through it does not mark the table dirty.
    if (!IsTable() || index < 0 || index >= GetInt(Fid::Size) || index >= TableCapacity()) return nullptr;
    // Data blocks are malloc'd, so an int slot at a multiple of 4 is suitably aligned.
    auto* items = static_cast<int*>(const_cast<void*>(GetVarBytes(Fid::Data)));
    return items ? items + index : nullptr;
}

void BData::TableWrite(int index, int handle) {
    auto* items = static_cast<unsigned char*>(const_cast<void*>(GetVarBytes(Fid::Data)));
    if (items) std::memcpy(items + 4 * index, &handle, sizeof handle);
}

int BData::TableAppend(int handle) {
    if (!IsTable()) return 0;
    const int n = GetInt(Fid::Size);
    if (GetVarSize(Fid::Data) < 4 * n + 4) {
        // At least the table's step, and half the items so far: a table read item by item is
        // copied a few times, not once per step.
        const int step = std::max({GetInt(Fid::AllocInc), 2, n / 2});
        // With AllocInc 16 and a full blob of 100 items, step is max(16, 2, 50) = 50, so 200 bytes
        // join the existing 400.
        ResizeVar(Fid::Data, GetVarSize(Fid::Data) + step * 4, true);
    }
    SetTableSize(n + 1);
    TableSetAt(n, handle);
    return n;
}

void BData::TableSetAt(int index, int handle) {
    if (!IsTable() || index < 0 || index >= TableCapacity()) return;
    TableWrite(index, handle);
    SetDirty(true);
}

void BData::TableInsertAt(int index, int handle) {
    if (!IsTable()) return;
    const int size = GetInt(Fid::Size);
    if (index >= size || size == 0) {
        TableAppend(handle);
        return;
    }
    if (index < 0) index = 0;
    // The last handle is saved because the shift overwrites its slot; appending it afterwards lets
    // TableAppend grow the blob. Inserting x at 1 in [a, b, c] gives [a, x, b] and then [a, x, b,
    // c].
    const int last = TableGetAt(size - 1);
    for (int i = size - 2; i >= index; --i) TableWrite(i + 1, TableGetAt(i));
    TableWrite(index, handle);
    TableAppend(last);
}

bool BData::TableRemoveAt(int index) {
    if (!IsTable()) return false;
    const int size = GetInt(Fid::Size);
    if (index < 0 || index >= size) return false;
    // Closes the gap and keeps the order. The blob keeps its length, so the freed slot serves a
    // later append.
    for (int i = index; i < size - 1; ++i) TableWrite(i, TableGetAt(i + 1));
    SetTableSize(size - 1);
    SetDirty(true);
    return true;
}

bool BData::TableFreeAt(int index) {
    if (!IsTable() || index < 0 || index >= GetInt(Fid::Size)) return false;
    if (GetInt(Fid::OwnData) == 1) {
        // An owned item goes whole: its texts, blobs, linked children and, for a folder, its items.
        BData item(m_db, TableGetAt(index));
        item.Delete();
    }
    return TableRemoveAt(index);
}

void BData::TableRemove(int index) {
    const int item = TableGetAt(index);
    if (!item) return;
    // The deletion is logged while the item still exists. If that succeeds, the covered scope must
    // last until the removal is over, since SetDirty reports a table change during it.
    const bool logged = TLogDelete(item, 0);
    Touch();
    std::optional<BDb::CoveredChange> covered;
    if (logged) covered.emplace(m_db);
    TableRemoveAt(index);
}

void BData::TableDelete(int index) {
    const int item = TableGetAt(index);
    if (!item) return;
    const bool logged = TLogDelete(item, 0);
    Touch();
    std::optional<BDb::CoveredChange> covered;
    if (logged) covered.emplace(m_db);
    TableFreeAt(index);
}

void BData::ClearTable(bool detachOnly) {
    if (!IsTable()) return;
    // Going from the end, a removal never moves an item that is still to be visited.
    for (int i = GetInt(Fid::Size) - 1; i >= 0; --i) {
        if (detachOnly)
            TableRemove(i);
        else
            TableDelete(i);
    }
}

void BData::SetDirty(bool dirty) {
    if (!IsTable()) return;
    SetInt(Fid::Dirty, dirty ? 1 : 0);
    if (dirty) m_db->NoteTableChange(GetId());
}
void BData::SetOwnData(bool owns) { SetInt(Fid::OwnData, owns ? 1 : 0); }

void BData::Touch() {
    if (!IsValid()) return;
    SetDate(Fid::Mod, nullptr);
    if (m_schema->HasField(Fid::ModText)) {
        wxString now;
        FormatDateTime(now, NowMs(), ' ');
        SetString(Fid::ModText, now);
    }
}

wxString BData::TGetName() const { return GetStringValue(Fid::TableName); }
