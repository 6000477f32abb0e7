/*
 * Builds an in-memory world for list tests: a database with two record types, a table of items, a
 * column set and a frame. A test fills the table with Add(), puts a list on it with MakeList() and
 * reads the rows back with Names(). Reads of the computed figure go through a counter shared by
 * the whole process, so a test can tell how often a list asked for it. SetUp must run first, since
 * the table is attached and the columns are added there.
 */
#pragma once
// A small record type for lists (name, amount, a counted computed figure, a tip field), a table
// of its records and a shown frame to hold the list.
#include <gtest/gtest.h>

#include <memory>
#include <wx/frame.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SListCtrl.h"

namespace lists {
constexpr int kItem = 9300;
constexpr int kOther = 9310;
constexpr int kName = 9301;
constexpr int kAmount = 9302;
constexpr int kFigure = 9303;  // computed: amount times ten
constexpr int kNote = 9304;

// A static inside an inline function gives one counter for every source file that includes this
// header.
inline int& FigureReads() {
    static int reads = 0;
    return reads;
}
// Runs on each read of kFigure and counts it: an amount of 2.5 gives 25 and adds one to
// FigureReads().
inline double Figure(BData& record) {
    ++FigureReads();
    return record.GetDouble(kAmount) * 10;
}

class ListFixture : public ::testing::Test {
protected:
    BDb db;
    wxFrame* frame = nullptr;
    BData table;
    SListColumns columns;

    void SetUp() override {
        auto* item = new BSchema(&db, kItem, "Item");
        item->AddString(kName, "name", 40, "");
        item->AddDouble(kAmount, "amount", 0, 0.0);
        item->AddComputedDouble(kFigure, "figure", Figure, 0);
        item->AddString(kNote, "note", 40, "");
        item->tipField = kNote;
        auto* other = new BSchema(&db, kOther, "Other");
        other->AddString(kName, "name", 40, "");
        table.Attach(&db, db.NewTable(kItem, kItem, L"Items", true, 16));
        columns.AddColumn(kName, 10, 0, L"Name");
        columns.AddColumn(kAmount, 8, 0, L"Amount");
        columns.AddColumn(kFigure, 8, 0, L"Figure");
        frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(0, 0), wxSize(500, 300));
        // The counter outlives the test, so it is cleared last, when the set-up is done.
        FigureReads() = 0;
    }
    // Deleting the frame deletes its child lists too, and this happens before the members they
    // use, such as columns, are destroyed.
    void TearDown() override { delete frame; }

    // Appends to the fixture's table unless another is given, and returns the new record's id. The
    // tip is derived from the name: "Citra" gets "Citra tip".
    int Add(const wxString& name, double amount, BData* into = nullptr) {
        BData record(&db, db.NewRecordById(kItem));
        record.SetString(kName, name);
        record.SetDouble(kAmount, amount);
        record.SetString(kNote, name + " tip");
        (into ? *into : table).TableAppend(record.GetId());
        return record.GetId();
    }
    SListCtrl* MakeList(long style = SListCtrl::kDefaultStyle, int id = wxID_ANY) {
        // The frame is the parent and owns the list, so a test must not delete it through a
        // leftover pointer after TearDown. The columns are passed by address and shared by all
        // lists of the test.
        auto* list = new SListCtrl(table, &columns, frame, id, wxPoint(0, 0), wxSize(480, 280), style);
        frame->Show();
        return list;
    }
    // First-column text from top to bottom, so a test can compare the order of rows as well as
    // their content.
    static std::vector<wxString> Names(const SListCtrl& list) {
        std::vector<wxString> names;
        for (long row = 0; row < list.GetItemCount(); ++row) names.push_back(list.GetItemText(row, 0));
        return names;
    }
};
}  // namespace lists
