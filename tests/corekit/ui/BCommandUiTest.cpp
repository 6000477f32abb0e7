/*
 * Checks how BCommand turns what a window shows or has selected into a table of record ids, and
 * where its popup menu is placed. The fixture gives each test a fresh database with one record
 * type and a frame to hold the windows. Tests create records, point a BCommand at a view or list,
 * run it and read the resulting table back as a plain vector.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/ui/BCommandUi.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SView.h"
#include "support/TestSupport.h"

namespace bcommand_ui_test {
// One id serves as the schema, the type of new records and the value PreviewView hands to SView,
// which is why the selection table is expected to carry it as its type.
constexpr int kHop = 9100;
constexpr int kName = 9101;

// The smallest view with a preview: it answers a fixed record id, so a selection can be built with
// no list present.
class PreviewView : public SView {
public:
    PreviewView(wxWindow* parent, int record) : SView(parent, wxID_ANY, kHop), m_record(record) {}
    int GetPreviewRecord() const override { return m_record; }

private:
    int m_record;
};

class CommandSelections : public ::testing::Test {
protected:
    BDb db;
    wxFrame* frame = nullptr;
    void SetUp() override {
        auto* hop = new BSchema(&db, kHop, "Hop");
        hop->AddString(kName, "name", 32, "");
        frame = new wxFrame(nullptr, wxID_ANY, "commands");
    }
    // Deleting the frame also destroys the lists parented to it, while db, a member of the
    // fixture, still exists.
    void TearDown() override { delete frame; }
    int Hop(const wxString& name) {
        BData hop(&db, db.NewRecordById(kHop));
        hop.SetString(kName, name);
        // Only the id is handed out; the record stays in db after this local BData is gone, and
        // tests reopen it by that id.
        return hop.GetId();
    }
    // A list of the records with every row selected.
    SListCtrl* ListSelecting(const std::vector<int>& records) {
        BData source(&db, db.NewTable(kHop, kHop, L"Hops", false, 16));
        for (int record : records) source.TableAppend(record);
        auto* list = new SListCtrl(source, nullptr, frame, wxID_ANY);
        list->SelectAll();
        return list;
    }
    // Keeps table order, so comparing the vectors checks the sequence as well as the contents.
    std::vector<int> Items(int table) {
        std::vector<int> items;
        BData t(&db, table);
        for (int i = 0; i < t.TableSize(); ++i) items.push_back(t.TableGetAt(i));
        return items;
    }
};

TEST_F(CommandSelections, APreviewViewSelectsTheRecordItShows) {
    const int saaz = Hop("Saaz");
    // A local child of the frame: it is destroyed when the test body ends and detaches from its
    // parent, so TearDown does not delete it again.
    PreviewView view(frame, saaz);
    BCommand cmd;
    cmd.view = &view;
    cmd.db = &db;
    cmd.GetSelections();
    EXPECT_EQ(Items(cmd.selectionTable), std::vector<int>{saaz});
    BData table(&db, cmd.selectionTable);
    EXPECT_EQ(table.GetInt(Fid::TableType), kHop);
    EXPECT_EQ(table.GetInt(Fid::OwnData), 0);
    EXPECT_EQ(table.TGetName(), "Selections");
    EXPECT_EQ(cmd.selectionCount, 1);
    EXPECT_EQ(cmd.currentItem, saaz);
}

TEST_F(CommandSelections, WithoutAListOrPreviewNothingIsBuilt) {
    BCommand cmd;
    cmd.db = &db;
    // A count left over from earlier must not lead to a table when there is no source to fill it
    // from.
    cmd.selectionCount = 2;
    cmd.GetSelections();
    EXPECT_EQ(cmd.selectionTable, 0);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    // The assertion is identified by file and line, so an edit that moves it within BCommand.cpp
    // has to update this text.
    EXPECT_NE(testsupport::Failures().assertions[0].Find("BCommand.cpp:109"), wxNOT_FOUND);
}

TEST_F(CommandSelections, DuplicatesReplaceTheSelectedRecordsInOrderAndLeaveThemAlone) {
    const std::vector<int> selected = {Hop("Saaz"), Hop("Citra"), Hop("Fuggle")};
    auto* list = ListSelecting(selected);
    BCommand cmd;
    cmd.db = &db;
    cmd.listCtrl = list;
    cmd.selectionCount = 3;
    cmd.currentItem = selected[0];
    cmd.DuplicateSelections();
    const std::vector<int> copies = Items(cmd.selectionTable);
    ASSERT_EQ(copies.size(), 3u);
    const char* names[] = {"Saaz", "Citra", "Fuggle"};
    for (size_t i = 0; i < 3; ++i) {
        // A copy has a new id but the same name, and the original still answers to its own id with
        // its name unchanged.
        EXPECT_NE(copies[i], selected[i]);
        EXPECT_EQ(BData(&db, copies[i]).GetStringValue(kName), names[i]);
        EXPECT_EQ(BData(&db, selected[i]).GetStringValue(kName), names[i]);
    }
    EXPECT_EQ(cmd.currentItem, selected[0]);  // several selected: the current record stays
}

TEST_F(CommandSelections, ASingleDuplicateBecomesTheCurrentRecordToo) {
    const int saaz = Hop("Saaz");
    auto* list = ListSelecting({saaz});
    BCommand cmd;
    cmd.db = &db;
    cmd.listCtrl = list;
    cmd.selectionCount = 1;
    cmd.currentItem = saaz;
    cmd.DuplicateSelections();
    EXPECT_NE(cmd.currentItem, saaz);
    // With one record selected, the table holds just the copy and currentItem has moved to it.
    EXPECT_EQ(Items(cmd.selectionTable), std::vector<int>{cmd.currentItem});
}

TEST(CommandPopup, PlacedAtTheRaisingWindowOrNotShownWithoutAFrame) {
    // A button at (10, 20), 80 x 30 with a 40-pixel label is 113 wide for placement.
    EXPECT_EQ(PopupMenuPosition(wxRect(10, 20, 113, 30), 3, false), wxPoint(97, 1));
    // The last argument changes only the height: true gives the rectangle's own top, 20, while
    // false with 3 entries gives 1, which is 19 pixels higher.
    EXPECT_EQ(PopupMenuPosition(wxRect(10, 20, 113, 30), 3, true), wxPoint(97, 20));
    BCommand cmd;
    const int ids[] = {-1};
    EXPECT_FALSE(cmd.PopupMenu(ids, false, ""));
}
}  // namespace
