/*
 * Builds the record types of four calculators. Each schema function adds stored inputs with
 * defaults and units, then binds result fields to getter functions from the unnamed namespace. A
 * getter receives the record, reads its inputs in fixed storage units such as ounces, fluid ounces
 * and degrees F, and returns its result in the storage unit declared for its field. The calorie
 * getters also rewrite their field's units text on the schema, so reading them changes state that
 * belongs to the record type and not to one record.
 */
#include "tools/CellarCalculators.h"

#include <algorithm>

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BrewFormulas.h"
#include "corekit/services/Units.h"
#include "recipe/CaloriesUnit.h"
#include "brewing/RecordTypeText.h"
#include "tools/ToolFields.h"
#include "tools/ToolIds.h"

namespace {
using namespace toolfields;

// --- Volume by weight -------------------------------------------------------------------------

double VolumeByWeight(BData& r) {
    using namespace WeightVolField;
    // Both weights start at 112 oz, so a new record shows a volume of 0 until the full weight
    // exceeds the empty one. A full weight below the empty one gives 0 too, not a negative volume.
    const double net = r.GetDouble(Full) - r.GetDouble(Empty);
    if (net <= 0) return 0;
    const double kilograms = ConvertWeight(Unit::Oz, Unit::Kg, net);
    const double gravity = r.GetDouble(Gravity);
    // Gravity counts as kilograms per litre: 80 oz net is 2.268 kg, which at 1.050 fills 2.16 L,
    // about 73 fl oz. A gravity of 0 or less can't be divided by, so the liquid then counts as
    // water.
    const double litres = gravity > 0 ? kilograms / gravity : kilograms;
    return ConvertVolume(Unit::L, Unit::FlOz, litres);
}

// --- Hop ageing -------------------------------------------------------------------------------

// Share of the loss that each storage kind lets happen: open, sealed, sealed and cold-packed.
double StorageFactor(int storage) {
    // Storage value 0 and any value not listed take the full loss; 1 lets three quarters of it
    // happen and 2 half.
    switch (storage) {
        case 1: return 0.75;
        case 2: return 0.5;
        default: return 1.0;
    }
}

// The storage temperature goes in as degrees F whatever the display unit: it is stored in F.
double AlphaAfterStorage(BData& r) {
    using namespace HopAgeField;
    // A month counts as 30 days, so 6 months go in as 180 and 1.5 months as 45.
    return HopAlphaAfterStorage(r.GetDouble(Alpha), r.GetDouble(StorageIndex), r.GetDouble(Temperature),
                                r.GetDouble(Months) * 30, StorageFactor(r.GetInt(Storage)));
}

// --- Attenuation ------------------------------------------------------------------------------

double OgOf(BData& r) { return r.GetDouble(AttenuationField::Og); }
double FgOf(BData& r) { return r.GetDouble(AttenuationField::Fg); }

double AbvOf(BData& r) { return AlcoholByVolume(OgOf(r), FgOf(r)); }
double AbwOf(BData& r) { return AlcoholByWeight(OgOf(r), FgOf(r)); }
double ApparentOf(BData& r) { return ApparentAttenuation(OgOf(r), FgOf(r)); }
double RealOf(BData& r) { return RealAttenuation(OgOf(r), FgOf(r)); }
double OriginalExtractOf(BData& r) { return PlatoFromSG(OgOf(r)); }
double ApparentExtractOf(BData& r) { return PlatoFromSG(FgOf(r)); }
double RealExtractOf(BData& r) { return RealExtract(OgOf(r), FgOf(r)); }

// Calories in the unit the volume option calls for; the field's units text follows that unit,
// so a changed option shows at the next reading.
double InCaloriesUnit(BData& r, int fieldId, double kcalPer12Oz) {
    wxString unitText;
    const double value = GetCaloriesUnit(unitText, kcalPer12Oz);
    r.GetSchema()->SetUnitsText(fieldId, unitText, 1);
    return value;
}

// The larger gravity stands in as the original, so a final gravity above the original counts as no
// fermentation: 1.010 and 1.048 go in as 1.048 and 1.048. The result stays in kcal per 12 oz, so
// that each caller converts it just once.
double AlcoholKcal(BData& r) { return AlcoholCalories(std::max(OgOf(r), FgOf(r)), FgOf(r)); }
double TotalCalories(BData& r) {
    const double kcal = AlcoholKcal(r) + ExtractCalories(std::max(OgOf(r), FgOf(r)), FgOf(r));
    return InCaloriesUnit(r, AttenuationField::Calories, kcal);
}
double CaloriesFromAlcohol(BData& r) { return InCaloriesUnit(r, AttenuationField::AlcoholCalories, AlcoholKcal(r)); }

// --- Carbonation ------------------------------------------------------------------------------

double Gallons(BData& r) { return r.GetDouble(CarbonationToolField::Volume) / 128; }
double KegPressure(BData& r) {
    using namespace CarbonationToolField;
    return Kettlewise::CarbonationPressure(r.GetDouble(Volumes), r.GetDouble(Temperature));
}
double BasePriming(BData& r) {
    using namespace CarbonationToolField;
    // The first argument picks the priming figure, false for the base amount and true for the
    // scaled one. The beer goes in as gallons: 640 fl oz is 5.
    return Kettlewise::PrimingSugar(false, r.GetDouble(Volumes), r.GetDouble(Temperature), Gallons(r));
}
double ScaledPriming(BData& r) {
    using namespace CarbonationToolField;
    return Kettlewise::PrimingSugar(true, r.GetDouble(Volumes), r.GetDouble(Temperature), Gallons(r));
}
// Half the base amount, as the recipe halves it for carbonation by a type-2 profile.
double HalfPriming(BData& r) { return BasePriming(r) * 0.5; }
double ReducedPriming(BData& r) { return BasePriming(r) / 1.099; }

// Each list closes with 0 and goes to AddTemplates with no separate count, so keep the 0 last when
// adding an id.
const int kWeightVolFields[] = {6830, 6831, 6832, 6833, 0};
const int kHopAgeFields[] = {6964, 6965, 6966, 6967, 6968, 6969, 6970, 0};
const int kAttenuationFields[] = {6949, 6950, 6951, 6952, 6953, 6954, 6955, 6956, 8225, 8226, 8227, 0};
const int kCarbonationFields[] = {6845, 6846, 6847, 6848, 6851, 6849, 6850, 9494, 0};
}  // namespace

void CreateToolWeightVolSchema(BDb* db) {
    using namespace WeightVolField;
    auto* s = new BSchema(db, ToolId::WeightVol, "Tool.WeightVol");
    s->AddDoubleRid(Full, 0, 112);
    WeightUnits(s, Full);
    s->AddDoubleRid(Empty, 0, 112);
    WeightUnits(s, Empty);
    s->AddDoubleRid(Gravity, 0, 1);
    GravityUnits(s, Gravity);
    Computed(s, Volume, VolumeByWeight);
    VolumeUnits(s, Volume);
    AddTemplates(s, {ToolId::WeightVol}, kWeightVolFields);
}

void CreateToolHopAgeSchema(BDb* db) {
    using namespace HopAgeField;
    auto* s = new BSchema(db, ToolId::HopAge, "Tool.HopAge");
    s->AddChoice(Storage, "Storage", ResourceValues({6598, 6599, 6600}), 0);
    s->AddStringRid(Name, 60, "Hops");
    s->AddDoubleRid(Alpha, 0, 6);
    PercentUnits(s, Alpha, 2);
    s->AddDoubleRid(StorageIndex, 0, 25);
    s->SetDecimals(StorageIndex, 1);
    s->AddDoubleRid(Months, 0, 6);
    s->SetDecimals(Months, 1);
    s->AddDoubleRid(Temperature, 0, 28);
    TemperatureUnits(s, Temperature, nullptr);
    Computed(s, AlphaLeft, AlphaAfterStorage);
    PercentUnits(s, AlphaLeft, 2);
    AddTemplates(s, {ToolId::HopAge}, kHopAgeFields);
}

void CreateToolAttenuationSchema(BDb* db) {
    namespace A = AttenuationField;
    auto* s = new BSchema(db, ToolId::Attenuation, "Tool.Attenuation");
    s->AddDoubleRid(A::Og, 0, 1.048);
    GravityUnits(s, A::Og);
    s->AddDoubleRid(A::Fg, 0, 1.01);
    GravityUnits(s, A::Fg);
    // The first entry has to name Getter: it fixes the element type of the braced list, and the
    // bare pairs after it are converted to that type. Keep the name if the entries are reordered.
    for (const Getter& r : {Getter{A::Abv, AbvOf}, {A::Abw, AbwOf}, {A::Apparent, ApparentOf}, {A::Real, RealOf}}) {
        Computed(s, r.id, r.get);
        s->SetUnitsText(r.id, "%", 1);
    }
    // Until a first reading sets the unit the volume option calls for.
    for (const Getter& r : {Getter{A::Calories, TotalCalories}, {A::AlcoholCalories, CaloriesFromAlcohol}}) {
        Computed(s, r.id, r.get);
        s->SetUnitsText(r.id, "kCal/12 oz ", 1);
    }
    for (const Getter& r : {Getter{A::OriginalExtract, OriginalExtractOf}, {A::RealExtract, RealExtractOf},
                            {A::ApparentExtract, ApparentExtractOf}}) {
        Computed(s, r.id, r.get);
        s->SetDecimals(r.id, 2);
    }
    AddTemplates(s, {ToolId::Attenuation}, kAttenuationFields);
}

void CreateToolCarbonationSchema(BDb* db) {
    using namespace CarbonationToolField;
    auto* s = new BSchema(db, ToolId::Carbonation, "Tool.Carbonation");
    // Volumes is the carbonation level, while Volume below is the amount of beer in fluid ounces.
    // The priming getters read both, so a mixed-up name would still compile.
    s->AddDoubleRid(Volumes, 0, 2.3);
    s->SetDecimals(Volumes, 1);
    s->SetValidator(Volumes, Kettlewise::ValidateCarbVolumes);
    s->AddDoubleRid(Temperature, 0, 68);
    TemperatureUnits(s, Temperature, Kettlewise::ValidateTemperature);
    s->AddDoubleRid(Volume, 0, 640);
    VolumeUnits(s, Volume);
    Computed(s, Pressure, KegPressure);
    // KegPressure's result is taken as PSI and converted for display from there. The validator
    // below checks a computed result, not something typed in.
    s->SetUnitOptions(Pressure, UnitClass::Pressure, Unit::PSI, kPressureOption, 0);
    s->SetValidator(Pressure, Kettlewise::ValidatePressure);
    for (const Getter& r : {Getter{Half, HalfPriming}, {Scaled, ScaledPriming}, {Base, BasePriming},
                              {Reduced, ReducedPriming}}) {
        Computed(s, r.id, r.get);
        WeightUnits(s, r.id, kPrimingWeightOption);
    }
    AddTemplates(s, {ToolId::Carbonation}, kCarbonationFields);
}
