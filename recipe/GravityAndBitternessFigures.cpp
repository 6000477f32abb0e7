/*
 * Connects computed fields of the Recipe type to the functions that calculate them, by walking a
 * table of field ids and getters, and then sets the calorie unit texts.
 */
#include "recipe/GravityAndBitternessFigures.h"

#include "corekit/data/BSchema.h"
#include "recipe/AlcoholFigures.h"
#include "recipe/GravityFigures.h"
#include "recipe/RecipeBitterness.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

void InstallGravityAndBitternessFigures(BSchema& recipe) {
    using Getter = double (*)(BData&);
    // Each function must take the recipe by reference and return a double to fit the table.
    static const struct {
        int fieldId;
        Getter getter;
    } kGetters[] = {
        {R::EstOg, EstimatedOg},
        {R::EstColor, EstimatedColor},
        {R::EstFg, EstimatedFg},
        {R::OneThirdBreak, OneThirdBreak},
        {R::TwoThirdBreak, TwoThirdBreak},
        {R::HalfBreak, HalfBreak},
        {R::PreBoilOg, PreBoilOg},
        {R::PostMashOg, PostMashOg},
        {R::RealExtract, RecipeRealExtract},
        {R::ApparentAttenuation, RecipeApparentAttenuation},
        {R::EstApparentAttenuation, EstApparentAttenuation},
        {R::RealAttenuation, RecipeRealAttenuation},
        {R::EstAbv, EstAbv},
        {R::EstAbw, EstAbw},
        {R::Abv, Abv},
        {R::Abw, Abw},
        {R::EstCalories, EstCalories},
        {R::Calories, Calories},
        {R::EstMashEfficiency, EstMashEfficiency},
        {R::MashEfficiency, MashEfficiency},
        {R::ActualEfficiency, ActualEfficiency},
        {R::Ibu, RecipeIbu},
        {R::IbuTinseth, RecipeIbuTinseth},
        {R::IbuRager, RecipeIbuRager},
        {R::IbuGaretz, RecipeIbuGaretz},
        {R::BitternessRatio, BitternessRatio},
        {R::Aau, RecipeAau},
        {R::HopLbsBbl, HopLbsPerBarrel},
    };
    // Once set, the getters can depend on each other through the record: EstMashEfficiency reads
    // the PostMashOg field, not the function, so it relies on that field's entry as well as its
    // own.
    for (const auto& entry : kGetters) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    SetCaloriesUnitTexts(recipe);
}
