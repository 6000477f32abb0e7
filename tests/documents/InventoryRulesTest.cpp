// The matching rules, the shopping kinds, the filling and adjusting of shopping items and the
// inventory list, on small fixtures of the tests' own in a loaded library.
#include <cmath>

#include "brewing/InventoryLookup.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "tests/documents/InventoryFixture.h"

namespace inventory_rules_test {
using testsupport::Failures;

// FindLibraryMatch is given records that differ from the stock in one known respect. The first two
// hops share name, origin and alpha and differ only in stock, so they tie for the line; the third
// has another alpha and sits last, so that a walk which simply kept the last name match would be
// caught.
TEST_F(InventoryTest, RuleATakesTheBestScoreTheLaterOfATieAndAnIdenticalRecordAtOnce) {
    BData first = Stock(kHops, "Zythos Test", "US", 3);
    BData second = Stock(kHops, "Zythos Test", "US", 5);
    first.SetDouble(HopsField::Alpha, 11);
    second.SetDouble(HopsField::Alpha, 11);
    BData weaker = Stock(kHops, "Zythos Test", "US", 7);  // differs in alpha: a lower score
    weaker.SetDouble(HopsField::Alpha, 4);
    // The duplicate also carries the stock of 3, which sets it apart from the second hop with 5.
    // The expected answer is therefore the first hop, although for the ordinary line the second
    // one wins.
    BData identical = Record(first.Duplicate());
    BData line = Ingredient(kHops, "Zythos Test", "US", 2);
    line.SetDouble(HopsField::Alpha, 11);
    BData otherCase = Ingredient(kHops, "zythos test", "US", 2);
    otherCase.SetDouble(HopsField::Alpha, 11);
    const struct {
        const char* what;
        BData record;
        int expected;
    } cases[] = {
        {"a tie goes to the later, a lower score after it does not win", line, second.GetId()},
        {"an identical record is taken at once", identical, first.GetId()},
        {"letter case makes another name", otherCase, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KWDocument::FindLibraryMatch(&Db(), HopsField::TypeId, c.record), c.expected) << c.what;
    }
    // The amount is the stock of the one record the rule picks, here 5. It is neither the sum of
    // the three stocks, 15, nor the 2 that the line itself asks for.
    EXPECT_DOUBLE_EQ(GetInventoryAmount(&Db(), HopsField::TypeId, line), 5);
    EXPECT_EQ(KWDocument::FindLibraryMatch(&Db(), 123456, line), 0) << "no such table";
}

// FindShoppingItem walks the shopping list for items of the ingredient's kind and exact name. An
// equal detail settles the search; otherwise the last item of that name is the answer. Water has
// no detail to compare, so its first name match is taken.
TEST_F(InventoryTest, RuleBFindsTheShoppingItemByKindExactNameAndDetail) {
    BData us = ShopItem(ShopItemType::Hops, "Cascade", "US", 1, "oz");
    BData uk = ShopItem(ShopItemType::Hops, "Cascade", "UK", 1, "oz");
    // The detail NZ is deliberate: the Cascade ingredient from NZ must pass over this item in
    // spite of its equal detail, because the name differs in case, and fall back to the item from
    // the UK.
    BData lower = ShopItem(ShopItemType::Hops, "cascade", "NZ", 1, "oz");
    BData grain = ShopItem(ShopItemType::Grain, "Cascade", "US", 1, "lb");
    BData tap = ShopItem(ShopItemType::Water, "Tap", "", 1, "gal");
    // A second item with the same name proves that water stops at the first match, where hops
    // without an equal detail would go on to the last.
    ShopItem(ShopItemType::Water, "Tap", "", 1, "gal");
    const struct {
        const char* what;
        BData ingredient;
        int expected;
    } cases[] = {
        {"equal detail ends the walk", Ingredient(kHops, "Cascade", "US"), us.GetId()},
        {"no equal detail: the last of the name", Ingredient(kHops, "Cascade", "NZ"), uk.GetId()},
        {"letter case counts", Ingredient(kHops, "cascade", "NZ"), lower.GetId()},
        {"upper case is yet another name", Ingredient(kHops, "CASCADE", "US"), 0},
        {"the kind must agree", Ingredient(kGrain, "Cascade", "US"), grain.GetId()},
        {"water by name only, the first", Ingredient(kWater, "Tap"), tap.GetId()},
        {"nothing of that name", Ingredient(kYeast, "Cascade", "US"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(KWDocument::FindShoppingItem(&Db(), c.ingredient), c.expected) << c.what;

    // A database without a shopping list: reported, and nothing found.
    BDb bare;
    // With only the hops schema the database can make a hop, yet it has no shopping table to walk.
    CreateHopsSchema(&bare);
    BData hop(&bare, bare.NewRecordById(HopsField::TypeId));
    // The recorder is emptied first so that the count of one belongs to this call alone, and
    // emptied afterwards so that the expected assertion is not left behind.
    Failures().assertions.clear();
    EXPECT_EQ(KWDocument::FindShoppingItem(&bare, hop), 0);
    EXPECT_EQ(Failures().assertions.size(), 1u);
    Failures().assertions.clear();
}

// The opposite direction of the previous rule: the kind of the shopping item picks the library
// table, and within it name and detail decide as before. Kinds without a table give 0 even though
// the name exists among hops and grains.
TEST_F(InventoryTest, RuleCFindsTheLibraryRecordOfAShoppingItemByItsKindsTable) {
    BData us = Stock(kHops, "Galaxy Test", "US");
    BData uk = Stock(kHops, "Galaxy Test", "UK");
    BData lower = Stock(kHops, "galaxy test", "AU");
    BData spring = Stock(kWater, "Spring Test");
    Stock(kWater, "Spring Test");
    // The only grain of this name. The sugar case can reach it only if sugar is mapped to the
    // grain table, since the hops called Galaxy Test come from other countries.
    BData malt = Stock(kGrain, "Galaxy Test", "DE");
    const struct {
        const char* what;
        int kind;
        const char* name;
        const char* detail;
        int expected;
    } cases[] = {
        {"equal detail", ShopItemType::Hops, "Galaxy Test", "US", us.GetId()},
        {"the last name match", ShopItemType::Hops, "Galaxy Test", "NZ", uk.GetId()},
        {"letter case counts", ShopItemType::Hops, "galaxy test", "", lower.GetId()},
        {"water: the first of the name", ShopItemType::Water, "Spring Test", "any", spring.GetId()},
        {"sugar is looked up among the grains", ShopItemType::Sugar, "Galaxy Test", "DE", malt.GetId()},
        {"equipment has no library table", ShopItemType::Equipment, "Galaxy Test", "US", 0},
        {"a kind above 9", 12, "Galaxy Test", "US", 0},
    };
    for (const auto& c : cases) {
        // Each case adds one more item to the shopping list, which does no harm because the lookup
        // is handed the item itself and searches the library.
        BData item = ShopItem(c.kind, c.name, c.detail, 1, "oz");
        EXPECT_EQ(KWDocument::FindLibraryItemForShopping(&Db(), item), c.expected) << c.what;
    }
}

TEST_F(InventoryTest, ShoppingKindsFollowTheRecordTypeAndTheGrainType) {
    const struct {
        BData ingredient;
        int grainType;  // -1: not a grain
        // Plain numbers pin the mapping down independently of the constants. A 0 means no shopping
        // kind, expected for a recipe and for grain type 5; grain types 1 and 4 share kind 6.
        int kind;
    } cases[] = {
        {Ingredient(kHops, "h"), -1, 2},   {Ingredient(kYeast, "y"), -1, 4},  {Ingredient(kWater, "w"), -1, 9},
        {Record(Db().NewRecordById(MiscField::Type)), -1, 7},
        {Record(Db().NewRecordById(7430)), -1, 8},  // equipment
        {Record(Db().NewRecordById(RecipeField::TypeId)), -1, 0},
        {Ingredient(kGrain, "g"), 0, 1},   {Ingredient(kGrain, "g"), 1, 6},   {Ingredient(kGrain, "g"), 2, 5},
        {Ingredient(kGrain, "g"), 3, 3},   {Ingredient(kGrain, "g"), 4, 6},   {Ingredient(kGrain, "g"), 5, 0},
    };
    for (const auto& c : cases) {
        BData ingredient = c.ingredient;
        // Grains alone need this step, because their kind depends on a field as well as on the
        // record type.
        if (c.grainType >= 0) ingredient.SetInt(GrainField::Type, c.grainType);
        EXPECT_EQ(KWDocument::GetShoppingKind(ingredient), c.kind) << ingredient.GetSchemaId() << " " << c.grainType;
    }
}

// FillShoppingItem copies name, origin, amount and recipe note from an ingredient into an empty
// item. The item keeps its amount in a display unit, so the test converts it back before comparing
// and allows for rounding.
TEST_F(InventoryTest, AFilledShoppingItemHoldsTheIngredientInItsDisplayUnit) {
    for (const int hopPer100g : {0, 1}) {
        // Option 8621 decides the price unit of hops: with 1 it is "hg", with 0 the same unit as
        // the amount. The last turn leaves it at 1, so the water further down is filled with the
        // option on.
        Corekit::GetOptions().SetInt(8621, hopPer100g);
        BData hop = Ingredient(kHops, "Saaz Test", "CZ", 1.5, 0, 2.5);
        BData item = Record(Db().NewRecordById(ShopField::Type));
        KWDocument::FillShoppingItem(item, hop, "Pils");
        EXPECT_EQ(item.GetStringValue(ShopField::ShortName), "Saaz Test");
        EXPECT_EQ(item.GetInt(ShopField::Kind), ShopItemType::Hops);
        EXPECT_EQ(item.GetStringValue(ShopField::Origin), "CZ");
        EXPECT_EQ(item.GetStringValue(ShopField::Notes), "For recipe: Pils");
        EXPECT_NEAR(StoredAmountOf(item, Unit::Oz), 1.5, 1e-3);
        EXPECT_EQ(item.GetStringValue(ShopField::PriceUnits),
                  hopPer100g ? wxString("hg") : item.GetStringValue(ShopField::Units));
    }
    // Water by volume, without a detail; no recipe name leaves the notes empty.
    BData water = Ingredient(kWater, "Spring", "", 640);
    BData item = Record(Db().NewRecordById(ShopField::Type));
    KWDocument::FillShoppingItem(item, water, "");
    // 640 fluid ounces are five US gallons; the wide tolerance leaves room for the conversion to
    // the display unit and back.
    EXPECT_NEAR(StoredAmountOf(item, Unit::FlOz), 640, 0.5);
    EXPECT_EQ(item.GetInt(ShopField::Kind), ShopItemType::Water);
    EXPECT_TRUE(item.GetStringValue(ShopField::Origin).empty());
    EXPECT_TRUE(item.GetStringValue(ShopField::Notes).empty());
}

TEST_F(InventoryTest, AdjustingAShoppingAmountConvertsIntoItsUnitAndStopsAtNothing) {
    BData item = ShopItem(ShopItemType::Grain, "Pale Test", "", 1, "lb");
    BData line = Ingredient(kGrain, "Pale Test", "", 8);  // ounces
    // Taken after the item was added, so that its own add is not counted among the two edits.
    const size_t mark = TxMark(Shop());
    // True adds: 8 ounces are half a pound, so 1 lb becomes 1.5 lb.
    KWDocument::AdjustShoppingAmount(item, line, true);
    EXPECT_NEAR(item.GetDouble(ShopField::Amount), 1.5, 1e-9);
    line.SetDouble(GrainField::Amount, 40);
    // False subtracts: 40 ounces are 2.5 lb, which would leave -1 lb, so the amount is held at
    // exactly 0.
    KWDocument::AdjustShoppingAmount(item, line, false);
    EXPECT_EQ(item.GetDouble(ShopField::Amount), 0) << "never below nothing";
    EXPECT_EQ(TxSince(Shop(), mark), (std::vector<int>{TxEdit, TxEdit})) << "each change a logged edit";
    ExpectFilesMatchMemory({ShopField::Type});
}

// RefillInventoryList gathers the records of five library tables into table 7488 as references, in
// the order of the type list below. FilterInStock then decides for a single record whether it
// shows.
TEST_F(InventoryTest, TheInventoryListFollowsTheLibraryAndFiltersWhatIsInStock) {
    BData list = Library(7488);
    ASSERT_TRUE(list.IsTable());
    KWDocument::RefillInventoryList(&Db());
    size_t expected = 0;
    for (int type : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type, WaterField::Type})
        expected += Library(type).TableItems().size();
    ASSERT_EQ(list.TableItems().size(), expected);
    EXPECT_EQ(list.TableGetAt(0), Library(HopsField::TypeId).TableGetAt(0)) << "hops come first";
    EXPECT_EQ(list.TableItems().back(), Library(WaterField::Type).TableItems().back()) << "water last";

    // Added after the first refill, so it reaches the list only through the second one. That
    // refill also drops the old references, which must leave the library records alive.
    BData added = Stock(kYeast, "Filter Yeast", "", 2);
    KWDocument::RefillInventoryList(&Db());
    EXPECT_EQ(list.TableItems().size(), expected + 1) << "rebuilt from the library at each update";
    EXPECT_TRUE(added.IsValid()) << "the list does not own its records";

    // A tiny remainder counts as nothing, so 0.00005 is out of stock just like 0 and a negative
    // amount.
    const struct {
        double stock;
        bool inStock;
    } cases[] = {{2, true}, {0, false}, {0.00005, false}, {-1, false}};
    for (const auto& c : cases) {
        added.SetDouble(YeastField::Inventory, c.stock);
        EXPECT_EQ(KWDocument::FilterInStock(added.GetId(), &Db()), c.inStock) << c.stock;
    }
    BFilter filter(&KWDocument::FilterInStock, &Db());
    // The recipe table is itself a record but has no inventory field; the filter rejects it and
    // reports one assertion.
    EXPECT_FALSE(filter.Test(Recipes().GetId(), filter.userData)) << "a record without a stock";
    EXPECT_EQ(Failures().assertions.size(), 1u);
    Failures().assertions.clear();

    wxString text;
    EXPECT_FALSE(GetInventoryText(&Db(), HopsField::TypeId, "No Such Hop", text));
    // The text is filled in even when the function returns false, so a caller can show it without
    // a special case.
    EXPECT_EQ(text, "0.0");
}
}  // namespace
