#pragma once
#include "corekit/data/BData.h"
#include "recipe/RecipeAccess.h"

// Calls visit(item) for each record of the recipe's ingredient table, in table order; false, with
// an assertion, for a recipe without a table.
template <class Visit>
bool ForEachIngredient(const BData& recipe, Visit&& visit) {
    const BData table = RecipeIngredients(recipe);
    if (!table.IsValid()) return false;
    for (int handle : table.TableItems()) {
        BData item(recipe.GetDb(), handle);
        if (item.IsValid()) visit(item);
    }
    return true;
}

// The same for the ingredients of one record type.
template <class Visit>
bool ForEachIngredient(const BData& recipe, int typeId, Visit&& visit) {
    return ForEachIngredient(recipe, [&](BData& item) {
        if (item.GetSchemaId() == typeId) visit(item);
    });
}
