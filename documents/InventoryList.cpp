// The inventory list: references to the library records of every ingredient type, rebuilt at
// each update of its view so that it follows the library, and its in-stock filter.
#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientTypes.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Failure.h"
#include "corekit/services/NumberFormat.h"
#include "documents/InventoryMatching.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "Documents/InventoryList.cpp";
constexpr int kInventoryTable = 7488;
}  // namespace

void KWDocument::BuildInventoryList(BDb* db, int inventoryTable) {
    BData list(db, inventoryTable);
    if (!list.IsTable()) return;
    // The list holds references only, to records of every ingredient kind: the library records
    // stay where they are.
    list.ClearTable(true);
    db->SetHeldTypes(list.GetInt(Fid::TableType), IngredientTypes());
    for (int type : IngredientTypes()) {
        const BData library = RootTableOf(db, type);
        if (library.IsTable()) list.AppendTable(library, 1);
    }
}

void KWDocument::RefillInventoryList(BDb* db) {
    const BData list = RootTableOf(db, kInventoryTable);
    if (list.IsTable()) BuildInventoryList(db, list.GetId());
}

bool KWDocument::FilterInStock(int record, void* db) {
    const BData item(static_cast<BDb*>(db), record);
    if (!item.HasField(GenericId::Inventory)) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return false;
    }
    const double amount = item.GetDouble(GenericId::Inventory);
    return amount > 0 && !IsZero(amount);
}
