// The Grain record type: fields, names, hooks and templates.
#include "brewing/GrainSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainRules.h"
#include "brewing/IngredientColumns.h"
#include "brewing/IngredientSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"

using namespace GrainField;

namespace {
// The zero ends the list. The weights below pair with these fields by position and have no
// terminator, so a field added here needs a weight at the same place.
const int kMatchFields[] = {Name, Type, Origin, Supplier, Colour, Yield, RecommendMash, CoarseFineDiff,
                            Moisture, DiastaticPower, Protein, MaxInBatch, Notes, 0};
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 1000, 1000, 1000, 500, 1000};

// Compared with the template list, this one leaves out Amount, AddAfterBoil and LateBoilMinutes,
// which describe one use of a grain, as well as the computed costs and keys.
const int kCompareFields[] = {Name, Type, Origin, Supplier, Colour, Inventory, Price, Potential, Yield,
                              CoarseFineDiff, Moisture, DiastaticPower, MaxInBatch, Protein, RecommendMash, Notes,
                              IbuGalPerLb, ExtractSubstitute, Unfermentable, SugarContent, Volume, FruitGravity,
                              GrainField::GrainPhase, AcidContent, 0};

// Generic ids stand beside the type's own fields here; the zero ends the list.
const int kTemplateFields[] = {Name, Type, Origin, Supplier, Colour, Inventory, Amount, Price, Potential, Yield,
                               CoarseFineDiff, Moisture, DiastaticPower, MaxInBatch, Protein, RecommendMash,
                               AddAfterBoil, Notes, IbuGalPerLb, ExtractSubstitute, LateBoilMinutes,
                               GenericId::Cost, GenericId::InventoryValue, GenericId::Price,
                               GenericId::LibraryInventory, GenericId::Phase, GenericId::BrewOrder,
                               GenericId::TipText, InventoryAmount, Unfermentable, SugarContent, Volume,
                               FruitGravity, GrainField::GrainPhase, PhaseSettled, IsAcidMalt, AcidContent, 0};

// Full editor, compact recipe editor, recipe picker, plain picker, add to inventory, inventory entry.
const int kTemplateIds[] = {7406, 9128, 7444, 7474, 7491, 7495};

// The default is in ounces, the stored unit, whatever weight unit the user has chosen for display.
void AddWeight(BSchema* schema, int id, double defaultValue) {
    schema->AddDoubleRid(id, 0, defaultValue);
    schema->SetUnitOptions(id, 0, Unit::Oz, OptionId::WeightUnit, 0);
    schema->SetValidator(id, Kettlewise::ValidateWeight);
}
}  // namespace

void CreateGrainSchema(BDb* db) {
    auto* schema = new BSchema(db, TypeId, "Grain");
    // The type is called Grain inside the program, while its XML element is FERMENTABLE.
    db->AddSchemaName(schema, "FERMENTABLE");
    schema->xmlTagHook = ReadGrainXmlTag;
    // Has to run once the fields are filled, because it derives the phase and the acid content
    // from the type, the name and the after-boil flag.
    schema->afterReadHook = FixGrainAfterRead;
    schema->iconHook = GrainIcon;
    schema->tipField = GenericId::TipText;

    schema->AddText(Name, "name", ResourceValue(6576));
    schema->SetDisplayWidth(Name, CharsWide(50));
    AddOriginString(schema, Origin, "origin");
    AddOriginString(schema, Supplier, "supplier");
    // The position of a text is the stored GrainType number, so the order must match those
    // constants and a new kind belongs at the end.
    AddChoiceOfTexts(schema, Type, "type", {6577, 6579, 6578, 6581, 6580, 9479, 9480, 9644});
    schema->SetAltChoices(Type, {"Grain", "Extract", "Sugar", "Adjunct", "Dry Extract", "Fruit", "Juice"});
    // Nine texts in the order of the GrainPhase constants, 0 to 8, which is not brewing order;
    // GrainPhaseKey supplies that.
    AddChoiceOfTexts(schema, GrainField::GrainPhase, ResourceFieldName(GrainField::GrainPhase),
                     {9507, 9514, 9508, 9513, 9509, 9510, 9511, 9512, 10131});
    schema->AddIntRid(PhaseSettled, 0);
    schema->AddDoubleRid(AcidContent, 0, 0);
    schema->SetUnitsText(AcidContent, "%", 2);
    schema->AddBooleanRid(InRecipe, 0);
    AddWeight(schema, Inventory, 0);
    // The default of 16 ounces is one pound.
    AddWeight(schema, Amount, 16);
    // Juice is entered as a volume, so both amounts ask the record for its unit and convert
    // through its density. The stored figure remains a weight in ounces, which the cost and
    // gravity calculations rely on.
    for (int id : {Inventory, Amount}) {
        schema->SetUnitTypeGetter(id, GrainAmountUnit);
        schema->SetUnitConverter(id, ConvertGrainAmount);
    }
    schema->AddDouble(Colour, "color", 0, 3);
    schema->SetUnitOptions(Colour, 0, Unit::SRM, OptionId::ColourUnit, 0);
    schema->SetValidator(Colour, Kettlewise::ValidateNotNegative);
    AddPercent(schema, Yield, "yield", 75, 2);
    schema->AddDoubleRid(LateBoilMinutes, 0, 0);
    schema->SetUnitsText(LateBoilMinutes, "min", 0);
    schema->AddDoubleRid(Percent, 0, 0);
    schema->SetUnitsText(Percent, "%", 1);
    schema->AddBooleanRid(Unfermentable, 0);
    // Reads the same stored colour as Colour, but fixed in SRM instead of the user's colour unit.
    schema->AddAlias(ColourSrm, "color_srm", Colour, 0, Unit::SRM);
    // Worked out from the type and name, so renaming a grain can change the answer.
    schema->AddComputedInt(IsAcidMalt, "IsAcidMalt", GrainIsAcidMalt, 0);
    schema->AddIntRid(GenericId::BrewOrder, 0);
    schema->AddComputedString(GenericId::TipText, "TipText", GrainTipText, 0);
    schema->AddComputedDoubleRid(GenericId::LibraryInventory, GrainLibraryInventory, 0);
    schema->SetUnitOptions(GenericId::LibraryInventory, 0, Unit::Oz, OptionId::WeightUnit, 0);
    schema->SetValidator(GenericId::LibraryInventory, Kettlewise::ValidateWeight);
    schema->AddComputedInt(GenericId::Phase, "Phase", GrainPhaseKey, 0);
    // Potential has no value of its own: it is the yield seen as a gravity through the converter,
    // which works in both directions.
    schema->AddAlias(Potential, "potential", Yield, 0, Unit::SG);
    schema->SetUnitConverter(Potential, ConvertYieldToPotential);
    schema->SetDecimals(Potential, 3);
    // Sugar content and fruit gravity are also views of Yield, so a change to the yield shows in
    // all of them. For fruit the number is read as degrees of sugar, as GrainJuiceDensity does.
    schema->AddAlias(SugarContent, ResourceFieldName(SugarContent), Yield, 0, 0);
    schema->AddAlias(FruitGravity, ResourceFieldName(FruitGravity), Yield, 0, 0);
    schema->SetUnits(FruitGravity, 0, Unit::Brix, Unit::SG, 3);
    AddPercent(schema, CoarseFineDiff, "coarse_fine_diff", 1.5, 2);
    AddPercent(schema, Moisture, "moisture", 4, 2);
    schema->AddDouble(DiastaticPower, "diastatic_power", 0, 120);
    schema->SetUnitsText(DiastaticPower, "Lintner", 1);
    AddPercent(schema, Protein, "protein", 11.7, 1);
    schema->AddDouble(IbuGalPerLb, "ibu_gal_per_lb", 0, 0);
    schema->SetUnitsText(IbuGalPerLb, "IBU-gal/lb", 1);
    schema->AddInt(AddAfterBoil, "add_after_boil", 0, FieldBoolean);
    schema->AddInt(RecommendMash, "recommend_mash", 0, FieldBoolean);
    AddPercent(schema, MaxInBatch, "max_in_batch", 100, 1);
    AddNotes(schema, Notes, "notes");
    // Separate from LateBoilMinutes: this is the time that lists see through the generic id, while
    // the late boil minutes decide the sorting key and the long name.
    schema->AddDoubleRid(BoilTime, 0, 60);
    schema->SetUnitsText(BoilTime, "min", 0);
    // Kept per ounce: 1.50 a pound.
    schema->AddDouble(Price, "price", 0, 1.5 / 16);
    schema->SetUnitOptions(Price, kMoneyPerUnit, Unit::Oz, OptionId::WeightUnit, 0);
    // With the defaults, 16 ounces at 1.5 / 16 cost 1.50.
    AddMoney(schema, GenericId::Cost, GrainCost);
    AddMoney(schema, GenericId::InventoryValue, GrainInventoryValue);
    schema->AddComputedDoubleRid(Volume, GrainVolume, 0);
    schema->SetUnitOptions(Volume, 0, Unit::FlOz, OptionId::VolumeUnit, 0);
    schema->AddAlias(InventoryAmount, "F_G_INV_AMT", Inventory, FieldWithUnits, 0);
    schema->AddText(ExtractSubstitute, "extract_substitute", "");
    // A second name for the same field.
    schema->AddFieldName("convert_grain", ExtractSubstitute);
    schema->SetDisplayWidth(ExtractSubstitute, CharsWide(20));
    // In kilograms, the unit ReadGrainXmlTag expects for this element, so an amount survives
    // writing and reading back.
    schema->AddAlias(XmlAmount, "amount", Amount, 0, Unit::Kg);
    // The display aliases give the stored value as text with its unit.
    schema->AddAlias(DisplayAmount, "display_amount", Amount, FieldWithUnits, 0);
    schema->AddAlias(DisplayInventory, "inventory", Inventory, FieldWithUnits, 0);
    schema->AddAlias(DisplayColour, "display_color", Colour, FieldWithUnits, 0);
    schema->AddComputedString(GenericId::LongName, "Long Name", GrainLongName, 0);
    // Fermentables have no bitterness or alpha acid, but lists ask every ingredient for these ids,
    // so both answer with a dash.
    schema->AddComputedString(GenericId::Bitterness, "IBU", GetDashText, 0);
    schema->AddComputedString(GenericId::Alpha, "Alpha", GetDashText, 0);
    schema->AddComputedString(GenericId::PhaseString, "PhaseString", GetPhaseString, 0);

    // A recipe works these out into its own grains whenever it is shown; the brewer never types them.
    for (int id : {InRecipe, Percent, BoilTime}) schema->SetWrittenWhenShown(id);

    // Name and type together weigh 384000, just under 390000, so a further field such as yield
    // (8000) is needed to reach it. All the other weights add up to 255500 without the name and
    // 383500 without the type, so neither of the two can be made up for.
    schema->SetMatch(kMatchFields, kMatchWeights, 390000);
    schema->SetCompareFields(kCompareFields);
    // TypeText and Form both lead to Type. Generic ids declared directly above, such as Cost,
    // Phase and LongName, need no entry.
    MapGenericIds(schema, {{GenericId::Name, Name},
                           {GenericId::Amount, Amount},
                           {GenericId::TypeText, Type},
                           {GenericId::Percent, Percent},
                           {GenericId::Inventory, Inventory},
                           {GenericId::Price, Price},
                           {GenericId::Time, BoilTime},
                           {GenericId::Origin, Origin},
                           {GenericId::Form, Type},
                           {GenericId::Volume, Volume},
                           {GenericId::Colour, Colour}});
    // All six templates share the one field list, so a field added to it reaches every editor and
    // picker.
    AddTemplates(schema, kTemplateIds, kTemplateFields);
}
