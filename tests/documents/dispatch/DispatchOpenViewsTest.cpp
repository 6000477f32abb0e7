// Opening views: the open mode and where a view is placed, records, folders and new records,
// the modal dialogs of library records, and what the dispatcher asks before it changes the
// library. The options come from the shipped resources, at their defaults unless a test sets them.
#include <wx/dialog.h>
#include <wx/filename.h>

#include "brewing/HopsSchema.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Help.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SPanelPreview.h"
#include "support/TestSupport.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace dispatch_open_views_test {
using testsupport::Answers;
using testsupport::Failures;

// The option's value, the modifier held and the command: the mode the view opens in.
struct ModeCase {
    // The default placement the user has set: 0 is the same tab, 1 a new tab, 2 a window of its
    // own. The expected mode below uses the same three numbers.
    int option;
    // The keys held while the command is issued, 0 for none. A modifier turns the option's mode
    // into another one; the row with 3 expects the option's own mode back.
    int modifier;
    // 5030 leaves the choice to the option and the modifier. 7871 gives mode 1 and 7870 gives mode
    // 2 in each row that uses them, whatever the other two fields say.
    int command;
    int mode;
};

class OpenModeTest : public DispatchTest, public testing::WithParamInterface<ModeCase> {};

// Asks GetOpenMode directly instead of running the command, so no view is opened and the rule is
// tested apart from the placing. Five options, one for each kind of view, have to follow the same
// rule.
TEST_P(OpenModeTest, TheOptionTurnedByTheModifierOrForcedByTheCommand) {
    const ModeCase c = GetParam();
    for (int option : {7548, 7549, 7550, 7551, 7562}) {
        // The default has to be read before SetOption overwrites it. Each pass of the loop handles
        // a different option, so an earlier pass can't have changed the one read here.
        EXPECT_EQ(Corekit::GetOptions().GetInt(option), 0) << option << " opens in the same tab by default";
        SetOption(option, c.option);
        auto cmd = FrameCommand(c.command);
        cmd->modifier = c.modifier;
        EXPECT_EQ(doc->GetOpenMode(*cmd, option), c.mode) << option;
    }
}

constexpr int kShift = ModifierShift;
constexpr int kCtrl = ModifierCommand;
// Shift asks for a window of its own and Command for a new tab; when the option already says that,
// the modifier turns it back to the same tab. So option 1 with Shift gives 2, but option 2 with
// Shift gives 0; option 0 with Command gives 1, but option 1 with Command gives 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, OpenModeTest,
    testing::Values(ModeCase{0, 0, 5030, 0}, ModeCase{1, 0, 5030, 1}, ModeCase{2, 0, 5030, 2},
                    ModeCase{0, kShift, 5030, 2}, ModeCase{1, kShift, 5030, 2}, ModeCase{2, kShift, 5030, 0},
                    ModeCase{0, kCtrl, 5030, 1}, ModeCase{1, kCtrl, 5030, 0}, ModeCase{2, kCtrl, 5030, 1},
                    ModeCase{0, 0, 7871, 1}, ModeCase{2, kShift, 7871, 1}, ModeCase{0, kShift, 7871, 1},
                    ModeCase{0, 0, 7870, 2}, ModeCase{1, kCtrl, 7870, 2}, ModeCase{2, kShift, 7870, 2},
                    ModeCase{1, 3, 5030, 1}));

class OpenViewsTest : public DispatchTest {};

TEST_F(OpenViewsTest, PlacementIsTheSameTabANewTabAfterTheCurrentOneOrAFrameOfItsOwn) {
    // Three tabs, the first one current: a new tab goes right after it.
    for (int table : {7403, 7406, 7426}) {
        // Lists have their own option. At its default of 0 the three lists would share one tab
        // instead of making three.
        SetOption(7548, 1);
        ASSERT_TRUE(Process(FrameCommand(table)));
    }
    RunPending();
    // With the first of three tabs current, a tab inserted after it gets index 1, while one merely
    // appended would get index 3. Only this makes the two outcomes differ.
    frame->notebook->SelectPage(frame->notebook->GetKit()->GetPage(0));
    const struct {
        int mode;
        const char* placement;
    } cases[] = {{1, "new tab"}, {0, "same tab"}, {2, "own window"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        SetOption(7551, c.mode);
        // Each case needs a recipe not yet open: opening one that has an editor brings that editor
        // forward and records no placement.
        const BData recipe = NewRecipe(Recipes(), c.placement);
        ASSERT_TRUE(Process(OpenCommand(5030, recipe)));
        RunPending();
        EXPECT_EQ(frame->placements.back(), c.placement);
        // Looks the editor up by view type and record rather than by tab, so that the same line
        // finds it in the notebook and in a frame of its own.
        SView* editor = doc->FindView(7372, recipe.GetId(), 0x08);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->openMode, c.mode);
        if (c.mode == 1) {
            EXPECT_TRUE(editor->openAfterCurrent);
            EXPECT_EQ(frame->TopOfTab(1), editor) << "inserted right after the current tab";
            EXPECT_EQ(frame->TabCount(), 4u);
        }
        if (c.mode == 0) {
            EXPECT_EQ(frame->TopOfTab(frame->CurrentTab()), editor);
        }
        if (c.mode == 2) {
            // A view in the notebook has no frame as its direct parent, so the parent's type tells
            // the two placements apart.
            EXPECT_TRUE(dynamic_cast<SFrame*>(editor->GetParent()));
        }
    }
}

TEST_F(OpenViewsTest, EditorGroupsSwapBetweenTheNotebookAndAFrameOfItsOwn) {
    // Group 7380 belongs to the notebook and 8268 to a separate frame. Modes 0 and 1 turn 8268
    // into 7380, and mode 2 turns 7380 into 8268. A group that already fits stays, and so does
    // 7372, the recipe editor's, which has no counterpart.
    const struct {
        int group;
        int mode;
        int placed;
    } cases[] = {{8268, 0, 7380}, {8268, 1, 7380}, {7380, 2, 8268}, {8268, 2, 8268}, {7372, 1, 7372}, {7372, 2, 7372}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " in mode " << c.mode);
        SetOption(7549, c.mode);
        // The view is created as a child of the frame. wxWidgets parents destroy their children,
        // so the test doesn't delete it.
        auto* view = new SView(frame, SDocument::NewWindowId());
        view->groupId = c.group;
        auto cmd = FrameCommand(7408);
        // A focus id other than zero, so that the 0 expected afterwards shows that PlaceView reset
        // it.
        cmd->focusId = 77;
        doc->PlaceView(view, *cmd, 7549);
        EXPECT_EQ(view->groupId, c.placed);
        EXPECT_EQ(cmd->focusId, 0);
    }
}

TEST_F(OpenViewsTest, AHopsRecordInADialogIsStoredByOkAsOneUndoableEditAndLeftAloneByCancel) {
    // Mode 2 means a dialog for a library record, not a window of its own as it does for a recipe.
    SetOption(7550, 2);
    BData hop = Hop(0);
    const double alpha = hop.GetDouble(HopsField::Alpha);
    const size_t blocks = Db().BlockCount();
    // Taken once for both halves. Cancel must log nothing, so after OK the same mark has to show
    // exactly one edit.
    const size_t mark = TxMark(Hops());
    {
        // The script changes the pane's working copy before it cancels. Without that change, an
        // untouched alpha afterwards wouldn't prove that Cancel discards anything.
        ModalRunner previous = Modal(SPanel::kCancelId, [](SPanel& pane) {
            pane.GetWorkingCopy().SetDouble(HopsField::Alpha, 42.5);
            pane.TransferData(false);
        });
        EXPECT_TRUE(Process(OpenCommand(5030, hop)));
        // The runner is put back at once, or the next dialog would be answered by this script.
        SetModalRunner(previous);
    }
    EXPECT_TRUE(frame->placements.empty()) << "a dialog, not a view";
    EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Alpha), alpha);
    EXPECT_TRUE(doc->GetUndoList().empty());
    EXPECT_EQ(TxSince(Hops(), mark), std::vector<int>{});
    EXPECT_EQ(Db().BlockCount(), blocks) << "the duplicate is freed";

    ModalRunner previous = Modal(SPanel::kOkId, [](SPanel& pane) {
        pane.GetWorkingCopy().SetDouble(HopsField::Alpha, 42.5);
        pane.TransferData(false);
    });
    EXPECT_TRUE(Process(OpenCommand(5030, hop)));
    SetModalRunner(previous);
    EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Alpha), 42.5);
    ASSERT_EQ(doc->GetUndoList().size(), 1u);
    EXPECT_EQ(doc->GetUndoList().back()->opKind, 3);
    EXPECT_EQ(TxSince(Hops(), mark), std::vector<int>{TxEdit});
    // The undo has to bring back the alpha read before the first dialog, which shows that the edit
    // kept the old value.
    ASSERT_TRUE(doc->Undo());
    EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Alpha), alpha);
}

TEST_F(OpenViewsTest, AHopsRecordWithTheNewTabOptionOpensAnEditorRightAfterTheCurrentTab) {
    SetOption(7548, 1);
    ASSERT_TRUE(Process(FrameCommand(7403)));
    ASSERT_TRUE(Process(FrameCommand(7406)));
    RunPending();
    frame->notebook->SelectPage(frame->notebook->GetKit()->GetPage(0));
    // Two options are at work: 7548 gave the lists their own tabs, and 7550 decides how a library
    // record opens. Mode 1 gives an editor in a tab where mode 2 gives a dialog.
    SetOption(7550, 1);
    ASSERT_TRUE(Process(OpenCommand(5030, Hop(0))));
    RunPending();
    SView* editor = frame->TopOfTab(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEditorRecord(), Hop(0).GetId());
    EXPECT_EQ(editor->groupId, 7380) << "the editor group of the notebook";
}

TEST_F(OpenViewsTest, OpeningWhatIsAlreadyOpenBringsItsViewForward) {
    const BData recipe = FirstRecipe();
    ASSERT_TRUE(Process(OpenCommand(5030, recipe)));
    // Another view has to be active before the recipe is opened again; otherwise the editor would
    // be the active view even if the second command did nothing.
    SView* list = OpenList(7403);
    ASSERT_TRUE(Process(OpenCommand(5030, recipe)));
    RunPending();
    ASSERT_EQ(Views(7372).size(), 1u) << "no second editor of one recipe";
    EXPECT_EQ(frame->GetActiveView(), Views(7372)[0]);
    EXPECT_NE(frame->GetActiveView(), list);

    // A folder's list comes forward reloaded.
    BData ales = NewFolder(Recipes(), "Ales");
    ASSERT_TRUE(Process(OpenCommand(5030, ales)));
    RunPending();
    SView* folderList = frame->GetActiveView();
    ASSERT_NE(folderList, nullptr);
    EXPECT_EQ(folderList->GetListCtrl()->GetItemCount(), 0);
    // Added while the folder's list is open and showing no rows. The count of 1 below can only
    // come from a list that was filled again.
    NewRecipe(ales, "Mild");
    OpenList(7406);
    // A view brought forward isn't placed again, so the number of placements has to stay the same.
    const size_t placed = frame->placements.size();
    ASSERT_TRUE(Process(OpenCommand(5030, ales)));
    RunPending();
    EXPECT_EQ(frame->placements.size(), placed);
    EXPECT_EQ(frame->GetActiveView(), folderList);
    EXPECT_EQ(folderList->GetListCtrl()->GetItemCount(), 1);

    // And a record's report.
    ASSERT_TRUE(Process(OpenCommand(8948, Hop(1))));
    OpenList(7406);
    ASSERT_TRUE(Process(OpenCommand(8948, Hop(1))));
    RunPending();
    EXPECT_EQ(Views(8948).size(), 1u);
    EXPECT_EQ(frame->GetActiveView()->GetViewType(), 8948);
}

TEST_F(OpenViewsTest, AFolderFromTheTreeOpensInTheTabOfARecipeListElseInANewTab) {
    BData ales = NewFolder(Recipes(), "Ales");
    const struct {
        bool recipeTab;
        const char* placement;
    } cases[] = {{true, "same tab"}, {false, "new tab"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        // Gives each list opened below a tab of its own, so that the recipe list and the hops list
        // don't end up in one tab.
        SetOption(7548, 1);
        if (c.recipeTab) OpenList(RecipeField::TypeId);
        // Opened last, so the hops tab is current. With a recipe tab present the folder has to go
        // there and not into the current tab, which the check on CurrentTab confirms.
        OpenList(HopsField::TypeId);
        const int hopsTab = frame->CurrentTab();
        auto cmd = OpenCommand(5030, ales);
        cmd->rootTable = cmd->itemTable = Recipes().GetId();  // as the folder tree issues it
        ASSERT_TRUE(Process(cmd));
        RunPending();
        EXPECT_EQ(frame->placements.back(), c.placement);
        SView* active = frame->GetActiveView();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->GetListTable(), ales.GetId());
        if (c.recipeTab) {
            EXPECT_NE(frame->CurrentTab(), hopsTab);
        }
        while (frame->TabCount() > 0) frame->notebook->DestroyPage(frame->notebook->GetKit()->GetPage(0));
        // Finishes the closing of the tabs before the next case. The second case depends on it: a
        // recipe tab left from the first would take the folder, and the placement would be the
        // same tab again.
        RunPending();
    }
}

TEST_F(OpenViewsTest, ANewRecipeCopiesTheDefaultRecipeTakesTheClocksDateAndIsStoredByOk) {
    BSchema* recipes = Db().FindSchema(RecipeField::TypeId);
    ASSERT_NE(recipes->GetDefaultRecord(), 0) << "DefRecipe.kwopt is shipped";
    // The default record is only read for comparison; the new recipe lives in the form's working
    // copy until OK stores it.
    const BData model(&Db(), recipes->GetDefaultRecord());
    ASSERT_TRUE(Process(FrameCommand(7442)));
    RunPending();
    SView* editor = frame->GetActiveView();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetForm(), nullptr);
    BData& copy = editor->GetForm()->GetWorkingCopy();
    EXPECT_EQ(copy.GetName(), model.GetName());
    EXPECT_DOUBLE_EQ(copy.GetDouble(RecipeField::BatchSize), model.GetDouble(RecipeField::BatchSize));
    int64_t brewDate = 0;
    copy.GetDate(7178, brewDate);
    // Both times are in milliseconds and are compared in whole seconds, so a fraction lost in
    // storing the date doesn't matter: 5000 and 5999 both count as 5.
    EXPECT_EQ(brewDate / 1000, testsupport::kTestNowMs / 1000);
    EXPECT_EQ(editor->groupId, 7372);

    copy.SetString(RecipeField::Name, wxString("Harvest Ale"));
    editor->GetForm()->TransferData(false);
    // The mark and the size are taken after the editor has opened, so what is counted from here on
    // comes from OK alone.
    const size_t mark = TxMark(Recipes());
    const int before = Recipes().TableSize();
    wxCommandEvent ok(wxEVT_MENU, SView::kOk);
    ok.SetEventObject(editor);
    editor->ProcessWindowEvent(ok);
    RunPending();
    ASSERT_EQ(Recipes().TableSize(), before + 1);
    // Rows count from zero, so the old size is the index of the record just added: with 12 rows
    // before, the new one is row 12.
    EXPECT_EQ(Record(Recipes().TableGetAt(before)).GetName(), "Harvest Ale");
    EXPECT_EQ(TxSince(Recipes(), mark), std::vector<int>{TxAdd});
}

TEST_F(OpenViewsTest, ANewFolderIsNamedByTheUserAndAnEmptyNameMakesNone) {
    const size_t mark = TxMark(Recipes());
    const int before = Recipes().TableSize();
    // Answers are queued before the command runs, because the question is asked and answered
    // inside Process.
    Answers().Type("");
    EXPECT_TRUE(Process(FrameCommand(7456)));
    EXPECT_EQ(Recipes().TableSize(), before);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    const Question& asked = Answers().Asked()[0];
    EXPECT_EQ(asked.kind, QuestionKind::Text);
    // The prompt has to offer the default folder name from the resources, though the answer given
    // is empty.
    EXPECT_EQ(asked.value, ResourceText(6745));
    wxString caption;
    GetResourceText(7456, Fid::ResShortName, caption);
    EXPECT_EQ(asked.caption, caption);

    Answers().Type("Lagers");
    EXPECT_TRUE(Process(FrameCommand(7456)));
    ASSERT_EQ(Recipes().TableSize(), before + 1);
    EXPECT_EQ(Record(Recipes().TableGetAt(before)).TGetName(), "Lagers");
    // The command ran twice since the mark, yet one entry is logged: the empty name stored
    // nothing.
    EXPECT_EQ(TxSince(Recipes(), mark), std::vector<int>{TxAddFolder});
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
}

TEST_F(OpenViewsTest, EveryToolCommandOpensAnotherViewOfTheOneToolRecord) {
    // A build with one calculator: its type stands in for the tool layer's.
    DocumentBuilders builders;
    builders.tools = {[](BDb* db) { (new BSchema(db, 7408, "Tool.Temperature"))->AddText(100, "ToolName", ""); }};
    // The frame outlives the document here. The old document lets go of it before reset destroys
    // it, and both pointers are then set anew; until that is done, frame->document points to a
    // document that no longer exists.
    doc->frame = nullptr;
    doc.reset(new KWDocument(builders, DataFolder()));
    doc->frame = frame;
    frame->document = doc.get();
    for (int round = 0; round < 2; ++round) {
        // Asks for a new tab, so the two runs of the command give two views side by side.
        SetOption(7549, 1);
        ASSERT_TRUE(Process(FrameCommand(7408)));
    }
    RunPending();
    std::vector<SView*> tools = Views(7408);
    ASSERT_EQ(tools.size(), 2u);
    // Two views but one record: the second command has to find the tool's record made earlier and
    // not create another.
    EXPECT_EQ(tools[0]->GetEditorRecord(), tools[1]->GetEditorRecord());
    EXPECT_EQ(tools[0]->groupId, 7380);
    EXPECT_EQ(tools[0]->GetCommand()->opKind, 2) << "the view keeps its command";
    // A calculator this build lacks opens nothing.
    EXPECT_FALSE(Process(FrameCommand(7409)));
    // The missing calculator is reported by an assertion as well as by the false result. The one
    // expected is counted and then cleared.
    EXPECT_EQ(Failures().assertions.size(), 1u);
    Failures().Clear();
    while (frame->TabCount() > 0) frame->notebook->DestroyPage(frame->notebook->GetKit()->GetPage(0));
    RunPending();
}

// The calendar view holds the command that opened it as long as it lives, in a tab or in a frame
// of its own; a second command only brings it forward. Closing the view frees the command: the
// sanitizer finds no leak and no second free.
TEST_F(OpenViewsTest, TheCalendarViewKeepsTheCommandThatOpenedIt) {
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        SetOption(7551, mode);
        auto cmd = FrameCommand(7501);
        // The address is taken before Process takes the command over. It may be read only while
        // the calendar lives, as closing the view frees the command; nothing uses it after
        // CloseViews.
        const BCommand* opening = cmd.get();
        ASSERT_TRUE(Process(cmd));
        RunPending();
        const std::vector<SView*> calendars = Views(7501);
        ASSERT_EQ(calendars.size(), 1u);
        SView* calendar = calendars[0];
        ASSERT_EQ(calendar->GetCommand(), opening);
        EXPECT_EQ(opening->commandId, 7501);
        EXPECT_EQ(opening->opKind, 2);
        EXPECT_EQ(opening->frame, frame);

        ASSERT_TRUE(Process(FrameCommand(7501)));
        RunPending();
        // Comparing the lists of pointers shows both that no second calendar was made and that the
        // first wasn't replaced by a new one.
        EXPECT_EQ(Views(7501), calendars) << "the open calendar came forward";
        EXPECT_EQ(calendar->GetCommand(), opening);
        // The second mode needs a start without a calendar: one still open would be brought
        // forward and never placed in mode 2.
        CloseViews();
        EXPECT_TRUE(Views(7501).empty());
    }
}

TEST_F(OpenViewsTest, AnInventoryRowOpensItsInventoryDialogAndAnArchiveEntryItsReport) {
    BData hop = Hop(0);
    BData inventory = Root(*doc, 7488);
    auto cmd = OpenCommand(5030, hop);
    // The root table decides what opens. The record is an ordinary hop, but reached through the
    // inventory it gets the inventory dialog instead of the hop's own.
    cmd->rootTable = inventory.GetId();
    wxString title;
    // The script holds a reference to title, so it must be taken out again before title goes out
    // of scope.
    ModalRunner previous = SetModalRunner([&title](wxDialog& dialog) {
        title = dialog.GetTitle();
        return static_cast<int>(SPanel::kCancelId);
    });
    EXPECT_TRUE(Process(cmd));
    SetModalRunner(previous);
    EXPECT_EQ(title, ResourceText(6809));
    EXPECT_TRUE(frame->placements.empty());
    EXPECT_TRUE(recording->executed.empty()) << "Cancel changes nothing";
}

TEST_F(OpenViewsTest, DeleteAsksOnTheShippedOptionAndNoKeepsEverything) {
    EXPECT_EQ(Corekit::GetOptions().GetInt(8243), 0) << "the question is off as shipped";
    SetOption(8243, 1);
    SView* list = OpenList(HopsField::TypeId);
    const BData hop = Hop(0);
    const int before = Hops().TableSize();
    auto no = ViewCommand(7370, list);
    Select(*no, {hop.GetId()});
    // 8 is the answer No and 2, further down, is Yes. The same selection is sent both times, so
    // only the answer makes the difference.
    Answers().Press(8);
    EXPECT_TRUE(Process(no));
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8245));
    EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(8246));
    EXPECT_EQ(Hops().TableSize(), before);
    EXPECT_TRUE(recording->executed.empty());

    auto yes = ViewCommand(7370, list);
    Select(*yes, {hop.GetId()});
    Answers().Press(2);
    EXPECT_TRUE(Process(yes));
    EXPECT_EQ(Hops().TableSize(), before - 1);
    EXPECT_EQ(doc->GetUndoList().size(), 1u);

    // Deleting from the inventory list zeroes amounts instead.
    SetOption(8243, 0);
    auto inventory = FrameCommand(7370);
    Select(*inventory, {Hop(0).GetId()});
    // The item table turns the delete into another command: the last one executed is 7489, not
    // 7370.
    inventory->itemTable = Root(*doc, 7488).GetId();
    EXPECT_TRUE(Process(inventory));
    ASSERT_FALSE(recording->executed.empty());
    EXPECT_EQ(recording->executed.back(), 7489);
}

TEST_F(OpenViewsTest, RenameAsksForTheNameAndAnEmptyAnswerChangesNothing) {
    BData hop = Hop(0);
    const wxString name = hop.GetName();
    const struct {
        const char* typed;
        // Null means that the old name has to stay.
        const char* after;
    } cases[] = {{"", nullptr}, {"Hallertau Blanc", "Hallertau Blanc"}};
    for (const auto& c : cases) {
        auto cmd = FrameCommand(7425);
        Select(*cmd, {hop.GetId()});
        cmd->itemTable = Hops().GetId();
        Answers().Type(c.typed);
        EXPECT_TRUE(Process(cmd));
        EXPECT_EQ(hop.GetName(), c.after ? wxString(c.after) : name);
        const Question& asked = Answers().Asked().back();
        EXPECT_EQ(asked.message, ResourceText(8449));
        EXPECT_EQ(asked.caption, ResourceText(8246));
        EXPECT_EQ(asked.value, name);
    }
    // Two renames were asked for, but only the one with a name leaves something to undo.
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
}

TEST_F(OpenViewsTest, SetPriceOffersThePriceWithTheCurrencyDecimals) {
    SView* list = OpenList(HopsField::TypeId);
    auto cmd = ViewCommand(8230, list);
    Select(*cmd, {Hop(0).GetId()});
    Answers().Type("");
    EXPECT_TRUE(Process(cmd));
    const Question& asked = Answers().Asked().back();
    wxString prompt;
    GetResourceText(8230, Fid::ResShortName, prompt);
    EXPECT_EQ(asked.message, prompt);
    EXPECT_EQ(asked.caption, ResourceText(8231));
    wxString proposed;
    // The expected proposal is built from the display value, not the stored one, and with the
    // decimals of the currency in use, so the test holds for whichever currency is set.
    FormatNumber(proposed, GetCurrencyDecimals(), 0, Hop(0).GetDisplayValue(7357));
    EXPECT_EQ(asked.value, proposed);
    EXPECT_TRUE(recording->executed.empty()) << "an empty answer sets nothing";

    auto priced = ViewCommand(8230, list);
    Select(*priced, {Hop(0).GetId()});
    Answers().Type("12.5");
    EXPECT_TRUE(Process(priced));
    // The whole list is compared: the earlier empty answer must have added nothing to it.
    ASSERT_EQ(recording->executed, std::vector<int>{8230});
}

TEST_F(OpenViewsTest, HelpShowsTheViewsTopicTheRecipeEditorsOrTheIndex) {
    ASSERT_TRUE(Process(OpenCommand(5030, FirstRecipe())));
    RunPending();
    SView* editor = frame->GetActiveView();
    // The shipped help pages: the browser gets the page of the topic asked for.
    const struct {
        SView* view;
        // The recipe editor has to lead to topic 7442. A command without a view leads to topic 0,
        // the index.
        int topic;
    } cases[] = {{editor, 7442}, {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        auto cmd = FrameCommand(7477);
        cmd->view = c.view;
        // The recorded pages add up over the cases, so each case checks that exactly one was
        // added.
        const size_t opened = urls.size();
        EXPECT_TRUE(Process(cmd));
        EXPECT_TRUE(Answers().Asked().empty());
        ASSERT_EQ(urls.size(), opened + 1);
        // The expected page comes from the same topic lookup the program has, so what is tested is
        // the choice of topic, not the names of the pages.
        const wxString page = wxFileName(GetHelpPagePath(GetHelpTopic(c.topic))).GetFullName();
        EXPECT_TRUE(urls.back().EndsWith("/help/" + page)) << urls.back();
    }
}

TEST_F(OpenViewsTest, PageSetupAnswersFromTheScriptWithTheMainFrameAsParent) {
    // Process has to report the command as handled whichever way the dialog is answered.
    for (int answer : {4, 16}) {
        Answers().Queue(QuestionKind::PageSetup, answer);
        EXPECT_TRUE(Process(FrameCommand(7859)));
        EXPECT_EQ(Answers().Asked().back().kind, QuestionKind::PageSetup);
        EXPECT_EQ(Answers().Asked().back().parent, frame);
    }
}

// Every preview the dispatcher opens finds its report templates in the document's report
// folders: a library list's, a recipe folder's and a record report's.
TEST_F(OpenViewsTest, PreviewsTakeTheirTemplatesFromTheReportFolders) {
    // Both conditions are needed: a bare template name that was never resolved fails the first,
    // and one resolved to the wrong folder fails the second.
    auto resolved = [](SPanelPreview* preview) {
        return preview && wxFileName(preview->GetTemplatePath()).IsAbsolute() && wxFileExists(preview->GetTemplatePath());
    };
    SView* hops = OpenList(HopsField::TypeId);
    ASSERT_NE(hops, nullptr);
    hops->GetListCtrl()->SelectItem(0, true);
    // Interface updates normally run when the event loop is idle. The test has no such moment
    // here, so it asks for the update itself after selecting the row.
    hops->UpdateWindowUI();
    EXPECT_TRUE(resolved(hops->GetListPreview())) << hops->GetListPreview()->GetTemplatePath();

    BData ales = NewFolder(Recipes(), "Ales");
    NewRecipe(ales, "Mild");
    ASSERT_TRUE(Process(OpenCommand(5030, ales)));
    RunPending();
    SView* folderList = frame->GetActiveView();
    ASSERT_TRUE(folderList && folderList->GetListCtrl());
    folderList->GetListCtrl()->SelectItem(0, true);
    folderList->UpdateWindowUI();
    EXPECT_TRUE(resolved(folderList->GetListPreview())) << folderList->GetListPreview()->GetTemplatePath();

    ASSERT_TRUE(Process(OpenCommand(8948, Hop(1))));
    RunPending();
    SView* report = frame->GetActiveView();
    ASSERT_TRUE(report && report->GetViewType() == 8948);
    EXPECT_TRUE(resolved(report->GetPreview())) << report->GetPreview()->GetTemplatePath();
}

// Placing an editor over the list it came from squeezes that list; the stored sash position is
// the user's and survives, and the list follows the sash again afterwards.
TEST_F(OpenViewsTest, AnEditorOpenedFromAListLeavesTheListsStoredSashAlone) {
    SetOption(7550, 0);
    // Both stored sash positions get a known value, so that a change made while the editor is
    // placed would show up as something other than 300.
    SetOption(7528, 300);
    SetOption(7529, 300);
    SView* hops = OpenList(HopsField::TypeId);
    ASSERT_TRUE(hops && hops->GetListPane());
    auto cmd = OpenCommand(5030, Hop(0));
    // The command names the list it was issued from, as a command from that list's own window
    // would.
    cmd->view = hops;
    ASSERT_TRUE(Process(cmd));
    RunPending();
    ASSERT_NE(frame->GetActiveView(), hops) << "the editor is on top";
    EXPECT_EQ(Corekit::GetOptions().GetInt(7528), 300);
    EXPECT_EQ(Corekit::GetOptions().GetInt(7529), 300);
    // Tracking has to be on again once the editor is in place, or the user's next move of the sash
    // would be missed.
    EXPECT_TRUE(hops->sashTracking);
}
}  // namespace
}  // namespace dispatchtest
