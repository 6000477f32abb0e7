/*
 * Keeps a database's record types, root tables, list-column sets and permanent-id index, and
 * creates records in the pool it derives from. Records and tables are passed around as int ids,
 * with 0 meaning none, and a short-lived BData wraps an id whenever fields are read or set. A new
 * table can be found by type or name only after RegisterTable has entered it in the lookup maps.
 * Types are found through raw pointers, while a separate list owns them.
 */
#include "corekit/data/BDb.h"

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/BDb.cpp";
}

BDb::BDb() = default;

// Records are released first, while the types they were made from still exist. The two lookup maps
// hold raw pointers into m_ownedSchemas, so they are emptied before the types are deleted.
BDb::~BDb() {
    FreeAllRecords();
    m_schemas.clear();
    m_schemasByName.clear();
    m_ownedSchemas.clear();
    m_tablesByType.clear();
    m_tablesByName.clear();
    m_tableOrder.clear();
}

void BDb::RegisterSchema(BSchema* schema) {
    // Ownership is taken before the duplicate check, so a type whose id is already known is still
    // deleted with the database although no lookup finds it. Passing the same pointer twice would
    // delete it twice.
    m_ownedSchemas.emplace_back(schema);
    if (HasSchema(schema->GetId())) return;
    m_schemas[schema->GetId()] = schema;
    // emplace keeps the first type under a name, whereas AddSchemaName replaces whatever the name
    // led to.
    m_schemasByName.emplace(schema->GetName(), schema);
}

BSchema* BDb::FindSchemaByName(const wxString& name) const {
    auto it = m_schemasByName.find(name);
    return it == m_schemasByName.end() ? nullptr : it->second;
}

void BDb::AddSchemaName(BSchema* schema, const wxString& name) { m_schemasByName[name] = schema; }

int BDb::NewRecord(BSchema* schema) {
    if (!schema) return 0;
    BData record(this, schema);
    return record.GetId();
}

// An unknown id makes FindSchema return null, which NewRecord turns into 0.
int BDb::NewRecordById(int id) { return NewRecord(FindSchema(id)); }

int BDb::NewTable(int tableId, int itemType, const wchar_t* name, bool ownsData, int growthStep) {
    if (tableId == 0) return 0;
    // The type that describes tables is set up on first need, so the FindSchema below has
    // something to find.
    if (!HasSchema(Sid::Table)) BData::InitTableSchema(this);
    wxString tableName;
    if (name)
        tableName = name;
    else
        GetResourceText(itemType, Fid::ResShortName, tableName);
    BData table(this, FindSchema(Sid::Table));
    table.SetInt(Fid::TID, tableId);
    table.SetInt(Fid::TableType, itemType);
    table.SetInt(Fid::Size, 0);
    table.SetInt(Fid::AllocInc, growthStep);
    table.SetString(Fid::TableName, tableName);
    table.SetInt(Fid::OwnData, ownsData ? 1 : 0);
    // RegisterTable indexes the table by this field.
    table.SetString(Fid::XName, tableName);
    table.SetInt(Fid::TExtra, 0);
    return table.GetId();
}

int BDb::AddTransaction(int table, int type, int permId, int object, int subFolder, const wxString& name) {
    if (table == 0) return 0;
    if (!HasSchema(Sid::Tx)) BData::InitTxSchema(this);
    BData tx(this, FindSchema(Sid::Tx));
    tx.SetInt(TxField::Type, type);
    tx.SetInt(TxField::PermId, permId);
    tx.SetInt(TxField::SubFolder, subFolder);
    BData source(this, object);
    // The entry refers to a duplicate, not to the object passed in, while the object type is taken
    // from the original.
    int copy = source.Duplicate();
    tx.SetInt(TxField::Object, copy);
    tx.SetInt(TxField::ObjType, source.GetSchemaId());
    tx.SetString(TxField::Name, name);
    BData owner(this, table);
    // The table's counter numbers its entries: with TxCount at 4, the table is set to 5 and this
    // entry gets id 5.
    int count = owner.GetInt(Fid::TxCount) + 1;
    owner.SetInt(Fid::TxCount, count);
    tx.SetInt(TxField::Id, count);
    return tx.GetId();
}

void BDb::RegisterTable(int table, bool txLogged) {
    BData data(this, table);
    int type = data.GetInt(Fid::TableType);
    wxString name;
    data.GetString(Fid::XName, name);
    // Type and name must both be new. Both checks come before any change, so a refused table
    // leaves the maps, the order and its own TxLog field untouched.
    if (m_tablesByType.count(type)) {
        SAssert(false, kFile, 201, __DATE__);
        return;
    }
    if (m_tablesByName.count(name)) {
        SAssert(false, kFile, 207, __DATE__);
        return;
    }
    if (txLogged) data.SetInt(Fid::TxLog, 1);
    m_tablesByType[type] = table;
    m_tablesByName[name] = table;
    m_tableOrder.push_back(table);
}

int BDb::GetTable(int type) const {
    auto it = m_tablesByType.find(type);
    return it == m_tablesByType.end() ? 0 : it->second;
}

// A missing name raises an assertion here, unlike a missing type in GetTable, so callers that are
// unsure ask HasTableNamed first.
int BDb::GetTableByName(const wxString& name) const {
    auto it = m_tablesByName.find(name);
    if (it != m_tablesByName.end()) return it->second;
    SAssert(false, kFile, 317, __DATE__);
    return 0;
}

void BDb::SetColumns(int typeId, SListColumns* columns) {
    if (columns)
        m_columns[typeId] = columns;
    else
        m_columns.erase(typeId);
}

SListColumns* BDb::GetColumns(int typeId) const {
    auto it = m_columns.find(typeId);
    return it == m_columns.end() ? nullptr : it->second;
}

SListColumns* BDb::GetColumnsMapped(int typeId) const {
    // Only one alias exists at a time. After SetColumnAlias(5, 9), type 5 gets the set of 9 even
    // if it has its own, and 9 still gets its own.
    return GetColumns(typeId == m_columnAliasFrom ? m_columnAliasTo : typeId);
}

const std::vector<int>& BDb::GetHeldTypes(int itemType) const {
    // One shared empty list lets a reference be returned without adding an entry for the unknown
    // type.
    static const std::vector<int> none;
    auto it = m_heldTypes.find(itemType);
    return it == m_heldTypes.end() ? none : it->second;
}

bool BDb::SerializeColumns(BStream& stream, bool withSortKeys) {
    if (stream.IsOpen() && stream.GetMode() != BStream::ModeRead) {
        for (auto& [typeId, columns] : m_columns) {
            stream.WriteInt(typeId);
            stream.WriteText("\n");
            columns->Serialize(stream, withSortKeys);
        }
        return true;
    }
    int typeId = 0;
    while (stream.ReadInt(typeId, ", \n\r")) {
        SListColumns scratch;  // keeps the reading in step past a type that has no set
        SListColumns* columns = GetColumns(typeId);
        // Reading stops at the first set that fails; sets read before it are not rolled back.
        if (!(columns ? columns : &scratch)->Serialize(stream, withSortKeys)) return false;
    }
    return true;
}

bool BDb::IndexPermId(int table, int permId, int item) {
    int slot;
    auto it = m_permSlots.find(table);
    if (it != m_permSlots.end()) {
        slot = it->second;
    } else {
        slot = m_permSlotCounter++;
        // Slots run from 0 to 126 in order of first use. The 128th table would get 127 and is
        // refused before it enters m_permSlots, so later lookups for it give 0.
        if (slot >= kPermIdSlots) return false;
        m_permSlots[table] = slot;
    }
    m_permIds[slot][permId] = item;
    return true;
}

bool BDb::RemovePermId(int table, int permId) {
    auto it = m_permSlots.find(table);
    if (it == m_permSlots.end()) return false;
    // The table keeps its slot even when its last id goes. The result is true whether or not the
    // id was indexed; false means only that the table has no slot.
    m_permIds[it->second].erase(permId);
    return true;
}

int BDb::LookupPermId(int table, int permId) const {
    auto it = m_permSlots.find(table);
    if (it == m_permSlots.end()) return 0;
    const auto& ids = m_permIds[it->second];
    auto found = ids.find(permId);
    return found == ids.end() ? 0 : found->second;
}
