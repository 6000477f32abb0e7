/*
 * Defines the MashStep record type: its fields, the texts derived from them, its XML import, icon
 * and colour, and its infusion temperature. The derived values use the step's own fields alone, so
 * the context copied from the mash must be up to date before they are read. CalcStepInfusionTemp
 * stores InfuseTemp, which the error text and the description then read, so it has to run again
 * after its inputs change. The water to grain ratio works both ways: reading it computes a figure,
 * and writing it changes the infusion amount.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/MashStepSchema.h"

#include <cmath>

#include "brewing/Kettlewise.h"
#include "brewing/MashThickness.h"
#include "brewing/OptionIds.h"
#include "brewing/ProfileTypeSupport.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"

namespace {
namespace S = MashStepField;

constexpr int kTemperatureOption = 7516;
constexpr int kWeightOption = 7517;
constexpr int kVolumeOption = 7518;
// Named because both the alias registration and SetRatioUnits need the same id.
constexpr int kWaterAlias = 7136;
// Above this the infusion water would have to boil.
constexpr double kBoilingF = 212.1;

// Addition is part of the water poured in, so the descriptions show this sum and not the bare
// infusion.
double TotalWater(BData& r) { return r.GetDouble(S::InfuseAmount) + r.GetDouble(S::Addition); }

// An empty text means no error. Negative water is tested first and hides the temperature message;
// the IsZero test keeps a tiny negative rounding remainder from being reported.
void ErrorText(BData& r, wxString& out) {
    out.clear();
    const double infusion = r.GetDouble(S::InfuseAmount);
    if (!IsZero(infusion) && infusion < 0)
        out = ResourceValue(8586);
    else if (r.GetDouble(S::InfuseTemp) > kBoilingF)
        out = ResourceValue(8587);
}

wxString WithUnits(const BData& r, int id) {
    wxString text;
    r.ToString(id, text, TextWithUnits);
    return text;
}

// Builds a sentence from resource fragments and formatted fields. An unknown step type leaves the
// text empty.
void Description(BData& r, wxString& out) {
    out.clear();
    switch (r.GetInt(S::StepType)) {
        case MashStepType::Infusion:
            if (r.GetDouble(S::InfuseTemp) > 212)
                out = ResourceValue(6692);
            else
                out << ResourceValue(6693) << WithUnits(r, S::TotalWater) << ResourceValue(6694)
                    << WithUnits(r, S::InfuseTemp);
            break;
        // With no water in the mash before this step there is nothing to draw off, so a different
        // text replaces the amount.
        case MashStepType::Decoction:
            if (IsZero(r.GetDouble(S::MashWater)))
                out = ResourceValue(6695);
            else
                out << ResourceValue(6696) << WithUnits(r, S::DecoctionAmount) << ResourceValue(6697);
            break;
        // The opening depends on whether water is added; the target temperature and ramp time
        // follow in both cases.
        case MashStepType::Temperature:
            if (IsZero(r.GetDouble(S::TotalWater)))
                out << ResourceValue(6699);
            else
                out << ResourceValue(6693) << WithUnits(r, S::TotalWater) << ResourceValue(6698);
            out << WithUnits(r, S::StepTemp) << ResourceValue(6700) << WithUnits(r, S::RampTime);
            break;
        default: break;
    }
}

// Decides between litres per kilogram and quarts per pound for a typed ratio. Any unit other than
// millilitres or litres counts as quarts per pound.
bool IsMetricMashWater() {
    const int unit = Corekit::GetOptions().GetInt(OptionId::MashWaterUnit);
    return unit == Unit::Ml || unit == Unit::L;
}

// The units text of the ratio follows the mash-water option; the display copy shows the same.
void SetRatioUnits(BSchema* schema, const wxString& unitsText, int decimals) {
    // Units are kept on the schema, not on the record, so a change here applies to all steps of
    // that schema. The alias is tested for because it is registered separately from the field.
    schema->SetUnitsText(S::WaterGrainRatio, unitsText, decimals);
    if (schema->HasField(kWaterAlias)) schema->SetUnitsText(kWaterAlias, unitsText, decimals);
}

// Divides the water in the mash after this step by the grain. A decoction only moves mash that is
// already there, so its infusion amount is left out. Reading the ratio also refreshes the units on
// the schema.
double RatioInUserUnits(BData& r) {
    const double grain = r.GetDouble(S::GrainWeight);
    double water = r.GetDouble(S::MashWater);
    if (r.GetInt(S::StepType) != MashStepType::Decoction) water += r.GetDouble(S::InfuseAmount);
    wxString unitsText;
    int decimals = 0;
    // With no grain the conversion still runs, on 0, because it also supplies the units text and
    // decimals; it just avoids dividing by zero.
    const double ratio = ConvertMashThickness(unitsText, decimals, IsZero(grain) ? 0 : water / grain);
    SetRatioUnits(r.GetSchema(), unitsText, decimals);
    return IsZero(grain) ? 0 : ratio;
}

// One function serves both directions: a nonzero getFlag formats the ratio into text, and zero
// takes text as typed and turns it back into an infusion amount.
void WaterGrainRatio(BData& r, wxString& text, int getFlag) {
    if (getFlag) {
        FormatNumber(text, 3, 0, RatioInUserUnits(r));
        return;
    }
    const double typed = ParseNumber(text, 0).value;
    // Converting one unit of each kind gives the factor to fluid ounces per ounce. For quarts per
    // pound that is 32 / 16 = 2, so a typed 1.25 becomes 2.5.
    const double flOzPerOz = IsMetricMashWater()
                                 ? typed * ConvertVolume(Unit::L, Unit::FlOz, 1) / ConvertWeight(Unit::Kg, Unit::Oz, 1)
                                 : typed * ConvertVolume(Unit::Qt, Unit::FlOz, 1) / ConvertWeight(Unit::Lb, Unit::Oz, 1);
    // Water already in the mash counts towards the ratio. At 2.5 with 160 oz of grain the mash
    // needs 400 fl oz, so with 300 already in, the infusion is 100. A ratio below what the mash
    // already holds gives a negative number here.
    const double infusion = r.GetDouble(S::GrainWeight) * flOzPerOz - r.GetDouble(S::MashWater);
    // A ratio shown rounded and typed back must not nudge the water.
    if (std::fabs(infusion - r.GetDouble(S::InfuseAmount)) > 1) r.SetDouble(S::InfuseAmount, infusion);
}

void AddFields(BSchema* s) {
    s->AddTextRid(S::Name, ResourceValue(6688));
    s->SetDisplayWidth(S::Name, CharsWide(35));
    // The position in the list is the stored value, so both this list and the alternative names
    // below must keep the order of the MashStepType constants.
    s->AddChoice(S::StepType, ResourceFieldName(S::StepType), ResourceValues({6689, 6690, 6691}), 0);
    s->SetAltChoices(S::StepType, {"Infusion", "Decoction", "Temperature"});
    AddStoredDouble(s, S::InfuseAmount, 0, Unit::FlOz, OptionId::MashWaterUnit, Kettlewise::ValidateAmount);
    AddStoredDouble(s, S::StepTemp, 154, Unit::F, kTemperatureOption, Kettlewise::ValidateTemperature);
    AddStoredDouble(s, S::StepTime, 40, 0, 0);
    s->SetDecimals(S::StepTime, 0);
    AddStoredDouble(s, S::RampTime, 4, 0, 0);
    s->SetDecimals(S::RampTime, 0);
    AddStoredDouble(s, S::Addition, 0, Unit::FlOz, OptionId::MashWaterUnit);
    s->AddComputedDoubleRid(S::TotalWater, TotalWater, FieldSystem);
    s->SetUnitOptions(S::TotalWater, 0, Unit::FlOz, OptionId::MashWaterUnit, 0);
    AddStoredDouble(s, S::TunSpecificHeat, 0, 0, 0);
    AddStoredDouble(s, S::TunVolume, 0, Unit::FlOz, kVolumeOption);
    AddStoredDouble(s, S::TunTemp, 72, Unit::F, kTemperatureOption);
    AddStoredDouble(s, S::TunWeight, 0, Unit::Oz, kWeightOption);
    // The 0 here makes CalcStepInfusionTemp treat a new step as the first of its mash until the
    // context is filled in.
    AddStoredDouble(s, S::PreviousTemp, 0, Unit::F, kTemperatureOption);
    AddStoredDouble(s, S::GrainTemp, 0, Unit::F, kTemperatureOption);
    AddStoredDouble(s, S::MashWater, 0, Unit::FlOz, OptionId::MashWaterUnit, Kettlewise::ValidateAmount);
    AddStoredDouble(s, S::GrainWeight, 0, Unit::Oz, kWeightOption, Kettlewise::ValidateWeight);
    AddStoredDouble(s, S::InfuseTemp, 120, Unit::F, kTemperatureOption, Kettlewise::ValidateTemperature);
    AddStoredDouble(s, S::DecoctionAmount, 0, Unit::FlOz, OptionId::MashWaterUnit, Kettlewise::ValidateAmount);
    s->AddComputedString(S::ErrorText, "F_MS_ERROR", ErrorText, 0);
    s->SetDisplayWidth(S::ErrorText, CharsWide(60));
    // A custom string, unlike the computed ones around it, can also be written, which is how a
    // typed ratio reaches InfuseAmount.
    s->AddCustomString(S::WaterGrainRatio, "F_MS_WATER_GRAIN", WaterGrainRatio, 0);
    s->SetDisplayWidth(S::WaterGrainRatio, CharsWide(7));
    s->AddComputedString(S::Description, "description", Description, 0);
    s->SetDisplayWidth(S::Description, CharsWide(50));
}

void AddNamesAndAliases(BSchema* s) {
    s->AddFieldName("name", S::Name);
    s->AddFieldName("type", S::StepType);
    s->AddFieldName("step_time", S::StepTime);
    s->AddFieldName("ramp_time", S::RampTime);
    // Read out in litres, the same unit ReadMashStepXmlTag expects for this tag.
    s->AddAlias(7133, "infuse_amount", S::InfuseAmount, 0, Unit::L);
    s->AddAlias(7134, "step_temp", S::StepTemp, 0, Unit::C);
    // A step stores one temperature, so end_temp repeats step_temp on output, and the reader
    // ignores it on input.
    s->AddAlias(7135, "end_temp", S::StepTemp, 0, Unit::C);
    s->AddAlias(kWaterAlias, "water_grain_ratio", S::WaterGrainRatio, FieldWithUnits, 0);
    s->AddAlias(7137, "decoction_amt", S::DecoctionAmount, FieldWithUnits, 0);
    // Despite the similar name this shows TotalWater, so it includes Addition, while infuse_amount
    // above does not.
    s->AddAlias(7138, "display_infuse_amt", S::TotalWater, FieldWithUnits, 0);
    s->AddAlias(7139, "infuse_temp", S::InfuseTemp, FieldWithUnits, 0);
    s->AddAlias(7140, "display_step_temp", S::StepTemp, FieldWithUnits, 0);
}

void AddMatchAndTemplate(BSchema* s) {
    static const int matchFields[] = {S::Name,     S::StepType, S::WaterGrainRatio, S::Description, S::StepTemp,
                                      S::StepTime, S::RampTime, S::InfuseTemp,      S::DecoctionAmount, 0};
    // Weights follow matchFields by position. Name and type together make 384000, the limit passed
    // below. The other seven add up to 124000, less than the type's 128000, so they cannot make up
    // for a different type.
    static const int matchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 1000};
    s->SetMatch(matchFields, matchWeights, 384000);
    // The previous step's temperature is listed twice; the dialog shows it once.
    static const int fields[] = {S::Name,      S::StepType,   S::InfuseAmount,    S::WaterGrainRatio,
                                 S::Description, S::StepTemp, S::StepTime,        S::RampTime,
                                 S::InfuseTemp,  S::DecoctionAmount, S::Addition, S::TotalWater,
                                 S::ErrorText,   S::TunSpecificHeat, S::TunVolume, S::TunWeight,
                                 S::PreviousTemp, S::TunTemp,  S::MashWater,      S::PreviousTemp,
                                 S::GrainTemp,   0};
    AddTemplates(s, {S::TypeId}, fields);
}
}  // namespace

// The ratio's units are set last because SetRatioUnits passes over the alias if it is not
// registered yet.
void CreateMashStepSchema(BDb* db) {
    auto* s = new BSchema(db, S::TypeId, "MashStep");
    AddForeignName(db, s, "MASH_STEP");
    s->xmlTagHook = ReadMashStepXmlTag;
    s->iconHook = GetMashStepIcon;
    AddFields(s);
    AddNamesAndAliases(s);
    AddMatchAndTemplate(s);
    // Until a step is read, the ratio's units follow the option from a typical 1.25.
    wxString unitsText;
    int decimals = 0;
    // Only the units text and decimals are wanted from this call; the converted number is dropped.
    ConvertMashThickness(unitsText, decimals, 1.25);
    SetRatioUnits(s, unitsText, decimals);
}

// Answers true for a tag it knows, even when nothing is stored, as with version and end_temp, and
// false for the rest.
bool ReadMashStepXmlTag(BData& r, const wxString& tagText, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagText.Lower();
    if (tag == "name") {
        r.SetString(S::Name, text);
    } else if (tag == "version" || tag == "end_temp") {
    } else if (tag == "type") {
        // An unrecognised word leaves the step type as it was, yet the tag still counts as
        // handled.
        const wxString word = text.Lower();
        if (word == "infusion")
            r.SetInt(S::StepType, MashStepType::Infusion);
        else if (word == "decoction")
            r.SetInt(S::StepType, MashStepType::Decoction);
        else if (word == "temperature")
            r.SetInt(S::StepType, MashStepType::Temperature);
    } else if (tag == "infuse_amount") {
        // Litres become fluid ounces, so 10 is stored as about 338.
        r.SetDouble(S::InfuseAmount, ConvertVolume(Unit::L, Unit::FlOz, XmlNumber(text)));
    } else if (tag == "step_temp") {
        // Celsius becomes Fahrenheit, so 65 is stored as 149.
        r.SetDouble(S::StepTemp, ConvertTemperature(Unit::C, Unit::F, XmlNumber(text)));
    } else if (tag == "step_time") {
        r.SetDouble(S::StepTime, XmlNumber(text));
    } else if (tag == "ramp_time") {
        r.SetDouble(S::RampTime, XmlNumber(text));
    } else {
        return false;
    }
    return true;
}

// Infusions and unknown types share the default icon, which is also the icon of the mash type
// itself.
int GetMashStepIcon(BData& r) {
    switch (r.GetInt(S::StepType)) {
        case MashStepType::Decoction: return 7414;
        case MashStepType::Temperature: return 7408;
        default: return 7434;
    }
}

MashRgb GetMashStepColour(const BData& r) {
    switch (r.GetInt(S::StepType)) {
        case MashStepType::Infusion: return {213, 246, 255};
        case MashStepType::Decoction: return {128, 229, 255};
        case MashStepType::Temperature: return {85, 221, 255};
        // The same colour as the ramps in the mash graph, so a step of unknown type does not stand
        // out from them.
        default: return {170, 238, 255};
    }
}

// Picks one of three cases by step type and previous temperature. PreviousTemp doubles as the
// marker for the first step, so later steps must have it filled in or they are computed as a
// strike.
void CalcStepInfusionTemp(BData& r) {
    if (r.GetInt(S::StepType) != MashStepType::Infusion) {
        // No hot water is worked out for these types, so the field simply follows the step
        // temperature and no old infusion figure remains.
        r.SetDouble(S::InfuseTemp, r.GetDouble(S::StepTemp));
    } else if (IsZero(r.GetDouble(S::PreviousTemp))) {
        // In the first step, grain and tun start at temperatures of their own, so both are passed
        // in. Addition is poured in along with the infusion and must be counted in the water to be
        // heated.
        r.SetDouble(S::InfuseTemp,
                    Kettlewise::StrikeTemp(r.GetDouble(S::Addition) + r.GetDouble(S::InfuseAmount), r.GetDouble(S::StepTemp),
                                           r.GetDouble(S::GrainWeight), r.GetDouble(S::GrainTemp), r.GetDouble(S::TunWeight),
                                           r.GetDouble(S::TunSpecificHeat), r.GetDouble(S::TunVolume),
                                           r.GetDouble(S::TunTemp)));
    } else {
        // Later on, the grain and the water already in the mash are taken at the previous step's
        // temperature, so the grain and tun starting temperatures drop out. Addition belongs to
        // the first step and is not counted here.
        r.SetDouble(S::InfuseTemp,
                    Kettlewise::InfusionTemp(r.GetDouble(S::InfuseAmount), r.GetDouble(S::StepTemp), r.GetDouble(S::MashWater),
                                             r.GetDouble(S::PreviousTemp), r.GetDouble(S::GrainWeight),
                                             r.GetDouble(S::TunWeight), r.GetDouble(S::TunSpecificHeat),
                                             r.GetDouble(S::TunVolume)));
    }
}
