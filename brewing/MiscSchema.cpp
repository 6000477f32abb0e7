/*
 * Builds the Misc record type: its fields with defaults, units and texts, then the names, match
 * rules and read hooks that work on them. Computed fields are bound to getter functions, so
 * figures such as cost, ions and phase are worked out from the stored fields. A field is added
 * before its widths, units or aliases refer to it. Choice fields hold a position, so the order of
 * their lists is a contract with the getters and the XML reader.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/MiscSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "brewing/InventoryLookup.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"

namespace {
using namespace MiscField;

// Price is per the record's chosen unit, the one Amount and Inventory use too, so no conversion is
// needed: 50 g at 0.02 a gram cost 1.00.
double MiscCost(BData& r) { return r.GetDouble(Price) * r.GetDouble(Amount); }
double MiscInventoryValue(BData& r) { return r.GetDouble(Inventory) * r.GetDouble(Price); }
double MiscLibraryInventory(BData& r) { return GetInventoryAmount(r.GetDb(), Type, r); }

std::vector<wxString> UnitChoiceTexts() {
    std::vector<wxString> texts;
    // The list has to keep the order behind MiscUnitCode. The loop stops before Items, which has
    // no unit code and gets its own text at position 13.
    for (int choice = MiscUnit::Mg; choice < MiscUnit::Items; ++choice) texts.emplace_back(GetUnitName(MiscUnitCode(choice)));
    texts.emplace_back("Items");  // a count, not a unit
    return texts;
}

// The lists of field ids carry no length; the closing 0 marks their end.
const int kTemplateFields[] = {Name, Kind, UseFor, Amount, Units, BatchSize, Inventory, Price, Use, Time, TimeUnits,
                               Notes, GenericId::Price, GenericId::Cost, GenericId::InventoryValue,
                               GenericId::LibraryInventory, GenericId::Phase, GenericId::BrewOrder, GenericId::TipText,
                               InventoryAmount, AgentType, Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate,
                               AcidPercent, 0};
// Amounts, stock and prices are left out, so they play no part in matching.
const int kMatchFields[] = {Name, Kind, Units, UseFor, Use, Notes, 0};
// Weights pair with kMatchFields by position. Each is half the one before, so a field outweighs
// all that follow it together: 256000 for the name against 248000 for the rest.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000};
const int kCompareFields[] = {Name,      Kind,   UseFor,  Amount,   Units,    BatchSize,   Inventory,
                              Price,     Use,    Time,    TimeUnits, Notes,   Calcium,     Magnesium,
                              Sodium,    Sulfate, Chloride, Bicarbonate, AcidPercent, 0};

// Editor page, short dialog, add-misc picker, inventory dialog and inventory item.
}  // namespace

void CreateMiscSchema(BDb* db) {
    auto* s = new BSchema(db, Type, "Misc");
    s->AddTextRid(Name, ResourceValue(6625));
    s->SetDisplayWidth(Name, CharsWide(30));
    // Water agent must stay at position 5: GetWaterAgentType, MiscPhase and MiscLongName test for
    // that number.
    s->AddChoice(Kind, ResourceFieldName(Kind), ResourceValues({6627, 6628, 6629, 6630, 6631, 6626}), 0);
    s->SetAltChoices(Kind, {"Spice", "Fining", "Herb", "Flavor", "Other", "Water Agent"});
    s->SetDisplayWidth(Kind, CharsWide(21));
    s->AddStringRid(UseFor, 60, "");
    s->SetDisplayWidth(UseFor, CharsWide(30));
    // The default of 640 fluid ounces is 5 US gallons; the batch size below starts from the same
    // figure.
    s->AddDoubleRid(WaterVolume, 0, 640);
    s->SetUnitOptions(WaterVolume, 0, Unit::FlOz, 7518, 0);
    s->AddChoice(Units, ResourceFieldName(Units), UnitChoiceTexts(), MiscUnit::Mg);
    s->AddDoubleRid(Amount, 0, 1);
    s->SetUnitsFrom(Amount, Units);
    s->AddDoubleRid(BatchSize, 0, 640);
    s->SetUnitOptions(BatchSize, 0, Unit::FlOz, 7518, 0);
    s->SetValidator(BatchSize, Kettlewise::ValidateAmount);
    s->AddDoubleRid(Inventory, FieldGreyExtra, 0);
    s->SetUnitsFrom(Inventory, Units);
    s->AddAlias(InventoryAmount, "F_M_INV_AMT", Inventory, FieldGreyExtra, 0);
    s->AddComputedDoubleRid(GenericId::LibraryInventory, MiscLibraryInventory, FieldSystem | FieldGreyExtra);
    s->SetUnitsFrom(GenericId::LibraryInventory, Units);
    s->AddDoubleRid(Price, FieldGreyExtra, 1);
    s->SetUnits(Price, kMoneyPerUnit, 0, 0, 2);
    s->SetUnitsFrom(Price, Units);
    s->AddComputedDoubleRid(GenericId::Cost, MiscCost, FieldSystem);
    s->SetUnits(GenericId::Cost, kMoneyAmount, 0, 0, 2);
    s->AddComputedDoubleRid(GenericId::InventoryValue, MiscInventoryValue, FieldSystem);
    s->SetUnits(GenericId::InventoryValue, kMoneyAmount, 0, 0, 2);
    s->AddComputedString(GenericId::TipText, "TipText", MiscTipText, 0);
    s->AddComputedInt(AgentType, "WAType", GetWaterAgentType, FieldSystem);
    // MiscPhase tests these positions, with boil at 0 and sparge at 5, so inserting a use in the
    // middle would shift the keys of those after it.
    s->AddChoice(Use, ResourceFieldName(Use), ResourceValues({6632, 6633, 6634, 6635, 6636, 9715}), 0);
    // The sparge has no BeerXML word to write.
    s->SetAltChoices(Use, {"Boil", "Mash", "Primary", "Secondary", "Bottling"});
    // ReadMiscXmlTag stores 0 for minutes and 2 for days, which ties it to this order.
    s->AddChoice(TimeUnits, ResourceFieldName(TimeUnits),
                 {GetUnitName(Unit::Mins), GetUnitName(Unit::Hours), GetUnitName(Unit::Days), GetUnitName(Unit::Weeks)}, 0);
    s->AddDoubleRid(Time, 0, 0);
    s->SetUnitsFrom(Time, TimeUnits);
    s->SetDecimals(Time, 1);
    s->AddTextRid(Notes, "");
    s->SetDisplayWidth(Notes, CharsWide(35), LinesHigh(5));
    s->AddDoubleRid(AcidPercent, 0, 0);
    s->SetUnitsText(AcidPercent, "%", 2);
    // One getter serves all six ions; it receives the field id and uses it to pick the factor.
    for (int ion : {Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate}) {
        s->AddComputedDoubleById(ion, MiscAddedIon, FieldSystem, ResourceFieldName(ion));
        s->SetDecimals(ion, 1);
    }
    // Starts at 1, so a file without an amount_is_weight tag has its amount kept as a weight.
    s->AddBooleanRid(ReadAsWeight, 1);
    // 0 means no display unit was read, and FixMiscAfterRead then leaves the unit choice alone.
    s->AddIntRid(DisplayUnitRead, 0);
    s->AddIntRid(GenericId::BrewOrder, 0);
    s->AddComputedInt(GenericId::Phase, "Phase", MiscPhase, FieldSystem);
    s->AddComputedString(GenericId::Volume, "Volume", GetDashText, 0);
    s->AddComputedString(LongName, "Long Name", MiscLongName, 0);
    s->AddComputedString(GenericId::Percent, "Percent", GetDashText, 0);
    s->AddComputedString(GenericId::Bitterness, "IBU", GetDashText, 0);
    s->AddComputedInt(AmountIsWeight, "amount_is_weight", MiscAmountIsWeight, FieldBoolean);
    s->AddComputedString(GenericId::PhaseString, "PhaseString", GetPhaseString, 0);
    s->AddComputedString(GenericId::Colour, "Color", GetDashText, 0);
    s->AddComputedString(GenericId::Alpha, "Alpha", GetDashText, 0);
    s->AddComputedString(GenericId::Origin, "Origin", GetDashText, 0);
    s->AddAlias(DisplayAmount, "display_amount", Amount, FieldWithUnits, 0);
    s->AddAlias(DisplayTime, "display_time", Time, FieldWithUnits, 0);
    s->AddAlias(InventoryAlias, "inventory", Inventory, FieldWithUnits, 0);
    s->AddAlias(BatchSizeAlias, "batch_size", BatchSize, FieldWithUnits, 0);
    s->AddAlias(BoilTime, "boil_time", Time, 0, Unit::Mins);
    // One function handles both directions of the field, told apart by its reading argument.
    s->AddCustomString(AmountText, "amount", MiscAmountText, FieldCustom);
    s->AddCustomString(TimeText, "time", MiscTimeText, FieldCustom);

    s->AddFieldName("name", Name);
    s->AddFieldName("type", Kind);
    s->AddFieldName("use_for", UseFor);
    s->AddFieldName("use", Use);
    s->AddFieldName("notes", Notes);

    // A recipe works it out into its own water agents whenever it is shown; the brewer never types it.
    s->SetWrittenWhenShown(WaterVolume);

    // 448000 is the sum of the three largest weights, those of name, kind and units.
    s->SetMatch(kMatchFields, kMatchWeights, 448000);
    s->SetCompareFields(kCompareFields);
    s->MapFieldId(GenericId::Name, Name);
    s->MapFieldId(GenericId::Amount, Amount);
    s->MapFieldId(GenericId::TypeText, Kind);
    s->MapFieldId(GenericId::Inventory, Inventory);
    s->MapFieldId(GenericId::Price, Price);
    s->MapFieldId(GenericId::Form, Kind);
    s->iconId = Type;
    s->tipField = GenericId::TipText;
    // The two hooks depend on each other: the tag hook stores an amount as ounces of weight, and
    // the after-read hook turns it into a volume or the displayed unit once the tags are in. The
    // amount and its weight flag can therefore come in either order.
    s->xmlTagHook = ReadMiscXmlTag;
    s->afterReadHook = FixMiscAfterRead;
    db->AddSchemaName(s, "MISC");
    AddTemplates(s, {7421, 9132, 7452, 7493, 7497}, kTemplateFields);
}
