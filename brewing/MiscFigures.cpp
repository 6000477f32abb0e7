/*
 * Derives figures and texts from one misc record: its amount as grams or fluid ounces, its
 * brewing-order key, the ions it adds to water, and the strings shown to users or exchanged as
 * text. The unit choice steers the amounts, while kind and name decide which salt or acid a water
 * agent is. Added ions combine both paths: grams over gallons, times a factor for the agent. Only
 * the two exchange functions write to the record, and they do so when their reading flag is 0.
 */
#include <charconv>
#include <cmath>

#include "brewing/MiscSchema.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/StoredNumber.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"

namespace {
// ml of a level spoon; salts are counted at 0.8 g per ml of spoon.
constexpr double kTspMl = 4.93;
constexpr double kTbspMl = 14.78;
constexpr double kSpoonGramsPerMl = 0.8;

// Decimals that keep the seven the record's own files hold in its unit when the value is written
// in a larger one: grams written as kilograms take three more.
int DecimalsKeepingStored(int unit, int exchangeUnit) {
    // The factor is what one unit measures in the exchange unit. A milligram is 0.000001 kg, so
    // log10 gives -6 and six decimals are added to the stored ones.
    const double factor = ConvertUnits(unit, exchangeUnit, 1.0);
    // A factor of zero, a negative one or NaN has no usable logarithm, and a unit no smaller than
    // the exchange unit needs no extra places.
    if (!(factor > 0) || factor >= 1) return kStoredDecimals;
    // Taking off 1e-6 before ceil stops rounding noise, such as 3.0000000001 for an exact 3, from
    // adding one decimal too many.
    return kStoredDecimals + static_cast<int>(std::ceil(-std::log10(factor) - 1e-6));
}

// Indexed by the unit choice, so the order must stay that of MiscUnit. Items, position 13, has no
// entry here.
constexpr int kUnitCodes[] = {Unit::Mg, Unit::G, Unit::Oz, Unit::Lb, Unit::Kg, Unit::Ml, Unit::Tsp,
                              Unit::Tbsp, Unit::Cup, Unit::Pt, Unit::Qt, Unit::L, Unit::Gal};

struct AgentName {
    int code;
    int rid;                        // compared ignoring case
    std::initializer_list<const char*> exact;  // compared exactly
    const char* contained;          // found anywhere in the name
};

// GetWaterAgentType takes the first row that matches, so order counts if a name could fit two
// rows. The acids match by substring, which lets a name such as "Lactic Acid 88%" through.
const AgentName kAgentNames[] = {
    {WaterAgent::Gypsum, 8557, {"Gypsum", "Gypsum (Calcium Sulfate)"}, nullptr},
    {WaterAgent::EpsomSalt, 8559, {"Epsom Salt", "Epsom Salt (MgSO4)"}, nullptr},
    {WaterAgent::TableSalt, 8558, {"Salt", "Table Salt", "NaCl"}, nullptr},
    {WaterAgent::CalciumChloride, 8560, {"Calcium Chloride", "CaCl"}, nullptr},
    {WaterAgent::BakingSoda, 8561, {"Baking Soda"}, nullptr},
    {WaterAgent::Chalk, 8562, {"Chalk"}, nullptr},
    {WaterAgent::LacticAcid, 9672, {}, "Lactic Acid"},
    {WaterAgent::PhosphoricAcid, 9673, {}, "Phosphoric Acid"},
};

// The resource text may differ in case; the exact and contained names may not.
bool Matches(const AgentName& agent, const wxString& name) {
    if (name.CmpNoCase(ResourceValue(agent.rid)) == 0) return true;
    for (const char* exact : agent.exact)
        if (name == exact) return true;
    return agent.contained && name.Contains(agent.contained);
}

int UnitOfTextField(const BData& record, int choiceId) {
    wxString text;
    record.ToString(choiceId, text, 0);
    return UnitFromText(text);
}

double FromMillilitres(double ml) { return ConvertVolume(Unit::Ml, Unit::FlOz, ml); }

// ppm per gram per US gallon of the agent for one ion.
double IonFactor(int ionField, int agent) {
    using namespace WaterAgent;
    // An agent that does not carry the ion gives 0, so the two acids add nothing to any of the
    // six.
    switch (ionField) {
        case MiscField::Calcium: return agent == Gypsum ? 61.5 : agent == CalciumChloride ? 72 : agent == Chalk ? 105.8 : 0;
        case MiscField::Magnesium: return agent == EpsomSalt ? 26.1 : 0;
        case MiscField::Sodium: return agent == BakingSoda ? 72 : agent == TableSalt ? 103.9 : 0;
        case MiscField::Sulfate: return agent == EpsomSalt ? 103 : agent == Gypsum ? 147.4 : 0;
        case MiscField::Chloride: return agent == CalciumChloride ? 127.4 : agent == TableSalt ? 165 : 0;
        case MiscField::Bicarbonate: return agent == Chalk ? 158.4 : agent == BakingSoda ? 190 : 0;
        default: return 0;
    }
}
}  // namespace

int MiscUnitCode(int choice) {
    // Testing both ends keeps a negative choice or Items (13) from reading outside the table.
    return choice >= 0 && choice < static_cast<int>(std::size(kUnitCodes)) ? kUnitCodes[choice] : 0;
}

int GetWaterAgentType(BData& record) {
    // The kind is tested first, so a spice that happens to be named "Salt" is not taken for table
    // salt.
    if (record.GetInt(MiscField::Kind) != 5) return WaterAgent::None;
    const wxString name = record.GetStringValue(MiscField::Name);
    for (const AgentName& agent : kAgentNames)
        if (Matches(agent, name)) return agent.code;
    return WaterAgent::None;
}

double MiscAmountGrams(BData& record) {
    const double amount = record.GetDouble(MiscField::Amount);
    const int choice = record.GetInt(MiscField::Units);
    // One teaspoon gives 4.93 times 0.8, or 3.944 g.
    switch (choice) {
        case MiscUnit::Mg: return amount / 1000;
        case MiscUnit::Oz:
        case MiscUnit::Lb: return ConvertWeight(MiscUnitCode(choice), Unit::G, amount);
        case MiscUnit::Kg: return amount * 1000;
        case MiscUnit::Tsp: return amount * kSpoonGramsPerMl * kTspMl;
        case MiscUnit::Tbsp: return amount * kSpoonGramsPerMl * kTbspMl;
        // A volume counts as water, 1 g per ml, as ml itself does.
        case MiscUnit::Cup:
        case MiscUnit::Pt:
        case MiscUnit::Qt:
        case MiscUnit::L:
        case MiscUnit::Gal: return ConvertVolume(MiscUnitCode(choice), Unit::Ml, amount);
        default: return amount;  // g, ml and Items
    }
}

double MiscAmountFlOz(BData& record) {
    const double amount = record.GetDouble(MiscField::Amount);
    const int choice = record.GetInt(MiscField::Units);
    // Spoons count by their full volume here, without the 0.8 g per ml used for grams: a
    // tablespoon is 14.78 ml, about half a fluid ounce.
    switch (choice) {
        case MiscUnit::Mg: return FromMillilitres(amount / 1000);
        case MiscUnit::G:
        case MiscUnit::Ml: return FromMillilitres(amount);
        case MiscUnit::Lb: return FromMillilitres(ConvertWeight(Unit::Lb, Unit::G, amount));
        case MiscUnit::Kg: return FromMillilitres(amount * 1000);
        case MiscUnit::Tsp: return FromMillilitres(amount * kTspMl);
        case MiscUnit::Tbsp: return FromMillilitres(amount * kTbspMl);
        case MiscUnit::Cup:
        case MiscUnit::Pt:
        case MiscUnit::Qt:
        case MiscUnit::L:
        case MiscUnit::Gal: return ConvertVolume(MiscUnitCode(choice), Unit::FlOz, amount);
        default: return amount;  // oz and Items
    }
}

// Gives each use its own range of keys, rising from mash (2000 for water agents, 3000 for the
// rest) through sparge (3750), boil (5001 to 5999), primary (from 7000) and secondary (from 8000)
// to bottling (10000).
int MiscPhase(BData& record) {
    const int use = record.GetInt(MiscField::Use);
    const double time = record.GetDouble(MiscField::Time);
    const int t = static_cast<int>(time);
    if (use == 1) return record.GetInt(MiscField::Kind) == 5 ? 2000 : 3000;
    switch (use) {
        case 5: return 3750;
        case 4: return 10000;
        // The time is cut to a whole number in the unit it was typed in, so three days in the
        // primary give 7003; a negative time counts as 0.
        case 2: return t < 0 ? 7000 : 7000 + t;
        case 3: return t < 0 ? 8000 : 8000 + t;
        default: break;
    }
    // Boil keys count minutes, whatever unit the time was typed in.
    const int unit = UnitOfTextField(record, MiscField::TimeUnits);
    // A unit code of 0 leaves the number as it is, taken as minutes.
    const int minutes = static_cast<int>(unit ? ConvertTime(unit, Unit::Mins, time) : time);
    // Longer boils come first, so the minutes are subtracted: 60 gives 5939 and 15 gives 5984.
    // Capping both ends keeps the key between the sparge and the primary.
    if (minutes > 998) return 5001;
    if (minutes < 0) return 5999;
    return 5999 - minutes;
}

double MiscAddedIon(BData& record, int ionField) {
    // 128 fluid ounces make a US gallon, the unit the ion factors are based on.
    const double gallons = record.GetDouble(MiscField::WaterVolume) / 128;
    // With no water volume there is nothing to divide by, so the ion shows as 0.
    if (IsZero(gallons)) return 0;
    // Five grams of gypsum in 640 fluid ounces are 1 g per gallon, which adds 61.5 ppm calcium and
    // 147.4 ppm sulfate.
    return MiscAmountGrams(record) / gallons * IonFactor(ionField, GetWaterAgentType(record));
}

int MiscAmountIsWeight(BData& record) {
    return GetUnitClass(UnitOfTextField(record, MiscField::Units)) == UnitClass::Weight ? 1 : 0;
}

void MiscLongName(BData& record, wxString& out) {
    wxString text;
    record.ToString(MiscField::Name, out, 0);
    record.ToString(MiscField::Use, text, 0);
    out << " (" << text;
    // A zero time is not worth showing, and a water agent's time is left out even when it is set.
    if (!IsZero(record.GetDouble(MiscField::Time)) && record.GetInt(MiscField::Kind) != 5) {
        record.ToString(MiscField::Time, text, TextWithUnits);
        out << " " << text;
    }
    out << ")";
}

void MiscTipText(BData& record, wxString& out) {
    NameKindNotesTip(record, MiscField::Name, MiscField::Kind, MiscField::Notes, out);
}

// "amount": kilograms for a weight, litres otherwise, with '.' as the decimal point.
void MiscAmountText(BData& record, wxString& text, int reading) {
    const int unit = UnitOfTextField(record, MiscField::Units);
    const int exchange = GetUnitClass(unit) == UnitClass::Weight ? Unit::Kg : Unit::L;
    if (reading) {
        // Not FormatNumber, which shows amounts below a millionth as 0: a milligram is that many kilograms.
        char digits[400];
        // In fixed notation the largest double takes 309 digits before the point, so 400
        // characters leave room for the sign and decimals.
        const double value = ConvertUnits(unit, exchange, record.GetDouble(MiscField::Amount));
        const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                       DecimalsKeepingStored(unit, exchange)).ptr;
        // to_chars writes no terminating null, so the length comes from the end pointer.
        text = wxString::FromAscii(digits, end - digits);
    } else {
        // The text is in kilograms or litres, but the record keeps its own unit: "0.005" on a
        // record in grams stores 5. The unit must therefore be set before the amount.
        record.SetDouble(MiscField::Amount, ConvertUnits(exchange, unit, ParseNumber(text, kNumberStoredForm).value));
    }
}

// "time": minutes with '.' as the decimal point.
void MiscTimeText(BData& record, wxString& text, int reading) {
    const int unit = UnitOfTextField(record, MiscField::TimeUnits);
    if (reading) {
        // Minutes are the smallest time unit: seven decimals keep what the record holds.
        FormatNumber(text, kStoredDecimals, kNumberStoredForm,
                     ConvertTime(unit, Unit::Mins, record.GetDouble(MiscField::Time)));
    } else {
        // Writing keeps the record's time unit too: "90" on a record in hours stores 1.5.
        record.SetDouble(MiscField::Time, ConvertTime(Unit::Mins, unit, ParseNumber(text, kNumberStoredForm).value));
    }
}
