/*
 * Turns a grain recipe towards extract by swapping base malts for extract of matching gravity
 * points. The conversion records the targets and the grain weight first, walks the ingredient
 * table once, and hands each base malt to the replacing function, which appends the substitute.
 * Only then does it set the new type, tidy the grain bill and restore gravity, colour and
 * bitterness.
 */
#include "recipe/ConvertToExtract.h"

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "recipe/ExtractSubstitutes.h"
#include "recipe/GrainBillTidying.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"
#include "recipe/ScaleRecipe.h"

namespace G = GrainField;
namespace R = RecipeField;

namespace {
constexpr double kUnknownExtractYield = 75;
constexpr double kKeptInMash = 0.25;

// The quarter is a strict limit: 2.5 of a grain weight of 10 is not a base malt, 2.6 is.
bool IsBaseMalt(const BData& grain, double grainWeight) {
    return IsGrainRecord(grain) && grain.GetInt(G::Type) == GrainType::Grain && grain.GetDouble(G::Amount) * 4 > grainWeight &&
           grain.GetDouble(G::Colour) < 10;
}
}  // namespace

void ConvertToExtractRecipe(BData& recipe, int newType, const BData& extract) {
    BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    BDb* db = recipe.GetDb();
    // Read once before the walk, so that every malt is measured against the same total while the
    // table changes.
    const double grainWeight = recipe.GetDouble(R::GrainWeight);
    const RecipeTargets targets = ReadRecipeTargets(recipe);
    double otherWeight = 0;
    for (int handle : ingredients.TableItems()) {
        const BData grain(db, handle);
        if (IsGrainRecord(grain) && grain.GetInt(G::Type) == GrainType::Grain && !IsBaseMalt(grain, grainWeight))
            otherWeight += grain.GetDouble(G::Amount);
    }
    // Replacements go to the end of the table, behind the walk.
    for (int i = ingredients.TableSize() - 1; i >= 0; --i) {
        BData grain(db, ingredients.TableGetAt(i));
        if (!IsBaseMalt(grain, grainWeight)) continue;
        if (newType == RecipeType::PartialMash) {
            const double amount = grain.GetDouble(G::Amount);
            // Of 8, a share of 6 goes into a scratch copy to be replaced and 2 stays in the mash.
            // The copy only carries figures and the name, so it is deleted afterwards.
            BData replaced = NewGrainCopy(db, grain);
            replaced.SetDouble(G::Amount, amount * 3 * kKeptInMash);
            grain.SetDouble(G::Amount, amount * kKeptInMash);
            ReplaceGrainWithExtract(recipe, replaced, extract, grainWeight, otherWeight);
            replaced.Delete();
        } else {
            // Taken out of the table before its record is deleted, so the table keeps no handle to
            // it.
            ingredients.TableRemove(i);
            ReplaceGrainWithExtract(recipe, grain, extract, grainWeight, otherWeight);
            grain.Delete();
        }
    }
    if (newType == RecipeType::Extract) WarnMustMashGrains(recipe);
    recipe.SetInt(R::Type, newType);
    recipe.GetDouble(R::Recalc);
    MergeDuplicateGrains(recipe);
    // Restored twice because dropping trace grains afterwards shifts the figures again.
    RestoreRecipeTargets(recipe, targets.og, targets.colourSrm, targets.ibu);
    DropTraceGrains(recipe);
    RestoreRecipeTargets(recipe, targets.og, targets.colourSrm, targets.ibu);
}

void ReplaceGrainWithExtract(BData& recipe, const BData& grain, const BData& extract, double grainWeight,
                             double otherGrainWeight) {
    BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    BDb* db = recipe.GetDb();
    BData source = extract;
    if (grain.GetStringValue(G::Name).Lower().Contains("wheat")) {
        if (const int wheat = FindLibraryGrain(recipe, "Wheat Liquid Extract")) source = BData(db, wheat);
    }
    // With a grain weight of 10 and 2 of other malts the factor is 1.2; without any grain weight
    // it stays 1 instead of dividing by zero.
    const double factor = grainWeight <= 0 ? 1 : otherGrainWeight / grainWeight + 1;
    BData substitute = NewGrainCopy(db, source);
    substitute.SetInt(G::InRecipe, 0);
    // Yield 80, amount 8, efficiency 75 and factor 1.2 give 576 points, which an extract of yield
    // 96 supplies with an amount of 6.
    const double points =
        grain.GetDouble(G::Yield) * grain.GetDouble(G::Amount) * recipe.GetDouble(R::Efficiency) / 100 * factor;
    const double yieldPct = substitute.GetDouble(G::Yield);
    substitute.SetDouble(G::Amount, points / (yieldPct != 0 ? yieldPct : kUnknownExtractYield));
    ingredients.TableAppend(substitute.GetId());
}
