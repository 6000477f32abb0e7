#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The Shop record type: one line of the shopping list, with the inventory already on hand and
// the amount still to buy.
namespace ShopField {
constexpr int Type = 7448;  // record type, root table and icon
constexpr int ShortName = 8632;  // the ingredient name the inventory is looked up by
constexpr int Name = 7243;
constexpr int Amount = 7244;  // in the item's own units
constexpr int Units = 7249;
constexpr int PriceUnits = 8633;
constexpr int UnitPrice = 7252;
constexpr int Origin = 8302;
constexpr int Kind = 7248;
constexpr int Notes = 7246;
constexpr int Inventory = 7250;
constexpr int ToBuy = 7251;
constexpr int Price = 7247;
}  // namespace ShopField

// Item kinds (ShopField::Kind).
namespace ShopItemType {
constexpr int Other = 0, Grain = 1, Hops = 2, Adjunct = 3, Yeast = 4, Sugar = 5, Extract = 6, Misc = 7,
              Equipment = 8, Water = 9;
}  // namespace ShopItemType

void CreateShopSchema(BDb* db);

void ShopAfterRead(BData& item);
int ShopIconId(BData& item);
double GetShopInventory(BData& item);
double GetShopToBuy(BData& item);
double GetShopCost(BData& item);
void ShopTipText(BData& item, wxString& out);
// An item without an origin is looked up by its full name.
void SyncShopShortName(BData& item);
