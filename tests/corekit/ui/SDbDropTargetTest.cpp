// Drops decided at synthetic points of a list or a tree: a folder never lands in itself or below itself.
#include <gtest/gtest.h>

#include <wx/treectrl.h>

#include "ListFixture.h"
#include "corekit/data/BCommand.h"
#include "corekit/ui/SDbDropTarget.h"
#include "corekit/ui/STreeItemData.h"

using namespace lists;

namespace sdb_drop_target_test {
// The records are nested as table (A (A1 (A2)), B, item), and A is being dragged. DecideDrop finds
// the drag through the pointer given to SetPendingDrag and writes the target it found back into
// that same command, which is where the tests read it.
class DropTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        a = Folder(L"A", table);
        b = Folder(L"B", table);
        Add("item", 1);
        BData folderA(&db, a);
        a1 = Folder(L"A1", folderA);
        BData folderA1(&db, a1);
        a2 = Folder(L"A2", folderA1);
        selection = BData(&db, db.NewTable(kItem, kItem, L"Selections", false, 16));
        // A is both the current item and an entry of the selection. Tests that need to tell the
        // two sources apart change currentItem.
        selection.TableAppend(a);
        drag.commandId = 5;
        drag.db = &db;
        drag.currentItem = a;
        drag.selectionTable = selection.GetId();
        // Hands over the address of a fixture member, not a copy, so changes a test makes to drag
        // later on are seen by the next decision.
        SDbDropTarget::SetPendingDrag(&drag);
    }
    void TearDown() override {
        // The pending drag is static and would outlive this fixture, so the pointer is taken back
        // before drag goes away.
        SDbDropTarget::SetPendingDrag(nullptr);
        ListFixture::TearDown();
    }
    int Folder(const wchar_t* name, BData& parent) {
        const int folder = db.NewTable(kItem, kItem, name, true, 16);
        parent.TableAppend(folder);
        return folder;
    }
    // A list of the folder with a drop target; the point is on the named row or, for an empty
    // name, in the empty area below the rows.
    wxDragResult DropOn(int shownFolder, const wxString& rowName) {
        BData shown(&db, shownFolder);
        auto* list = new SListCtrl(shown, &columns, frame, wxID_ANY, wxPoint(0, 0), wxSize(480, 280));
        frame->Show();
        // The drop target owns the data object, and the list owns the drop target once it is set,
        // so destroying the list frees both.
        auto* target = new SDbDropTarget(new wxCustomDataObject(wxDataFormat("Item")));
        target->list = list;
        list->SetDropTarget(target);
        // Near the bottom of a list 280 pixels high, well below the few rows the tests put in it.
        // A row name that is not found also ends up here.
        wxPoint at(20, 260);
        // Drop points are in the coordinates of the rows' window, below the header.
        for (int y = 0; y < 260 && !rowName.empty(); ++y) {
            int flags = 0;
            const long row = list->HitTest(wxPoint(10, y), flags);
            if (row >= 0 && list->GetItemText(row, 0) == rowName) {
                // The scan goes down from the top, so y is the first pixel that hits the row; two
                // more pixels put the point inside it and off the border to the row above.
                at = wxPoint(10, y + 2);
                break;
            }
        }
        // Cleared so that a target left by an earlier drop cannot pass for the result of this one.
        // It also gives the expected 0 for a row that is no folder its meaning: nothing was
        // written.
        drag.targetTable = 0;
        drag.targetDb = nullptr;
        // Has to be decided before the list is destroyed, because the target goes with it.
        const wxDragResult result = target->DecideDrop(at, wxDragMove);
        list->Destroy();
        return result;
    }

    int a = 0, b = 0, a1 = 0, a2 = 0;
    BData selection;
    BCommand drag;
};

TEST_F(DropTest, AFolderIsNeverDroppedIntoItselfOrBelowItself) {
    struct Case {
        const char* what;
        int shown;
        const char* row;  // "" the empty area
        wxDragResult result;
        // The targetTable expected afterwards. It is filled in for refused drops too: dropping A
        // onto itself is cancelled and still names A as the target.
        int target;
    };
    const Case cases[] = {
        {"onto itself", table.GetId(), "A", wxDragCancel, a},
        {"into a child", a, "A1", wxDragCancel, a1},
        {"into a grandchild", a1, "A2", wxDragCancel, a2},
        {"the empty area of a list inside it", a1, "", wxDragCancel, a1},
        {"onto a sibling folder", table.GetId(), "B", wxDragMove, b},
        {"the empty area of the list", table.GetId(), "", wxDragMove, table.GetId()},
        {"onto a record that is no folder", table.GetId(), "item", wxDragMove, 0},
    };
    // For the grandchild, the list shows A1 and the point is on row A2. A2 lies in A1 and A1 in
    // the dragged A, so the drop is refused. In the empty area of that same list the target is the
    // shown folder, A1, which is refused for the same reason.
    for (const Case& k : cases) {
        EXPECT_EQ(DropOn(k.shown, k.row), k.result) << k.what;
        EXPECT_EQ(drag.targetTable, k.target) << k.what;
    }
}

TEST_F(DropTest, AFolderOfTheSelectionCountsAsDraggedToo) {
    drag.currentItem = b;  // A is dragged along in the selection
    // A2 counts as inside by way of A in the selection table, B by way of currentItem. The root
    // table contains both and lies inside neither, so it remains a possible target.
    EXPECT_TRUE(SDbDropTarget::IsInsideDragged(&db, a2, drag));
    EXPECT_TRUE(SDbDropTarget::IsInsideDragged(&db, b, drag));
    EXPECT_FALSE(SDbDropTarget::IsInsideDragged(&db, table.GetId(), drag));
    SDbDropTarget::SetPendingDrag(nullptr);
    EXPECT_EQ(DropOn(table.GetId(), "B"), wxDragCancel);  // no drag under way
}

// The same folders in a tree: A (A1 (A2)), B, under the root table.
class TreeDropTest : public DropTest {
protected:
    void SetUp() override {
        DropTest::SetUp();
        tree = new wxTreeCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(480, 280),
                              wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
        // The id in the item data ties a tree item to its record; the labels serve just to find
        // the items again in PointOf. The tree control owns the data objects and deletes them with
        // the items.
        const wxTreeItemId root = tree->AddRoot("Items", -1, -1, new STreeItemData(table.GetId()));
        const wxTreeItemId itemA = tree->AppendItem(root, "A", -1, -1, new STreeItemData(a));
        const wxTreeItemId itemA1 = tree->AppendItem(itemA, "A1", -1, -1, new STreeItemData(a1));
        tree->AppendItem(itemA1, "A2", -1, -1, new STreeItemData(a2));
        tree->AppendItem(root, "B", -1, -1, new STreeItemData(b));
        // GetBoundingRect gives no rectangle for an item inside a collapsed parent, so A1 and A2
        // could not be located without this.
        tree->ExpandAll();
        target = new SDbDropTarget(new wxCustomDataObject(wxDataFormat("Item")));
        target->tree = tree;
        target->treeDb = &db;
        // In a list the empty area stands for the folder shown; a tree has no such folder, so a
        // drop below its items goes to the table named here.
        target->treeRoot = table.GetId();
        tree->SetDropTarget(target);
        frame->Show();
    }
    // The middle of the named item's label; the empty area below the items for "".
    wxPoint PointOf(const wxString& name) {
        wxTreeItemIdValue cookie;
        // Depth-first walk with its own stack. The root is hidden and has no rectangle, but it has
        // to be the start because the other items are reached through it. For an empty name no
        // item matches, the stack runs dry and the fixed point below the items is returned.
        std::vector<wxTreeItemId> pending{tree->GetRootItem()};
        while (!pending.empty()) {
            const wxTreeItemId item = pending.back();
            pending.pop_back();
            wxRect rect;
            if (!name.empty() && tree->GetItemText(item) == name && tree->GetBoundingRect(item, rect, true))
                return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
            for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
                 child = tree->GetNextChild(item, cookie))
                pending.push_back(child);
        }
        return wxPoint(20, 260);
    }
    wxTreeCtrl* tree = nullptr;
    SDbDropTarget* target = nullptr;
};

TEST_F(TreeDropTest, AFolderIsNeverDroppedIntoItselfOrBelowItselfInATree) {
    struct Case {
        const char* what;
        const char* item;  // "" the empty area
        wxDragResult result;
        int target;
    };
    const Case cases[] = {
        {"onto itself", "A", wxDragCancel, a},
        {"into a child", "A1", wxDragCancel, a1},
        {"into a grandchild", "A2", wxDragCancel, a2},
        {"onto a sibling folder", "B", wxDragCopy, b},
        {"the empty area: the root table", "", wxDragCopy, table.GetId()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        drag.targetTable = 0;
        drag.targetDb = nullptr;
        EXPECT_EQ(target->DecideDrop(PointOf(k.item), wxDragCopy), k.result);
        EXPECT_EQ(drag.targetTable, k.target);
        // The database is recorded together with the table, also when the drop is refused.
        EXPECT_EQ(drag.targetDb, &db);
    }
}

TEST_F(TreeDropTest, DraggingOverHighlightsTheItemUnderThePointerOnly) {
    bool highlightingSeen = false;
    // Selecting the item is how the drag highlights it, and that raises the same event as a user's
    // click. The handler runs inside OnDragOver, so it notes the flag while it is up; after the
    // return the flag must be down again.
    tree->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent&) { highlightingSeen = SDbDropTarget::IsHighlighting(); });
    const wxPoint overB = PointOf("B");
    EXPECT_EQ(target->OnDragOver(overB.x, overB.y, wxDragMove), wxDragMove);
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "B");
    EXPECT_TRUE(highlightingSeen) << "selection handlers can tell the highlight from a user's choice";
    EXPECT_FALSE(SDbDropTarget::IsHighlighting());
    // A cancelled drag changes nothing.
    const wxPoint overA = PointOf("A");
    EXPECT_EQ(target->OnDragOver(overA.x, overA.y, wxDragCancel), wxDragCancel);
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "B");
}
}  // namespace
