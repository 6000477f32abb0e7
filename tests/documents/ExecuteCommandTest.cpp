// Command execution beyond the inverse forms: the mended edit of a command without a folder,
// refusals that keep nothing, the selection hints, the clipboard, the archive reasons on the
// shipped options, folder paths, the views of deleted records and the modal record edit.
#include <functional>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/panel.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/MashStepSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/RecipeArchive.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CommandFixture.h"

namespace execute_command_test {
using testsupport::Answers;
using testsupport::Failures;

// ---------------------------------------------------------------------------------------------
// Edit commits.

TEST_F(CommandTest, AnEditWithoutAFolderIsStoredInTheRootTableOfItsTypeAndLogged) {
    BData hop = Hop(0);
    // The empty BData leaves the command without a folder, so the document has to find the table
    // from the type of the record.
    auto cmd = Command(5030, 3, BData());
    cmd->currentItem = hop.GetId();
    // An edit names two records: currentItem is the live one, value a changed duplicate.
    // Submitting gives the live record the content of the duplicate.
    BData edited(&Db(), hop.Duplicate());
    edited.SetDouble(HopsField::Alpha, 17.5);
    cmd->value = edited.GetId();
    // The mark is taken just before the submit, so TxSince lists only what this edit logged: one
    // TxEdit.
    const size_t mark = TxMark(Hops());
    ASSERT_TRUE(Submit(cmd));
    EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Alpha), 17.5);
    EXPECT_EQ(TxSince(Hops(), mark), std::vector<int>{TxEdit});
    ExpectFilesMatchMemory();
}

TEST_F(CommandTest, AnEditOfARecordWithoutARootTableIsRefusedAndFreesItsBeforeImage) {
    BData step(&Db(), Db().NewRecordById(MashStepField::TypeId));
    BData edited(&Db(), step.Duplicate());
    auto cmd = Command(5030, 3, BData());
    cmd->currentItem = step.GetId();
    cmd->value = edited.GetId();
    // Counted after the step, its copy and the command exist, so a difference can only come from
    // the submit itself.
    const size_t blocks = Db().BlockCount();
    // Submitted by raw pointer: a refused command is not taken over and remains for cmd to free.
    EXPECT_FALSE(doc->Submit(cmd.get()));
    EXPECT_EQ(Failures().assertions.size(), 1u);
    // The one assertion is expected here, so it is taken off the record once counted.
    Failures().Clear();
    EXPECT_EQ(Db().BlockCount(), blocks) << "the before-image is freed";
    EXPECT_TRUE(doc->GetUndoList().empty());
    EXPECT_TRUE(edited.IsValid()) << "the edited copy stays the caller's";
}

TEST_F(CommandTest, EditUndoRedoAlternateTheTwoContentsWithoutGrowingTheStore) {
    // Unlogged, so that every record block the steps make must be freed again.
    Hops().SetTxLogged(false);
    BData hop = Hop(2);
    const wxString before = hop.GetName();
    auto cmd = Command(5030, 3, Hops());
    cmd->currentItem = hop.GetId();
    BData edited(&Db(), hop.Duplicate());
    edited.SetString(HopsField::Name, wxString("Renamed by edit"));
    cmd->value = edited.GetId();
    // The duplicate is already part of this count, so the edit, three undos and three redos must
    // together add no block.
    const size_t blocks = Db().BlockCount();
    ASSERT_TRUE(Submit(cmd));
    for (int round = 0; round < 3; ++round) {
        // Each step swaps the contents of the live record and the value record. After the submit
        // the duplicate holds the old name, the undo gives it back to the hop, and the redo swaps
        // once more.
        ASSERT_TRUE(doc->Undo());
        EXPECT_EQ(hop.GetName(), before);
        EXPECT_EQ(edited.GetName(), "Renamed by edit");
        ASSERT_TRUE(doc->Redo());
        EXPECT_EQ(hop.GetName(), "Renamed by edit");
        EXPECT_EQ(edited.GetName(), before);
    }
    EXPECT_EQ(Db().BlockCount(), blocks) << "each before-image is freed";
    EXPECT_TRUE(Hops().GetInt(Fid::Dirty)) << "an edit that reached no log marks its table";
}

// ---------------------------------------------------------------------------------------------
// Refusals keep nothing.

TEST_F(CommandTest, RefusedMovesAndCopiesAnswerFalseAndChangeNothing) {
    // Ales holds Pale and the recipe, and Pale holds IPA. That gives a folder, a folder below it
    // and a plain item to try as sources and targets.
    BData ales = NewFolder(Recipes(), "Ales");
    BData pale = NewFolder(ales, "Pale");
    BData ipa = NewFolder(pale, "IPA");
    BData recipe = NewRecipe(ales, "Bitter");
    // A second document with a data folder of its own supplies a target table in a different
    // database.
    KWDocument other({}, DataFolder() + "other/");
    const struct {
        const char* name;
        int kind;
        int item;
        BData target;
        BDb* targetDb;
        // True where the refusal is also told to the user; the other cases are refused silently.
        bool message;
    } cases[] = {
        {"no target", 5, recipe.GetId(), BData(), &Db(), false},
        {"same folder", 5, recipe.GetId(), ales, &Db(), false},
        {"folder onto itself", 5, pale.GetId(), pale, &Db(), true},
        {"folder into its subfolder", 5, pale.GetId(), ipa, &Db(), true},
        {"copy of a folder into its subfolder", 6, pale.GetId(), ipa, &Db(), true},
        {"another database", 5, recipe.GetId(), Root(other, RecipeField::TypeId), &other.GetDb(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cmd = Command(5, c.kind, ales);
        Select(*cmd, {c.item});
        cmd->targetDb = c.targetDb;
        cmd->targetTable = c.target.GetId();
        const size_t mark = TxMark(Recipes());
        // The answer must be scripted before the submit, because the message is asked during it. A
        // silent case scripts none, and the Pending check below shows that a scripted one was used
        // up.
        if (c.message) Answers().Press(4);
        EXPECT_FALSE(doc->Submit(cmd.get()));
        if (c.message) {
            ASSERT_FALSE(Answers().Asked().empty());
            EXPECT_EQ(Answers().Asked().back().message, "Can't move a folder into itself or one of its subfolders");
            EXPECT_EQ(Answers().Asked().back().caption, "Message");
        }
        EXPECT_EQ(Answers().Pending(), 0u);
        EXPECT_TRUE(doc->GetUndoList().empty());
        EXPECT_EQ(TxSince(Recipes(), mark), std::vector<int>{});
        // The order counts as well: Pale was put into Ales before the recipe.
        EXPECT_EQ(ales.TableItems(), (std::vector<int>{pale.GetId(), recipe.GetId()}));
        EXPECT_EQ(pale.TableItems(), std::vector<int>{ipa.GetId()});
        EXPECT_EQ(SelectionItems(*cmd), std::vector<int>{c.item});
    }
    // The asked messages add up over the loop, and three of the six cases have a message.
    EXPECT_EQ(Answers().Asked().size(), 3u) << "each refused folder move tells once";
    ExpectFilesMatchMemory();
}

TEST_F(CommandTest, CommandsNotOfThisBuildAreNeitherDoneNorKept) {
    for (int id : {8773, 8785}) {
        auto cmd = Command(id, 0, Hops());
        // The folder and the selection are valid, so the refusal rests on the command id alone.
        Select(*cmd, {Hop(0).GetId()});
        EXPECT_FALSE(doc->Submit(cmd.get())) << id;
    }
    EXPECT_TRUE(doc->GetUndoList().empty());
}

// ---------------------------------------------------------------------------------------------
// Hints for the views.

TEST_F(CommandTest, DeletingSelectsTheRowBeforeTheFirstSelectedOne) {
    const struct {
        int firstRow;
        int selectedAfter;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstRow);
        auto cmd = Command(7370, 4, Hops());
        // The first selected row is a hint given apart from the items: each round deletes the
        // current Hop(0), whatever row is named.
        Select(*cmd, {Hop(0).GetId()}, c.firstRow);
        ASSERT_TRUE(Submit(cmd));
        const BCommand& kept = *doc->GetUndoList().back();
        // The row is one less than the first selected one but not below 0, so 4 gives 3, while 1,
        // 0 and -1 all give 0.
        EXPECT_EQ(kept.selectRowAfter, c.selectedAfter);
        EXPECT_EQ(kept.selectRecordAfter, 0);
    }
}

TEST_F(CommandTest, ClearingSeveralInventoryAmountsRestoresEachExactly) {
    std::vector<int> hops;
    // A third has no short decimal form, so rounding on the way would show. The 0 shows that an
    // item without stock still takes its place in the saved values.
    const double amounts[] = {1.0 / 3, 250.125, 0};
    for (int i = 0; i < 3; ++i) {
        BData hop = NewHop("Stock", amounts[i]);
        Hops().TableAddItem(hop.GetId());
        hops.push_back(hop.GetId());
    }
    // The folder of the command is table 7488, while the selected hops are items of the hops
    // table.
    auto cmd = Command(7489, 4, Record(Db().GetTable(7488)));
    Select(*cmd, hops, 2);
    // A submitted command lives on in the undo list, so this pointer can still be read after the
    // submit and the undo.
    BCommand* kept = cmd.get();
    ASSERT_TRUE(Submit(cmd));
    ASSERT_TRUE(kept->savedValues.has_value());
    EXPECT_EQ(*kept->savedValues, std::vector<double>(std::begin(amounts), std::end(amounts)));
    for (int hop : hops) EXPECT_EQ(Record(hop).GetDouble(GenericId::Inventory), 0.0);
    EXPECT_EQ(kept->selectRowAfter, 1);
    ASSERT_TRUE(doc->Undo());
    // The undo uses up the saved values, so the command holds them only while it is done.
    EXPECT_FALSE(kept->savedValues.has_value());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Record(hops[i]).GetDouble(GenericId::Inventory), amounts[i]);
    EXPECT_EQ(kept->selectRecordAfter, -1) << "several items: the selection again";
    ExpectFilesMatchMemory();
    // Nothing selected: nothing to clear, nothing kept.
    auto none = Command(7489, 4, Hops());
    EXPECT_FALSE(doc->Submit(none.get()));
}

// ---------------------------------------------------------------------------------------------
// The clipboard file.

TEST_F(CommandTest, PasteAfterCopyWorksAndARestartLeavesNothingToPaste) {
    auto copy = Command(7367, 0, Hops());
    Select(*copy, {Hop(0).GetId(), Hop(1).GetId()});
    ASSERT_TRUE(Submit(copy));
    // The check takes the type of what was copied and the type of the target table, not the tables
    // themselves.
    EXPECT_TRUE(doc->CanPaste(doc->clipboardType, HopsField::TypeId));
    EXPECT_FALSE(doc->CanPaste(doc->clipboardType, 7406)) << "hops never paste into the grains";

    // The paste as the dispatcher builds it: the file read into a fresh selection, added.
    const int size = Hops().TableSize();
    auto paste = Command(7368, 1, Hops());
    BData selection(&Db(), Db().NewTable(1, HopsField::TypeId, L"Selections", false, 16));
    ASSERT_EQ(doc->ReadClipboardFile(selection), 2);
    EXPECT_EQ(selection.GetInt(Fid::OwnData), 0) << "the pasted records are not the selection's";
    paste->selectionTable = selection.GetId();
    paste->selectionCount = 2;
    // A paste names its first record as the current item besides the whole selection.
    paste->currentItem = selection.TableGetAt(0);
    ASSERT_TRUE(Submit(paste));
    EXPECT_EQ(Hops().TableSize(), size + 2);
    // Pasted records go to the end in the order they were copied, so the old size is the index of
    // the copy of Hop(0).
    EXPECT_EQ(Record(Hops().TableGetAt(size)).GetName(), Hop(0).GetName());
    ExpectFilesMatchMemory();

    // Making a new document removes the clipboard file and starts with type 0. The CanPaste check
    // below passes a matching pair of types and is still refused, as there is no file to paste
    // from.
    auto restarted = MakeDocument();
    EXPECT_FALSE(wxFileExists(restarted->GetClipboardPath()));
    EXPECT_EQ(restarted->clipboardType, 0);
    EXPECT_FALSE(restarted->CanPaste(HopsField::TypeId, HopsField::TypeId));
    BData empty(&restarted->GetDb(), restarted->GetDb().NewTable(1, HopsField::TypeId, L"Selections", false, 16));
    EXPECT_EQ(restarted->ReadClipboardFile(empty), 0);
}

TEST_F(CommandTest, CopiedRecipesPasteIntoTheCloudListAndSearchResultsCopyAsRecipes) {
    // The results table has a type of its own, 8890, but holds a recipe. The clipboard takes the
    // recipe type, which is why the copy can be pasted among recipes.
    BData results(&Db(), Db().NewTable(8890, 8890, L"Results", false, 16));
    results.TableAppend(Recipes().TableGetAt(0));
    ASSERT_TRUE(doc->CopyToClipboardFile(results));
    EXPECT_EQ(doc->clipboardType, RecipeField::TypeId);
    const struct {
        int target;
        // Recipes go into recipe folders and into lists of type 8717, but not back into search
        // results.
        bool paste;
    } cases[] = {{RecipeField::TypeId, true}, {8717, true}, {HopsField::TypeId, false}, {8890, false}};
    for (const auto& c : cases) EXPECT_EQ(doc->CanPaste(doc->clipboardType, c.target), c.paste) << c.target;
}

TEST_F(CommandTest, CopyingAFolderLeavesItsPendingChangesForTheNextSave) {
    BData ales = NewFolder(Recipes(), "Ales");
    Db().NoteTableChange(ales.GetId());  // a change no log entry covers
    auto copy = Command(7367, 0, Recipes());
    Select(*copy, {ales.GetId()});
    ASSERT_TRUE(Submit(copy));
    EXPECT_EQ(doc->clipboardType, RecipeField::TypeId) << "a folder of recipes copies as recipes";
    // The copy writes the folder out, but to the clipboard file. If that cleared the mark, the
    // change noted above would be lost to the next save.
    EXPECT_TRUE(Db().HasUnloggedChange(ales.GetId()));
    EXPECT_TRUE(Recipes().HasUnsavedChanges());
}

// ---------------------------------------------------------------------------------------------
// Archiving on the shipped options.

TEST_F(CommandTest, RecipesAreArchivedWithTheReasonOfTheirChangeAndTheFolderTheyAreIn) {
    BData archive = Root(*doc, ArchiveField::TypeId);
    BData lagers = NewFolder(Recipes(), "Lagers");
    BData dark = NewFolder(lagers, "Dark");
    const struct {
        const char* name;
        int option;
        int reason;
        // A function rather than a finished command, because each case is submitted twice, with
        // the option off and on, and each submit needs a new command with its own record.
        std::function<std::unique_ptr<BCommand>()> build;
        const char* location;
    } cases[] = {
        {"edit", 9083, 9064,
         [&] {
             BData recipe = NewRecipe(dark, "Schwarzbier");
             auto cmd = Command(5030, 3, dark);
             cmd->currentItem = recipe.GetId();
             // The duplicate is left as it is: an edit is archived even when the content stays the
             // same.
             cmd->value = recipe.Duplicate();
             return cmd;
         },
         "/Lagers/Dark/"},
        {"delete", 9093, 9065,
         [&] {
             auto cmd = Command(7370, 4, lagers);
             Select(*cmd, {NewRecipe(lagers, "Helles").GetId()});
             return cmd;
         },
         "/Lagers/"},
        {"add", 9091, 9066,
         [&] {
             // This case and the next three share option 9091. The command id alone tells their
             // reasons apart: 5035 gives 9066, 7368 gives 9071, 7442 gives 9070 and 7898 gives
             // 9077.
             auto cmd = Command(5035, 1, Recipes());
             cmd->currentItem = Db().NewRecordById(RecipeField::TypeId);
             return cmd;
         },
         "/"},
        {"paste", 9091, 9071,
         [&] {
             auto cmd = Command(7368, 1, Recipes());
             cmd->currentItem = Db().NewRecordById(RecipeField::TypeId);
             return cmd;
         },
         "/"},
        {"new recipe", 9091, 9070,
         [&] {
             auto cmd = Command(7442, 1, lagers);
             cmd->currentItem = Db().NewRecordById(RecipeField::TypeId);
             return cmd;
         },
         "/Lagers/"},
        {"brew log", 9091, 9077,
         [&] {
             auto cmd = Command(7898, 1, dark);
             cmd->currentItem = Db().NewRecordById(RecipeField::TypeId);
             return cmd;
         },
         "/Lagers/Dark/"},
        {"move", 9085, 9076,
         [&] {
             auto cmd = Command(5, 5, lagers);
             Select(*cmd, {NewRecipe(lagers, "Bock").GetId()});
             cmd->targetDb = &Db();
             // The archive names the folder the recipe ends up in, so the move from Lagers to Dark
             // gives the path of Dark.
             cmd->targetTable = dark.GetId();
             return cmd;
         },
         "/Lagers/Dark/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text would let the comparison of the reasons below pass without showing
        // anything.
        ASSERT_FALSE(ResourceText(c.reason).empty());
        for (const bool on : {false, true}) {
            Corekit::GetOptions().SetInt(c.option, on ? 1 : 0);
            const int entries = archive.TableSize();
            auto cmd = c.build();
            ASSERT_TRUE(Submit(cmd));
            // With the option off the archive keeps its size; with it on it grows by exactly one,
            // and the new entry sits at the old size.
            ASSERT_EQ(archive.TableSize(), entries + (on ? 1 : 0)) << on;
            if (!on) continue;
            BData entry(&Db(), archive.TableGetAt(entries));
            EXPECT_EQ(entry.GetStringValue(ArchiveField::Reason), ResourceText(c.reason));
            EXPECT_EQ(entry.GetStringValue(ArchiveField::Location), c.location);
            EXPECT_TRUE(Recipes().GetInt(Fid::Dirty)) << "the recipe table is marked";
        }
    }
    // Other records are never archived.
    auto hop = Command(7370, 4, Hops());
    // The loop left each option at 1, so the hop is kept out of the archive by its type and not by
    // a setting.
    Select(*hop, {Hop(0).GetId()});
    const int entries = archive.TableSize();
    ASSERT_TRUE(Submit(hop));
    EXPECT_EQ(archive.TableSize(), entries);
}

TEST_F(CommandTest, TheShippedOptionsArchiveEveryChangeOfARecipe) {
    // Going by the cases above, 9083 covers edits, 9085 moves, 9091 the ways of adding and 9093
    // deletions.
    for (int option : {9083, 9085, 9091, 9093}) EXPECT_EQ(Corekit::GetOptions().GetInt(option), 1) << option;
}

// ---------------------------------------------------------------------------------------------
// Folder paths.

TEST_F(CommandTest, AFolderPathNamesEveryFolderFromTheRecipes) {
    BData a = NewFolder(Recipes(), "A");
    // The search meets this folder before B and must drop its name again, or the path of B would
    // come out as /A/Decoy/B/.
    NewFolder(a, "Decoy");
    BData b = NewFolder(a, "B");
    // A folder of recipes that is never put into the tree, so no path leads to it.
    BData elsewhere(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
    EXPECT_EQ(doc->GetFolderPath(nullptr, Recipes().GetId()), "/");
    EXPECT_EQ(doc->GetFolderPath(nullptr, a.GetId()), "/A/");
    EXPECT_EQ(doc->GetFolderPath(nullptr, b.GetId()), "/A/B/");
    // The same answer as for the recipe table itself: a caller can't tell a folder not found from
    // the root by the path.
    EXPECT_EQ(doc->GetFolderPath(nullptr, elsewhere.GetId()), "/") << "a folder not found";
    elsewhere.Delete();
}

// ---------------------------------------------------------------------------------------------
// Views and the frame.

class FakeFrame : public SFrame, public DocumentFrame {
public:
    explicit FakeFrame(SDocument* doc) : SFrame(nullptr, "Kettlewise", doc) {}
    // Only counts, so a test can tell how often the document asked for a new tree.
    void RefillFolderTree() override { ++refills; }
    int refills = 0;
};

// An editor of one record, as far as the document looks at it.
class RecordEditor : public SView {
public:
    RecordEditor(wxWindow* parent, int type, int record) : SView(parent, wxID_ANY, type), m_record(record) {}
    // Ties the view to its record; deleting that record, or a folder holding it, closes the view.
    int GetEditorRecord() const override { return m_record; }

private:
    int m_record;
};

// Runs the command tests with a frame attached. The frame is built on the document, so it is made
// after the base SetUp and gone before the base TearDown.
class ViewCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        frame = new FakeFrame(doc.get());
        doc->frame = frame;
    }
    void TearDown() override {
        // Detached first, so the document holds no pointer to a frame that is being destroyed.
        doc->frame = nullptr;
        frame->Destroy();
        // Views and the frame go after the current event.
        for (int i = 0; i < 3; ++i) {
            // Several rounds, as handling one event can queue another.
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
        CommandTest::TearDown();
    }
    RecordEditor* OpenEditor(int type, int record) {
        // In a panel: a view placed directly in a frame closes the frame with it.
        auto* view = new RecordEditor(new wxPanel(frame), type, record);
        // Registers the view with the document, which is what IsWindowOpen goes by.
        doc->AddWindow(view);
        return view;
    }
    FakeFrame* frame = nullptr;
};

TEST_F(ViewCommandTest, DeletingRecordsClosesTheirEditorsWithoutStoringAndRefillsTheTree) {
    BData ales = NewFolder(Recipes(), "Ales");
    BData inner = NewRecipe(ales, "Inside");
    BData hop = Hop(0);
    RecordEditor* hopEditor = OpenEditor(HopsField::TypeId, hop.GetId());
    RecordEditor* recipeEditor = OpenEditor(RecipeField::TypeId, inner.GetId());
    RecordEditor* otherEditor = OpenEditor(HopsField::TypeId, Hop(1).GetId());

    auto cmd = Command(7370, 4, Hops());
    Select(*cmd, {hop.GetId()});
    ASSERT_TRUE(Submit(cmd));
    // A closed view is destroyed only after the current event, so its flag can still be read here.
    // It tells the view to go without storing its record.
    EXPECT_TRUE(hopEditor->discard);
    EXPECT_FALSE(doc->IsWindowOpen(hopEditor));
    EXPECT_TRUE(doc->IsWindowOpen(otherEditor));
    // One refill for each delete command, even when the deleted record is a hop and not a folder.
    EXPECT_EQ(frame->refills, 1);

    // A folder: the views of what it holds, at any depth.
    auto folder = Command(7370, 4, Recipes());
    Select(*folder, {ales.GetId()});
    ASSERT_TRUE(Submit(folder));
    EXPECT_FALSE(doc->IsWindowOpen(recipeEditor));
    EXPECT_TRUE(doc->IsWindowOpen(otherEditor));
    EXPECT_EQ(frame->refills, 2);
}

TEST_F(ViewCommandTest, ALibraryRecordEditedInADialogIsSubmittedOnOkAndDroppedOnCancel) {
    BData hop = Hop(0);
    const struct {
        int button;
        bool kept;
    } cases[] = {{SPanel::kCancelId, false}, {SPanel::kOkId, true}};
    // Cancel comes first: it must leave the hop and the undo list as they were, so that the
    // accepted edit then counts as the only one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int button = c.button;
        // Answers the dialog with the button of the case instead of showing it. The previous
        // runner is put back right after the call.
        ModalRunner previous = SetModalRunner([button](wxDialog&) { return button; });
        auto cmd = Command(5030, 3, Hops());
        cmd->currentItem = hop.GetId();
        const size_t blocks = Db().BlockCount();
        const size_t mark = TxMark(Hops());
        const bool kept = doc->EditLibraryRecordInDialog(cmd.get());
        SetModalRunner(previous);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(doc->GetUndoList().size(), c.kept ? 1u : 0u);
        if (kept) {
            // An accepted command now belongs to the undo list, so cmd must give it up or it would
            // be deleted twice. A cancelled one stays with cmd and is freed there.
            cmd.release();
            EXPECT_EQ(TxSince(Hops(), mark), std::vector<int>{TxEdit});
        } else {
            EXPECT_EQ(Db().BlockCount(), blocks) << "the duplicate is freed";
        }
    }
}
}  // namespace
