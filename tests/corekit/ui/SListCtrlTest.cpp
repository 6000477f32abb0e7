#include <gtest/gtest.h>

#include <set>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/tooltip.h>

#include "ListFixture.h"
#include "corekit/data/BFilter.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/STheme.h"
#include "support/ShippedOptions.h"

using namespace lists;

namespace slist_ctrl_test {
// Opens the rows' answers to the toolkit and counts the rows asked for.
class OpenList : public SListCtrl {
public:
    using SListCtrl::SListCtrl;
    using SListCtrl::OnGetItemAttr;
    wxString OnGetItemText(long row, long column) const override {
        asked.insert(row);
        return SListCtrl::OnGetItemText(row, column);
    }
    mutable std::set<long> asked;
};


std::vector<long> SelectedRows(const SListCtrl& list) {
    std::vector<long> rows;
    for (long r = list.GetFirstSelected(); r >= 0; r = list.GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(r);
    return rows;
}

int ArrowImage(const SListCtrl& list, int column) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_IMAGE);
    list.GetColumn(column, item);
    return item.GetImage();
}

class ListCtrl : public ListFixture {};

TEST_F(ListCtrl, AnEmptyTableGivesAnEmptyListWithNothingToSelect) {
    SListCtrl* list = MakeList();
    EXPECT_EQ(list->GetItemCount(), 0);
    list->SelectFirst();
    EXPECT_EQ(list->GetFirstSelected(), -1);
    EXPECT_EQ(list->GetSelectedRecord(), 0);
    BData selection(&db, db.NewTable(kItem, kItem, L"sel", false, 16));
    EXPECT_FALSE(list->GetSelections(selection));
}

TEST_F(ListCtrl, HeaderClicksToggleTheCurrentColumnAndKeepAnotherColumnsDirection) {
    Add("Citra", 3);
    Add("amarillo", 1);
    Add("Bravo", 2);
    SListCtrl* list = MakeList();
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"Bravo", "Citra", "amarillo"}));  // exact, case first
    list->SortByColumn(0);
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"amarillo", "Citra", "Bravo"}));
    EXPECT_FALSE(columns.IsSortAscending());
    // The amount column becomes current with its own (ascending) direction; the arrow moves.
    list->SortByColumn(1);
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"amarillo", "Bravo", "Citra"}));
    EXPECT_TRUE(columns.IsSortAscending());
    EXPECT_EQ(ArrowImage(*list, 0), -1);
    list->SortByColumn(1);
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"Citra", "Bravo", "amarillo"}));
    // Back on the name column: it kept descending.
    list->SortByColumn(0);
    EXPECT_FALSE(columns.IsSortAscending());
    list->SortByColumn(7);  // outside the column set: nothing
    EXPECT_EQ(columns.GetCurrentColumn(), 0);
}

TEST_F(ListCtrl, AnUnsortedListKeepsTheSourceOrderAndIgnoresClicks) {
    Add("Citra", 3);
    Add("Amarillo", 1);
    BData source(table);
    auto* list = new SListCtrl(source, &columns, frame, wxID_ANY);
    list->sorted = false;
    list->Reload();
    list->SortByColumn(1);
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"Citra", "Amarillo"}));
    EXPECT_EQ(columns.GetCurrentColumn(), 0);
}

// A computed column's getter runs once per row and sort, never per comparison, as a later key
// only on rows that tie before it, and the order is the record store's sort order.
TEST_F(ListCtrl, SortingByAComputedColumnReadsEachRowOnce) {
    for (int i = 0; i < 200; ++i) Add(wxString::Format("r%03d", i), (i * 37) % 101);
    SListCtrl* list = MakeList();
    EXPECT_EQ(FigureReads(), 0);  // a later key of the name sort: the distinct names decide
    FigureReads() = 0;
    list->SortByColumn(2);
    EXPECT_EQ(FigureReads(), 200);
    BData expected(&db, db.NewTable(kItem, kItem, L"copy", false, 16));
    for (int i = 0; i < table.TableSize(); ++i) expected.TableAppend(table.TableGetAt(i));
    expected.SortTable(columns.GetSortOrder());
    for (int i = 0; i < expected.TableSize(); ++i) ASSERT_EQ(list->RecordAt(i), expected.TableGetAt(i)) << i;
}

// A freed record's handle is reused last-in first-out; the old row must not show, select or
// open the record that took it.
TEST_F(ListCtrl, ARowWhoseHandleNowNamesAnotherRecordShowsNothing) {
    Add("Alpha", 1);
    const int beta = Add("Beta", 2);
    SListCtrl* list = MakeList();
    list->SelectAll();
    BData(&db, beta).Delete();
    BData other(&db, db.NewRecordById(kOther));
    other.SetString(kName, "Intruder");
    ASSERT_EQ(other.GetId(), beta);
    EXPECT_EQ(list->GetItemText(1, 0), "");
    EXPECT_EQ(list->RecordAt(1), 0);
    EXPECT_EQ(list->GetSelectedRecords(), std::vector<int>{list->RecordAt(0)});
    list->SelectItem(1, true);
    EXPECT_EQ(list->GetSelectedRecord(), 0);
}

// A table whose item type stands for several record types shows the records of every type the
// database names for it, and still nothing for a handle taken by a record of another type.
TEST_F(ListCtrl, AMixedTableShowsEveryHeldTypeAndNoOtherOnAReusedHandle) {
    constexpr int kMixed = 9320;     // names no record type
    constexpr int kStranger = 9330;  // a type the mixed table does not hold
    (new BSchema(&db, kStranger, "Stranger"))->AddString(kName, "name", 40, "");
    db.SetHeldTypes(kMixed, {kItem, kOther});
    table.Attach(&db, db.NewTable(kMixed, kMixed, L"Mixed", true, 16));
    Add("Alpha", 1);
    BData other(&db, db.NewRecordById(kOther));
    other.SetString(kName, "Beta");
    table.TableAppend(other.GetId());
    const int gamma = Add("Gamma", 3);
    SListCtrl* list = MakeList();
    EXPECT_EQ(Names(*list), (std::vector<wxString>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(list->RecordAt(1), other.GetId());

    table.TableRemoveItem(gamma);
    BData(&db, gamma).Delete();
    BData stranger(&db, db.NewRecordById(kStranger));
    stranger.SetString(kName, "Intruder");
    ASSERT_EQ(stranger.GetId(), gamma);
    EXPECT_EQ(list->RecordAt(2), 0);
    EXPECT_EQ(list->GetItemText(2, 0), "");
}

TEST_F(ListCtrl, ReloadKeepSelectionDropsOnlyWhatAFilterNowHides) {
    const int a = Add("Alpha", 1);
    const int b = Add("Beta", 2);
    const int c = Add("Gamma", 3);
    SListCtrl* list = MakeList();
    list->SelectAll();
    static int hidden = 0;
    hidden = b;
    list->AddFilter(new BFilter([](int record, void*) { return record != hidden; }, nullptr));
    list->ReloadKeepSelection();
    EXPECT_EQ(list->GetSelectedRecords(), (std::vector<int>{a, c}));
    delete list->PopFilter();
    list->ReloadKeepSelection();
    EXPECT_EQ(list->GetSelectedRecords(), (std::vector<int>{a, c}));
    EXPECT_EQ(list->GetItemCount(), 3);
}

TEST_F(ListCtrl, SelectingRowsAndRecords) {
    const int a = Add("Alpha", 1);
    Add("Beta", 2);
    const int c = Add("Gamma", 3);
    SListCtrl* list = MakeList();
    struct Case {
        int row;
        std::vector<long> selected;
    };
    // A row equal to the count selects the last row, as one further past the end does.
    for (const Case& k : {Case{-4, {0}}, Case{1, {1}}, Case{3, {2}}, Case{9, {2}}}) {
        list->SelectItem(k.row, true);
        EXPECT_EQ(SelectedRows(*list), k.selected) << k.row;
    }
    list->SelectItem(0, false);
    EXPECT_EQ(SelectedRows(*list), (std::vector<long>{0, 2}));
    list->SelectRecord(a + c + 1000, true);  // not in the list
    EXPECT_TRUE(SelectedRows(*list).empty());
    list->SelectRecord(c, true);
    EXPECT_EQ(list->GetSelectedRecord(), c);
}

TEST_F(ListCtrl, WheelTurnsAtTheListsEndsScrollTheEnclosingPane) {
    for (int i = 0; i < 200; ++i) Add(wxString::Format("r%03d", i), i);
    SListCtrl* list = MakeList();
    int paneWheels = 0;
    frame->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++paneWheels; });
    EXPECT_TRUE(list->PassesWheelToParent(120));    // at the top, upward
    EXPECT_FALSE(list->PassesWheelToParent(-120));  // downward it scrolls itself
    wxMouseEvent up(wxEVT_MOUSEWHEEL);
    up.m_wheelRotation = 120;
    up.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    up.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(paneWheels, 1);
}

TEST_F(ListCtrl, HeaderAndRowMenus) {
    Add("Alpha", 1);
    wxMenu header, rows;
    SListCtrl::SetHeaderMenu(&header);
    SListCtrl::SetItemMenu(&rows);
    SListCtrl* plain = MakeList();
    SListCtrl* pick = MakeList(SListCtrl::kDefaultStyle, SListCtrl::kPickListId);
    EXPECT_EQ(plain->HeaderMenuForClick(), &header);
    EXPECT_EQ(pick->HeaderMenuForClick(), nullptr);
    EXPECT_EQ(plain->ItemMenuForClick(), nullptr);
    plain->rowMenus = true;
    EXPECT_EQ(plain->ItemMenuForClick(), &rows);
    SListCtrl::SetHeaderMenu(nullptr);
    SListCtrl::SetItemMenu(nullptr);
}

TEST_F(ListCtrl, RowTipsFollowThePointerAndClearOffTheRows) {
    Add("Alpha", 1);
    SListCtrl* list = MakeList();
    list->ShowRowTip(0);
    EXPECT_EQ(list->GetTipRow(), 0);
    ASSERT_NE(list->GetToolTip(), nullptr);
    EXPECT_EQ(list->GetToolTip()->GetTip(), "Alpha tip");
    list->ShowRowTip(-1);
    EXPECT_EQ(list->GetTipRow(), -1);
    EXPECT_EQ(list->GetToolTip(), nullptr);
}

TEST_F(ListCtrl, RecordsWithExtraAboveZeroAreGreyWhenMarked) {
    Add("Alpha", 1);
    BData(&db, Add("Custom", 2)).SetInt(Fid::Extra, 1);
    auto* list = new OpenList(table, &columns, frame, wxID_ANY);
    const wxColour plain = list->OnGetItemAttr(0)->GetTextColour();
    EXPECT_EQ(list->OnGetItemAttr(1)->GetTextColour(), plain);
    list->markCustom = true;
    EXPECT_EQ(list->OnGetItemAttr(1)->GetTextColour(), Theme().GetTextColour(STheme::TextDim));
    EXPECT_EQ(list->OnGetItemAttr(0)->GetTextColour(), plain);
}

TEST_F(ListCtrl, AResizedColumnKeepsItsWidthInTheColumnSet) {
    SListCtrl* list = MakeList();
    list->SetColumnWidth(1, 133);
    wxListEvent drag(wxEVT_LIST_COL_END_DRAG, list->GetId());
    drag.m_col = 1;
    list->GetEventHandler()->ProcessEvent(drag);
    EXPECT_EQ(columns.GetWidth(1), 133);
}

TEST_F(ListCtrl, AVirtualListOfTenThousandFormatsOnlyTheVisibleRows) {
    for (int i = 0; i < 10000; ++i) Add(wxString::Format("r%05d", i), i);
    auto* list = new OpenList(table, &columns, frame, wxID_ANY, wxPoint(0, 0), wxSize(480, 280));
    frame->Show();
    list->asked.clear();
    list->Refresh();
    list->Update();
    wxYield();
    EXPECT_LE(list->asked.size(), static_cast<size_t>(list->GetCountPerPage() + 2));
    EXPECT_EQ(list->GetItemCount(), 10000);
}

// The sort arrows are the shipped "Up" and "Down" menus and their icon files.
class ShippedListArrows : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedListArrows, TheSortArrowsAreTheShippedUpAndDownIcons) {
    const BResource* res = Corekit::Get().m_resource;
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->GetUpRid(), 3597);
    EXPECT_EQ(res->GetDownRid(), 3598);
    ReleaseResourceIcons();  // icons an earlier test loaded from another resource database
    const int up = ResourceIcons().GetIconIndex(3597);
    const int down = ResourceIcons().GetIconIndex(3598);
    ASSERT_GE(up, 0);
    ASSERT_GE(down, 0);
    EXPECT_NE(up, down);

    BDb db;
    auto* item = new BSchema(&db, kItem, "Item");
    item->AddString(kName, "name", 40, "");
    BData table(&db, db.NewTable(kItem, kItem, L"Items", true, 16));
    SListColumns columns;
    columns.AddColumn(kName, 10, 0, L"Name");
    wxFrame frame(nullptr, wxID_ANY, "arrows");
    auto* list = new SListCtrl(table, &columns, &frame, wxID_ANY);
    EXPECT_EQ(ArrowImage(*list, 0), up);
    list->SortByColumn(0);
    EXPECT_EQ(ArrowImage(*list, 0), down);
}
}  // namespace
