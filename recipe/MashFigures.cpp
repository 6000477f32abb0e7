/*
 * Computes the mash side of a recipe: grist and mash pH, diastatic power, tun volume and the
 * sparge text. The grist figures are sums over the grain records, weighted by amount. The two mash
 * pH functions read the grist pH and residual alkalinity back as recipe fields, so they follow
 * whatever getters are bound to those fields. The sparge text takes its wording from resources and
 * its amounts in the user's units.
 */
#include "brewing/GrainSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashSchema.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "recipe/AcidAdditions.h"
#include "recipe/BatchSparge.h"
#include "recipe/IngredientWalk.h"
#include "recipe/MashWaterFigures.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"

namespace R = RecipeField;

namespace {
constexpr int kNoSpargeText = 8203, kFlySpargeFormat = 8206, kDrainText = 8207, kBatchSpargeFormat = 8208;
constexpr int kMostSpargeBatches = 50;
constexpr double kNeutralPh = 7;

bool IsMashable(const BData& grain) {
    const int type = grain.GetInt(GrainField::Type);
    return type == GrainType::Grain || type == GrainType::Adjunct;
}

// The colour's share in the grist's acidity.
double ColourAcidity(double srm) {
    // Under 1.9 SRM the result is negative and raises the grist pH a little. 10 SRM gives 8.1, 60
    // SRM gives 32.18, and from 200 SRM on the figure stays at 42.
    if (srm < 14) return srm - 1.9;
    if (srm < 200) return 0.453 * srm + 5;
    return 42;
}

double MaltAcidityOf(const BData& recipe) {
    return Kettlewise::MaltAcidity(recipe.GetInt(R::AcidModel), recipe.GetDouble(R::MashThickness));
}

// The counter is the caller's variable, so on return it holds the number of batches, a drain step
// included. The first step without a positive volume ends the list, and the cap ends it if no such
// step comes.
wxString BatchSpargeList(BData& recipe, int& steps) {
    BData mash(recipe.GetDb(), recipe.GetLink(R::Mash));
    const int unit = Corekit::GetOptions().GetInt(OptionId::VolumeUnit);
    wxString list;
    for (steps = 0; steps < kMostSpargeBatches; ++steps) {
        bool drain = false;
        const double volume = BatchSpargeVolume(recipe, mash, steps, drain);
        if (drain) {
            list = ResourceValue(kDrainText) + " ";
            continue;
        }
        if (volume <= 0) break;
        wxString number;
        FormatNumber(number, GetUnitDecimals(OptionId::VolumeUnit), 0, ConvertVolume(Unit::FlOz, unit, volume));
        if (steps > 0) list << ", ";
        list << number << GetUnitName(unit);
    }
    return list;
}
}  // namespace

double GristPh(BData& recipe) {
    const double grainWeight = recipe.GetDouble(R::MashGrainWeight);
    // Guards the division by the grain weight below.
    if (grainWeight <= 0) return kNeutralPh;
    double acidity = 0;
    ForEachIngredient(recipe, GrainField::TypeId, [&](const BData& grain) {
        if (grain.GetInt(GrainField::GrainPhase) > GrainPhase::Mash || !IsMashable(grain)) return;
        const double share = grain.GetDouble(GrainField::Amount) / grainWeight;
        acidity += share * ColourAcidity(grain.GetDouble(GrainField::Colour));
    });
    // With 90% of the grist at 3 SRM and 10% at 60 SRM the acidity is 0.9 x 1.1 + 0.1 x 32.18 =
    // 4.208, which gives a pH of about 5.58.
    return 5.72 - 0.0337 * acidity;
}

double EstimatedMashPh(BData& recipe) {
    return recipe.GetDouble(R::ResidualAlkalinity) * MaltAcidityOf(recipe) / 50 + recipe.GetDouble(R::GristPh);
}

double AdjustedMashPh(BData& recipe) {
    // The acid joins the alkalinity in milliequivalents before the malt factor scales both, so
    // without acid additions the result equals EstimatedMashPh.
    const double milliEquivalents = recipe.GetDouble(R::ResidualAlkalinity) / 50 + CalcAcidAdditionsMeq(recipe, true);
    return milliEquivalents * MaltAcidityOf(recipe) + recipe.GetDouble(R::GristPh);
}

double MashDiastaticPower(BData& recipe) {
    double weighted = 0;
    double total = 0;
    ForEachIngredient(recipe, GrainField::TypeId, [&](const BData& grain) {
        // Takes the mash phase alone, while GristPh also takes phases numbered below it.
        if (grain.GetInt(GrainField::GrainPhase) != GrainPhase::Mash || !IsMashable(grain)) return;
        const double amount = grain.GetDouble(GrainField::Amount);
        weighted += grain.GetDouble(GrainField::DiastaticPower) * amount;
        total += amount;
    });
    // An average weighted by amount: 9 parts at 140 and 1 part at 0 give 126. A grist without
    // mashable grain gives 0.
    return total > 0 ? weighted / total : 0;
}

double TunVolumeNeeded(BData& recipe) {
    // Grain held back for the sparge still takes room in the tun, so its volume is added to the
    // mash volume. A recipe without a mash record adds 0 for the mash part.
    const double litresPerKg = Corekit::GetOptions().GetDouble(OptionId::MashGrainVolume);
    const double spargeGrainKg = ConvertWeight(Unit::Oz, Unit::Kg, SpargeGrainWeight(recipe));
    return GetLinkedDouble(recipe, R::Mash, MashField::MashVolume) +
           ConvertVolume(Unit::L, Unit::FlOz, spargeGrainKg * litresPerKg);
}

void SpargeStepsText(BData& recipe, wxString& out) {
    if (recipe.GetInt(R::Type) == RecipeType::Extract || recipe.GetInt(R::Biab)) {
        out = ResourceValue(kNoSpargeText);
        return;
    }
    wxString temperature;
    recipe.ToString(R::SpargeTemp, temperature, TextWithUnits);
    if (recipe.GetInt(R::BatchSparge)) {
        int steps = 0;
        const wxString list = BatchSpargeList(recipe, steps);
        // The resource format receives a whole number and then two texts, in this order, and the
        // fly sparge format below two texts. A reworded resource must keep to that.
        out = wxString::Format(ResourceValue(kBatchSpargeFormat), steps, list, temperature);
        return;
    }
    wxString volume;
    recipe.ToString(R::SpargeVolume, volume, TextWithUnits);
    out = wxString::Format(ResourceValue(kFlySpargeFormat), volume, temperature);
}
