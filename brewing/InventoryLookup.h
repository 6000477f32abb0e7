#pragma once
#include <wx/string.h>

class BData;
class BDb;

// Inventory look-ups in the library root tables (root table id = record-type id). Called by
// the ingredient record types' computed fields and by the documents subsystem.

// The inventory (GenericId::Inventory) of the first record of the root table whose name
// equals name exactly, as display text (ToString without flags); false with "0.0" when the
// table or the record is missing. Folders of the table do not count as records.
bool GetInventoryText(BDb* db, int tableId, const wxString& name, wxString& out);

// The inventory, in its stored unit, of the library record of the root table that matches the
// record by its type's match settings (BData::FindBestMatch); 0 when the table or a match is
// missing.
double GetInventoryAmount(BDb* db, int tableId, const BData& record);
