// The Yeast record type: fields, names, hooks and templates.
#include "brewing/YeastSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "brewing/IngredientSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/YeastRules.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"

using namespace YeastField;

namespace {
// Thirteen fields before the closing 0, matched by position with the thirteen weights below, which
// have no end mark. Add or remove entries in both together.
const int kMatchFields[] = {Name, Laboratory, ProductId, Type, Form, Flocculation, MinAttenuation, MaxAttenuation,
                            MinTemp, MaxTemp, CellsPerPackage, BestFor, Notes, 0};
const int kMatchWeights[] = {256000, 128000, 128000, 32000, 32000, 8000, 2000, 2000, 2000, 2000, 2000, 2000, 2000};

// Leaves out what belongs to one use of the yeast, such as Volume, Packages, AddToSecondary and
// ReferenceDate. ViableCells and Viability are computed, so they change with age even when nobody
// edits the record.
const int kCompareFields[] = {Name, Laboratory, ProductId, Type, Form, Flocculation, Inventory, Price,
                              MinAttenuation, MaxAttenuation, MinTemp, MaxTemp, TimesCultured, MaxReuse,
                              CultureDate, ManufactureDate, CellsPerPackage, ViableCells, Viability, MonthlyLoss,
                              BestFor, Notes, Tolerance, 0};

// Shared by all five templates below, and it mixes stored fields, computed fields and generic ids.
const int kTemplateFields[] = {Name, Laboratory, ProductId, Type, Form, Flocculation, Volume, Inventory, Price,
                               MinAttenuation, MaxAttenuation, MinTemp, MaxTemp, Marked, Packages, AddToSecondary,
                               TimesCultured, MaxReuse, CultureDate, ManufactureDate, CellsPerPackage, ViableCells,
                               Viability, ReferenceDate, BestFor, Notes, InRecipe, MonthlyLoss, GenericId::Price,
                               GenericId::Cost, GenericId::InventoryValue, GenericId::LibraryInventory,
                               GenericId::Phase, GenericId::BrewOrder, GenericId::TipText, InventoryAmount,
                               Tolerance, 0};

// Editor page, short recipe dialog, recipe picker, add to inventory, inventory entry.
const int kTemplateIds[] = {7426, 9130, 7446, 7492, 7496};

// A "res" field that also answers to an element name of BeerXML and report templates.
void Named(BSchema* schema, int id, const wxString& name) { schema->AddFieldName(name, id); }

// A package count is a double, so part packages can be stored.
void AddPackages(BSchema* schema, int id, double defaultValue) {
    schema->AddDoubleRid(id, 0, defaultValue);
    schema->SetUnitsText(id, "pkg", 1);
}

// Values and defaults are in Fahrenheit, the unit ReadYeastXmlTag converts to before it stores a
// temperature.
void AddTemperature(BSchema* schema, int id, double defaultValue) {
    schema->AddDoubleRid(id, 0, defaultValue);
    schema->SetUnitOptions(id, 0, Unit::F, OptionId::TemperatureUnit, 0);
}

// Percentages are held as whole figures, 68 and not 0.68; the viability formulas divide by 100
// themselves.
void AddResPercent(BSchema* schema, int id, double defaultValue) {
    schema->AddDoubleRid(id, 0, defaultValue);
    schema->SetUnitsText(id, "%", 2);
}

void AddResText(BSchema* schema, int id, const wxString& name, int lines) {
    schema->AddTextRid(id, "");
    Named(schema, id, name);
    schema->SetDisplayWidth(id, CharsWide(70), LinesHigh(lines));
}
}  // namespace

void CreateYeastSchema(BDb* db) {
    auto* schema = new BSchema(db, TypeId, "Yeast");
    db->AddSchemaName(schema, "YEAST");
    schema->xmlTagHook = ReadYeastXmlTag;
    // Runs once the fields are in, since the fix-up picks the loss from the form and laboratory
    // and the tolerance from the type.
    schema->afterReadHook = FixYeastAfterRead;
    schema->iconId = TypeId;
    schema->tipField = GenericId::TipText;

    schema->AddTextRid(Name, ResourceValue(6646));
    Named(schema, Name, "name");
    schema->SetDisplayWidth(Name, CharsWide(30));
    // ReadYeastXmlTag does not take these two elements, so the names given here are what tie them
    // to their fields.
    for (auto [id, name] : {std::pair{Laboratory, "laboratory"}, {ProductId, "product_id"}}) {
        schema->AddStringRid(id, 60, "");
        Named(schema, id, name);
        schema->SetDisplayWidth(id, CharsWide(30));
    }
    // The position of a text is the stored code. The alternative words below, the reader's word
    // list and the tests for 2 and 3 in FixYeastAfterRead all rely on this order, so a new type
    // belongs at the end.
    AddChoiceOfTexts(schema, Type, ResourceFieldName(Type), {6647, 6648, 6649, 6650, 6651});
    schema->SetAltChoices(Type, {"Ale", "Lager", "Wine", "Champagne", "Wheat"});
    Named(schema, Type, "type");
    // Same order as the YeastForm constants: liquid 0, dry 1, slant 2, culture 3. Moving one would
    // give stored yeasts another form, and with it other loss and viability figures.
    AddChoiceOfTexts(schema, Form, ResourceFieldName(Form), {6652, 6653, 6654, 6655});
    schema->SetAltChoices(Form, {"Liquid", "Dry", "Slant", "Culture"});
    Named(schema, Form, "form");
    AddChoiceOfTexts(schema, Flocculation, ResourceFieldName(Flocculation), {6656, 6657, 6658, 6659});
    schema->SetAltChoices(Flocculation, {"Low", "Medium", "High", "Very High"});
    Named(schema, Flocculation, "flocculation");
    schema->AddDoubleRid(Volume, 0, 0);
    schema->SetUnitOptions(Volume, 0, Unit::FlOz, OptionId::SmallVolumeUnit, 0);
    schema->SetValidator(Volume, Kettlewise::ValidateAmount);
    // A new yeast stands for one package in use but none in stock.
    AddPackages(schema, Packages, 1);
    AddPackages(schema, Inventory, 0);
    schema->AddAlias(InventoryAmount, "F_Y_INV_AMT", Inventory, 0, 0);
    // The same 10 as kDefaultTolerance in YeastRules.cpp. If only one of them changes, new wine
    // and champagne yeasts keep the plain default instead of getting 15 or 18.
    AddResPercent(schema, Tolerance, 10);
    // The price is per package, which is why cost and inventory value multiply it by package
    // counts and never by Volume.
    schema->AddDoubleRid(Price, 0, 7);
    schema->SetUnits(Price, kMoneyPerUnit, 0, 0, 2);
    schema->SetUnitsText(Price, "pkg", 2);
    schema->AddComputedString(GenericId::TipText, "TipText", YeastTipText, 0);
    schema->AddIntRid(GenericId::BrewOrder, 0);
    schema->AddComputedInt(GenericId::Phase, "Phase", YeastPhaseKey, FieldSystem);
    schema->AddComputedDoubleRid(GenericId::Cost, YeastCost, FieldSystem);
    schema->SetUnits(GenericId::Cost, kMoneyAmount, 0, 0, 2);
    schema->AddComputedDoubleRid(GenericId::LibraryInventory, YeastLibraryInventory, FieldSystem);
    schema->SetUnitsText(GenericId::LibraryInventory, "pkg", 1);
    schema->AddComputedDoubleRid(GenericId::InventoryValue, YeastInventoryValue, FieldSystem);
    schema->SetUnits(GenericId::InventoryValue, kMoneyAmount, 0, 0, 2);
    schema->AddBooleanRid(InRecipe, 0);
    // Used in place of the current time when the viability of a yeast in a recipe is worked out.
    schema->AddDateRid(ReferenceDate);
    schema->AddDateRid(ManufactureDate);
    // Equals what ApplyYeastForm sets for a liquid yeast. The one decimal below is needed to show
    // a slant's 0.1, which would otherwise round to 0.
    schema->AddDoubleRid(CellsPerPackage, 0, 100);
    schema->SetDecimals(CellsPerPackage, 1);
    // The two defaults average to 72, the figure the computed Attenuation field gives for a new
    // yeast.
    AddResPercent(schema, MinAttenuation, 68);
    AddResPercent(schema, MaxAttenuation, 76);
    AddTemperature(schema, MinTemp, 64);
    AddTemperature(schema, MaxTemp, 69);
    schema->AddBooleanRid(Marked, 0);
    schema->AddBooleanRid(AddToSecondary, 0);
    Named(schema, AddToSecondary, "add_to_secondary");
    schema->AddIntRid(TimesCultured, 0);
    Named(schema, TimesCultured, "times_cultured");
    schema->AddIntRid(MaxReuse, 5);
    Named(schema, MaxReuse, "max_reuse");
    schema->AddDateRid(CultureDate);
    Named(schema, CultureDate, "culture_date");
    AddResText(schema, BestFor, "best_for", 4);
    AddResText(schema, Notes, "notes", 8);
    // The -1 marks the loss as unset, to be filled by the after-read fix-up or by the first
    // reading of the viability. A default of 0 would pass as a real rate and the yeast would never
    // age.
    AddResPercent(schema, MonthlyLoss, -1);
    schema->AddComputedString(GenericId::PhaseString, "PhaseString", GetPhaseString, 0);
    schema->AddComputedString(GenericId::Alpha, "Alpha", GetDashText, 0);
    schema->AddComputedString(GenericId::Colour, "Color", GetDashText, 0);
    schema->AddComputedString(GenericId::Volume, "Volume", GetDashText, 0);
    schema->AddComputedString(TypeText, "Ing Type", YeastTypeText, 0);
    schema->AddComputedString(GenericId::LongName, "Long Name", YeastLongName, 0);
    schema->AddComputedString(GenericId::Percent, "Percent", GetDashText, 0);
    schema->AddComputedString(GenericId::Bitterness, "IBU", GetDashText, 0);
    schema->AddComputedString(AmountIsWeight, "amount_is_weight", YeastAmountIsWeight, 0);
    schema->AddComputedDoubleRid(GenericId::Time, YeastTime, FieldSystem);
    // Reads the Viability field declared next, so the two depend on each other by id and not by
    // order of declaration.
    schema->AddComputedDoubleRid(ViableCells, ViableCellsFunc, FieldSystem);
    schema->AddComputedDoubleRid(Viability, YeastViabilityPct, FieldSystem);
    // Litres out of the field kept in fluid ounces, the reverse of what ReadYeastXmlTag does with
    // "amount".
    schema->AddAlias(XmlAmount, "amount", Volume, 0, Unit::L);
    schema->AddAlias(DisplayAmount, "display_amount", Volume, FieldWithUnits, 0);
    schema->AddAlias(DisplayMinTemp, "disp_min_temp", MinTemp, FieldWithUnits, 0);
    schema->AddAlias(DisplayMaxTemp, "disp_max_temp", MaxTemp, FieldWithUnits, 0);
    schema->AddAlias(DisplayInventory, "inventory", Inventory, FieldWithUnits, 0);
    // The Celsius side of the temperature fields: the default 64 F reads as about 17.8 here, while
    // the display aliases above carry units with the value.
    schema->AddAlias(XmlMinTemp, "min_temperature", MinTemp, 0, Unit::C);
    schema->AddAlias(XmlMaxTemp, "max_temperature", MaxTemp, 0, Unit::C);
    // Has no storage of its own; a single attenuation read from a file goes into the minimum and
    // maximum instead.
    schema->AddComputedDouble(Attenuation, "attenuation", YeastAttenuation, FieldSystem);

    // 576000 is exactly the sum of the weights of name, laboratory, product id, type and form, out
    // of 598000 in all. The remaining eight fields add only 22000, less than a single type or
    // form.
    schema->SetMatch(kMatchFields, kMatchWeights, 576000);
    schema->SetCompareFields(kCompareFields);
    // The generic amount is the package count, in line with YeastCost, while the "amount" name
    // above leads to Volume. LongName needs no entry, as it is declared above as a computed field
    // under its generic id.
    MapGenericIds(schema, {{GenericId::Name, Name},
                           {GenericId::Amount, Packages},
                           {GenericId::Inventory, Inventory},
                           {GenericId::Price, Price},
                           {GenericId::Origin, Laboratory},
                           {GenericId::Form, Form}});
    AddTemplates(schema, kTemplateIds, kTemplateFields);
}
