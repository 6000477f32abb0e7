#pragma once
// What the recipe benchmarks share: one database with the recipe's types registered on the
// shipped resources, and a way to add a named ingredient to a recipe's table.
#include <wx/string.h>

#include "bench/ShippedResources.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "tests/recipe/RegisterRecipeTypes.h"

namespace bench {
struct RecipeSetup {
    RecipeSetup() {
        InitShippedResources();
        RegisterRecipeTypes(db);
    }
    BDb db;
};

inline RecipeSetup& SharedRecipeSetup() {
    static RecipeSetup setup;
    return setup;
}

inline BData AddIngredient(BDb& db, BData& table, int typeId, int i) {
    BData item(&db, db.NewRecordById(typeId));
    item.SetString(item.GetNameFieldId(), wxString::Format("Item %d", i));
    table.TableAppend(item.GetId());
    return item;
}
}  // namespace bench
