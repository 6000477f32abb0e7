/*
 * Declares the Water record type on a database: its stored fields with defaults, units and
 * validators, the fields computed from them, and the names, aliases and generic ids they also
 * answer to. Volumes are kept in fluid ounces, salts in ounces and ions in ppm, with the price per
 * fluid ounce, so the computed money fields multiply without converting. The field lists end in 0,
 * and the match weights run parallel to the match list. CreateWaterSchema registers the finished
 * schema under WATER, then gives one field list to five templates.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/WaterSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "brewing/InventoryLookup.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"

namespace {
using namespace WaterField;
constexpr int kVolumeOption = 7518;
constexpr int kSaltWeightOption = 7835;

double WaterCost(BData& r) { return r.GetDouble(Amount) * r.GetDouble(Price); }
double WaterInventoryValue(BData& r) { return r.GetDouble(Inventory) * r.GetDouble(Price); }
double WaterLibraryInventory(BData& r) { return GetInventoryAmount(r.GetDb(), Type, r); }
double Zero(BData&) { return 0; }
// A constant, as no water field changes the phase; a yeast answers 7000 or 8000 depending on its
// add-to-secondary flag.
int WaterPhase(BData&) { return 2000; }
void WaterTypeText(BData&, wxString& out) { out = ResourceValue(6641); }

// Generic ids stand beside the water's own ids here, so GenericId::Price and Price are two
// separate entries. The closing 0 ends the list, so a new field goes before it.
const int kTemplateFields[] = {Name, Amount, Ph, Calcium, Magnesium, Sodium, Sulfate, SaltVolume, Chloride,
                               Bicarbonate, Gypsum, Salt, Epsom, CalciumChloride, BakingSoda, Chalk, Notes,
                               GenericId::Price, GenericId::Cost, GenericId::InventoryValue, GenericId::Phase,
                               GenericId::BrewOrder, GenericId::TipText, Alkalinity, Hardness, ResidualAlkalinity,
                               RatioText, Ratio, ColourRange, Price, Inventory, InventoryAmount, HasAdditions, 0};
const int kMatchFields[] = {Name, Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate, Ph, Notes,
                            Gypsum, Salt, Epsom, CalciumChloride, BakingSoda, Chalk, 0};
// One weight for each entry of kMatchFields, in the same order and without an entry for its
// closing 0. A field inserted there needs its weight at the same position, or every later weight
// shifts to the wrong field.
const int kMatchWeights[] = {256000, 32000, 32000, 32000, 32000, 32000, 32000, 32000, 16000,
                             5000, 5000, 5000, 5000, 5000, 5000};
const int kCompareFields[] = {Name,  Ph,       Calcium,  Magnesium,  Sodium, Sulfate,  SaltVolume, Chloride,
                              Bicarbonate, Gypsum, Salt, Epsom, CalciumChloride, BakingSoda, Chalk, Notes,
                              Alkalinity, Hardness, ResidualAlkalinity, RatioText, Ratio, ColourRange, Price,
                              Inventory, 0};

// Full editor, short page in a recipe, add-water picker, shopping-list page, inventory page.

void AddVolume(BSchema* s, int id, double defaultValue) {
    // The default is in fluid ounces, the unit named in the next call, whatever volume unit the
    // user has chosen to see.
    s->AddDoubleRid(id, 0, defaultValue);
    s->SetUnitOptions(id, 0, Unit::FlOz, kVolumeOption, 0);
    s->SetValidator(id, Kettlewise::ValidateAmount);
}
}  // namespace

void CreateWaterSchema(BDb* db) {
    auto* s = new BSchema(db, Type, "Water");
    s->AddTextRid(Name, ResourceValue(6641));
    s->SetDisplayWidth(Name, CharsWide(50));
    AddVolume(s, Amount, 0);
    s->AddBooleanRid(InRecipe, 0);
    s->AddDoubleRid(Ph, 0, 7);
    // The six ions share default, precision and validator, so a rule changed here changes for all
    // of them.
    for (int ion : {Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate}) {
        s->AddDoubleRid(ion, 0, 0);
        s->SetUnitsText(ion, "ppm", 1);  // a tenth of a ppm is the most a water report gives
        s->SetValidator(ion, Kettlewise::ValidateWaterIon);
    }
    // These weights mean something only together with SaltVolume, the volume of water they are
    // given for.
    for (int salt : {Gypsum, Salt, Epsom, CalciumChloride, BakingSoda, Chalk}) {
        s->AddDoubleRid(salt, 0, 0);
        s->SetUnitOptions(salt, 0, Unit::Oz, kSaltWeightOption, 0);
    }
    AddVolume(s, SaltVolume, 0);
    s->AddTextRid(Notes, "");
    s->SetDisplayWidth(Notes, CharsWide(50), LinesHigh(4));
    AddVolume(s, Inventory, 0);
    s->AddDoubleRid(Price, 0, 0.0078125);  // 1 per US gallon
    s->SetUnitOptions(Price, kMoneyPerUnit, Unit::FlOz, kVolumeOption, 0);
    // Computed fields take a getter instead of a default: Cost follows Amount and Price, and
    // InventoryValue follows Inventory and Price.
    s->AddComputedDoubleRid(GenericId::Cost, WaterCost, FieldSystem);
    s->SetUnits(GenericId::Cost, kMoneyAmount, 0, 0, 2);
    s->AddComputedDoubleRid(GenericId::InventoryValue, WaterInventoryValue, FieldSystem);
    s->SetUnits(GenericId::InventoryValue, kMoneyAmount, 0, 0, 2);
    s->AddComputedString(GenericId::TipText, "TipText", WaterTipText, 0);
    s->AddComputedDouble(Alkalinity, ResourceColumnName(Alkalinity), WaterAlkalinity, FieldSystem);
    s->SetUnitsText(Alkalinity, "ppm", 0);
    s->AddComputedDouble(Hardness, ResourceColumnName(Hardness), WaterHardness, FieldSystem);
    s->SetUnitsText(Hardness, "ppm", 0);
    s->AddComputedDouble(ResidualAlkalinity, ResourceColumnName(ResidualAlkalinity), WaterResidualAlkalinity,
                         FieldSystem);
    s->SetUnitsText(ResidualAlkalinity, "ppm", 0);
    s->AddComputedString(RatioText, ResourceColumnName(RatioText), GetSulfateChlorideText, 0);
    s->AddComputedDouble(Ratio, ResourceColumnName(Ratio), WaterSulfateChlorideRatio, FieldSystem);
    s->SetDecimals(Ratio, 1);
    s->AddComputedString(ColourRange, ResourceColumnName(ColourRange), GetWaterColorRangeText, 0);
    s->AddIntRid(GenericId::BrewOrder, 0);
    s->AddComputedInt(GenericId::Phase, "Phase", WaterPhase, FieldSystem);
    s->AddComputedDoubleRid(GenericId::LibraryInventory, WaterLibraryInventory, FieldSystem);
    s->SetUnitOptions(GenericId::LibraryInventory, 0, Unit::FlOz, kVolumeOption, 0);
    s->AddComputedDoubleRid(GenericId::Time, Zero, FieldSystem);
    // A second id for the Inventory field, not a second stock figure.
    s->AddAlias(InventoryAmount, "F_W_INV_AMT", Inventory, 0, 0);
    s->AddComputedInt(HasAdditions, "HasAdditions", WaterHasAdditions, FieldSystem);
    // Gives Amount in litres under the name "amount", while the field itself stays in fluid
    // ounces.
    s->AddAlias(BeerXmlAmount, "amount", Amount, 0, Unit::L);
    s->AddAlias(DisplayAmount, "display_amount", Amount, FieldWithUnits, 0);
    s->AddComputedString(GenericId::TypeText, "Ing Type", WaterTypeText, 0);
    s->AddComputedString(GenericId::PhaseString, "PhaseString", GetPhaseString, 0);
    // A water has no figure of its own for these generic columns, so one shared text getter
    // answers for all six.
    s->AddComputedString(GenericId::Volume, "Volume", GetDashText, 0);
    s->AddComputedString(GenericId::Colour, "Color", GetDashText, 0);
    s->AddComputedString(GenericId::Alpha, "Alpha", GetDashText, 0);
    s->AddComputedString(GenericId::Origin, "Origin", GetDashText, 0);
    s->AddComputedString(GenericId::Percent, "Percent", GetDashText, 0);
    s->AddComputedString(GenericId::Bitterness, "IBU", GetDashText, 0);

    s->AddFieldName("name", Name);
    s->AddFieldName("ph", Ph);
    // Two spellings, "calc" and "cacl", lead to the same calcium chloride field; the other names
    // here have one field each.
    const std::pair<const char*, int> names[] = {
        {"calcium", Calcium}, {"magnesium", Magnesium}, {"sodium", Sodium}, {"sulfate", Sulfate},
        {"chloride", Chloride}, {"bicarbonate", Bicarbonate}, {"gypsum", Gypsum}, {"salt", Salt},
        {"epsom", Epsom}, {"calc", CalciumChloride}, {"cacl", CalciumChloride}, {"bake", BakingSoda},
        {"chalk", Chalk}, {"notes", Notes}};
    for (const auto& [name, id] : names) s->AddFieldName(name, id);

    // A recipe sets it in its own waters whenever it is shown; the brewer never types it.
    s->SetWrittenWhenShown(InRecipe);

    // The weights add up to 526000. The name (256000) and five of the 32000 fields make exactly
    // 416000, while all the fields without the name reach only 270000.
    s->SetMatch(kMatchFields, kMatchWeights, 416000);
    s->SetCompareFields(kCompareFields);
    // The short and the long generic name both lead to Name, as a water has no longer form, unlike
    // a yeast.
    s->MapFieldId(GenericId::Name, Name);
    s->MapFieldId(GenericId::LongName, Name);
    s->MapFieldId(GenericId::Amount, Amount);
    s->MapFieldId(GenericId::Price, Price);
    s->MapFieldId(GenericId::Inventory, Inventory);
    // Form leads to a computed text, so it is the same for every water.
    s->MapFieldId(GenericId::Form, GenericId::TypeText);
    s->iconId = Type;
    s->tipField = GenericId::TipText;
    s->xmlTagHook = ReadWaterXmlTag;
    db->AddSchemaName(s, "WATER");
    AddTemplates(s, {7423, 9134, 7447, 9217, 9218}, kTemplateFields);
}
