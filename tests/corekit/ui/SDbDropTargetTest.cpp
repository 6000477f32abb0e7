// Drops decided at synthetic points of a list: a folder never lands in itself or below itself.
#include <gtest/gtest.h>

#include "ListFixture.h"
#include "corekit/data/BCommand.h"
#include "corekit/ui/SDbDropTarget.h"

using namespace lists;

namespace {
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
        selection.TableAppend(a);
        drag.commandId = 5;
        drag.db = &db;
        drag.currentItem = a;
        drag.selectionTable = selection.GetId();
        SDbDropTarget::SetPendingDrag(&drag);
    }
    void TearDown() override {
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
        auto* target = new SDbDropTarget(new wxCustomDataObject(wxDataFormat("Item")));
        target->list = list;
        list->SetDropTarget(target);
        wxPoint at(20, 260);
        // Drop points are in the coordinates of the rows' window, below the header.
        for (int y = 0; y < 260 && !rowName.empty(); ++y) {
            int flags = 0;
            const long row = list->HitTest(wxPoint(10, y), flags);
            if (row >= 0 && list->GetItemText(row, 0) == rowName) {
                at = wxPoint(10, y + 2);
                break;
            }
        }
        drag.targetTable = 0;
        drag.targetDb = nullptr;
        const wxDragResult result = target->DecideDrop(at, wxDragMove);
        list->Destroy();
        return result;
    }

    int a = 0, b = 0, a1 = 0, a2 = 0;
    BData selection;
    BCommand drag;
};
}  // namespace

TEST_F(DropTest, AFolderIsNeverDroppedIntoItselfOrBelowItself) {
    struct Case {
        const char* what;
        int shown;
        const char* row;  // "" the empty area
        wxDragResult result;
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
    for (const Case& k : cases) {
        EXPECT_EQ(DropOn(k.shown, k.row), k.result) << k.what;
        EXPECT_EQ(drag.targetTable, k.target) << k.what;
    }
}

TEST_F(DropTest, AFolderOfTheSelectionCountsAsDraggedToo) {
    drag.currentItem = b;  // A is dragged along in the selection
    EXPECT_TRUE(SDbDropTarget::IsInsideDragged(&db, a2, drag));
    EXPECT_TRUE(SDbDropTarget::IsInsideDragged(&db, b, drag));
    EXPECT_FALSE(SDbDropTarget::IsInsideDragged(&db, table.GetId(), drag));
    SDbDropTarget::SetPendingDrag(nullptr);
    EXPECT_EQ(DropOn(table.GetId(), "B"), wxDragCancel);  // no drag under way
}
