// The column chooser and Customize, on the texts of the shipped resources.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SFieldChooser.h"
#include "support/ShippedOptions.h"
#include "support/gui/ScriptedAnswers.h"

namespace sfield_chooser_test {
// Fields whose shipped "Column Name" texts are Name, Type, Use For, Water Vol and Amount.
constexpr int kName = 6977;
constexpr int kType = 6978;
constexpr int kUseFor = 6979;
constexpr int kWaterVol = 7254;
constexpr int kAmount = 6980;
// The record type of the schema that CustomizeTest builds; the numbers above are fields.
constexpr int kMisc = 9350;

// Reads the rows back from the control, so a test compares what the user would see and not just
// the ids the chooser holds.
std::vector<wxString> Rows(const wxListBox* box) {
    std::vector<wxString> rows;
    for (unsigned i = 0; i < box->GetCount(); ++i) rows.push_back(box->GetString(i));
    return rows;
}

class ChooserTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "chooser");
    }
    void TearDown() override {
        // The runner installed by CustomizeTest refers to locals of a call that has already
        // returned, so it must not stay in place for a later dialog.
        SetModalRunner(nullptr);
        frame->Destroy();
        ShippedOptionsTest::TearDown();
    }
    // A chooser as the user sees it once shown: the boxes filled.
    std::unique_ptr<SFieldChooser> Open(const std::vector<int>& available, const std::vector<int>& displayed,
                                        int maxFields = 60) {
        auto chooser = std::make_unique<SFieldChooser>(frame, available, displayed, maxFields);
        // Showing a dialog would do this too; calling it directly fills the boxes without entering
        // a modal loop.
        chooser->InitDialog();
        return chooser;
    }
    // The ids and the box rows tell the same story.
    static void ExpectLists(const SFieldChooser& chooser, const std::vector<int>& available,
                            const std::vector<int>& displayed) {
        EXPECT_EQ(chooser.GetAvailable(), available);
        EXPECT_EQ(chooser.GetDisplayed(), displayed);
        std::vector<wxString> availableTitles, displayedTitles;
        // The expected rows are worked out from the expected ids, so a box that was not refreshed
        // after a move fails even when the id lists are right.
        for (int id : available) availableTitles.push_back(SFieldChooser::FieldTitle(id));
        for (int id : displayed) displayedTitles.push_back(SFieldChooser::FieldTitle(id));
        EXPECT_EQ(Rows(chooser.AvailableBox()), availableTitles);
        EXPECT_EQ(Rows(chooser.DisplayedBox()), displayedTitles);
    }
    wxFrame* frame = nullptr;
};

TEST_F(ChooserTest, ShowsTheShippedTextsAndSortsTheAvailableFieldsByTitle) {
    // Use For is passed in both lists on purpose: a field already displayed is left out of the
    // available ones. The remaining four arrive unsorted and come out by title.
    auto chooser = Open({kWaterVol, kName, kUseFor, kAmount, kType}, {kUseFor});
    EXPECT_EQ(chooser->GetTitle(), "Choose Fields");
    EXPECT_EQ(chooser->GetName(), "dialog");
    ExpectLists(*chooser, {kAmount, kName, kType, kWaterVol}, {kUseFor});
    EXPECT_EQ(Rows(chooser->AvailableBox()), (std::vector<wxString>{"Amount", "Name", "Type", "Water Vol"}));
    const std::pair<int, const char*> buttons[] = {{SFieldChooser::kAddId, "Add -->"},
                                                   {SFieldChooser::kRemoveId, "<-- Remove"},
                                                   {SFieldChooser::kMoveUpId, "Move Up"},
                                                   {SFieldChooser::kMoveDownId, "Move Down"}};
    for (const auto& [id, label] : buttons) {
        auto* button = dynamic_cast<SButton*>(chooser->FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetLabel(), label);
    }
    std::vector<wxString> labels;
    for (wxWindow* child : chooser->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) labels.push_back(text->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{"Available Fields", "Displayed Columns (in order)"}));
    EXPECT_NE(chooser->FindWindow(5100), nullptr);
    EXPECT_NE(chooser->FindWindow(5101), nullptr);
}

TEST_F(ChooserTest, ButtonsMoveFieldsBetweenTheListsAndKeepASelection) {
    enum Op { Add, Remove, Up, Down };
    struct Case {
        const char* what;
        int availableRow;  // -1 none
        int displayedRow;  // -1 none
        Op op;
        // The expected lists after the operation. A removed field goes to the end of the available
        // ones, not to its place by title: Type lands behind Water Vol.
        std::vector<int> available, displayed;
        // After a row is taken from a box the selection goes to the row before it, or to the new
        // last row when the first was taken. From three available rows, taking row 1 selects 0,
        // taking 2 selects 1, and taking 0 selects 1, the last of the two left. In the other box
        // the selection moves to the field that just arrived.
        int availableSelected, displayedSelected;
    };
    // Start: available Amount, Name, Water Vol; displayed Type, Use For.
    const Case cases[] = {
        {"add after the selected column", 1, 0, Add, {kAmount, kWaterVol}, {kType, kName, kUseFor}, 0, 1},
        {"add without a displayed selection appends", 2, -1, Add, {kAmount, kName}, {kType, kUseFor, kWaterVol}, 1,
         2},
        {"taking the first entry selects the last", 0, 1, Add, {kName, kWaterVol}, {kType, kUseFor, kAmount}, 1, 2},
        {"add with nothing available selected", -1, 0, Add, {kAmount, kName, kWaterVol}, {kType, kUseFor}, -1, 0},
        {"remove appends and selects", -1, 0, Remove, {kAmount, kName, kWaterVol, kType}, {kUseFor}, 3, 0},
        {"remove the last selects the new last", -1, 1, Remove, {kAmount, kName, kWaterVol, kUseFor}, {kType}, 3, 0},
        {"move down", -1, 0, Down, {kAmount, kName, kWaterVol}, {kUseFor, kType}, -1, 1},
        {"move down the last does nothing", -1, 1, Down, {kAmount, kName, kWaterVol}, {kType, kUseFor}, -1, 1},
        {"move up", -1, 1, Up, {kAmount, kName, kWaterVol}, {kUseFor, kType}, -1, 0},
        {"move up the first does nothing", -1, 0, Up, {kAmount, kName, kWaterVol}, {kType, kUseFor}, -1, 0},
        {"move without a selection does nothing", -1, -1, Up, {kAmount, kName, kWaterVol}, {kType, kUseFor}, -1,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new chooser for each case, since the operations change its lists and selections.
        auto chooser = Open({kAmount, kName, kWaterVol}, {kType, kUseFor});
        // A row of -1 skips the call, so the box keeps the state it had after filling, which is no
        // selection.
        if (c.availableRow >= 0) chooser->AvailableBox()->SetSelection(c.availableRow);
        if (c.displayedRow >= 0) chooser->DisplayedBox()->SetSelection(c.displayedRow);
        switch (c.op) {
            case Add: chooser->Add(); break;
            case Remove: chooser->Remove(); break;
            case Up: chooser->MoveUp(); break;
            case Down: chooser->MoveDown(); break;
        }
        ExpectLists(*chooser, c.available, c.displayed);
        EXPECT_EQ(chooser->AvailableBox()->GetSelection(), c.availableSelected);
        EXPECT_EQ(chooser->DisplayedBox()->GetSelection(), c.displayedSelected);
    }
}

TEST_F(ChooserTest, AddingBeyondTheMaximumSaysSoAndChangesNothing) {
    // The limit of 2 is already reached by the displayed fields, so the first attempt to add is
    // refused.
    auto chooser = Open({kAmount, kName}, {kType, kUseFor}, 2);
    chooser->AvailableBox()->SetSelection(0);
    // The answer has to be waiting before Add is called, because Add does not return until its
    // message has been answered.
    testsupport::Answers().Press(4);
    chooser->Add();
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    EXPECT_EQ(testsupport::Answers().Asked()[0].message, "Can't add more than 2 fields");
    EXPECT_EQ(testsupport::Answers().Asked()[0].caption, "Limited Number of Fields");
    ExpectLists(*chooser, {kAmount, kName}, {kType, kUseFor});
}

// Customize on a small record type: the runner plays the user on the shown chooser.
class CustomizeTest : public ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        schema = new BSchema(&db, kMisc, "Misc");
        schema->AddString(kName, "name", 40, "");
        schema->AddString(kType, "type", 20, "");
        schema->AddDouble(kAmount, "amount", 0, 0.0);
        schema->AddDouble(kWaterVol, "water", 0, 0.0);
        columns.AddColumn(kName, 30, 0, nullptr);
        // The negated field id makes this column sort descending. With it as the current column
        // the set starts out not ascending, so a test can tell an untouched set from a rebuilt
        // one, which sorts ascending.
        columns.AddColumn(kAmount, 7, -kAmount, nullptr);
        columns.SetCurrentColumn(1);
        columns.UpdateSortOrder();
    }
    // Runs the real Customize with a runner in place of the modal loop. The result is what the
    // dialog returns to it: 5100 has the choice applied, 5101 has it dropped. Since play runs
    // inside the call, it can safely refer to locals of the test.
    bool Customize(std::function<void(SFieldChooser&)> play, int result) {
        SetModalRunner([&](wxDialog& dialog) {
            // A cast to a reference throws when another dialog turns up, so the test fails instead
            // of playing on the wrong one.
            auto& chooser = dynamic_cast<SFieldChooser&>(dialog);
            chooser.InitDialog();
            play(chooser);
            return result;
        });
        return columns.Customize(frame, schema);
    }
    // Pairs each field id with its width in column order, so one comparison covers the order, the
    // ids and the widths.
    std::vector<std::pair<int, int>> Shown() const {
        std::vector<int> ids, widths;
        columns.GetColumns(ids, widths);
        std::vector<std::pair<int, int>> shown;
        for (size_t i = 0; i < ids.size(); ++i) shown.emplace_back(ids[i], widths[i]);
        return shown;
    }
    BDb db;
    BSchema* schema = nullptr;
    SListColumns columns;
};

TEST_F(CustomizeTest, CancelChangesNothing) {
    const auto removeFirst = [](SFieldChooser& c) {
        c.DisplayedBox()->SetSelection(0);
        c.Remove();
    };
    // The chooser really does remove a field before it is cancelled, so this shows that the edits
    // stay inside the dialog until it is accepted.
    EXPECT_FALSE(Customize(removeFirst, 5101));
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{kName, 30}, {kAmount, 7}}));
    EXPECT_FALSE(columns.IsSortAscending());
}

TEST_F(CustomizeTest, OkRebuildsKeepingKnownWidthsAndOffersOnlyUnshownFields) {
    std::vector<int> offered;
    EXPECT_TRUE(Customize(
        [&](SFieldChooser& c) {
            offered = c.GetAvailable();
            c.DisplayedBox()->SetSelection(0);
            // Displayed goes from Name, Amount to Amount, Name, and the selection follows Name to
            // row 1. Type is therefore added behind Name and becomes selected, and Water Vol is
            // added behind Type.
            c.MoveDown();
            c.AvailableBox()->SetSelection(0);  // Type
            c.Add();
            // Row 0 again, because Type has left the available fields and Water Vol has moved up.
            c.AvailableBox()->SetSelection(0);  // Water Vol
            c.Add();
        },
        5100));
    EXPECT_EQ(offered, (std::vector<int>{kType, kWaterVol}));
    // Known widths stay; a new text field gets 16 cells, a number 10.
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{kAmount, 7}, {kName, 30}, {kType, 16}, {kWaterVol, 10}}));
    // The current column was 1 before. Rebuilding puts it back to the first, as the old index may
    // belong to another field by now.
    EXPECT_EQ(columns.GetCurrentColumn(), 0);
    EXPECT_TRUE(columns.IsSortAscending()) << "a rebuilt set sorts ascending";
}

TEST_F(CustomizeTest, RemovingEveryColumnKeepsTheFormerFirstWithItsWidth) {
    EXPECT_TRUE(Customize(
        [](SFieldChooser& c) {
            // Each pass removes row 0 and the next row moves up, so the loop ends with an empty
            // displayed list, which is then accepted.
            while (!c.GetDisplayed().empty()) {
                c.DisplayedBox()->SetSelection(0);
                c.Remove();
            }
        },
        5100));
    // Name comes back with its own 30 cells and not the 16 of a newly added text field, so the
    // former width is remembered although the field was removed.
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{kName, 30}}));
}

TEST_F(CustomizeTest, AFieldTheTypeLacksGetsTenCells) {
    // The 0 ends the list, which is passed without a length. 9999 can be picked although the
    // schema has no field of that id.
    static const int pickable[] = {kName, kAmount, 9999, 0};
    schema->SetCompareFields(pickable);
    EXPECT_TRUE(Customize(
        [](SFieldChooser& c) {
            // Name and Amount are displayed already, so the last row offered is 9999. No displayed
            // column is selected, so Add appends it as the third.
            c.AvailableBox()->SetSelection(static_cast<int>(c.GetAvailable().size()) - 1);
            c.Add();
        },
        5100));
    // Stops the test here if the column is missing, as the next line reads index 2.
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[2], std::make_pair(9999, 10));
}
}  // namespace
