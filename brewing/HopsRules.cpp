// What the Hops record type computes: tag reading, brewing-order keys, computed fields.
#include "brewing/HopsRules.h"

#include <algorithm>

#include "brewing/HopsSchema.h"
#include "brewing/IngredientSchema.h"
#include "brewing/IngredientXmlWords.h"
#include "brewing/InventoryLookup.h"
#include "brewing/OptionIds.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"

using namespace HopsField;

namespace {
bool IsExtract(const BData& hop) {
    const int form = hop.GetInt(Form);
    return form == HopForm::Co2Extract || form == HopForm::IsoExtract;
}

// The key counted back from the end of a phase by whole minutes: a negative time gives the last
// key of the phase, one above 998 minutes its first.
int CountedBack(int lastKey, double minutes) {
    if (minutes < 0) return lastKey;
    // The minutes are cut to whole ones, so 60 under a last key of 5999 gives 5939 and 1200 gives
    // 5001. The cap keeps the key inside its own thousand, which PhaseTextId relies on to name the
    // phase.
    return lastKey - std::min(static_cast<int>(minutes), 998);
}

wxString WithUnits(const BData& hop, int id) {
    wxString text;
    hop.ToString(id, text, TextWithUnits);
    return text;
}
}  // namespace

bool ReadHopsXmlTag(BData& hop, const wxString& tag, const wxString& text, bool /*topLevel*/) {
    // Tags are compared in lower case, so an element matches however the file writes its name.
    const wxString name = tag.Lower();
    if (name == "name") {
        hop.SetString(Name, text);
    } else if (name == "version" || name == "substitutes" || name == "humulene" || name == "caryphyllene" ||
               name == "cohumulone" || name == "myrcene") {
    } else if (name == "amount") {
        // The element holds kilograms and the field ounces: 0.028 kg is stored as about 0.99 oz.
        hop.SetDouble(Amount, ConvertWeight(Unit::Kg, Unit::Oz, XmlNumber(text)));
    } else if (name == "time") {
        // A dry hop's time is its days (the writer puts out nothing else for one): it leaves the
        // boil time the hop holds, which a file gives no other way.
        const double minutes = XmlNumber(text);
        if (hop.GetInt(Use) != HopUse::DryHop) hop.SetDouble(BoilTime, minutes);
        // A day has 1440 minutes, so 10080 becomes 7 days. This is written for every use, unlike
        // the boil time.
        hop.SetDouble(DryHopDays, minutes / 1440.0);
    } else if (name == "type") {
        // The position of the word becomes the stored value, so the list must keep the order of
        // the Type codes.
        SetChoiceFromWord(hop, Type, text, {"bittering", "aroma", "both"});
    } else if (name == "form") {
        // The two extract forms have no word here; a word outside the list leaves the form the hop
        // already holds.
        SetChoiceFromWord(hop, Form, text, {"pellet", "plug", "leaf"});
    } else if (name == "use") {
        // The word "aroma" stands at position 4, the value of HopUse::Whirlpool.
        SetChoiceFromWord(hop, Use, text, {"boil", "dry hop", "mash", "first wort", "aroma"});
    } else {
        return false;
    }
    // The elements with an empty branch also end here: they count as taken although nothing is
    // stored from them.
    return true;
}

int HopAmountUnit(BData& hop) { return IsExtract(hop) ? Unit::Ml : 0; }

int HopPriceUnit(BData& /*hop*/) {
    const BData& options = Corekit::GetOptions();
    return options.GetInt(OptionId::HopPricePer100g) ? options.GetInt(OptionId::HopPriceUnit) : 0;
}

double HopTimeMinutes(BData& hop) {
    // Days and minutes are brought to one unit: a dry hop of 3 days answers 4320. A negative time
    // answers 0.
    const double minutes =
        hop.GetInt(Use) == HopUse::DryHop ? hop.GetDouble(DryHopDays) * 60 * 24 : hop.GetDouble(BoilTime);
    return std::max(minutes, 0.0);
}

// The thousands of the key give the phase and the rest the order within it. Boil and whirlpool
// keys count back from the end, so a 60 minute boil hop (5939) sorts before a 5 minute one (5994).
// Mash and first wort hops share one key each, whatever their time.
int HopPhaseKey(BData& hop) {
    switch (hop.GetInt(Use)) {
        case HopUse::Mash: return 3000;
        case HopUse::FirstWort: return 4000;
        case HopUse::Whirlpool: return CountedBack(6999, hop.GetDouble(BoilTime));
        case HopUse::DryHop: {
            // Adding a half before the cut rounds a start day of zero or more to the nearest whole
            // day: 2.5 gives 3.
            const int day = static_cast<int>(hop.GetDouble(DryHopStart) + 0.5);
            switch (hop.GetInt(DryHopPhase)) {
                case 1: return 7000 + day;
                case 2: return 8000 + day;
                case 3: return 9000 + day;
                case 4: return 11000 + day;
                // Days before bottling run backwards: 5 days gives 9995 and 3 days 9997, so the
                // earlier addition sorts first. A phase value outside 1 to 4 is treated the same
                // way.
                default: return 10000 - day;
            }
        }
        default: return CountedBack(5999, hop.GetDouble(BoilTime));
    }
}

void HopTipText(BData& hop, wxString& out) { NameKindNotesTip(hop, Name, Alpha, Notes, out); }

// Builds the one-line description: name, alpha in brackets, a suffix for the two extract forms,
// then the use and its timing. A dry hop shows phase, start and days in place of the use text.
void HopLongName(BData& hop, wxString& out) {
    out = hop.GetStringValue(Name) + " [" + WithUnits(hop, Alpha) + "]";
    const int form = hop.GetInt(Form);
    if (form == HopForm::Co2Extract) out << ResourceValue(9348);
    if (form == HopForm::IsoExtract) out << ResourceValue(9349);
    out << " - ";
    const int use = hop.GetInt(Use);
    if (use != HopUse::DryHop) {
        wxString useText;
        hop.ToString(Use, useText, 0);
        out << useText << " ";
    }
    if (use == HopUse::DryHop) {
        wxString phase;
        hop.ToString(DryHopPhase, phase, 0);
        out << WithUnits(hop, DryHopStart) << " " << phase << " " << ResourceValue(10119) << " "
            << WithUnits(hop, DryHopDays);
    } else if (use == HopUse::Whirlpool) {
        // Only a whirlpool hop shows a temperature, after its time.
        out << " " << WithUnits(hop, BoilTime) << ", " << WithUnits(hop, WhirlpoolTemp);
    } else {
        out << WithUnits(hop, BoilTime);
    }
}

void HopDisplayTime(BData& hop, wxString& out) {
    out = WithUnits(hop, hop.GetInt(Use) == HopUse::DryHop ? DryHopDays : BoilTime);
}

void HopAlphaNote(BData& hop, wxString& out) {
    const int form = hop.GetInt(Form);
    // The two extract forms have a note each; pellet, plug and leaf share the third.
    out = ResourceValue(form == HopForm::IsoExtract ? 9339 : form == HopForm::Co2Extract ? 9338 : 9340);
}

void HopTypeText(BData& /*hop*/, wxString& out) { out = ResourceValue(6723); }

// Amount and price are both declared on the ounce, so the product needs no conversion: 2 oz at
// 1.50 cost 3.00.
double HopCost(BData& hop) { return hop.GetDouble(Amount) * hop.GetDouble(Price); }
double HopInventoryValue(BData& hop) { return hop.GetDouble(Inventory) * hop.GetDouble(Price); }
// Looks in the library's hops table for the record that best matches this hop, so the result can
// differ from the hop's own Inventory field.
double HopLibraryInventory(BData& hop) { return GetInventoryAmount(hop.GetDb(), TypeId, hop); }
