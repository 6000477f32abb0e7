// The backup copies of a library table and the restore of a table from one of them.
#include <gtest/gtest.h>

#include <set>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/Clock.h"
#include "documents/DocumentSchemas.h"
#include "documents/TableBackups.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CommandFixture.h"

namespace recovery_backups_test {
using namespace RecoverField;

class RecoveryTest : public CommandTest {
protected:
    // The base class comes first because it sets up the folders and loads the document, and that
    // loading is what fills the backup folder.
    void SetUp() override {
        CommandTest::SetUp();
        // Loading rotated copies into the backup folder: each test lays out its own.
        wxArrayString files;
        // Hidden files are included so that nothing stays behind. Without the flag for directories
        // the search does not go down into subfolders.
        wxDir::GetAllFiles(BackupFolder(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        for (const wxString& file : files) wxRemoveFile(file);
    }
    // Taken from the test clock and not from the real date, so that it agrees with the date the
    // code under test puts into the save name.
    static wxString Today() { return wxDateTime(wxLongLong(testsupport::kTestNowMs)).Format("%Y-%m-%d"); }
    // Gathers the names in a set because the order of the rows is not part of the check. On the
    // way it verifies that each row gives the backup folder as its place.
    std::set<wxString> Listed(const BData& recover) {
        std::set<wxString> names;
        for (int item : Record(recover.GetLink(Files)).TableItems()) {
            names.insert(Record(item).GetStringValue(9414));
            EXPECT_EQ(Record(item).GetStringValue(9413), BackupFolder());
        }
        return names;
    }
    // Sorted, because the order in which a directory is read is not fixed and two listings are
    // compared as a whole.
    std::vector<wxString> DataFolderFiles() const {
        wxArrayString names;
        wxDir::GetAllFiles(DataFolder(), &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        names.Sort();
        return {names.begin(), names.end()};
    }
};

TEST_F(RecoveryTest, TheListHoldsTheTablesCopiesNeverItsFileAndTheSaveNameIsTheTablesWithToday) {
    // A copy's name starts with the table's name and has the table extension. Recipes.kwmx
    // therefore counts although no number follows, while the table's own name, the other
    // extension, the leading dot and the Hops copy drop out.
    for (const char* name : {"Recipe.kwmx", "Recipe1.kwmx", "Recipe2.kwmx", "Recipes.kwmx", "Hops1.kwmx",
                             "Recipe1.xml", ".Recipe1.kwmx"})
        testsupport::WriteBytes(BackupFolder() + name, "x");
    // A folder with a fitting name is listed as well, since the list goes by names.
    wxFileName::Mkdir(BackupFolder() + "Recipe3.kwmx");
    const wxDateTime copied(wxLongLong(testsupport::kTestNowMs - 3600 * 1000));
    // Only the modification time is set; the null pointers leave access and creation time alone.
    // The list has to report this hour-old time.
    wxFileName(BackupFolder() + "Recipe1.kwmx").SetTimes(nullptr, &copied, nullptr);
    BData recover(&Db(), Db().NewRecordById(TypeId));

    ASSERT_TRUE(ListTableBackups(recover, 0));
    EXPECT_EQ(Listed(recover), (std::set<wxString>{"Recipe1.kwmx", "Recipe2.kwmx", "Recipes.kwmx", "Recipe3.kwmx"}));
    EXPECT_EQ(recover.GetStringValue(Text), "Recipe" + Today() + ".kwmx");
    BData files = Record(recover.GetLink(Files));
    const BData first(&Db(), files.FindItemByInt(0, 0));
    for (int item : files.TableItems()) {
        if (Record(item).GetStringValue(9414) != "Recipe1.kwmx") continue;
        int64_t ms = 0;
        Record(item).GetDate(9415, ms);
        // Compared in whole seconds, as a file system may not keep the milliseconds.
        EXPECT_EQ(ms / 1000, testsupport::kTestNowMs / 1000 - 3600);
    }

    // Another table refills the list and the save name.
    ASSERT_TRUE(ListTableBackups(recover, 1));
    EXPECT_EQ(Listed(recover), std::set<wxString>{"Hops1.kwmx"});
    EXPECT_EQ(recover.GetStringValue(Text), "Hops" + Today() + ".kwmx");
    recover.Delete();
}

TEST_F(RecoveryTest, WithoutABackupFolderTheListIsEmptyAndTheAnswerFalse) {
    // Moves the application data to a folder that does not exist, so there is no backup folder to
    // list.
    SetAppDataDir(DataFolder() + "missing/");
    BData recover(&Db(), Db().NewRecordById(TypeId));
    EXPECT_FALSE(ListTableBackups(recover, 0));
    // Even with the answer false, the record links to a table that can be read; it just has no
    // rows.
    EXPECT_EQ(Record(recover.GetLink(Files)).TableSize(), 0);
    recover.Delete();
}

TEST_F(RecoveryTest, ARestoreReplacesTheTableInReverseOrderAfterPuttingThePresentOneAside) {
    const std::vector<wxString> before = HopNames(*doc);
    WriteHops(*doc, BackupFolder() + "Hops4.kwmx", {"A", "B", "C"});

    ASSERT_TRUE(doc->RestoreTableBackup(HopsField::TypeId, "Hops4.kwmx", "HopsBefore.kwmx"));

    EXPECT_EQ(HopNames(*doc), (std::vector<wxString>{"C", "B", "A"}));
    EXPECT_NE(Hops().GetInt(Fid::Dirty), 0) << "written whole at the next save";
    // A scratch table of the same kind, so the safety copy can be read back without touching the
    // library's hops.
    BData aside(&Db(), Db().NewTable(1020, HopsField::TypeId, L"Hops", true, 16));
    ASSERT_TRUE(aside.LoadTable(DataFile("HopsBefore.kwmx")));
    std::vector<wxString> asideNames;
    for (int item : aside.TableItems()) asideNames.push_back(Record(item).GetStringValue(HopsField::Name));
    aside.Delete();
    EXPECT_EQ(asideNames, before);

    // The logged removals and additions already carry the restore into the table file.
    doc.reset();
    doc = LoadedDocument();
    EXPECT_EQ(HopNames(*doc), (std::vector<wxString>{"C", "B", "A"}));
}

// The save name is written into the data folder: only a bare name that replaces no file of the
// library and not the copy being restored.
TEST_F(RecoveryTest, ARefusedSaveNameIsReportedAndWritesNothing) {
    ASSERT_TRUE(wxCopyFile(DataFile("Recipe.kwmx"), BackupFolder() + "Recipe2.kwmx"));
    // Each name breaks the rule in its own way. hops.KWMX shows that case makes no difference,
    // Recipe2.kwmx is the very copy being restored, and sub\x is refused although a backslash may
    // be part of a file name on some systems.
    const std::vector<wxString> refused = {"Hops.kwmx", "hops.KWMX", "Hops3.kwmx", "../x", "/tmp/x", "Recipe2.kwmx",
                                           "",          " ",          "opts.xml",   "..",  "sub\\x"};
    for (const wxString& name : refused) {
        const auto files = TableFiles();
        const auto all = DataFolderFiles();
        const int recipes = Recipes().TableSize();
        testsupport::Answers().Press(4);
        EXPECT_FALSE(doc->RestoreTableBackup(RecipeField::TypeId, "Recipe2.kwmx", name)) << name;
        // No answer left over means the message really came up; a silent refusal would leave it
        // pending.
        ASSERT_EQ(testsupport::Answers().Pending(), 0u) << name << ": the refusal is told";
        // The questions add up over the loop, so the last one belongs to the present name.
        EXPECT_TRUE(testsupport::Answers().Asked().back().message.Contains(name)) << name;
        EXPECT_EQ(TableFiles(), files) << name;
        EXPECT_EQ(DataFolderFiles(), all) << name;
        EXPECT_EQ(Recipes().TableSize(), recipes) << name;
    }
    // This path leads out of the data folder, where the listing compared in the loop would not see
    // a new file.
    EXPECT_FALSE(wxFileExists(DataFolder() + "../x"));
    // The same copy with an acceptable name goes through, so the refusals above were about the
    // names and not about the copy.
    EXPECT_TRUE(doc->RestoreTableBackup(RecipeField::TypeId, "Recipe2.kwmx", "Recipe-before.kwmx"));
    EXPECT_TRUE(wxFileExists(DataFile("Recipe-before.kwmx")));
}

TEST_F(RecoveryTest, AnUnreadableCopyIsReportedAndLeavesTheTable) {
    testsupport::WriteBytes(BackupFolder() + "Hops2.kwmx", kCutShort);
    const std::vector<wxString> before = HopNames(*doc);
    const auto files = TableFiles();
    testsupport::Answers().Press(4);
    EXPECT_FALSE(doc->RestoreTableBackup(HopsField::TypeId, "Hops2.kwmx", "HopsBefore.kwmx"));
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    EXPECT_TRUE(testsupport::Answers().Asked()[0].message.Contains("Hops2.kwmx"));
    EXPECT_EQ(HopNames(*doc), before);
    // Only files present before the attempt are compared, so a safety copy written before the
    // backup proved unreadable does not count as a change.
    for (const auto& [path, bytes] : files)
        if (!path.EndsWith("HopsBefore.kwmx")) EXPECT_EQ(testsupport::ReadBytes(path), bytes) << path;
}

TEST_F(RecoveryTest, AFailedSafetySaveIsReportedAndRestoresNothing) {
    // The copy itself is readable, so the safety save is the only step that can fail.
    WriteHops(*doc, BackupFolder() + "Hops2.kwmx", {"A"});
    wxFileName::Mkdir(DataFile("Taken.kwmx"));  // a folder stands where the copy would go
    const std::vector<wxString> before = HopNames(*doc);
    testsupport::Answers().Press(4);
    EXPECT_FALSE(doc->RestoreTableBackup(HopsField::TypeId, "Hops2.kwmx", "Taken.kwmx"));
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    EXPECT_TRUE(testsupport::Answers().Asked()[0].message.Contains("Taken.kwmx"));
    // The present table must be put aside before anything is replaced; when that fails, the hops
    // stay as they were.
    EXPECT_EQ(HopNames(*doc), before);
}
}  // namespace
