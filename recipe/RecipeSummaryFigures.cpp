#include "recipe/RecipeSummaryFigures.h"

#include "brewing/GrainSchema.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"

namespace R = RecipeField;

namespace {
// How the beer is carbonated (the Carbonation record's type, read through the link).
constexpr int kPrimingSugar = 0, kGasPressure = 1, kHalfPrimingSugar = 2;
// The words put before the amount, and the text of a recipe that is not carbonated.
constexpr int kPressureWords = 6774, kPrimingWords = 6775, kHalfPrimingWords = 6776, kNotCarbonated = 9560;

void CarbonationText(BData& recipe, int amountFieldId, wxString& out) {
    out.clear();
    if (IsZero(recipe.GetDouble(R::Carbonation)) || IsZero(recipe.GetDouble(R::CarbRate))) {
        out = ResourceValue(kNotCarbonated);
        return;
    }
    const wxString amount = recipe.GetStringValue(amountFieldId);
    const wxString sugar = recipe.GetStringValue(R::PrimingSugarName);
    switch (recipe.GetInt(R::CarbonationType)) {
        case kPrimingSugar: out = ResourceValue(kPrimingWords) + amount + " " + sugar; break;
        case kHalfPrimingSugar: out = ResourceValue(kHalfPrimingWords) + amount + " " + sugar; break;
        case kGasPressure: out = ResourceValue(kPressureWords) + amount; break;
        default: break;
    }
}

// The upper ends of the gravity-drop bands (points) and their factors; a larger drop takes
// the last factor.
struct UkBand {
    double upTo;
    double factor;
};
constexpr UkBand kUkBands[] = {{6.95, 0.125},  {10.45, 0.126}, {17.25, 0.127}, {26.15, 0.128},
                               {36.05, 0.129}, {46.55, 0.130}, {57.15, 0.131}, {67.95, 0.132},
                               {78.85, 0.133}, {89.75, 0.134}};
constexpr double kLastUkFactor = 0.135;
// Gravities of 1.04695 and 1.040 make a drop of 6.95 points only up to the last bit of a
// double: a band's end takes the drops that round to it.
constexpr double kBandTolerance = 1e-9;
}  // namespace

void RecipeTipText(BData& recipe, wxString& out) {
    NameKindNotesTip(recipe, R::Name, R::Type, R::TasteNotes, out);
}

int HasBoilIngredientsFlag(BData& recipe) { return HasBoilIngredients(recipe) ? 1 : 0; }

int HasSteepIngredients(BData& recipe) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    for (int handle : ingredients.TableItems()) {
        const BData item(recipe.GetDb(), handle);
        if (item.GetSchemaId() == GrainField::TypeId && item.GetInt(GrainField::GrainPhase) == GrainPhase::Steep)
            return 1;
    }
    return 0;
}

void IbuMethodName(BData&, wxString& out) {
    switch (Corekit::GetOptions().GetInt(OptionId::BitternessModel)) {
        case 2: out = "Garetz"; break;
        case 1: out = "Rager"; break;
        default: out = "Tinseth"; break;
    }
}

double PrimingSugarEquivalent(BData& recipe) {
    const double rate = recipe.GetDouble(R::CarbRate);
    return rate > 1 ? 100 / rate : 100;
}

double KegPrimingFactor(BData&) { return 0.5; }

void ForcedCarbonationText(BData& recipe, wxString& out) {
    out = recipe.GetInt(R::CarbonationType) == kGasPressure ? "TRUE" : "FALSE";
}

void CarbonationUsedText(BData& recipe, wxString& out) { CarbonationText(recipe, R::CarbAmount, out); }
void CarbonationActualText(BData& recipe, wxString& out) { CarbonationText(recipe, R::CarbActualAmount, out); }

double CalcUkAbv(BData& recipe) {
    const double drop = (recipe.GetDouble(R::Og) - recipe.GetDouble(R::Fg)) * 1000;
    for (const UkBand& band : kUkBands)
        if (drop <= band.upTo + kBandTolerance) return drop * band.factor;
    return drop * kLastUkFactor;
}
