/*
 * Checks how SDocument runs and lists commands, numbers its databases and keeps track of its
 * views, using a document whose data is one number and a view whose panes are plain fields. A
 * submitted command is executed and put on the undo list; Undo and Redo execute it again and move
 * it from one list to the other. The window tests hang their views on a frame that is deleted
 * while the document still exists. Database serials and window ids come from counters shared by
 * the documents of the process, so those tests compare numbers with each other and not with fixed
 * values.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "corekit/data/BData.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SView.h"
#include "support/TestSupport.h"

namespace sdocument_test {
// A document whose one piece of data is a number: a command swaps its value into it, so running
// a command again undoes it, the way an edit swaps its before-image into the command.
class NumberDocument : public SDocument {
public:
    int number = 0;
    int failNext = 0;  // how many executions fail from now on
    bool ExecuteCommand(BCommand* cmd) override {
        if (failNext > 0) {
            // A refused run changes neither the number nor the command's value, so the tests can
            // tell it from a run that took place.
            --failNext;
            return false;
        }
        // Worked through: number 0 and a command with 10 give 10, and the command now holds 0.
        // Undo swaps back to 0 with 10 in the command, and Redo gives 10 again.
        std::swap(number, cmd->value);
        return true;
    }
    bool SaveFile(BData&, const wxString&) override { return false; }
};

// The caller owns the result until a Submit succeeds; from then on the document does.
BCommand* Set(int commandId, int value) {
    auto* cmd = new BCommand;
    cmd->commandId = commandId;
    cmd->value = value;
    return cmd;
}

// Keeps the order of the list, oldest first: after submitting 1 and 3 the undo list reads 1, 3.
std::vector<int> Ids(const SDocument::CommandList& list) {
    std::vector<int> ids;
    for (const auto& cmd : list) ids.push_back(cmd->commandId);
    return ids;
}

TEST(DocumentCommands, UndoAndRedoOnEmptyListsChangeNothing) {
    NumberDocument doc;
    EXPECT_FALSE(doc.Undo());
    EXPECT_FALSE(doc.Redo());
    EXPECT_TRUE(doc.GetUndoList().empty());
    EXPECT_TRUE(doc.GetRedoList().empty());
}

TEST(DocumentCommands, SubmitUndoRedoMoveCommandsAndSubmitDropsTheRedoList) {
    NumberDocument doc;
    ASSERT_TRUE(doc.Submit(Set(1, 10)));  // A
    ASSERT_TRUE(doc.Submit(Set(2, 20)));  // B
    EXPECT_EQ(doc.number, 20);
    // The number was 0, so command 1 holds 0 and command 2 holds 10. Undoing them in reverse order
    // takes the number from 20 to 10 and then to 0.
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.number, 0);
    // Redo takes the command undone last, which is command 1, and leaves 2 waiting.
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.number, 10);
    EXPECT_EQ(Ids(doc.GetUndoList()), std::vector<int>{1});
    EXPECT_EQ(Ids(doc.GetRedoList()), std::vector<int>{2});
    ASSERT_TRUE(doc.Submit(Set(3, 30)));  // C: B can no longer be redone
    EXPECT_EQ(Ids(doc.GetUndoList()), (std::vector<int>{1, 3}));
    EXPECT_TRUE(doc.GetRedoList().empty());
    EXPECT_FALSE(doc.Redo());
    EXPECT_EQ(doc.number, 30);
}

TEST(DocumentCommands, InvalidOrFailingCommandsStayWithTheCaller) {
    NumberDocument doc;
    EXPECT_FALSE(doc.Submit(nullptr));
    // Lives on the stack, so it must never pass into the ownership of the document. It is refused
    // because it was given no command id.
    BCommand invalid;
    EXPECT_FALSE(doc.Submit(&invalid));
    // One assertion for the null pointer and one for the command without an id. The failing
    // command below is valid and is simply refused.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
    doc.failNext = 1;
    // A refused command stays with its creator, so the unique_ptr is what frees it; had the
    // document kept it as well, it would be deleted twice.
    std::unique_ptr<BCommand> refused(Set(1, 10));
    EXPECT_FALSE(doc.Submit(refused.get()));
    EXPECT_TRUE(doc.GetUndoList().empty());
    EXPECT_EQ(doc.number, 0);
}

TEST(DocumentCommands, ACommandThatFailsToRunAgainLeavesBothLists) {
    NumberDocument doc;
    doc.Submit(Set(1, 10));
    doc.Submit(Set(2, 20));
    // Undoing command 2 fails, so it is dropped from the undo list without reaching the redo list,
    // and the number stays at 20. The next Undo runs command 1, which holds the 0 it replaced, so
    // the number still ends at 0.
    doc.failNext = 1;
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(Ids(doc.GetUndoList()), std::vector<int>{1});
    EXPECT_TRUE(doc.GetRedoList().empty());
    EXPECT_TRUE(doc.Undo());
    EXPECT_EQ(doc.number, 0);
}

// Each way a command leaves the lists for good frees its "Selections" table, and only its own;
// the selected records stay.
TEST(DocumentCommands, CommandsLeavingTheListsForGoodFreeTheirSelectionTables) {
    BDb db;  // before the document: it outlives the commands still listed
    NumberDocument doc;
    const int record = db.NewTable(1, 0, L"Selected", false, 16);
    // Builds a command that brings its own one-entry "Selections" table. The listed record is
    // shared by all of these commands, which is why it has to survive when a command frees its
    // table.
    auto selecting = [&](int commandId) {
        BCommand* cmd = Set(commandId, commandId * 10);
        cmd->db = &db;
        BData table(&db, db.NewTable(1, 0, L"Selections", false, 16));
        table.TableAppend(record);
        cmd->selectionTable = table.GetId();
        cmd->selectionCount = 1;
        return cmd;
    };
    // Counted once the shared record exists, so what is added later is due to the commands and
    // their tables.
    const size_t before = db.BlockCount();
    ASSERT_TRUE(doc.Submit(selecting(1)));
    // The number of blocks one table takes is measured, not assumed, so the checks below hold
    // whatever the database's layout.
    const size_t perCommand = db.BlockCount() - before;
    ASSERT_TRUE(doc.Submit(selecting(2)));
    ASSERT_TRUE(doc.Undo());
    // Leaves 1 and 3 on the undo list and nothing to redo, hence two tables. The failing Undo then
    // loses 3, and one table remains.
    ASSERT_TRUE(doc.Submit(selecting(3)));  // 2 can no longer be redone
    EXPECT_EQ(db.BlockCount(), before + 2 * perCommand) << "a new command drops the redo list";
    doc.failNext = 1;
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(db.BlockCount(), before + perCommand) << "a command that fails to run again";
    ASSERT_TRUE(doc.Undo());
    doc.ClearRedo();
    EXPECT_EQ(db.BlockCount(), before) << "ClearRedo";
    ASSERT_TRUE(doc.Submit(selecting(4)));
    ASSERT_TRUE(doc.Submit(selecting(5)));
    ASSERT_TRUE(doc.Undo());
    // At this point 4 can be undone and 5 can be redone. The count falls back to its start, so
    // ClearUndo empties the redo list as well.
    doc.ClearUndo();
    EXPECT_EQ(db.BlockCount(), before) << "ClearUndo";
    EXPECT_TRUE(BData(&db, record).IsValid());
}

TEST(DocumentCommands, ProcessCommandOfTheBaseNamesTheDocumentAndLeavesTheCommand) {
    NumberDocument doc;
    BCommand cmd;
    cmd.commandId = 5030;
    EXPECT_FALSE(doc.ProcessCommand(&cmd));
    EXPECT_EQ(cmd.document, &doc);
}

TEST(DocumentDatabases, SerialNumbersCountForEveryDocument) {
    NumberDocument first, second;
    BDb a, b;
    first.AddDb(nullptr);
    first.AddDb(&a);
    second.AddDb(&b);
    ASSERT_EQ(first.GetDbs().size(), 1u);
    int serialA = 0;
    // The serial of the first database depends on how many were added earlier in the process, so
    // it is searched for. The database added next, though to another document, must have the
    // number right after it.
    for (int s = 1; s < 1000 && !serialA; ++s)
        if (first.FindDb(s) == &a) serialA = s;
    ASSERT_GT(serialA, 0);
    EXPECT_EQ(second.FindDb(serialA + 1), &b);
}

// A view with whatever panes a case needs.
class TestView : public SView {
public:
    TestView(wxWindow* parent, wxWindowID id, int type) : SView(parent, id, type) {}
    bool calendar = false;
    int listTable = 0, preview = 0, editorRecord = 0;
    int updates = 0;
    bool HasCalendarPane() const override { return calendar; }
    int GetListTable() const override { return listTable; }
    int GetPreviewRecord() const override { return preview; }
    int GetEditorRecord() const override { return editorRecord; }
    void Update(BCommand*) override { ++updates; }
};

class DocumentWindows : public ::testing::Test {
protected:
    NumberDocument doc;
    wxFrame* frame = nullptr;
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "views"); }
    // The frame deletes its child views with it, and the document is a fixture member that is
    // destroyed after TearDown, so it is still there for them to unregister from. A plain delete
    // does this at once, whereas Destroy would put it off.
    void TearDown() override { delete frame; }  // views unregister as they go
    TestView* View(int type, wxWindowID id = wxID_ANY) {
        auto* view = new TestView(frame, id, type);
        doc.AddWindow(view);
        return view;
    }
};

TEST_F(DocumentWindows, OwnIdsAreKeptAndGeneratedOnesCountOnNeverReused) {
    TestView* own = View(7372, 4500);
    EXPECT_EQ(own->windowId, 4500);
    EXPECT_EQ(own->document, &doc);
    TestView* first = View(7372);
    // Copied now because the view is deleted two lines later.
    const int firstId = first->windowId;
    // Views of earlier tests may have drawn from the same counter, so just a lower bound can be
    // checked here.
    EXPECT_GE(firstId, 3901);
    delete first;
    EXPECT_EQ(doc.FindWindow(firstId), nullptr);
    TestView* second = View(7372);
    EXPECT_EQ(second->windowId, firstId + 1);
    EXPECT_EQ(doc.FindWindow(second->windowId), second);
    // Automatic window ids and direct calls draw from one counter: the two views took firstId and
    // firstId + 1, so the next number is firstId + 2.
    EXPECT_EQ(SDocument::NewWindowId(), firstId + 2);
}

TEST_F(DocumentWindows, RemovingAnUnknownIdOrAddingNoWindowChangesNothing) {
    TestView* view = View(7372);
    doc.RemoveWindow(12345);
    EXPECT_EQ(doc.AddWindow(nullptr), 0);
    // One assertion for the unknown id and one for the null view.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
    EXPECT_EQ(doc.FindWindow(view->windowId), view);
    EXPECT_TRUE(doc.IsWindowOpen(view));
}

TEST_F(DocumentWindows, FindViewReturnsTheEarliestViewThatMeetsAnyRequestedTest) {
    TestView* otherList = View(7372);
    otherList->listTable = 900;
    TestView* editor = View(7372);
    editor->editorFlag = true;
    editor->editorRecord = 104;
    TestView* list = View(7372);
    list->listTable = 500;
    TestView* preview = View(7372);
    preview->preview = 104;
    TestView* calendar = View(8000);
    calendar->calendar = true;
    struct Case {
        int type, record;
        unsigned flags;
        TestView* expected;
    } cases[] = {
        {7372, 500, 0x04 | 0x08, list},
        {7372, 104, 0x04 | 0x08, editor},
        {7372, 104, 0x20, preview},
        {7372, 0, 0x02, editor},
        {9999, 0, 0x01, calendar},
        {7372, 0, 0x10, otherList},
        {7372, 777, 0x04 | 0x08 | 0x20, nullptr},
        {9000, 104, 0x08, nullptr},
    };
    // Record 104 is in both the editor and the preview; the flags decide which of the two is
    // meant. The same record under type 9000 finds nothing, so a matching record alone is not
    // enough, while the calendar view is returned for a type that no view has.
    for (const Case& c : cases) EXPECT_EQ(doc.FindView(c.type, c.record, c.flags), c.expected) << c.flags;
}

TEST_F(DocumentWindows, UpdatesReachEveryOpenView) {
    TestView* a = View(7372);
    TestView* b = View(9000);
    doc.UpdateAllViews(nullptr);
    doc.RefreshViews(true);
    // Each of the two calls ends in one Update per view, whatever the view's type.
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(b->updates, 2);
}
}  // namespace
