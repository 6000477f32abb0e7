/*
 * Tables of hops are matched, merged, appended and pruned, and the outcome is compared as text
 * made by a Dump function. The Matching tests work in memory on one database, with small helpers
 * that create a record, append its handle and hand that handle back for later comparison. Refused
 * calls are checked through the assertions that testsupport records. The LibraryMerge tests go
 * through disk instead: they open a library, merge an add-on, let the library go with or without a
 * save, then open it again from the same folders to see what survived.
 */
#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "support/TestSupport.h"

namespace table_merge_test {
constexpr int kHop = 9100;
constexpr int kName = 9101;
constexpr int kOrigin = 9102;
constexpr int kAlpha = 9103;
constexpr int kOther = 9200;
constexpr int kOtherName = 9201;
constexpr int64_t kDayMs = 86400000;

// Hops matched by name (weight 2) and origin (weight 1), minimum score 3.
class Matching : public ::testing::Test {
protected:
    // The table refers to this database, so the database is declared first and destroyed last.
    BDb db;
    BData table;

    void SetUp() override {
        auto* hop = new BSchema(&db, kHop, "Hop");
        hop->AddString(kName, "name", 32, "");
        hop->AddString(kOrigin, "origin", 32, "");
        hop->AddDouble(kAlpha, "alpha", 0, 0.0);
        hop->AddAlias(kAlpha + 10, "display_alpha", kAlpha, 0, 0);
        const int fields[] = {kName, kOrigin, 0};  // the lists end at 0
        const int weights[] = {2, 1};
        hop->SetMatch(fields, weights, 3);
        // A second record type in the same database lets the tests offer records and tables that
        // differ from hops in nothing but their type.
        auto* other = new BSchema(&db, kOther, "Other");
        other->AddString(kOtherName, "name", 32, "");
        table = NewTable(L"Hops");
    }
    // The true makes the table own its records, and AppendTable with flags 0 then duplicates what
    // it is given instead of sharing handles.
    BData NewTable(const wchar_t* name, int type = kHop) { return BData(&db, db.NewTable(1, type, name, true, 16)); }
    // Hops get the same modification date unless modMs is given, so a merge that goes by age sees
    // them as equally old. The record is in no table until its handle is passed to Add.
    int Hop(const wxString& name, const wxString& origin, double alpha = 5.0, int64_t modMs = testsupport::kTestNowMs) {
        BData hop(&db, db.NewRecordById(kHop));
        hop.SetString(kName, name);
        hop.SetString(kOrigin, origin);
        hop.SetDouble(kAlpha, alpha);
        hop.SetDate(Fid::Mod, modMs);
        return hop.GetId();
    }
    int Add(BData& into, int handle) {
        into.TableAppend(handle);
        return handle;
    }
    // Items as "name/origin/alpha", folders as "[name: ...]".
    std::string Dump(const BData& t) {
        // Folders are dumped by recursion, giving for example "[Ales: Fuggle/UK/6;]". Alpha is cut
        // to a whole number, so 4.5 and 4.0 would look alike; the tests keep to whole alphas.
        // Modification dates are not shown.
        std::string text;
        for (int i = 0; i < t.TableSize(); ++i) {
            BData item(&db, t.TableGetAt(i));
            if (item.IsTable()) {
                text += "[" + std::string(item.GetName().utf8_str()) + ": " + Dump(item) + "]";
                continue;
            }
            text += std::string(item.GetStringValue(kName).utf8_str()) + "/" +
                    std::string(item.GetStringValue(kOrigin).utf8_str()) + "/" +
                    std::to_string(static_cast<int>(item.GetDouble(kAlpha))) + ";";
        }
        return text;
    }
};

TEST_F(Matching, AScoreOnePointBelowTheMinimumStillMatches) {
    struct Case {
        const char* name;
        const char* origin;
        bool matches;
    } cases[] = {
        {"Saaz", "CZ", true},    // both fields: 3
        {"Saaz", "DE", true},    // first field only: 2 = minimum - 1
        {"Other", "CZ", false},  // second field only: 1
        {"Other", "DE", false},
    };
    for (const Case& c : cases) {
        BData t = NewTable(L"Hops");
        // Alpha differs from the probe's 3.0 in all four cases, which shows that it has no part in
        // the score.
        const int stored = Add(t, Hop("Saaz", "CZ", 4.0));
        BData probe(&db, Hop(c.name, c.origin, 3.0));
        EXPECT_EQ(t.FindBestMatch(probe), c.matches ? stored : 0) << c.name << "/" << c.origin;
    }
}

TEST_F(Matching, HighestScoreWinsAndTiesGoToTheLaterItemUnlessAnEarlierOneIsIdentical) {
    BData probe(&db, Hop("Saaz", "CZ", 4.0));
    // Against the probe the four items score 2, 3, 3 and 2. The two with 3 tie and the later one
    // wins, although neither has the probe's alpha.
    Add(table, Hop("Saaz", "DE", 4.0));  // a weaker candidate first
    Add(table, Hop("Saaz", "CZ", 9.0));
    const int later = Add(table, Hop("Saaz", "CZ", 7.0));
    Add(table, Hop("Saaz", "DE", 4.0));  // below the threshold the candidates raised
    EXPECT_EQ(table.FindBestMatch(probe), later);

    BData identicalFirst = NewTable(L"Hops");
    // Both items score 3 here as well, but this one also agrees with the probe in alpha and date,
    // so it keeps its place against the later one.
    const int identical = Add(identicalFirst, Hop("Saaz", "CZ", 4.0));
    Add(identicalFirst, Hop("Saaz", "CZ", 7.0));
    EXPECT_EQ(identicalFirst.FindBestMatch(probe), identical);
}

TEST_F(Matching, OtherRecordTypesNeverMatchAndBadArgumentsAreReported) {
    BData mixed = NewTable(L"Mixed");
    BData stranger(&db, db.NewRecordById(kOther));
    stranger.SetString(kOtherName, "Saaz");
    Add(mixed, stranger.GetId());
    BData probe(&db, Hop("Saaz", "CZ"));
    EXPECT_EQ(mixed.FindBestMatch(probe), 0);
    EXPECT_EQ(NewTable(L"Empty").FindBestMatch(probe), 0);
    // A table holding nothing of the probe's type and an empty table are ordinary misses: the
    // result is 0 and no assertion is recorded.
    EXPECT_TRUE(testsupport::Failures().assertions.empty());

    EXPECT_EQ(probe.FindBestMatch(probe), 0);  // not a table
    // Three field ids against two weights is a bad call, which makes the second of the two
    // assertions counted below.
    EXPECT_EQ(probe.MatchScore(probe, {kName, kOrigin, kAlpha}, {2, 1}), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
    EXPECT_EQ(probe.MatchScore(probe, {}, {}), 0);
    EXPECT_EQ(probe.MatchScore(probe, {kName, kOrigin}, {2, 1}), 3);
}

TEST_F(Matching, MergeUpdatesOnlyFromNewerRecordsAndAddsUnmatchedOnes) {
    const int64_t now = testsupport::kTestNowMs;
    Add(table, Hop("Saaz", "CZ", 4.0, now));
    Add(table, Hop("Citra", "US", 12.0, now));
    Add(table, Hop("Fuggle", "UK", 5.0, now));
    BData addon = NewTable(L"Add-on");
    Add(addon, Hop("Saaz", "CZ", 3.0, now));             // same age: left alone
    Add(addon, Hop("Citra", "US", 14.0, now + kDayMs));  // newer: replaces
    Add(addon, Hop("Fuggle", "UK", 1.0, now - kDayMs));  // older: left alone
    Add(addon, Hop("Mosaic", "US", 11.0, now));          // new
    const std::string addonBefore = Dump(addon);

    BData without = NewTable(L"Hops");
    // Appending into an owning table with flags 0 duplicates the records, so merging into this
    // copy leaves the original ready for the second merge below.
    without.AppendTable(table, 0);
    // The first flag decides whether unmatched records are added. Without it the result is 1, for
    // Citra; with it Mosaic counts too, making 2.
    EXPECT_EQ(without.MergeTable(addon, nullptr, false, false), 1);
    EXPECT_EQ(Dump(without), "Saaz/CZ/4;Citra/US/14;Fuggle/UK/5;");

    EXPECT_EQ(table.MergeTable(addon, nullptr, true, false), 2);
    EXPECT_EQ(Dump(table), "Saaz/CZ/4;Citra/US/14;Fuggle/UK/5;Mosaic/US/11;");
    EXPECT_NE(table.TableGetAt(3), addon.TableGetAt(3));  // a duplicate, not the add-on's record
    EXPECT_EQ(Dump(addon), addonBefore);
    // Citra must have taken over the add-on's later date along with its alpha, or it would count
    // as older and be replaced again.
    EXPECT_EQ(table.MergeTable(addon, nullptr, true, false), 0);  // a second merge changes nothing
}

TEST_F(Matching, MergeWithFieldsCopiesOnlyThoseFieldsEvenFromOlderRecords) {
    Add(table, Hop("Saaz", "CZ", 4.0));
    Add(table, Hop("Citra", "US", 12.0));
    BData current = NewTable(L"Current");
    Add(current, Hop("Saaz", "CZ", 2.0, testsupport::kTestNowMs - kDayMs));
    Add(current, Hop("Citra", "DE", 13.0, testsupport::kTestNowMs - kDayMs));  // matches by name only
    const std::vector<int> fields = {kAlpha};
    // Given a list of fields, the merge no longer goes by age: both sources are a day older and
    // still count. Citra matches on name alone with a score of 2 and keeps its origin US, since
    // just alpha is copied.
    EXPECT_EQ(table.MergeTable(current, &fields, false, false), 2);
    EXPECT_EQ(Dump(table), "Saaz/CZ/2;Citra/US/13;");
}

TEST_F(Matching, FoldersMergeByNameAndNewOnesArriveWholeOnlyWithAddNew) {
    BData ales(&db, db.NewTable(kHop, kHop, L"Ales", true, 16));
    Add(ales, Hop("Fuggle", "UK", 5.0));
    Add(table, ales.GetId());
    BData addon = NewTable(L"Add-on");
    BData addonAles(&db, db.NewTable(kHop, kHop, L"Ales", true, 16));
    Add(addonAles, Hop("Fuggle", "UK", 6.0, testsupport::kTestNowMs + kDayMs));
    Add(addonAles, Hop("Goldings", "UK", 5.0));
    Add(addon, addonAles.GetId());
    BData lagers(&db, db.NewTable(kHop, kHop, L"Lagers", true, 16));
    Add(lagers, Hop("Saaz", "CZ", 3.0));
    Add(addon, lagers.GetId());

    BData copy = NewTable(L"Hops");
    copy.AppendTable(table, 0);
    // Fuggle inside Ales is newer and does go from 5 to 6, though the result is 0. Goldings and
    // the folder Lagers are unmatched and stay out.
    EXPECT_EQ(copy.MergeTable(addon, nullptr, false, false), 0);  // folder changes are not counted
    EXPECT_EQ(Dump(copy), "[Ales: Fuggle/UK/6;]");

    // The 1 stands for Lagers, the new folder at the top level. The update of Fuggle and the added
    // Goldings happen inside Ales and are not counted.
    EXPECT_EQ(table.MergeTable(addon, nullptr, true, false), 1);
    EXPECT_EQ(Dump(table), "[Ales: Fuggle/UK/6;Goldings/UK/5;][Lagers: Saaz/CZ/3;]");
    BData added(&db, table.TableGetAt(1));
    // The folder and the hop in it both have new handles, so the duplicate goes all the way down
    // and shares no record with the add-on.
    EXPECT_NE(added.GetId(), lagers.GetId());
    EXPECT_NE(added.TableGetAt(0), lagers.TableGetAt(0));
}

TEST_F(Matching, MergeRefusesTablesOfAnotherTypeOrAnotherDatabase) {
    Add(table, Hop("Saaz", "CZ"));
    BData others = NewTable(L"Others", kOther);
    BData stranger(&db, db.NewRecordById(kOther));
    Add(others, stranger.GetId());
    EXPECT_EQ(table.MergeTable(others, nullptr, true, true), 0);
    // This table has the right type, so the database is the one reason left to refuse it. Handles
    // are looked up through the database they came from, which is why the two must be the same.
    BDb elsewhere;
    BData foreign(&elsewhere, elsewhere.NewTable(1, kHop, L"Hops", true, 16));
    EXPECT_EQ(table.MergeTable(foreign, nullptr, true, true), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
    EXPECT_EQ(Dump(table), "Saaz/CZ/5;");
}

TEST_F(Matching, RemoveMatchingDeletesMatchesAndFoldersOnlyOnceEmptied) {
    Add(table, Hop("Saaz", "CZ"));
    Add(table, Hop("Citra", "US"));
    BData ales(&db, db.NewTable(kHop, kHop, L"Ales", true, 16));
    Add(ales, Hop("Fuggle", "UK"));
    Add(ales, Hop("Goldings", "UK"));
    Add(table, ales.GetId());

    BData addon = NewTable(L"Add-on");
    Add(addon, Hop("Citra", "US"));
    Add(addon, Hop("Mosaic", "US"));
    BData addonAles(&db, db.NewTable(kHop, kHop, L"Ales", true, 16));
    Add(addonAles, Hop("Fuggle", "UK"));
    Add(addon, addonAles.GetId());
    // Citra goes, and so does Fuggle inside Ales, but the nested removal is not counted. Ales
    // stays because Goldings is still in it, and Mosaic has no counterpart.
    EXPECT_EQ(table.RemoveMatching(addon), 1);
    EXPECT_EQ(Dump(table), "Saaz/CZ/5;[Ales: Goldings/UK/5;]");

    // The add-on holds this folder's handle, so an item added to the folder now is seen by the
    // next call. Removing Goldings empties Ales, and the 1 is for the folder itself.
    Add(addonAles, Hop("Goldings", "UK"));
    EXPECT_EQ(table.RemoveMatching(addon), 1);
    EXPECT_EQ(Dump(table), "Saaz/CZ/5;");
}

TEST_F(Matching, AppendTableDuplicatesIntoAnOwningTableUnlessAskedForHandles) {
    Add(table, Hop("Saaz", "CZ"));
    Add(table, Hop("Citra", "US"));
    struct Case {
        bool owns;
        // Flag 1 asks an owning table to take the handles as they are; a table that does not own
        // its records takes them even with flags 0.
        int flags;
        bool sameHandles;
    } cases[] = {{true, 0, false}, {true, 1, true}, {false, 0, true}};
    for (const Case& c : cases) {
        BData target(&db, db.NewTable(1, kHop, L"Target", c.owns, 16));
        Add(target, Hop("Fuggle", "UK"));
        EXPECT_EQ(target.AppendTable(table, c.flags), 2);
        EXPECT_EQ(Dump(target), "Fuggle/UK/5;Saaz/CZ/5;Citra/US/5;");
        EXPECT_EQ(target.TableGetAt(1) == table.TableGetAt(0), c.sameHandles) << c.owns << c.flags;
        if (!c.owns) target.ClearTable(true);
    }
    // The source here is a single record, not a table: nothing is appended and one assertion is
    // recorded.
    EXPECT_EQ(table.AppendTable(BData(&db, table.TableGetAt(0)), 0), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
}

TEST_F(Matching, FindingByNameIsExactAndTellsFoldersFromRecords) {
    const int saaz = Add(table, Hop("Saaz", "CZ"));
    // The folder shares its name with the hop, so each search has to pass over the other kind to
    // find its own.
    const int folder = Add(table, db.NewTable(kHop, kHop, L"Saaz", true, 16));
    EXPECT_EQ(table.FindItemByName("Saaz"), saaz);
    EXPECT_EQ(table.FindSubTableByName("Saaz"), folder);
    EXPECT_EQ(table.FindItemByName("saaz"), 0);
    EXPECT_EQ(table.FindSubTableByName("Citra"), 0);
    EXPECT_EQ(BData(&db, saaz).FindItemByName("Saaz"), 0);
}

TEST_F(Matching, AliasSourceOfAnAliasOnly) {
    BData hop(&db, Hop("Saaz", "CZ"));
    EXPECT_EQ(hop.GetAliasSource(kAlpha + 10), kAlpha);
    EXPECT_EQ(hop.GetAliasSource(kAlpha), 0);
    EXPECT_EQ(BData().GetAliasSource(kAlpha + 10), 0);
}

// An add-on merged into a logged library on disk: what the log holds comes back at the next load,
// and what it cannot hold is written by the next save.
class LibraryMerge : public ::testing::Test {
protected:
    // Both folders belong to the fixture and outlive the libraries a test opens, so a later Open
    // reads what an earlier library wrote, including its log.
    library::TempDir data, backups;

    std::unique_ptr<library::Library> Open() {
        auto lib = std::make_unique<library::Library>();
        const int fields[] = {library::kHopName, 0};
        const int weights[] = {1};
        // The match rule sits in the schema of this library's own database, so it has to be set
        // again at each Open. Name is the one field, and a match needs the minimum less one: 2 - 1
        // = 1.
        lib->db.FindSchema(library::kHops)->SetMatch(fields, weights, 2);  // a minimum of 1 would match any hop
        library::Load(*lib, lib->hops, data, backups);
        return lib;
    }
    int Hop(library::Library& lib, const wxString& name, double alpha, int64_t modMs) {
        BData hop(&lib.db, lib.NewHop(name, alpha));
        hop.SetDate(Fid::Mod, modMs);
        return hop.GetId();
    }
    void SetUp() override {
        library::Library lib;
        lib.hops.TableAppend(Hop(lib, "Citra", 12, testsupport::kTestNowMs));
        lib.hops.TableAppend(Hop(lib, "Saaz", 4, testsupport::kTestNowMs));
        BData nobles(&lib.db, lib.NewFolder(library::kHops, "Nobles"));
        nobles.TableAppend(Hop(lib, "Tettnang", 4, testsupport::kTestNowMs));
        lib.hops.TableAppend(nobles.GetId());
        ASSERT_TRUE(lib.hops.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3));
        auto loaded = Open();  // the first load gives permanent ids; the save keeps them
        ASSERT_TRUE(loaded->hops.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3));
    }
    // The add-on in the same database, as an installer loads it.
    BData AddOn(library::Library& lib) {
        // The add-on must live in the library's own database, since MergeTable refuses a table
        // from another one. Against the stored library it brings a new hop, a newer Citra, an
        // older Saaz, a new folder, and a known folder with one new item.
        BData addon(&lib.db, lib.db.NewTable(1, library::kHops, L"Add-on", true, 16));
        const int64_t now = testsupport::kTestNowMs;
        addon.TableAppend(Hop(lib, "Mosaic", 11, now));
        addon.TableAppend(Hop(lib, "Citra", 13, now + kDayMs));
        addon.TableAppend(Hop(lib, "Saaz", 1, now - kDayMs));
        BData newFolder(&lib.db, lib.NewFolder(library::kHops, "Americans"));
        newFolder.TableAppend(Hop(lib, "Simcoe", 13, now));
        addon.TableAppend(newFolder.GetId());
        BData nobles(&lib.db, lib.NewFolder(library::kHops, "Nobles"));
        nobles.TableAppend(Hop(lib, "Hallertau", 4, now));
        addon.TableAppend(nobles.GetId());
        return addon;
    }
};

TEST_F(LibraryMerge, LoggedChangesComeBackWithoutASave) {
    {
        auto lib = Open();
        // Three changes count: Mosaic added, Citra replaced and the folder Americans added.
        // Hallertau goes into the existing folder Nobles and is not counted. The last argument
        // asks for the changes to be logged, and no save follows before the library is closed.
        EXPECT_EQ(lib->hops.MergeTable(AddOn(*lib), nullptr, true, true), 3);
    }
    auto lib = Open();
    // Hallertau is absent from Nobles after the reload, because that addition did not reach the
    // log. Americans comes back with its hop, as it was logged as a whole new item.
    EXPECT_EQ(lib->Dump(lib->hops),
              "Citra@13.0000000;Saaz@4.0000000;[Nobles:9000 Tettnang@4.0000000;]Mosaic@11.0000000;"
              "[Americans:9000 Simcoe@13.0000000;]");
}

TEST_F(LibraryMerge, AfterTheNextSaveTheWholeMergeComesBack) {
    const std::string merged =
        "Citra@13.0000000;Saaz@4.0000000;[Nobles:9000 Tettnang@4.0000000;Hallertau@4.0000000;]"
        "Mosaic@11.0000000;[Americans:9000 Simcoe@13.0000000;]";
    {
        auto lib = Open();
        lib->hops.MergeTable(AddOn(*lib), nullptr, true, true);
        ASSERT_EQ(lib->Dump(lib->hops), merged);
        EXPECT_FALSE(lib->hops.IsCoveredByLog());  // the folder's new item reached no log
        // The table still counts as changed beyond its log, so this save writes the file anew and
        // Hallertau is kept this time.
        ASSERT_TRUE(lib->hops.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3));
    }
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->hops), merged);
}

TEST_F(LibraryMerge, UnloggedFieldCopiesAreWrittenByTheNextSave) {
    {
        auto lib = Open();
        BData current(&lib->db, lib->db.NewTable(1, library::kHops, L"Current", true, 16));
        current.TableAppend(Hop(*lib, "Citra", 15, testsupport::kTestNowMs - kDayMs));
        const std::vector<int> fields = {library::kAlpha};
        // The last argument is false, so the copied alpha goes to no log and would be lost if the
        // library were closed here. IsCoveredByLog reports this, and the save that follows writes
        // the 15 to disk.
        EXPECT_EQ(lib->hops.MergeTable(current, &fields, false, false), 1);
        EXPECT_FALSE(lib->hops.IsCoveredByLog());
        ASSERT_TRUE(lib->hops.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3));
    }
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->hops), "Citra@15.0000000;Saaz@4.0000000;[Nobles:9000 Tettnang@4.0000000;]");
}
}  // namespace
