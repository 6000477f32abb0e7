/*
 * Gives the recipe computations a common way through record links and to the ingredient table,
 * with a fixed result when the target is missing.
 */
#include "recipe/RecipeAccess.h"

#include "corekit/services/Failure.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr const char* kSource = "RecipeAccess.cpp";
}

double GetLinkedDouble(const BData& record, int linkFieldId, int fieldId) {
    BData linked(record.GetDb(), record.GetLink(linkFieldId));
    return linked.IsValid() ? linked.GetDouble(fieldId) : 0;
}

BData RecipeIngredients(const BData& recipe) {
    BData table(recipe.GetDb(), recipe.GetInt(RecipeField::Ingredients));
    // Tests for a table rather than any valid record, so callers can go through its items without
    // a further check.
    if (table.IsTable()) return table;
    SAssert(false, kSource, 16, __DATE__);
    return BData();
}

bool RecipeTypeHasMash(int recipeType) {
    return recipeType == RecipeType::PartialMash || recipeType == RecipeType::AllGrain;
}
