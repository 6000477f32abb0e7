// Clearing inventory amounts (a delete on the inventory list): the amounts live on the library
// records, so each change is a logged edit of the record in its own root table, and the command
// keeps the amounts it cleared for its undo.
#include "brewing/GenericFieldIds.h"
#include "corekit/data/BData.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentExecuteInventory.cpp";

// A logged edit through a duplicate, so that the table file learns the amount at once.
void StoreAmount(BDb* db, BData& record, double amount) {
    BData edited(db, record.Duplicate());
    edited.SetDouble(GenericId::Inventory, amount);
    BData(db, db->GetTable(record.GetSchemaId())).EditItem(record.GetId(), edited.GetId());
    edited.Delete();
}
}  // namespace

bool KWDocument::ClearInventoryAmounts(BCommand& cmd) {
    if (cmd.selectionCount < 1) return false;
    if (cmd.selectionCount > 1 && !BData(cmd.db, cmd.selectionTable).IsTable()) return RefuseCommand(kFile, __LINE__);
    const std::vector<int> items = CommandItems(cmd);
    std::vector<BData> records;
    for (int handle : items) {
        BData record(cmd.db, handle);
        if (!record.HasField(GenericId::Inventory) || !cmd.db->GetTable(record.GetSchemaId()))
            return RefuseCommand(kFile, __LINE__);
        records.push_back(record);
    }
    if (!cmd.savedValues) {
        std::vector<double> saved;
        for (BData& record : records) {
            saved.push_back(record.GetDouble(GenericId::Inventory));
            StoreAmount(cmd.db, record, 0);
        }
        cmd.savedValues = std::move(saved);
        HintPreviousRow(cmd);
    } else {
        if (cmd.savedValues->size() != records.size()) return RefuseCommand(kFile, __LINE__);
        for (size_t i = 0; i < records.size(); ++i) StoreAmount(cmd.db, records[i], (*cmd.savedValues)[i]);
        if (cmd.selectionCount == 1)
            HintRecord(cmd, cmd.currentItem);
        else
            HintReselect(cmd);
        cmd.savedValues.reset();
    }
    RefreshViews(&cmd);
    return true;
}
