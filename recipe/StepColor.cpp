/*
 * Moves a recipe's colour to a target by reweighing the grains it already has, step by step.
 * AdjustRecipeColor repeats StepRecipeColor on duplicates until the colour arrives, stalls or has
 * no room left to move, then corrects the bitterness. Each step takes the reachable range from
 * GetColorStepRange, uses it to split the grains into adjusted and fixed ones, scales the first
 * group and lets the second make up the gravity. Starting gravity and bitterness are read before
 * any amount changes, since they are the values to return to.
 */
#include "recipe/StepColor.h"

#include <algorithm>
#include <cmath>

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "recipe/AdjustBitterness.h"
#include "recipe/AdjustGravity.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"
#include "recipe/TemporaryTable.h"

namespace R = RecipeField;

namespace {
constexpr int kMaxSteps = 40;
// Compared with the change over one step: going from 12.000 to 12.004 SRM counts as stalled and
// ends the loop.
constexpr double kStalled = 0.005;
constexpr double kArrived = 0.049;


// Morey inverted: the colour units (lb x SRM per gallon) that give a colour.
double ColourUnits(double srm) { return std::pow(srm * 0.67015, 1.45794); }

struct StepContext {
    int recipeType;
    double efficiencyPct;
    double totalWeight;
    double low, high;

    // Gravity points (per gallon, before the volume) of an amount of a grain.
    double Points(const BData& grain, double amount) const {
        // Amounts are in ounces, so 0.0625 turns them into pounds, and 1600 does that and takes
        // the efficiency as a percentage. With 160 oz at a yield of 75, yieldPart is 120: 7.5
        // points unmashed, or 5.25 mashed at 70 %.
        const double yieldPart = amount * grain.GetDouble(GrainField::Yield) / 100;
        if (!IsMashedFermentable(grain.GetInt(GrainField::Type))) return yieldPart * 0.0625;
        const double efficiency = recipeType == RecipeType::Extract ? 15 : efficiencyPct;
        return yieldPart * efficiency / 1600;
    }
    // A grain may grow to its share of the bill plus 15 points; a Partial Mash keeps a quarter
    // of the bill in base grain.
    double Clamp(const BData& grain, double amount) const {
        // With MaxInBatch 5 and a 160 oz bill the cap is 20 %, or 32 oz; base grain in a Partial
        // Mash gets 40 oz instead.
        double cap = (grain.GetDouble(GrainField::MaxInBatch) + 15) * totalWeight / 100;
        if (recipeType == RecipeType::PartialMash && grain.GetInt(GrainField::Type) == GrainType::Grain)
            cap = std::max(cap, 0.25 * totalWeight);
        // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined
        // when its bounds are reversed.
        return std::clamp(amount, 0.0, std::max(cap, 0.0));
    }
};
}  // namespace

double SumGrainAmount(const BData& table) {
    double sum = 0;
    for (int handle : table.TableItems()) {
        const BData item(table.GetDb(), handle);
        if (item.GetSchemaId() == GrainField::TypeId) sum += item.GetDouble(GrainField::Amount);
    }
    return sum;
}

// Estimates, for each grain that can still move, the colour after its share of the bill is
// doubled, and keeps the extremes. The current colour takes part in the high end only, so a lone
// usable grain that darkens the beer gives equal ends and the answer false.
bool GetColorStepRange(BData& recipe, double* low, double* high, double targetSrm) {
    const double c = recipe.GetDouble(R::EstColor);
    const double w = recipe.GetDouble(R::GrainWeight);
    const double batch = recipe.GetDouble(R::BatchSize);
    *low = *high = c;
    const BData ingredients = RecipeIngredients(recipe);
    // Weight and batch size are divisors below, so the range stays at the current colour when
    // either is not positive.
    if (!(w > 0) || !(batch > 0) || !ingredients.IsValid()) return false;
    *low = 1000;
    for (int handle : ingredients.TableItems()) {
        const BData g(recipe.GetDb(), handle);
        if (g.GetSchemaId() != GrainField::TypeId) continue;
        const double colour = g.GetDouble(GrainField::Colour);
        const double amount = g.GetDouble(GrainField::Amount);
        // When darkening, a grain of MaxInBatch 10 drops out once it makes up 15 % of the weight.
        if (targetSrm > c && colour >= targetSrm && amount / w >= (g.GetDouble(GrainField::MaxInBatch) + 5) / 100)
            continue;  // already at its limit
        // When lightening, a darker grain with no amount has nothing left to take away.
        if (c > targetSrm && amount <= 0 && colour > targetSrm) continue;
        // A 20 oz grain in a 160 oz bill gives x = 0.25: a quarter of the blend at the grain's
        // colour, the rest at the recipe's.
        const double x = std::min(2 * amount / w, 1.0);
        const double reach = 1.4922 * std::pow(((1 - x) * c * w + colour * x * w) * 0.0625 / (batch / 128), 0.6859);
        *high = std::max(*high, reach);
        *low = std::min(*low, reach);
    }
    // The low end is still 1000 here, so every grain was skipped or there was none.
    if (*low > *high) {
        *low = *high = 0;
        return false;
    }
    return *low != *high;
}

double StepRecipeColor(BData& recipe, double targetSrm) {
    const double og0 = recipe.GetDouble(R::EstOg);
    const double c0 = recipe.GetDouble(R::EstColor);
    double low = 0, high = 0;
    // The answer is not needed, only the two bounds, which are set on every path.
    GetColorStepRange(recipe, &low, &high, targetSrm);
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return c0;
    BDb* db = recipe.GetDb();
    // Holds references to the recipe's own grains, so amounts set through its handles change the
    // recipe, while its destructor leaves the grains in place.
    TemporaryTable sorted(db, GrainField::TypeId, GrainField::TypeId, "GrainsSort");
    for (int handle : ingredients.TableItems())
        if (BData(db, handle).GetSchemaId() == GrainField::TypeId) sorted.Table().TableAppend(handle);
    if (sorted.Table().TableSize() == 0) return c0;

    const double gallons = (recipe.GetDouble(R::BatchSize) + recipe.GetDouble(R::TrubLoss)) / 128;
    double current = gallons * ColourUnits(c0);
    if (current == 0) current = 0.1;
    const double change = gallons * ColourUnits(targetSrm) - current;
    // The total weight is taken before any amount changes, so the caps stay the same through both
    // passes.
    const StepContext step{recipe.GetInt(R::Type), recipe.GetDouble(R::Efficiency), SumGrainAmount(sorted.Table()),
                           low, high};

    const std::vector<int> grains = sorted.Table().TableItems();
    double fixedWeight = 0, pointsChange = 0;
    for (int handle : grains) {
        BData g(db, handle);
        const double colour = g.GetDouble(GrainField::Colour);
        const double amount = g.GetDouble(GrainField::Amount);
        // Grains lighter than the target, or no darker than the low bound, are held fixed unless
        // they reach the high bound. Their weight is the divisor for sharing out the gravity
        // later.
        if ((colour < targetSrm || colour <= low) && colour < high) {
            fixedWeight += amount;
            continue;
        }
        double updated = amount;
        // Scales by target units over current units: from 20 to 30 the change is 10, the factor
        // 1.5, and 10 oz become 15 before the cap.
        if (colour > 0) updated = amount * (1 + change / current);
        updated = step.Clamp(g, updated);
        g.SetDouble(GrainField::Amount, updated);
        if (updated != amount) pointsChange += step.Points(g, updated - amount);
    }
    // The fixed grains give back the gravity the adjusted ones moved, each by its share.
    if (pointsChange != 0 && fixedWeight > 0) {
        for (int handle : grains) {
            BData g(db, handle);
            const double colour = g.GetDouble(GrainField::Colour);
            if (!(colour < high && (colour <= targetSrm || colour <= low) && g.GetDouble(GrainField::Yield) != 0))
                continue;
            const double amount = g.GetDouble(GrainField::Amount);
            const double points = step.Points(g, amount);
            if (!(points > 0)) continue;  // nothing to give back, and no share to divide by
            // For 2 points to give back over 100 oz of fixed grain, a 60 oz grain worth 4 points
            // loses 2/4 x 0.6 = 30 % and drops to 42 oz, giving 1.2 points, its 60 % share. A
            // negative change makes the grain grow instead.
            const double updated = points > pointsChange ? amount * (1 - (pointsChange / points) * (amount / fixedWeight)) : 0;
            g.SetDouble(GrainField::Amount, step.Clamp(g, updated));
        }
    }
    AdjustRecipeGravity(recipe, og0);
    return recipe.GetDouble(R::EstColor);
}

bool AdjustRecipeColor(BData& recipe, double targetSrm) {
    double low = 0, high = 0;
    if (!GetColorStepRange(recipe, &low, &high, targetSrm)) return false;
    const double ibu0 = recipe.GetDouble(R::Ibu);
    BDb* db = recipe.GetDb();
    // Both duplicates belong to this method and are deleted at its end; the early return above
    // comes before they exist. The recipe's amounts are written only where the loop breaks off.
    BData before(db, recipe.Duplicate());
    BData after(db, recipe.Duplicate());
    for (int i = 0; i < kMaxSteps; ++i) {
        if (!GetColorStepRange(before, &low, &high, targetSrm)) {
            recipe.CopyFromRecord(before);
            break;
        }
        const double colourBefore = before.GetDouble(R::EstColor);
        after.CopyFromRecord(before);
        const double colourAfter = StepRecipeColor(after, targetSrm);
        if (std::fabs(colourAfter - colourBefore) < kStalled || std::fabs(colourAfter - targetSrm) < kArrived) {
            recipe.CopyFromRecord(after);
            break;
        }
        before.CopyFromRecord(after);
    }
    // The steps hold the gravity but not the bitterness, so that is put back once, after the final
    // amounts are in the recipe.
    AdjustRecipeBitterness(recipe, ibu0);
    before.Delete();
    after.Delete();
    return std::fabs(recipe.GetDouble(R::EstColor) - targetSrm) < kArrived;
}
