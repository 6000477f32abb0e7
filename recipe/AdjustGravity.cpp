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
}

void AdjustRecipeGravity(BData& recipe, double targetOg) {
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
    const double factor = targetPoints / currentPoints;
    for (int handle : ingredients.TableItems()) {
        BData grain(recipe.GetDb(), handle);
        if (grain.GetSchemaId() == GrainField::TypeId)
            grain.SetDouble(GrainField::Amount, grain.GetDouble(GrainField::Amount) * factor);
    }
    AdjustRecipeBitterness(recipe, ibu);
}
