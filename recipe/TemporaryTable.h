#pragma once
#include "corekit/data/BData.h"

// A work table of references in a recipe's database (it owns none of its items), deleted when
// this goes out of scope unless Release hands it to the caller, who then deletes it.
class TemporaryTable {
public:
    TemporaryTable(BDb* db, int tableId, int itemType, const wxString& name)
        : m_table(db, db->NewTable(tableId, itemType, name.wc_str(), false, 16)) {}
    // Takes over a table of references made elsewhere (a phase or type list); 0 holds none.
    TemporaryTable(BDb* db, int handle) : m_table(db, handle) {}
    ~TemporaryTable() {
        if (!m_table.IsValid()) return;
        // Detached from the end first: deleting the items one by one would stamp the table
        // at each, and a table of references has nothing else to release.
        for (int i = m_table.TableSize() - 1; i >= 0; --i) m_table.TableRemoveAt(i);
        m_table.Delete();
    }
    TemporaryTable(const TemporaryTable&) = delete;
    TemporaryTable& operator=(const TemporaryTable&) = delete;

    BData& Table() { return m_table; }
    int Release() {
        const int handle = m_table.GetId();
        m_table = BData();
        return handle;
    }

private:
    BData m_table;
};
