// The add dialogs of the inventory and the shopping list, answered by a script that picks a
// library record and types an amount and a price as the brewer would.
#include <functional>

#include "corekit/services/Corekit.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "tests/documents/InventoryFixture.h"

namespace inventory_add_test {
using testsupport::Answers;

// The dialog's record after the pick: the picked record's content, then the typed stock and price.
class PickScript {
public:
    // Takes over the modal runner for the script's lifetime. The lambda copies the arguments but
    // keeps the pointer to the picked record and to this object, so both must outlive the dialogs.
    // A null pick leaves the dialog's content as it is.
    PickScript(const BData* picked, double typed, double price, bool ok = true) {
        m_previous = SetModalRunner([=, this](wxDialog& dialog) {
            ++shown;
            title = dialog.GetTitle();
            for (wxWindow* child : dialog.GetChildren()) {
                auto* pane = dynamic_cast<SPanel*>(child);
                // Children that are not panels, such as buttons, have no working copy and are
                // passed over.
                if (!pane) continue;
                BData& copy = pane->GetWorkingCopy();
                // The copy comes first: done after the two lines below, it would overwrite the
                // typed stock and price with those of the picked record.
                if (picked) copy.CopyFrom(picked->GetId());
                copy.SetDouble(GenericId::Inventory, typed);
                copy.SetDouble(GenericId::Price, price);
            }
            // The fields are filled in either way, so a cancelled dialog also holds typed values
            // that the command must drop.
            return ok ? int{SPanel::kOkId} : int{SPanel::kCancelId};
        });
    }
    // Puts back the runner found at construction, so scripts have to end in the reverse order of
    // their creation.
    ~PickScript() { SetModalRunner(m_previous); }
    // A copy would restore the runner a second time, while the lambda would still point at the
    // first object.
    PickScript(const PickScript&) = delete;
    PickScript& operator=(const PickScript&) = delete;
    // Counts the dialogs, so a test can tell a dialog that changed nothing from one that was never
    // opened.
    int shown = 0;
    wxString title;

private:
    ModalRunner m_previous;
};

class InventoryAddTest : public InventoryTest {
protected:
    // The command carries the frame its dialog is parented to. The caller owns it until the
    // document accepts it.
    std::unique_ptr<BCommand> Add(int id, const BData& list) {
        auto cmd = Command(id, 0, list);
        cmd->frame = frame;
        return cmd;
    }
};

TEST_F(InventoryAddTest, AddingToTheInventoryAddsTheTypedAmountToTheStock) {
    const struct {
        double stock, typed, after;
    } cases[] = {{3, 2, 5}, {0, 2, 2}};
    for (const auto& c : cases) {
        BData hop = Stock(kHops, "Added Test", "US", c.stock, 0.5);
        // A duplicate has a different id from the library record, so the stock can be found only
        // by matching the content.
        BData picked = Record(hop.Duplicate());
        // Marked after the hop was stored, so its own insert is not counted among the entries
        // checked below.
        const size_t mark = TxMark(Library(HopsField::TypeId));
        PickScript script(&picked, c.typed, 0.75);
        // Returning true means that the document has taken the command over, which is why
        // ownership is released here.
        EXPECT_TRUE(doc->AddToInventory(Add(7490, Library(7488)).release()));
        EXPECT_EQ(script.title, "Add Hops to Inventory");
        EXPECT_DOUBLE_EQ(Stock(hop), c.after);
        EXPECT_DOUBLE_EQ(hop.GetDouble(GenericId::Price), 0.75);
        EXPECT_EQ(TxSince(Library(HopsField::TypeId), mark), std::vector<int>{TxEdit});
        EXPECT_TRUE(doc->GetUndoList().empty()) << "not undoable";
        // Left in place, this hop would match the next case's hop as well, since both have the
        // same name and origin.
        Library(HopsField::TypeId).TableDeleteItem(hop.GetId());
        picked.Delete();
    }
    ExpectFilesMatchMemory({HopsField::TypeId});
}

TEST_F(InventoryAddTest, OnlyTheStockAndThePriceGoIntoTheMatch) {
    BData first = Stock(kHops, "Twin Test", "US", 1);
    BData second = Stock(kHops, "Twin Test", "US", 4);
    // Apart in a field the match does not weigh: the two score alike.
    first.SetDouble(HopsField::BoilTime, 60);
    second.SetDouble(HopsField::BoilTime, 5);
    // The pick carries the first twin's boil time of 60. If more than stock and price were copied,
    // the second twin's 5 would turn into 60.
    BData picked = Record(first.Duplicate());
    PickScript script(&picked, 2, 1);
    EXPECT_TRUE(doc->AddToInventory(Add(7490, Library(7488)).release()));
    // 4 in stock plus the typed 2 makes 6, while the first twin keeps its 1.
    EXPECT_EQ(Stock(second), 6) << "a tie goes to the later record";
    EXPECT_EQ(second.GetDouble(HopsField::BoilTime), 5) << "the match keeps its own content";
    EXPECT_EQ(Stock(first), 1);
    picked.Delete();
}

TEST_F(InventoryAddTest, CancelOrNoMatchChangesNothingWithoutAMessage) {
    BData hop = Stock(kHops, "Kept Test", "US", 3);
    // Built but not stored, so the library has no record for it to match.
    BData nowhere = Ingredient(kHops, "Nowhere Test", "XX");
    const struct {
        const BData* picked;
        bool ok;
    } cases[] = {{&hop, false}, {&nowhere, true}};
    for (const auto& c : cases) {
        // Counted before the dialog opens; an equal count afterwards shows that its working record
        // was released on both paths.
        const size_t blocks = Db().BlockCount();
        const size_t mark = TxMark(Library(HopsField::TypeId));
        PickScript script(c.picked, 2, 1, c.ok);
        EXPECT_TRUE(doc->AddToInventory(Add(7490, Library(7488)).release()));
        EXPECT_EQ(script.shown, 1);
        EXPECT_EQ(Stock(hop), 3);
        EXPECT_TRUE(TxSince(Library(HopsField::TypeId), mark).empty());
        EXPECT_EQ(Db().BlockCount(), blocks) << "the dialog's record is freed";
    }
    EXPECT_TRUE(Answers().Asked().empty());
    auto other = Add(7480, Library(7488));
    // The command is passed without giving up ownership, because false leaves it with the caller.
    EXPECT_FALSE(doc->AddToInventory(other.get())) << "not an add command: the caller keeps it";
}

TEST_F(InventoryAddTest, AddingToTheShoppingListAddsToTheItemOrSubmitsANewOne) {
    BData malt = Stock(kGrain, "Listed Test", "DE");
    BData item = ShopItem(ShopItemType::Grain, "Listed Test", "DE", 1, "lb");
    {
        PickScript script(&malt, 8, 0);  // 8 oz typed
        EXPECT_TRUE(doc->AddToShoppingList(Add(7503, Shop()).release()));
        EXPECT_EQ(script.title, "Add Grain to Shopping List");
    }
    // The item holds 1 lb and the typed 8 oz are 0.5 lb, which gives 1.5.
    EXPECT_NEAR(item.GetDouble(ShopField::Amount), 1.5, 1e-9) << "converted into the item's unit";
    EXPECT_TRUE(doc->GetUndoList().empty());

    BData fresh = Stock(kGrain, "Fresh Test", "UK");
    const size_t before = Shop().TableItems().size();
    {
        PickScript script(&fresh, 16, 0);
        EXPECT_TRUE(doc->AddToShoppingList(Add(7503, Shop()).release()));
    }
    ASSERT_EQ(Shop().TableItems().size(), before + 1);
    BData added = Record(Shop().TableItems().back());
    EXPECT_EQ(added.GetStringValue(ShopField::ShortName), "Fresh Test");
    // The units are taken into account when reading, so 16 oz is expected whichever unit the new
    // item shows.
    EXPECT_NEAR(StoredOz(added), 16, 1e-3) << "the typed amount in display units";
    ASSERT_EQ(doc->GetUndoList().size(), 1u) << "a new item is an undoable add";
    ExpectFilesMatchMemory({ShopField::Type});
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Shop().TableItems().size(), before);
    ExpectFilesMatchMemory({ShopField::Type});
}

TEST_F(InventoryAddTest, AHopAddedWithPricesPer100gHasItsPriceInHectograms) {
    ASSERT_EQ(Corekit::GetOptions().GetInt(8621), 0) << "shipped off";
    // Changed before the item is made, because the price unit expected below depends on this
    // option.
    Corekit::GetOptions().SetInt(8621, 1);
    BData hop = Stock(kHops, "Hecto Test", "NZ");
    PickScript script(&hop, 3.5, 2);
    EXPECT_TRUE(doc->AddToShoppingList(Add(7504, Shop()).release()));
    BData added = Record(Shop().TableItems().back());
    EXPECT_EQ(added.GetStringValue(ShopField::ShortName), "Hecto Test");
    EXPECT_EQ(added.GetStringValue(ShopField::PriceUnits), "hg");
    EXPECT_EQ(added.GetInt(ShopField::Kind), ShopItemType::Hops);
}
}  // namespace
