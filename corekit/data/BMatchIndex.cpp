/*
 * Narrows match and equality searches over a table to the items sharing the record's key text. The
 * first non-table record with a schema fixes that schema and its key field, and the table's items
 * are then grouped. Records of another type, table records and schemas without a key take the full
 * search. Added and Removed read the key from the stored item, so Removed has to run while the
 * item still holds the text it was grouped under.
 */
#include "corekit/data/BMatchIndex.h"

#include <algorithm>
#include <cstdlib>

#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"

namespace {
// A text compared exactly by BData::CompareField and stored, so that BData::IsEqual compares it too.
bool IsStoredPlainText(const BSchema& schema, int id) {
    if (!schema.HasField(id)) return false;
    const BField* field = schema.FieldById(id);
    if ((field->type != FieldString && field->type != FieldText) || (field->flags & FieldChoice) || field->IsVirtual() ||
        field->writtenWhenShown)
        return false;
    // The pointer is looked for past the reserved entries, so an id that resolves to a reserved
    // field is refused.
    for (int i = BSchema::kReservedFieldCount; i < schema.GetFieldCount(); ++i)
        if (schema.FieldAt(i) == field) return true;
    return false;
}
}  // namespace

int BestMatchAmong(BDb* db, const std::vector<int>& items, const BData& record, const std::vector<int>& fields,
                   const std::vector<int>& weights, int minScore) {
    // A candidate needs the minimum less one; each candidate raises the bar to its own score,
    // so the later of two equal scores wins.
    int threshold = minScore - 1;
    // With a minimum of 50 the bar starts at 49: scores of 49, 70, 60 and 70 leave the fourth item
    // as best. If no item reaches the bar the answer is 0.
    int best = 0;
    for (int handle : items) {
        const BData item(db, handle);
        if (!item.IsValid() || item.GetSchemaId() != record.GetSchemaId()) continue;
        const int score = record.MatchScore(item, fields, weights);
        if (score < threshold) continue;
        // An equal item ends the search at once, even if a later one would score as high.
        if (item.IsEqual(record)) return item.GetId();
        best = item.GetId();
        threshold = score;
    }
    return best;
}

// With weights 60, 20 and 10 and a minimum of 50 the threshold is 49. The others give 30 without
// the first field, so it can be the key; without the second they give 80 less 10, which is too
// much.
int BMatchIndex::KeyField(const BSchema& schema) {
    const std::vector<int>& fields = schema.matchFields;
    const std::vector<int>& weights = schema.matchWeights;
    if (fields.size() != weights.size()) return 0;
    const long long threshold = schema.matchMinScore - 1LL;
    for (int candidate : fields) {
        const int id = std::abs(candidate);
        // The most the other fields can give when this one differs.
        long long others = 0;
        // An id listed twice is left out at both places, since both differ together.
        for (size_t i = 0; i < fields.size(); ++i)
            if (std::abs(fields[i]) != id) others += std::max(0, weights[i]);
        if (others < threshold && IsStoredPlainText(schema, id)) return id;
    }
    return 0;
}

bool BMatchIndex::Covers(const BData& record) {
    if (record.IsTable()) return false;
    if (!m_schema) {
        m_schema = record.GetSchema();
        m_keyField = m_schema ? KeyField(*m_schema) : 0;
        // Added needs m_keyField and m_schema set, so the grouping comes last. Before this point
        // Added and Removed do nothing, and the items are read from the table here.
        if (m_keyField)
            for (int handle : m_table.TableItems()) Added(handle);
    }
    return m_keyField && record.GetSchema() == m_schema;
}

const std::vector<int>& BMatchIndex::ItemsWithKeyOf(const BData& record) const {
    static const std::vector<int> none;
    const auto group = m_groups.find(record.GetStringValue(m_keyField));
    return group == m_groups.end() ? none : group->second;
}

int BMatchIndex::FindBestMatch(const BData& record) {
    if (!Covers(record)) return m_table.FindBestMatch(record);
    return BestMatchAmong(m_table.GetDb(), ItemsWithKeyOf(record), record, m_schema->matchFields,
                          m_schema->matchWeights, m_schema->matchMinScore);
}

int BMatchIndex::FindEqual(const BData& record) {
    const std::vector<int> items = Covers(record) ? ItemsWithKeyOf(record) : m_table.TableItems();
    for (int handle : items) {
        const BData stored(m_table.GetDb(), handle);
        if (stored.IsValid() && !stored.IsTable() && stored.IsEqual(record)) return handle;
    }
    return 0;
}

void BMatchIndex::Added(int handle) {
    if (!m_keyField) return;
    const BData item(m_table.GetDb(), handle);
    if (item.IsValid() && item.GetSchema() == m_schema && !item.IsTable())
        m_groups[item.GetStringValue(m_keyField)].push_back(handle);
}

void BMatchIndex::Removed(int handle) {
    if (!m_keyField) return;
    const BData item(m_table.GetDb(), handle);
    if (!item.IsValid() || item.GetSchema() != m_schema) return;
    const auto group = m_groups.find(item.GetStringValue(m_keyField));
    if (group == m_groups.end()) return;
    std::vector<int>& items = group->second;
    items.erase(std::remove(items.begin(), items.end(), handle), items.end());
}
