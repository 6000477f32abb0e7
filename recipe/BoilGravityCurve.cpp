/*
 * Builds the gravity curve of the boil by adding up extract points in the order the fermentables
 * enter the kettle. One pass sorts the ingredients into those present from the start, late
 * additions and after-boil additions. The late ones are then ordered by time and added one by one,
 * each giving a new curve entry or joining the last one. The after-boil points come last, in a
 * closing entry at time 0.
 */
#include "recipe/BoilGravityCurve.h"

#include <algorithm>
#include <cmath>

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/TemporaryTable.h"

namespace R = RecipeField;

namespace {
constexpr int kLateItemsTableId = 7222;
constexpr double kSameTimeMinutes = 0.1;  // additions closer than this share one curve entry
constexpr double kSmallestBoilFlOz = 0.1;
constexpr double kPointsPerLbAtFullYield = 46;

// Extracts, sugars and fruit boiled for a time of their own go in part-way through the boil;
// grains and adjuncts are in from the start.
bool IsLateItem(const BData& grain) {
    const int type = grain.GetInt(GrainField::Type);
    return type != GrainType::Grain && type != GrainType::Adjunct && grain.GetDouble(GrainField::LateBoilMinutes) > 0;
}

bool IsInKettleFromStart(int phase) {
    return phase == GrainPhase::Mash || phase == GrainPhase::Steep || phase == GrainPhase::Boil ||
           phase == GrainPhase::Sparge;
}

// A late item gives its full extract: it dissolves whole, no mash efficiency applies.
double FullExtractPoints(const BData& grain) {
    // The 0.0625 turns ounces into pounds: 16 oz at 100 percent yield gives 46 points.
    return grain.GetDouble(GrainField::Yield) * kPointsPerLbAtFullYield / 100 * grain.GetDouble(GrainField::Amount) *
           0.0625;
}

const std::vector<int>& LateItemOrder() {
    // The minus sign sorts the minutes from largest to smallest; equal times go by name.
    static const std::vector<int> keys = {-GrainField::LateBoilMinutes, GrainField::Name};
    return keys;
}
}  // namespace

double BoilGravityCurve::EndGravity() const { return gravities.empty() ? 1 : gravities.back(); }

bool CalcBoilGravityCurve(BData& recipe, BoilGravityCurve& curve, double boilVolumeFlOz) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return false;
    double volume = boilVolumeFlOz;
    if (!(volume > 0)) volume = recipe.GetDouble(R::BoilSize);
    // This floor keeps the division by volume below from meeting zero when the recipe has no boil
    // size either.
    if (!(volume > kSmallestBoilFlOz)) volume = kSmallestBoilFlOz;
    const double batch = recipe.GetDouble(R::BatchSize);
    const double concentration = (batch + recipe.GetDouble(R::TrubLoss)) / volume;
    const double efficiency = recipe.GetDouble(R::Efficiency);
    const double boilTime = recipe.GetDouble(R::BoilTime);
    auto gravityAt = [&](double points) {
        // The factor 0.0078125 is 1/128, fluid ounces to gallons. For 250 points, a 640 fl oz
        // batch without trub loss and a 768 fl oz boil, this gives 0.8333 x 250 / 5 / 1000 + 1,
        // about 1.042. An empty batch reads as 1.
        return batch > 0 ? concentration * points / (batch * 0.0078125) / 1000 + 1 : 1;
    };

    TemporaryTable late(recipe.GetDb(), kLateItemsTableId, GrainField::TypeId, L"Temp_Late_Items");
    double points = 0;
    double afterBoilPoints = 0;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        BData grain(recipe.GetDb(), ingredients.TableGetAt(i));
        if (!grain.IsValid() || grain.GetSchemaId() != GrainField::TypeId) continue;
        const int phase = grain.GetInt(GrainField::GrainPhase);
        // Checked first, so an extract added after the boil never counts as a late item, even with
        // late boil minutes set.
        if (phase == GrainPhase::AfterBoil)
            afterBoilPoints += GrainGravityPoints(grain, efficiency);
        else if (!IsInKettleFromStart(phase))
            continue;
        else if (IsLateItem(grain))
            late.Table().TableAppend(grain.GetId());
        else
            points += GrainGravityPoints(grain, efficiency);
    }

    curve.gravities.assign(1, gravityAt(points));
    curve.times.assign(1, boilTime);
    // The loop compares each time with the last entry only, so equal times merge only if the items
    // are sorted.
    late.Table().SortTable(LateItemOrder());
    for (int i = 0; i < late.Table().TableSize(); ++i) {
        const BData grain(recipe.GetDb(), late.Table().TableGetAt(i));
        points += FullExtractPoints(grain);
        // An item set to 90 minutes in a 60 minute boil counts as 60 and so joins the starting
        // entry.
        const double time = std::min(grain.GetDouble(GrainField::LateBoilMinutes), boilTime);
        if (std::fabs(time - curve.times.back()) < kSameTimeMinutes) {
            curve.gravities.back() = gravityAt(points);
        } else {
            curve.gravities.push_back(gravityAt(points));
            curve.times.push_back(time);
        }
    }

    // The after-boil fermentables join the end of the boil.
    points += afterBoilPoints;
    // Always appended, even without after-boil items, so a filled curve has at least two entries.
    curve.gravities.push_back(batch > 0 && points > 0 ? gravityAt(points) : 1);
    curve.times.push_back(0);
    return true;
}
