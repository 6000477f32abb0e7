/*
 * Binds the water and mash functions to the computed fields of the recipe type, so that reading
 * such a field runs its function. Number and text getters differ in signature and so sit in two
 * tables. Functions that need a further argument are first wrapped in small adapters that fix it.
 */
#include "corekit/data/BSchema.h"
#include "corekit/services/WaterSalts.h"
#include "recipe/AcidAdditions.h"
#include "recipe/MashWaterFigures.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterMatch.h"

namespace R = RecipeField;

namespace {
void MashAcidAmount(BData& r, wxString& out) { FormatAcidAmount(r, out, CalcAcidAddition(r, false)); }
void SpargeAcidAmount(BData& r, wxString& out) { FormatAcidAmount(r, out, CalcAcidAddition(r, true)); }
void MashAcidText(BData& r, wxString& out) { FormatAcidAddition(r, out, false); }
void SpargeAcidText(BData& r, wxString& out) { FormatAcidAddition(r, out, true); }
// The flag turns round here: true means the mash for the best additions, but the sparge for the
// acid functions above.
void BestMashAdditions(BData& r, wxString& out) { FormatBestAdditions(r, out, true); }
void BestSpargeAdditions(BData& r, wxString& out) { FormatBestAdditions(r, out, false); }
void FittedProfile(BData& r, wxString& out) { FormatFittedProfile(r, out); }
}  // namespace

void InstallMashWaterFigures(BSchema& recipe) {
    static const struct {
        int fieldId;
        BFieldDoubleGetter getter;
    } kDoubles[] = {
        {R::Alkalinity, RecipeAlkalinity},
        {R::Hardness, RecipeHardness},
        {R::ResidualAlkalinity, RecipeResidualAlkalinity},
        {R::SulfateChloride, RecipeSulfateChloride},
        {R::WaterPh, RecipeWaterPh},
        {R::GristPh, GristPh},
        {R::EstMashPh, EstimatedMashPh},
        {R::AdjMashPh, AdjustedMashPh},
        {R::DiastaticPower, MashDiastaticPower},
        {R::TunVolNeeded, TunVolumeNeeded},
    };
    static const struct {
        int fieldId;
        BFieldStringGetter getter;
    } kTexts[] = {
        {R::BaseWaterProfile, BaseWaterProfileText},
        {R::WaterProfile, WaterProfileText},
        {R::SpargeProfile, SpargeProfileText},
        {R::WaterSulfateBal, SulfateBalanceText},
        {R::WaterColorRange, WaterColorRangeText},
        {R::WaterName, WaterNameText},
        {R::SpargeSteps, SpargeStepsText},
        {R::MashAcid, MashAcidAmount},
        {R::SpargeAcid, SpargeAcidAmount},
        {R::MashAcidText, MashAcidText},
        {R::SpargeAcidText, SpargeAcidText},
        {R::BestWaterAdds, BestMashAdditions},
        {R::BestSpargeAdds, BestSpargeAdditions},
        {R::FitWaterProfile, FittedProfile},
    };
    // A new figure needs only a row in the matching table, since these loops bind whatever the
    // tables hold.
    for (const auto& entry : kDoubles) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    for (const auto& entry : kTexts) recipe.SetComputedGetter(entry.fieldId, entry.getter);
    // One getter serves a whole run of ions and tells them apart by the field id it receives. The
    // ids must therefore stay consecutive from BaseCa and from WaterCa: ion 2 is BaseCa + 2 and
    // WaterCa + 2.
    for (int ion = 0; ion < kIonCount; ++ion) {
        recipe.SetComputedGetter(R::BaseCa + ion, RecipeWaterIon);
        recipe.SetComputedGetter(R::WaterCa + ion, RecipeIonWithAgents);
    }
}
