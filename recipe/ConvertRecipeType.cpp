#include "recipe/ConvertRecipeType.h"

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "recipe/AdjustBitterness.h"
#include "recipe/ConvertToExtract.h"
#include "recipe/ConvertToGrain.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"
#include "recipe/ScaleRecipe.h"
#include "recipe/StepColor.h"

namespace R = RecipeField;

namespace {
bool ConvertsTowardsExtract(int current, int newType) {
    if (newType == current) return false;
    return current == RecipeType::AllGrain || (current == RecipeType::PartialMash && newType == RecipeType::Extract);
}
}  // namespace

bool ConversionNeedsExtractBase(const BData& recipe, int newType, const BData& convertGrain) {
    return ConvertsTowardsExtract(recipe.GetInt(R::Type), newType) &&
           !IsExtractLike(convertGrain.GetInt(GrainField::Type));
}

bool ConvertRecipeType(BData& recipe, int newType, BData& newEquipment, const BData& convertGrain, double efficiencyPct) {
    const int current = recipe.GetInt(R::Type);
    // Converting to the type the recipe has would relabel its grain bill: an "All Grain" recipe of
    // extract, or an "Extract" recipe of base malt.
    if (newType == current || newType < RecipeType::Extract || newType > RecipeType::Wine) return false;
    if (!IsGrainRecord(convertGrain) || newEquipment.GetSchemaId() != EquipmentField::TypeId) return false;
    if (!RecipeIngredients(recipe).IsValid()) return false;
    const bool towardsExtract = ConvertsTowardsExtract(current, newType);
    const bool towardsGrain =
        current == RecipeType::Extract || (current == RecipeType::PartialMash && newType == RecipeType::AllGrain);
    if (!towardsExtract && !towardsGrain) return false;
    if (ConversionNeedsExtractBase(recipe, newType, convertGrain)) return false;

    // Extract brewing has no mash efficiency of its own to move to.
    if (newType == RecipeType::Extract) efficiencyPct = recipe.GetDouble(R::Efficiency);
    const RecipeTargets targets = ReadRecipeTargets(recipe);
    if (towardsExtract) {
        ConvertToExtractRecipe(recipe, newType, convertGrain);
        newEquipment.SetDouble(EquipmentField::Efficiency, efficiencyPct);
        ScaleRecipe(recipe, newEquipment, false);
        AdjustRecipeColor(recipe, targets.colourSrm);
        TakeOverEquipment(recipe, newEquipment);
    } else {
        ConvertMashRecipe(recipe, newType, convertGrain);
        newEquipment.SetDouble(EquipmentField::Efficiency, efficiencyPct);
        ScaleRecipe(recipe, newEquipment, false);
        TakeOverEquipment(recipe, newEquipment);
        AdjustRecipeColor(recipe, targets.colourSrm);
    }
    // The new boil size changes the hops' utilisation: the bitterness comes back as the colour did.
    AdjustRecipeBitterness(recipe, targets.ibu);
    return true;
}
