/*
 * Saves and loads hop tables in temporary folders and checks both the items that come back and
 * what is left on disk. The fixture writes a file, a test ages, damages or removes files, and a
 * new Library then loads them, so that state passes between steps through the files alone. Inode
 * numbers tell a replaced file from an untouched one, which contents alone could not show. Tests
 * that redirect the resources folder must put the variable back, because the environment is shared
 * by the whole process.
 */
#include <gtest/gtest.h>

#include <wx/utils.h>

#include "LibraryFixture.h"
#include "corekit/services/Folders.h"
#include "support/TestSupport.h"

namespace table_file_test {
using namespace library;

class TableFiles : public ::testing::Test {
protected:
    TempDir data, backups;
    wxString HopsFile() const { return data / "Hops.kwmx"; }
    wxString RecipeFile() const { return data / "Recipe.kwmx"; }
    // The number directly follows the name: slot 1 is Hops1.kwmx.
    wxString Backup(int k) const { return backups / wxString::Format("Hops%d.kwmx", k); }

    // Saves a library with the given hops as the state of its file.
    void SaveHops(std::initializer_list<const char*> names, const wxString& path) {
        Library lib;
        for (const char* name : names) lib.hops.TableAppend(lib.NewHop(name));
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(lib.hops.SaveTable(path));
    }
    // Loading is not read-only: it can rotate backups, set a damaged file aside or write a new
    // main file. Some tests call this for those effects. The result lists each hop as name@amount;
    // in table order.
    std::string LoadHops(int backupCount = 3) {
        Library lib;
        if (!Load(lib, lib.hops, data, backups, backupCount)) return "<failed>";
        return lib.Dump(lib.hops);
    }
};

// Number 0 adds no digits, a positive one follows the name, and -1 asks for a unique name starting
// with "T-". A slash already ending the folder is not doubled.
TEST_F(TableFiles, PathsAreBuiltFromFolderNameNumberAndExtension) {
    EXPECT_EQ(BData::BuildTablePath("/data", "Hops", 2, ".kwmx"), "/data/Hops2.kwmx");
    EXPECT_EQ(BData::BuildTablePath("/data/", "Hops", 0, ".kwmx"), "/data/Hops.kwmx");
    EXPECT_EQ(BData::BuildTablePath("/", "Hops", 0, ""), "/Hops");
    const wxString first = BData::BuildTablePath(data.Path(), "Hops", -1, ".kwmx");
    const wxString second = BData::BuildTablePath(data.Path(), "Hops", -1, ".kwmx");
    EXPECT_TRUE(first.StartsWith(data / "T-")) << first;
    EXPECT_TRUE(first.EndsWith("Hops.kwmx"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(wxFileExists(first));  // claimed, so nobody else gets the same name
}

TEST_F(TableFiles, FirstSaveWritesDirectlyLaterSavesReplaceTheFile) {
    Library lib;
    // A logged table may skip a save that its log already covers; here both saves have to write.
    lib.hops.SetTxLogged(false);
    lib.hops.TableAppend(lib.NewHop("Cascade"));
    ASSERT_TRUE(lib.hops.SaveTable(HopsFile()));
    const ino_t first = Inode(HopsFile());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(ReadBytes(HopsFile()).rfind("<Hops><_PERMID_>", 0), 0u);

    lib.hops.TableAppend(lib.NewHop("Saaz"));
    ASSERT_TRUE(lib.hops.SaveTable(HopsFile()));
    EXPECT_NE(Inode(HopsFile()), first);  // a new file took the old one's place
    EXPECT_FALSE(wxFileExists(HopsFile() + ".tmp"));
    EXPECT_EQ(lib.hops.GetInt(Fid::Dirty), 0);
    EXPECT_EQ(LoadHops(), "Cascade@5.0000000;Saaz@5.0000000;");
}

TEST_F(TableFiles, AStaleTemporaryFileDoesNotStopASave) {
    SaveHops({"Cascade"}, HopsFile());
    // Stands for a save that was interrupted before its temporary file took the place of the real
    // one.
    WriteBytes(HopsFile() + ".tmp", "left over");
    Library lib;
    lib.hops.SetTxLogged(false);
    lib.hops.TableAppend(lib.NewHop("Fuggle"));
    ASSERT_TRUE(lib.hops.SaveTable(HopsFile()));
    EXPECT_EQ(LoadHops(), "Fuggle@5.0000000;");
}

TEST_F(TableFiles, LoggedTableCoveredByItsLogIsNotRewritten) {
    SaveHops({"Cascade", "Saaz"}, HopsFile());
    {
        // Permanent ids given at the first load are in no file yet: that save writes them.
        Library first;
        ASSERT_TRUE(Load(first, first.hops, data, backups));
        const ino_t inode = Inode(HopsFile());
        EXPECT_TRUE(first.hops.SaveTable(HopsFile()));
        EXPECT_NE(Inode(HopsFile()), inode);
    }
    Library lib;
    // The ids are in the file by now and nothing has changed since the load, so the save has
    // nothing to add.
    ASSERT_TRUE(Load(lib, lib.hops, data, backups));
    const std::string before = ReadBytes(HopsFile());
    const ino_t inode = Inode(HopsFile());
    EXPECT_TRUE(lib.hops.SaveTable(HopsFile()));
    EXPECT_EQ(Inode(HopsFile()), inode);
    // The inode rules out a replaced file, the bytes rule out one rewritten in place.
    EXPECT_EQ(ReadBytes(HopsFile()), before);
    // Looks at the last log entry only, so nothing else may log between the save and this check.
    EXPECT_TRUE(testsupport::Failures().log.back().Contains("SKIPPING save of TXLOGGED table"));
}

TEST_F(TableFiles, FailedLoadsFallBackToBackupsThenTheShippedCopy) {
    struct Case {
        const char* what;
        std::string main;
        bool backup;
        const char* loaded;
    };
    const Case cases[] = {
        {"text without any element", "just some text", true, "Backup@5.0000000;"},
        {"an empty file", "", true, "Backup@5.0000000;"},
        {"a truncated table element", "<Hops><_PERMID_>0</_PERMID_>\n<Data><Hops><name>Half", true,
         "Backup@5.0000000;"},
        {"no backup either", "garbage", false, "<failed>"},
    };
    // The program ships a Hops.kwmx of its own; these cases need a resources folder without one.
    TempDir noShippedCopy;
    // Kept so that the variable can be restored after the loop. The checks in the loop are
    // EXPECTs, so a failing case still reaches that line.
    wxString resources;
    wxGetEnv("KW_RESOURCES_DIR", &resources);
    wxSetEnv("KW_RESOURCES_DIR", noShippedCopy.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a backup, otherwise the last one would find the file of an
        // earlier case and load it.
        wxRemoveFile(Backup(1));
        if (c.backup) SaveHops({"Backup"}, Backup(1));
        WriteBytes(HopsFile(), c.main);
        EXPECT_EQ(LoadHops(), c.loaded);
    }
    wxSetEnv("KW_RESOURCES_DIR", resources);
}

TEST_F(TableFiles, DamagedMainFileIsKeptAsideAndReplacedBySoundOne) {
    SaveHops({"Backup"}, Backup(1));
    const std::string damaged = "<Hops><_PERMID_>0</_PERMID_>\n<Data><Hops><name>Half";
    WriteBytes(HopsFile(), damaged);
    // An old backup is due for rotation, so if the damaged file could be copied over it, this load
    // would do it.
    SetModified(Backup(1), 1600000000);
    {
        Library lib;
        ASSERT_TRUE(Load(lib, lib.hops, data, backups));
        // Changes are logged to this path, so it must name the main file even though the items
        // came from the backup.
        EXPECT_EQ(lib.hops.GetStringValue(Fid::TxPath), HopsFile());  // not the backup
        // A change now goes to a sound main file.
        lib.hops.TableAddItem(lib.NewHop("After"));
    }
    EXPECT_EQ(ReadBytes(HopsFile() + ".damaged"), damaged);
    EXPECT_EQ(ReadBytes(Backup(1)).find("Half"), std::string::npos);  // the damaged file never became a backup
    EXPECT_EQ(LoadHops(), "Backup@5.0000000;After@5.0000000;");

    // A second damage is kept too, under its own name.
    WriteBytes(HopsFile(), "broken again");
    // Called only for its effect of setting the broken file aside; the result does not matter.
    LoadHops();
    EXPECT_EQ(ReadBytes(HopsFile() + ".damaged1"), "broken again");
    EXPECT_EQ(ReadBytes(HopsFile() + ".damaged"), damaged);
}

TEST_F(TableFiles, TheShippedCopyIsTheLastResort) {
    TempDir resources;
    wxSetEnv("KW_RESOURCES_DIR", resources.Path());
    ResetFolders();
    SaveHops({"Shipped"}, resources / "Hops.kwmx");
    // The data and backup folders are both empty here, so only the resources folder can supply the
    // hop.
    EXPECT_EQ(LoadHops(), "Shipped@5.0000000;");
    EXPECT_TRUE(wxFileExists(HopsFile()));  // the user's own file starts from it
    wxUnsetEnv("KW_RESOURCES_DIR");
    ResetFolders();
}

TEST_F(TableFiles, BackupsRotateByAge) {
    // A fixed moment in the past: the "nothing is old enough" case holds only if ages are measured
    // between the files and not against the clock.
    const int64_t day = 86400, now = 1700000000;
    struct Case {
        const char* what;
        bool backup1, backup2;
        int64_t mainAge, backup1Age, backup2Age;  // seconds before now
        // Hop name expected in each slot afterwards; a null slot2 means that file must not exist.
        // With ages of 3 and 7 days, Backup1 moves to slot 2 and Main fills slot 1.
        const char* slot1;
        const char* slot2;
    };
    const Case cases[] = {
        {"slot 1 old enough, slot 2 not", true, true, 0, 2 * day, 4 * day, "Main", "Backup2"},
        {"no backup 1: the main file is copied whatever its age", false, false, 0, 0, 0, "Main", nullptr},
        {"nothing is old enough", true, true, 0, day / 2, 2 * day, "Backup1", "Backup2"},
        {"both old enough: every slot moves up", true, true, 0, 3 * day, 7 * day, "Main", "Backup1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k : {1, 2}) wxRemoveFile(Backup(k));
        SaveHops({"Main"}, HopsFile());
        // Set after the save, which would otherwise stamp the file with the current time.
        SetModified(HopsFile(), now - c.mainAge);
        if (c.backup1) {
            SaveHops({"Backup1"}, Backup(1));
            SetModified(Backup(1), now - c.backup1Age);
        }
        if (c.backup2) {
            SaveHops({"Backup2"}, Backup(2));
            SetModified(Backup(2), now - c.backup2Age);
        }
        Library lib;
        ASSERT_TRUE(Load(lib, lib.hops, data, backups, 2));
        // Reads the raw bytes, since a load could rotate the slots again.
        EXPECT_NE(ReadBytes(Backup(1)).find(c.slot1), std::string::npos);
        if (c.slot2)
            EXPECT_NE(ReadBytes(Backup(2)).find(c.slot2), std::string::npos);
        else
            EXPECT_FALSE(wxFileExists(Backup(2)));
    }
}

TEST_F(TableFiles, CopiesKeepTheirFileTimes) {
    SaveHops({"Cascade"}, HopsFile());
    // A time long past, so a copy stamped with the moment of copying could not match it.
    SetModified(HopsFile(), 1500000000);
    ASSERT_TRUE(BData::CopyFileKeepTimes(HopsFile(), Backup(1), true));
    EXPECT_EQ(wxFileName(Backup(1)).GetModificationTime().GetTicks(), 1500000000);
    EXPECT_FALSE(BData::CopyFileKeepTimes(data / "missing.kwmx", Backup(2), true));
}

TEST_F(TableFiles, LongLogsAreWrittenOutAtLoad) {
    struct Case {
        int items, transactions;
        double pct;
        bool rewritten;
    };
    // The percentage is transactions per item: 3 on 10 items is 30 and gets rewritten, 2 on 10 is
    // 20 and stays. An empty table with one transaction counts as 100.
    const Case cases[] = {{10, 3, 30, true}, {10, 2, 20, false}, {0, 1, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.items << " items, " << c.transactions << " transactions");
        wxRemoveFile(HopsFile());
        {
            Library lib;
            for (int i = 0; i < c.items; ++i) lib.hops.TableAppend(lib.NewHop(wxString::Format("Hop %d", i)));
            ASSERT_TRUE(lib.hops.SaveTable(HopsFile()));
            ASSERT_TRUE(Load(lib, lib.hops, data, backups));  // logging starts from the loaded file
        }
        {
            // This library goes out of scope before the file is examined, leaving its transactions
            // in the log at the end of the file.
            Library lib;
            ASSERT_TRUE(Load(lib, lib.hops, data, backups));
            for (int i = 0; i < c.transactions; ++i) {
                BData hop(&lib.db, lib.hops.TableGetAt(0));
                if (c.items == 0)
                    lib.hops.TableAddItem(lib.NewHop("Added"));
                else
                    lib.hops.TLogRename(hop.GetId(), wxString::Format("Renamed %d", i), 0);
            }
        }
        const ino_t inode = Inode(HopsFile());
        Library lib;
        // LoadAndApply reads the file and its log without rewriting, so the percentage can be
        // checked before the full Load below decides what to do.
        ASSERT_TRUE(lib.hops.LoadAndApply(HopsFile()));
        EXPECT_DOUBLE_EQ(lib.hops.GetFragmentPct(), c.pct);
        Library again;
        ASSERT_TRUE(Load(again, again.hops, data, backups));
        EXPECT_EQ(Inode(HopsFile()) != inode, c.rewritten);
        // A rewrite folds the log into the data, leaving no <Tx> element; otherwise there is still
        // one for each transaction.
        EXPECT_EQ(Count(ReadBytes(HopsFile()), "<Tx>"), c.rewritten ? 0u : static_cast<size_t>(c.transactions));
    }
}

}  // namespace
