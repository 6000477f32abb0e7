// Folder and command trees: what the tree shows after a fill, which user actions reach the
// document as commands, and that a drag leaves nothing behind unless the document took it.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include "ViewFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/SDbDropTarget.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeItemData.h"
#include "corekit/ui/STreeView.h"
#include "support/Screenshot.h"

using namespace views;

namespace stree_test {
// The command a tree sends when the user selects a folder; the folder's id travels in currentItem.
constexpr int kOpenFolder = 5030;
// Menu commands the test tree offers; any resource ids do.
constexpr int kRename = 5039;
constexpr int kDelete = 7370;
// 5001 is left out on purpose: the menu test uses it as a command this tree does not offer.
const int kTreeCommands[] = {kRename, 0, kDelete, -1};

// Recipes (3 records) holding Stouts (Imperial (Russian)) and Ales (1 record); Imperial closed.
class TreeTest : public ViewTest {
protected:
    // Builds the folders before the view, because Create fills the tree from the tables and their
    // TExpanded flags. A flag changed after that would not show until a refill.
    void SetUp() override {
        ViewTest::SetUp();
        doc.AddDb(&db);
        root = BData(&db, db.NewTable(kBrew, kBrew, L"Recipes", true, 16));
        // Three records here and the two folders below make the five that the root's caption
        // counts.
        for (int i = 0; i < 3; ++i) root.TableAppend(NewRecord(wxString::Format("Brew %d", i), i));
        stouts = Folder(L"Stouts", root.GetId());
        ales = Folder(L"Ales", root.GetId());
        BData(&db, ales).TableAppend(NewRecord("Bitter", 1));
        imperial = Folder(L"Imperial", stouts);
        russian = Folder(L"Russian", imperial);
        // New folders start open; Imperial and the root were closed by the user.
        BData(&db, imperial).SetInt(Fid::TExpanded, 0);
        root.SetInt(Fid::TExpanded, 0);
        view = new STreeView;
        view->Create(&doc, frame, &root, "Recipes", kTreeCommands);
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        frame->GetSizer()->Add(view, 1, wxEXPAND);
        frame->Layout();
        tree = view->GetTree();
        RunPending();
        // Whatever the filling sent is dropped, so each test counts calls from zero.
        doc.calls.clear();
    }
    void TearDown() override {
        // The runner is set on the class and captures the fixture, so it has to go before the
        // fixture does.
        STreeView::SetDragRunner({});
        ViewTest::TearDown();
    }
    // Makes a table and appends its id to the parent's table, which puts the folder in the tree
    // and raises the parent's count by one. The returned id is also the one Item looks for.
    int Folder(const wchar_t* name, int parent) {
        const int folder = db.NewTable(kBrew, kBrew, name, true, 16);
        BData(&db, parent).TableAppend(folder);
        return folder;
    }
    // Searches from the root at any depth, also inside closed folders; the item is not IsOk when
    // the id is absent.
    wxTreeItemId Item(int id) const { return tree->FindItemById(tree->GetRootItem(), id); }
    // Goes through the direct children in the order the tree shows them, so a comparison checks
    // the sorting too.
    std::vector<wxString> Captions(const wxTreeItemId& parent) const {
        std::vector<wxString> out;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie))
            out.push_back(tree->GetItemText(c));
        return out;
    }
    // A left press in the middle of the item's label, or at a point beside every item.
    void Click(const wxTreeItemId& item, bool shift = false) {
        // The bottom left corner is the point beside the items. It also stays in use when the item
        // has no visible rectangle, for example inside a closed folder, so such a click lands on
        // nothing instead of failing.
        wxPoint at(5, tree->GetClientSize().y - 5);
        wxRect rect;
        if (item.IsOk() && tree->GetBoundingRect(item, rect, true))
            at = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(at);
        press.SetShiftDown(shift);
        press.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(press);
        wxMouseEvent release(wxEVT_LEFT_UP);
        release.SetPosition(at);
        release.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(release);
        // The tree may answer a click later, so pending events run before the caller looks at the
        // document.
        RunPending();
    }
    // As the user's choice: the toolkit's selection with its events.
    void UserSelects(int id) {
        // Clearing first makes the next line a real change of selection, even for a folder that
        // was selected already.
        tree->UnselectAll();
        tree->SelectItem(Item(id));
        RunPending();
    }
    const Call* LastProcessed() const { return doc.Last("process"); }

    BData root;
    int stouts = 0, ales = 0, imperial = 0, russian = 0;
    STreeView* view = nullptr;
    STreeCtrl* tree = nullptr;
};

TEST_F(TreeTest, AFillShowsCountedFoldersSortedByNameAndOpensThemAsTheyWereLeft) {
    const wxTreeItemId rootItem = tree->GetRootItem();
    // Three records plus Ales and Stouts. Stouts was added first but comes second below, so the
    // order is by name and not by position in the table.
    EXPECT_EQ(tree->GetItemText(rootItem), "Recipes (5)");
    EXPECT_TRUE(tree->IsBold(rootItem));
    EXPECT_EQ(Captions(rootItem), (std::vector<wxString>{"Ales (1)", "Stouts (1)"}));
    EXPECT_EQ(Captions(Item(stouts)), std::vector<wxString>{"Imperial (1)"});
    // Records are counted but never shown.
    EXPECT_TRUE(Captions(Item(ales)).empty());
    // Stouts kept the open state of a new folder, while Imperial's flag was set to 0 before the
    // fill.
    EXPECT_TRUE(tree->IsExpanded(Item(stouts)));
    EXPECT_FALSE(tree->IsExpanded(Item(imperial)));
    // Russian lies inside the closed Imperial, so a fill builds the items of closed folders as
    // well.
    EXPECT_TRUE(tree->FindItemById(rootItem, russian).IsOk());

    // The user closes Stouts and opens Imperial; the folder records keep it through a refill.
    tree->Collapse(Item(stouts));
    tree->Expand(Item(imperial));
    // The flags are read before the refill: collapsing and expanding write them at once.
    EXPECT_EQ(BData(&db, stouts).GetInt(Fid::TExpanded), 0);
    EXPECT_EQ(BData(&db, imperial).GetInt(Fid::TExpanded), 1);
    tree->Refill();
    EXPECT_FALSE(tree->IsExpanded(Item(stouts)));
    EXPECT_TRUE(tree->IsExpanded(Item(imperial)));
    // A fill's own opening is not remembered as the user's.
    EXPECT_EQ(BData(&db, root.GetId()).GetInt(Fid::TExpanded), 0);
}

TEST_F(TreeTest, TheSelectionSurvivesARefillWhileItsFolderExists) {
    ASSERT_TRUE(tree->SelectId(imperial));
    // A new folder changes the root's children, so the refill cannot pass by leaving the old items
    // alone.
    Folder(L"Lagers", root.GetId());
    tree->Refill();
    EXPECT_EQ(tree->GetSelectedId(), imperial);
    EXPECT_EQ(Captions(tree->GetRootItem()), (std::vector<wxString>{"Ales (1)", "Lagers (0)", "Stouts (1)"}));
    // Imperial leaves its parent's table, so the refill no longer reaches it and the selection
    // falls back to 0.
    BData(&db, stouts).TableRemoveItem(imperial);
    tree->Refill();
    EXPECT_EQ(tree->GetSelectedId(), 0);
    EXPECT_EQ(doc.What(), std::vector<std::string>{}) << "a refill opens nothing";
}

TEST_F(TreeTest, OnlyTheUsersSelectionOpensAFolderAndAClickOnTheSelectedOneOpensItAgain) {
    // By program: nothing reaches the document.
    EXPECT_TRUE(tree->SelectId(ales));
    EXPECT_EQ(tree->GetSelectedId(), ales);
    // An unknown id and 0 both return false, and afterwards the earlier selection of Ales is gone.
    // The menu test uses SelectId(0) to select nothing.
    EXPECT_FALSE(tree->SelectId(987654));
    EXPECT_FALSE(tree->SelectId(0));
    EXPECT_EQ(tree->GetSelectedId(), 0);
    EXPECT_TRUE(doc.What().empty());

    UserSelects(stouts);
    ASSERT_EQ(doc.Count("process"), 1);
    EXPECT_EQ(LastProcessed()->commandId, kOpenFolder);
    EXPECT_EQ(LastProcessed()->currentItem, stouts);

    // Stouts is selected already, so this click changes no selection and the open command has to
    // come from the click itself. The click on Ales does change it, and the count of 3 shows that
    // it is not sent twice.
    Click(Item(stouts), true);
    ASSERT_EQ(doc.Count("process"), 2) << "the selected folder opens again, once";
    EXPECT_EQ(LastProcessed()->currentItem, stouts);
    Click(Item(ales));
    ASSERT_EQ(doc.Count("process"), 3);
    EXPECT_EQ(LastProcessed()->currentItem, ales);

    // An item that is not IsOk sends Click to the empty corner.
    Click(wxTreeItemId());
    EXPECT_EQ(tree->GetSelectedId(), 0);
    EXPECT_EQ(doc.Count("process"), 3) << "a click beside the items opens nothing";
}

TEST_F(TreeTest, MenuCommandsNeedASelectedFolderBelowTheRoot) {
    // Update and command are decided separately. The root lets the document answer the update but
    // sends no command; a command that is not offered is disabled in the update, yet OnCommand
    // still sends it when it arrives.
    struct Case {
        const char* what;
        int selected;  // 0 nothing, -1 the root
        int commandId;
        bool askedDocument;  // else disabled by the tree itself
        bool sent;
    };
    const Case cases[] = {
        {"nothing selected", 0, kRename, false, false},
        {"the root selected", -1, kRename, true, false},
        {"a folder selected", imperial, kRename, true, true},
        {"a command the tree does not offer", imperial, 5001, false, true},
    };
    for (const Case& k : cases) {
        // -1 is replaced by the root's id here, while 0 goes through and clears the selection.
        tree->SelectId(k.selected < 0 ? root.GetId() : k.selected);
        doc.calls.clear();
        wxUpdateUIEvent update(k.commandId);
        view->OnUpdateUI(update);
        EXPECT_EQ(doc.Count("update ui"), k.askedDocument ? 1 : 0) << k.what;
        if (!k.askedDocument) {
            // GetSetEnabled tells a command that was disabled from one that nobody answered.
            EXPECT_TRUE(update.GetSetEnabled() && !update.GetEnabled()) << k.what;
        }
        wxCommandEvent menu(wxEVT_MENU, k.commandId);
        view->OnCommand(menu);
        EXPECT_EQ(doc.Count("process"), k.sent ? 1 : 0) << k.what;
        if (k.sent) {
            EXPECT_EQ(LastProcessed()->currentItem, imperial) << k.what;
        }
    }
    // What the command carries for the selected folder.
    BCommand filled;
    tree->SelectId(imperial);
    view->FillCommand(filled);
    // The command names the table that holds the selected folder: Imperial lies in Stouts.
    EXPECT_EQ(filled.itemTable, stouts);
    EXPECT_EQ(filled.value, 3530);
    EXPECT_EQ(filled.db, &db);
    EXPECT_EQ(filled.frame, frame);
}

// Plays a drop on the tree at the named folder's item (0: beside the items) with a result.
class DragTest : public TreeTest {
protected:
    void Drag(int dragged, int onto, wxDragResult wanted) {
        // The runner takes the place of the toolkit's modal drag loop. It asks the tree's own drop
        // target for the outcome, so the real decision code runs without a mouse.
        STreeView::SetDragRunner([this, onto, wanted](wxDropSource&) {
            auto* target = dynamic_cast<SDbDropTarget*>(tree->GetDropTarget());
            // The drop target knows the dragged folder through the pending drag, which must
            // therefore be set before the runner is called.
            if (!target || !SDbDropTarget::GetPendingDrag()) return wxDragError;
            EXPECT_TRUE(tree->filling) << "a drag runs with selection events off";
            wxPoint at(5, tree->GetClientSize().y - 5);
            wxRect rect;
            if (onto && tree->GetBoundingRect(Item(onto), rect, true))
                at = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
            return target->DecideDrop(at, wanted);
        });
        // Closed folders have no rectangle for their children, and a drop on Russian would land
        // beside the items.
        tree->ExpandAll();
        wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, tree, Item(dragged));
        view->OnBeginDrag(begin);
        RunPending();
    }
};

TEST_F(DragTest, ADragLeavesNoRecordOrCommandBehindUnlessTheDocumentTookIt) {
    // opKind 0 means that no command may reach the document at all. The refused case has opKind 5
    // without being submitted: the command is sent once but not kept.
    struct Case {
        const char* what;
        int onto;
        wxDragResult result;
        bool refuse;     // the document fails the command
        bool submitted;  // the document keeps it
        int opKind;
    };
    const Case cases[] = {
        {"cancelled", ales, wxDragCancel, false, false, 0},
        {"onto itself", stouts, wxDragMove, false, false, 0},
        {"into its own sub-folder", russian, wxDragCopy, false, false, 0},
        {"refused by the document", ales, wxDragMove, true, false, 5},
        {"moved into a sibling", ales, wxDragMove, false, true, 5},
        {"copied beside the items", 0, wxDragCopy, false, true, 6},
    };
    for (const Case& k : cases) {
        doc.calls.clear();
        doc.refuseSubmits = k.refuse;
        // The block count shows whether the table made for the dragged selection is still in the
        // database afterwards.
        const size_t blocks = db.BlockCount();
        const size_t undo = doc.GetUndoList().size();
        Drag(stouts, k.onto, k.result);
        EXPECT_EQ(SDbDropTarget::GetPendingDrag(), nullptr) << k.what;
        EXPECT_FALSE(tree->filling) << k.what;
        // A refused command still counts as a submit call.
        EXPECT_EQ(doc.Count("submit"), k.opKind ? 1 : 0) << k.what;
        if (!k.submitted) {
            EXPECT_EQ(db.BlockCount(), blocks) << k.what << ": the scratch selection is freed";
            EXPECT_EQ(doc.GetUndoList().size(), undo) << k.what;
            continue;
        }
        ASSERT_EQ(doc.GetUndoList().size(), undo + 1) << k.what;
        const BCommand& kept = *doc.GetUndoList().back();
        // Move and copy share command 5; opKind tells them apart, 5 for the move and 6 for the
        // copy.
        EXPECT_EQ(kept.commandId, 5) << k.what;
        EXPECT_EQ(kept.opKind, k.opKind) << k.what;
        EXPECT_EQ(kept.currentItem, stouts) << k.what;
        EXPECT_EQ(kept.itemTable, root.GetId()) << k.what;
        // A drop beside the items goes to the root's table.
        EXPECT_EQ(kept.targetTable, k.onto ? k.onto : root.GetId()) << k.what;
        // A kept command still needs its selection table, so here the table stays and holds just
        // the dragged folder.
        EXPECT_EQ(BData(&db, kept.selectionTable).TableItems(), std::vector<int>{stouts}) << k.what;
    }
    EXPECT_EQ(doc.Count("process"), 0) << "a drag opens no folder";
}

// A command tree: a root, groups of commands, the favourites' editing.
class CommandTreeTest : public TreeTest {
protected:
    // Adds a second view to the frame that already has the folder tree. Both report to the same
    // document, so the calls are cleared again once the groups are in.
    void SetUp() override {
        TreeTest::SetUp();
        commands = new STreeView;
        commands->CreateCommandTree(&doc, frame, "Favourites", 0, kTreeCommands);
        frame->GetSizer()->Add(commands, 1, wxEXPAND);
        frame->Layout();
        ctree = commands->GetTree();
        commands->AddCommandRoot(7372);
        commands->AddCommandGroup(7403, wxArrayInt{}, false);
        wxArrayInt children;
        children.push_back(kRename);
        children.push_back(kDelete);
        commands->AddCommandGroup(7406, children, false);
        RunPending();
        doc.calls.clear();
    }
    STreeView* commands = nullptr;
    STreeCtrl* ctree = nullptr;
};

TEST_F(CommandTreeTest, GroupsOnlyOpenAndCloseWhileCommandsAreSent) {
    const wxTreeItemId group = ctree->FindItemById(ctree->GetRootItem(), 7406);
    ASSERT_TRUE(group.IsOk());
    EXPECT_FALSE(ctree->IsExpanded(group));
    // Selecting a group opens it and sends nothing; the child selected below sends its own id as
    // the command.
    ctree->SelectItem(group);
    RunPending();
    EXPECT_TRUE(ctree->IsExpanded(group));
    EXPECT_TRUE(doc.What().empty());

    ctree->SelectItem(ctree->FindItemById(group, kDelete));
    RunPending();
    ASSERT_EQ(doc.Count("process"), 1);
    EXPECT_EQ(LastProcessed()->commandId, kDelete);
}

// A command the document disables (a calculator this build lacks) is greyed and sends nothing.
TEST_F(CommandTreeTest, DisabledCommandsAreGreyedAndSendNothing) {
    // Set before the group is added, so the new items meet a document that already refuses
    // kRename.
    doc.disabledCommands = {kRename};
    wxArrayInt children;
    children.push_back(kRename);
    children.push_back(kDelete);
    commands->AddCommandGroup(7409, children, true);
    RunPending();
    const wxTreeItemId group = ctree->FindItemById(ctree->GetRootItem(), 7409);
    ASSERT_TRUE(group.IsOk());
    // The search starts at the group because group 7406 holds the same two ids.
    const wxTreeItemId rename = ctree->FindItemById(group, kRename);
    const wxTreeItemId remove = ctree->FindItemById(group, kDelete);
    EXPECT_EQ(ctree->GetItemTextColour(rename), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    EXPECT_NE(ctree->GetItemTextColour(remove), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));

    doc.calls.clear();
    ctree->SelectItem(rename);
    RunPending();
    EXPECT_EQ(doc.Count("process"), 0);
    // The enabled neighbour still sends, so the silence before was not a tree that sends nothing.
    ctree->SelectItem(remove);
    RunPending();
    ASSERT_EQ(doc.Count("process"), 1);
    EXPECT_EQ(LastProcessed()->commandId, kDelete);
}

TEST_F(CommandTreeTest, ChildrenAreEnsuredOnceAndDeletedByTheirParent) {
    wxArrayInt ids;
    // The result is true when the child is there afterwards, whether it was added or found; the
    // list below shows a single 5001 after two calls.
    EXPECT_TRUE(ctree->EnsureChild(7403, 5001));
    EXPECT_TRUE(ctree->EnsureChild(7403, 5001));
    EXPECT_TRUE(ctree->EnsureChild(7372, kDelete)) << "already under a group of the root";
    ASSERT_TRUE(ctree->GetChildIds(7403, ids));
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), std::vector<int>{5001});
    // The array is replaced and not extended, as 5001 from the call before is gone. kDelete is
    // missing because it was found under 7406 and not added to the root.
    ASSERT_TRUE(ctree->GetChildIds(7372, ids));
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{7403, 7406}));
    EXPECT_FALSE(ctree->EnsureChild(1234, 5001));
    EXPECT_FALSE(ctree->GetChildIds(1234, ids));

    // The parent has to match: kDelete exists, but under 7406. Deleting it there works once, and
    // the second attempt finds nothing.
    EXPECT_FALSE(ctree->DeleteChild(7403, kDelete)) << "not under that parent";
    EXPECT_TRUE(ctree->DeleteChild(7406, kDelete));
    EXPECT_FALSE(ctree->DeleteChild(7406, kDelete));
    EXPECT_FALSE(ctree->DeleteChild(1234, kRename));
    EXPECT_TRUE(doc.What().empty());
}

TEST_F(CommandTreeTest, PictureOfTheTrees) {
    tree->ExpandAll();
    tree->SelectId(imperial);
    frame->SetSize(360, 480);
    frame->Layout();
    // Size, layout and painting have to settle before the frame is captured.
    RunPending();
    const wxString path = wxGetCwd() + "/screenshots/folder-and-command-trees.png";
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, path)) << path;
}
}  // namespace
