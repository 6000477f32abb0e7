/*
 * Checks the shop record type against a small stock of misc ingredients. The fixture creates both
 * schemas, then puts one record of 30 g Irish Moss into the misc library, and the computed fields
 * of a shop item are read against that stock. Item builds a record the way the tests need it, with
 * the short name synced right after the name, since the inventory lookup goes by that key. The
 * tests then change one stored field or option at a time and read the computed inventory, amount
 * to buy, price, icon or tip again.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/MiscSchema.h"
#include "brewing/ShopSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "RecordTypeFixture.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace shop_test {
using namespace ShopField;
using testsupport::FieldRow;

class ShopTest : public RecordTypeTest {
protected:
    // The base set-up has to come first, and both schemas must exist before New can create a
    // record of either type.
    void SetUp() override {
        RecordTypeTest::SetUp();
        CreateShopSchema(&m_db);
        CreateMiscSchema(&m_db);
        m_misc = Library(MiscField::Type, L"Misc");
        BData moss = New(MiscField::Type);
        moss.SetString(MiscField::Name, "Irish Moss");
        moss.SetInt(MiscField::Units, MiscUnit::G);
        moss.SetDouble(MiscField::Inventory, 30);
        // The library table takes the record by its id. Without this entry each inventory lookup
        // below would give 0.
        m_misc.TableAppend(moss.GetId());
    }
    BData Item(const wxString& name, int kind, double amount, const wxString& units) {
        BData item = New(Type);
        item.SetString(Name, name);
        // Origin is still empty here, so the sync copies the name into the short name that serves
        // as the inventory key.
        SyncShopShortName(item);
        item.SetInt(Kind, kind);
        item.SetDouble(Amount, amount);
        item.SetString(Units, units);
        return item;
    }
    BData m_misc;
};

TEST_F(ShopTest, FieldsAsDeclared) {
    // Each row gives id, type, name, default text and, last, the flags. The computed fields have
    // an empty default because their value is worked out on reading.
    const std::vector<FieldRow> rows = {
        {8632, FieldText, "short_name", "New Item", 0, 0, 0},
        {7243, FieldText, "F_SH_NAME", "New Item", 0, 0, 0},
        {7244, FieldDouble, "F_SH_AMOUNT", "0", 0, 0, FieldGreyExtra},
        {7249, FieldString, "F_SH_UNITS", "Items", 0, 0, 0},
        {8633, FieldString, "price_unit_text", "Items", 0, 0, 0},
        {7252, FieldDouble, "unit_price", "1", 0, 0, FieldGreyExtra},
        {8302, FieldText, "F_SH_ORIGIN", "", 0, 0, 0},
        {7248, FieldInt, "F_SH_TYPE", "0", 0, 0, FieldChoice},
        {7246, FieldText, "F_SH_NOTES", "", 0, 0, 0},
        {7250, FieldDouble, "F_SH_INVENTORY", "", 0, 0, FieldGreyExtra | FieldComputed},
        {7251, FieldDouble, "to_buy", "", 0, 0, FieldGreyExtra | FieldComputed},
        {7247, FieldDouble, "F_SH_PRICE", "", 0, 0, FieldComputed},
        {8543, FieldString, "TipText", "", 0, 0, FieldComputed},
    };
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*m_db.FindSchema(Type), rows)), "");
}

TEST_F(ShopTest, InventoryAndAmountToBuy) {
    struct Case {
        const char* name;
        int kind;
        double amount;
        const char* units;
        double inventory;
        double toBuy;
    };
    // The amount to buy is the amount less the stock, with a floor of zero: 50 - 30 = 20, but 10 -
    // 30 gives 0. A matching name is not enough, because the other kinds do not look in the misc
    // library and so must buy all 50.
    const Case cases[] = {
        {"Irish Moss", ShopItemType::Misc, 50, "g", 30, 20},
        {"Irish Moss", ShopItemType::Misc, 10, "g", 30, 0},  // never negative
        {"Irish Moss", ShopItemType::Other, 50, "g", 0, 50},
        {"Irish Moss", ShopItemType::Equipment, 50, "g", 0, 50},
        {"Irish Moss", ShopItemType::Water, 50, "g", 0, 50},
        {"Whirlfloc", ShopItemType::Misc, 2, "Items", 0, 2},  // not in the inventory
    };
    for (const Case& c : cases) {
        BData item = Item(c.name, c.kind, c.amount, c.units);
        EXPECT_NEAR(item.GetDouble(Inventory), c.inventory, 1e-9) << c.name << " " << c.kind << " " << c.units;
        EXPECT_NEAR(item.GetDouble(ToBuy), c.toBuy, 1e-9) << c.name << " " << c.kind << " " << c.units;
    }
}

TEST_F(ShopTest, RenamingWithoutAnOriginMovesTheInventoryKey) {
    BData item = Item("Whirlfloc", ShopItemType::Misc, 50, "g");
    EXPECT_EQ(item.GetDouble(Inventory), 0);
    item.SetString(Name, "Irish Moss");
    SyncShopShortName(item);
    EXPECT_EQ(item.GetName(), "Irish Moss");
    EXPECT_EQ(item.GetDouble(Inventory), 30);
    // With an origin set, the sync no longer overwrites the short name, so GetName keeps the old
    // key although Name has changed.
    item.SetString(Origin, "Seaweed Co.");
    item.SetString(Name, "Irish Moss flakes");
    SyncShopShortName(item);
    EXPECT_EQ(item.GetName(), "Irish Moss");  // an origin keeps the key
}

TEST_F(ShopTest, CostAndHopCostPerHundredGrams) {
    BData hops = Item("Cascade", ShopItemType::Hops, 2, "oz");
    hops.SetDouble(UnitPrice, 3);
    EXPECT_NEAR(hops.GetDouble(Price), 6, 1e-9);
    // Option 8621 switches hops from a price per unit to a price per 100 g. 2 oz is 56.699 g or
    // 0.56699 hectograms, so a unit price of 3 gives about 1.70 and not 6.
    Corekit::GetOptions().SetInt(8621, 1);
    EXPECT_NEAR(hops.GetDouble(Price), 3 * 0.56699046, 1e-6);  // 2 oz in hectograms
    // Rounding to 1.23 oz first would give about 1.046 instead of 1.050, well outside the
    // tolerance.
    hops.SetDouble(Amount, 1.23456);  // the stored amount, not the two decimals shown
    EXPECT_NEAR(hops.GetDouble(Price), 3 * ConvertWeight(Unit::Oz, Unit::HundredGrams, 1.23456), 1e-9);
    BData misc = Item("Irish Moss", ShopItemType::Misc, 2, "oz");
    misc.SetDouble(UnitPrice, 3);
    EXPECT_NEAR(misc.GetDouble(Price), 6, 1e-9);  // only hops are priced per 100 g
    // A negative unit price counts as no price, so the cost is 0 rather than -2, and the generic
    // cost field agrees.
    misc.SetDouble(UnitPrice, -1);
    EXPECT_EQ(misc.GetDouble(Price), 0);
    EXPECT_EQ(misc.GetDouble(GenericId::Cost), 0);
}

TEST_F(ShopTest, IconsByKindAndThePriceUnitAfterARead) {
    // Kinds 0 and 12 share an icon, as do 3 and 5, so an icon does not identify its kind.
    const std::pair<int, int> icons[] = {{0, 7448}, {1, 7406}, {2, 7403}, {3, 7440}, {4, 7426}, {5, 7440},
                                         {6, 7441}, {7, 7421}, {8, 7430}, {9, 7423}, {12, 7448}};
    BData item = Item("x", 0, 1, "lb");
    for (const auto& [kind, icon] : icons) {
        item.SetInt(Kind, kind);
        EXPECT_EQ(ShopIconId(item), icon) << kind;
    }
    // Copies the item's units into the price units, which would otherwise keep their default of
    // Items and show the wrong suffix below.
    ShopAfterRead(item);
    EXPECT_EQ(item.GetStringValue(PriceUnits), "lb");
    wxString text;
    item.ToString(UnitPrice, text, TextWithUnits);
    EXPECT_TRUE(text.EndsWith("/lb")) << text;
    item.SetString(Notes, "From the homebrew shop");
    item.GetTipText(text);
    EXPECT_TRUE(text.StartsWith("x (")) << text;
    EXPECT_TRUE(text.EndsWith(")\nFrom the homebrew shop")) << text;
}
}  // namespace
