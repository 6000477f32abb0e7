// Editing a reading from the brew-day page's list, and the warning after an import when the
// readings lie far from the brew date.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "corekit/services/BResource.h"
#include "recipe/Refractometer.h"
#include "recipe_editor/ReadingDialog.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/ui/BrewDayReadingsFixture.h"

namespace reading_edit_test {
using readingstest::BrewDayReadingsTest;
using readingstest::Local;
using testsupport::Answers;
using testsupport::ScriptedRunner;
namespace A = AgeDataField;
namespace R = RecipeField;
using M = wxDateTime::Month;

class ReadingEdit : public BrewDayReadingsTest {};

// OK keeps what the dialog changed, shows it in the list and on the graph; Cancel keeps the
// reading as it was. Either way the dialog's copy is freed.
TEST_F(ReadingEdit, OkKeepsTheChangeCancelLeavesTheReading) {
    // The readings lie one and two days after the brew date, so the second, 1.030, is row 1 of the
    // table and point 1 on the graph.
    const int64_t brewDate = Local(2023, M::Nov, 10);
    BData stored = BrewedOn(brewDate);
    AddReading(stored, brewDate + 86400000LL, 1.050, 66);
    AddReading(stored, brewDate + 2 * 86400000LL, 1.030, 67);
    SPanel* page = OpenBrewDay(stored);
    // A reference to the page's own working copy, so the checks below see what the dialog changes
    // there.
    BData& recipe = page->GetWorkingCopy();
    const BData reading(&Db(), Readings(recipe).TableGetAt(1));
    // Cancel has to come first: it expects the gravity still at 1.030, which the OK round then
    // changes to 1.012 for good.
    for (int answer : {SPanel::kCancelId, SPanel::kOkId}) {
        SCOPED_TRACE(answer);
        // Stays 0 unless the runner is called with a pane, which is how the test tells that a
        // dialog was shown.
        int copy = 0;
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            if (!pane) return int{SPanel::kCancelId};
            copy = pane->GetRecord().GetId();
            auto* gravity = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, A::Gravity));
            // Only the control is changed here; whether the reading takes the value depends on the
            // answer returned below.
            if (gravity) gravity->SetValue("1.012");
            return answer;
        });
        Activate(page, RowOf(page, reading.GetId()));
        ASSERT_NE(copy, 0) << "the dialog was shown";
        EXPECT_NE(copy, reading.GetId()) << "the dialog edits a copy";
        EXPECT_FALSE(Db().Exists(copy));
        const double expected = answer == SPanel::kOkId ? 1.012 : 1.030;
        EXPECT_NEAR(reading.GetDouble(A::Gravity), expected, 1e-9);
        // Still two: the dialog's copy must not be left behind as a further row.
        EXPECT_EQ(Readings(recipe).TableSize(), 2);
        EXPECT_EQ(List(page)->GetSelectedRecord(), reading.GetId()) << "the selection is kept";
        // The row is looked up again by record id, as the list may have been filled anew. Column 2
        // shows the gravity.
        EXPECT_TRUE(List(page)->GetItemText(RowOf(page, reading.GetId()), 2).StartsWith(answer == SPanel::kOkId ? "1.012" : "1.030"));
        ASSERT_EQ(Graph(page)->right.size(), 2u);
        EXPECT_NEAR(Graph(page)->right[1], expected, 1e-9) << "the graph shows the reading as kept";
    }
    EXPECT_TRUE(Answers().Asked().empty());
}

// The refractometer of the dialog corrects the first reading taken as unfermented wort and every
// later one with the recipe's original gravity, whatever order the table holds them in.
TEST_F(ReadingEdit, TheRefractometerKnowsWhetherTheReadingWasTheFirst) {
    std::vector<std::pair<bool, double>> offers;  // final reading, gravity offered
    // Stands in for the refractometer's window: it notes what it is offered and returns 0.0. It
    // holds a reference to offers, so it must be taken out again before this test ends.
    SetRefractometerHooks({[&](wxWindow*, bool finalReading, double reading, double) {
                               offers.emplace_back(finalReading, reading);
                               return 0.0;
                           },
                           nullptr});
    const int64_t brewDate = Local(2023, M::Nov, 10);
    BData stored = BrewedOn(brewDate);
    stored.SetDouble(R::Og, 1.056);
    // The later reading is added first, so the table holds them against their dates: row 0 is
    // three days after the brew date, row 1 one hour after. Taking row 0 for the first reading
    // would fail the checks below.
    AddReading(stored, brewDate + 3 * 86400000LL, 1.020, 66);
    AddReading(stored, brewDate + 3600000LL, 1.058, 66);
    SPanel* page = OpenBrewDay(stored);
    ScriptedRunner runner([&](wxDialog& dialog) {
        // The click runs the hook while the dialog is open; Cancel then leaves the reading as it
        // was for the next round.
        if (SPanel* pane = PaneOf(&dialog)) testsupport::Click(pane, reading_dialog::kRefractometer);
        return int{SPanel::kCancelId};
    });
    // Opens the readings in date order, whatever their rows, so offers[0] belongs to the one-hour
    // reading and offers[1] to the three-day one. Each is found by its exact date in milliseconds.
    for (int64_t when : {brewDate + 3600000LL, brewDate + 3 * 86400000LL}) {
        const BData table = Readings(page->GetWorkingCopy());
        for (int i = 0; i < table.TableSize(); ++i) {
            const BData reading(&Db(), table.TableGetAt(i));
            int64_t date = 0;
            reading.GetDate(A::Date, date);
            if (date == when) Activate(page, RowOf(page, reading.GetId()));
        }
    }
    // Done ahead of the ASSERT below, which could leave the test early with the hook still in
    // place.
    SetRefractometerHooks({});
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_FALSE(offers[0].first) << "the first reading is the unfermented wort's";
    EXPECT_DOUBLE_EQ(offers[0].second, 1.058);
    // For the later reading the hook is offered the recipe's 1.056, not the reading's own 1.020.
    EXPECT_TRUE(offers[1].first);
    EXPECT_DOUBLE_EQ(offers[1].second, 1.056) << "a later reading is corrected with the original gravity";
}

// No selected row: no dialog.
TEST_F(ReadingEdit, NothingSelectedShowsNoDialog) {
    BData stored = BrewedOn(Local(2023, M::Nov, 10));
    AddReading(stored, Local(2023, M::Nov, 11), 1.050, 66);
    SPanel* page = OpenBrewDay(stored);
    bool shown = false;
    ScriptedRunner runner([&](wxDialog&) {
        shown = true;
        return int{SPanel::kCancelId};
    });
    // Makes sure no row is selected, then calls the edit directly. It still returns true, though
    // there is nothing to edit.
    List(page)->DeselectAll();
    EXPECT_TRUE(brew_day_readings::EditReading(readings::kList, page, &page->GetWorkingCopy()));
    EXPECT_FALSE(shown);
}

class ImportDateWarning : public BrewDayReadingsTest {};

// The earliest reading's distance from the brew date, counted by calendar with 30 days to a
// month: more than 10 days before or 60 after warns.
TEST_F(ImportDateWarning, WarnsWhenTheEarliestReadingLiesFarFromTheBrewDate) {
    struct Case {
        const char* what;
        int64_t brewDate;
        std::vector<int64_t> readings;
        bool warns;
    };
    // Whole months count 30 days each and the days left over count as they are: 1 January to 2
    // March is two months and a day, 61, and 1 July to 31 August a month and 30 days, 60. The time
    // of day plays no part: 18 February at 8:00 counts as 11 days before 1 March, though it is a
    // few hours less. Exactly 10 before and 60 after are still quiet.
    const Case cases[] = {
        {"10 days before", Local(2023, M::Mar, 1), {Local(2023, M::Feb, 19, 8)}, false},
        {"11 days before", Local(2023, M::Mar, 1), {Local(2023, M::Feb, 18, 8)}, true},
        {"11 days before, across the new year", Local(2023, M::Jan, 5), {Local(2022, M::Dec, 25)}, true},
        {"two months after: 60", Local(2023, M::Jan, 1), {Local(2023, M::Mar, 1, 23)}, false},
        {"two months and a day after: 61, though 60 days", Local(2023, M::Jan, 1), {Local(2023, M::Mar, 2)}, true},
        {"a month and 30 days after: 60, though 61 days", Local(2023, M::Jul, 1), {Local(2023, M::Aug, 31)}, false},
        {"a year after", Local(2022, M::Nov, 1), {Local(2023, M::Nov, 1)}, true},
        {"the earliest counts, not the first", Local(2023, M::Mar, 1),
         {Local(2023, M::Mar, 5), Local(2023, M::Feb, 10), Local(2023, M::Jun, 1)}, true},
        {"a later reading far off does not", Local(2023, M::Mar, 1), {Local(2023, M::Jun, 1), Local(2023, M::Mar, 2)},
         false},
        {"no readings", Local(2023, M::Mar, 1), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the questions of the case before, so that Asked() counts this case alone.
        Answers().Reset();
        BData recipe = BrewedOn(c.brewDate);
        for (int64_t when : c.readings) AddReading(recipe, when, 1.040, 66);
        // An answer is queued only where the warning is expected; 4 is its OK button.
        if (c.warns) Answers().Queue(QuestionKind::Html, 4);
        // The result is true when nothing had to be warned about and false after a warning.
        EXPECT_EQ(brew_day_readings::FinishReadingsImport(recipe), !c.warns);
        EXPECT_EQ(Answers().Asked().size(), c.warns ? 1u : 0u);
        // The EXPECT above doesn't stop the case, so an expected warning that never came must not
        // reach Asked()[0].
        if (!c.warns || Answers().Asked().empty()) continue;
        const Question& asked = Answers().Asked()[0];
        EXPECT_EQ(asked.message, ResourceText(10124));
        EXPECT_EQ(asked.caption, "Kettlewise");
        EXPECT_EQ(asked.style, 4) << "OK only";
        EXPECT_EQ(Readings(recipe).TableSize(), static_cast<int>(c.readings.size())) << "the readings stay";
    }
}
}  // namespace
