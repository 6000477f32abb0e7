#include "brewing/IngredientXmlWords.h"
#include "brewing/MiscSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"

namespace {
constexpr int kMinutesPerDay = 1440;

// The unit choice a display amount of the file turns into; -1 for a unit the choice lacks.
int ChoiceOfDisplayUnit(int unit) {
    for (int choice = MiscUnit::Mg; choice < MiscUnit::Items; ++choice)
        if (MiscUnitCode(choice) == unit && choice != MiscUnit::Oz) return choice;
    return -1;
}
}  // namespace

bool ReadMiscXmlTag(BData& record, const wxString& tagIn, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagIn.Lower();
    if (tag == "name") {
        record.SetString(MiscField::Name, text);
    } else if (tag == "version") {
    } else if (tag == "amount_is_weight") {
        record.SetInt(MiscField::ReadAsWeight, IsTrueWord(text) ? 1 : 0);
    } else if (tag == "display_amount") {
        int unit = 0;
        ParseNumberWithUnit(text, unit);
        record.SetInt(MiscField::DisplayUnitRead, unit);
        return false;  // an alias: the general reader skips it
    } else if (tag == "amount") {
        // Read as a weight; the after-read step turns it into a volume when the file says so.
        record.SetDouble(MiscField::Amount, ConvertWeight(Unit::Kg, Unit::Oz, XmlNumber(text)));
        record.SetInt(MiscField::Units, MiscUnit::Oz);
    } else if (tag == "time") {
        const double minutes = XmlNumber(text);
        const bool days = minutes >= kMinutesPerDay;
        record.SetDouble(MiscField::Time, days ? minutes / kMinutesPerDay : minutes);
        record.SetInt(MiscField::TimeUnits, days ? 2 : 0);
    } else if (tag == "type") {
        SetChoiceFromWord(record, MiscField::Kind, text, {"spice", "fining", "herb", "flavor", "other", "water agent"});
    } else if (tag == "use") {
        SetChoiceFromWord(record, MiscField::Use, text, {"boil", "mash", "primary", "secondary", "bottling", "sparge"});
    } else {
        return false;
    }
    return true;
}

void FixMiscAfterRead(BData& record) {
    // 1. A volume was read as kilograms to ounces: back to the file's litres, then fluid ounces.
    //    The unit choice stays "oz", which is also the fluid ounce.
    if (record.GetInt(MiscField::ReadAsWeight) == 0) {
        const double litres = ConvertWeight(Unit::Oz, Unit::Kg, record.GetDouble(MiscField::Amount));
        record.SetDouble(MiscField::Amount, ConvertVolume(Unit::L, Unit::FlOz, litres));
        record.SetInt(MiscField::ReadAsWeight, 1);
    }
    // 2. Acids without a strength get the usual one and go into the mash.
    const int agent = GetWaterAgentType(record);
    if ((agent == WaterAgent::LacticAcid || agent == WaterAgent::PhosphoricAcid) &&
        IsZero(record.GetDouble(MiscField::AcidPercent))) {
        record.SetDouble(MiscField::AcidPercent, agent == WaterAgent::LacticAcid ? 88 : 10);
        record.SetInt(MiscField::Use, 1);
    }
    // 3. The amount in the unit the file showed it in.
    const int unit = record.GetInt(MiscField::DisplayUnitRead);
    if (const int choice = ChoiceOfDisplayUnit(unit); unit != 0 && choice >= 0) {
        const double amount = record.GetDouble(MiscField::Amount);
        const bool weight = GetUnitClass(unit) == UnitClass::Weight;
        record.SetDouble(MiscField::Amount,
                         weight ? ConvertWeight(Unit::Oz, unit, amount) : ConvertVolume(Unit::Oz, unit, amount));
        record.SetInt(MiscField::Units, choice);
    }
    record.SetInt(MiscField::DisplayUnitRead, 0);
}
