/*
 * Ties fields of the recipe type to the functions that work out their values. The grain, hop and
 * cost totals share one helper that walks the ingredient table afresh on each call, so no running
 * total has to be kept in step with edits. Further installers add their own groups of figures to
 * the same schema, whose fields must exist by then.
 */
#include "recipe/RecipeFigures.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "recipe/GravityAndBitternessFigures.h"
#include "recipe/MashWaterFigures.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeRecalc.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeTextsInstall.h"
#include "recipe/VolumeFiguresInstall.h"

namespace R = RecipeField;

namespace {
// The sum of one field over the ingredients of one record type (0: every ingredient that has
// the field). 0 without an ingredient table.
double SumOverIngredients(const BData& recipe, int typeId, int fieldId) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    double sum = 0;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        BData item(recipe.GetDb(), ingredients.TableGetAt(i));
        // A type id picks the records by type; with 0, having the field is enough. Grains of 160
        // and 16 give a grain weight of 176, and a hop's amount stays out of it.
        if (typeId ? item.GetSchemaId() == typeId : item.HasField(fieldId)) sum += item.GetDouble(fieldId);
    }
    return sum;
}

double TotalGrainWeight(BData& recipe) { return SumOverIngredients(recipe, GrainField::TypeId, GrainField::Amount); }
double TotalHopWeight(BData& recipe) { return SumOverIngredients(recipe, HopsField::TypeId, HopsField::Amount); }
double TotalCost(BData& recipe) { return SumOverIngredients(recipe, 0, GenericId::Cost); }
}  // namespace

void InstallRecipeFigures(BSchema& recipe) {
    recipe.SetComputedGetter(R::Recalc, RecalcRecipe);
    recipe.SetComputedGetter(R::GrainWeight, TotalGrainWeight);
    recipe.SetComputedGetter(R::TotalHops, TotalHopWeight);
    recipe.SetComputedGetter(R::TotalCost, TotalCost);
    recipe.SetComputedGetter(R::PrintScale, Kettlewise::GetPrintScale);
    InstallGravityAndBitternessFigures(recipe);
    InstallBrewDayFigures(recipe);
    InstallRecipeTexts(recipe);
    InstallMashWaterFigures(recipe);
}
