/*
 * Declares the yeast starter record and the getters behind its results. Batch volume, gravity and
 * type give the cells needed, while viability, typed or worked out from a date, gives the living
 * cells in a pack. The starter model takes both and returns a volume and a pack count; dry yeast,
 * slurry and extract amounts branch off the same chain. A getter calls the ones it depends on, so
 * they can be read in whatever order. Options and the clock are read during the calculation, so
 * results can change without an edit to the record.
 */
#include "tools/YeastStarterCalculator.h"

#include <cmath>

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "brewing/StarterModel.h"
#include "brewing/YeastRules.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe/YeastPitchingOptions.h"

using namespace YeastStarterField;

namespace {
constexpr int kGravityOption = 7515;
constexpr int kVolumeOption = 7518;
constexpr int kStarterVolumeOption = 8599;
constexpr int kRehydrationWaterOption = 7534;
constexpr int kExtractWeightOption = 7523;
constexpr int kSlurryCellsPerMl = 7685;
constexpr int kSlurryNonYeastPct = 7686;

// Starting viability and loss per 30 days of each form's yeast.
struct ViabilityOptions {
    // These are option ids, not percentages; ViabilityOf looks up their values when it runs.
    int initial, loss;
};
constexpr ViabilityOptions kDryViability = {7675, 7676};
constexpr ViabilityOptions kLiquidViability = {7677, 7678};
constexpr ViabilityOptions kSlurryViability = {7679, 7680};

double Option(int id) { return Corekit::GetOptions().GetDouble(id); }

// Type 3 counts dry yeast by gravity; any type beyond the list counts as type 0.
double CellsNeededOf(BData& r) {
    const double volume = r.GetDouble(Volume), og = r.GetDouble(Og);
    switch (r.GetInt(Type)) {
        case 1: return CalcCellsNeeded(Option(YeastOption::LagerRate), volume, og);
        case 2: return CalcCellsNeeded(Option(YeastOption::MixedRate), volume, og);
        case 3:
            // Grams per litre times billions of cells per gram times litres: 0.5 × 20 × 20 L is
            // 200 billion. DryGramsOf later divides the cells per gram out again.
            return Kettlewise::PitchRate(og) * Option(YeastOption::CellsPerDryGram) *
                   ConvertVolume(Unit::FlOz, Unit::L, volume);
        default: return CalcCellsNeeded(Option(YeastOption::AleRate), volume, og);
    }
}

double ViabilityOf(BData& r) {
    // The typed percentage is used unchanged, and the form and date play no part in it.
    if (!r.GetInt(ViabilityFromDate)) return r.GetDouble(TypedViability);
    const int form = r.GetInt(Form);
    // A form that is neither dry nor slurry takes the liquid options.
    const ViabilityOptions options = form == StarterYeastForm::Dry      ? kDryViability
                                     : form == StarterYeastForm::Slurry ? kSlurryViability
                                                                        : kLiquidViability;
    const int64_t now = NowMs();
    // Starting from the same clock reading means that if GetDate leaves the variable untouched,
    // the yeast has an age of zero.
    int64_t made = now;
    r.GetDate(MadeDate, made);
    return StoredYeastViabilityPct(Option(options.initial), Option(options.loss), made, now);
}

// Guards against empty inputs: no viability counts as 1 percent, no cells per pack as 1.
double ViablePct(BData& r) {
    const double viability = ViabilityOf(r);
    return viability > 0 ? viability : 1;
}

double CellsPerPackOf(BData& r) {
    // 100 billion cells at 80 percent count as 80 billion. The result is used as a divisor, so it
    // must stay above zero.
    const double cells = r.GetDouble(CellsPerPack) * ViablePct(r) / 100;
    return cells > 0 ? cells : 1;
}

double StarterVolumeAndPacks(BData& r, double& packs) {
    // One run of the model yields both answers, the volume as return value and the packs through
    // the reference. The two getters below each keep one of them.
    return CalcStarterSizeAndPacks(r.GetInt(StirPlate) != 0, packs, CellsNeededOf(r), CellsPerPackOf(r));
}

double StarterVolumeOf(BData& r) {
    double packs = 0;
    return StarterVolumeAndPacks(r, packs);
}

int PacksOf(BData& r) {
    double packs = 0;
    StarterVolumeAndPacks(r, packs);
    // The cast cuts off a fraction rather than rounding it.
    return static_cast<int>(packs);
}

// Packs needed without the starter model. Adding 0.99 before the cut rounds up, but lets an excess
// under about a hundredth of a pack go: 200 / 80 = 2.5 gives 3, while 2.005 gives 2.
int RawPacksOf(BData& r) { return static_cast<int>(CellsNeededOf(r) / CellsPerPackOf(r) + 0.99); }

double DryGramsOf(BData& r) {
    const double cellsPerGram = Option(YeastOption::CellsPerDryGram);
    // Only living cells count, so 200 billion at 20 billion per gram and 80 percent viability take
    // 200 / 16 = 12.5 g. The 0.1 stands in for an unset option to avoid dividing by zero.
    return CellsNeededOf(r) / ((cellsPerGram > 0 ? cellsPerGram : 0.1) * ViablePct(r) / 100);
}
// The count in units of 11.5 g is left unrounded: 23 g gives 2 here and 4.6 in Dry5Of.
double Dry11Of(BData& r) { return DryGramsOf(r) / 11.5; }
double Dry5Of(BData& r) { return DryGramsOf(r) / 5; }

double DryHydrateOf(BData& r) {
    return ConvertVolume(Unit::Ml, Unit::FlOz, Option(YeastOption::RehydrationMlPerGram) * DryGramsOf(r));
}
double GofermOf(BData& r) {
    // The nutrient option is per millilitre, so the water is multiplied out again in millilitres
    // instead of taken from DryHydrateOf, which returns fluid ounces.
    return Option(YeastOption::RehydrationMlPerGram) * DryGramsOf(r) * Option(YeastOption::NutrientPerMl);
}

double SlurryOf(BData& r) {
    const double viability = ViabilityOf(r);
    // The same floor of 1 percent as in ViablePct, here as a fraction.
    const double alive = viability > 0 ? viability / 100 : 0.01;
    // The divisor is the living yeast cells in one millilitre. With 200 billion needed, 80 percent
    // alive, 2 billion per ml and 20 percent non-yeast, it is 200 / (0.8 × 2 × 0.8) = 156.25 ml.
    const double ml = CellsNeededOf(r) /
                      (alive * Option(kSlurryCellsPerMl) * (1 - Option(kSlurryNonYeastPct) / 100));
    return ConvertVolume(Unit::Ml, Unit::FlOz, ml);
}

double StarterExtractOf(BData& r) {
    return Kettlewise::StarterExtractOz(StarterVolumeOf(r), r.GetDouble(StarterGravity));
}

void Computed(BSchema* s, int id, BFieldDoubleGetter getter, int decimals) {
    s->AddComputedDoubleRid(id, getter, FieldSystem);
    // Passing -1 leaves the decimals alone; several volume fields set theirs separately, after
    // their units.
    if (decimals >= 0) s->SetDecimals(id, decimals);
}
// Like Computed, but the caller supplies the column name.
void Named(BSchema* s, int id, const char* name, BFieldDoubleGetter getter, int decimals) {
    s->AddComputedDouble(id, name, getter, FieldSystem);
    if (decimals >= 0) s->SetDecimals(id, decimals);
}
void VolumeUnits(BSchema* s, int id, int option) { s->SetUnitOptions(id, UnitClass::Volume, Unit::FlOz, option, 0); }
void GravityUnits(BSchema* s, int id) { s->SetUnitOptions(id, UnitClass::Gravity, Unit::SG, kGravityOption, 0); }

const int kStarterFields[] = {7687, 7688, 7689, 7690, 7691, 7718, 7694, 7703, 7695, 7696, 7697,
                              7698, 7714, 7713, 7699, 9546, 7700, 7702, 7707, 7709, 9195, 9194, 0};
}  // namespace

void CreateToolYeastStarterSchema(BDb* db) {
    auto* s = new BSchema(db, TypeId, "Tool.YeastStarter");
    s->AddDoubleRid(YeastStarterField::Volume, 0, 640);
    VolumeUnits(s, YeastStarterField::Volume, kVolumeOption);
    s->SetValidator(YeastStarterField::Volume, Kettlewise::ValidateAmount);
    s->AddDoubleRid(Og, 0, 1.045);
    GravityUnits(s, Og);
    s->SetValidator(Og, Kettlewise::ValidateGravity);
    // On by default, so the typed viability of 100 has no effect until this is switched off.
    s->AddBooleanRid(ViabilityFromDate, 1);
    s->AddDateRid(MadeDate);
    s->AddFlags(MadeDate, FieldShowTime);  // viability counts whole minutes
    s->AddDoubleRid(TypedViability, 0, 100);
    s->SetValidator(TypedViability, Kettlewise::ValidatePercent);
    s->AddBooleanRid(StirPlate, 0);
    s->AddDoubleRid(StarterGravity, 0, 1.036);
    GravityUnits(s, StarterGravity);
    Computed(s, StarterExtract, StarterExtractOf, -1);
    s->SetUnitOptions(StarterExtract, UnitClass::Weight, Unit::Oz, kExtractWeightOption, 0);
    s->AddFlags(StarterExtract, FieldWithUnits);
    s->AddDoubleRid(CellsPerPack, 0, 100);
    // The order is tied to the switch in CellsNeededOf, where the fourth entry is type 3, the dry
    // count by gravity.
    s->AddChoice(Type, "Type", ResourceValues({7704, 7705, 7706, 9547}), 0);
    // The order must match StarterYeastForm: liquid 0, dry 1, slurry 2.
    s->AddChoice(Form, "YeastForm", ResourceValues({7715, 7716, 7717}), 0);
    Computed(s, StarterVolume, StarterVolumeOf, -1);
    VolumeUnits(s, StarterVolume, kStarterVolumeOption);
    s->SetDecimals(StarterVolume, 2);
    Computed(s, CellsNeeded, CellsNeededOf, 1);
    s->AddComputedInt(Packs, "packs", PacksOf, FieldSystem);
    s->AddComputedInt(RawPacks, "raw_packs", RawPacksOf, FieldSystem);
    Named(s, DryGrams, "dry_grams", DryGramsOf, -1);
    Named(s, Dry11, "dry_11", Dry11Of, 1);
    Named(s, Dry5, "dry_5", Dry5Of, 1);
    Named(s, DryHydrate, "dry_hydrate", DryHydrateOf, -1);
    VolumeUnits(s, DryHydrate, kRehydrationWaterOption);
    s->SetDecimals(DryHydrate, 1);
    Named(s, Goferm, "goferm", GofermOf, 1);
    Named(s, Slurry, "slurry", SlurryOf, -1);
    VolumeUnits(s, Slurry, kStarterVolumeOption);
    s->SetDecimals(Slurry, 2);
    // Shows the viability without the 1 percent floor, so a yeast at 0 reads 0 although the
    // amounts are worked out with 1.
    Computed(s, Viability, ViabilityOf, -1);
    AddTemplates(s, {TypeId}, kStarterFields);
}
