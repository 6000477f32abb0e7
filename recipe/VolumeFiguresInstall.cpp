/*
 * Connects recipe fields to the functions that compute them. Three tables pair a field id with a
 * getter, one table for each kind of value (number, text, date), and a loop over each registers
 * its rows; a few remaining fields are registered singly. Once this has run on the recipe's
 * schema, code that reads such a field gets a computed figure, as the water salt code does when it
 * reads the sparge volume.
 */
#include "recipe/VolumeFiguresInstall.h"

#include "corekit/data/BSchema.h"
#include "recipe/FermentationSchedule.h"
#include "recipe/MeadNutrients.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"
#include "recipe/YeastPitching.h"

namespace R = RecipeField;

void InstallBrewDayFigures(BSchema& recipe) {
    // One row is one field. The id is a plain int, so the compiler cannot tell when a row pairs it
    // with the wrong function of the same signature; the figure would simply show up under another
    // field. Names are no sure guide either: StarterDme2 is served by SecondStarterDme, and
    // TotFermO and TotFermK by the nutrient methods 0 and 1.
    static const struct {
        int fieldId;
        BFieldDoubleGetter getter;
    } kDoubles[] = {
        {R::GrainAbsorb, GrainAbsorb},
        {R::SpargeAbsorb, SpargeAbsorb},
        {R::BiabMashVol, BiabMashVolume},
        {R::SpargeVolume, SpargeVolume},
        {R::TotalWater, TotalWater},
        {R::WaterIngVol, WaterIngredientVolume},
        {R::MashWaterAvailable, MashWaterAvailable},
        {R::PostBoilVolume, PostBoilVolume},
        {R::StarterDme, StarterDme},
        {R::StarterDme2, SecondStarterDme},
        {R::BottlingVolume, BottlingVolume},
        {R::SteepGrainWt, SteepGrainWeight},
        {R::SteepGrainVol, SteepGrainVolume},
        {R::BoilFermWt, BoilFermWeight},
        {R::BoilFermVol, BoilFermVolume},
        {R::SteepVol, SteepVolume},
        {R::BoilWaterAdd, BoilWaterAdd},
        {R::PrimaryFermWt, PrimaryFermWeight},
        {R::PrimaryFermVol, PrimaryFermVolume},
        {R::PrimaryWaterAdd, PrimaryWaterAdd},
        {R::SecondaryFermWt, SecondaryFermWeight},
        {R::SecondaryFermVol, SecondaryFermVolume},
        {R::CellsNeeded, CellsNeeded},
        {R::CellsNoStarter, CellsNoStarter},
        {R::YeastInnoculation, YeastInoculation},
        {R::CellsWithStarter, CellsWithStarter},
        {R::SecYeastInnoculation, SecondYeastInoculation},
        {R::SecCellsStarter, CellsWithSecondStarter},
        {R::PacksNoStarter, PacksNoStarter},
        {R::PacksStarter, PacksWithStarter},
        {R::YeastDryGrams, YeastDryGrams},
        {R::DryYeastPacks, DryYeastPacks},
        {R::DryYeast5, DryYeastFiveGramPacks},
        {R::GoFerm, RehydrationNutrient},
        {R::YeastHydrate, RehydrationWater},
        {R::RecommendedStarterSize, RecommendedStarterSize},
        {R::RecStart1, RecommendedFirstStep},
        {R::RecStart2, RecommendedSecondStep},
        {R::TotFermO, TotalNutrientMethod0},
        {R::TotFermK, TotalNutrientMethod1},
        {R::FermO, NutrientAdditionMethod0},
        {R::FermK, NutrientAdditionMethod1},
        {R::PctHoney, HoneySharePct},
        {R::RecommendSo2, RecommendedSo2},
        {R::So2Grams, So2Grams},
        {R::Sorbate, SorbateGrams},
    };
    // Text getters write into a wxString passed to them instead of returning a value, so they need
    // a table of their own.
    static const struct {
        int fieldId;
        BFieldStringGetter getter;
    } kTexts[] = {
        {R::CarbAmount, CarbonationAmountText},
        {R::CarbActualAmount, ActualCarbonationAmountText},
        {R::Club, ClubText},
        {R::Address, AddressText},
        {R::Phone, PhoneText},
        {R::Email, EmailText},
        {R::YeastName, PrimaryYeastName},
        {R::PrimaryStep, PrimaryStepText},
        {R::SecondaryStep, SecondaryStepText},
        {R::TertiaryStep, TertiaryStepText},
        {R::BulkAgeStep, BulkAgeStepText},
        {R::YeastStarter, YeastStarterText},
        {R::Nutrients, NutrientText},
    };
    // Date getters have their own type too; a new date figure needs only a row here.
    static const struct {
        int fieldId;
        BFieldDateGetter getter;
    } kDates[] = {
        {R::SecondaryDate, SecondaryDate}, {R::TertiaryDate, TertiaryDate}, {R::BulkAgeDate, BulkAgeDate},
        {R::BottlingDate, BottlingDate},   {R::EndDate, EndDate},
    };
    // The type of entry.getter tells SetComputedGetter which kind of value the field yields, which
    // is why the rows cannot be merged into one untyped list.
    for (const auto& entry : kDoubles) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kTexts) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kDates) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    // BatchAge returns an int, not a double, so it is registered here and not through kDoubles.
    recipe.SetComputedGetter(R::BatchAge, BatchAge);
    recipe.SetComputedGetter(R::FermentationStages, FermentationStages);
    recipe.SetComputedGetter(R::YeastForm, YeastFormOfRecipe);
    recipe.SetComputedGetter(R::BeerType, BeerType);
}
