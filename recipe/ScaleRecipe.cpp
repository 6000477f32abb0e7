/*
 * Moves a recipe to other equipment by multiplying its ingredient amounts, then optionally steers
 * gravity, colour and bitterness back to their earlier values. The ratios come from the old batch
 * size and efficiency, so these are read before the equipment is taken over.
 */
#include "recipe/ScaleRecipe.h"

#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "recipe/AdjustBitterness.h"
#include "recipe/AdjustGravity.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeBitterness.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"
#include "recipe/StepColor.h"

namespace R = RecipeField;

namespace {
constexpr double kZeroBatchFlOz = 0.001;
constexpr double kZeroEfficiencyPct = 0.1;
constexpr int kBrewersModel = -1;
}  // namespace

// The targets are read first because scaling changes them.
void ScaleRecipe(BData& recipe, const BData& newEquipment, bool keepFigures) {
    const double ibu = recipe.GetDouble(R::Ibu);
    const double og = recipe.GetDouble(R::EstOg);
    const double colour = recipe.GetDouble(R::EstColor);
    ScaleToEquipment(recipe, newEquipment);
    if (keepFigures) RestoreRecipeTargets(recipe, og, colour, ibu);
}

void ScaleToEquipment(BData& recipe, const BData& equipment) {
    const double newBatch = equipment.GetDouble(EquipmentField::BatchSize);
    const double newEfficiency = equipment.GetDouble(EquipmentField::Efficiency);
    const double newBoil = equipment.GetDouble(EquipmentField::BoilSize);
    double batch = recipe.GetDouble(R::BatchSize);
    if (batch == 0) batch = kZeroBatchFlOz;
    const double efficiency = recipe.GetDouble(R::Efficiency);
    // With equal sizes and efficiency no amount has to change, but the other equipment settings
    // are still taken over.
    if (batch == newBatch && recipe.GetDouble(R::BoilSize) == newBoil && efficiency == newEfficiency) {
        TakeOverEquipment(recipe, equipment);
        return;
    }
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    // Refreshes each hop's stored bitterness before the amounts change.
    CalcRecipeIbu(recipe, kBrewersModel);
    // Going from batch 640 to 1280 gives r = 2, and from 70 to 80 percent efficiency gives e =
    // 0.875: 10 of a mashed grain becomes 17.5, 10 of anything else 20.
    const double r = newBatch / batch;
    const double e = (efficiency != 0 ? efficiency : kZeroEfficiencyPct) /
                     (newEfficiency != 0 ? newEfficiency : kZeroEfficiencyPct);
    const bool mashed = RecipeTypeHasMash(recipe.GetInt(R::Type));
    for (int handle : ingredients.TableItems()) {
        BData item(recipe.GetDb(), handle);
        const bool mashedFermentable = IsGrainRecord(item) && IsMashedFermentable(item.GetInt(GrainField::Type));
        if (mashed && mashedFermentable)
            item.SetDouble(GrainField::Amount, item.GetDouble(GrainField::Amount) * r * e);
        else
            item.SetDouble(GenericId::Amount, item.GetDouble(GenericId::Amount) * r);
    }
    TakeOverEquipment(recipe, equipment);
    recipe.SetDouble(R::BatchSize, newBatch);
    recipe.SetDouble(R::BoilSize, newBoil);
    // Read for its effect: this field runs the recalculation, and its value is not needed.
    recipe.GetDouble(R::Recalc);
}

// Correcting the gravity shifts the colour, hence the second colour pass. Bitterness comes last
// because hop utilisation depends on the gravity.
bool RestoreRecipeTargets(BData& recipe, double og, double colourSrm, double ibu) {
    AdjustRecipeColor(recipe, colourSrm);
    AdjustRecipeGravity(recipe, og);
    AdjustRecipeColor(recipe, colourSrm);
    return AdjustRecipeBitterness(recipe, ibu);
}
