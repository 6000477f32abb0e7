#include "recipe/BrewOrder.h"

#include <vector>

#include "brewing/GenericFieldIds.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/TemporaryTable.h"

namespace {
// Brewing-order key, type text, amount largest first, name: generic ids, so every ingredient
// type answers them through its own fields.
const std::vector<int>& BrewOrderKeys() {
    static const std::vector<int> keys = {GenericId::Phase, GenericId::TypeText, -GenericId::Amount,
                                          GenericId::Name};
    return keys;
}
}  // namespace

void NumberIngredientsInBrewOrder(BData& recipe) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    // The sort works on a list of references, so the recipe keeps its own order.
    TemporaryTable order(recipe.GetDb(), RecipeField::TypeId, RecipeField::TypeId, L"ing");
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) order.Table().TableAppend(ingredients.TableGetAt(i));
    order.Table().SortTable(BrewOrderKeys());
    for (int i = 0; i < size; ++i) BData(recipe.GetDb(), order.Table().TableGetAt(i)).SetInt(GenericId::BrewOrder, i + 1);
}
