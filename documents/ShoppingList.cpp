// Shopping items made from ingredients, their amounts in the item's own unit, and the purchase
// that moves an item's amount into the library stock with a price averaged over old and new.
#include <algorithm>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/ShopSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "documents/InventoryMatching.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kFromRecipeText = 6814;
constexpr int kHopPricePer100gOption = 8621;

// The field's display text as a shopping amount: units text and the value in the display unit.
void TakeDisplayAmount(BData& shopItem, const BData& ingredient, int field, bool volume) {
    wxString units;
    ingredient.GetUnitsText(field, units);
    shopItem.SetString(ShopField::Units, units);
    const int stored = ingredient.GetStoredUnit(field);
    const int shown = ingredient.GetUnitType(field);
    const double amount = ingredient.GetDouble(field);
    shopItem.SetDouble(ShopField::Amount,
                       volume ? ConvertVolume(stored, shown, amount) : ConvertWeight(stored, shown, amount));
}

// The amount as the unit named by the item's units text; a text naming no unit gives code 0,
// which the converters leave unconverted.
int ItemUnit(const BData& shopItem) { return UnitFromText(shopItem.GetStringValue(ShopField::Units)); }
}  // namespace

void KWDocument::SetShoppingAmount(BData& shopItem, const BData& ingredient) {
    switch (ingredient.GetSchemaId()) {
    case HopsField::TypeId:
        TakeDisplayAmount(shopItem, ingredient, HopsField::Amount, false);
        break;
    case GrainField::TypeId:
        TakeDisplayAmount(shopItem, ingredient, GrainField::Amount, false);
        break;
    case WaterField::Type:
        TakeDisplayAmount(shopItem, ingredient, WaterField::Amount, true);
        break;
    case MiscField::Type: {
        wxString units;
        ingredient.ToString(MiscField::Units, units, 0);
        shopItem.SetString(ShopField::Units, units);
        shopItem.SetDouble(ShopField::Amount, ingredient.GetDouble(GenericId::Amount));
        break;
    }
    case YeastField::TypeId: {
        wxString units;
        ingredient.GetUnitsText(YeastField::Packages, units);
        shopItem.SetString(ShopField::Units, units);
        shopItem.SetDouble(ShopField::Amount, ingredient.GetDouble(GenericId::Amount));
        break;
    }
    default:
        break;
    }
}

void KWDocument::FillShoppingItem(BData& shopItem, const BData& ingredient, const wxString& recipeName) {
    shopItem.SetString(ShopField::Name, ingredient.GetStringValue(GenericId::LongName));
    shopItem.SetString(ShopField::ShortName, ingredient.GetStringValue(GenericId::Name));
    SetShoppingAmount(shopItem, ingredient);
    const int kind = GetShoppingKind(ingredient);
    shopItem.SetInt(ShopField::Kind, kind);
    wxString price;
    ingredient.ToString(GenericId::Price, price, 0);
    shopItem.FromString(ShopField::UnitPrice, price, 0);
    const bool per100g = kind == ShopItemType::Hops && Corekit::GetOptions().GetInt(kHopPricePer100gOption) != 0;
    shopItem.SetString(ShopField::PriceUnits, per100g ? wxString("hg") : shopItem.GetStringValue(ShopField::Units));
    shopItem.FromString(ShopField::Origin, IngredientDetailText(ingredient), 0);
    if (!recipeName.empty())
        shopItem.SetString(ShopField::Notes, GetResourceString(Corekit::GetResource(), kFromRecipeText) + recipeName);
}

void KWDocument::AdjustShoppingAmount(BData& shopItem, const BData& ingredient, bool add) {
    const double change = ConvertUnits(ingredient.GetStoredUnit(GenericId::Amount), ItemUnit(shopItem),
                                       ingredient.GetDouble(GenericId::Amount));
    const double amount = shopItem.GetDouble(ShopField::Amount) + (add ? change : -change);
    // An item edited by hand since may hold less than is taken off: it stops at nothing.
    EditLogged(shopItem, [&](BData& edited) { edited.SetDouble(ShopField::Amount, std::max(0.0, amount)); });
}

void KWDocument::BuyShoppingItem(BData& shopItem, BData& libraryRecord, bool buy, double savedPrice) {
    const int stockUnit = libraryRecord.GetStoredUnit(GenericId::Inventory);
    wxString amountText;
    shopItem.ToString(ShopField::Amount, amountText, TextWithUnits);
    double bought = EvaluateWithUnits(amountText, stockUnit);
    if (!buy) bought = -bought;
    double price = shopItem.GetDouble(ShopField::UnitPrice);
    if (IsZero(price)) return;
    // The price is per the unit its text names ("$/lb"): brought to the stock's stored unit.
    wxString priceUnits;
    shopItem.GetUnitsText(ShopField::UnitPrice, priceUnits);
    if (priceUnits.length() >= 3) {
        const int slash = priceUnits.Find('/');
        const wxString unit = slash == wxNOT_FOUND ? priceUnits.Mid(2) : priceUnits.Mid(slash + 1);
        const double perUnit = EvaluateWithUnits("1.0 " + unit, stockUnit);
        if (!IsZero(perUnit)) price /= perUnit;
    }
    const double before = libraryRecord.GetDouble(GenericId::Inventory);
    const double oldPrice = libraryRecord.GetDouble(GenericId::Price);
    const double after = std::max(0.0, before + bought);
    double newPrice = price;
    if (!buy) {
        // Undo gives back the price the purchase saved, whatever the prices were.
        newPrice = savedPrice;
    } else if (before > 0 && !IsZero(before) && !IsZero(price - oldPrice)) {
        // Weighted by the stock there was and the quantity bought.
        newPrice = (price * bought + oldPrice * before) / (before + bought);
    }
    EditLogged(libraryRecord, [&](BData& edited) {
        edited.SetDouble(GenericId::Inventory, after);
        edited.SetDouble(GenericId::Price, newPrice);
    });
}
