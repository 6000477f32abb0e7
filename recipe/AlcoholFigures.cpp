/*
 * Derives attenuation, extract, alcohol and calorie figures from a recipe's original and final
 * gravity. The alcohol and calorie getters pick either the estimated or the measured pair and pass
 * it to a shared helper, so both kinds follow the same formula. The calorie path also has a side
 * effect: it stores a unit text in the schema, which belongs to the record type and not to the
 * single recipe.
 */
#include "recipe/AlcoholFigures.h"

#include <algorithm>

#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BrewFormulas.h"
#include "recipe/CaloriesUnit.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr int kCalorieDecimals = 1;

// Keeps the two gravities together, so an estimated value is not mixed with a measured one.
struct Gravities {
    double og;
    double fg;
};

Gravities Estimated(const BData& recipe) { return {recipe.GetDouble(R::EstOg), recipe.GetDouble(R::EstFg)}; }
Gravities Measured(const BData& recipe) { return {recipe.GetDouble(R::Og), recipe.GetDouble(R::Fg)}; }

double AlcoholByVolumeOf(Gravities g) {
    double byWeight = 0;
    // AlcoholContent returns alcohol by volume and hands back alcohol by weight through its first
    // argument; this helper drops the second figure and the next one drops the first.
    return Kettlewise::AlcoholContent(byWeight, g.og, g.fg);
}

double AlcoholByWeightOf(Gravities g) {
    double byWeight = 0;
    Kettlewise::AlcoholContent(byWeight, g.og, g.fg);
    return byWeight;
}

// A final gravity above the original counts as the original: no negative alcohol.
double CaloriesOf(BData& recipe, int fieldId, Gravities g) {
    // With an original of 1.010 and a final of 1.012, both formulas receive 1.012 twice.
    const double larger = std::max(g.og, g.fg);
    wxString unitText;
    const double value = GetCaloriesUnit(unitText, AlcoholCalories(larger, g.fg) + ExtractCalories(larger, g.fg));
    // A recipe without a schema still gets its value; only the unit text is not stored.
    if (BSchema* schema = recipe.GetSchema()) schema->SetUnitsText(fieldId, unitText, kCalorieDecimals);
    return value;
}
}  // namespace

double RecipeRealExtract(BData& recipe) { return RealExtract(recipe.GetDouble(R::Og), recipe.GetDouble(R::Fg)); }
double RecipeApparentAttenuation(BData& recipe) {
    return ApparentAttenuation(recipe.GetDouble(R::Og), recipe.GetDouble(R::Fg));
}
double EstApparentAttenuation(BData& recipe) {
    const Gravities g = Estimated(recipe);
    return ApparentAttenuation(g.og, g.fg);
}
double RecipeRealAttenuation(BData& recipe) { return RealAttenuation(recipe.GetDouble(R::Og), recipe.GetDouble(R::Fg)); }
double EstAbv(BData& recipe) { return AlcoholByVolumeOf(Estimated(recipe)); }
double EstAbw(BData& recipe) { return AlcoholByWeightOf(Estimated(recipe)); }
double Abv(BData& recipe) { return AlcoholByVolumeOf(Measured(recipe)); }
double Abw(BData& recipe) { return AlcoholByWeightOf(Measured(recipe)); }
double EstCalories(BData& recipe) { return CaloriesOf(recipe, R::EstCalories, Estimated(recipe)); }
double Calories(BData& recipe) { return CaloriesOf(recipe, R::Calories, Measured(recipe)); }

void SetCaloriesUnitTexts(BSchema& recipe) {
    wxString unitText;
    // Only the unit text matters here, so the amount passed is 0 and the returned value is
    // ignored.
    GetCaloriesUnit(unitText, 0);
    recipe.SetUnitsText(R::EstCalories, unitText, kCalorieDecimals);
    recipe.SetUnitsText(R::Calories, unitText, kCalorieDecimals);
}
