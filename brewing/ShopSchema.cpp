/*
 * Declares the shopping-list record and computes what a line has in stock, still needs and costs.
 * Amount, units and unit price are stored, while getters supply the rest: the inventory getter
 * looks the item up by name in the table for its kind, the to-buy getter subtracts that figure
 * from the amount, and the price getter multiplies amount by unit price. The after-read hook
 * copies the item's units into the price units, so both figures refer to the same unit once a
 * record has been read.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/ShopSchema.h"

#include <cmath>

#include "brewing/GenericFieldIds.h"
#include "brewing/InventoryLookup.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"

namespace {
using namespace ShopField;
constexpr int kHopPricePer100gOption = 8621;

// Library root tables holding the inventory of an item kind; 0 for kinds without one.
int InventoryTable(int kind) {
    // These four kinds share one inventory table, although ShopIconId spreads them over three
    // icons; a table id therefore cannot stand in for an icon id.
    switch (kind) {
        case ShopItemType::Grain:
        case ShopItemType::Adjunct:
        case ShopItemType::Sugar:
        case ShopItemType::Extract: return 7406;
        case ShopItemType::Hops: return 7403;
        case ShopItemType::Yeast: return 7426;
        case ShopItemType::Misc: return 7421;
        default: return 0;
    }
}

// Tiny and negative results count as nothing.
double NothingBelowZero(double x) { return x < 0 || IsZero(x) ? 0 : x; }

const int kTemplateFields[] = {ShortName, Name, Amount, Notes, Price, Kind, Units, Inventory, Inventory, UnitPrice,
                               ToBuy, GenericId::Cost, Origin, GenericId::TipText, PriceUnits, 3509, 3510, 3511, 0};
const int kMatchFields[] = {ShortName, Kind, Amount, Notes, Units, Price, UnitPrice, ToBuy, GenericId::Cost, 0};
// Paired with kMatchFields by position, so the last 0 is the weight of Cost and not an end mark.
// The threshold of 448000 is 256000 + 128000 + 64000: short name, kind and amount. The lower
// weights add up to only 59000, so they cannot make up for a missing amount.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 0};
const int kCompareFields[] = {Name, Amount, Notes, Price, Kind, Units, Inventory, Inventory, UnitPrice, ToBuy, 0};

}  // namespace

void ShopAfterRead(BData& item) {
    wxString units;
    item.ToString(Units, units, 0);
    item.FromString(PriceUnits, units, 0);
}

int ShopIconId(BData& item) {
    switch (item.GetInt(Kind)) {
        case ShopItemType::Grain: return 7406;
        case ShopItemType::Hops: return 7403;
        case ShopItemType::Adjunct:
        case ShopItemType::Sugar: return 7440;
        case ShopItemType::Yeast: return 7426;
        case ShopItemType::Extract: return 7441;
        case ShopItemType::Misc: return 7421;
        case ShopItemType::Equipment: return 7430;
        case ShopItemType::Water: return 7423;
        default: return Type;
    }
}

double GetShopInventory(BData& item) {
    const int table = InventoryTable(item.GetInt(Kind));
    if (table == 0) return 0;
    wxString inventory;
    if (!GetInventoryText(item.GetDb(), table, item.GetName(), inventory)) return 0;
    wxString units;
    item.ToString(Units, units, 0);
    // With a known item unit the inventory text is evaluated in that unit, so the result can be
    // subtracted from Amount directly. Otherwise the number is parsed by itself and the unit it
    // reports in found is not used.
    if (const int unit = UnitFromText(units); unit != 0) return EvaluateWithUnits(inventory, unit);
    int found = 0;
    return ParseNumberWithUnit(inventory, found);
}

// Amount 10 with 4 in stock gives 6; with 12 in stock the difference of -2 becomes 0.
double GetShopToBuy(BData& item) { return NothingBelowZero(item.GetDouble(Amount) - item.GetDouble(Inventory)); }

double GetShopCost(BData& item) {
    double cost = item.GetDouble(UnitPrice) * item.GetDouble(Amount);
    if (Corekit::GetOptions().GetInt(kHopPricePer100gOption) != 0 && item.GetInt(Kind) == ShopItemType::Hops) {
        // Hop prices are per 100 g: the stored amount in hectograms, never the rounded text.
        wxString units;
        item.ToString(Units, units, 0);
        // For 50 g of hops at 4 per 100 g, the weight converts to 0.5 and the cost is 2. If the
        // units text names no known unit, the plain product computed above stands.
        if (const int unit = UnitFromText(units); unit != 0)
            cost = ConvertWeight(unit, Unit::HundredGrams, item.GetDouble(Amount)) * item.GetDouble(UnitPrice);
    }
    return NothingBelowZero(cost);
}

void ShopTipText(BData& item, wxString& out) { NameKindNotesTip(item, Name, Kind, Notes, out); }

void SyncShopShortName(BData& item) {
    // An item with an origin keeps its short name, which may differ from the full name.
    if (!item.GetStringValue(Origin).empty()) return;
    item.SetString(ShortName, item.GetStringValue(Name));
}

void CreateShopSchema(BDb* db) {
    auto* s = new BSchema(db, Type, "Shop");
    const wxString defaultName = ResourceValue(6739);
    const wxString defaultUnits = ResourceValue(6744);
    s->AddTextRid(ShortName, defaultName);
    s->AddTextRid(Name, defaultName);
    s->SetDisplayWidth(Name, CharsWide(30));
    s->AddDoubleRid(Amount, FieldGreyExtra, 0);
    s->SetUnitsFrom(Amount, Units);
    s->AddStringRid(Units, 10, defaultUnits);
    s->AddStringRid(PriceUnits, 10, defaultUnits);
    s->AddDoubleRid(UnitPrice, FieldGreyExtra, 1);
    s->SetUnits(UnitPrice, kMoneyPerUnit, 0, 0, 2);
    s->SetUnitsFrom(UnitPrice, PriceUnits);
    s->AddTextRid(Origin, "");
    s->AddChoice(Kind, ResourceFieldName(Kind),
                 ResourceValues({6730, 6731, 6732, 6733, 6734, 6735, 6736, 6737, 6738, 9223}), ShopItemType::Other);
    s->AddTextRid(Notes, "");
    s->SetDisplayWidth(Notes, CharsWide(35));
    s->AddComputedDoubleRid(Inventory, GetShopInventory, FieldGreyExtra);
    s->SetUnitsFrom(Inventory, Units);
    s->AddComputedDoubleRid(ToBuy, GetShopToBuy, FieldGreyExtra);
    s->SetUnitsFrom(ToBuy, Units);
    s->AddComputedDoubleRid(Price, GetShopCost, 0);
    s->SetUnits(Price, kMoneyAmount, 0, 0, 2);
    s->AddComputedString(GenericId::TipText, "TipText", ShopTipText, 0);
    const std::pair<const char*, int> names[] = {{"name", Name},   {"type", Kind},   {"amount", Amount},
                                                 {"units", Units}, {"notes", Notes}, {"price", Price},
                                                 {"inventory", Inventory}};
    for (const auto& [name, id] : names) s->AddFieldName(name, id);

    s->SetMatch(kMatchFields, kMatchWeights, 448000);
    s->SetCompareFields(kCompareFields);
    // The generic ids cross over here: the generic cost is this record's computed Price, and the
    // generic price is its stored UnitPrice. Swapping them would show line totals as unit prices.
    s->MapFieldId(GenericId::Cost, Price);
    s->MapFieldId(GenericId::Price, UnitPrice);
    s->iconId = Type;
    s->iconHook = ShopIconId;
    s->tipField = GenericId::TipText;
    s->afterReadHook = ShopAfterRead;
    AddTemplates(s, {7448}, kTemplateFields);
}
