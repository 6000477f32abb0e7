// The import of the previous version through its command: the folder questions, the editors of
// the tables merged, and what comes along besides the tables.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include "brewing/StyleSchema.h"
#include "corekit/services/Folders.h"
#include "documents/DocumentHelpers.h"
#include "corekit/ui/SView.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/ImportOldFixture.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace import_old_dialogs_test {
using namespace dispatchtest;
// 86,400,000 milliseconds, the unit of the Fid::Mod dates shifted below; LL keeps the product in
// 64 bits.
constexpr int64_t kDay = 24LL * 3600 * 1000;

// A frame whose folder prompt answers from the scripted answers.
class FolderAskingFrame : public PlacingFrame {
public:
    using PlacingFrame::PlacingFrame;
    // Puts the prompt, caption and offered path into the recorded question, so a test can check
    // them through Asked(). Only answer 4 counts as a folder chosen; with any other reply the
    // function returns false and leaves `path` as it was.
    bool AskForFolder(const wxString& prompt, const wxString& caption, wxString& path) override {
        Question question;
        question.kind = QuestionKind::Folder;
        question.message = prompt;
        question.caption = caption;
        question.value = path;
        const Reply reply = testsupport::Answers().Answer(question);
        if (reply.answer != 4) return false;
        path = reply.value;
        return true;
    }
};

// Runs the import against a scratch documents folder, with a frame that takes its folder from the
// scripted answers. A test first builds the old version's folder under OldFolder(), queues its
// answers, and then starts the import through command 9903 or ImportPreviousVersion. Answers have
// to be queued before the import starts, because it asks its questions while it runs. The close
// question is shared by all views, so it is saved in SetUp and put back in TearDown.
class ImportOldDialogsTest : public DispatchTest {
protected:
    void SetUp() override {
        // The variable is changed and the folders reset before the base SetUp, so that what it
        // creates already works with the scratch folder.
        wxGetEnv("KW_DOCUMENTS_DIR", &m_documentsBefore);
        wxSetEnv("KW_DOCUMENTS_DIR", m_documents.Path());
        ResetFolders();
        DispatchTest::SetUp();
        // The document lets go of its frame before that frame is destroyed, then gets the
        // replacement, which is built on the same document.
        doc->frame = nullptr;
        frame->Destroy();
        frame = new FolderAskingFrame(doc.get());
        doc->frame = frame;
        m_closeQuestion = SView::GetCloseQuestion();
        m_closeAsked = SView::GetCloseQuestionAsked();
    }
    void TearDown() override {
        SView::SetCloseQuestion(m_closeQuestion, m_closeAsked);
        DispatchTest::TearDown();
        wxSetEnv("KW_DOCUMENTS_DIR", m_documentsBefore);
    }
    // Only names the folder; a test that needs it creates it. The first test depends on it being
    // absent.
    wxString OldFolder() const { return m_documents.Path() + "Kettlewise2/"; }

private:
    testsupport::ScratchFolder m_documents{"kwdocuments"};
    wxString m_documentsBefore;
    wxString m_closeQuestion;
    bool m_closeAsked = false;
};

TEST_F(ImportOldDialogsTest, WithoutAnOldFolderTheFirstStartIsSilentAndTheCommandAsksForOne) {
    SetOption(9900, 0);
    SetOption(10027, 1);  // the move offer is not what this test is about
    doc->OnStartup();
    // Startup finds no old folder and asks nothing, yet option 9900 goes from 0 to 1.
    EXPECT_TRUE(testsupport::Answers().Asked().empty());
    EXPECT_EQ(Corekit::GetOptions().GetInt(9900), 1);

    testsupport::Answers().Cancel(QuestionKind::Folder);
    EXPECT_TRUE(Process(FrameCommand(9903)));
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    EXPECT_EQ(testsupport::Answers().Asked()[0].message, ResourceText(9901));
    EXPECT_EQ(testsupport::Answers().Asked()[0].caption, ResourceText(10162));
    // The prompt still offers the usual place of the old folder, although nothing exists there.
    EXPECT_EQ(testsupport::Answers().Asked()[0].value, OldFolder());
}

TEST_F(ImportOldDialogsTest, AFolderWithoutALibraryIsToldOnlyWhenTheImportWasAskedFor) {
    wxFileName::Mkdir(OldFolder(), 0755, wxPATH_MKDIR_FULL);
    // The folder now exists but holds no library. With true the import keeps quiet about that; the
    // same call with false, below, shows message 9902.
    doc->ImportPreviousVersion(true);
    EXPECT_TRUE(testsupport::Answers().Asked().empty());

    testsupport::Answers().Press(4);
    doc->ImportPreviousVersion(false);
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    EXPECT_EQ(testsupport::Answers().Asked()[0].message, ResourceText(9902));
}

// The brewer edited the first recipe after the old version's copy and the old version edited
// the second one last; an editor holds a changed hops record and refuses to close.
TEST_F(ImportOldDialogsTest, TheNewerRecipeSurvivesAndAnEditorThatStaysOpenKeepsItsTable) {
    wxFileName::Mkdir(OldFolder() + "Updates", 0755, wxPATH_MKDIR_FULL);
    testsupport::WriteBytes(OldFolder() + "Updates/addon.txt", "add-on");
    std::vector<int> recipes;
    // The recipes table can hold folders as well as recipes; the folders are skipped because the
    // test needs two real recipes.
    for (int item : Recipes().TableItems())
        if (!Record(item).IsTable()) recipes.push_back(item);
    ASSERT_GE(recipes.size(), 2u);
    // The names tie the library's recipes to their copies in the old table, and find them again
    // after the import.
    const wxString first = Record(recipes[0]).GetName(), second = Record(recipes[1]).GetName();
    // The library's two recipes say "running" and every old copy will say "old", so the notes tell
    // afterwards which version survived.
    for (int item : {recipes[0], recipes[1]}) Record(item).SetString(RecipeField::TasteNotes, wxString("running"));
    // With a library date of M, the old copy of the first recipe gets M - 86,400,000 and loses to
    // the library's, while that of the second gets M + 86,400,000 and wins. The date is read
    // before the notes are set, so the shift counts from the original date.
    WriteOldTableOf(*doc, OldFolder(), RecipeField::TypeId, [&](BData& recipe) {
        int64_t mod = 0;
        recipe.GetDate(Fid::Mod, mod);
        recipe.SetString(RecipeField::TasteNotes, wxString("old"));
        if (recipe.GetName() == first) recipe.SetDate(Fid::Mod, mod - kDay);
        if (recipe.GetName() == second) recipe.SetDate(Fid::Mod, mod + kDay);
        return true;
    });
    // Every old hop gets a different name, so a replaced or merged hops table could not match
    // `hopsBefore`.
    WriteOldTableOf(*doc, OldFolder(), HopsField::TypeId, [](BData& hop) {
        hop.SetString(HopsField::Name, hop.GetStringValue(HopsField::Name) + " (old)");
        return true;
    });
    {
        // A temporary record serves only to write the old default file. It is deleted again, so
        // "Old default" can reach the library only through the import.
        BData defaults(&Db(), Db().NewRecordById(RecipeField::TypeId));
        defaults.SetString(RecipeField::Name, wxString("Old default"));
        ASSERT_TRUE(defaults.SaveXmlFile(OldFolder() + "DefRecipe.kwopt", "DefRecipe"));
        defaults.Delete();
    }
    SView::SetCloseQuestion("Save the changes?", true);
    SetOption(7550, 1);
    ASSERT_TRUE(Process(OpenCommand(5030, Hop(0))));
    RunPending();
    SView* editor = frame->GetActiveView();
    ASSERT_NE(editor, nullptr);
    // The unsaved change gives the editor a reason to ask before it closes; the answer queued
    // below refuses.
    editor->GetForm()->GetWorkingCopy().SetDouble(HopsField::Alpha, 42.5);
    editor->GetForm()->TransferData(false);
    const std::vector<wxString> hopsBefore = HopNames(*doc);

    testsupport::Answers().Choose(QuestionKind::Folder, OldFolder());  // the folder confirmed
    testsupport::Answers().Press(16);                                  // the editor stays open
    EXPECT_TRUE(Process(FrameCommand(9903)));
    RunPending();

    // The folder exists this time, so the prompt uses text 9905 where the first test got 9901.
    EXPECT_EQ(testsupport::Answers().Asked()[0].message, ResourceText(9905));
    EXPECT_EQ(HopNames(*doc), hopsBefore);
    // The refused editor is still the one view on the hops table, which matches the untouched
    // names above.
    EXPECT_EQ(Views(HopsField::TypeId).size(), 1u);
    auto notesOf = [&](const wxString& name) {
        return Record(Recipes().FindItemByName(name)).GetStringValue(RecipeField::TasteNotes);
    };
    EXPECT_EQ(notesOf(first), "running") << "edited after the old copy: the brewer's version stays";
    EXPECT_EQ(notesOf(second), "old") << "the old version's later edit wins";
    EXPECT_EQ(testsupport::ReadBytes(DataFolder() + "Updates/addon.txt"), "add-on");
    BSchema* recipeType = Db().FindSchema(RecipeField::TypeId);
    EXPECT_EQ(BData(&Db(), recipeType->GetDefaultRecord()).GetStringValue(RecipeField::Name), "Old default");
}

// The progress goes by 1000 / 15 per table, integer-divided, under text 9906, and ends at 1000.
// Autosave, ticking from the progress steps and from the events the import lets run, writes
// nothing while the tables are replaced; after the import it saves as usual.
TEST_F(ImportOldDialogsTest, ProgressStepsThroughTheTablesAndAutosaveWaitsForTheEnd) {
    wxFileName::Mkdir(OldFolder(), 0755, wxPATH_MKDIR_FULL);
    WriteOldTableOf(*doc, OldFolder(), RecipeField::TypeId);
    WriteOldTableOf(*doc, OldFolder(), HopsField::TypeId);
    SetOption(8215, 1);
    SetOption(8216, 5);
    // The old folder has no styles, so the import leaves that table and its file alone: whatever
    // an autosave writes of it shows.
    const wxString styleFile = DataFolder() + Record(Db().GetTable(StyleField::TypeId)).TableFileName() + ".kwmx";
    // With the file gone and every registered table marked dirty, a save has something to write
    // and leaves a trace: the file returns or a dirty mark is cleared.
    ASSERT_TRUE(wxRemoveFile(styleFile));
    for (int id : Db().GetRegisteredTables()) Record(id).SetDirty(true);
    auto savedAnything = [&] {
        if (wxFileExists(styleFile)) return true;
        for (int id : Db().GetRegisteredTables())
            if (Record(id).IsTable() && Record(id).GetInt(Fid::Dirty) == 0) return true;
        return false;
    };

    std::vector<int> values;
    wxString title, message;
    bool savedDuring = false;
    // Title and message are taken at the first step only. Each step also tries an autosave, and
    // `savedDuring` stays true once any check has seen a save.
    SetProgressWatcher([&](wxProgressDialog& dialog, int value) {
        if (values.empty()) title = dialog.GetTitle(), message = dialog.GetMessage();
        values.push_back(value);
        doc->AutoSave();
        savedDuring = savedDuring || savedAnything();
    });
    bool returned = false, tickedDuring = false;
    // Queued now, it runs when the import lets events through, while `returned` is still false.
    // Had the import run no events, RunPending would run it afterwards and `tickedDuring` would
    // stay false.
    frame->CallAfter([&] {  // a timer tick waiting when the import starts
        tickedDuring = !returned;
        doc->AutoSave();
        doc->AutoSave();
        savedDuring = savedDuring || savedAnything();
    });
    testsupport::Answers().Choose(QuestionKind::Folder, OldFolder());
    doc->ImportPreviousVersion(false);
    returned = true;
    // The watcher refers to local variables, so it is removed once the import is over.
    SetProgressWatcher({});
    RunPending();

    EXPECT_EQ(title, ResourceText(8246));
    EXPECT_EQ(message, ResourceText(9906));
    // Step n shows n * 1000 / 15, multiplied before dividing: step 2 is 2000 / 15 = 133, where
    // adding 66 twice would give 132. Step 15 reaches 1000, and the closing 1000 makes 17 values.
    const std::vector<int> expected = {0,   66,  133, 200, 266, 333, 400, 466, 533,
                                       600, 666, 733, 800, 866, 933, 1000, 1000};
    EXPECT_EQ(values, expected) << "a step per table, then the end";
    EXPECT_TRUE(tickedDuring) << "the import let the waiting tick run";
    EXPECT_FALSE(savedDuring);
    EXPECT_FALSE(doc->IsReplacingLibrary());
    // The same two calls that wrote nothing during the import now bring the file back, so the
    // earlier silence came from waiting and not from having nothing to save.
    doc->AutoSave();
    doc->AutoSave();
    EXPECT_TRUE(wxFileExists(styleFile)) << "autosave works again after the import";
}
}  // namespace
