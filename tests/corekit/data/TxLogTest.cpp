/*
 * Changes hop and recipe tables whose files lie in temporary folders, then loads the files again
 * and compares a text dump of the records, so a test passes on what reached the disk rather than
 * on what is in memory. Inner blocks end the first library before a second one opens the same
 * files. A change made through a logged call is appended behind the table element at once and
 * replayed on load; one that bypasses the log needs a save. Where the wording or order of entries
 * matters, the tests cut the log out of the file and search it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LibraryFixture.h"
#include "support/TestSupport.h"

namespace tx_log_test {
using namespace library;

class TxLog : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so files pass from one library to the
    // next inside a test but not between tests.
    TempDir data, backups;
    wxString HopsFile() const { return data / "Hops.kwmx"; }
    wxString RecipeFile() const { return data / "Recipe.kwmx"; }

    // A library loaded from its files, ready for logged changes.
    std::unique_ptr<Library> Open() {
        auto lib = std::make_unique<Library>();
        Load(*lib, lib->hops, data, backups);
        Load(*lib, lib->recipes, data, backups);
        return lib;
    }
    // Saves both tables as a library on disk would be after a clean exit.
    void SaveAll(Library& lib) {
        // A failed ASSERT leaves only this function: the recipes are then not saved, but the
        // calling test goes on.
        ASSERT_TRUE(lib.hops.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3));
        ASSERT_TRUE(lib.recipes.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3));
    }
    // The log appended after the table element of a file.
    std::string LogOf(const wxString& path) {
        const std::string text = ReadBytes(path);
        // The search text includes the closing bracket, so elements such as TxLog or TxPath are
        // not taken for the start of the log. Without an entry the result is empty, which tests
        // compare with an empty string.
        const size_t at = text.find("<Tx>");
        return at == std::string::npos ? std::string() : text.substr(at);
    }
    // Leaves a hops file whose items already carry permanent ids and an empty recipes file. Log
    // entries name items by these ids, so a test that starts here can expect fixed numbers.
    void StartWith(std::initializer_list<const char*> hops) {
        Library lib;
        for (const char* name : hops) lib.hops.TableAppend(lib.NewHop(name));
        SaveAll(lib);
        auto loaded = Open();  // the first load gives permanent ids; the save writes them
        SaveAll(*loaded);
    }
};

// Makes one add, one rename, one edit and one delete, which gives four entries. From Cascade,
// Saaz, Fuggle the list becomes Cascade US, Saaz with 3.75, and Citra, and the reload has to reach
// the same list by replaying the entries in order.
TEST_F(TxLog, ChangesAreAppendedAtOnceAndReplayedInOrder) {
    StartWith({"Cascade", "Saaz", "Fuggle"});
    // Taken before the changes, so that the file can later be shown to begin with the same bytes
    // and to have grown only behind them.
    const std::string tableElement = ReadBytes(HopsFile());
    {
        auto lib = Open();
        BData hops = lib->hops;
        hops.TableAddItem(lib->NewHop("Citra", 12.5));
        // A rename takes two steps: this call writes the entry, the next line sets the name in the
        // record held in memory.
        hops.TLogRename(hops.TableGetAt(0), "Cascade US", 0);
        BData(&lib->db, hops.TableGetAt(0)).SetString(kHopName, "Cascade US");
        // The edit is made on a duplicate, so the item in the table still has its old values when
        // EditItem gets both ids. That is how the entry can name the item as it was.
        BData edited(&lib->db, BData(&lib->db, hops.TableGetAt(1)).Duplicate());
        edited.SetDouble(kAlpha, 3.75);
        hops.EditItem(hops.TableGetAt(1), edited.GetId());
        // Index 2 is still Fuggle, because Citra was added behind it at index 3.
        hops.TableDelete(2);
        // No save: the file already holds every change.
        EXPECT_EQ(ReadBytes(HopsFile()).substr(0, tableElement.size()), tableElement);
    }
    const std::string log = LogOf(HopsFile());
    EXPECT_EQ(Count(log, "<Tx>"), 4u);
    EXPECT_EQ(Count(log, "<Type>1</Type>"), 1u);
    EXPECT_EQ(Count(log, "<Type>4</Type>\n"), 1u);
    // Matching neighbouring elements together with their line breaks fixes their order inside an
    // entry, not just their presence.
    EXPECT_NE(log.find("<Type>4</Type>\n<PermId>1</PermId>\n<ID>2</ID>\n"), std::string::npos);
    EXPECT_NE(log.find("<Name>Cascade US</Name>\n</Tx>\n<Tx>"), std::string::npos);  // a rename carries no record
    EXPECT_NE(log.find("<Name>Saaz</Name>\n</Tx>\n<Hops>"), std::string::npos);  // an edit names the item as it was
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->hops), "Cascade US@5.0000000;Saaz@3.7500000;Citra@12.5000000;");
}

// Ales is filled before it joins the root, so adding it writes three entries: the folder, Bitter
// and Mild. Porter, added to the folder afterwards, makes the fourth.
TEST_F(TxLog, FoldersOfTheRecipeRootLogThroughTheRoot) {
    {
        Library lib;
        // Saving an empty library puts both files in place, so that Open has something to load and
        // later entries have a file to go to.
        SaveAll(lib);
    }
    {
        auto lib = Open();
        BData folder(&lib->db, lib->NewFolder(kRecipe, "Ales"));
        folder.TableAppend(lib->NewRecipe("Bitter"));
        folder.TableAppend(lib->NewRecipe("Mild"));
        lib->recipes.TableAddItem(folder.GetId());
        folder.TableAddItem(lib->NewRecipe("Porter"));  // a change inside the folder goes to the root's log
    }
    const std::string log = LogOf(RecipeFile());
    EXPECT_EQ(Count(log, "<Tx>"), 4u);
    EXPECT_NE(log.find("<Type>5</Type>\n<PermId>1</PermId>"), std::string::npos);
    EXPECT_EQ(Count(log, "<SubFolder>1</SubFolder>"), 3u);
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->recipes), "[Ales:7372 Bitter@;Mild@;Porter@;]");
    // The replayed folder is a recipe folder again: its changes keep going to the log.
    BData folder(&lib->db, lib->recipes.TableGetAt(0));
    // Takes out Bitter. The first library is still open and unsaved when the next one loads, so
    // the shorter list can only come from the log.
    folder.TableDelete(0);
    EXPECT_TRUE(lib->recipes.IsCoveredByLog());
    auto again = Open();
    EXPECT_EQ(again->Dump(again->recipes), "[Ales:7372 Mild@;Porter@;]");
}

// The folder has permanent id 1 and Helles, Pils and Bock have 2, 3 and 4. One delete at the root
// must write four entries, in the order 4, 3, 2, 1, so the folder goes only after its items.
TEST_F(TxLog, DeletingAFolderLogsItsItemsLastFirstThenTheFolder) {
    {
        Library lib;
        SaveAll(lib);
        auto loaded = Open();
        BData folder(&loaded->db, loaded->NewFolder(kRecipe, "Lagers"));
        for (const char* name : {"Helles", "Pils", "Bock"}) folder.TableAppend(loaded->NewRecipe(name));
        loaded->recipes.TableAddItem(folder.GetId());
        SaveAll(*loaded);  // log covers everything: left as it is
    }
    {
        auto lib = Open();
        lib->recipes.TableDelete(0);
    }
    const std::string log = LogOf(RecipeFile());
    // The adds that built the folder can still be in this log under the same ids, so the search
    // includes the type of a delete entry.
    const size_t bock = log.find("<Type>2</Type>\n<PermId>4</PermId>");
    const size_t pils = log.find("<Type>2</Type>\n<PermId>3</PermId>");
    const size_t helles = log.find("<Type>2</Type>\n<PermId>2</PermId>");
    const size_t folder = log.find("<Type>2</Type>\n<PermId>1</PermId>");
    // find gives npos, the largest size_t, for a missing entry. A missing folder entry would
    // therefore let the last comparison pass, hence this check; a missing item entry makes one of
    // the comparisons below fail.
    ASSERT_NE(folder, std::string::npos) << log;
    EXPECT_LT(bock, pils);
    EXPECT_LT(pils, helles);
    EXPECT_LT(helles, folder);
    auto lib = Open();
    EXPECT_EQ(lib->recipes.TableSize(), 0);
}

TEST_F(TxLog, MovingBetweenFoldersIsADeleteAndAnAddWithANewId) {
    {
        Library lib;
        SaveAll(lib);
        auto loaded = Open();
        loaded->recipes.TableAddItem(loaded->NewFolder(kRecipe, "A"));
        loaded->recipes.TableAddItem(loaded->NewFolder(kRecipe, "B"));
        BData(&loaded->db, loaded->recipes.TableGetAt(0)).TableAddItem(loaded->NewRecipe("Stout"));
    }
    int oldId = 0;
    {
        auto lib = Open();
        BData a(&lib->db, lib->recipes.TableGetAt(0)), b(&lib->db, lib->recipes.TableGetAt(1));
        const int stout = a.TableGetAt(0);
        // Read before the move, because adding the recipe to B gives the record a new permanent
        // id.
        oldId = BData(&lib->db, stout).GetInt(Fid::PermId);
        // TableRemove takes the recipe out of A but leaves its record usable, so the same handle
        // can go into B on the next line.
        a.TableRemove(0);
        b.TableAddItem(stout);
        EXPECT_NE(BData(&lib->db, stout).GetInt(Fid::PermId), oldId);
    }
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->recipes), "[A:7372 ][B:7372 Stout@;]");
}

TEST_F(TxLog, ChangesToUnknownItemsAreRefused) {
    StartWith({"Cascade"});
    auto lib = Open();
    // The record exists in the database but was put into no table, so the log calls have no item
    // to refer to and must return false without writing.
    const int stranger = lib->NewHop("Stranger");
    EXPECT_FALSE(lib->hops.TLogEdit(stranger, stranger, 0));
    EXPECT_FALSE(lib->hops.TLogRename(stranger, "x", 0));
    EXPECT_FALSE(lib->hops.TLogDelete(stranger, 0));
    EXPECT_EQ(LogOf(HopsFile()), "");
    // Looks at the last message only, so TLogDelete has to stay the last refused call before it.
    EXPECT_TRUE(testsupport::Failures().log.back().Contains("TLogDelete: ERROR"));
}

TEST_F(TxLog, ReplayGoesOnPastATransactionThatFindsNothing) {
    StartWith({"Cascade", "Saaz"});
    {
        auto lib = Open();
        lib->hops.TableDelete(0);
        lib->hops.TableAddItem(lib->NewHop("Citra"));
    }
    // The same delete once more, as a log copied twice would hold it.
    std::string text = ReadBytes(HopsFile());
    // The text from the first entry to the start of the second is the complete delete. Inserted at
    // that second start, it gives the order delete Cascade, delete Cascade, add Citra.
    const size_t del = text.find("<Tx>");
    const size_t end = text.find("<Tx>", del + 1);
    text.insert(end, text.substr(del, end - del));
    WriteBytes(HopsFile(), text);
    Library lib;
    // LoadTable is called directly instead of through the Load helper, so the three transactions
    // are still waiting in the list and can be run one at a time to see each result.
    ASSERT_TRUE(lib.hops.LoadTable(HopsFile()));
    lib.hops.AssignPermIds(lib.hops.GetId());
    BData list(&lib.db, lib.hops.GetInt(Fid::TxTable));
    ASSERT_EQ(list.TableSize(), 3);
    EXPECT_TRUE(lib.hops.TDoTransaction(list.TableGetAt(0)));
    EXPECT_FALSE(lib.hops.TDoTransaction(list.TableGetAt(1)));
    EXPECT_TRUE(lib.hops.TDoTransaction(list.TableGetAt(2)));
    EXPECT_EQ(lib.Dump(lib.hops), "Saaz@5.0000000;Citra@5.0000000;");
}

// Cuts the file at three places within the last entry. Each cut loses Citra but must keep Saaz,
// whose entry is complete.
TEST_F(TxLog, ALogCutShortDropsTheLastTransactionAndIsWrittenOut) {
    StartWith({"Cascade"});
    {
        auto lib = Open();
        lib->hops.TableAddItem(lib->NewHop("Saaz"));
        lib->hops.TableAddItem(lib->NewHop("Citra"));
    }
    const std::string full = ReadBytes(HopsFile());
    struct Case {
        const char* what;
        size_t keep;  // bytes of the file kept
    };
    // Searching from the end finds the entry for Citra and the record copied behind it; a forward
    // search for the second tag could stop at the table element itself.
    const size_t lastTx = full.rfind("<Tx>");
    const size_t lastCopy = full.rfind("<Hops>");
    const Case cases[] = {
        {"inside the Tx element", lastTx + 20},
        {"right after the Tx element", lastCopy},
        {"inside the copied record", lastCopy + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the full text, so what the case before appended is gone.
        WriteBytes(HopsFile(), full.substr(0, c.keep));
        {
            auto lib = Open();
            EXPECT_EQ(lib->Dump(lib->hops), "Cascade@5.0000000;Saaz@5.0000000;");
            // The broken tail is gone from the file, so new entries follow sound ones.
            lib->hops.TableAddItem(lib->NewHop("Later"));
        }
        auto lib = Open();
        EXPECT_EQ(lib->Dump(lib->hops), "Cascade@5.0000000;Saaz@5.0000000;Later@5.0000000;");
    }
}

TEST_F(TxLog, ATransactionOfAnUnknownTypeIsSkippedWhole) {
    StartWith({"Cascade"});
    {
        auto lib = Open();
        lib->hops.TableAddItem(lib->NewHop("Saaz"));
    }
    std::string text = ReadBytes(HopsFile());
    // The made-up entry goes in front of the one for Saaz. The reader has to pass over both its Tx
    // element and the Gadget record, including the nested element that repeats a tag name, or it
    // would not arrive at the start of Saaz's entry.
    const size_t tx = text.find("<Tx>");
    text.insert(tx, "<Tx><Type>1</Type>\n<PermId>9</PermId>\n<ObjType>4242</ObjType>\n</Tx>\n"
                    "<Gadget><name>x</name><inner><name>y</name></inner></Gadget>\n");
    WriteBytes(HopsFile(), text);
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->hops), "Cascade@5.0000000;Saaz@5.0000000;");
}

// The file brings its own log settings, for the root and for a folder in it. Loading must replace
// them: the root logs to the file it was loaded from, and the folder has no path and no log of its
// own.
TEST_F(TxLog, AFileCannotChooseWhereTransactionsGo) {
    const wxString elsewhere = data / "elsewhere.kwmx";
    WriteBytes(HopsFile(),
              "<Hops><TxLog>0</TxLog><TxPath>" + std::string(elsewhere.utf8_str()) +
                  "</TxPath><TxTable>77</TxTable><Data>"
                  "<Table><Name>Folder</Name><Type>9000</Type><TxLog>1</TxLog><TxPath>" +
                  std::string(elsewhere.utf8_str()) + "</TxPath><Data></Data></Table></Data></Hops>\n");
    Library lib;
    ASSERT_TRUE(Load(lib, lib.hops, data, backups));
    EXPECT_EQ(lib.hops.GetStringValue(Fid::TxPath), HopsFile());
    EXPECT_EQ(lib.hops.GetInt(Fid::TxLog), 1);
    BData folder(&lib.db, lib.hops.TableGetAt(0));
    EXPECT_EQ(folder.GetStringValue(Fid::TxPath), "");
    EXPECT_EQ(folder.GetInt(Fid::TxLog), 0);
    // A logged add is what would create the other file if its path had been kept.
    lib.hops.TableAddItem(lib.NewHop("Saaz"));
    EXPECT_FALSE(wxFileExists(elsewhere));
}

// Changes that reach no log entry must reach the file at the next save.
TEST_F(TxLog, UnloggedChangesAreWrittenAtTheNextSave) {
    struct Case {
        const char* what;
        // Runs on a freshly loaded library, where index 2 of the hops is the Aroma folder.
        std::function<void(Library&)> change;
        std::string expected;
    };
    const Case cases[] = {
        {"an item added inside a folder of a non-recipe table",
         [](Library& lib) { BData(&lib.db, lib.hops.TableGetAt(2)).TableAppend(lib.NewHop("Deep")); },
         "Cascade@5.0000000;Saaz@5.0000000;[Aroma:9000 Fuggle@5.0000000;Deep@5.0000000;]"},
        {"a reorder", [](Library& lib) { lib.hops.SortTable({-kHopName}); },
         "[Aroma:9000 Fuggle@5.0000000;]Saaz@5.0000000;Cascade@5.0000000;"},
        {"a plain append", [](Library& lib) { lib.hops.TableAppend(lib.NewHop("Merged")); },
         "Cascade@5.0000000;Saaz@5.0000000;[Aroma:9000 Fuggle@5.0000000;]Merged@5.0000000;"},
        {"an append the file refused",
         [](Library& lib) {
             // Only the path for log entries is changed. SaveAll passes its own folder, so the
             // item that could not be appended still reaches the right file.
             lib.hops.SetString(Fid::TxPath, "/nonexistent/folder/Hops.kwmx");
             lib.hops.TableAddItem(lib.NewHop("Refused"));
         },
         "Cascade@5.0000000;Saaz@5.0000000;[Aroma:9000 Fuggle@5.0000000;]Refused@5.0000000;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Library lib;
            lib.hops.TableAppend(lib.NewHop("Cascade"));
            lib.hops.TableAppend(lib.NewHop("Saaz"));
            BData folder(&lib.db, lib.NewFolder(kHops, "Aroma"));
            folder.TableAppend(lib.NewHop("Fuggle"));
            lib.hops.TableAppend(folder.GetId());
            if (wxFileExists(HopsFile())) wxRemoveFile(HopsFile());
            SaveAll(lib);
            // As in StartWith, a load followed by a save puts permanent ids into the file before
            // the change is tried.
            auto loaded = Open();
            SaveAll(*loaded);
        }
        {
            auto lib = Open();
            c.change(*lib);
            EXPECT_FALSE(lib->hops.IsCoveredByLog());
            SaveAll(*lib);
        }
        auto lib = Open();
        EXPECT_EQ(lib->Dump(lib->hops), c.expected);
    }
    EXPECT_TRUE(testsupport::Failures().log.size() > 0);
}

TEST_F(TxLog, FailedAppendIsToldInTheLog) {
    StartWith({"Cascade"});
    auto lib = Open();
    lib->hops.SetString(Fid::TxPath, "/nonexistent/folder/Hops.kwmx");
    lib->hops.TableAddItem(lib->NewHop("Refused"));
    bool told = false;
    for (const wxString& line : testsupport::Failures().log) told |= line.Contains("could not append");
    EXPECT_TRUE(told);
}

// The property the library rests on: whatever was changed, a reload gives the same records.
TEST_F(TxLog, ReloadGivesTheSameRecordsAfterEveryKindOfChange) {
    {
        Library lib;
        lib.hops.TableAppend(lib.NewHop("Cascade"));
        BData aroma(&lib.db, lib.NewFolder(kHops, "Aroma"));
        aroma.TableAppend(lib.NewHop("Saaz"));
        lib.hops.TableAppend(aroma.GetId());
        BData ales(&lib.db, lib.NewFolder(kRecipe, "Ales"));
        ales.TableAppend(lib.NewRecipe("Bitter"));
        lib.recipes.TableAppend(ales.GetId());
        lib.recipes.TableAppend(lib.NewRecipe("Stout"));
        SaveAll(lib);
    }
    std::string hopsBefore, recipesBefore;
    {
        auto lib = Open();
        BData hops = lib->hops, recipes = lib->recipes;
        // The hops are Cascade, Aroma and the recipes are Ales, Stout, so index 1 is a folder here
        // and a recipe below.
        BData aroma(&lib->db, hops.TableGetAt(1));
        BData ales(&lib->db, recipes.TableGetAt(0));
        // add
        hops.TableAddItem(lib->NewHop("Citra"));
        aroma.TableAppend(lib->NewHop("Hallertau"));  // a sub-folder of a non-recipe table: not logged
        ales.TableAddItem(lib->NewRecipe("Mild"));
        // edit
        BData edited(&lib->db, BData(&lib->db, hops.TableGetAt(0)).Duplicate());
        edited.SetDouble(kAlpha, 6.25);
        hops.EditItem(hops.TableGetAt(0), edited.GetId());
        BData editedRecipe(&lib->db, BData(&lib->db, ales.TableGetAt(0)).Duplicate());
        editedRecipe.SetString(kRecipeName, "Best Bitter");
        ales.EditItem(ales.TableGetAt(0), editedRecipe.GetId());
        // rename
        recipes.TLogRename(recipes.TableGetAt(1), "Dry Stout", 0);
        BData(&lib->db, recipes.TableGetAt(1)).SetString(kRecipeName, "Dry Stout");
        // folder add
        BData lagers(&lib->db, lib->NewFolder(kRecipe, "Lagers"));
        lagers.TableAppend(lib->NewRecipe("Pils"));
        recipes.TableAddItem(lagers.GetId());
        // move between folders
        const int stout = recipes.TableGetAt(1);
        // The recipes are Ales, Stout, Lagers at this point. Taking out index 1 leaves the two
        // folders, and Stout goes on under its new name Dry Stout.
        recipes.TableRemove(1);
        lagers.TableAddItem(stout);
        // delete
        aroma.TableDelete(0);
        hopsBefore = lib->Dump(hops);
        recipesBefore = lib->Dump(recipes);
        // Needed for the changes inside Aroma, which have no log entries and would be lost without
        // a save.
        SaveAll(*lib);
    }
    auto lib = Open();
    EXPECT_EQ(lib->Dump(lib->hops), hopsBefore);
    EXPECT_EQ(lib->Dump(lib->recipes), recipesBefore);
    // The comparisons above would also pass if memory and file were wrong in the same way; the
    // written-out text rules that out for the recipes.
    EXPECT_EQ(recipesBefore, "[Ales:7372 Best Bitter@;Mild@;][Lagers:7372 Pils@;Dry Stout@;]");
}

}  // namespace
