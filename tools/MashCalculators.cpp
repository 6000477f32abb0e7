/*
 * Builds the record types of four mash calculators, for infusion, mash adjustment, decoction and
 * mash pH, and works out their results. The first three pass stored inputs to Kettlewise heat
 * formulas and add a thickness whose units text is refreshed as it is read. The pH tool instead
 * shows text: CalcMashPhAcid works out an amount for the mash or the sparge, and FormatMashPhAcid
 * words it in the unit that suits the chosen acid. The two must agree on that unit, because the
 * amount passed between them is a bare number.
 */
#include "tools/MashCalculators.h"

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashThickness.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "tools/ToolFields.h"
#include "tools/ToolIds.h"

namespace {
using namespace toolfields;

// Mash water has a display unit of its own, which also makes the thickness metric or not.
constexpr int kMashVolumeOption = 7519;

// Amounts are validated unless a caller passes nullptr, as the pH tool does for both of its
// waters; this helper then sets no validator on the field.
void MashVolumeUnits(BSchema* s, int id, BFieldValidator validator = Kettlewise::ValidateAmount) {
    s->SetUnitOptions(id, UnitClass::Volume, Unit::FlOz, kMashVolumeOption, 0);
    if (validator) s->SetValidator(id, validator);
}

void Temperature(BSchema* s, int id, double defaultF) {
    s->AddDoubleRid(id, 0, defaultF);
    TemperatureUnits(s, id, Kettlewise::ValidateTemperature);
}
void MashVolume(BSchema* s, int id, double defaultFlOz) {
    s->AddDoubleRid(id, 0, defaultFlOz);
    MashVolumeUnits(s, id);
}
void Weight(BSchema* s, int id, double defaultOz) {
    s->AddDoubleRid(id, 0, defaultOz);
    WeightUnits(s, id);
}
void SpecificHeat(BSchema* s, int id, double value) {
    s->AddDoubleRid(id, 0, value);
    s->SetDecimals(id, 2);
    s->SetValidator(id, Kettlewise::ValidateFraction);
}

// Water over grain in the unit the mash-water option calls for. The unit text is the record
// type's, so it is written on every reading to follow an option changed since.
double ThicknessOf(BData& r, int fieldId, double waterFlOz, double grainOz) {
    wxString unitText;
    int decimals = 0;
    // Without grain the ratio is set to 0 to avoid dividing by zero. Otherwise it is fluid ounces
    // per ounce: 320 over 144 goes in as 2.22. The call fills unitText and decimals, so it must
    // come before SetUnitsText.
    const double value = ConvertMashThickness(unitText, decimals, grainOz == 0 ? 0 : waterFlOz / grainOz);
    r.GetSchema()->SetUnitsText(fieldId, unitText, decimals);
    return value;
}
// The units text a record type starts with, from a typical ratio, until a first reading.
void ThicknessUnits(BSchema* s, int id, double ratio) {
    wxString unitText;
    int decimals = 0;
    // Only the unit text and decimals are wanted here, so the converted ratio is dropped.
    ConvertMashThickness(unitText, decimals, ratio);
    s->SetUnitsText(id, unitText, decimals);
}

// --- Infusion ---------------------------------------------------------------------------------

bool IntoMash(BData& r) { return r.GetInt(InfusionField::Calculation) != InfusionField::FirstInfusion; }
// The water the mash holds once the infusion is in.
double InfusionWater(BData& r) {
    using namespace InfusionField;
    // MashWater is left out for a first infusion even if the record still holds a value: with 320
    // in Water and 100 in MashWater the total is 320 for a first infusion and 420 for a later one.
    return r.GetDouble(Water) + (IntoMash(r) ? r.GetDouble(MashWater) : 0);
}

double InfusionTotal(BData& r) { return InfusionWater(r) + Kettlewise::GrainVolume(r.GetDouble(InfusionField::Grain)); }

// The vessel volume passed is the mash volume itself, so the formulas count the whole tun.
double InfusionWaterTemp(BData& r) {
    using namespace InfusionField;
    const double vessel = InfusionTotal(r);
    if (!IntoMash(r))
        return Kettlewise::StrikeTemp(r.GetDouble(Water), r.GetDouble(Target), r.GetDouble(Grain),
                                      r.GetDouble(GrainTemp), r.GetDouble(Tun), r.GetDouble(TunHeat), vessel,
                                      r.GetDouble(GrainTemp));
    // This formula takes its arguments in another order than StrikeTemp does: mash water and
    // temperature come before the grain. The arguments are plain doubles, so a swapped pair would
    // compile unnoticed.
    return Kettlewise::InfusionTemp(r.GetDouble(Water), r.GetDouble(Target), r.GetDouble(MashWater),
                                    r.GetDouble(GrainTemp), r.GetDouble(Grain), r.GetDouble(Tun),
                                    r.GetDouble(TunHeat), vessel);
}

double InfusionThickness(BData& r) {
    return ThicknessOf(r, InfusionField::Thickness, InfusionWater(r), r.GetDouble(InfusionField::Grain));
}

// --- Mash adjustment --------------------------------------------------------------------------

double MashAdjustAdded(BData& r) {
    using namespace MashAdjustField;
    // The last argument is derived from the water alone, 1.5 * 320 = 480 fl oz by default; the
    // grain has no part in it, unlike the vessel volume of an infusion.
    return Kettlewise::MashAdjustWater(r.GetDouble(WaterTemp), r.GetDouble(Target), r.GetDouble(Water),
                                       r.GetDouble(MashTemp), r.GetDouble(Grain), r.GetDouble(Tun),
                                       r.GetDouble(TunHeat), 1.5 * r.GetDouble(Water));
}

double MashAdjustThickness(BData& r) {
    using namespace MashAdjustField;
    // Thickness is that of the mash after the adjustment, so the added water is worked out again
    // here and counted in.
    return ThicknessOf(r, Thickness, r.GetDouble(Water) + MashAdjustAdded(r), r.GetDouble(Grain));
}

// --- Decoction --------------------------------------------------------------------------------

double DecoctionPulled(BData& r) {
    using namespace DecoctionField;
    return Kettlewise::DecoctionAmount(r.GetDouble(Target), r.GetDouble(Water), r.GetDouble(MashTemp),
                                       r.GetDouble(Grain), r.GetDouble(Tun), r.GetDouble(TunHeat),
                                       1.2 * r.GetDouble(Water), r.GetDouble(BoilTemp));
}

double DecoctionThickness(BData& r) {
    using namespace DecoctionField;
    // The pulled amount is left out, since a decoction takes from the mash and brings in no new
    // water.
    return ThicknessOf(r, Thickness, r.GetDouble(Water), r.GetDouble(Grain));
}

// --- Mash pH ----------------------------------------------------------------------------------

constexpr int kAcidStrengthDefault = 88;

// Mash and sparge share the calculation and the wording; only the mode differs between these two
// getters.
void MashPhAcidText(BData& r, wxString& out) { FormatMashPhAcid(r, out, CalcMashPhAcid(r, MashPhAcidFor::Mash)); }
void SpargeAcidText(BData& r, wxString& out) { FormatMashPhAcid(r, out, CalcMashPhAcid(r, MashPhAcidFor::Sparge)); }

void Ph(BSchema* s, int id, double value) {
    s->AddDoubleRid(id, 0, value);
    s->SetDecimals(id, 2);
}

const int kInfusionFields[] = {6834, 6835, 6836, 6838, 6839, 6840, 6841, 6842, 6843, 6837, 6844, 0};
const int kMashAdjustFields[] = {6930, 6931, 6932, 6933, 6934, 6935, 6936, 6937, 6938, 0};
const int kDecoctionFields[] = {6921, 6922, 6923, 6924, 6925, 6929, 6926, 6927, 6928, 0};
const int kMashPhFields[] = {9230, 9229, 9437, 9233, 10013, 9234, 9235, 9236, 9240, 9251, 9262, 9261, 0};
}  // namespace

void CreateToolInfusionSchema(BDb* db) {
    using namespace InfusionField;
    auto* s = new BSchema(db, ToolId::Infusion, "Tool.Infusion");
    s->AddChoice(Calculation, "Calc", ResourceValues({6530, 6531}), FirstInfusion);
    Temperature(s, Target, 152);
    MashVolume(s, Water, 320);
    MashVolume(s, MashWater, 0);
    Weight(s, Grain, 144);
    Temperature(s, GrainTemp, 112);
    Weight(s, Tun, 144);
    SpecificHeat(s, TunHeat, 0.3);
    Computed(s, Total, InfusionTotal);
    MashVolumeUnits(s, Total);
    Computed(s, WaterTemp, InfusionWaterTemp);
    TemperatureUnits(s, WaterTemp, Kettlewise::ValidateTemperature);
    Computed(s, Thickness, InfusionThickness);
    ThicknessUnits(s, Thickness, 1.25);
    AddTemplates(s, {ToolId::Infusion}, kInfusionFields);
}

void CreateToolMashAdjustSchema(BDb* db) {
    using namespace MashAdjustField;
    auto* s = new BSchema(db, ToolId::MashAdjust, "Tool.MashAdjust");
    MashVolume(s, Water, 320);
    Weight(s, Grain, 144);
    Temperature(s, MashTemp, 152);
    Weight(s, Tun, 160);
    SpecificHeat(s, TunHeat, 0.3);
    Temperature(s, Target, 154);
    Temperature(s, WaterTemp, 212);
    Computed(s, Added, MashAdjustAdded);
    MashVolumeUnits(s, Added);
    Computed(s, Thickness, MashAdjustThickness);
    ThicknessUnits(s, Thickness, 1);
    AddTemplates(s, {ToolId::MashAdjust}, kMashAdjustFields);
}

void CreateToolDecoctionSchema(BDb* db) {
    using namespace DecoctionField;
    auto* s = new BSchema(db, ToolId::Decoction, "Tool.Decoction");
    Temperature(s, Target, 154);
    MashVolume(s, Water, 320);
    Weight(s, Grain, 144);
    Temperature(s, MashTemp, 112);
    Weight(s, Tun, 144);
    SpecificHeat(s, TunHeat, 0.18);
    Temperature(s, BoilTemp, 212);
    // A target below the mash gives a negative volume, which the amount validator flags.
    Computed(s, Pulled, DecoctionPulled);
    MashVolumeUnits(s, Pulled);
    Computed(s, Thickness, DecoctionThickness);
    AddTemplates(s, {ToolId::Decoction}, kDecoctionFields);
}

void CreateToolMashPhSchema(BDb* db) {
    using namespace MashPhField;
    auto* s = new BSchema(db, ToolId::MashPh, "Tool.MashPh");
    Ph(s, PhBefore, 5.6);
    s->AddDoubleRid(MashWater, 0, 384);
    MashVolumeUnits(s, MashWater, nullptr);
    s->AddDoubleRid(SpargeWater, 0, 384);
    MashVolumeUnits(s, SpargeWater, nullptr);
    s->AddDoubleRid(Grain, 0, 160);
    // This is the option that FormatMashPhAcid reads for acidulated malt, so the malt is shown in
    // the same unit as the grain.
    s->SetUnitOptions(Grain, UnitClass::Weight, Unit::Oz, kWeightOption, 0);
    s->AddDoubleRid(Bicarbonate, 0, 0);
    s->SetUnitsText(Bicarbonate, "ppm", 0);
    s->SetValidator(Bicarbonate, Kettlewise::ValidateWaterIon);
    Ph(s, SpargePh, 7.5);
    Ph(s, Target, 5.3);
    // The same lists as a recipe's acid and the equipment's acid model.
    s->AddChoice(Acid, "F_PH_ACID", ResourceValues({9285, 9238, 9383, 9239}), NoAcid);
    s->AddChoice(Model, "F_PH_MODEL", ResourceValues({10014, 10015}), 0);
    s->AddDoubleRid(Strength, 0, kAcidStrengthDefault);
    s->SetUnitsText(Strength, "%", 1);
    // These results are strings because their unit depends on the acid: millilitres for a liquid
    // one, a weight for acidulated malt, and a dash for none.
    s->AddComputedString(MashAcid, ResourceColumnName(MashAcid), MashPhAcidText, FieldSystem);
    s->AddComputedString(SpargeAcid, ResourceColumnName(SpargeAcid), SpargeAcidText, FieldSystem);
    AddTemplates(s, {ToolId::MashPh}, kMashPhFields);
}

// Returns the acid needed to reach the target, which FormatMashPhAcid takes as millilitres for
// lactic and phosphoric acid and as grams for acidulated malt. No acid, or a mash pH already below
// the target, gives 0.
double CalcMashPhAcid(BData& r, MashPhAcidFor mode) {
    using namespace MashPhField;
    const int acid = r.GetInt(Acid);
    if (acid == NoAcid) return 0;
    const double drop = r.GetDouble(PhBefore) - r.GetDouble(Target);
    if (drop < 0) return 0;
    // Acidulated malt goes into the mash only.
    if (acid == AcidMalt && mode == MashPhAcidFor::Sparge) return 0;
    const int model = r.GetInt(Model);
    const double strength = r.GetDouble(Strength);
    const double litres = ConvertVolume(Unit::FlOz, Unit::L, r.GetDouble(MashWater));
    const double kilograms = ConvertWeight(Unit::Oz, Unit::Kg, r.GetDouble(Grain));
    // Buffering depends on litres of water per kilogram of grain: 384 fl oz on 160 oz is 11.36 L
    // on 4.54 kg, or 2.5. A missing grain weight counts as 0.1 kg to keep the division defined.
    const double buffer = Kettlewise::MaltAcidity(model, litres / (kilograms == 0 ? 0.1 : kilograms));
    // The dose is worked out per litre and then scaled to the mash water. For a drop from 5.6 to
    // 5.3, 0.3 is divided by the buffer.
    if (mode == MashPhAcidFor::Mash) return litres * Kettlewise::AcidVolume(acid, model, drop / buffer, strength);

    const double spargeLitres = ConvertVolume(Unit::FlOz, Unit::L, r.GetDouble(SpargeWater));
    const double bicarbonate = r.GetDouble(Bicarbonate), from = r.GetDouble(SpargePh), to = r.GetDouble(Target);
    // The sparge has no grain to buffer it, so the need comes from bicarbonate and the two pH
    // values. Model 1 takes one formula and any other value the second.
    const double equivalents = model == 1 ? Kettlewise::AlkalinityAcid(acid, bicarbonate, from, to)
                                          : Kettlewise::CarbonateShift(bicarbonate, from, to);
    // Strength goes from percent to a fraction, 88 to 0.88. The floor of 1 percent keeps the
    // division below from meeting zero.
    const double w = (strength > 1 ? strength : 1) / 100;
    const double perStrength = spargeLitres * equivalents / w;
    // The phosphoric density term here is 0.365 w², as the sparge figure has always used.
    if (acid == Phosphoric) return perStrength * 0.098 / (0.365 * w * w + 0.49 * w + 1) * 1000;
    // Dividing by the density term turns weight into volume; at 88 percent it is 0.237 * 0.88 + 1,
    // about 1.209. The 1000 turns litres into millilitres.
    if (acid == Lactic) return perStrength * 0.09009 / (0.237 * w + 1) * 1000;
    // Acidulated malt has returned by now in either mode, so only an acid value not handled above
    // ends here.
    return 0;
}

void FormatMashPhAcid(BData& r, wxString& out, double amount) {
    using namespace MashPhField;
    wxString text;
    const int acid = r.GetInt(Acid);
    if (acid == Lactic || acid == Phosphoric) {
        FormatNumber(text, GetUnitDefaultDecimals(Unit::Ml), 0, amount);
        text << " " << GetUnitName(Unit::Ml);
    } else if (acid == AcidMalt) {
        const int unit = Corekit::GetOptions().GetInt(kWeightOption);
        // Pounds get a combined pounds and ounces text; other units get a plain number with the
        // unit's default decimals.
        if (unit == Unit::Lb) {
            FormatLbsOz(text, ConvertWeight(Unit::G, Unit::Lb, amount));
        } else {
            FormatNumber(text, GetUnitDefaultDecimals(unit), 0, ConvertWeight(Unit::G, unit, amount));
            const wxString name = GetUnitName(unit);
            if (!name.empty()) text << " " << name;
        }
    } else {
        text = " - ";
    }
    // The text built here replaces whatever out held, and a leading space is put before every
    // result, the dash included.
    out = " " + text;
}
