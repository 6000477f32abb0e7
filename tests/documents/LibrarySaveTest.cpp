// Saving the library: the exit save, the autosave's turns and the files that must never be
// written over because the run could not read them.
#include <gtest/gtest.h>

#include <wx/dir.h>

#include "brewing/HopsSchema.h"
#include "brewing/NotesSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "documents/DocumentHelpers.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/LibraryFixture.h"

namespace library_save_test {
using testsupport::Answers;
using testsupport::Failures;

void AddHop(KWDocument& doc, const char* name) {
    BData hop(&doc.GetDb(), doc.GetDb().NewRecordById(HopsField::TypeId));
    hop.SetString(HopsField::Name, wxString(name));
    BData(&doc.GetDb(), doc.GetDb().GetTable(HopsField::TypeId)).TableAddItem(hop.GetId());
}

void AddNote(KWDocument& doc, const char* name) {
    BData note(&doc.GetDb(), doc.GetDb().NewRecordById(NotesField::Type));
    note.SetString(NotesField::Name, wxString(name));
    BData(&doc.GetDb(), doc.GetDb().GetTable(NotesField::Type)).TableAddItem(note.GetId());
}

std::vector<wxString> UnsavedCopies(const wxString& folder, const wxString& table) {
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, table + "-unsaved-*.kwmx", wxDIR_FILES);
    return {names.begin(), names.end()};
}

class LibrarySave : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        SetProgressDialogsShown(false);
        Corekit::GetOptions().SetInt(8215, 1);
        Corekit::GetOptions().SetInt(8216, 10);
    }
    void TearDown() override {
        SetProgressDialogsShown(true);
        LibraryTest::TearDown();
    }

    // Two autosave ticks that save whatever they may (every draw 0), then the exit save.
    void RunUntilExit(KWDocument& doc) {
        testsupport::ScriptDraws(std::vector<int>(64, 0));
        doc.AutoSave();
        doc.AutoSave();
        doc.SaveAll();
    }
};

// A damaged Hops.kwmx that nothing could replace keeps every byte; what the run added to the
// hops goes beside it, and the user is told once. A table without a file is saved as usual.
TEST_F(LibrarySave, UnreadableFileIsNeverWrittenOver) {
    testsupport::ScratchFolder nothingShipped("kwshipped");
    testsupport::WriteBytes(DataFile("Hops.kwmx"), kCutShort);
    auto doc = MakeDocument();
    {
        ScopedShippedFolder shipped(nothingShipped.Path());
        doc->LoadData();
    }
    ASSERT_TRUE(doc->IsTableHeldBack(HopsField::TypeId));
    AddHop(*doc, "Citra");
    AddNote(*doc, "Dry hop on day 4");
    Answers().Press(4);
    RunUntilExit(*doc);

    EXPECT_EQ(testsupport::ReadBytes(DataFile("Hops.kwmx")), kCutShort);
    const std::vector<wxString> copies = UnsavedCopies(DataFolder(), "Hops");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(testsupport::ReadBytes(copies[0]).find("Citra"), std::string::npos);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_NE(Answers().Asked()[0].message.find(copies[0]), wxString::npos);
    EXPECT_NE(testsupport::ReadBytes(DataFile("Notes.kwmx")).find("Dry hop on day 4"), std::string::npos);
    // The copy is a table file the program can read back.
    auto reader = MakeDocument();
    BData hops(&reader->GetDb(), reader->GetDb().GetTable(HopsField::TypeId));
    ASSERT_TRUE(hops.LoadAndApply(copies[0]));
    EXPECT_EQ(HopNames(*reader), std::vector<wxString>{"Citra"});
}

// Without the backup folder nothing loaded: every library file stays byte for byte.
TEST_F(LibrarySave, NothingLoadedMeansNothingWrittenOver) {
    LoadedDocument()->SaveAll();  // a full library on disk
    const auto before = TableFiles();
    ASSERT_GT(before.size(), 10u);
    SetAppDataDir(DataFolder() + "no-such-folder/");
    auto doc = LoadedDocument();
    AddHop(*doc, "Citra");
    Answers().Press(4);  // the hops went beside their file
    RunUntilExit(*doc);
    auto after = TableFiles();
    std::erase_if(after, [](const auto& file) { return file.first.Contains("-unsaved-"); });
    EXPECT_EQ(after, before);
}

// An unchanged held-back table leaves nothing beside its file and asks nothing.
TEST_F(LibrarySave, UnchangedHeldBackTableLeavesNoCopy) {
    testsupport::WriteBytes(DataFile("Hops.kwmx"), kCutShort);
    testsupport::ScratchFolder nothingShipped("kwshipped");
    auto doc = MakeDocument();
    {
        ScopedShippedFolder shipped(nothingShipped.Path());
        doc->LoadData();
    }
    RunUntilExit(*doc);
    EXPECT_TRUE(UnsavedCopies(DataFolder(), "Hops").empty());
    EXPECT_TRUE(Answers().Asked().empty());
}

TEST_F(LibrarySave, ExitSaveReportsAFailedTableAndGoesOn) {
    auto doc = LoadedDocument();
    wxRemoveFile(DataFile("Notes.kwmx"));
    ASSERT_TRUE(wxMkdir(DataFile("Notes.kwmx")));  // no file can take its place
    AddNote(*doc, "Kegged");
    AddHop(*doc, "Citra");
    doc->SaveAll();
    const wxString notesName = BData(&doc->GetDb(), doc->GetDb().GetTable(NotesField::Type)).TGetName();
    ASSERT_EQ(Failures().errors.size(), 1u) << testsupport::JoinedLines(Failures().errors);
    EXPECT_EQ(Failures().errors[0], ResourceText(6560) + "\n\n" + notesName);
    EXPECT_NE(testsupport::ReadBytes(DataFile("Hops.kwmx")).find("Citra"), std::string::npos);
    EXPECT_TRUE(wxFileExists(DataFile("DefRecipe.kwopt")));
    // Tables that start empty, or keep their own files, are not written at exit.
    for (const char* name : {"Inventory.kwmx", "Search.kwmx"}) EXPECT_FALSE(wxFileExists(DataFile(name))) << name;
}

// The first tick writes at most the recipes, the second none of them; an unchanged table is
// written only when its draw says so.
TEST_F(LibrarySave, AutoSaveTakesTurnsAndWritesUnchangedTablesByChance) {
    auto doc = LoadedDocument();
    auto removeAll = [&] {
        for (const auto& [path, bytes] : TableFiles()) wxRemoveFile(path);
    };
    removeAll();
    for (int id : doc->GetDb().GetRegisteredTables()) BData(&doc->GetDb(), id).SetDirty(true);
    testsupport::ScriptDraws(std::vector<int>(40, 1));
    doc->AutoSave();
    std::vector<wxString> written;
    for (const auto& [path, bytes] : TableFiles()) written.push_back(wxFileName(path).GetFullName());
    EXPECT_EQ(written, std::vector<wxString>{"Recipe.kwmx"});
    EXPECT_EQ(testsupport::ScriptedDrawsTaken(), 0);  // a dirty table needs no draw

    removeAll();
    doc->AutoSave();
    EXPECT_FALSE(wxFileExists(DataFile("Recipe.kwmx")));
    EXPECT_TRUE(wxFileExists(DataFile("Hops.kwmx")));
    EXPECT_TRUE(wxFileExists(DataFile("Notes.kwmx")));
    EXPECT_FALSE(wxFileExists(DataFile("Archive.kwmx")));

    // Clean tables: the recipes on an odd draw only, the others on a draw divisible by 3.
    removeAll();
    struct Case {
        int draw;
        bool recipesWritten;
    };
    for (const Case& c : {Case{2, false}, Case{7, true}}) {
        testsupport::ScriptDraws({c.draw});
        doc->AutoSave();
        EXPECT_EQ(wxFileExists(DataFile("Recipe.kwmx")), c.recipesWritten) << c.draw;
        testsupport::ScriptDraws(std::vector<int>(40, 1));
        doc->AutoSave();
        EXPECT_FALSE(wxFileExists(DataFile("Notes.kwmx"))) << "an unchanged table written on a draw of 1";
    }
}

TEST_F(LibrarySave, AutoSaveOffDoesNothing) {
    auto doc = LoadedDocument();
    for (const auto& [path, bytes] : TableFiles()) wxRemoveFile(path);
    for (int id : doc->GetDb().GetRegisteredTables()) BData(&doc->GetDb(), id).SetDirty(true);
    for (auto [on, minutes] : {std::pair{0, 10}, std::pair{1, 0}}) {
        Corekit::GetOptions().SetInt(8215, on);
        Corekit::GetOptions().SetInt(8216, minutes);
        testsupport::ScriptDraws({});
        doc->AutoSave();
        doc->AutoSave();
        EXPECT_TRUE(TableFiles().empty()) << on << " " << minutes;
    }
}

// The notice shows once; the next start answers false, so the frame runs the news check.
TEST_F(LibrarySave, StartupNoticeShowsOnce) {
    Corekit::GetOptions().SetInt(9944, 1);
    auto doc = MakeDocument();
    Answers().Queue(QuestionKind::Html, 4);
    EXPECT_TRUE(doc->ShowStartupNotice());
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9945));
    EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(8246));
    EXPECT_EQ(Corekit::GetOptions().GetInt(9944), 0);
    EXPECT_FALSE(MakeDocument()->ShowStartupNotice());
}

// While the library is being replaced, no tick writes anything, however dirty; the next tick
// after the replacement saves as usual.
TEST_F(LibrarySave, AutoSaveWritesNothingWhileTheLibraryIsReplaced) {
    auto doc = LoadedDocument();
    for (const auto& [path, bytes] : TableFiles()) wxRemoveFile(path);
    for (int id : doc->GetDb().GetRegisteredTables()) BData(&doc->GetDb(), id).SetDirty(true);
    {
        KWDocument::LibraryReplaceScope outer(*doc);
        {
            KWDocument::LibraryReplaceScope inner(*doc);
            doc->AutoSave();
        }
        EXPECT_TRUE(doc->IsReplacingLibrary()) << "an inner scope ended the outer one";
        doc->AutoSave();
        EXPECT_TRUE(TableFiles().empty());
    }
    EXPECT_FALSE(doc->IsReplacingLibrary());
    doc->AutoSave();
    EXPECT_TRUE(wxFileExists(DataFile("Recipe.kwmx")));
}
}  // namespace
