// The zip backup and the checks of a restore: what a backup holds and in which order, a round
// trip, and zips from outside that must be refused without changing a single library file.
#include <gtest/gtest.h>

#include "brewing/NotesSchema.h"
#include "corekit/services/Corekit.h"
#include "documents/DocumentHelpers.h"
#include "documents/RestoreSwitch.h"
#include "recipe/RecipeSchema.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/LibraryFixture.h"
#include "tests/documents/ZipBackupFixture.h"

namespace zip_backup_test {
using ziptest::Files;
using ziptest::FolderFiles;
using ziptest::RawEntry;
using ziptest::RawZip;
using testsupport::Answers;

class ZipBackupTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        SetProgressDialogsShown(false);
    }
    void TearDown() override {
        SetProgressDialogsShown(true);
        LibraryTest::TearDown();
    }
    // The starter library as the exit leaves it, with an options file of its own.
    std::unique_ptr<KWDocument> SavedLibrary() {
        auto doc = LoadedDocument();
        doc->SaveAll();
        testsupport::WriteBytes(DataFile("opts.xml"), "<Options>present</Options>\n");
        return doc;
    }
    wxString ZipPath(const char* name = "backup.zip") const { return m_zips / name; }
    // The text of every message box the test saw.
    static wxString Told() {
        wxString text;
        for (const Question& q : Answers().Asked()) text << q.message << "\n";
        return text;
    }

    testsupport::ScratchFolder m_zips{"kwzips"};
};

std::vector<wxString> Names(const std::vector<std::pair<wxString, std::string>>& entries) {
    std::vector<wxString> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

// The root tables in creation order, then the options and the default recipe; the tables a
// backup leaves out are not there even when their files are, nor any other file of the folder.
TEST_F(ZipBackupTest, BackupHoldsTheLibraryFilesInRootTableOrderWithTheirBytes) {
    auto doc = SavedLibrary();
    for (const char* name : {"Tools.kwmx", "Inventory.kwmx", "Plugin.kwmx", "Archive.kwmx", "KWCols.BX2",
                             "Hops1.kwmx", "Cloud.kwmx"})
        testsupport::WriteBytes(DataFile(name), std::string("file ") + name);
    ASSERT_TRUE(doc->WriteBackup(ZipPath()));

    const auto entries = ziptest::ZipEntries(ZipPath());
    const std::vector<wxString> expected = {"Tools.kwmx", "Notes.kwmx", "Hops.kwmx", "Grain.kwmx", "Misc.kwmx",
                                            "Water.kwmx", "Yeast.kwmx", "Style.kwmx", "Equipment.kwmx", "Mash.kwmx",
                                            "Recipe.kwmx", "CustField.kwmx", "Shop.kwmx", "Carbonation.kwmx",
                                            "Age.kwmx", "Cloud.kwmx", "opts.xml", "DefRecipe.kwopt"};
    EXPECT_EQ(Names(entries), expected);
    EXPECT_EQ(doc->BackupFileNames().size(), 19u) << "CloudFolder.kwmx is named even without its file";
    for (const auto& [name, bytes] : entries) EXPECT_TRUE(bytes == testsupport::ReadBytes(DataFile(name))) << name;
    EXPECT_FALSE(wxFileExists(ZipPath() + ".tmp"));
}

// A new data folder has no DefRecipe.kwopt yet: the program runs on the shipped default recipe.
// The backup saves first as the exit does, so the zip holds that default recipe as the save wrote
// it, and every other entry is the file of the folder, in the same order as ever.
TEST_F(ZipBackupTest, BackupOfANewFolderHoldsTheDefaultRecipeTheSaveWroteFirst) {
    auto doc = LoadedDocument();
    ASSERT_FALSE(wxFileExists(DataFile("DefRecipe.kwopt")));
    BSchema* recipeType = doc->GetDb().FindSchema(RecipeField::TypeId);
    const wxString defaultName = BData(&doc->GetDb(), recipeType->GetDefaultRecord()).GetStringValue(RecipeField::Name);
    ASSERT_FALSE(defaultName.empty());
    ASSERT_TRUE(doc->WriteBackup(ZipPath()));

    std::vector<wxString> present;
    for (const wxString& name : doc->BackupFileNames())
        if (wxFileExists(DataFile(name))) present.push_back(name);
    const auto entries = ziptest::ZipEntries(ZipPath());
    EXPECT_EQ(Names(entries), present);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().first, "DefRecipe.kwopt");
    EXPECT_NE(entries.back().second.find(defaultName.ToStdString()), std::string::npos);
    for (const auto& [name, bytes] : entries) EXPECT_TRUE(bytes == testsupport::ReadBytes(DataFile(name))) << name;
}

// The notes are not logged: what was typed into them this run is only in memory until saved.
TEST_F(ZipBackupTest, BackupSavesFirstSoUnsavedNotesAreInIt) {
    auto doc = SavedLibrary();
    BDb& db = doc->GetDb();
    BData notes(&db, db.GetTable(NotesField::Type));
    BData note(&db, db.NewRecordById(NotesField::Type));
    note.SetString(NotesField::Name, "Typed just before the backup");
    notes.TableAddItem(note.GetId());
    notes.SetDirty(true);
    ASSERT_TRUE(doc->WriteBackup(ZipPath()));
    std::string notesEntry;
    for (const auto& [name, bytes] : ziptest::ZipEntries(ZipPath()))
        if (name == "Notes.kwmx") notesEntry = bytes;
    EXPECT_NE(notesEntry.find("Typed just before the backup"), std::string::npos);
}

// The zip appears only complete: a folder that cannot take it leaves no file, and says why.
TEST_F(ZipBackupTest, BackupThatCannotBeWrittenLeavesNoFileAndTellsWhy) {
    auto doc = SavedLibrary();
    Answers().Press(4);
    EXPECT_FALSE(doc->WriteBackup(m_zips / "missing/folder/backup.zip"));
    EXPECT_NE(Told().Find("missing/folder/backup.zip"), wxNOT_FOUND);
    EXPECT_FALSE(wxFileExists(m_zips / "missing/folder/backup.zip.tmp"));
}

// Backup, change everything, restore: the library is back byte for byte; what the zip does not
// hold (the archive, the table backups, a file of the user's) stays as it is.
TEST_F(ZipBackupTest, RestoreOfABackupGivesTheLibraryBackByteForByte) {
    auto doc = SavedLibrary();
    ASSERT_TRUE(doc->WriteBackup(ZipPath()));
    const Files backedUp = FolderFiles(DataFolder());
    for (const wxString& name : doc->BackupFileNames())
        if (wxFileExists(DataFile(name))) testsupport::WriteBytes(DataFile(name), "changed since");
    wxRemoveFile(DataFile("Notes.kwmx"));
    testsupport::WriteBytes(DataFile("Archive.kwmx"), "archive");
    testsupport::WriteBytes(DataFile("mine.txt"), "the user's");

    ASSERT_TRUE(doc->RestoreBackup(ZipPath(), DataFolder()));
    Files expected = backedUp;
    expected["Archive.kwmx"] = "archive";
    expected["mine.txt"] = "the user's";
    EXPECT_TRUE(FolderFiles(DataFolder()) == expected);
    EXPECT_FALSE(wxDirExists(RestoreStagingFolder(DataFolder())));
}

// A backup without opts.xml keeps the present one; one with it replaces it.
TEST_F(ZipBackupTest, RestoreReplacesTheOptionsFileOnlyWhenTheZipHoldsOne) {
    auto doc = SavedLibrary();
    struct Case {
        bool withOptions;
        std::string optionsAfter;
    };
    for (const Case& c : {Case{false, "<Options>present</Options>\n"}, Case{true, "<Options>restored</Options>"}}) {
        testsupport::WriteBytes(DataFile("opts.xml"), "<Options>present</Options>\n");
        std::vector<RawEntry> entries = {{"Hops.kwmx", "restored hops"}};
        if (c.withOptions) entries.push_back({"opts.xml", "<Options>restored</Options>"});
        testsupport::WriteBytes(ZipPath(), RawZip(entries));
        ASSERT_TRUE(doc->RestoreBackup(ZipPath(), DataFolder())) << c.withOptions;
        EXPECT_EQ(testsupport::ReadBytes(DataFile("opts.xml")), c.optionsAfter) << c.withOptions;
        EXPECT_EQ(testsupport::ReadBytes(DataFile("Hops.kwmx")), "restored hops");
    }
}

// Zips from outside: names leading anywhere but a file of the data folder, entries that are not
// plain files, damaged data. Each is refused whole, said why, and no file changes anywhere.
TEST_F(ZipBackupTest, HostileOrDamagedZipsAreRefusedAndChangeNothing) {
    const wxString outside = "/tmp/kettlewise-zip-escape";
    if (wxFileExists(outside)) wxRemoveFile(outside);
    const wxString parentFile = wxFileName(DataFolder() + "..").GetFullPath() + "/x";
    struct Case {
        const char* what;
        RawEntry bad;
        const char* told;  // in the message; empty: only that the zip failed
    };
    const Case cases[] = {
        {"leading out", {.name = "../x", .data = "escaped"}, "../x"},
        {"absolute", {.name = outside.ToStdString(), .data = "escaped"}, "kettlewise-zip-escape"},
        {"absolute, one part", {.name = "/x", .data = "escaped"}, "/x"},
        {"into a folder", {.name = "a/b", .data = "nested"}, "a/b"},
        {"backslashes", {.name = "..\\x", .data = "escaped"}, "..\\x"},
        {"a folder entry", {.name = "dir/", .data = ""}, "dir/"},
        {"a folder by DOS attributes", {.name = "Dir", .data = "", .unixMode = 0, .dosAttributes = 0x10}, "Dir"},
        {"a symbolic link", {.name = "Grain.kwmx", .data = "/etc/passwd", .unixMode = S_IFLNK | 0777}, "symbolic link"},
        {"a folder of the data folder", {.name = "Reports", .data = "not a folder"}, "Reports"},
        {"the staging folder", {.name = "RestoreStaging", .data = "not a folder"}, "RestoreStaging"},
        {"a bad checksum", {.name = "Grain.kwmx", .data = "restored grain", .badChecksum = true}, "Grain.kwmx"},
        {"cut short", {.name = "Grain.kwmx", .data = std::string(20000, 'g'), .cutShort = true}, "Grain.kwmx"},
    };
    auto doc = SavedLibrary();
    const Files before = FolderFiles(DataFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The good entry comes first, so a restore in place would already have written it.
        testsupport::WriteBytes(ZipPath(), RawZip({{"Hops.kwmx", "restored hops"}, c.bad}));
        Answers().Reset();
        Answers().Press(4);
        EXPECT_FALSE(doc->RestoreBackup(ZipPath(), DataFolder()));
        EXPECT_NE(Told().Find(c.told), wxNOT_FOUND) << Told();
        EXPECT_TRUE(FolderFiles(DataFolder()) == before);
        EXPECT_FALSE(wxDirExists(RestoreStagingFolder(DataFolder())));
        EXPECT_FALSE(wxFileExists(outside));
        EXPECT_FALSE(wxFileExists(parentFile));
        EXPECT_FALSE(wxDirExists(DataFile("a")));
    }
}

// Files that are no zip at all, or a zip cut off before its directory.
TEST_F(ZipBackupTest, UnreadableZipFilesAreRefusedAndChangeNothing) {
    auto doc = SavedLibrary();
    const std::string whole = RawZip({{"Hops.kwmx", "restored hops"}, {"Grain.kwmx", "restored grain"}});
    const std::pair<const char*, std::string> cases[] = {
        {"not a zip", "just some text"},
        {"cut off", whole.substr(0, whole.size() - 30)},
        {"empty file", ""},
        {"no entries", RawZip({})},
    };
    const Files before = FolderFiles(DataFolder());
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        testsupport::WriteBytes(ZipPath(), bytes);
        Answers().Reset();
        Answers().Press(4);
        EXPECT_FALSE(doc->RestoreBackup(ZipPath(), DataFolder()));
        EXPECT_TRUE(FolderFiles(DataFolder()) == before);
    }
    Answers().Reset();
    Answers().Press(4);
    EXPECT_FALSE(doc->RestoreBackup(m_zips / "absent.zip", DataFolder()));
    EXPECT_TRUE(FolderFiles(DataFolder()) == before);
}

// Once a restore cleared the save flag, the memory holds the old library: neither autosave nor
// the save the exit makes writes anything over the restored files.
TEST_F(ZipBackupTest, AfterTheSaveFlagIsClearedNothingIsWritten) {
    auto doc = SavedLibrary();
    Corekit::GetOptions().SetInt(8215, 1);
    Corekit::GetOptions().SetInt(8216, 10);
    BDb& db = doc->GetDb();
    for (int handle : db.GetRegisteredTables()) BData(&db, handle).SetDirty(true);
    doc->ClearSaveFlag();
    const Files before = FolderFiles(DataFolder());
    for (int i = 0; i < 4; ++i) doc->AutoSave();
    doc->SaveAsAtExit();
    EXPECT_TRUE(FolderFiles(DataFolder()) == before);
    EXPECT_FALSE(doc->SaveFlag());
}
}  // namespace
