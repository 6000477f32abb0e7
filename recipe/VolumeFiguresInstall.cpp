#include "recipe/VolumeFiguresInstall.h"

#include "corekit/data/BSchema.h"
#include "recipe/FermentationSchedule.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"

namespace R = RecipeField;

void InstallVolumeAndFermentationFigures(BSchema& recipe) {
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
    };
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
    };
    static const struct {
        int fieldId;
        BFieldDateGetter getter;
    } kDates[] = {
        {R::SecondaryDate, SecondaryDate}, {R::TertiaryDate, TertiaryDate}, {R::BulkAgeDate, BulkAgeDate},
        {R::BottlingDate, BottlingDate},   {R::EndDate, EndDate},
    };
    for (const auto& entry : kDoubles) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kTexts) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kDates) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    recipe.SetComputedGetter(R::BatchAge, BatchAge);
    recipe.SetComputedGetter(R::FermentationStages, FermentationStages);
}
