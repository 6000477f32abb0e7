/*
 * Scales the fermentables of a recipe to reach a target gravity, and tells separately whether the
 * scaled must would still fit the batch. Both methods work with gravity points, the thousandths
 * above 1.000, because these grow in proportion to the amounts. AdjustRecipeGravity does not ask
 * GravityTargetFitsBatch itself, so a caller that wants the check makes it first.
 */
#include "recipe/AdjustGravity.h"

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "recipe/AdjustBitterness.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kTargetGravityTooLowText = 8539;
// Juice amounts are weights turned into volumes and back: a must that fills the batch exactly
// may read a hair over it.
constexpr double kVolumeSlackFlOz = 0.01;
}

bool GravityTargetFitsBatch(BData& recipe, double targetOg) {
    const double currentPoints = (recipe.GetDouble(RecipeField::EstOg) - 1) * 1000;
    const double targetPoints = (targetOg - 1) * 1000;
    const BData ingredients = RecipeIngredients(recipe);
    // With no gravity to scale, no usable target or no ingredients, there is nothing to judge and
    // the target passes.
    if (!(currentPoints > 0) || !(targetPoints > 0) || !ingredients.IsValid()) return true;
    // Mashed grains stay behind in the mash; every other fermentable goes into the must whole.
    double mustVolume = 0;
    for (int handle : ingredients.TableItems()) {
        BData grain(recipe.GetDb(), handle);
        if (grain.GetSchemaId() != GrainField::TypeId) continue;
        const int type = grain.GetInt(GrainField::Type);
        if (type != GrainType::Grain && type != GrainType::Adjunct) mustVolume += grain.GetDouble(GrainField::Volume);
    }
    const double room = recipe.GetDouble(RecipeField::BatchSize) - recipe.GetDouble(RecipeField::TopUp);
    // With 500 fl oz of must, going from 50 to 60 points needs 600 fl oz; a 640 fl oz batch with
    // 64 of top-up has room for 576, so the answer is false.
    return mustVolume * targetPoints / currentPoints <= room + kVolumeSlackFlOz;
}

void AdjustRecipeGravity(BData& recipe, double targetOg) {
    // Read before any amount changes, since it is the bitterness to be restored at the end.
    const double ibu = recipe.GetDouble(RecipeField::Ibu);
    const double currentPoints = (recipe.GetDouble(RecipeField::EstOg) - 1) * 1000;
    if (!(currentPoints > 0)) return;
    const double targetPoints = (targetOg - 1) * 1000;
    if (!(targetPoints > 0)) {
        MessageBox(GetResourceString(Corekit::GetResource(), kTargetGravityTooLowText), "Message", MessageBoxStyle::Ok);
        return;
    }
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    // From 1.050 to 1.060 the factor is 60 / 50 = 1.2, so every fermentable grows by a fifth and
    // their proportions stay the same.
    const double factor = targetPoints / currentPoints;
    for (int handle : ingredients.TableItems()) {
        BData grain(recipe.GetDb(), handle);
        if (grain.GetSchemaId() == GrainField::TypeId)
            grain.SetDouble(GrainField::Amount, grain.GetDouble(GrainField::Amount) * factor);
    }
    AdjustRecipeBitterness(recipe, ibu);
}
