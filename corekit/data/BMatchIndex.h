#pragma once
// Finding the items of a large table that match or equal a record without visiting them all.
#include <unordered_map>
#include <vector>
#include <wx/hashmap.h>
#include <wx/string.h>

#include "corekit/data/BData.h"

// The best match among the given items, in their order, by the rules of BData::FindBestMatch.
int BestMatchAmong(BDb* db, const std::vector<int>& items, const BData& record, const std::vector<int>& fields,
                   const std::vector<int>& weights, int minScore);

// The items of one table grouped by the text of a key field, in table order. The key is a stored
// plain-text match field without which no record reaches its type's minimum score (the name, in
// every library type): an item whose key text differs can neither match a record nor equal it,
// so a search looks only at the items of the record's text. The answers are those of a search of
// the whole table; record types without such a key search the whole table.
//
// The table may change between searches only through Added and Removed: an item appended (or
// edited without changing its key) and an item about to leave the table.
class BMatchIndex {
public:
    explicit BMatchIndex(const BData& table) : m_table(table) {}
    BMatchIndex(const BMatchIndex&) = delete;
    BMatchIndex& operator=(const BMatchIndex&) = delete;

    // As m_table.FindBestMatch(record).
    int FindBestMatch(const BData& record);
    // The first record of the table equal to this one in every stored field (BData::IsEqual); 0 for none.
    int FindEqual(const BData& record);
    void Added(int handle);
    void Removed(int handle);

    // The key field of a record type, 0 when its match settings have none.
    static int KeyField(const BSchema& schema);

private:
    // Whether the items of the record's type are grouped; groups them at the first record.
    bool Covers(const BData& record);
    const std::vector<int>& ItemsWithKeyOf(const BData& record) const;

    const BData& m_table;
    const BSchema* m_schema = nullptr;
    int m_keyField = 0;
    std::unordered_map<wxString, std::vector<int>, wxStringHash, wxStringEqual> m_groups;
};
