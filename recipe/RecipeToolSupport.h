#pragma once
#include "corekit/data/BData.h"

// Small pieces the recipe tools share.

// Grain and Adjunct are mashed: their gravity depends on the mash efficiency.
bool IsMashedFermentable(int grainType);
// A Grain record (fermentables share the ingredient table with hops, yeasts and the rest).
bool IsGrainRecord(const BData& record);
// A new Grain record in the database holding the source's values; the source may live in
// another database (a dialog's copy, the library).
BData NewGrainCopy(BDb* db, const BData& source);
// The recipe takes over every setting of the equipment record; the record itself stays the
// caller's.
void TakeOverEquipment(BData& recipe, const BData& equipment);

// The estimated gravity, colour and bitterness that a tool brings back after changing the bill.
struct RecipeTargets {
    double og, colourSrm, ibu;
};
RecipeTargets ReadRecipeTargets(const BData& recipe);
