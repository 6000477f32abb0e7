// The brew-day page's measured values and fermentation readings: the copy commands, adding,
// deleting and clearing readings, the reading dialog and the readings list's columns.
#include <gtest/gtest.h>

#include <vector>
#include <wx/dialog.h>

#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "recipe/Refractometer.h"
#include "recipe_editor/MeasuredValues.h"
#include "recipe_editor/ReadingDialog.h"
#include "recipe_editor/ReadingsCommands.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/BrewDayFixture.h"

namespace readings_commands_test {
using editortest::BrewDayTest;
using testsupport::Answers;
using testsupport::ScriptedRunner;
namespace R = RecipeField;
namespace A = AgeDataField;

// Pairs a measured field with the field whose value a copy puts into it. Where both ids are the
// same, as for R::RunoffPh, there is no separate estimate, and the field's own default is what
// must come back.
struct Pair {
    int measured, estimate;
};
// The row order is shared: expected[i] and typed[i] in the tests below belong to kPairs[i], so
// both vectors must be filled by walking this table from its start.
const Pair kPairs[] = {
    {R::Og, R::EstOg},
    {R::RunoffPh, R::RunoffPh},
    {R::MashPh, R::AdjMashPh},
    {R::RunningGravity, R::RunningGravity},
    {R::BoilVolMeasured, R::BoilSize},
    {R::BoilGravMeasured, R::PreBoilOg},
    {R::MashGravMeasured, R::PostMashOg},
    {R::MeasuredVolume, R::BatchSize},
    {R::Fg, R::EstFg},
    {R::FinalVolMeasured, R::BottlingVolume},
    {R::OgPrimary, R::OgPrimary},
    {R::OgSecondary, R::OgSecondary},
};
constexpr double kTyped = 3.25;  // a measured value nobody would estimate

// Brings the page to a state where a copied field can be told from an untouched one: the helper
// returns what a copy should give, and typed keeps what stays without one.
class MeasuredValues : public BrewDayTest {
protected:
    // Every measured figure typed over on the page; answers what each estimate or default is.
    std::vector<double> TypeOverEveryMeasuredValue(SPanel* page) {
        BData& recipe = page->GetWorkingCopy();
        std::vector<double> expected;
        // All estimates are read before anything is typed. In one loop, a value typed for an
        // earlier pair could enter a later estimate.
        for (const Pair& pair : kPairs) {
            recipe.SetDefault(pair.measured);
            expected.push_back(recipe.GetDouble(pair.estimate));
        }
        // The override flag goes with the value, so that each field counts as typed over and not
        // as a default.
        for (const Pair& pair : kPairs) {
            recipe.SetDouble(pair.measured, kTyped);
            SetFieldOverride(&recipe, pair.measured, true);
        }
        page->TransferData(false);
        page->TransferData(true);  // as shown and read back, in the units shown
        // The comparison value is taken after the trip through the controls, not from kTyped,
        // because showing 3.25 in a field's units and reading it back may round it. The values are
        // appended, so a second call needs typed cleared first.
        for (const Pair& pair : kPairs) typed.push_back(recipe.GetDouble(pair.measured));
        return expected;
    }
    std::vector<double> typed;
};

// OK copies every estimate and clears the readings, which the question says; Cancel changes nothing.
TEST_F(MeasuredValues, CopyAllAsksThenCopiesEveryPairAndClearsTheReadings) {
    // Going by the expectations below, 4 is the answer that copies and 16 the one that leaves
    // everything alone.
    for (int answer : {16, 4}) {
        SCOPED_TRACE(answer);
        SPanel* page = OpenBrewDay(NewRecipe(RecipeType::AllGrain));
        BData& recipe = page->GetWorkingCopy();
        AddReading(recipe, testsupport::kTestNowMs, 1.050, 66);
        // Without this the second round would append its values after the twelve of the first, and
        // typed[i] would still be the first window's.
        typed.clear();
        const std::vector<double> expected = TypeOverEveryMeasuredValue(page);
        // The answer is scripted before the click, since the question comes up while the click is
        // being handled.
        Answers().Press(answer);
        testsupport::Click(page, measured_values::kCopyAll);
        // Nothing here empties the log between the rounds, so this round's question is the last
        // entry.
        const Question& asked = Answers().Asked().back();
        EXPECT_EQ(asked.message, ResourceText(9143));
        EXPECT_TRUE(asked.message.Contains("readings"));
        EXPECT_EQ(asked.caption, ResourceText(8246));
        for (size_t i = 0; i < std::size(kPairs); ++i) {
            SCOPED_TRACE(kPairs[i].measured);
            EXPECT_NEAR(recipe.GetDouble(kPairs[i].measured), answer == 4 ? expected[i] : typed[i], 1e-9);
        }
        EXPECT_EQ(Readings(recipe).TableSize(), answer == 4 ? 0 : 1);
        m_window->Destroy();
        Idle();
    }
}

// Copy-one takes the measured field the user was in before the button; any other changes nothing.
TEST_F(MeasuredValues, CopyOneTakesOnlyTheFieldFocusedBefore) {
    SPanel* page = OpenBrewDay(NewRecipe(RecipeType::AllGrain));
    BData& recipe = page->GetWorkingCopy();
    AddReading(recipe, testsupport::kTestNowMs, 1.050, 66);
    const std::vector<double> expected = TypeOverEveryMeasuredValue(page);
    // The focus is set by hand in place of a user's tabbing. R::Name is not in kPairs, so this
    // click must leave all twelve values exactly as typed.
    page->previousFocusId = R::Name;
    testsupport::Click(page, measured_values::kCopyOne);
    for (size_t i = 0; i < std::size(kPairs); ++i)
        EXPECT_DOUBLE_EQ(recipe.GetDouble(kPairs[i].measured), typed[i]) << kPairs[i].measured;

    // R::Fg is row 8 of the table, so only expected[8] may replace its typed value; the other
    // eleven rows show that no neighbour was copied with it.
    page->previousFocusId = R::Fg;
    testsupport::Click(page, measured_values::kCopyOne);
    for (size_t i = 0; i < std::size(kPairs); ++i)
        EXPECT_NEAR(recipe.GetDouble(kPairs[i].measured), kPairs[i].measured == R::Fg ? expected[i] : typed[i], 1e-9)
            << kPairs[i].measured;
    EXPECT_EQ(Readings(recipe).TableSize(), 1) << "only copy-all clears the readings";
}

class ReadingCommands : public BrewDayTest {
protected:
    // Null if the page has no control of that id or it is of another class.
    SListCtrl* List(SPanel* page) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(page, readings::kList)); }
};

// The first reading starts from the primary temperature and the original gravity, the next
// from the last one; Cancel keeps nothing and frees the new record.
TEST_F(ReadingCommands, AddStartsFromTheLastReadingAndCancelKeepsNothing) {
    SPanel* page = OpenBrewDay(NewRecipe(RecipeType::AllGrain));
    BData& recipe = page->GetWorkingCopy();
    // These are the values the first dialog must open with. Moving them into the controls keeps
    // page and working copy in step, so a later read-back does not bring the old ones in again.
    recipe.SetDouble(R::PrimaryTemp, 64);
    recipe.SetDouble(R::Og, 1.056);
    SetFieldOverride(&recipe, R::Og, true);
    page->TransferData(false);
    // What a dialog held when it opened, copied out because the cancelled record no longer exists
    // when the checks run.
    struct Opened {
        wxString title;
        int handle;
        int64_t date;
        double temperature, gravity;
        int kind;
    };
    std::vector<Opened> opened;
    // Captured by reference, so the test can change how the next dialog is closed between two
    // clicks.
    bool ok = true;
    ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        if (!pane) return int{SPanel::kCancelId};
        BData& reading = pane->GetWorkingCopy();
        int64_t date = 0;
        reading.GetDate(A::Date, date);
        // The handle comes from the pane's record, not from its working copy: it is the record's
        // id that the readings table must hold later. The values are noted before the edit below
        // changes the gravity.
        opened.push_back({dialog.GetTitle(), pane->GetRecord().GetId(), date, reading.GetDouble(A::Temperature),
                          reading.GetDouble(A::Gravity), reading.GetInt(A::Kind)});
        // 1.030 differs from the original gravity of 1.056, so the second dialog shows whether it
        // started from the last reading or from the recipe again.
        reading.SetDouble(A::Gravity, 1.030);
        return int{ok ? SPanel::kOkId : SPanel::kCancelId};
    });
    testsupport::Click(page, readings::kAdd);
    testsupport::Click(page, readings::kAdd);
    ok = false;
    testsupport::Click(page, readings::kAdd);

    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].title, "Reading");
    EXPECT_EQ(opened[0].date, testsupport::kTestNowMs);
    EXPECT_EQ(opened[0].kind, 0);
    EXPECT_DOUBLE_EQ(opened[0].temperature, 64);
    EXPECT_DOUBLE_EQ(opened[0].gravity, 1.056);
    EXPECT_DOUBLE_EQ(opened[1].temperature, 64);
    EXPECT_DOUBLE_EQ(opened[1].gravity, 1.030) << "the second starts from the first as it was kept";
    // Three dialogs were opened but only two closed with OK, hence two rows, the second dialog's
    // record at index 1.
    const BData table = Readings(recipe);
    ASSERT_EQ(table.TableSize(), 2);
    EXPECT_EQ(table.TableGetAt(1), opened[1].handle);
    EXPECT_EQ(List(page)->GetSelectedRecord(), opened[1].handle) << "the new reading is selected";
    EXPECT_FALSE(Db().Exists(opened[2].handle)) << "the cancelled reading was left behind";
}

// Delete takes the selected reading only and asks nothing; clear takes them all.
TEST_F(ReadingCommands, DeleteTakesTheSelectedOneAndClearTakesAll) {
    BData stored = NewRecipe(RecipeType::AllGrain);
    // The readings lie a day apart (86400000 ms) with gravities 1.050, 1.040 and 1.030, and are
    // stored before the page opens so that the list starts with them.
    for (int i = 0; i < 3; ++i) AddReading(stored, testsupport::kTestNowMs + i * 86400000LL, 1.050 - 0.01 * i, 66);
    SPanel* page = OpenBrewDay(stored);
    BData& recipe = page->GetWorkingCopy();
    SListCtrl* list = List(page);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 3);
    // Makes the empty selection certain, whatever the list selects on opening.
    list->DeselectAll();
    testsupport::Click(page, readings::kDelete);
    EXPECT_EQ(Readings(recipe).TableSize(), 3) << "nothing selected, nothing deleted";

    // The middle reading is taken so that deleting the first or last by mistake would show. Its
    // handle is kept because row numbers shift after a deletion.
    const int second = Readings(recipe).TableGetAt(1);
    list->SelectRecord(second, true);
    testsupport::Click(page, readings::kDelete);
    EXPECT_EQ(Readings(recipe).TableSize(), 2);
    EXPECT_EQ(Readings(recipe).TableIndexOf(second), -1);
    EXPECT_FALSE(Db().Exists(second)) << "a deleted reading is freed";
    EXPECT_EQ(list->GetItemCount(), 2);

    // Read before clearing, as the emptied table can no longer name the record.
    const int first = Readings(recipe).TableGetAt(0);
    testsupport::Click(page, readings::kClear);
    EXPECT_EQ(Readings(recipe).TableSize(), 0);
    EXPECT_FALSE(Db().Exists(first));
    EXPECT_EQ(list->GetItemCount(), 0);
    // Checked at the end, so it covers the clear as well as both deletes.
    EXPECT_TRUE(Answers().Asked().empty());
}

// The dialog's fields, enabled by the reading's kind.
TEST_F(ReadingCommands, TheDialogEnablesTheValuesTheKindHas) {
    SPanel* page = OpenBrewDay(NewRecipe(RecipeType::AllGrain));
    struct State {
        bool temperature, gravity;
    };
    std::vector<State> states;
    // Becomes true only inside a dialog, so the test fails if none opens.
    bool allThere = false;
    ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        if (!pane) return int{SPanel::kCancelId};
        allThere = true;
        for (int id : {A::Date, A::Temperature, A::Gravity, reading_dialog::kRefractometer, A::Kind})
            allThere = allThere && SPanel::FindControl(pane, id) != nullptr;
        // All kinds are chosen in the same dialog: the gravity that kind 1 disables must be
        // enabled again by kind 2.
        for (int kind : {0, 1, 2}) {
            testsupport::Choose(pane, A::Kind, kind);
            states.push_back({SPanel::FindControl(pane, A::Temperature)->IsEnabled(),
                              SPanel::FindControl(pane, A::Gravity)->IsEnabled()});
        }
        return int{SPanel::kCancelId};
    });
    testsupport::Click(page, readings::kAdd);
    EXPECT_TRUE(allThere);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0].temperature && states[0].gravity);
    EXPECT_TRUE(states[1].temperature && !states[1].gravity);
    EXPECT_TRUE(!states[2].temperature && states[2].gravity);
}

// What the refractometer is offered: a first reading is corrected as an unfermented wort, a later
// one with its own recipe's original gravity, never with one left by another recipe's dialog.
TEST_F(ReadingCommands, TheRefractometerCorrectsWithTheReadingsOwnRecipe) {
    // What the hook received. With finalReading true the number is expected to be the recipe's
    // original gravity, otherwise the gravity of the reading itself.
    struct Offer {
        bool finalReading;
        double reading;
    };
    std::vector<Offer> offers;
    SetRefractometerHooks({[&](wxWindow*, bool finalReading, double reading, double) {
                               offers.push_back({finalReading, reading});
                               return 0.0;
                           },
                           nullptr});
    // Each dialog is cancelled after the click, so no reading is added and the light recipe keeps
    // its two rows for the later calls.
    ScriptedRunner runner([&](wxDialog& dialog) {
        if (SPanel* pane = PaneOf(&dialog)) testsupport::Click(pane, reading_dialog::kRefractometer);
        return int{SPanel::kCancelId};
    });
    // The original gravities 1.080 and 1.040 differ, so an offered value tells which recipe it
    // came from.
    BData strong = NewRecipe(RecipeType::AllGrain), light = NewRecipe(RecipeType::AllGrain);
    strong.SetDouble(R::Og, 1.080);
    light.SetDouble(R::Og, 1.040);
    AddReading(strong, testsupport::kTestNowMs, 1.080, 66);
    BData lightFirst = AddReading(light, testsupport::kTestNowMs, 1.044, 66);
    BData lightSecond = AddReading(light, testsupport::kTestNowMs + 86400000LL, 1.020, 66);

    SPanel* lightPage = OpenBrewDay(light);
    testsupport::Click(lightPage, readings::kAdd);
    SPanel* strongPage = OpenBrewDay(strong);
    testsupport::Click(strongPage, readings::kAdd);
    // Opened straight from the template, with no original gravity handed over, just after the
    // strong recipe's dialog. It must fall back to its own 1.020 and not pick up 1.080.
    lightSecond.EditInDialog(lightPage, reading_dialog::kTemplate, "Reading", false);
    // Row 1 is a later reading and gets the recipe's 1.040; row 0, in the next call, is the first
    // and is offered with its own 1.044.
    reading_dialog::EditReading(lightPage, lightSecond, reading_dialog::OriginalGravityFor(light, 1));
    reading_dialog::EditReading(lightPage, lightFirst, reading_dialog::OriginalGravityFor(light, 0));
    // The hook refers to the local offers, so it is removed before the ASSERT below, which leaves
    // the test when it fails.
    SetRefractometerHooks({});

    ASSERT_EQ(offers.size(), 5u);
    EXPECT_TRUE(offers[0].finalReading);
    EXPECT_DOUBLE_EQ(offers[0].reading, 1.040);
    EXPECT_TRUE(offers[1].finalReading);
    EXPECT_DOUBLE_EQ(offers[1].reading, 1.080) << "the other recipe's own original gravity";
    EXPECT_FALSE(offers[2].finalReading) << "the strong recipe's gravity was left for the light one's reading";
    EXPECT_DOUBLE_EQ(offers[2].reading, 1.020);
    EXPECT_TRUE(offers[3].finalReading);
    EXPECT_DOUBLE_EQ(offers[3].reading, 1.040);
    EXPECT_FALSE(offers[4].finalReading);
    EXPECT_DOUBLE_EQ(offers[4].reading, 1.044);
}

// The list's columns show the value with its units, or "-" where the kind has none.
TEST_F(ReadingCommands, ColumnsShowADashForTheValueTheKindLacks) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    struct Case {
        int kind;
        bool temperature, gravity;
    };
    // Each reading stores both 1.048 and 68 whatever its kind, so a dash can only come from the
    // kind and not from an absent value.
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.kind);
        BData reading = AddReading(recipe, testsupport::kTestNowMs, 1.048, 68, c.kind);
        wxString units;
        reading.GetUnitsText(A::Temperature, units);
        const wxString temperature = reading.GetStringValue(A::TempCol);
        // Comparing the two truth values checks both directions: a dash where the kind has no
        // temperature, and none where it has one.
        EXPECT_EQ(temperature == "-", !c.temperature) << temperature;
        if (c.temperature) EXPECT_TRUE(temperature.StartsWith("68") && temperature.EndsWith(units)) << temperature;
        reading.GetUnitsText(A::Gravity, units);
        const wxString gravity = reading.GetStringValue(A::GravityCol);
        EXPECT_EQ(gravity == "-", !c.gravity) << gravity;
        if (c.gravity) EXPECT_TRUE(gravity.StartsWith("1.048") && gravity.EndsWith(units)) << gravity;
    }
}
}  // namespace
