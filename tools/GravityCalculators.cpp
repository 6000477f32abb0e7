/*
 * Builds the record types of five gravity calculators and holds the formulas behind their results.
 * Inputs are stored as specific gravity, fluid ounces and degrees F, and each getter converts to
 * Celsius, Plato or gallons only where its formula needs it. Getters call one another in place of
 * reading computed fields back: the refractometer's alcohol figures start from its corrected
 * gravity, and the boil-off results chain from water lost to cooling loss to final volume to final
 * gravity. A change to an early step therefore shows in the later ones.
 */
#include "tools/GravityCalculators.h"

#include <algorithm>

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BrewFormulas.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe/Refractometer.h"
#include "recipe/RecipeSchema.h"
#include "tools/ToolFields.h"
#include "tools/ToolIds.h"

namespace {
using namespace toolfields;
constexpr double kFlOzPerGallon = 128;

// --- Hydrometer -------------------------------------------------------------------------------

// The density of water relative to its value at the calibration temperature, as a cubic in
// degrees C; the reading is scaled by the difference between the two temperatures' terms.
double HydrometerCorrected(BData& r) {
    using namespace HydrometerField;
    const double g = r.GetDouble(Reading);
    const double ts = ConvertTemperature(Unit::F, Unit::C, r.GetDouble(SampleTemp));
    const double tc = ConvertTemperature(Unit::F, Unit::C, r.GetDouble(CalibrationTemp));
    // With both temperatures equal the terms cancel and the reading stands. A reading of 1.040
    // taken at 150 F on a 60 F hydrometer has tc 15.56 and ts 65.56, which gives a delta of about
    // 0.01865 and a corrected gravity of about 1.0594. Swapping tc and ts would turn the
    // correction's sign round.
    const double delta = 1.62860587e-5 * (tc - ts) - 5.84994855e-6 * (tc * tc - ts * ts) +
                         1.53243635e-8 * (tc * tc * tc - ts * ts * ts);
    return g + g * delta;
}

// --- Gravity adjustment -----------------------------------------------------------------------

// Gravity points one pound of extract gives in one gallon, by extract kind.
constexpr double kDryExtractPoints = 44;
constexpr double kLiquidExtractPoints = 36;
// Stands in for an empty volume, so that extract is worked out on a positive amount and dilution
// doesn't divide by zero.
constexpr double kSmallestVolume = 0.01;  // fl oz

double ExtractToAdd(BData& r) {
    using namespace GravityAdjField;
    const double points = (r.GetDouble(Target) - r.GetDouble(Gravity)) * 1000;
    // A wort already at or above the target needs no extract, and a negative amount is not shown.
    if (points <= 0) return 0;
    const double gallons = std::max(r.GetDouble(Volume), kSmallestVolume) / kFlOzPerGallon;
    const double perPound = r.GetInt(ExtractKind) == 1 ? kLiquidExtractPoints : kDryExtractPoints;
    // Points times gallons over points per pound gives pounds, and 16 turns them into ounces. From
    // 1.040 to 1.050 in 640 fl oz is 10 points in 5 gallons: 18.2 oz of dry extract or 22.2 oz of
    // liquid.
    return points * gallons * 16 / perPound;
}

// The volume that carries the current gravity points at the target's strength, less what is
// there. A target of plain water (1.000) has no such volume: nothing is shown to add.
double WaterToAdd(BData& r) {
    using namespace GravityAdjField;
    const double volume = r.GetDouble(Volume);
    const double targetPoints = (r.GetDouble(Target) - 1) * 1000;
    if (targetPoints == 0) return 0;
    const double currentPoints = (r.GetDouble(Gravity) - 1) * 1000;
    // For 640 fl oz at 1.060 and a target of 1.050, 60 * 640 / 50 is 768, so 128 fl oz are added.
    // A target above the current gravity would come out negative and is held at 0.
    return std::max(0.0, currentPoints * volume / targetPoints - volume);
}

// --- Refractometer ----------------------------------------------------------------------------

double RefractometerOffset() { return Corekit::GetOptions().GetDouble(RecipeOption::RefractometerZero); }

// Current gravity of fermenting wort from its original gravity and a reading taken now.
double FermentingGravity(double og, double brix) {
    const double ob = ConvertGravity(Unit::SG, Unit::Plato, og);
    const double f = brix;
    // An original extract of 12.4 Plato, about 1.050, and a reading of 6 give about 1.0075.
    return 1.001843 - 0.002318474 * ob - 7.775e-6 * ob * ob - 3.4e-8 * ob * ob * ob + 0.00574 * f +
           3.344e-5 * f * f + 8.6e-8 * f * f * f;
}

// Original gravity of fermenting wort from its hydrometer gravity and a reading taken now: the
// refractive index and the gravity give alcohol and real extract, Balling's relation the
// original extract.
double FermentingOriginalGravity(double gravity, double brix) {
    const double n = 1.33302 + 0.001427193 * brix + 5.791157e-6 * brix * brix;
    // Large terms nearly cancel here and in the next line, so rounding a coefficient or n shifts
    // the result badly. A reading of 6 at a gravity of 1.0075 has n near 1.34179 and gives about
    // 4.4 for alcohol by weight, 3.9 for real extract and 12.5 Plato for the original extract.
    const double abw = 937.8135 * n * n - 1805.1288 * n - 277.4 * gravity + 1017.5596;
    const double re = 410.8815 * n * n - 790.8732 * n + 129.8 * gravity + 194.5935;
    const double oe = (2.0665 * abw + re) / (1 + 0.010665 * abw);
    return ConvertGravity(Unit::Plato, Unit::SG, oe);
}

// The one Gravity input changes meaning with the calculation: it is the original gravity when the
// current one is sought, and the current gravity when the original is sought.
double RefractometerCorrected(BData& r) {
    using namespace RefractometerField;
    const double reading = r.GetDouble(Brix) - RefractometerOffset();
    switch (r.GetInt(Calculation)) {
        case CurrentGravity: return FermentingGravity(r.GetDouble(Gravity), reading);
        case OriginalGravity: return FermentingOriginalGravity(r.GetDouble(Gravity), reading);
        // Only this case divides by the refractometer factor. The two fermenting formulas take the
        // reading with just the zero offset removed.
        default: return ConvertGravity(Unit::Plato, Unit::SG, reading / RefractometerFactor());
    }
}

// The original and final gravity of the calculation; nothing for a reading of unfermented wort.
bool RefractometerGravities(BData& r, double& og, double& fg) {
    using namespace RefractometerField;
    const int calculation = r.GetInt(Calculation);
    if (calculation != CurrentGravity && calculation != OriginalGravity) return false;
    og = r.GetDouble(Gravity);
    fg = RefractometerCorrected(r);
    // The input was put in og and the computed gravity in fg; when the original gravity is what
    // was computed, the two have to change places before alcohol is worked out.
    if (calculation == OriginalGravity) std::swap(og, fg);
    return true;
}

double RefractometerAbv(BData& r) {
    double og = 0, fg = 0;
    return RefractometerGravities(r, og, fg) ? AlcoholByVolume(og, fg) : 0;
}

double RefractometerAbw(BData& r) {
    double og = 0, fg = 0;
    return RefractometerGravities(r, og, fg) ? AlcoholByWeight(og, fg) : 0;
}

// --- Dilution ---------------------------------------------------------------------------------

double DilutedVolume(BData& r) { return r.GetDouble(DilutionField::Volume) + r.GetDouble(DilutionField::Added); }

double DilutedGravity(BData& r) {
    using namespace DilutionField;
    const double gravity = r.GetDouble(Gravity);
    const double added = r.GetDouble(Added);
    // A negative amount added leaves the gravity as it was, though DilutedVolume still counts it.
    if (added < 0) return gravity;
    double total = r.GetDouble(Volume) + added;
    if (total == 0) total = kSmallestVolume;
    // Each liquid gives its gravity points by its share of the total. With 640 fl oz at 1.012 and
    // 256 added, water gives 640 / 896 * 0.012, or 1.0086; for kind 1 an added wort of 1.008
    // brings 0.0023 more, or 1.0109.
    double result = r.GetDouble(Volume) / total * (gravity - 1) + 1;
    if (r.GetInt(Kind) == 1) result += added / total * (r.GetDouble(AddedGravity) - 1);
    return result;
}

// --- Boil-off ---------------------------------------------------------------------------------

double BoilOffPerHour(BData& r) {
    return r.GetDouble(BoilOffField::Volume) * r.GetDouble(BoilOffField::RatePercent) / 100;
}
double BoilOffTotal(BData& r) {
    using namespace BoilOffField;
    // The 6000 is 60 minutes times 100 percent. The rate applies to the starting volume
    // throughout, not to what is left: 768 fl oz at 10 percent lose 76.8 in each hour.
    return r.GetDouble(Minutes) * r.GetDouble(RatePercent) * r.GetDouble(Volume) / 6000;
}
double BoilOffCooling(BData& r) {
    using namespace BoilOffField;
    // Shrinkage is taken from what remains after the boil: 4 percent of 691.2 fl oz is 27.6, which
    // leaves 663.6 from the starting 768.
    return r.GetDouble(ShrinkPercent) / 100 * (r.GetDouble(Volume) - BoilOffTotal(r));
}
double BoilOffFinalVolume(BData& r) { return r.GetDouble(BoilOffField::Volume) - BoilOffTotal(r) - BoilOffCooling(r); }
double BoilOffFinalGravity(BData& r) {
    using namespace BoilOffField;
    const double final = BoilOffFinalVolume(r);
    // Nothing left would mean dividing by zero, so plain water's gravity is returned. Otherwise
    // the points concentrate: 768 / 663.6 * 0.050 turns 1.050 into about 1.058.
    if (final == 0) return 1;
    return r.GetDouble(Volume) / final * (r.GetDouble(Gravity) - 1) + 1;
}

const int kHydrometerFields[] = {6826, 6827, 6828, 6829, 0};
const int kGravityAdjFields[] = {8867, 8868, 8869, 8870, 8871, 8872, 0};
const int kRefractometerFields[] = {6971, 6972, 6973, 6974, 7776, 7777, 9501, 0};
const int kDilutionFields[] = {6958, 6957, 6959, 6960, 6961, 6962, 6963, 0};
const int kBoilOffFields[] = {6939, 6940, 6941, 6942, 6943, 6944, 6945, 6946, 6947, 6948, 0};
}  // namespace

void CreateToolHydrometerSchema(BDb* db) {
    using namespace HydrometerField;
    auto* s = new BSchema(db, ToolId::Hydrometer, "Tool.Hydrometer");
    s->AddDoubleRid(Reading, 0, 1.04);
    GravityUnits(s, Reading);
    s->AddDoubleRid(SampleTemp, 0, 150);
    TemperatureUnits(s, SampleTemp, Kettlewise::ValidateTemperature);
    Computed(s, Corrected, HydrometerCorrected);
    GravityUnits(s, Corrected);
    s->AddDoubleRid(CalibrationTemp, 0, 60);
    TemperatureUnits(s, CalibrationTemp, Kettlewise::ValidateHydrometerTemp);
    AddTemplates(s, {ToolId::Hydrometer}, kHydrometerFields);
}

void CreateToolGravityAdjSchema(BDb* db) {
    using namespace GravityAdjField;
    auto* s = new BSchema(db, ToolId::GravityAdj, "Tool.GravityAdj");
    s->AddDoubleRid(GravityAdjField::Gravity, 0, 1.04);
    GravityUnits(s, GravityAdjField::Gravity);
    s->AddDoubleRid(GravityAdjField::Volume, 0, 640);
    VolumeUnits(s, GravityAdjField::Volume);
    s->AddDoubleRid(Target, 0, 1.05);
    GravityUnits(s, Target);
    // ExtractToAdd reads value 1 as liquid extract and any other as dry, so the default 0 means
    // dry.
    s->AddChoice(ExtractKind, "Type", ResourceValues({8873, 8874}), 0);
    Computed(s, Extract, ExtractToAdd);
    WeightUnits(s, Extract);
    Computed(s, Water, WaterToAdd);
    VolumeUnits(s, Water);
    AddTemplates(s, {ToolId::GravityAdj}, kGravityAdjFields);
}

void CreateToolRefractometerSchema(BDb* db) {
    using namespace RefractometerField;
    auto* s = new BSchema(db, ToolId::Refractometer, "Tool.Refractometer");
    s->AddChoice(Calculation, "Calculation", ResourceValues({6604, 6605, 6606}), 0);
    s->AddDouble(Brix, "brix_reading", 0, 10);
    s->SetUnitOptions(Brix, UnitClass::Refraction, Unit::Brix, toolfields::kRefractionOption, 0);
    s->SetValidator(Brix, Kettlewise::ValidateBrix);
    // The stored name says og, but the field holds the current gravity when the calculation seeks
    // the original one.
    s->AddDouble(RefractometerField::Gravity, "og_reading", 0, 1.02);
    GravityUnits(s, RefractometerField::Gravity);
    // The same stored gravity under its own label; it takes the unit and validator set above.
    s->AddAlias(OgAlias, ResourceFieldName(OgAlias), RefractometerField::Gravity, 0, 0);
    s->AddComputedDouble(Corrected, "corrected_gravity", RefractometerCorrected, FieldSystem);
    GravityUnits(s, Corrected);
    Computed(s, Abv, RefractometerAbv);
    s->SetUnitsText(Abv, "%", 2);
    Computed(s, Abw, RefractometerAbw);
    s->SetUnitsText(Abw, "%", 2);
    AddTemplates(s, {ToolId::Refractometer}, kRefractometerFields);
}

void CreateToolDilutionSchema(BDb* db) {
    using namespace DilutionField;
    auto* s = new BSchema(db, ToolId::Dilution, "Tool.Dilution");
    s->AddChoice(Kind, "Types", ResourceValues({6593, 6594}), 0);
    s->AddDoubleRid(DilutionField::Volume, 0, 640);
    VolumeUnits(s, DilutionField::Volume);
    s->AddDoubleRid(DilutionField::Gravity, 0, 1.012);
    GravityUnits(s, DilutionField::Gravity);
    s->AddDoubleRid(Added, 0, 256);
    VolumeUnits(s, Added);
    s->AddDoubleRid(AddedGravity, 0, 1.008);
    GravityUnits(s, AddedGravity);
    Computed(s, TotalVolume, DilutedVolume);
    VolumeUnits(s, TotalVolume);
    Computed(s, Result, DilutedGravity);
    GravityUnits(s, Result);
    AddTemplates(s, {ToolId::Dilution}, kDilutionFields);
}

void CreateToolBoilOffSchema(BDb* db) {
    using namespace BoilOffField;
    auto* s = new BSchema(db, ToolId::BoilOff, "Tool.BoilOff");
    s->AddDoubleRid(BoilOffField::Volume, 0, 768);
    VolumeUnits(s, BoilOffField::Volume);
    s->AddDoubleRid(BoilOffField::Gravity, 0, 1.05);
    GravityUnits(s, BoilOffField::Gravity);
    s->AddDoubleRid(RatePercent, 0, 10);
    PercentUnits(s, RatePercent, 1);
    s->AddDoubleRid(Minutes, 0, 60);
    s->SetUnitsText(Minutes, "min", 0);
    s->AddDoubleRid(ShrinkPercent, 0, 4);
    PercentUnits(s, ShrinkPercent, 1);
    for (const Getter& r : {Getter{PerHour, BoilOffPerHour}, {BoiledOff, BoilOffTotal},
                              {CoolingLoss, BoilOffCooling}, {Final, BoilOffFinalVolume}}) {
        Computed(s, r.id, r.get);
        VolumeUnits(s, r.id);
    }
    Computed(s, FinalGravity, BoilOffFinalGravity);
    GravityUnits(s, FinalGravity);
    AddTemplates(s, {ToolId::BoilOff}, kBoilOffFields);
}
