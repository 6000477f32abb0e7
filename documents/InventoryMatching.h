#pragma once
// What the inventory and shopping-list rules share: the text that tells two records of one
// name apart, the library table of a shopping kind and the logged edit of a stored record.
#include <wx/string.h>

#include "corekit/data/BData.h"

// The detail text of an ingredient (origin, misc type as its choice text, product id); empty for
// water and for any other type.
wxString IngredientDetailText(const BData& ingredient);
// The library root table id (= record type) of a shopping kind; 0 for kinds without one.
int LibraryTableOfShoppingKind(int kind);
// The root table of that id; an invalid handle when the database has none.
BData RootTableOf(BDb* db, int tableId);

// A logged edit of a stored record: a duplicate takes the change and is copied into the record
// in the root table of the record's own type, so the table file learns it at once.
template <typename Change>
void EditLogged(BData& record, Change change) {
    BDb* db = record.GetDb();
    BData edited(db, record.Duplicate());
    change(edited);
    BData(db, db->GetTable(record.GetSchemaId())).EditItem(record.GetId(), edited.GetId());
    edited.Delete();
}
