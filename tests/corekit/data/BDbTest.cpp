/*
 * Checks how a BDb keeps schemas, tables, transactions and permanent ids. A BSchema joins the
 * database it is constructed with, and the database frees it. Records and tables travel as integer
 * handles, with 0 for none, and a BData wraps a handle to reach its fields. Failed library
 * assertions are collected in testsupport::Failures(), so a test can go on and look for the source
 * position in them.
 */
#include <gtest/gtest.h>

#include "corekit/data/BData.h"
#include "support/TestSupport.h"
#include "SampleRecords.h"

namespace bdb_test {

TEST(BDb, FirstRegistrationOfAnIdStands) {
    BDb db;
    BSchema* first = new BSchema(&db, 9000, "Hops");
    // The losing schema is dropped from both lookups: id 9000 keeps leading to the first, and the
    // name "Grain" leads nowhere.
    BSchema* second = new BSchema(&db, 9000, "Grain");
    EXPECT_EQ(db.FindSchema(9000), first);
    EXPECT_EQ(db.FindSchemaByName("Hops"), first);
    EXPECT_EQ(db.FindSchemaByName("Grain"), nullptr);
    EXPECT_NE(second, nullptr);  // still owned by the database, and freed with it
}

TEST(BDb, ExtraSchemaNamesAndLaterCallsWin) {
    BDb db;
    BSchema* hops = new BSchema(&db, 9000, "Hops");
    BSchema* grain = new BSchema(&db, 9001, "Grain");
    db.AddSchemaName(hops, "HOP");
    EXPECT_EQ(db.FindSchemaByName("HOP"), hops);
    db.AddSchemaName(grain, "HOP");
    EXPECT_EQ(db.FindSchemaByName("HOP"), grain);
}

TEST(BDb, NewRecordByIdOfAnUnknownTypeAnswersZero) {
    BDb db;
    EXPECT_EQ(db.NewRecordById(4242), 0);
    // The next test gets a table for the same item type with 1 as first argument; here that
    // argument is 0.
    EXPECT_EQ(db.NewTable(0, 7372, L"x", false, 16), 0);
}

TEST(BDb, NewTableWithoutANameTakesTheShortNameOfItsItemType) {
    // The menu text is keyed by the item type 7372, not by the table's own id, which is 1 below.
    sample::ScopedResources texts{{BResource::kMenus, 7372, L"Recipes"}};
    BDb db;
    BData table(&db, db.NewTable(1, 7372, nullptr, false, 16));
    ASSERT_TRUE(table.IsTable());
    EXPECT_EQ(table.TGetName(), "Recipes");
    EXPECT_EQ(table.GetStringValue(Fid::XName), "Recipes");
    EXPECT_EQ(table.GetInt(Fid::TID), 1);
    EXPECT_EQ(table.GetInt(Fid::TableType), 7372);
    EXPECT_EQ(table.GetInt(Fid::OwnData), 0);
    EXPECT_EQ(table.GetInt(Fid::AllocInc), 16);
    EXPECT_EQ(table.GetInt(Fid::Size), 0);
}

TEST(BDb, AddTransactionNumbersFromTheTablesCount) {
    sample::ScopedResources names = sample::SampleFieldNames();
    BDb db;
    sample::Build(db);
    BData table(&db, db.NewTable(sample::kRecord, sample::kRecord, L"Samples", true, 16));
    // A preset count of 4 makes the next transaction number 5, and the new count is written back
    // to the table.
    table.SetInt(Fid::TxCount, 4);
    BData item(&db, db.NewRecordById(sample::kRecord));
    item.SetString(sample::kName, "Pale");

    BData tx(&db, db.AddTransaction(table.GetId(), 3, 12, item.GetId(), 0, "Pale"));
    ASSERT_TRUE(tx.IsValid());
    EXPECT_EQ(tx.GetInt(TxField::Id), 5);
    EXPECT_EQ(table.GetInt(Fid::TxCount), 5);
    EXPECT_EQ(tx.GetInt(TxField::Type), 3);
    EXPECT_EQ(tx.GetInt(TxField::PermId), 12);
    EXPECT_EQ(tx.GetInt(TxField::ObjType), sample::kRecord);
    EXPECT_EQ(tx.GetStringValue(TxField::Name), "Pale");
    // The transaction holds a record of its own, with another handle but the same name, rather
    // than the handle passed in.
    BData copy(&db, tx.GetInt(TxField::Object));
    ASSERT_TRUE(copy.IsValid());
    EXPECT_NE(copy.GetId(), item.GetId());
    EXPECT_EQ(copy.GetStringValue(sample::kName), "Pale");
    EXPECT_EQ(db.AddTransaction(0, 3, 12, item.GetId(), 0, "x"), 0);
}

TEST(BDb, RootTablesRegisterOncePerTypeAndName) {
    BDb db;
    const int hops = db.NewTable(9000, 9000, L"Hops", true, 16);
    const int sameType = db.NewTable(9000, 9000, L"Other", true, 16);
    const int sameName = db.NewTable(9001, 9001, L"Hops", true, 16);
    db.RegisterTable(hops, true);
    // The first table holds both type 9000 and the name "Hops", so this one fails on its type and
    // the next on its name.
    db.RegisterTable(sameType, false);
    db.RegisterTable(sameName, false);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 2u);
    EXPECT_TRUE(testsupport::Failures().assertions[0].Contains("Corekit/BDb.cpp:201"));
    EXPECT_TRUE(testsupport::Failures().assertions[1].Contains("Corekit/BDb.cpp:207"));
    EXPECT_EQ(db.GetTable(9000), hops);
    // A table refused for its name is not left findable by its type.
    EXPECT_EQ(db.GetTable(9001), 0);
    EXPECT_EQ(db.GetTableByName("Hops"), hops);
    EXPECT_EQ(db.GetRegisteredTables(), std::vector<int>{hops});
    EXPECT_EQ(BData(&db, hops).GetInt(Fid::TxLog), 1);

    // A missing name answers 0 and also raises an assertion.
    EXPECT_EQ(db.GetTableByName("Yeast"), 0);
    EXPECT_TRUE(testsupport::Failures().assertions.back().Contains("Corekit/BDb.cpp:317"));
    EXPECT_FALSE(db.HasTableNamed("Yeast"));
}

TEST(BDb, PermanentIdIndexHas127SlotsForever) {
    BDb db;
    // One entry per table uses up the 127 slots; table 127 stores 1000 + 127 = 1127.
    for (int table = 1; table <= 127; ++table) ASSERT_TRUE(db.IndexPermId(table, 1, 1000 + table)) << table;
    EXPECT_FALSE(db.IndexPermId(128, 1, 5000));
    EXPECT_FALSE(db.IndexPermId(129, 1, 5000));
    EXPECT_EQ(db.LookupPermId(128, 1), 0);
    EXPECT_EQ(db.LookupPermId(127, 1), 1127);
    // A table that has a slot keeps using it.
    EXPECT_TRUE(db.IndexPermId(5, 2, 77));
    // Indexing the same permanent id again replaces 77 with 78.
    EXPECT_TRUE(db.IndexPermId(5, 2, 78));
    EXPECT_EQ(db.LookupPermId(5, 2), 78);
    EXPECT_TRUE(db.RemovePermId(5, 2));
    EXPECT_EQ(db.LookupPermId(5, 2), 0);
    EXPECT_FALSE(db.RemovePermId(128, 1));
}

}  // namespace
