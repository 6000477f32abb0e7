/*
 * Compares, sorts, copies and searches records and tables of the sample type. Each test gets its
 * own database, fills it through NewSample and passes records to tables by their ids. Two kinds of
 * equality are told apart: IsEqual, which compares stored user fields including linked records and
 * owned tables, and IsUnchangedWhenShown, which discounts what the schema's shown hook writes.
 * Sorting is checked for its order, for how often it reads computed keys and for input that a
 * tolerance comparison cannot order.
 */
#include <gtest/gtest.h>

#include <random>

#include "SampleRecords.h"
#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"
#include "support/TestSupport.h"

namespace record_compare_test {
using namespace sample;

class RecordCompare : public ::testing::Test {
protected:
    ScopedResources names = SampleFieldNames();
    BDb db;
    // Build needs a constructed database, so this member must stay below db.
    BSchema* schema = Build(db);

    // The record lives in the database and not in the returned object, so a caller may keep just
    // the id of a temporary, as the table tests do.
    BData NewSample(const wxString& name = "x", double gravity = 1.05) {
        BData r(&db, db.NewRecordById(kRecord));
        r.SetString(kName, name);
        r.SetDouble(kGravity, gravity);
        return r;
    }
    // Lists the names in table order, with folders in brackets so that they cannot be mistaken for
    // records.
    std::vector<wxString> Names(const BData& table) {
        std::vector<wxString> names;
        for (int i = 0; i < table.TableSize(); ++i) {
            BData item(&db, table.TableGetAt(i));
            names.push_back(item.IsTable() ? "[" + item.TGetName() + "]" : item.GetStringValue(kName));
        }
        return names;
    }
};

TEST_F(RecordCompare, DoublesAreEqualWithinOnePartInTenThousand) {
    struct Case {
        double a, b;
        int result;
    };
    // At 100 the margin is 100 / 10000 = 0.01: a difference of 0.005 is equal and 0.02 is not.
    // Against 0 a purely relative margin would reject 0.00005, so small values get an absolute
    // one.
    const Case cases[] = {{100.0, 100.005, 0}, {100.0, 100.02, -1}, {100.02, 100.0, 1}, {0.0, 0.00005, 0},
                          {0.0, 0.001, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        BData a = NewSample("x", c.a), b = NewSample("x", c.b);
        EXPECT_EQ(a.CompareField(b, kGravity), c.result);
        // A negative field number reverses the result, which is how descending sort keys work.
        EXPECT_EQ(a.CompareField(b, -kGravity), -c.result);
    }
}

TEST_F(RecordCompare, IsEqualLooksAtStoredUserFieldsOnly) {
    BData a = NewSample("Bitter"), b = NewSample("Bitter");
    // The modification date and both ids now differ, and none of them counts as a user field.
    b.SetDate(Fid::Mod, int64_t{86400000});
    b.SetInt(Fid::CloudId, 5);
    b.SetInt(Fid::PermId, 9);
    EXPECT_TRUE(a.IsEqual(b));
    BData(&db, b.GetLink(kMashLink)).SetDouble(kMashTemp, 160.0);
    EXPECT_FALSE(a.IsEqual(b));  // linked records count
    BData c = NewSample("Bitter");
    BData(&db, c.GetLink(kSteps)).TableAppend(db.NewRecordById(kMash));
    EXPECT_FALSE(a.IsEqual(c));  // and so do the items of owned tables
}

TEST_F(RecordCompare, FieldsWrittenWhileShownAreNotChanges) {
    schema->SetWrittenWhenShown(kCount);
    BData a = NewSample("Bitter"), b = NewSample("Bitter");
    b.SetInt(kCount, 7);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetString(kNotes, "typed");
    EXPECT_FALSE(a.IsEqual(b));  // the other fields still count
}

// A pass of the kind showing runs: it writes figures worked out from a typed field into the
// record and into its linked record.
void PassAsShown(BData& r) {
    // With the gravity of 1.05 the count becomes 1050 and the mash temperature 105.
    r.SetInt(kCount, static_cast<int>(r.GetDouble(kGravity) * 1000));
    BData(r.GetDb(), r.GetLink(kMashLink)).SetDouble(kMashTemp, r.GetDouble(kGravity) * 100);
}

TEST_F(RecordCompare, WhatShowingWritesIsNoChangeOfAStoredRecordThePassNeverReached) {
    schema->shownHook = PassAsShown;
    const BData stored = NewSample("Bitter");  // stored before the pass: its count and mash as made
    const BData storedMash(&db, stored.GetLink(kMashLink));
    const int count = stored.GetInt(kCount);
    const double mashTemp = storedMash.GetDouble(kMashTemp);
    auto alive = [this] {
        int records = 0;
        // Tests every handle up to the record counter, since deleted records leave gaps. Linked
        // records are counted as well.
        for (int handle = BPool::kFirstRecordHandle; handle <= db.GetRecordCounter(); ++handle) records += db.Exists(handle);
        return records;
    };
    // Taken before the first duplicate, so the final count also catches a copy or linked record
    // left behind by a comparison.
    const int records = alive();

    // The duplicate has a linked mash record of its own; otherwise the pass below would write into
    // the stored one.
    BData shown(&db, stored.Duplicate());
    PassAsShown(shown);
    EXPECT_FALSE(shown.IsEqual(stored)) << "the plain comparison sees the pass";
    EXPECT_TRUE(shown.IsUnchangedWhenShown(stored));
    EXPECT_EQ(stored.GetInt(kCount), count) << "the stored record is left as it was";
    EXPECT_DOUBLE_EQ(storedMash.GetDouble(kMashTemp), mashTemp);

    BData untouched(&db, stored.Duplicate());  // not shown yet: the comparison runs the pass on it too
    EXPECT_TRUE(untouched.IsUnchangedWhenShown(stored));

    shown.SetDouble(kGravity, 1.06);  // typed: a change, though the pass follows it
    EXPECT_FALSE(shown.IsUnchangedWhenShown(stored));
    // Puts the gravity back, and the count and mash temperature still fit it, so the mash name
    // typed next is the only difference left. The pass does not write that field, so it counts as
    // a change.
    shown.SetDouble(kGravity, 1.05);
    BData(&db, shown.GetLink(kMashLink)).SetString(kMashName, "typed");
    EXPECT_FALSE(shown.IsUnchangedWhenShown(stored));

    shown.Delete();
    untouched.Delete();
    EXPECT_EQ(alive(), records) << "the scratch copies are released";
}

TEST_F(RecordCompare, WithoutAShownHookTheComparisonIsIsEqual) {
    const BData stored = NewSample("Bitter");
    BData copy(&db, stored.Duplicate());
    EXPECT_TRUE(copy.IsUnchangedWhenShown(stored));
    // With no hook to explain it, a changed count is an ordinary change.
    copy.SetInt(kCount, stored.GetInt(kCount) + 4);
    EXPECT_FALSE(copy.IsUnchangedWhenShown(stored));
    copy.Delete();
}

TEST_F(RecordCompare, CopyBetweenTypesChangesNothing) {
    BData r = NewSample("Kept");
    BData mash(&db, db.NewRecordById(kMash));
    // The source is a mash record, so no field is taken over and the name stays.
    r.CopyFromRecord(mash);
    EXPECT_EQ(r.GetStringValue(kName), "Kept");
}

TEST_F(RecordCompare, SortPutsFoldersFirstAndKeepsTiesInOrder) {
    BData table(&db, db.NewTable(1, kRecord, L"Recipes", true, 16));
    table.TableAppend(NewSample("Amber").GetId());
    table.TableAppend(db.NewTable(1, kRecord, L"Lagers", true, 16));
    table.TableAppend(NewSample("Cream").GetId());
    table.TableAppend(NewSample("Brown").GetId());
    table.TableAppend(db.NewTable(1, kRecord, L"Ales", true, 16));

    // Folders stay ahead of records in both directions, but the direction still applies among
    // them: descending puts Lagers before Ales.
    table.SortTable({-kName});
    EXPECT_EQ(Names(table), (std::vector<wxString>{"[Lagers]", "[Ales]", "Cream", "Brown", "Amber"}));
    table.SortTable({kName});
    EXPECT_EQ(Names(table), (std::vector<wxString>{"[Ales]", "[Lagers]", "Amber", "Brown", "Cream"}));

    BData ties(&db, db.NewTable(1, kRecord, L"Ties", true, 16));
    for (const char* name : {"first", "second", "third"}) ties.TableAppend(NewSample(name, 1.040).GetId());
    ties.SortTable({kGravity});
    EXPECT_EQ(Names(ties), (std::vector<wxString>{"first", "second", "third"}));
}

// Counts getter calls across sorts, so it is set back to 0 before each sort that is measured.
int g_pointsReads = 0;
double CountedPoints(BData& r) {
    ++g_pointsReads;
    return Points(r);
}

// A later sort field only breaks ties: its getter (a computed column may search a whole library)
// runs for the records that tie on the fields before it, once each, and the order is the full one.
TEST_F(RecordCompare, SortReadsATieBreakingKeyOnlyForRecordsThatTie) {
    ASSERT_TRUE(schema->SetComputedGetter(kPoints, BFieldDoubleGetter{CountedPoints}));
    BData table(&db, db.NewTable(1, kRecord, L"Recipes", true, 16));
    const std::pair<const char*, double> samples[] = {
        {"Brown", 1.040}, {"Amber", 1.050}, {"Cream", 1.045}, {"Amber", 1.060}, {"Dunkel", 1.052}};
    for (const auto& [name, gravity] : samples) table.TableAppend(NewSample(name, gravity).GetId());

    g_pointsReads = 0;
    // Only the two Amber records tie on the name, so only their points are read: 2 calls for 5
    // records. Descending points then put 1.060 before 1.050.
    table.SortTable({kName, -kPoints});
    EXPECT_EQ(g_pointsReads, 2);
    std::vector<double> gravities;
    for (int handle : table.TableItems()) gravities.push_back(BData(&db, handle).GetDouble(kGravity));
    EXPECT_EQ(gravities, (std::vector<double>{1.060, 1.050, 1.040, 1.045, 1.052}));

    g_pointsReads = 0;
    table.SortTable({kPoints, kName});
    EXPECT_EQ(g_pointsReads, 5);  // the first field: every record once, however often compared
    EXPECT_EQ(Names(table), (std::vector<wxString>{"Brown", "Cream", "Amber", "Dunkel", "Amber"}));
}

TEST_F(RecordCompare, SortingNearEqualAndMixedItemsIsSafe) {
    // Near-equal doubles, NaN, links and folders: the tolerance comparison is no ordering, the
    // sort must still terminate inside the table and give a sorted result.
    BData table(&db, db.NewTable(1, kRecord, L"Many", true, 16));
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 10000; ++i) {
        if (i % 97 == 0) {
            table.TableAppend(db.NewTable(1, kRecord, L"Folder", true, 16));
            continue;
        }
        // The values spread over less than 0.0001, inside the margin of about 0.000105 at 1.05, so
        // CompareField would call any two of them equal. The checks below still demand exact
        // ascending order.
        double gravity = 1.05 + (random() % 1000) * 1e-7;
        if (i % 501 == 0) gravity = std::nan("");
        table.TableAppend(NewSample("s", gravity).GetId());
    }
    table.SortTable({kGravity, kMashLink, kName});
    ASSERT_EQ(table.TableSize(), 10000);
    bool inFolders = true;
    double last = -1;
    for (int i = 0; i < table.TableSize(); ++i) {
        BData item(&db, table.TableGetAt(i));
        if (item.IsTable()) {
            EXPECT_TRUE(inFolders) << i;
            continue;
        }
        inFolders = false;
        const double g = item.GetDouble(kGravity);
        if (std::isnan(g)) {
            // After a NaN only another NaN or an infinity can pass the check below, so this
            // requires NaN values to sort after the ordinary numbers.
            last = INFINITY;
            continue;
        }
        EXPECT_GE(g, last) << i;
        last = g;
    }
}

TEST_F(RecordCompare, FolderPathsAndParents) {
    BData root(&db, db.NewTable(1, kRecord, L"Recipes", true, 16));
    BData outer(&db, db.NewTable(1, kRecord, L"Ales", true, 16));
    BData inner(&db, db.NewTable(1, kRecord, L"Pale", true, 16));
    BData recipe = NewSample("IPA");
    root.TableAppend(outer.GetId());
    outer.TableAppend(inner.GetId());
    inner.TableAppend(recipe.GetId());

    std::vector<int> path;
    ASSERT_TRUE(BData::GetFolderPath(path, &db, root.GetId(), recipe.GetId()));
    EXPECT_EQ(path, (std::vector<int>{root.GetId(), outer.GetId(), inner.GetId()}));
    // For a folder the path includes the folder itself, so it equals the path of a record lying
    // directly in it. The vector is reused, and the call replaces its content.
    ASSERT_TRUE(BData::GetFolderPath(path, &db, root.GetId(), inner.GetId()));
    EXPECT_EQ(path, (std::vector<int>{root.GetId(), outer.GetId(), inner.GetId()}));
    // A record that lies in no folder below the root has no path.
    EXPECT_FALSE(BData::GetFolderPath(path, &db, root.GetId(), NewSample().GetId()));
    EXPECT_EQ(BData::FindParentTable(&db, root.GetId(), recipe.GetId()), inner.GetId());
}

TEST_F(RecordCompare, DuplicateOfAFolderHasFreshItems) {
    BData folder(&db, db.NewTable(1, kRecord, L"Ales", true, 16));
    BData item = NewSample("Mild");
    item.SetInt(Fid::PermId, 4);
    folder.TableAppend(item.GetId());
    folder.SetInt(Fid::PermId, 2);
    // The copy gets new item records, not references to the old ones. Names and fields carry over,
    // while the permanent ids of folder and item start again at 0.
    BData copy(&db, folder.Duplicate());
    ASSERT_EQ(copy.TableSize(), 1);
    EXPECT_EQ(copy.TGetName(), "Ales");
    EXPECT_EQ(copy.GetInt(Fid::PermId), 0);
    BData copiedItem(&db, copy.TableGetAt(0));
    EXPECT_NE(copiedItem.GetId(), item.GetId());
    EXPECT_EQ(copiedItem.GetInt(Fid::PermId), 0);
    EXPECT_EQ(copiedItem.GetStringValue(kName), "Mild");
}

// The untyped argument must be the database that holds the record, because the cast cannot check
// it. The filtered call below passes &db for it.
bool StrongOnly(int record, void* db) { return BData(static_cast<BDb*>(db), record).GetDouble(kGravity) > 1.06; }

TEST_F(RecordCompare, FindingAndFilteringItems) {
    BData table(&db, db.NewTable(1, kRecord, L"Recipes", true, 16));
    BData weak = NewSample("Weak", 1.030), strong = NewSample("Strong", 1.090);
    strong.SetInt(kCount, 8);
    table.TableAppend(weak.GetId());
    table.TableAppend(strong.GetId());
    // A search by value returns the record's id, or 0 if nothing matches. TableIndexOf returns a
    // position, where 0 is valid, so it reports a miss as -1.
    EXPECT_EQ(table.FindItemByInt(kCount, 8), strong.GetId());
    EXPECT_EQ(table.FindItemByInt(kCount, 99), 0);
    EXPECT_EQ(table.TableIndexOf(strong.GetId()), 1);
    EXPECT_EQ(table.TableIndexOf(4242), -1);

    BData selection(&db, db.NewTable(1, kRecord, L"Selections", false, 16));
    BFilter filter(StrongOnly, nullptr);
    EXPECT_EQ(selection.CopyFiltered(table, &filter, &db), 1);
    EXPECT_EQ(selection.TableGetAt(0), strong.GetId());
    // Without a filter both items are taken, and no database argument is needed.
    EXPECT_EQ(selection.CopyFiltered(table, nullptr, nullptr), 2);

    // Removing only takes the item out of the table; the record lives on, and a second removal
    // finds nothing. TableDeleteItem below also destroys the record.
    EXPECT_TRUE(table.TableRemoveItem(weak.GetId()));
    EXPECT_TRUE(db.Exists(weak.GetId()));
    EXPECT_FALSE(table.TableRemoveItem(weak.GetId()));
    const int strongId = strong.GetId();
    EXPECT_TRUE(table.TableDeleteItem(strongId));
    EXPECT_FALSE(db.Exists(strongId));
    // No longer in the table, so it has to be deleted by itself.
    weak.Delete();
}

}  // namespace
