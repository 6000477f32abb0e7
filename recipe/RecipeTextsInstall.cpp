/*
 * Binds computed fields of the recipe type to the functions that work out their values, and list
 * fields to the functions that write them for reports. Three tables pair a field id with a getter,
 * one table per kind of result, and a loop over each table hands its pairs to the schema. The list
 * fields need no table, because each group shares a single writer. Only the schema is changed
 * here; the getters receive the recipe later, when a field is read.
 */
#include "recipe/RecipeTextsInstall.h"

#include "corekit/data/BSchema.h"
#include "recipe/BrewStepTexts.h"
#include "recipe/ColorFigures.h"
#include "recipe/RecipeListWriters.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeSummaryFigures.h"

namespace R = RecipeField;

void InstallRecipeTexts(BSchema& recipe) {
    static const struct {
        int fieldId;
        BFieldStringGetter getter;
    } kTexts[] = {
        {R::DispColor, DisplayColorText},
        {R::Glass, GlassUrl},
        {R::RgbColor, RgbColorText},
        {R::ColorAdjRange, ColorAdjustRangeText},
        {R::TipText, RecipeTipText},
        {R::IbuMethod, IbuMethodName},
        {R::ForcedCarbonation, ForcedCarbonationText},
        {R::CarbonationUsed, CarbonationUsedText},
        {R::CarbonationActual, CarbonationActualText},
        {R::MashStepsHtml, GetMashStepsHtml},
        {R::BoilStepsHtml, GetBoilStepsHtml},
        {R::Kwmx, GetRecipeKwmxText},
    };
    // A getter must sit in the table that matches its signature: these return a double, while the
    // texts above fill a wxString. That is why ForcedCarbonation, a "TRUE" or "FALSE" text, is not
    // among the ints.
    static const struct {
        int fieldId;
        BFieldDoubleGetter getter;
    } kDoubles[] = {
        {R::DispColorValue, ColorSortValue},
        {R::PrimingSugarEquiv, PrimingSugarEquivalent},
        {R::KegPrimingFactor, KegPrimingFactor},
        {R::UkAbv, CalcUkAbv},
    };
    static const struct {
        int fieldId;
        BFieldIntGetter getter;
    } kInts[] = {
        {R::HasBoilIng, HasBoilIngredientsFlag},
        {R::HasSteepIng, HasSteepIngredients},
    };
    for (const auto& entry : kTexts) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kDoubles) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kInts) recipe.SetComputedGetter(entry.fieldId, entry.getter);

    for (int id : {R::HopsList, R::FermentablesList, R::MiscsList, R::WatersList, R::YeastsList, R::StyleList,
                   R::EquipmentList, R::MashList, R::MashStepsList, R::ColorSwatchList})
        recipe.SetReportWriter(id, WriteRecipeListField);
    for (int id : {R::MashIngredients, R::SpargeIngredients, R::SteepIngredients, R::BoilIngredients, R::SteepHops,
                   R::PrimaryIngredients, R::SecondaryIngredients, R::BottlingIngredients, R::FermentIngredients,
                   R::WaterPrep, R::FirstWortHops})
        recipe.SetReportWriter(id, WritePhaseListField);
}
