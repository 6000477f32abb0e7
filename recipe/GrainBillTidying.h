#pragma once

class BData;

// Tidying after a type conversion has rewritten the grain bill.

// A recipe that now needs a mash but has no mash steps gets the library's
// "Single Infusion, Medium Body" mash; nothing when the library has none.
void EnsureDefaultMash(BData& recipe);
// Fermentables of the same name (exact), colour and type become one, in the place of the first.
void MergeDuplicateGrains(BData& recipe);
// Fermentables below 0.2 % of the grain weight are deleted.
void DropTraceGrains(BData& recipe);
