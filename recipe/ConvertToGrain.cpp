/*
 * Turns an extract recipe towards grain. For Partial Mash it only adds a small share of base malt
 * and lets the restoring of the targets settle the amounts. Otherwise it moves the extracts into a
 * temporary table, replaces them one by one with malts of matching gravity points, and switches
 * steeped fermentables to the mash. Both ways end by ensuring a mash, merging duplicates and
 * restoring gravity, colour and bitterness.
 */
#include "recipe/ConvertToGrain.h"

#include <vector>

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "recipe/ExtractSubstitutes.h"
#include "recipe/GrainBillTidying.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"
#include "recipe/ScaleRecipe.h"
#include "recipe/StepColor.h"
#include "recipe/SteepingGrain.h"
#include "recipe/TemporaryTable.h"

namespace G = GrainField;
namespace R = RecipeField;

namespace {
constexpr int kNoSteepingGrainText = 8413;
constexpr int kTempTableId = 7222;
constexpr double kPartialMashShare = 0.11;
constexpr double kBaseShareOfWheat = 0.6;

bool IsExtract(const BData& grain) {
    return IsGrainRecord(grain) &&
           (grain.GetInt(G::Type) == GrainType::Extract || grain.GetInt(G::Type) == GrainType::DryExtract);
}

// The points one ounce of a mashed grain gives at the efficiency; never 0, so that an amount
// stays finite for a grain without yield or a recipe without efficiency.
double MashedPointsPerOunce(const BData& grain, double efficiencyPct) {
    const double points = grain.GetDouble(G::Yield) * efficiencyPct / 100;
    return points > 0 ? points : 0.0001;
}

// Appends a new record, so the source stays untouched and can be used again or deleted by the
// caller.
void AddCopy(BDb* db, BData& table, const BData& source, double amount) {
    BData copy = NewGrainCopy(db, source);
    copy.SetInt(G::InRecipe, 1);
    copy.SetDouble(G::Amount, amount);
    table.TableAppend(copy.GetId());
}

void Restore(BData& recipe, const RecipeTargets& targets) {
    RestoreRecipeTargets(recipe, targets.og, targets.colourSrm, targets.ibu);
}

void TidyAndRestore(BData& recipe, const RecipeTargets& targets) {
    EnsureDefaultMash(recipe);
    recipe.GetDouble(R::Recalc);
    MergeDuplicateGrains(recipe);
    Restore(recipe, targets);
}
}  // namespace

void ConvertMashRecipe(BData& recipe, int newType, const BData& baseMalt) {
    BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    BDb* db = recipe.GetDb();
    const double grainWeight = recipe.GetDouble(R::GrainWeight);
    // Must be read before the grain bill changes, since these are the figures brought back at the
    // end.
    const RecipeTargets targets = ReadRecipeTargets(recipe);
    double low = 0, high = 0;
    GetColorStepRange(recipe, &low, &high, targets.colourSrm);

    if (newType == RecipeType::PartialMash) {
        // A grain weight of 10 adds 1.1 of base malt; the extracts stay in the table.
        AddCopy(db, ingredients, baseMalt, grainWeight * kPartialMashShare);
        recipe.SetInt(R::Type, newType);
        TidyAndRestore(recipe, targets);
        // Dropping trace grains changes the figures, hence the second restore.
        DropTraceGrains(recipe);
        Restore(recipe, targets);
        return;
    }

    // The extracts are set aside first, so the malts appended to the ingredients during the
    // replacing are never walked themselves. Going from the end keeps the remaining indexes valid,
    // and leaves the extracts here in reverse order.
    TemporaryTable lateItems(db, kTempTableId, G::TypeId, "Temp_Late_Items");
    for (int i = ingredients.TableSize() - 1; i >= 0; --i) {
        const int handle = ingredients.TableGetAt(i);
        if (!IsExtract(BData(db, handle))) continue;
        ingredients.TableRemove(i);
        lateItems.Table().TableAppend(handle);
    }
    std::vector<int> kept;
    for (int handle : lateItems.Table().TableItems()) {
        BData extract(db, handle);
        // Only an extract whose colour is exactly the upper end of the range is split with a
        // steeping grain.
        const bool split = extract.GetDouble(G::Colour) == high;
        // The record is deleted only after a successful replacement; a failed one is still needed
        // for the ingredient table.
        if (ReplaceExtractWithGrain(recipe, extract, baseMalt, ingredients, split))
            extract.Delete();
        else
            kept.push_back(handle);
    }
    // An extract that could not be replaced goes back, in its order.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) ingredients.TableAppend(*it);
    recipe.SetInt(R::Type, newType);
    // Runs after the replacing, so the malts just added are covered as well as those that were
    // there before.
    for (int i = ingredients.TableSize() - 1; i >= 0; --i) {
        BData grain(db, ingredients.TableGetAt(i));
        if (IsGrainRecord(grain) && grain.GetInt(G::GrainPhase) == GrainPhase::Steep &&
            IsMashedFermentable(grain.GetInt(G::Type)))
            grain.SetInt(G::GrainPhase, GrainPhase::Mash);
    }
    TidyAndRestore(recipe, targets);
}

// Appends the malts that stand in for one extract and returns true; the extract itself is left to
// the caller. The steeping grain is chosen before the branches, so without one the result is false
// and the table unchanged, even where the grain would not be used.
bool ReplaceExtractWithGrain(BData& recipe, const BData& extract, const BData& baseMalt, BData& table,
                             bool splitWithSteepingGrain) {
    BDb* db = recipe.GetDb();
    const double efficiency = recipe.GetDouble(R::Efficiency);
    const double points = extract.GetDouble(G::Yield) * extract.GetDouble(G::Amount);
    const int steepingHandle = ChooseSteepingGrain(recipe, extract, baseMalt);
    if (!steepingHandle) {
        MessageBox(GetResourceString(Corekit::GetResource(), kNoSteepingGrainText), "Message", MessageBoxStyle::Ok);
        return false;
    }
    BData steeping(db, steepingHandle);
    const bool wheat = extract.GetStringValue(G::Name).Lower().Contains("wheat");
    // A wheat extract with no wheat malt in the library falls through to the split with the
    // steeping grain below.
    const int wheatMalt = wheat ? FindLibraryGrain(recipe, "Wheat Malt, Ger") : 0;
    if (wheatMalt) {
        const BData wheatGrain(db, wheatMalt);
        // For 600 points, with both malts at yield 80 and 75 percent efficiency, one unit gives 60
        // points: 6 of base malt and 4 of wheat malt.
        AddCopy(db, table, baseMalt, kBaseShareOfWheat * points / MashedPointsPerOunce(baseMalt, efficiency));
        AddCopy(db, table, wheatGrain, (1 - kBaseShareOfWheat) * points / MashedPointsPerOunce(wheatGrain, efficiency));
    } else if (!wheat && !splitWithSteepingGrain) {
        // Plain malt for plain extract; the efficiency is left to the restoring of the gravity.
        const double baseYield = baseMalt.GetDouble(G::Yield);
        // 600 points at yield 80 make 7.5; the floor of 0.01 avoids dividing by zero.
        AddCopy(db, table, baseMalt, points / (baseYield > 0.01 ? baseYield : 0.01));
    } else {
        // The steeping grain takes the share of the points that brings the extract's colour.
        const double baseColour = baseMalt.GetDouble(G::Colour);
        // Base malt 3, steeping grain 63 and extract 9 give rises of 60 and 6, so a share of 0.1:
        // of 600 points the steeping grain supplies 60 and the base malt 540. An extract lighter
        // than a base malt that is itself lighter than the steeping grain makes the share
        // negative; the steeping grain is then left out and the base malt carries more than all
        // the points.
        const double colourRise = steeping.GetDouble(G::Colour) - baseColour;
        const double extractRise = extract.GetDouble(G::Colour) - baseColour;
        const double share = extractRise == 0 || colourRise == 0 ? 0 : extractRise / colourRise;
        const double steepAmount = points * share / MashedPointsPerOunce(steeping, efficiency);
        if (steepAmount >= 0) AddCopy(db, table, steeping, steepAmount);
        // A share above 1, from an extract darker than the steeping grain, turns this negative and
        // leaves the base malt out.
        const double baseAmount = (1 - share) * points / MashedPointsPerOunce(baseMalt, efficiency);
        if (baseAmount >= 0) AddCopy(db, table, baseMalt, baseAmount);
    }
    // The table holds copies of its own, so the chosen record can go.
    steeping.Delete();
    return true;
}
