// The undoable inventory and shopping commands: perform, undo and redo restore amounts and
// prices exactly, the questions on the shipped texts, and the table files with their logs read
// back as the records in memory.
#include <cmath>

#include "corekit/services/BResource.h"
#include "tests/documents/InventoryFixture.h"

namespace inventory_commands_test {
using testsupport::Answers;
using testsupport::kTestNowMs;

// Lets the cases below give their dates in minutes before the test clock.
constexpr int64_t kMinuteMs = 60000;
// The tables these commands write to. Their files are compared with memory after a change and
// again after its undo, so a step that was not logged shows up.
const std::vector<int> kTables = {HopsField::TypeId, GrainField::TypeId, ShopField::Type, RecipeField::TypeId};

// Starts from 0, so a date that GetDate does not fill in reads as 0 instead of an undefined value.
int64_t TakenDate(const BData& recipe) {
    int64_t ms = 0;
    recipe.GetDate(RecipeField::InventoryUsedDate, ms);
    return ms;
}

TEST_F(InventoryTest, TakingARecipeAsksAgainOnlyWithinThirtyDays) {
    Stock(kHops, "Thirty Test", "US", 10);
    // The limit is 30 * 24 * 60 = 43,200 minutes. One minute less still asks; exactly thirty days
    // no longer does.
    const struct {
        int64_t minutesAgo;
        bool asked;
    } cases[] = {{30 * 24 * 60 - 1, true}, {30 * 24 * 60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        BData recipe = RecipeWith("Thirty", {Ingredient(kHops, "Thirty Test", "US", 1)});
        // Set relative to the fixed test time and not the real clock, so the limit can be hit to
        // the minute.
        recipe.SetDate(RecipeField::InventoryUsedDate, kTestNowMs - c.minutesAgo * kMinuteMs);
        if (c.asked) Answers().Press(16);
        auto cmd = RecipeCommand(7498, recipe);
        // The result is true for a cancelled command as well, so the undo list has to tell whether
        // anything was done.
        EXPECT_EQ(doc->RecipeToolCommand(cmd.release()), true);
        ASSERT_EQ(Answers().Asked().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(Answers().Asked()[0].message, ResourceText(6813));
            EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(6812));
        }
        EXPECT_EQ(doc->GetUndoList().size(), c.asked ? 0u : 1u) << "Cancel keeps nothing";
        Answers().Reset();
        // Undoes until nothing is left, so the next case starts from the full stock of 10 and an
        // empty undo list.
        while (doc->Undo()) {}
    }
}

TEST_F(InventoryTest, ShortLinesAreListedAndLeftAloneAndUndoRestoresExactly) {
    BData plenty = Stock(kGrain, "Plenty Test", "DE", 99.5);  // short by 0.5 %: taken
    BData scarce = Stock(kGrain, "Scarce Test", "DE", 98);     // short by 2 %: listed
    BData shared = Stock(kHops, "Shared Test", "US", 3.3);
    // The order of the lines matters: the message is expected to name the short ones in this
    // order. The shared hop appears twice, so its stock of 3.3 has to serve 2.2 in all.
    BData recipe = RecipeWith("Short", {Ingredient(kGrain, "Plenty Test", "DE", 100),
                                        Ingredient(kGrain, "Scarce Test", "DE", 100),
                                        Ingredient(kHops, "Absent Test", "US", 1),
                                        Ingredient(kHops, "Shared Test", "US", 1.1),
                                        Ingredient(kHops, "Shared Test", "US", 1.1)});
    const int64_t never = TakenDate(recipe);
    // The same recipe is taken twice, first refused with 8 and then accepted with 2. The refused
    // round must leave stock and date as they were, or the second would start from wrong amounts.
    for (const int answer : {8, 2}) {
        SCOPED_TRACE(answer);
        Answers().Press(answer);
        auto cmd = RecipeCommand(7498, recipe);
        ASSERT_TRUE(doc->RecipeToolCommand(cmd.release()));
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(6810) + "\nScarce Test\nAbsent Test\n" + ResourceText(6811));
        if (answer == 8) {
            // The refusal holds for the whole recipe: even the malt there was enough of is not
            // touched.
            EXPECT_EQ(Stock(plenty), 99.5);
            EXPECT_EQ(TakenDate(recipe), never) << "nothing was taken, so the date stays";
            // A refused taking still leaves an entry in the undo list here, and it is removed
            // before the second round.
            ASSERT_TRUE(doc->Undo());
            EXPECT_EQ(Stock(plenty), 99.5) << "undoing the refusal changes nothing";
        } else {
            // 100 are wanted and 99.5 are there; the stock ends at 0 and not at -0.5.
            EXPECT_EQ(Stock(plenty), 0);
            EXPECT_EQ(Stock(scarce), 98);
            // 3.3 less 1.1 for each of the two lines leaves 1.1.
            EXPECT_NEAR(Stock(shared), 1.1, 1e-9);
            EXPECT_EQ(TakenDate(recipe), kTestNowMs);
        }
        Answers().Reset();
    }
    ExpectFilesMatchMemory(kTables);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Stock(plenty), 99.5);
    EXPECT_EQ(Stock(scarce), 98);
    // Compared exactly on purpose: adding 1.1 back twice could miss 3.3 by a rounding error.
    EXPECT_EQ(Stock(shared), 3.3) << "two lines of one record: the amount before the first";
    EXPECT_EQ(TakenDate(recipe), kTestNowMs) << "undo leaves the date";
    ExpectFilesMatchMemory(kTables);
}

// Two lines identical to one library record, and a later record of the same name and details that
// ties with it once its stock has changed: both lines take from the identical record, and undo
// gives back exactly what was taken, to that record only, while it is still in the library.
TEST_F(InventoryTest, TakingKeepsTheRecordEachLineMatchedForItsUndo) {
    const struct {
        const char* what;
        bool leavesLibrary;
    } cases[] = {{"the record stays in the library", false}, {"the record leaves the library before undo", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stock 3 and an amount of 1, so two lines leave 1. The later twin differs only in its
        // stock of 5.
        BData taken = Ingredient(kHops, "Twin Test", "US", 1, 3);
        Library(HopsField::TypeId).TableAddItem(taken.GetId());
        BData later = Ingredient(kHops, "Twin Test", "US", 1, 5);
        Library(HopsField::TypeId).TableAddItem(later.GetId());
        // The lines duplicate the record with its stock of 3. Once the first line has taken 1, the
        // stock is 2 and the record is no longer identical, so a fresh search for the second line
        // could settle on the later twin.
        BData recipe = RecipeWith("Twins", {Record(taken.Duplicate()), Record(taken.Duplicate())});
        auto cmd = RecipeCommand(7498, recipe);
        ASSERT_TRUE(doc->RecipeToolCommand(cmd.release()));
        EXPECT_TRUE(Answers().Asked().empty());
        EXPECT_EQ(Stock(taken), 1);
        EXPECT_EQ(Stock(later), 5) << "the second line takes from the record the first took from";
        // With the record gone, undo has nowhere to put the amount back. It must still succeed and
        // must not credit the other twin.
        if (c.leavesLibrary) Library(HopsField::TypeId).TableDeleteItem(taken.GetId());
        ASSERT_TRUE(doc->Undo());
        EXPECT_EQ(Stock(later), 5) << "undo gives nothing to a record nothing was taken from";
        if (!c.leavesLibrary) {
            EXPECT_EQ(Stock(taken), 3);
            Answers().Press(4);  // a redo takes again, after the 30-day question
            ASSERT_TRUE(doc->Redo());
            EXPECT_EQ(Stock(taken), 1);
            EXPECT_EQ(Stock(later), 5);
            ExpectFilesMatchMemory(kTables);
            ASSERT_TRUE(doc->Undo());
            EXPECT_EQ(Stock(taken), 3);
        }
        ExpectFilesMatchMemory(kTables);
        // Both twins have to go before the next pass, which stores a new pair with the same name
        // and origin.
        Library(HopsField::TypeId).TableDeleteItem(later.GetId());
        if (!c.leavesLibrary) Library(HopsField::TypeId).TableDeleteItem(taken.GetId());
        Answers().Reset();
    }
}

TEST_F(InventoryTest, ARecipeAddedTwiceDoublesItsItemsAndTwoUndosRemoveThem) {
    BData recipe = RecipeWith("Twice", {Ingredient(kHops, "Twice Hop", "US", 2), Ingredient(kGrain, "Twice Malt", "UK", 80)});
    const size_t before = Shop().TableItems().size();
    // Two separate commands, each with an undo step of its own.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(doc->RecipeToolCommand(RecipeCommand(7499, recipe).release()));
    // Two new items and not four: the second addition finds those of the first and raises their
    // amounts.
    ASSERT_EQ(Shop().TableItems().size(), before + 2);
    BData hop = Record(KWDocument::FindShoppingItem(&Db(), Ingredient(kHops, "Twice Hop", "US")));
    BData malt = Record(KWDocument::FindShoppingItem(&Db(), Ingredient(kGrain, "Twice Malt", "UK")));
    ASSERT_TRUE(hop.IsValid() && malt.IsValid());
    // 2 oz and 2 oz make 4; the malt goes from 80 to 160 in the same way.
    EXPECT_NEAR(StoredOz(hop), 4, 1e-6);
    EXPECT_NEAR(StoredOz(malt), 160, 1e-6);
    // The recipe is named once in the notes although it was added twice.
    EXPECT_EQ(malt.GetStringValue(ShopField::Notes), ResourceText(6814) + "Twice");
    ExpectFilesMatchMemory(kTables);
    // Takes back just the second addition, so the item stays with the 2 oz of the first.
    ASSERT_TRUE(doc->Undo());
    EXPECT_NEAR(StoredOz(hop), 2, 1e-6);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Shop().TableItems().size(), before) << "the items the first addition made are gone";
    // Redoes the first addition, which has to create the two items anew.
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(Shop().TableItems().size(), before + 2);
    ExpectFilesMatchMemory(kTables);
}

TEST_F(InventoryTest, CeilingAndPricesOfSelectedItemsUndoToTheirValues) {
    // The partial 1.25 must rise to 2, while the whole 3.0 must stay 3 and not move up to 4.
    BData partial = ShopItem(ShopItemType::Grain, "Ceil Test", "", 1.25, "lb", 2.5);
    BData whole = ShopItem(ShopItemType::Grain, "Whole Test", "", 3.0, "lb", 4);
    BData hop = Stock(kHops, "Priced Test", "US", 1, 0.5);
    auto ceil = Command(7507, 0, Shop());
    Select(*ceil, {partial.GetId(), whole.GetId()});
    ASSERT_TRUE(Submit(ceil));
    EXPECT_EQ(partial.GetDouble(ShopField::Amount), 2);
    EXPECT_EQ(whole.GetDouble(ShopField::Amount), 3);

    // Read in the stored unit before the change, because the price is set in display units and
    // undo is checked against the stored value.
    const double hopPrice = hop.GetDouble(GenericId::Price);
    auto price = Command(8230, 0, Shop());
    // The selection mixes a shopping item with a hop from the library, although the command names
    // the shopping list; both have to get the price.
    Select(*price, {partial.GetId(), hop.GetId()});
    price->numberValue = 7.25;
    ASSERT_TRUE(Submit(price));
    EXPECT_DOUBLE_EQ(partial.GetDisplayValue(GenericId::Price), 7.25);
    EXPECT_NEAR(hop.GetDisplayValue(GenericId::Price), 7.25, 1e-9) << "read in display units";
    ExpectFilesMatchMemory(kTables);

    // The steps come back in reverse order: the price first, then the ceiling.
    ASSERT_TRUE(doc->Undo());
    EXPECT_DOUBLE_EQ(partial.GetDouble(ShopField::UnitPrice), 2.5);
    EXPECT_NEAR(hop.GetDouble(GenericId::Price), hopPrice, 1e-9);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(partial.GetDouble(ShopField::Amount), 1.25);
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(partial.GetDouble(ShopField::Amount), 2);
    ExpectFilesMatchMemory(kTables);
}

// Buying depends on the view the command comes from, so these tests register a list view that
// reports the shopping table.
class BuyingTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // Needs the frame the base class has just created. The view sits under a panel of that
        // frame, so destroying the frame in the base teardown destroys the view too.
        view = new InventoryListView(new wxPanel(frame), Shop().GetId());
        doc->AddWindow(view);
    }
    // Builds a buy command for the given items as if it came from the list view.
    std::unique_ptr<BCommand> Buy(const std::vector<int>& items) {
        auto cmd = Command(7508, 0, Shop());
        Select(*cmd, items);
        cmd->view = view;
        return cmd;
    }
    // Owned by its parent window, so it is not deleted here.
    InventoryListView* view = nullptr;
};

// The library counts in ounces and the item in pounds. In the weighted case 16 oz at 0.25 meet 1
// lb at 8.00, which is 16 oz at 0.50: (4 + 8) / 32 = 0.375. The free item must leave the stock at
// 16 as well as the price.
TEST_F(BuyingTest, BuyingMovesTheAmountIntoStockWithAWeightedPrice) {
    const struct {
        const char* what;
        double stockOz, priceOz;     // the library record before
        double amount;               // the item, in its unit
        const char* units;
        double unitPrice;
        double stockAfter, priceAfter;
    } cases[] = {
        {"into no stock", 0, 0, 2, "lb", 5.00, 32, 5.0 / 16},
        {"at the same price", 32, 5.0 / 16, 2, "lb", 5.00, 64, 5.0 / 16},
        {"weighted by the bought quantity", 16, 0.25, 1, "lb", 8.00, 32, 0.375},
        {"a free item changes nothing", 16, 0.25, 1, "lb", 0, 16, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's description doubles as the origin, so each item matches its own malt and not
        // one left from an earlier case.
        BData malt = Stock(kGrain, "Bought Test", c.what, c.stockOz, c.priceOz);
        BData item = ShopItem(ShopItemType::Grain, "Bought Test", c.what, c.amount, c.units, c.unitPrice);
        Answers().Press(4);
        auto cmd = Buy({item.GetId()});
        ASSERT_TRUE(Submit(cmd));
        EXPECT_EQ(Answers().Asked().back().message, wxString::Format(ResourceText(8527), 1)) << "counted";
        EXPECT_NEAR(Stock(malt), c.stockAfter, 1e-9);
        EXPECT_NEAR(malt.GetDouble(GenericId::Price), c.priceAfter, 1e-12);
        ExpectFilesMatchMemory(kTables);
        ASSERT_TRUE(doc->Undo());
        EXPECT_NEAR(Stock(malt), c.stockOz, 1e-9);
        // The old price must come back exactly, whereas the stock above is allowed a rounding
        // error.
        EXPECT_EQ(malt.GetDouble(GenericId::Price), c.priceOz);
        EXPECT_TRUE(Shop().TableIndexOf(item.GetId()) >= 0) << "the item stays on the list";
        Answers().Reset();
    }
}

TEST_F(BuyingTest, ItemsWithoutALibraryRecordAreNamedAndNoKeepsNothing) {
    BData malt = Stock(kGrain, "Known Test", "", 0, 0);
    BData known = ShopItem(ShopItemType::Grain, "Known Test", "", 1, "lb", 3);
    BData unknown = ShopItem(ShopItemType::Grain, "Unknown Test", "", 1, "lb", 3);
    Answers().Press(8);
    auto refused = Buy({known.GetId(), unknown.GetId()});
    // A refused purchase returns false and leaves the command with the caller, unlike the recipe
    // command, which is accepted even when cancelled.
    EXPECT_FALSE(doc->Submit(refused.get()));
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(6815) + "\nUnknown Test\n\n" + ResourceText(6817));
    EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(6816));
    EXPECT_EQ(Stock(malt), 0);
    EXPECT_TRUE(doc->GetUndoList().empty()) << "No keeps nothing for an undo";
    Answers().Reset();

    // The answers are used in order: 2 goes on without the unknown item, 4 then confirms the
    // purchase.
    Answers().Press(2);
    Answers().Press(4);
    auto bought = Buy({known.GetId(), unknown.GetId()});
    ASSERT_TRUE(Submit(bought));
    // 1 lb of the known malt arrives as 16 oz; the unknown item adds nothing.
    EXPECT_EQ(Stock(malt), 16);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Stock(malt), 0);
    Answers().Press(2);  // a redo performs again from the data as it is: the same question
    Answers().Press(4);
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(Stock(malt), 16);

    // Not from a shopping list: nothing is done and nothing kept.
    auto elsewhere = Buy({known.GetId()});
    // Without a view there is no list to buy from, so the stock must stay at the 16 the redo left.
    elsewhere->view = nullptr;
    EXPECT_FALSE(doc->Submit(elsewhere.get()));
    EXPECT_EQ(Stock(malt), 16);
}
}  // namespace
