// The Hops record type: fields, names, hooks and templates.
#include "brewing/HopsSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/HopsRules.h"
#include "brewing/IngredientColumns.h"
#include "brewing/IngredientSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"

using namespace HopsField;

namespace {
// Runs parallel to kMatchWeights, entry by entry, and ends with 0; a field added here needs its
// weight at the same position.
const int kMatchFields[] = {Name, Origin, Type, Form, Notes, Alpha, Hsi, Beta, 0};
// The name outweighs the rest together: the other seven weights sum to 251000 against its 256000.
// Each weight down to Alpha is half the one before.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000};

// One list serves all five templates, with 0 as its end mark. It mixes the type's own ids with
// generic ones, such as the cost and the phase.
const int kTemplateFields[] = {Name, Origin, Type, Form, Alpha, Beta, Amount, Hsi, Inventory, Price, Use,
                               DryHopDays, BoilTime, Notes, GenericId::Price, GenericId::Cost,
                               GenericId::InventoryValue, GenericId::LibraryInventory, GenericId::Phase,
                               GenericId::BrewOrder, GenericId::TipText, InventoryAmount, AlphaNote, WhirlpoolTemp,
                               DryHopStart, DryHopPhase, 0};

// Full editor, compact recipe editor, recipe picker, add to inventory, inventory entry.
const int kTemplateIds[] = {7403, 9125, 7445, 7490, 7494};

// Declares a weight that is held in ounces and shown in the unit of the hop weight option. The
// getter is asked per record, so an extract changes to millilitres while other hops keep the
// weight unit.
void AddHopWeight(BSchema* schema, int id) {
    schema->SetUnitOptions(id, 0, Unit::Oz, OptionId::HopWeightUnit, 0);
    schema->SetValidator(id, Kettlewise::ValidateWeight);
    schema->SetUnitTypeGetter(id, HopAmountUnit);
}
}  // namespace

void CreateHopsSchema(BDb* db) {
    auto* schema = new BSchema(db, TypeId, "Hops");
    db->AddSchemaName(schema, "HOP");
    // The child elements of a HOP record go through this reader, which converts them to the units
    // declared below.
    schema->xmlTagHook = ReadHopsXmlTag;
    schema->tipField = GenericId::TipText;

    schema->AddText(Name, "name", ResourceValue(6564));
    schema->SetDisplayWidth(Name, CharsWide(50));
    AddOriginString(schema, Origin, "origin");
    // The order of the texts defines the stored numbers. It must agree with the alternative names
    // on the next line and with the word list in ReadHopsXmlTag.
    AddChoiceOfTexts(schema, Type, "type", {6565, 6566, 6567});
    schema->SetAltChoices(Type, {"Bittering", "Aroma", "Both"});
    // The five texts follow HopForm; IsExtract depends on positions 3 and 4 being the extracts.
    AddChoiceOfTexts(schema, Form, "form", {6568, 6569, 6570, 9333, 9344});
    schema->SetAltChoices(Form, {"Pellet", "Plug", "Leaf", "CO2Extract", "ISOExtract"});
    AddPercent(schema, Alpha, "alpha", 5, 2);
    AddPercent(schema, Beta, "beta", 2, 2);
    schema->AddDoubleRid(Percent, 0, 0);
    schema->SetUnitsText(Percent, "%", 2);
    schema->AddDoubleRid(Inventory, 0, 0);
    AddHopWeight(schema, Inventory);
    schema->AddAlias(InventoryAmount, "F_H_INV_AMT", Inventory, FieldWithUnits, 0);
    // The alias gets the unit getter as well, so that extracts are measured in millilitres here
    // too.
    schema->SetUnitTypeGetter(InventoryAmount, HopAmountUnit);
    schema->AddDoubleRid(Amount, 0, 1);
    AddHopWeight(schema, Amount);
    AddPercent(schema, Hsi, "hsi", 15, 2);
    // The default of 60 minutes gives a boil hop the phase key 5939.
    schema->AddDouble(BoilTime, "boil_time", 0, 60);
    schema->SetUnitsText(BoilTime, "min", 1);
    schema->AddDouble(DryHopDays, "dry_hop_time", 0, 0);
    schema->SetUnitsText(DryHopDays, "days", 1);
    AddNotes(schema, Notes, "notes");
    // The default is in Fahrenheit, the stored unit, and equals about 90.2 degrees Celsius.
    schema->AddDouble(WhirlpoolTemp, "whirlpool_temp", 0, 194.44064);
    schema->SetUnitOptions(WhirlpoolTemp, 0, Unit::F, OptionId::TemperatureUnit, 0);
    schema->SetValidator(WhirlpoolTemp, Kettlewise::ValidateTemperature);
    // Counted in days; HopPhaseKey rounds it to a whole day and reads it from the start of the
    // phase, or back from bottling for phase 0. The default of 3 before bottling gives key 9997.
    schema->AddDouble(DryHopStart, "dry_hop_start", 0, 3);
    schema->SetDecimals(DryHopStart, 1);
    // The positions are the case numbers in HopPhaseKey; position 0, before bottling, is its
    // default case.
    AddChoiceOfTexts(schema, DryHopPhase, "dry_hop_phase", {10111, 10112, 10113, 10114, 10115});
    schema->AddDoubleRid(Ibu, FieldWithUnits, 0);
    schema->SetUnitsText(Ibu, "IBUs", 1);
    schema->AddIntRid(GenericId::BrewOrder, 0);
    // Worked out from use, time and dry hop settings, so the key has no value of its own to keep
    // up to date. GetPhaseString turns it into the phase's text.
    schema->AddComputedInt(GenericId::Phase, "Phase", HopPhaseKey, 0);
    // The order follows HopUse. The last alternative name is "Aroma", the same word the tag reader
    // maps to the whirlpool value.
    AddChoiceOfTexts(schema, Use, "use", {6571, 6572, 6573, 6574, 6575});
    schema->SetAltChoices(Use, {"Boil", "Dry Hop", "Mash", "First Wort", "Aroma"});
    schema->AddBooleanRid(InRecipe, 0);
    schema->AddDouble(Price, "price", 0, 2);
    // The price is held per ounce, the unit of Amount and Inventory, which HopCost and
    // HopInventoryValue rely on. HopPriceUnit can name another unit for it.
    schema->SetUnitOptions(Price, kMoneyPerUnit, Unit::Oz, OptionId::HopWeightUnit, 0);
    schema->SetUnitTypeGetter(Price, HopPriceUnit);
    AddMoney(schema, GenericId::Cost, HopCost);
    AddMoney(schema, GenericId::InventoryValue, HopInventoryValue);
    schema->AddComputedString(VolumeText, "Volume", GetDashText, 0);
    schema->AddComputedString(GenericId::LongName, "Long Name", HopLongName, 0);
    schema->AddComputedString(TypeText, "Ing Type", HopTypeText, 0);
    schema->AddComputedString(GenericId::PhaseString, "PhaseString", GetPhaseString, 0);
    schema->AddComputedString(ColourText, "Color", GetDashText, 0);
    schema->AddComputedString(AlphaNote, "AlphaNote", HopAlphaNote, 0);
    schema->SetDisplayWidth(AlphaNote, CharsWide(60));
    schema->AddComputedString(GenericId::TipText, "TipText", HopTipText, 0);
    // Gives the amount in kilograms under the element name the tag reader knows; reading it back
    // converts to ounces again.
    schema->AddAlias(XmlAmount, "amount", Amount, 0, Unit::Kg);
    schema->AddAlias(DisplayInventory, "inventory", Inventory, FieldWithUnits, 0);
    schema->AddAlias(DisplayAmount, "display_amount", Amount, FieldWithUnits, 0);
    // Answers minutes for dry hops too, the form in which ReadHopsXmlTag expects a time before it
    // divides by 1440.
    schema->AddComputedDouble(Time, "time", HopTimeMinutes, 0);
    schema->SetUnitsText(Time, "min", 1);
    // The time TIME holds, as the brewer reads it: a dry hop's in days.
    schema->AddComputedString(DisplayTime, "display_time", HopDisplayTime, 0);
    schema->AddComputedDoubleRid(GenericId::LibraryInventory, HopLibraryInventory, 0);
    schema->SetUnitOptions(GenericId::LibraryInventory, 0, Unit::Oz, OptionId::HopWeightUnit, 0);
    schema->SetValidator(GenericId::LibraryInventory, Kettlewise::ValidateWeight);

    // A recipe works these out into its own hops whenever it is shown; the brewer never types them.
    for (int id : {Ibu, Percent, InRecipe}) schema->SetWrittenWhenShown(id);

    // The last argument equals the Name and Type weights together (256000 + 64000), so it has to
    // be reconsidered whenever the weights change.
    schema->SetMatch(kMatchFields, kMatchWeights, 320000);
    // Code that handles several ingredient types reads these ids without knowing the type. For a
    // hop the generic percent is its Ibu, not the Percent field, and the generic time is BoilTime,
    // so a dry hop's days are not found there.
    MapGenericIds(schema, {{GenericId::Name, Name},
                           {GenericId::Amount, Amount},
                           {GenericId::Percent, Ibu},
                           {GenericId::Bitterness, Ibu},
                           {GenericId::Inventory, Inventory},
                           {GenericId::Price, Price},
                           {GenericId::Time, BoilTime},
                           {GenericId::Alpha, Alpha},
                           {GenericId::Origin, Origin},
                           {GenericId::Form, Form}});
    AddTemplates(schema, kTemplateIds, kTemplateFields);
}
