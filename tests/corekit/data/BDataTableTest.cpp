/*
 * Exercises tables, which are records whose data block holds integer items, and the filter chain.
 * The fixture's database makes both tables and item records, and a BData handle addresses either
 * by id. The tests follow a table from growth through inserting and removing to deletion, where
 * the ownership flag given at creation decides whether the item records go too. Items that are
 * only stored, such as 500, need no record behind them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"
#include "support/TestSupport.h"

namespace bdata_table_test {

class Tables : public ::testing::Test {
protected:
    BDb db;
    // Declared after db because its initialiser takes the database's address; NewItem then asks
    // for the type by its id 9000.
    BSchema* item = new BSchema(&db, 9000, "Item");

    BData NewTable(int growth = 16, bool owns = false) {
        return BData(&db, db.NewTable(1, 9000, L"Items", owns, growth));
    }
    int NewItem() { return db.NewRecordById(9000); }
    static std::vector<int> Items(const BData& table) {
        std::vector<int> items;
        for (int i = 0; i < table.GetInt(Fid::Size); ++i) items.push_back(table.TableGetAt(i));
        return items;
    }
};

// Block sizes are in bytes, four per item. With a growth step of 16, 100 appends take the capacity
// through 16, 32, 48, 72 and 108 items, hence 432 bytes. Steps of 0 and 1 behave like 2 in these
// cases: one append at step 1 already reserves two items, 8 bytes.
TEST_F(Tables, DataGrowsByTheGrowthStepAtLeast) {
    struct Case {
        int growth, appends, bytes;
    };
    // A long table grows by half its items, so that one filled item by item is seldom copied.
    const Case cases[] = {{16, 1, 64}, {1, 1, 8}, {16, 17, 128}, {0, 3, 16}, {2, 3, 16}, {16, 100, 432}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "growth " << c.growth << ", appends " << c.appends);
        BData table = NewTable(c.growth);
        EXPECT_EQ(table.GetVarSize(Fid::Data), 0);
        for (int i = 0; i < c.appends; ++i) EXPECT_EQ(table.TableAppend(500 + i), i);
        EXPECT_EQ(table.GetVarSize(Fid::Data), c.bytes);
        EXPECT_EQ(table.GetInt(Fid::Size), c.appends);
        EXPECT_EQ(table.GetInt(Fid::Dirty), 1);
    }
}

// Insert positions are clamped, so 9 appends and -4 prepends, whereas a remove or set outside the
// table changes nothing. Index 16 is the first one beyond a new table's room for 16 items.
TEST_F(Tables, InsertAndRemoveKeepTheOrder) {
    struct Case {
        const char* what;
        std::function<void(BData&)> change;
        std::vector<int> after;
    };
    const int a = 1, b = 2, c = 3, h = 9;
    const Case cases[] = {
        {"insert at 0", [](BData& t) { t.TableInsertAt(0, h); }, {h, a, b, c}},
        {"insert in the middle", [](BData& t) { t.TableInsertAt(2, h); }, {a, b, h, c}},
        {"insert past the end", [](BData& t) { t.TableInsertAt(9, h); }, {a, b, c, h}},
        {"insert below 0", [](BData& t) { t.TableInsertAt(-4, h); }, {h, a, b, c}},
        {"remove 1", [](BData& t) { EXPECT_TRUE(t.TableRemoveAt(1)); }, {a, c}},
        {"remove past the end", [](BData& t) { EXPECT_FALSE(t.TableRemoveAt(3)); }, {a, b, c}},
        {"remove below 0", [](BData& t) { EXPECT_FALSE(t.TableRemoveAt(-1)); }, {a, b, c}},
        {"set past the capacity", [](BData& t) { t.TableSetAt(16, h); }, {a, b, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BData table = NewTable();
        for (int v : {a, b, c}) table.TableAppend(v);
        k.change(table);
        EXPECT_EQ(Items(table), k.after);
    }
}

TEST_F(Tables, IndexErrorsAreSilent) {
    BData table = NewTable();
    table.TableAppend(5);
    EXPECT_EQ(table.TableGetAt(-1), 0);
    EXPECT_EQ(table.TableGetAt(1), 0);
    // The slot points into the table's own data, so writing through it changes the item. Index 1
    // gives null although the block has room for it: the item count is the limit, not the
    // capacity.
    EXPECT_EQ(table.TableItemSlot(1), nullptr);
    ASSERT_NE(table.TableItemSlot(0), nullptr);
    *table.TableItemSlot(0) = 6;
    EXPECT_EQ(table.TableGetAt(0), 6);

    BData notATable(&db, NewItem());
    EXPECT_FALSE(notATable.IsTable());
    // The 0 returned here is also the index of a first successful append, so the result alone
    // can't tell the two apart.
    EXPECT_EQ(notATable.TableAppend(5), 0);
    EXPECT_EQ(notATable.TableGetAt(0), 0);
    EXPECT_FALSE(notATable.TableRemoveAt(0));
}

TEST_F(Tables, DeletingFreesOnlyOwnedItems) {
    for (bool owns : {false, true}) {
        SCOPED_TRACE(owns ? "owning" : "referencing");
        BData table = NewTable(16, owns);
        const int first = NewItem(), second = NewItem();
        table.TableAppend(first);
        table.TableAppend(second);
        table.TableDelete(0);
        EXPECT_EQ(db.Exists(first), !owns);
        EXPECT_EQ(Items(table), std::vector<int>{second});
        int64_t touched = 0;
        table.GetDate(Fid::Mod, touched);
        EXPECT_EQ(touched, testsupport::kTestNowMs);
    }
}

// Detaching empties even an owning table without freeing its records. Nothing else would free them
// afterwards, hence the explicit deletes at the end.
TEST_F(Tables, ClearTableDetachesOrFrees) {
    for (bool detachOnly : {true, false}) {
        SCOPED_TRACE(detachOnly ? "detach" : "free");
        BData table = NewTable(16, true);
        std::vector<int> items = {NewItem(), NewItem(), NewItem()};
        for (int h : items) table.TableAppend(h);
        table.ClearTable(detachOnly);
        EXPECT_EQ(table.GetInt(Fid::Size), 0);
        for (int h : items) EXPECT_EQ(db.Exists(h), detachOnly);
        for (int h : items)
            if (detachOnly) BData(&db, h).Delete();
    }
}

TEST_F(Tables, RemoveKeepsTheRecordAndTouchesTheTable) {
    BData table = NewTable(16, true);
    const int item = NewItem();
    table.TableAppend(item);
    // The clock moves on first, so that a change time left from the table's creation can't pass
    // for the touch.
    testsupport::SetNowMs(testsupport::kTestNowMs + 5000);
    table.TableRemove(0);
    EXPECT_TRUE(db.Exists(item));
    int64_t touched = 0;
    table.GetDate(Fid::Mod, touched);
    EXPECT_EQ(touched, testsupport::kTestNowMs + 5000);
    table.TableRemove(0);  // nothing there: nothing happens
    BData(&db, item).Delete();
}

TEST_F(Tables, DeletingAFolderFreesNestedOwnedItems) {
    const size_t before = db.BlockCount();
    BData root = NewTable(16, true);
    BData folder(&db, db.NewTable(1, 9000, L"Folder", true, 16));
    folder.TableAppend(NewItem());
    root.TableAppend(folder.GetId());
    root.TableAppend(NewItem());
    // The root owns the folder and the folder owns its item, so this one call has to work down
    // both levels to bring the block count back.
    root.Delete();
    EXPECT_EQ(db.BlockCount(), before);
}

bool AcceptOdd(int record, void* data) {
    ++*static_cast<int*>(data);
    return record % 2 == 1;
}
bool AcceptBelowTen(int record, void* data) {
    ++*static_cast<int*>(data);
    return record < 10;
}

TEST(BFilter, ChainStopsAtTheFirstRefusalAndGivesEachNodeItsData) {
    int firstCalls = 0, secondCalls = 0, callerCalls = 0;
    BFilter first(AcceptOdd, &firstCalls);
    BFilter second(AcceptBelowTen, &secondCalls);
    first.next = &second;

    EXPECT_FALSE(first.Test(4, &callerCalls));  // refused by the first node: the second is never asked
    EXPECT_EQ(callerCalls, 1);
    EXPECT_EQ(secondCalls, 0);

    EXPECT_TRUE(first.Test(5, &callerCalls));
    EXPECT_EQ(secondCalls, 1);  // the second node saw its own data, not the caller's
    EXPECT_EQ(firstCalls, 0);   // the first node only ever sees the caller's data

    // 11 is odd and passes the first node, then fails the limit of 10 in the second, which counts
    // the call even though it refuses.
    EXPECT_FALSE(first.Test(11, &callerCalls));
    EXPECT_EQ(secondCalls, 2);
}

}  // namespace
