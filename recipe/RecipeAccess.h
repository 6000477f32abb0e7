#pragma once
#include "corekit/data/BData.h"

// The double field of the record that a link field of this record holds; 0 when the link
// holds no record. Reading a pseudo-field such as 7170 this way runs that record's getter.
double GetLinkedDouble(const BData& record, int linkFieldId, int fieldId);

// The recipe's ingredient table. A recipe without one asserts (every recipe computation
// relies on it) and gets an invalid handle.
BData RecipeIngredients(const BData& recipe);

// Partial Mash and All Grain recipes have a mash that the recipe maintains; the others do not.
bool RecipeTypeHasMash(int recipeType);
