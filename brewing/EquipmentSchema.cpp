/*
 * Defines the equipment profile: its stored volumes, weights and percentages, the figures computed
 * from them, and the rules for reading it from files. CreateEquipmentSchema adds the fields first,
 * then the names, match lists and templates that refer to their ids. While a profile is read,
 * ReadEquipmentXmlTag takes one tag at a time and FixEquipmentAfterRead then settles the boil-off,
 * guided by the BoilOffFixed state they share. The computed volumes and RecalcEquipment go through
 * TotalBoilOff, so hourly and whole-boil figures are treated alike.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/EquipmentSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "brewing/Kettlewise.h"
#include "brewing/ProfileTypeSupport.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"

namespace {
namespace E = EquipmentField;

constexpr int kVolumeOption = 7518;
constexpr int kWeightOption = 7517;
constexpr int kLengthOption = 9799;
constexpr int kLengthDecimalsOption = 9803;

// Gives the loss over the whole boil in fluid ounces. An hourly rate is scaled by the boil time,
// so 64 an hour over 90 minutes is 64 * 1.5 = 96; otherwise BoilOff already is the total and the
// time does not matter.
double TotalBoilOff(BData& r) {
    const double rate = r.GetDouble(E::BoilOff);
    return r.GetInt(E::BoilOffHourly) ? rate * (r.GetDouble(E::BoilTime) / 60) : rate;
}

// Percent of the boil size lost per hour. The defaults give 64 * 100 / (768 * 1) = 8.33. With an
// hourly rate the time cancels out, so 90 minutes gives the same; with a fixed total of 64 it
// falls to 6400 / (768 * 1.5) = 5.56.
double EvapRate(BData& r) {
    double boil = r.GetDouble(E::BoilSize);
    // Stands in for an empty or negative size to keep the divisor above zero.
    if (boil <= 0) boil = 1;
    double hours = r.GetDouble(E::BoilTime) / 60;
    // A boil time of zero counts as one hour in the divisor only. TotalBoilOff still sees the
    // zero, so an hourly rate then yields 0 percent.
    if (hours == 0) hours = 1;
    return TotalBoilOff(r) * 100 / (boil * hours);
}

// Shrinkage applies to what is left after the boil, not to the full boil size: the defaults give 4
// * (768 - 64) / 100 = 28.16 fluid ounces.
double CoolLoss(BData& r) {
    return r.GetDouble(E::CoolingLossPct) * (r.GetDouble(E::BoilSize) - TotalBoilOff(r)) / 100;
}
double FinalVolume(BData& r) { return r.GetDouble(E::BatchSize) - r.GetDouble(E::FermenterLoss); }
double PostBoilVolume(BData& r) { return r.GetDouble(E::BoilSize) - TotalBoilOff(r); }
double BatchPlusTrub(BData& r) { return r.GetDouble(E::BatchSize) + r.GetDouble(E::TrubChillerLoss); }

void EquipmentTip(BData& r, wxString& out) {
    r.ToString(E::Name, out, 0);
    out << '\n' << WrappedText(r, E::Notes, 50, 4);
}

// The same text for each profile, which is why the record is not looked at.
void EquipmentTypeText(BData&, wxString& out) { out = ResourceValue(6728); }

// The default is given in fluid ounces, the unit volumes are stored in; the option decides the
// unit shown.
void AddVolume(BSchema* s, int id, double defaultValue) {
    AddStoredDouble(s, id, defaultValue, Unit::FlOz, kVolumeOption, Kettlewise::ValidateAmount);
}

void AddPercent(BSchema* s, int id, double defaultValue) {
    s->AddDoubleRid(id, 0, defaultValue);
    s->SetUnitsText(id, "%", 2);
    s->SetValidator(id, Kettlewise::ValidatePercent);
}

// The getter must return fluid ounces, since the result is converted for display just as a stored
// volume is.
void AddComputedVolume(BSchema* s, int id, BFieldDoubleGetter getter) {
    s->AddComputedDoubleRid(id, getter, FieldSystem);
    s->SetUnitOptions(id, 0, Unit::FlOz, kVolumeOption, 0);
    s->SetValidator(id, Kettlewise::ValidateAmount);
}

void AddFields(BSchema* s) {
    s->AddTextRid(E::Name, ResourceValue(6682));
    s->SetDisplayWidth(E::Name, CharsWide(40));
    // The position in this list is the stored value, and IsEquipmentTypeCompatible gives meaning
    // to the ranges 0, 1 to 3 and above 3. Reordering or inserting texts would change which
    // recipes a profile fits.
    s->AddChoice(E::EquipmentType, ResourceFieldName(E::EquipmentType),
                 ResourceValues({9824, 6716, 6717, 6718, 9503, 9502, 9504}), 0);
    s->AddBooleanRid(E::ShowDetails, 0);
    AddVolume(s, E::TunVolume, 640);
    AddStoredDouble(s, E::TunWeight, 160, Unit::Oz, kWeightOption, Kettlewise::ValidateWeight);
    s->AddBooleanRid(E::BoilOffHourly, 1);
    s->AddDoubleRid(E::TunSpecificHeat, 0, 0.3);
    AddVolume(s, E::LauterDeadspace, 0);
    AddVolume(s, E::MashAddition, 0);
    s->AddBooleanRid(E::AdjustDeadspace, 0);
    s->AddBooleanRid(E::CalcBoilVolume, 1);
    AddVolume(s, E::BoilSize, 768);
    s->AddDoubleRid(E::BoilTime, 0, 60);
    s->SetDecimals(E::BoilTime, 0);
    // Holds a percentage read from a file until FixEquipmentAfterRead turns it into the BoilOff
    // volume; the computed figures do not use it.
    AddPercent(s, E::EvapPercent, 10);
    s->AddChoice(E::AcidModel, ResourceFieldName(E::AcidModel), ResourceValues({10014, 10015}), 0);
    // Carries three states despite being declared as a boolean: 0 for a whole-boil figure still to
    // be converted, -1 for a percentage just read from XML, and 1 for a settled hourly or fixed
    // BoilOff.
    s->AddBooleanRid(E::BoilOffFixed, 0);
    AddVolume(s, E::BoilOff, 64);
    AddVolume(s, E::TrubChillerLoss, 0);
    AddPercent(s, E::CoolingLossPct, 4);
    AddVolume(s, E::TopUpKettle, 0);
    AddVolume(s, E::BatchSize, 640);
    AddVolume(s, E::FermenterLoss, 0);
    AddVolume(s, E::TopUpWater, 0);
    AddPercent(s, E::Efficiency, 72);
    AddPercent(s, E::HopUtilization, 100);
    s->AddTextRid(E::Notes, "");
    s->SetDisplayWidth(E::Notes, CharsWide(65), LinesHigh(4));
    s->AddDoubleRid(E::Elevation, 0, 0);
    s->SetUnitOptions(E::Elevation, 0, Unit::Ft, kLengthOption, kLengthDecimalsOption);
    s->SetDecimals(E::Elevation, 0);
    s->AddBooleanRid(E::CoolingHopUse, 0);
    s->AddIntRid(E::CoolingMinutes, 0);

    s->AddComputedDoubleRid(E::EvapRate, EvapRate, FieldSystem);
    s->SetUnitsText(E::EvapRate, "%/hour", 1);
    s->SetValidator(E::EvapRate, Kettlewise::ValidatePercent);
    AddComputedVolume(s, E::TotalBoilOff, TotalBoilOff);
    AddComputedVolume(s, E::CoolLoss, CoolLoss);
    AddComputedVolume(s, E::FinalVolume, FinalVolume);
    AddComputedVolume(s, E::PostBoilVolume, PostBoilVolume);
    AddComputedVolume(s, E::BatchPlusTrub, BatchPlusTrub);
    // Reading this field has a side effect: its getter stores a new BoilSize. The value returned
    // is 0 in either case and carries no information.
    s->AddComputedDoubleRid(E::Recalc, RecalcEquipment, FieldSystem);
    s->AddComputedString(GenericId::TipText, "TipText", EquipmentTip, 0);
    s->AddComputedString(GenericId::TypeText, "Ing Type", EquipmentTypeText, 0);
    s->AddComputedString(GenericId::Percent, "Percent", GetDashText, 0);
    s->AddComputedString(GenericId::Bitterness, "IBU", GetDashText, 0);
    s->AddComputedString(GenericId::Price, "Price", GetDashText, 0);
}

void AddNamesAndAliases(BSchema* s) {
    s->AddFieldName("name", E::Name);
    s->AddFieldName("tun_specific_heat", E::TunSpecificHeat);
    s->AddFieldName("adj_tun_deadspace", E::AdjustDeadspace);
    s->AddFieldName("calc_boil_volume", E::CalcBoilVolume);
    s->AddFieldName("boil_time", E::BoilTime);
    s->AddFieldName("acid_model", E::AcidModel);
    s->AddFieldName("cooling_loss_pct", E::CoolingLossPct);
    s->AddFieldName("fermenter_loss", E::FermenterLoss);
    s->AddFieldName("brewhouse_efficiency", E::Efficiency);
    s->AddFieldName("hop_utilization", E::HopUtilization);
    s->AddFieldName("notes", E::Notes);
    s->AddFieldName("evap_rate", E::EvapRate);
    // The name leads to the computed total for the whole boil, not to the stored BoilOff, which
    // may be a rate per hour.
    s->AddFieldName("boil_off", E::TotalBoilOff);
    s->AddFieldName("cool_loss", E::CoolLoss);
    s->AddFieldName("final_vol", E::FinalVolume);

    // An alias to register: its own id and name, and the field it mirrors. The display copies
    // leave unit at 0 and are shown with units text; the BeerXML ones name a fixed unit instead.
    struct Copy {
        int id;
        const char* name;
        int source;
        int unit = 0;
    };
    static const Copy displayCopies[] = {
        {7107, "display_boil_size", E::BoilSize},       {7106, "display_batch_size", E::BatchSize},
        {7108, "display_tun_volume", E::TunVolume},     {7109, "display_tun_weight", E::TunWeight},
        {7110, "display_top_up_water", E::TopUpWater},  {7111, "display_trub_chiller_loss", E::TrubChillerLoss},
        {7112, "display_lauter_deadspace", E::LauterDeadspace},
        {9300, "display_mash_addition", E::MashAddition}, {7114, "display_top_up_kettle", E::TopUpKettle},
    };
    for (const Copy& c : displayCopies) s->AddAlias(c.id, c.name, c.source, FieldWithUnits, 0);
    // BeerXML copies in the fixed units of that format.
    static const Copy beerXmlCopies[] = {
        {7116, "boil_size", E::BoilSize, Unit::L},     {7115, "batch_size", E::BatchSize, Unit::L},
        {7117, "tun_volume", E::TunVolume, Unit::L},   {7118, "tun_weight", E::TunWeight, Unit::Kg},
        {7119, "top_up_water", E::TopUpWater, Unit::L}, {7120, "trub_chiller_loss", E::TrubChillerLoss, Unit::L},
        {7121, "lauter_deadspace", E::LauterDeadspace, Unit::L}, {7122, "top_up_kettle", E::TopUpKettle, Unit::L},
    };
    for (const Copy& c : beerXmlCopies) s->AddAlias(c.id, c.name, c.source, 0, c.unit);
}

void AddMatchAndCompare(BSchema* s) {
    static const int matchFields[] = {E::Name, E::FinalVolume, E::BoilSize, E::BoilTime, E::TunVolume,
                                      E::TunWeight, E::TunSpecificHeat, E::LauterDeadspace, E::TopUpKettle,
                                      E::CalcBoilVolume, E::EvapRate, E::BoilOff, E::BoilOffHourly,
                                      E::TrubChillerLoss, E::CoolingLossPct, E::CoolLoss, E::BatchSize,
                                      E::TopUpWater, E::FermenterLoss, E::MashAddition, E::Efficiency,
                                      E::HopUtilization, E::CoolingHopUse, E::CoolingMinutes, E::Notes, 0};
    // The notes only tell apart profiles that match on every figure: weight 0 like the two
    // fields before them.
    static const int matchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 8000, 8000, 8000,
                                       8000,   8000,   8000,  8000,  8000,  8000, 8000, 8000, 8000,
                                       8000,   8000,   8000,  8000,  0,     0,    0};
    // The 25 weights pair by position with the 25 ids before the closing 0, so both arrays must
    // change together. The first five, Name to TunVolume, add up to the figure passed here: 256000
    // + 128000 + 64000 + 32000 + 16000 = 496000.
    s->SetMatch(matchFields, matchWeights, 496000);
    static const int compareFields[] = {E::Name, E::TunVolume, E::TunWeight, E::TunSpecificHeat, E::EquipmentType,
                                        E::LauterDeadspace, E::TopUpKettle, E::BoilSize, E::CalcBoilVolume,
                                        E::EvapRate, E::BoilTime, E::BoilOff, E::TrubChillerLoss, E::CoolingLossPct,
                                        E::CoolLoss, E::BatchSize, E::TopUpWater, E::FermenterLoss,
                                        E::FinalVolume, E::MashAddition, E::Elevation, E::Efficiency,
                                        E::HopUtilization, E::CoolingHopUse, E::CoolingMinutes, E::Notes,
                                        E::PostBoilVolume, E::AdjustDeadspace, E::BoilOffHourly, E::TotalBoilOff,
                                        E::AcidModel, 0};
    s->SetCompareFields(compareFields);
    s->MapFieldId(GenericId::Name, E::Name);
    s->MapFieldId(GenericId::LongName, E::Name);
    // Code that asks a record for a generic amount gets the batch size from an equipment profile.
    s->MapFieldId(GenericId::Amount, E::BatchSize);
}

// The editor page, the three set-up pages and the chooser's picker page show one field list;
// their layouts and handlers come from the record pages.
void DeclareTemplates(BSchema* s) {
    // Static because the templates keep a pointer to the array after this function returns.
    static const int fields[] = {E::Name, E::TunVolume, E::TunWeight, E::TunSpecificHeat, E::EquipmentType,
                                 E::ShowDetails, E::AcidModel, E::LauterDeadspace, E::TopUpKettle, E::BoilSize,
                                 E::CalcBoilVolume, E::EvapRate, E::BoilTime, E::BoilOff, E::TrubChillerLoss,
                                 E::CoolingLossPct, E::CoolLoss, E::BatchSize, E::TopUpWater, E::FermenterLoss,
                                 E::FinalVolume, E::MashAddition, E::Elevation, E::Efficiency, E::HopUtilization,
                                 E::CoolingHopUse, E::CoolingMinutes, E::Notes, E::PostBoilVolume,
                                 E::BatchPlusTrub, E::AdjustDeadspace, GenericId::TipText, E::BoilOffHourly,
                                 E::TotalBoilOff, 0};
    AddTemplates(s, {7430, 9035, 9036, 9041, 7458}, fields);
}
}  // namespace

void CreateEquipmentSchema(BDb* db) {
    auto* s = new BSchema(db, E::TypeId, "Equipment");
    AddForeignName(db, s, "EQUIPMENT");
    s->iconId = E::TypeId;
    s->tipField = GenericId::TipText;
    s->xmlTagHook = ReadEquipmentXmlTag;
    s->afterReadHook = FixEquipmentAfterRead;
    s->beforeWriteHook = PrepareEquipmentWrite;
    AddFields(s);
    AddNamesAndAliases(s);
    AddMatchAndCompare(s);
    DeclareTemplates(s);
}

// Works backwards from the batch to the boil size. With a batch of 640, 4 percent shrinkage, no
// trub loss or top-up and 64 boiled off, the kettle needs 640 / 0.96 = 666.67 after the boil, so
// BoilSize becomes 730.67. With CalcBoilVolume off, the entered size is left untouched.
double RecalcEquipment(BData& r) {
    if (!r.GetInt(E::CalcBoilVolume)) return 0;
    // A shrinkage of 100 % or more would divide by zero or below: 99 % is the most it counts.
    const double cooling = std::min(r.GetDouble(E::CoolingLossPct), 99.0);
    // What must leave the kettle once cooled: top-up water is subtracted because it does not pass
    // through the boil, while the trub loss is added. The division below then undoes the
    // shrinkage, which has to happen before the boil-off is added back.
    const double intoKettle = r.GetDouble(E::TrubChillerLoss) + (r.GetDouble(E::BatchSize) - r.GetDouble(E::TopUpWater));
    r.SetDouble(E::BoilSize, TotalBoilOff(r) + intoKettle / (1 - cooling / 100));
    return 0;
}

// Takes one tag, compared in lower case, and returns true when it has been dealt with. False tells
// the caller that the tag is not one of those handled here, and the record is then unchanged.
bool ReadEquipmentXmlTag(BData& r, const wxString& tagText, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagText.Lower();
    struct LitreTag {
        const char* tag;
        int field;
    };
    static const LitreTag litreTags[] = {
        {"boil_size", E::BoilSize},     {"batch_size", E::BatchSize},
        {"tun_volume", E::TunVolume},   {"top_up_water", E::TopUpWater},
        {"trub_chiller_loss", E::TrubChillerLoss}, {"lauter_deadspace", E::LauterDeadspace},
        {"top_up_kettle", E::TopUpKettle},
    };
    if (tag == "name") {
        r.SetString(E::Name, text);
        return true;
    }
    // Accepted but not stored, so that it does not count as an unknown tag.
    if (tag == "version") return true;
    for (const LitreTag& t : litreTags) {
        if (tag == t.tag) {
            // These tags hold litres, while the fields hold fluid ounces.
            r.SetDouble(t.field, ConvertVolume(Unit::L, Unit::FlOz, XmlNumber(text)));
            return true;
        }
    }
    if (tag == "tun_weight") {
        r.SetDouble(E::TunWeight, ConvertWeight(Unit::Kg, Unit::Oz, XmlNumber(text)));
    } else if (tag == "tun_specific_heat") {
        r.SetDouble(E::TunSpecificHeat, XmlNumber(text));
    } else if (tag == "boil_time") {
        r.SetDouble(E::BoilTime, XmlNumber(text));
    } else if (tag == "calc_boil_volume") {
        r.SetInt(E::CalcBoilVolume, IsTrueWord(text) ? 1 : 0);
    } else if (tag == "evap_rate") {
        // The percentage can't become a volume yet, because boil_size may come later in the file.
        // It is parked here, and the -1 asks FixEquipmentAfterRead to convert it once the tags
        // have been read.
        r.SetDouble(E::EvapPercent, XmlNumber(text));
        r.SetInt(E::BoilOffFixed, -1);
    } else {
        return false;
    }
    return true;
}

// Brings BoilOff to an hourly volume according to the state in BoilOffFixed. State 1 needs no
// work, and both other branches end in it, so a second call changes nothing.
void FixEquipmentAfterRead(BData& r) {
    const int fixed = r.GetInt(E::BoilOffFixed);
    if (fixed == 0) {
        // An older file kept the boil-off of the whole boil in 7096.
        r.SetInt(E::BoilOffFixed, 1);
        r.SetInt(E::BoilOffHourly, 1);
        const double minutes = r.GetDouble(E::BoilTime);
        // Turns the total into a rate: 96 over 90 minutes becomes 96 * 60 / 90 = 64 an hour. With
        // a boil time of zero the figure stays as it was, since there is nothing to divide by.
        if (!IsZero(minutes)) r.SetDouble(E::BoilOff, r.GetDouble(E::BoilOff) * 60 / minutes);
    } else if (fixed == -1) {
        r.SetInt(E::BoilOffFixed, 1);
        r.SetInt(E::BoilOffHourly, 1);
        // Uses the boil size as read, so 768 at 10 percent gives 76.8 fluid ounces an hour.
        r.SetDouble(E::BoilOff, r.GetDouble(E::BoilSize) * r.GetDouble(E::EvapPercent) / 100);
    }
}

// Marks BoilOff as settled in the file; a stored 0 would make the next read scale it by the boil
// time again.
void PrepareEquipmentWrite(BData& r) { r.SetInt(E::BoilOffFixed, 1); }

// Type 0 fits any recipe. Types 1 to 3 fit exactly the recipe type one lower, so 2 goes with
// recipe type 1 and not with 0 or 2. Higher equipment types fit any recipe type from 3 up, without
// telling them apart.
bool IsEquipmentTypeCompatible(int equipmentType, int recipeType) {
    if (equipmentType == 0) return true;
    if (equipmentType <= 3) return recipeType == equipmentType - 1;
    return recipeType > 2;
}
