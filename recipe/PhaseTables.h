#pragma once

class BData;

// Temporary tables of the recipe's ingredients for the brew-step texts, the list report fields
// and the brew calendar. Each is a table of references in the recipe's database, handed to the
// caller, who deletes it (BData::Delete); the ingredients stay in the recipe.

// The ingredients of one brewing phase, by the phase-list field id (7661 mash ... 8204 first
// wort hops). The bottling list (7667) holds every dry hop, whatever its dry-hop phase, sorted
// by ingredient type and name; the other lists follow the brewing order. An unknown id, or a
// list the recipe type has none of, gives an empty table. 0 without an ingredient table.
int MakePhaseIngredientTable(BData& recipe, int listFieldId);

// The ingredients of one record type, in brewing order, in a table of id and item type tableId
// named by the type's short name. 0 without an ingredient table.
int MakeTypeIngredientTable(BData& recipe, int schemaId, int tableId);
