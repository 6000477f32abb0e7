/*
 * Works out water volumes, starter extract, batch age and a few texts from a recipe's stored
 * fields, its equipment, its ingredients and the program's options. The volumes build on each
 * other: the absorption figures feed the mash and sparge volumes, the sparge volume feeds the
 * total water, and the total stands in when the recipe lists no water. Nothing is cached or
 * written back to the recipe.
 */
#include "recipe/VolumeFigures.h"

#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "recipe/FermentationSchedule.h"
#include "recipe/IngredientWalk.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeOperations.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigureOptions.h"

namespace R = RecipeField;

namespace {
constexpr const char* kSource = "VolumeFigures.cpp";
constexpr int64_t kMsPerMinute = 60000;
constexpr int64_t kMinutesPerDay = 1440;

// Fl oz of water one oz of grain keeps: a bag keeps less than a tun's grain bed.
double AbsorptionPerOz(const BData& recipe) {
    const int option = recipe.GetInt(R::Biab) ? VolumeOption::BiabGrainAbsorption : VolumeOption::GrainAbsorption;
    return Corekit::GetOptions().GetDouble(option);
}

void OptionText(int optionId, wxString& out) { Corekit::GetOptions().GetString(optionId, out); }
}  // namespace

// The callback sees each Grain record and adds only those that are both in the sparge phase and of
// a mashable type; extracts and sugars in that phase are left out.
double SpargeGrainWeight(BData& recipe) {
    double ounces = 0;
    ForEachIngredient(recipe, GrainField::TypeId, [&](const BData& grain) {
        const int type = grain.GetInt(GrainField::Type);
        if (grain.GetInt(GrainField::GrainPhase) == GrainPhase::Sparge &&
            (type == GrainType::Grain || type == GrainType::Adjunct))
            ounces += grain.GetDouble(GrainField::Amount);
    });
    return ounces;
}

bool HasBoilIngredients(BData& recipe) {
    // Relies on the beer types being numbered below Cider in RecipeType.
    if (recipe.GetInt(R::Type) < RecipeType::Cider) return true;
    BData equipment(recipe.GetDb(), recipe.GetLink(R::Equipment));
    if (equipment.IsValid() && equipment.GetInt(EquipmentField::EquipmentType) >= 4 &&
        equipment.GetInt(EquipmentField::ShowDetails))
        return true;
    bool boiled = false;
    ForEachIngredient(recipe, GrainField::TypeId, [&](const BData& grain) {
        if (grain.GetInt(GrainField::GrainPhase) == GrainPhase::Boil) boiled = true;
    });
    return boiled;
}

// Ounces times fl oz per ounce: 160 oz at 0.96 keep 153.6 fl oz.
double GrainAbsorb(BData& recipe) { return recipe.GetDouble(R::MashGrainWeight) * AbsorptionPerOz(recipe); }

double SpargeAbsorb(BData& recipe) { return SpargeGrainWeight(recipe) * AbsorptionPerOz(recipe); }

double BiabMashVolume(BData& recipe) {
    // The mash holds the whole boil volume less the kettle top-up, plus what the tun and the grain
    // keep back.
    return recipe.GetDouble(R::BoilSize) + recipe.GetDouble(R::TunDeadspace) - recipe.GetDouble(R::TopUpKettle) +
           GrainAbsorb(recipe);
}

double SpargeVolume(BData& recipe) {
    BData equipment(recipe.GetDb(), recipe.GetLink(R::Equipment));
    if (!equipment.IsValid()) {
        SAssert(false, kSource, 80, __DATE__);
        return 0;
    }
    // What the kettle needs from the tun, plus the losses on the way, less the water already
    // mashed in. With a 960 boil, 150 absorbed, 30 lauter deadspace, 500 mash water and no top-up
    // or sparge grain, 640 fl oz are sparged. Without equipment the answer is 0.
    return recipe.GetDouble(R::BoilSize) + GrainAbsorb(recipe) + SpargeAbsorb(recipe) -
           equipment.GetDouble(EquipmentField::TopUpKettle) + equipment.GetDouble(EquipmentField::LauterDeadspace) -
           recipe.GetDouble(R::MashTotalWater);
}

double TotalWater(BData& recipe) {
    // SpargeVolume has subtracted the mash water, so adding it here cancels it: a thicker mash
    // shifts water to the sparge without changing the total.
    if (RecipeTypeHasMash(recipe.GetInt(R::Type)))
        return recipe.GetDouble(R::MashTotalWater) + SpargeVolume(recipe) + recipe.GetDouble(R::TopUpKettle) +
               recipe.GetDouble(R::TopUp);
    if (HasBoilIngredients(recipe)) return recipe.GetDouble(R::BoilSize) + recipe.GetDouble(R::TopUp);
    return recipe.GetDouble(R::BatchSize);
}

double WaterIngredientVolume(BData& recipe) {
    double flOz = 0;
    ForEachIngredient(recipe, WaterField::Type,
                      [&](const BData& water) { flOz += water.GetDouble(WaterField::Amount); });
    // Waters adding up to less than 0.0001 fl oz count as none, and the computed total is used.
    return std::abs(flOz) < 0.0001 ? TotalWater(recipe) : flOz;
}

double MashWaterAvailable(BData& recipe) {
    double available = recipe.GetDouble(R::MashTotalWater) - GrainAbsorb(recipe);
    // The deadspace is taken off only when the mash water was not already raised to cover it.
    if (!recipe.GetInt(R::AdjustMashForDeadspace)) available -= recipe.GetDouble(R::TunDeadspace);
    return available;
}

double PostBoilVolume(BData& recipe) { return recipe.GetDouble(R::BoilSize) - recipe.GetDouble(R::BoilOff); }

double StarterDme(BData& recipe) {
    return Kettlewise::StarterExtractOz(recipe.GetDouble(R::StarterSize), recipe.GetDouble(R::StarterGravity));
}

double SecondStarterDme(BData& recipe) {
    // The second step's size and gravity may still be filled in when the step is off, so the flag
    // decides.
    if (!recipe.GetInt(R::SecondStarterStep)) return 0;
    return Kettlewise::StarterExtractOz(recipe.GetDouble(R::StarterSize2), recipe.GetDouble(R::StarterGravity2));
}

int BatchAge(BData& recipe) {
    int64_t brewed = 0;
    recipe.GetDate(R::BrewDate, brewed);
    const int64_t minutes = (NowMs() - brewed) / kMsPerMinute;
    // Whole days, rounded down: 2879 minutes are 1 day, 2880 are 2. A brew date in the future
    // gives 0.
    return minutes > 0 ? static_cast<int>(minutes / kMinutesPerDay) : 0;
}

void CarbonationAmountText(BData& recipe, wxString& out) { FormatCarbonationAmount(recipe, out, BottlingVolume(recipe)); }

// Uses the measured final volume, where the text above uses the computed bottling volume.
void ActualCarbonationAmountText(BData& recipe, wxString& out) {
    FormatCarbonationAmount(recipe, out, recipe.GetDouble(R::FinalVolMeasured));
}

// These four texts come from the options and are the same for every recipe; the unused parameter
// keeps the signature the getter table expects.
void ClubText(BData&, wxString& out) { OptionText(VolumeOption::Club, out); }
void AddressText(BData&, wxString& out) { OptionText(VolumeOption::Address, out); }
void PhoneText(BData&, wxString& out) { OptionText(VolumeOption::Phone, out); }
void EmailText(BData&, wxString& out) { OptionText(VolumeOption::Email, out); }

void PrimaryYeastName(BData& recipe, wxString& out) {
    // Set first, so it stays when there is no ingredient table or no yeast for the primary.
    out = "None";
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    for (int handle : ingredients.TableItems()) {
        const BData yeast(recipe.GetDb(), handle);
        if (!yeast.IsValid() || yeast.GetSchemaId() != YeastField::TypeId) continue;
        // The first yeast in table order not marked for the secondary wins, so reordering the
        // ingredients can change the name.
        if (yeast.GetInt(YeastField::AddToSecondary)) continue;
        yeast.ToString(GenericId::LongName, out, 0);
        return;
    }
}
