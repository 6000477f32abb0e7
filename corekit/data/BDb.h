#pragma once
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>
#include <wx/hashmap.h>
#include <wx/string.h>

#include "corekit/data/BPool.h"
#include "corekit/data/BSchema.h"

class BStream;
class SDocument;
class SListColumns;

using BSchemaMap = std::map<int, BSchema*>;
using BSchemaNameMap = std::unordered_map<wxString, BSchema*, wxStringHash, wxStringEqual>;
using BColMap = std::map<int, SListColumns*>;

// A database: a handle pool that also knows its record types, its root tables and the
// permanent-id index used by the transaction log. It owns every record and type in it.
class BDb : public BPool {
public:
    static constexpr int kPermIdSlots = 127;

    BDb();
    ~BDb() override;

    // Record types (registration happens in the BSchema constructor).
    void RegisterSchema(BSchema* schema);
    BSchema* FindSchema(int id) const {
        auto it = m_schemas.find(id);
        return it == m_schemas.end() ? nullptr : it->second;
    }
    bool HasSchema(int id) const { return m_schemas.count(id) != 0; }
    BSchema* FindSchemaByName(const wxString& name) const;
    void AddSchemaName(BSchema* schema, const wxString& name);
    const BSchemaMap& GetSchemas() const { return m_schemas; }

    // Records and tables.
    int NewRecord(BSchema* schema);
    int NewRecordById(int id);
    int NewTable(int tableId, int itemType, const wchar_t* name, bool ownsData, int growthStep);
    int AddTransaction(int table, int type, int permId, int object, int subFolder, const wxString& name);

    // Root tables.
    void RegisterTable(int table, bool txLogged);
    int GetTable(int type) const;
    bool HasTableNamed(const wxString& name) const { return m_tablesByName.count(name) != 0; }
    int GetTableByName(const wxString& name) const;
    const std::vector<int>& GetRegisteredTables() const { return m_tableOrder; }

    // Tables whose items are of several record types (a recipe's ingredients, the inventory):
    // whoever defines them names, by the tables' item type, the record types they hold.
    void SetHeldTypes(int itemType, std::vector<int> recordTypes) { m_heldTypes[itemType] = std::move(recordTypes); }
    // Empty when none are named for the item type.
    const std::vector<int>& GetHeldTypes(int itemType) const;

    void SetColumnAlias(int from, int to) {
        m_columnAliasFrom = from;
        m_columnAliasTo = to;
    }
    // List-column sets by record-type id; the database does not own them.
    void SetColumns(int typeId, SListColumns* columns);  // null forgets the type's set
    SListColumns* GetColumns(int typeId) const;
    // The set lists of the type use: the alias's from-type uses the to-type's set.
    SListColumns* GetColumnsMapped(int typeId) const;
    // Writes every set to a stream open for writing, else reads sets until the input ends;
    // a set for a type without one is read and dropped. False when a set is malformed.
    bool SerializeColumns(BStream& stream, bool withSortKeys);
    int GetDateFormat() const { return m_dateFormat; }
    void SetDateFormat(int format) { m_dateFormat = format; }

    // Permanent-id index of the transaction log: at most 127 tables ever get a slot.
    bool IndexPermId(int table, int permId, int item);
    bool RemovePermId(int table, int permId);
    int LookupPermId(int table, int permId) const;

    // Database files: a "Database" element holding "_BaseKey" and one element per root table.
    bool LoadFromFile(const wxString& path);
    bool ReadDatabaseStream(BStream& stream);
    bool ReadDatabase(BStream& stream, const wxString& rootTag);

    void FreeAllRecords() { ReleaseAllBlocks(); }

    // Changes to tables that no transaction log entry covers. A logged table file is only left
    // as it is at a save when nothing in the table's tree changed this way, so no change is lost.
    void NoteTableChange(int table) {
        if (m_coveredChanges == 0) m_unloggedTables.insert(table);
    }
    bool HasUnloggedChange(int table) const { return m_unloggedTables.count(table) != 0; }
    bool HasAnyUnloggedChange() const { return !m_unloggedTables.empty(); }
    void ClearUnloggedChange(int table) { m_unloggedTables.erase(table); }
    bool InCoveredChange() const { return m_coveredChanges > 0; }
    // While one lives, table changes are covered by a log entry (written or being replayed).
    class CoveredChange {
    public:
        explicit CoveredChange(BDb* db) : m_db(db) { ++m_db->m_coveredChanges; }
        ~CoveredChange() { --m_db->m_coveredChanges; }
        CoveredChange(const CoveredChange&) = delete;
        CoveredChange& operator=(const CoveredChange&) = delete;

    private:
        BDb* m_db;
    };

    // The document whose database this is (the application's library); null for any other.
    SDocument* document = nullptr;

protected:
    int m_columnAliasFrom = 0;
    int m_columnAliasTo = 0;

private:
    BSchemaMap m_schemas;
    std::vector<std::unique_ptr<BSchema>> m_ownedSchemas;  // registered or not, all die with the database
    BSchemaNameMap m_schemasByName;
    std::map<int, int> m_tablesByType;
    std::map<wxString, int> m_tablesByName;
    std::vector<int> m_tableOrder;
    int m_dateFormat = 0;
    BColMap m_columns;
    std::unordered_map<int, std::vector<int>> m_heldTypes;
    std::unordered_map<int, int> m_permSlots;
    int m_permSlotCounter = 0;
    std::array<std::unordered_map<int, int>, kPermIdSlots> m_permIds;
    std::unordered_set<int> m_unloggedTables;
    int m_coveredChanges = 0;
};
