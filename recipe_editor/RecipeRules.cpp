/*
 * Decides a recipe's display colour, the size of the first group of custom fields, and whether
 * water agents go into the boil or the sparge. The colour and count functions only compute from
 * the numbers given; SetWaterAgentUses changes the ingredient records themselves.
 */
#include "recipe_editor/RecipeRules.h"

#include <algorithm>

#include "brewing/MiscSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace recipe_rules {
namespace {
constexpr int kPresetColor = 200;
constexpr int kLastBeerType = 2;
constexpr int kLastSaltAgent = WaterAgent::Chalk;
constexpr int kWaterAgentKind = 5;
constexpr int kBoilUse = 0, kSpargeUse = 5;
constexpr int kMaxFirstGroup = 13;

bool IsChosenColorStyle(int styleType) { return styleType == 3 || styleType == 4 || styleType == 6; }
}  // namespace

int DisplayColorAfterTypeChange(int recipeType, int displayColor, int styleType, int styleColorIndex) {
    // The order sets the priority: types up to 2 drop any display colour, then a colour already
    // set wins over the style's, and 200 is the last resort.
    if (recipeType <= kLastBeerType) return -1;
    if (displayColor >= 0) return displayColor;
    if (IsChosenColorStyle(styleType) && styleColorIndex >= 0) return styleColorIndex;
    return kPresetColor;
}

int DisplayColorAfterStyleChoice(int recipeType, int displayColor, int styleType, int styleColorIndex) {
    // Here the style wins over a colour already set: type 3 with colour 40 and a style of type 4
    // with index 12 gives 12.
    if (recipeType > kLastBeerType && IsChosenColorStyle(styleType) && styleColorIndex >= 0) return styleColorIndex;
    return displayColor;
}

// A count of 7 gives 7 / 2 + 1 = 4, 1 gives 1, 40 stops at 13, and 0 or less gives 0.
int CustomFieldsInFirstGroup(int count) { return std::max(0, std::min({count, count / 2 + 1, kMaxFirstGroup})); }

void SetWaterAgentUses(BData& recipe, bool toBoil) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsTable()) return;
    const int from = toBoil ? kSpargeUse : kBoilUse;
    const int to = toBoil ? kBoilUse : kSpargeUse;
    for (int handle : ingredients.TableItems()) {
        BData item(recipe.GetDb(), handle);
        if (item.GetSchemaId() != MiscField::Type || item.GetInt(MiscField::Kind) != kWaterAgentKind) continue;
        const int agent = item.GetInt(MiscField::AgentType);
        if (agent < 1 || agent > kLastSaltAgent) continue;
        // Only agents at the opposite use move; one with any other use keeps it.
        if (item.GetInt(MiscField::Use) == from) item.SetInt(MiscField::Use, to);
    }
}

}  // namespace recipe_rules
