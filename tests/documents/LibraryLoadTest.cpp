// Loading the library at start-up: the fall-back to backups and shipped copies, the tables that
// start empty, the search settings and the recipe folders.
#include <gtest/gtest.h>

#include "brewing/HopsSchema.h"
#include "brewing/NotesSchema.h"
#include "corekit/services/BResource.h"
#include "documents/DocumentSchemas.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/documents/LibraryFixture.h"

namespace library_load_test {

// Puts whole or damaged table files into scratch folders, loads a document from them and checks
// which records its tables hold and which errors were recorded. Where a test needs sound files on
// disk, a separate writer document makes them, so that a record found in the loading document can
// only have come through the disk. Folder changes have to be made before LoadData runs, since it
// picks its files from them.
class LibraryLoad : public LibraryTest {};

TEST_F(LibraryLoad, DamagedFileFallsBackToTheFirstGoodBackupQuietly) {
    auto writer = MakeDocument();
    WriteHops(*writer, BackupFolder() + "Hops1.kwmx", {"Saaz", "Fuggle"});
    // The text breaks off inside its first record, so it holds no complete hop and both names
    // expected below can only come from the backup.
    testsupport::WriteBytes(DataFile("Hops.kwmx"), kCutShort);
    auto doc = LoadedDocument();
    EXPECT_EQ(HopNames(*doc), (std::vector<wxString>{"Saaz", "Fuggle"}));
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    // Not held back, so a later save may put the recovered hops in place of the damaged file.
    EXPECT_FALSE(doc->IsTableHeldBack(HopsField::TypeId));
}

// With nothing to fall back on, the table starts empty with one message naming it; the
// others still load.
TEST_F(LibraryLoad, TableWithNoFileNoBackupAndNoShippedCopyGivesOneMessage) {
    testsupport::ScratchFolder nothingShipped("kwshipped");
    auto writer = MakeDocument();
    WriteHops(*writer, DataFile("Hops.kwmx"), {"Cascade"});
    std::unique_ptr<KWDocument> doc = MakeDocument();
    {
        ScopedShippedFolder shipped(nothingShipped.Path());
        doc->LoadData();
    }
    EXPECT_EQ(HopNames(*doc), (std::vector<wxString>{"Cascade"}));
    const auto& errors = testsupport::Failures().errors;
    const wxString notesName = Root(*doc, NotesField::Type).TGetName();
    int notesErrors = 0;
    // Other tables lack files here too and may report the same text 6559, so a message counts only
    // if it also ends with the name of this table.
    for (const wxString& error : errors)
        notesErrors += error.StartsWith(ResourceText(6559)) && error.EndsWith("\n\n" + notesName);
    EXPECT_EQ(notesErrors, 1) << testsupport::JoinedLines(errors);
    EXPECT_EQ(Root(*doc, NotesField::Type).TableSize(), 0);
}

// With no file and nothing shipped, the single record has to come from the loading itself.
TEST_F(LibraryLoad, SearchSettingsHoldOneRecordEvenWithoutAFile) {
    testsupport::ScratchFolder nothingShipped("kwshipped");
    auto doc = MakeDocument();
    {
        ScopedShippedFolder shipped(nothingShipped.Path());
        doc->LoadData();
    }
    BData search = Root(*doc, SearchSettingsField::TypeId);
    ASSERT_EQ(search.TableSize(), 1);
    EXPECT_EQ(BData(&doc->GetDb(), search.TableGetAt(0)).GetSchemaId(), SearchSettingsField::TypeId);
    // Loading again empties the table first: still one record, not two.
    doc->LoadRootTable(search.GetId(), nullptr);
    EXPECT_EQ(search.TableSize(), 1);
}

TEST_F(LibraryLoad, RecordsOfAnotherTypeLeaveTheRecipeFolders) {
    {
        auto writer = LoadedDocument();
        BDb& db = writer->GetDb();
        BData recipes = Root(*writer, RecipeField::TypeId);
        // Emptied so that the folder added below is the only entry, which the size check after
        // reloading relies on.
        recipes.ClearTable(false);
        BData folder(&db, db.NewTable(1, RecipeField::TypeId, L"Lagers", true, 16));
        BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, "Helles");
        folder.TableAppend(recipe.GetId());
        // The misplaced record: two entries are saved in the folder, and only the recipe may be
        // left after loading.
        folder.TableAppend(db.NewRecordById(HopsField::TypeId));
        recipes.TableAppend(folder.GetId());
        wxRemoveFile(DataFile("Recipe.kwmx"));
        ASSERT_TRUE(recipes.SaveTable(DataFile("Recipe.kwmx")));
    }
    auto doc = LoadedDocument();
    BData recipes = Root(*doc, RecipeField::TypeId);
    ASSERT_EQ(recipes.TableSize(), 1);
    BData folder(&doc->GetDb(), recipes.TableGetAt(0));
    ASSERT_TRUE(folder.IsTable());
    ASSERT_EQ(folder.TableSize(), 1);
    EXPECT_EQ(BData(&doc->GetDb(), folder.TableGetAt(0)).GetStringValue(RecipeField::Name), "Helles");
}

// Without the backup folder nothing is read and nothing is said.
TEST_F(LibraryLoad, MissingBackupFolderLoadsNothingAndSaysNothing) {
    auto writer = MakeDocument();
    WriteHops(*writer, DataFile("Hops.kwmx"), {"Cascade"});
    SetAppDataDir(DataFolder() + "no-such-folder/");
    auto doc = LoadedDocument();
    // Hops.kwmx is complete and holds a hop, yet it is not read.
    EXPECT_TRUE(HopNames(*doc).empty());
    for (int id : doc->GetDb().GetRegisteredTables()) EXPECT_EQ(BData(&doc->GetDb(), id).TableSize(), 0) << id;
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    // Held back, so the empty table in memory is not saved over the good file.
    EXPECT_TRUE(doc->IsTableHeldBack(HopsField::TypeId));
}

// Search results, cloud results, downloads and the inventory list are never read from disk.
TEST_F(LibraryLoad, TablesThatStartEmptyAreNeverRead) {
    auto writer = LoadedDocument();
    for (int id : {7488, 8890}) {
        BData table = Root(*writer, id);
        // One record makes the saved file non-empty, so a size of 0 after loading shows that the
        // file was passed over.
        table.TableAppend(writer->GetDb().NewRecordById(HopsField::TypeId));
        ASSERT_TRUE(table.SaveTable(DataFile(table.TableFileName() + ".kwmx")));
    }
    auto doc = LoadedDocument();
    for (int id : {7488, 8890}) EXPECT_EQ(Root(*doc, id).TableSize(), 0) << id;
}
}  // namespace
