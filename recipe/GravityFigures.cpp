/*
 * Estimates a recipe's gravities, colour and mash efficiencies from its fermentables, yeast, mash
 * and volumes. Most estimates add up a figure over the grains with ForEachGrain and spread the
 * total over a volume, which GravityOf turns into a specific gravity. The final gravity draws on
 * most of the rest: it takes the yeast's attenuation, corrects it for the mash temperature and
 * limits the result by the alcohol the yeast tolerates. Volumes are in fl oz and weights in oz, so
 * the factors 0.0078125 and 0.0625 convert to gallons and pounds.
 */
#include "recipe/GravityFigures.h"

#include <algorithm>
#include <cmath>

#include "brewing/EquipmentSchema.h"
#include "brewing/FgForAttenuation.h"
#include "brewing/GrainSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/BrewFormulas.h"
#include "corekit/services/Corekit.h"
#include "recipe/BoilGravityCurve.h"
#include "recipe/FigureOptions.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeOperations.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr double kDefaultAttenuationPct = 73;
constexpr double kDefaultTolerancePct = 10;
constexpr double kNearestStepWindowF = 40;
constexpr double kLowMashPickF = 139;  // a pick this warm or warmer, below the reference, holds
constexpr double kLowestMashF = 144;
constexpr double kHighestMashF = 160;

// Calls f(grain) for every Grain record of the ingredient table; false without a table.
template <typename F>
bool ForEachGrain(const BData& recipe, F f) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return false;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        const BData item(recipe.GetDb(), ingredients.TableGetAt(i));
        if (item.IsValid() && item.GetSchemaId() == GrainField::TypeId) f(item);
    }
    return true;
}

// The volume the gravity estimates spread the points over: an Extract recipe is topped up to
// its equipment's batch plus trub volume, the others fill the batch.
double EstimateVolume(const BData& recipe) {
    if (recipe.GetInt(R::Type) == RecipeType::Extract)
        return GetLinkedDouble(recipe, R::Equipment, EquipmentField::BatchPlusTrub);
    return recipe.GetDouble(R::BatchSize);
}

// 250 points in 640 fl oz are 50 per gallon, hence 1.050. Without a volume the result is 1, the
// gravity of water.
double GravityOf(double points, double volumeFlOz) { return volumeFlOz > 0 ? points / (volumeFlOz * 0.0078125) / 1000 + 1 : 1; }

// The defaults stand when no yeast goes into the primary.
struct YeastFigures {
    double attenuationPct = kDefaultAttenuationPct;
    double tolerancePct = kDefaultTolerancePct;
};

// The first yeast pitched into the primary sets the attenuation and the alcohol tolerance.
YeastFigures PrimaryYeast(const BData& ingredients) {
    YeastFigures figures;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        const BData yeast(ingredients.GetDb(), ingredients.TableGetAt(i));
        if (!yeast.IsValid() || yeast.GetSchemaId() != YeastField::TypeId) continue;
        if (yeast.GetInt(YeastField::AddToSecondary) != 0) continue;
        // The midpoint of the yeast's range: 72 and 76 give 74.
        figures.attenuationPct =
            (yeast.GetDouble(YeastField::MinAttenuation) + yeast.GetDouble(YeastField::MaxAttenuation)) / 2;
        figures.tolerancePct = yeast.GetDouble(YeastField::Tolerance);
        break;
    }
    return figures;
}
}  // namespace

double GravityPointsUpToPhase(BData& recipe, int highestPhase) {
    const double efficiency = recipe.GetDouble(R::Efficiency);
    double points = 0;
    ForEachGrain(recipe, [&](const BData& grain) {
        const int phase = grain.GetInt(GrainField::GrainPhase);
        // Relies on the phases being numbered in brewing order. Sparge additions are let in by
        // name, so they count whatever the limit is.
        if (phase <= highestPhase || phase == GrainPhase::Sparge) points += GrainGravityPoints(grain, efficiency);
    });
    return points;
}

double FinalGravityPoints(BData& recipe, double attenuationPct) {
    const double efficiency = recipe.GetDouble(R::Efficiency);
    double points = 0;
    // Unlike the sum above there is no phase filter here, so fermentables added after the primary
    // count too.
    ForEachGrain(recipe, [&](const BData& grain) { points += GrainFinalGravityPoints(grain, efficiency, attenuationPct); });
    return points;
}

double AttenuationMashTemp(BData& recipe) {
    const double reference = Corekit::GetOptions().GetDouble(FigureOption::ReferenceMashTemp);
    double temp = reference;
    const BData mash(recipe.GetDb(), recipe.GetLink(R::Mash));
    const BData steps(recipe.GetDb(), mash.IsValid() ? mash.GetInt(MashField::Steps) : 0);
    // Without mash steps the reference itself is returned, which makes the correction in
    // EstimatedFg zero.
    if (!steps.IsTable()) return temp;
    double nearest = kNearestStepWindowF;
    // With a reference of 154, a step at 148 is picked first; a later one at 156 is nearer but is
    // passed over, because 148 lies between 139 and the reference. After a rest at 131 the step at
    // 156 would win. Starting from 0, the first step is never held back by this rule.
    double pick = 0;
    const int size = steps.TableSize();
    for (int i = 0; i < size; ++i) {
        const BData step(recipe.GetDb(), steps.TableGetAt(i));
        if (!step.IsValid()) continue;
        const double stepTemp = step.GetDouble(MashStepField::StepTemp);
        const double distance = std::fabs(stepTemp - reference);
        // Steps 40 degrees or more from the reference are ignored, and of two equally near steps
        // the earlier one stays.
        if (!(distance < nearest)) continue;
        // A saccharification rest below the reference is kept against a hotter step after it
        // (a mash-out or a short boost), which would otherwise look nearer.
        if (pick >= kLowMashPickF && pick < reference && stepTemp > reference) continue;
        temp = stepTemp;
        nearest = distance;
        pick = stepTemp;
    }
    return temp;
}

double EstimatedOg(BData& recipe) {
    // Fermentables added after the primary are left out, since they do not raise the gravity at
    // the start of fermentation.
    return GravityOf(GravityPointsUpToPhase(recipe, GrainPhase::Primary), EstimateVolume(recipe));
}

double EstimatedColor(BData& recipe) {
    double colourLb = 0;  // SRM x pounds
    const bool valid = ForEachGrain(recipe, [&](const BData& grain) {
        colourLb += grain.GetDouble(GrainField::Colour) * grain.GetDouble(GrainField::Amount) * 0.0625;
    });
    // The trub loss is added for every recipe type here, unlike in EstimateVolume.
    const double volume = recipe.GetDouble(R::BatchSize) + recipe.GetDouble(R::TrubLoss);
    if (!valid || !(volume > 0)) return 0;
    const double mcu = colourLb / (volume * 0.0078125);
    // The Morey formula. Ten pounds at 4 SRM in 5 gallons give an MCU of 8 and a colour of about
    // 6.2 SRM.
    return mcu > 0 ? 1.4922 * std::pow(mcu, 0.6859) : 0;
}

double EstimatedFg(BData& recipe) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    YeastFigures yeast = PrimaryYeast(ingredients);
    if (recipe.GetInt(R::Type) == RecipeType::AllGrain) {
        const BData& options = Corekit::GetOptions();
        if (options.GetInt(FigureOption::AttenuationForMashTemp) != 0) {
            // Temperatures outside 144 to 160 count as the nearer limit, so an extreme step cannot
            // push the attenuation further. If the option were -1.25 per degree and the reference
            // 153, a mash at 149 would add 5 percentage points.
            const double mashTemp = std::clamp(AttenuationMashTemp(recipe), kLowestMashF, kHighestMashF);
            yeast.attenuationPct += options.GetDouble(FigureOption::AttenuationPerDegree) *
                                    (mashTemp - options.GetDouble(FigureOption::ReferenceMashTemp));
        }
    }
    const double volume = EstimateVolume(recipe);
    double fg = GravityOf(FinalGravityPoints(recipe, yeast.attenuationPct), volume);
    // A tolerance of zero or less means no limit. Otherwise, when the drop from the original
    // gravity would give more alcohol than the yeast tolerates, the final gravity is replaced by
    // the one that gives just that alcohol. Both gravities must use the same volume for this
    // comparison.
    if (yeast.tolerancePct > 0) {
        const double og = GravityOf(GravityPointsUpToPhase(recipe, GrainPhase::Primary), volume);
        if (AlcoholByVolume(og, fg) > yeast.tolerancePct) fg = FinalGravityForAbv(og, fg, yeast.tolerancePct);
    }
    return fg;
}

// These pass the attenuation as a fraction of 1, whereas the yeast figures above are in percent.
double OneThirdBreak(BData& recipe) { return FgForAttenuation(recipe, 1.0 / 3); }
double TwoThirdBreak(BData& recipe) { return FgForAttenuation(recipe, 2.0 / 3); }
double HalfBreak(BData& recipe) { return FgForAttenuation(recipe, 0.5); }

double PreBoilOg(BData& recipe) {
    BoilGravityCurve curve;
    // The result must be checked before front() is called, which is undefined on an empty
    // container.
    if (!CalcBoilGravityCurve(recipe, curve, recipe.GetDouble(R::BoilSize))) return 1;
    return curve.gravities.front();
}

double PostMashOg(BData& recipe) {
    const double points = GravityPointsUpToPhase(recipe, GrainPhase::Mash);
    const double batch = recipe.GetDouble(R::BatchSize);
    const double perGallon = batch > 0 ? points / (batch * 0.0078125) : 0;
    const double boil = recipe.GetDouble(R::BoilSize);
    const double trub = GetLinkedDouble(recipe, R::Equipment, EquipmentField::TrubChillerLoss);
    // The points per gallon of batch are applied to batch plus trub and then spread over the boil.
    // With 50 points, a batch of 640, trub of 64 and a boil of 800, this is 50 x 704 / 800 = 44,
    // or 1.044. Without a boil size the batch figure is used directly.
    return boil > 0 ? perGallon * (batch + trub) / boil / 1000 + 1 : perGallon / 1000 + 1;
}

double EstMashEfficiency(BData& recipe) {
    // The gravity comes through the computed field. MashEfficiency runs the same calculation on
    // the measured gravity and boil volume.
    return CalcMashEfficiencyForOg(recipe, true, recipe.GetDouble(R::PostMashOg), recipe.GetDouble(R::BoilSize));
}

double MashEfficiency(BData& recipe) {
    return CalcMashEfficiencyForOg(recipe, true, recipe.GetDouble(R::MashGravMeasured),
                                   recipe.GetDouble(R::BoilVolMeasured));
}

double ActualEfficiency(BData& recipe) {
    // Passes false where the two above pass true, and uses the recipe's Og and measured volume in
    // place of the boil figures.
    return CalcMashEfficiencyForOg(recipe, false, recipe.GetDouble(R::Og), recipe.GetDouble(R::MeasuredVolume));
}
