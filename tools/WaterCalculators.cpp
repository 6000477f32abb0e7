/*
 * Works out two things: how much water a brew day takes, and what six salts and a dilution water
 * make of a source water. Entered values are stored in fluid ounces, ounces and ppm, while the
 * results are getters that call one another and read the stored fields, so no result can go stale.
 * The schema functions at the end tie fields to getters. CalcWaterAdditions differs in that it
 * writes: it replaces the profile's salt amounts. The last functions copy values between a profile
 * and a water record, matching ions and salts by their position in parallel tables.
 */
#include "tools/WaterCalculators.h"

#include <algorithm>

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "corekit/services/WaterSalts.h"
#include "tools/ToolFields.h"
#include "tools/ToolIds.h"

namespace {
using namespace toolfields;

constexpr int kGrainAbsorptionOption = 7564;
constexpr int kSaltWeightOption = 7835;

// --- Water needed -----------------------------------------------------------------------------

double Get(BData& r, int id) { return r.GetDouble(id); }

// Grain is in ounces and the product is taken as fluid ounces, so the option counts as fluid
// ounces held per ounce of grain. It is read on each call, so a changed option shows at the next
// read.
double AbsorbedOf(BData& r) {
    return Get(r, WaterNeededField::Grain) * Corekit::GetOptions().GetDouble(kGrainAbsorptionOption);
}

// The batch before top-up water, the volume that shrinks as it cools.
double BoiledBatch(BData& r) { return Get(r, WaterNeededField::Batch) - Get(r, WaterNeededField::TopUp); }

// A shrinkage of 100 % counts as 99.9 %, so the volume stays finite.
double ShrinkageOf(BData& r) {
    // The percentage applies to the hot volume, not to the cooled batch, hence the division by 1 -
    // d. With 640 fl oz and 4 %, the result is 640 * 0.04 / 0.96 = 26.67: the hot 666.67 loses 4 %
    // and leaves 640.
    const double percent = Get(r, WaterNeededField::ShrinkPercent);
    const double d = percent == 100 ? 0.999 : percent / 100;
    return BoiledBatch(r) * d / (1 - d);
}

double PreBoilOf(BData& r) {
    using namespace WaterNeededField;
    // Works backwards from the cooled batch, adding what is lost on the way. The defaults give 96
    // + 26.67 + 64 + 640 = 826.67 fl oz.
    return Get(r, BoilOff) + ShrinkageOf(r) + Get(r, KettleLoss) + BoiledBatch(r);
}

double SpargeOf(BData& r) {
    using namespace WaterNeededField;
    // The water still to be added once the mash water is counted: what the tun and the grain keep
    // back, plus the pre-boil volume, less what is already in the mash. The defaults give 32 +
    // 826.67 - 384 = 474.67 fl oz plus the absorbed water.
    return Get(r, TunLoss) + AbsorbedOf(r) + PreBoilOf(r) - Get(r, ExtraMash) - Get(r, MashWater);
}

double AfterLossOf(BData& r) { return Get(r, WaterNeededField::Batch) - Get(r, WaterNeededField::FermenterLoss); }

double TotalWater(BData& r) {
    using namespace WaterNeededField;
    // Without a mash, the tun, the grain and the sparge play no part.
    if (r.GetInt(BrewType) == Extract) return PreBoilOf(r) + Get(r, TopUp);
    // SpargeOf has subtracted the mash water and the extra water, so adding them here cancels them
    // out. The total is therefore the tun loss, absorbed water, pre-boil volume and top-up,
    // however the water is split between mash and sparge.
    return SpargeOf(r) + Get(r, MashWater) + Get(r, ExtraMash) + Get(r, TopUp);
}

// Without a pre-boil volume nothing boils off: 0 rather than a division by 0.
double BoilOffPercentOf(BData& r) {
    const double preBoil = PreBoilOf(r);
    return preBoil == 0 ? 0 : Get(r, WaterNeededField::BoilOff) * 100 / preBoil;
}

void Volume(BSchema* s, int id, double defaultFlOz) {
    s->AddDoubleRid(id, 0, defaultFlOz);
    VolumeUnits(s, id);
}
// Sets the units itself instead of calling VolumeUnits, which would also attach the validator for
// entered amounts.
void ComputedVolume(BSchema* s, int id, BFieldDoubleGetter getter) {
    Computed(s, id, getter);
    s->SetUnitOptions(id, UnitClass::Volume, Unit::FlOz, kVolumeOption, 0);
}

// --- Water profile ----------------------------------------------------------------------------

using namespace WaterProfileField;

// The two ions each salt carries, in the order of its contribution fields.
constexpr WaterIon kSaltIons[kSaltCount][2] = {
    {IonCalcium, IonSulfate}, {IonSodium, IonChloride},   {IonMagnesium, IonSulfate},
    {IonCalcium, IonChloride}, {IonSodium, IonBicarbonate}, {IonCalcium, IonBicarbonate},
};

double Gallons(double flOz) { return flOz / 128; }

// Grams per gallon of source water of each salt; a source of no volume counts as 0.01 gallon.
void SaltsPerGallon(BData& r, double perGallon[kSaltCount]) {
    // One ounce of a salt in 640 fl oz is 28.35 g in 5 gallons, or 5.67 g per gallon.
    const double gallons = Gallons(r.GetDouble(SourceVolume));
    const double divisor = gallons > 0 ? gallons : 0.01;
    for (int salt = 0; salt < kSaltCount; ++salt)
        perGallon[salt] = ConvertWeight(Unit::Oz, Unit::G, r.GetDouble(Salts + salt)) / divisor;
}

// ppm the salts add to the source water, per ion.
void SaltIons(BData& r, double ions[kIonCount]) {
    double perGallon[kSaltCount];
    SaltsPerGallon(r, perGallon);
    // The caller's array may be uninitialised, as it is in ResultIon, so it is cleared before the
    // salts are added.
    std::fill(ions, ions + kIonCount, 0.0);
    AddSaltIons(perGallon, ions);
}

double Contribution(BData& r, int fieldId) {
    // The field's place in the row gives both salt and ion. For 7805 the offset is 3, so salt 1,
    // table salt, and its second ion, chloride.
    const int salt = (fieldId - Contributions) / 2;
    const WaterIon ion = kSaltIons[salt][(fieldId - Contributions) % 2];
    double perGallon[kSaltCount];
    SaltsPerGallon(r, perGallon);
    // Only this one salt is passed on. Several salts carry the same ion, calcium for instance, and
    // the field must show this salt's share alone.
    double only[kSaltCount] = {};
    only[salt] = perGallon[salt];
    double ions[kIonCount] = {};
    AddSaltIons(only, ions);
    return ions[ion];
}

// The salts go into the source water only; the dilution water then thins them.
double ResultIon(BData& r, int ion) {
    const double v1 = r.GetDouble(SourceVolume), v2 = r.GetDouble(DilutionVolume);
    // With no water at all there is nothing to average, so the ion is 0 instead of a division by
    // 0.
    if (v1 + v2 <= 0) return 0;
    double added[kIonCount];
    SaltIons(r, added);
    // An average weighted by volume. With 640 fl oz of source at 100 ppm, 20 ppm from salts, and
    // 640 fl oz of dilution water at 0 ppm, the result is 120 * 640 / 1280 = 60 ppm.
    return (r.GetDouble(Dilution + ion) * v2 + (r.GetDouble(Source + ion) + added[ion]) * v1) / (v1 + v2);
}

// Needs the result ids to be consecutive and in ion order: 7817 - 7814 = 3 is sulfate.
double Resulting(BData& r, int fieldId) { return ResultIon(r, fieldId - Result); }
double Differing(BData& r, int fieldId) {
    const int ion = fieldId - Difference;
    // Positive when the mix lies above the target: 60 ppm against a target of 50 gives 10.
    return ResultIon(r, ion) - r.GetDouble(Target + ion);
}

// This and the figures below are taken from the finished mix, so they react to the dilution water
// and the salts as well as to the source.
double ResultAlkalinity(BData& r) { return AlkalinityOf(ResultIon(r, IonBicarbonate)); }
double ResultHardness(BData& r) { return HardnessOf(ResultIon(r, IonCalcium), ResultIon(r, IonMagnesium)); }
double Residual(BData& r) { return ResultAlkalinity(r) - ResultHardness(r); }
double RatioOf(BData& r) { return SulfateChlorideRatioOf(ResultIon(r, IonSulfate), ResultIon(r, IonChloride)); }
// Chosen from the unrounded ratio, whereas the Ratio field shows one decimal.
void RatioTextOf(BData& r, wxString& out) { out = ResourceValue(SulfateChlorideTextId(RatioOf(r))); }
void ColourRangeOf(BData& r, wxString& out) { FormatWaterColorRange(Residual(r), out); }

void Ions(BSchema* s, int first, bool validated) {
    for (int ion = 0; ion < kIonCount; ++ion) {
        s->AddDoubleRid(first + ion, 0, 0);
        s->SetDecimals(first + ion, 1);
        if (validated) s->SetValidator(first + ion, Kettlewise::ValidateWaterIon);
    }
}
// One getter serves the whole row and finds its ion or salt from the id it is handed, so the ids
// from first onwards must be consecutive.
void ComputedIons(BSchema* s, int first, int count, BFieldDoubleGetterById getter, bool validated) {
    for (int id = first; id < first + count; ++id) {
        s->AddComputedDoubleById(id, getter, FieldSystem);
        s->SetDecimals(id, 1);
        if (validated) s->SetValidator(id, Kettlewise::ValidateWaterIon);
    }
}
void Name(BSchema* s, int id) {
    s->AddStringRid(id, 80, "");
    s->SetDisplayWidth(id, CharsWide(18));
}
void Figure(BSchema* s, int id, BFieldDoubleGetter getter, int decimals) {
    s->AddComputedDouble(id, ResourceColumnName(id), getter, FieldSystem);
    s->SetDecimals(id, decimals);
}

const int kWaterNeededFields[] = {7743, 7744, 7745, 7746, 7747, 7748, 7749, 7750, 7751,
                                  7752, 7753, 7755, 7756, 7757, 7758, 7759, 7754, 7761, 0};
// The ids run in blocks: 7779 salts, 7785 target, 7795 source, 7802 contributions, 7814 result,
// 7827 difference and 7840 dilution. The list ends in 0.
const int kWaterProfileFields[] = {7779, 7780, 7781, 7782, 7783, 7784, 7785, 7786, 7787, 7788, 7789, 7790,
                                   7840, 7841, 7842, 7843, 7844, 7845, 7795, 7796, 7797, 7798, 7799, 7800,
                                   7827, 7828, 7829, 7830, 7831, 7832, 7791, 7801, 7846, 7793, 7792, 7802,
                                   7803, 7804, 7805, 7806, 7807, 7808, 7809, 7810, 7811, 7812, 7813, 7814,
                                   7815, 7816, 7817, 7818, 7819, 9202, 9203, 9204, 9205, 9206, 9207, 9747, 0};

int IonsOf(ProfileWater which) {
    switch (which) {
        case ProfileWater::Source: return Source;
        case ProfileWater::Dilution: return Dilution;
        default: return Target;
    }
}
// Must keep the order of the profile's ion rows, because values are copied by index; a swapped
// pair would put one ion's value into another's field.
const int kWaterIons[kIonCount] = {WaterField::Calcium, WaterField::Magnesium, WaterField::Sodium,
                                   WaterField::Sulfate, WaterField::Chloride,  WaterField::Bicarbonate};
// Must likewise keep the order of the salt fields that start at Salts.
const int kWaterSalts[kSaltCount] = {WaterField::Gypsum,          WaterField::Salt,       WaterField::Epsom,
                                     WaterField::CalciumChloride, WaterField::BakingSoda, WaterField::Chalk};
}  // namespace

// The using directive stays inside the function so that these field names do not mix with those of
// the water profile, which are open to the rest of the file.
void CreateToolWaterNeededSchema(BDb* db) {
    using namespace WaterNeededField;
    auto* s = new BSchema(db, ToolId::WaterNeeded, "Tool.WaterNeeded");
    // Volumes are in fluid ounces: 384 is 3 gallons, and the batch of 640 is 5. The grain's 128
    // ounces are 8 pounds.
    Volume(s, MashWater, 384);
    Volume(s, TunLoss, 32);
    Volume(s, ExtraMash, 0);
    Volume(s, BoilOff, 96);
    Volume(s, KettleLoss, 64);
    Volume(s, TopUp, 0);
    Volume(s, Batch, 640);
    Volume(s, FermenterLoss, 64);
    s->AddDoubleRid(Grain, 0, 128);
    WeightUnits(s, Grain);
    // TotalWater compares the stored choice with Extract, which is 0, so the text for a brew
    // without a mash has to stay first.
    s->AddChoice(BrewType, "F_WN_BREW_TYPE", ResourceValues({6716, 6717, 6718}), Extract);
    s->AddDoubleRid(ShrinkPercent, 0, 4);
    s->SetUnitsText(ShrinkPercent, "%", 2);
    ComputedVolume(s, Absorbed, AbsorbedOf);
    ComputedVolume(s, Sparge, SpargeOf);
    ComputedVolume(s, PreBoil, PreBoilOf);
    ComputedVolume(s, Shrinkage, ShrinkageOf);
    ComputedVolume(s, AfterLoss, AfterLossOf);
    ComputedVolume(s, Total, TotalWater);
    Computed(s, BoilOffPercent, BoilOffPercentOf);
    s->SetUnitsText(BoilOffPercent, "%", 2);
    AddTemplates(s, {ToolId::WaterNeeded}, kWaterNeededFields);
}

void CreateToolWaterProfileSchema(BDb* db) {
    auto* s = new BSchema(db, ToolId::WaterProfile, "Tool.WaterProfile");
    Volume(s, SourceVolume, 640);
    Volume(s, DilutionVolume, 0);
    for (int id : {TargetName, DilutionName, SourceName}) Name(s, id);
    Ions(s, Source, true);
    Ions(s, Target, false);
    Ions(s, Dilution, false);
    s->AddBooleanRid(NoChalk, 0);
    for (int salt = 0; salt < kSaltCount; ++salt) {
        s->AddDoubleRid(Salts + salt, 0, 0);
        // Stored in ounces like other weights, but shown by an option of its own, as salt amounts
        // are small.
        s->SetUnitOptions(Salts + salt, UnitClass::Weight, Unit::Oz, kSaltWeightOption, 0);
    }
    ComputedIons(s, Result, kIonCount, Resulting, true);
    ComputedIons(s, Difference, kIonCount, Differing, false);
    ComputedIons(s, Contributions, 2 * kSaltCount, Contribution, false);
    Figure(s, Alkalinity, ResultAlkalinity, 0);
    Figure(s, Hardness, ResultHardness, 0);
    Figure(s, ResidualAlkalinity, Residual, 0);
    s->AddComputedString(RatioText, ResourceColumnName(RatioText), RatioTextOf, 0);
    Figure(s, Ratio, RatioOf, 1);
    s->AddComputedString(ColourRange, ResourceColumnName(ColourRange), ColourRangeOf, 0);
    AddTemplates(s, {ToolId::WaterProfile}, kWaterProfileFields);
}

// Sizes the salts to close the gap between the mixed waters and the target. The present salt
// amounts take no part in the gap and are overwritten, so running it twice gives the same answer.
void CalcWaterAdditions(BData& r) {
    const double v1 = r.GetDouble(SourceVolume), v2 = r.GetDouble(DilutionVolume);
    const bool useChalk = r.GetInt(NoChalk) == 0;
    // Starts at zero so that a profile without any water gets all its salts set to 0 by the loop
    // at the end.
    double perGallon[kSaltCount] = {};
    if (v1 + v2 > 0) {
        double gap[kIonCount];
        for (int ion = 0; ion < kIonCount; ++ion) {
            const double mixed = (r.GetDouble(Source + ion) * v1 + r.GetDouble(Dilution + ion) * v2) / (v1 + v2);
            // Equal volumes of source at 50 ppm and dilution at 0 ppm mix to 25, so a target of
            // 100 leaves a gap of 75. The gap is negative where the mix already exceeds the
            // target.
            gap[ion] = r.GetDouble(Target + ion) - mixed;
        }
        MatchWaterSalts(gap, perGallon, useChalk);
    }
    // The salts go into the source water but end up in the whole mix, so each is sized for it.
    for (int salt = 0; salt < kSaltCount; ++salt)
        r.SetDouble(Salts + salt, ConvertWeight(Unit::G, Unit::Oz, perGallon[salt]) * Gallons(v1 + v2));
}

double ProfileWaterVolume(BData& profile, ProfileWater which) {
    return profile.GetDouble(which == ProfileWater::Source ? SourceVolume : DilutionVolume);
}

// Copies the values, so later edits to the water do not reach the profile. The salts are left as
// they are and may need working out again.
void TakeWaterIntoProfile(BData& profile, ProfileWater which, BData& water) {
    const int first = IonsOf(which);
    for (int ion = 0; ion < kIonCount; ++ion) profile.SetDouble(first + ion, water.GetDouble(kWaterIons[ion]));
    const wxString name = water.GetStringValue(WaterField::Name);
    switch (which) {
        case ProfileWater::Source:
            profile.SetDouble(SourceVolume, water.GetDouble(WaterField::Amount));
            profile.SetString(SourceName, name);
            break;
        case ProfileWater::Dilution:
            profile.SetDouble(DilutionVolume, water.GetDouble(WaterField::Amount));
            profile.SetString(DilutionName, name);
            break;
        // A target is only a set of ions to aim for, so no volume is taken from it.
        case ProfileWater::Target: profile.SetString(TargetName, name); break;
    }
}

void PutSaltsIntoWater(BData& water, BData& profile) {
    for (int salt = 0; salt < kSaltCount; ++salt) water.SetDouble(kWaterSalts[salt], profile.GetDouble(Salts + salt));
    // The salt amounts are totals, not doses per gallon, so they mean something only together with
    // the volume they were meant for.
    water.SetDouble(WaterField::SaltVolume, profile.GetDouble(SourceVolume));
}

void PutResultIntoWater(BData& water, BData& profile) {
    // Stores the finished mix, with salts and dilution counted in. If both volumes are 0, every
    // ion is written as 0.
    for (int ion = 0; ion < kIonCount; ++ion) water.SetDouble(kWaterIons[ion], ResultIon(profile, ion));
    PutSaltsIntoWater(water, profile);
}
