// The recipe archive on a fixed clock and scripted draws: file names, purging, the first scan,
// hostile file names in the index and an index cut short.
#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/dir.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "documents/RecipeArchive.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/documents/LibraryFixture.h"

namespace recipe_archive_test {
namespace A = ArchiveField;

int64_t LocalMs(int day, wxDateTime::Month month, int year, int hour, int minute, int second) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year, hour, minute, second)
        .GetValue()
        .GetValue();
}

class RecipeArchive : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        m_doc = MakeDocument();
        testsupport::SetNowMs(LocalMs(5, wxDateTime::Mar, 2024, 14, 7, 9));
    }

    BDb& Db() { return m_doc->GetDb(); }
    BData Archive() { return Root(*m_doc, A::TypeId); }
    BData Entry(int index) { return BData(&Db(), Archive().TableGetAt(index)); }

    BData NewRecipe(const char* name) {
        BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, wxString(name));
        return recipe;
    }
    BData AddRecipe(BData folder, const char* name) {
        BData recipe = NewRecipe(name);
        folder.TableAppend(recipe.GetId());
        return recipe;
    }
    wxString Index() { return testsupport::ReadBytes(DataFile("Archive.kwmx")); }
    // A fresh document reading the index from the data folder.
    std::unique_ptr<KWDocument> Reload() {
        auto doc = MakeDocument();
        BData archive = Root(*doc, A::TypeId);
        EXPECT_TRUE(LoadArchive(archive, false));
        return doc;
    }

    std::unique_ptr<KWDocument> m_doc;
};

TEST_F(RecipeArchive, CopyNameComesFromTheLocalTimeAndOneDraw) {
    testsupport::ScriptDraws({50123});  // drawn modulo 50,000
    BData recipe = NewRecipe("Pale Ale");
    ASSERT_TRUE(ArchiveRecipe(recipe, "Edited", "/"));
    ASSERT_EQ(Archive().TableSize(), 1);
    BData entry = Entry(0);
    EXPECT_EQ(entry.GetStringValue(A::File), "Archive/Ar-2-5-14_7-9_123.kwmx");
    EXPECT_EQ(entry.GetStringValue(A::Name), "Pale Ale");
    EXPECT_EQ(entry.GetStringValue(A::Reason), "Edited");
    EXPECT_EQ(entry.GetStringValue(A::Location), "/");
    int64_t when = 0;
    entry.GetDate(A::Date, when);
    EXPECT_EQ(when, LocalMs(5, wxDateTime::Mar, 2024, 14, 7, 9));
    // The copy reads back as the recipe; the recipe itself stays where it was.
    const int copy = LoadArchivedRecipe(entry);
    ASSERT_NE(copy, 0);
    EXPECT_NE(copy, recipe.GetId());
    EXPECT_EQ(BData(&Db(), copy).GetStringValue(RecipeField::Name), "Pale Ale");
    EXPECT_TRUE(recipe.IsValid());
    // The index holds one element per entry, no root element.
    EXPECT_TRUE(Index().StartsWith("<Archive>"));
    EXPECT_TRUE(Index().Trim().EndsWith("</Archive>"));
}

// Names already taken are drawn again, 20 names at most; then a running number follows the
// last draw. No file is ever written over.
TEST_F(RecipeArchive, TakenNamesAreDrawnAgainAndNeverOverwritten) {
    wxMkdir(DataFile("Archive"));
    std::vector<int> draws;
    for (int n = 1; n <= 20; ++n) {
        draws.push_back(n);
        testsupport::WriteBytes(DataFile(wxString::Format("Archive/Ar-2-5-14_7-9_%d.kwmx", n)), "taken");
    }
    struct Case {
        std::vector<int> draws;
        const char* expected;
    };
    const Case cases[] = {
        {{3, 4, 77}, "Archive/Ar-2-5-14_7-9_77.kwmx"},  // a name differing only in the draw
        {draws, "Archive/Ar-2-5-14_7-9_20-1.kwmx"},
        {draws, "Archive/Ar-2-5-14_7-9_20-2.kwmx"},
    };
    for (const Case& c : cases) {
        testsupport::ScriptDraws(c.draws);
        wxString full, relative;
        ASSERT_TRUE(MakeArchiveFileName(DataFolder(), full, relative));
        EXPECT_EQ(relative, c.expected);
        EXPECT_EQ(full, DataFolder() + c.expected);
        EXPECT_EQ(testsupport::ScriptedDrawsTaken(), static_cast<int>(c.draws.size()));
    }
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(testsupport::ReadBytes(DataFile(wxString::Format("Archive/Ar-2-5-14_7-9_%d.kwmx", n))), "taken");
}

TEST_F(RecipeArchive, WithoutAnArchiveFolderCopiesGoBesideTheLibrary) {
    testsupport::WriteBytes(DataFile("Archive"), "a file where the folder would be");
    testsupport::ScriptDraws({5});
    ASSERT_TRUE(ArchiveRecipe(NewRecipe("Stout"), "Edited", "/"));
    EXPECT_EQ(Entry(0).GetStringValue(A::File), "Ar-2-5-14_7-9_5.kwmx");
    EXPECT_NE(LoadArchivedRecipe(Entry(0)), 0);
}

// The copy comes first: without it no entry is made, in memory or in the index.
TEST_F(RecipeArchive, NoCopyNoEntry) {
    testsupport::WriteBytes(DataFile("not-a-folder"), "x");
    auto elsewhere = std::make_unique<KWDocument>(DocumentBuilders{}, DataFile("not-a-folder") + "/");
    BData recipe(&elsewhere->GetDb(), elsewhere->GetDb().NewRecordById(RecipeField::TypeId));
    EXPECT_FALSE(ArchiveRecipe(recipe, "Edited", "/"));
    EXPECT_EQ(Root(*elsewhere, A::TypeId).TableSize(), 0);
    // The document could not create its folder and said so; that is not under test here.
    EXPECT_TRUE(KWDocument::StartupFailed());
    KWDocument::SetStartupFailed(false);
    testsupport::Failures().errors.clear();
}

TEST_F(RecipeArchive, ReasonIsCutTo79Characters) {
    ASSERT_TRUE(ArchiveRecipe(NewRecipe("Bitter"), wxString('r', 100), "/"));
    EXPECT_EQ(Entry(0).GetStringValue(A::Reason), wxString('r', 79));
}

// Whole days, strictly more than 30 days per unit of option 9086; the index is rewritten with
// what is left and the purged copies are gone.
TEST_F(RecipeArchive, PurgeByWholeDays) {
    const int64_t now = LocalMs(5, wxDateTime::Mar, 2024, 14, 7, 9);
    const int64_t day = 86400000, hour = 3600000;
    struct Case {
        int periods;
        int64_t age;
        bool kept;
    };
    const Case cases[] = {
        {1, 30 * day + 23 * hour, true}, {1, 31 * day, false}, {0, day - 60000, true}, {0, day, false},
        {2, 60 * day + 23 * hour + 59 * 60000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.periods << " periods, age " << c.age);
        Archive().ClearTable(false);
        if (wxFileExists(DataFile("Archive.kwmx"))) wxRemoveFile(DataFile("Archive.kwmx"));
        testsupport::SetNowMs(now - c.age);
        ASSERT_TRUE(ArchiveRecipe(NewRecipe("Old"), "Edited", "/"));
        testsupport::SetNowMs(now);
        ASSERT_TRUE(ArchiveRecipe(NewRecipe("New"), "Edited", "/"));
        const wxString oldCopy = ArchiveCopyPath(DataFolder(), Entry(0).GetStringValue(A::File));
        Corekit::GetOptions().SetInt(9086, c.periods);
        BData archive = Archive();
        PurgeArchive(archive);
        EXPECT_EQ(Archive().TableSize(), c.kept ? 2 : 1);
        EXPECT_EQ(wxFileExists(oldCopy), c.kept);
        EXPECT_EQ(Index().Contains(">Old<"), c.kept);
        auto reloaded = MakeDocument();
        BData again = Root(*reloaded, A::TypeId);
        Corekit::GetOptions().SetInt(9086, 1000);
        ASSERT_TRUE(LoadArchive(again, false));
        EXPECT_EQ(again.TableSize(), c.kept ? 2 : 1);
    }
}

// The first scan walks the recipe tree: the folder path is the location, text 9079 the reason.
TEST_F(RecipeArchive, FirstScanArchivesEveryRecipeOnce) {
    BData recipes = Root(*m_doc, RecipeField::TypeId);
    AddRecipe(recipes, "House Ale");
    BData lagers(&Db(), Db().NewTable(1, RecipeField::TypeId, L"Lagers", true, 16));
    recipes.TableAppend(lagers.GetId());
    AddRecipe(lagers, "Helles");
    BData dark(&Db(), Db().NewTable(1, RecipeField::TypeId, L"Dark", true, 16));
    lagers.TableAppend(dark.GetId());
    AddRecipe(dark, "Dunkel");
    ASSERT_TRUE(recipes.SaveTable(DataFile("Recipe.kwmx")));

    Corekit::GetOptions().SetInt(9080, 0);
    auto doc = LoadedDocument();
    BData archive = Root(*doc, A::TypeId);
    ASSERT_EQ(archive.TableSize(), 3);
    const wxString reason = GetResourceString(Corekit::GetResource(), 9079);
    const std::pair<const char*, const char*> expected[] = {
        {"House Ale", "/"}, {"Helles", "/Lagers/"}, {"Dunkel", "/Lagers/Dark/"}};
    for (int i = 0; i < 3; ++i) {
        BData entry(&doc->GetDb(), archive.TableGetAt(i));
        EXPECT_EQ(entry.GetStringValue(A::Name), expected[i].first);
        EXPECT_EQ(entry.GetStringValue(A::Location), expected[i].second);
        EXPECT_EQ(entry.GetStringValue(A::Reason), reason.Left(79));
    }
    EXPECT_EQ(Corekit::GetOptions().GetInt(9080), 1);

    // Not again once 9080 is set; not on a first start whose archive holds entries.
    EXPECT_EQ(Root(*LoadedDocument(), A::TypeId).TableSize(), 3);
    Corekit::GetOptions().SetInt(9080, 0);
    EXPECT_EQ(Root(*LoadedDocument(), A::TypeId).TableSize(), 3);
    EXPECT_EQ(Corekit::GetOptions().GetInt(9080), 0);
}

TEST_F(RecipeArchive, CopyWithSeveralRecipesYieldsTheFirst) {
    BData recipes(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", true, 16));
    AddRecipe(recipes, "First");
    AddRecipe(recipes, "Second");
    wxMkdir(DataFile("Archive"));
    ASSERT_TRUE(recipes.SaveXmlFile(DataFile("Archive/Ar-1-1-1_1-1_1.kwmx"), "Recipe"));
    BData entry(&Db(), Db().NewRecordById(A::TypeId));
    entry.SetString(A::File, "Archive/Ar-1-1-1_1-1_1.kwmx");
    const int blocks = Db().BlockCount();
    const int first = LoadArchivedRecipe(entry);
    ASSERT_NE(first, 0);
    EXPECT_EQ(BData(&Db(), first).GetStringValue(RecipeField::Name), "First");
    BData(&Db(), first).Delete();
    EXPECT_EQ(Db().BlockCount(), blocks);  // nothing else read stays behind
    recipes.Delete();
    entry.Delete();
}

// A file name from the index is used only inside the archive: anything else reads as a missing
// copy, and deleting the entry removes the entry alone.
TEST_F(RecipeArchive, HostileFileNamesAreNeverOpenedOrRemoved) {
    testsupport::ScratchFolder outside("kwoutside");
    testsupport::WriteBytes(outside / "x", "keep");
    wxMkdir(DataFile("Archive"));
    const wxString escape = "../" + wxFileName(outside.Path().BeforeLast('/')).GetFullName() + "/x";
    const wxString hostile[] = {"../x", "/etc/hosts", "Archive/../Hops.kwmx", "Hops.kwmx", "", "Archive/",
                                "Archive/" + escape, escape};
    testsupport::WriteBytes(DataFile("Hops.kwmx"), "library");
    for (const wxString& file : hostile) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ArchiveCopyPath(DataFolder(), file), wxString());
        BData entry(&Db(), Db().NewRecordById(A::TypeId));
        entry.SetString(A::File, file);
        Archive().TableAppend(entry.GetId());
        EXPECT_EQ(LoadArchivedRecipe(entry), 0);
        DeleteArchiveEntry(entry);
        EXPECT_EQ(Archive().TableSize(), 0);
    }
    EXPECT_EQ(testsupport::ReadBytes(outside / "x"), "keep");
    EXPECT_EQ(testsupport::ReadBytes(DataFile("Hops.kwmx")), "library");
    EXPECT_TRUE(wxFileExists("/etc/hosts"));
}

// An append cut short leaves a broken last element: every complete entry loads, and the index
// is rewritten so that the next append follows a sound one.
TEST_F(RecipeArchive, IndexCutShortKeepsCompleteEntries) {
    for (const char* name : {"One", "Two"}) ASSERT_TRUE(ArchiveRecipe(NewRecipe(name), "Edited", "/"));
    const std::string whole = Index().ToStdString();
    testsupport::WriteBytes(DataFile("Archive.kwmx"), whole + "<Archive><Name>Thr");
    auto doc = Reload();
    BData archive = Root(*doc, A::TypeId);
    ASSERT_EQ(archive.TableSize(), 2);
    EXPECT_FALSE(Index().Contains("Thr"));
    ASSERT_TRUE(ArchiveRecipe(BData(&doc->GetDb(), doc->GetDb().NewRecordById(RecipeField::TypeId)), "Edited", "/"));
    EXPECT_EQ(Root(*Reload(), A::TypeId).TableSize(), 3);
}

// The copy of a deleted entry goes only once the index no longer lists the entry.
TEST_F(RecipeArchive, DeletedEntrysCopyGoesWithTheIndexRewrite) {
    ASSERT_TRUE(ArchiveRecipe(NewRecipe("Gone"), "Edited", "/"));
    ASSERT_TRUE(ArchiveRecipe(NewRecipe("Kept"), "Edited", "/"));
    const wxString copy = ArchiveCopyPath(DataFolder(), Entry(0).GetStringValue(A::File));
    BData entry = Entry(0);
    DeleteArchiveEntry(entry);
    EXPECT_EQ(Archive().TableSize(), 1);
    EXPECT_TRUE(wxFileExists(copy));
    EXPECT_TRUE(Index().Contains(">Gone<"));
    BData archive = Archive();
    ASSERT_TRUE(LoadArchive(archive, true));
    EXPECT_FALSE(Index().Contains(">Gone<"));
    EXPECT_FALSE(wxFileExists(copy));
    EXPECT_EQ(Root(*Reload(), A::TypeId).TableSize(), 1);
}

// An index the run did not read (here: no backup folder, so nothing loads) is never rewritten
// from the empty table; new entries are still appended.
TEST_F(RecipeArchive, UnreadIndexIsNeverRewritten) {
    for (const char* name : {"One", "Two"}) ASSERT_TRUE(ArchiveRecipe(NewRecipe(name), "Edited", "/"));
    SetAppDataDir(DataFolder() + "no-such-folder/");
    auto doc = LoadedDocument();
    BData archive = Root(*doc, A::TypeId);
    EXPECT_TRUE(doc->IsTableHeldBack(A::TypeId));
    ASSERT_EQ(archive.TableSize(), 0);
    ASSERT_TRUE(ArchiveRecipe(BData(&doc->GetDb(), doc->GetDb().NewRecordById(RecipeField::TypeId)), "Edited", "/"));
    const wxString index = Index();
    BData entry(&doc->GetDb(), archive.TableGetAt(0));
    DeleteArchiveEntry(entry);
    EXPECT_FALSE(LoadArchive(archive, true));
    EXPECT_EQ(Index(), index);
    ResetFolders();
    SetAppDataDir(BackupFolder());
    EXPECT_EQ(Root(*Reload(), A::TypeId).TableSize(), 3);
}

TEST_F(RecipeArchive, NoIndexLeavesTheTableAlone) {
    BData archive = Archive();
    EXPECT_FALSE(LoadArchive(archive, false));
    EXPECT_EQ(archive.TableSize(), 0);
}
}  // namespace
