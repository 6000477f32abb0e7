/*
 * Finds what the library holds of an ingredient, either as text by exact name or as a number by
 * best match. Both ways start from the root table.
 */
#include "brewing/InventoryLookup.h"

#include "brewing/GenericFieldIds.h"
#include "corekit/data/BData.h"

namespace {
BData RootTable(BDb* db, int tableId) {
    const int handle = db ? db->GetTable(tableId) : 0;
    // A null database or a missing table gives an empty BData, which GetInventoryAmount recognises
    // through IsTable.
    return handle ? BData(db, handle) : BData();
}
}  // namespace

bool GetInventoryText(BDb* db, int tableId, const wxString& name, wxString& out) {
    const BData table = RootTable(db, tableId);
    for (int i = 0; i < table.TableSize(); ++i) {
        const BData item(db, table.TableGetAt(i));
        // A folder of the same name has no inventory to show.
        if (!item.HasField(GenericId::Inventory) || item.GetName() != name) continue;
        // The first record of that name decides; later duplicates are not added up.
        return item.ToString(GenericId::Inventory, out, 0);
    }
    out = "0.0";
    return false;
}

double GetInventoryAmount(BDb* db, int tableId, const BData& record) {
    const BData table = RootTable(db, tableId);
    if (!table.IsTable() || !record.IsValid()) return 0.0;
    // The record's own fields drive the match, so the name need not be identical.
    const BData match(db, table.FindBestMatch(record));
    return match.GetDouble(GenericId::Inventory);
}
