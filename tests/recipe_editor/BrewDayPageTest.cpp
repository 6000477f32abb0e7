// The brew-day page: its sections by recipe type, the lock, the mash and secondary figures, and
// the ageing graph with the readings drawn over it.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "brewing/AgeSchema.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SGraph.h"
#include "recipe_editor/ReadingDialog.h"
#include "recipe_editor/ReadingsCommands.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/BrewDayFixture.h"

namespace brew_day_page_test {
using editortest::BrewDayTest;
using testsupport::ScriptedRunner;
namespace R = RecipeField;
namespace G = AgeField;
constexpr int64_t kDayMs = 86400000;

// The headings of the columns, measured row then results row; the two columns under the alcohol
// heading are told apart by their first figure, and the mead's primary by its honey share.
wxString Describe(const brew_day::Sections& sections) {
    wxString text;
    auto row = [&text](const std::vector<brew_day::Section>& columns) {
        for (const brew_day::Section& section : columns) {
            text << section.heading;
            if (section.fields.front() == R::EstAbv) text << "abv";
            if (section.fields.front() == R::OneThirdBreak) text << "breaks";
            if (std::find(section.fields.begin(), section.fields.end(), R::PctHoney) != section.fields.end())
                text << "+honey";
            text << " ";
        }
    };
    row(sections.measured);
    text << "| ";
    row(sections.results);
    return text.Trim();
}

class BrewDayPage : public BrewDayTest {
protected:
    BData Fermentable(BData& recipe, const wxString& name, int phase) {
        return reportsamples::AddIngredient(recipe, GrainField::TypeId, name,
                                            {{GrainField::Amount, 32}, {GrainField::Yield, 75}, {GrainField::GrainPhase, phase}});
    }
    SGraph* Graph(SPanel* page) { return dynamic_cast<SGraph*>(SPanel::FindControl(page, brew_day::kGraph)); }
    // A two-week profile: ten days of primary and four of ageing.
    static void TwoWeekProfile(BData& recipe) {
        BData age(recipe.GetDb(), recipe.GetInt(R::AgeProfile));
        ASSERT_TRUE(age.IsValid());
        age.SetInt(G::StageCount, 0);
        age.SetDouble(G::PrimaryDays, 10);
        age.SetDouble(G::AgeDays, 4);
    }
};

TEST_F(BrewDayPage, SectionsFollowTheTypeTheBoilAndTheSecondary) {
    struct Case {
        const char* what;
        int type;
        int extraPhase;  // a further fermentable in that phase; -1 none
        const char* sections;
    };
    const Case cases[] = {
        {"Extract", RecipeType::Extract, -1, "8457 9528 8061 8127 | 8132 8134abv 8134breaks 6543"},
        {"Partial Mash", RecipeType::PartialMash, -1, "8063 8060 8061 8127 | 8128 8132 8134abv 6543"},
        {"All Grain", RecipeType::AllGrain, -1, "8063 8060 8061 8127 | 8128 8132 8134abv 6543"},
        {"Cider boiling a fermentable", RecipeType::Cider, GrainPhase::Boil,
         "8061 9002 8127 9659 9660 | 8132 8134abv 8134breaks 6543"},
        {"Cider without boil ingredients", RecipeType::Cider, -1, "9002 8127 9659 9660 | 8132 8134abv 8134breaks 6543"},
        {"Mead", RecipeType::Mead, -1, "9002+honey 8127 9659 9660 | 8132 8134abv 8134breaks 6543"},
        {"Mead with secondary fermentables", RecipeType::Mead, GrainPhase::Secondary,
         "9002+honey 8127 9003 9659 9660 | 8132 8134abv 8134breaks 6543"},
        {"Wine", RecipeType::Wine, GrainPhase::Secondary, "9002 8127 9003 9659 9660 | 8132 8134abv 8134breaks 6543"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BData recipe = NewRecipe(c.type);
        if (c.extraPhase >= 0) Fermentable(recipe, "Added", c.extraPhase);
        recipe.GetDouble(R::Recalc);
        EXPECT_EQ(Describe(brew_day::SectionsFor(recipe)), c.sections);
    }
}

// The page's controls follow its sections; pct_honey only for a mead.
TEST_F(BrewDayPage, ThePageHoldsTheControlsOfItsSections) {
    struct Case {
        int type;
        std::vector<int> present, absent;
    };
    const Case cases[] = {
        {RecipeType::Extract, {R::SteepGrainWt, R::BoilFermWt, R::OneThirdBreak}, {R::MashPh, R::ActualEfficiency}},
        {RecipeType::AllGrain, {R::MashPh, R::MashGravMeasured, R::ActualEfficiency}, {R::OneThirdBreak, R::SteepVol}},
        {RecipeType::Mead, {R::PctHoney, R::FinalPh, R::Sorbate}, {R::BoilVolMeasured, R::SecondaryFermVol}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SPanel* page = OpenBrewDay(NewRecipe(c.type));
        for (int id : c.present) EXPECT_NE(SPanel::FindControl(page, id), nullptr) << id;
        for (int id : c.absent) EXPECT_EQ(SPanel::FindControl(page, id), nullptr) << id;
        for (int id : {R::Name, R::BrewDate, R::Version, R::CarbName, R::AgeName, R::BatchAge, R::Fermenter, R::OgPrimary,
                       R::OgSecondary, R::Readings, brew_day::kGraph, readings::kAdd, readings::kDelete, readings::kClear,
                       9142, 9160})
            EXPECT_NE(SPanel::FindControl(page, id), nullptr) << id;
        m_window->Destroy();
        Idle();
    }
}

// Under the lock nothing of the page can be used; clearing it enables the page again, the
// mash figures by the type and the secondary's gravity by the stage count.
TEST_F(BrewDayPage, LockMashFiguresAndTheSecondarysGravity) {
    SPanel* page = OpenBrewDay(NewRecipe(RecipeType::AllGrain));
    BData& recipe = page->GetWorkingCopy();
    auto enabled = [page](int id) {
        wxWindow* control = SPanel::FindControl(page, id);
        return control && control->IsEnabled();
    };
    recipe.SetInt(R::EditLock, 1);
    page->TransferData(false);
    for (int id : {R::Og, R::MashPh, R::Readings, 9142, readings::kAdd, R::BrewDate}) EXPECT_FALSE(enabled(id)) << id;

    recipe.SetInt(R::EditLock, 0);
    BData age(&Db(), recipe.GetInt(R::AgeProfile));
    for (int stages : {1, 2, 3}) {
        SCOPED_TRACE(stages);
        age.SetInt(G::StageCount, stages - 1);
        page->TransferData(false);
        for (int id : {R::Og, R::MashPh, R::EstMashEfficiency, R::Readings, 9142, readings::kAdd}) EXPECT_TRUE(enabled(id)) << id;
        EXPECT_EQ(enabled(R::OgSecondary), stages > 1);
    }
}

// A reading added at the brew time sits at day 0 with the marker; a recipe without its own
// profile leaves the graph as it was.
// Brew dates are whole days: the page's date field keeps no time of day.
TEST_F(BrewDayPage, ReadingsAreDrawnOverTheProfile) {
    const testsupport::ZoneScope zone("UTC");
    const int64_t brewDay = testsupport::kTestNowMs / kDayMs * kDayMs - 2 * kDayMs;  // 12 November 2023
    BData stored = NewRecipe(RecipeType::AllGrain);
    TwoWeekProfile(stored);
    stored.SetDate(R::BrewDate, brewDay);
    AddReading(stored, brewDay + kDayMs, 1.030, 66);
    AddReading(stored, brewDay - 3600000, 1.060, 64);  // the day before the brew day: left out
    SPanel* page = OpenBrewDay(stored);
    BData& recipe = page->GetWorkingCopy();
    SGraph* graph = Graph(page);
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(graph->x.empty()) << "the profile is drawn";
    EXPECT_EQ(graph->x2, std::vector<double>{1});
    EXPECT_DOUBLE_EQ(graph->marker, (testsupport::kTestNowMs - brewDay) / 60000 / 1440.0);

    // The clock stands at the brew time when the next reading is taken.
    const int64_t nextBrew = brewDay + 20 * kDayMs;
    testsupport::SetNowMs(nextBrew);
    recipe.SetDate(R::BrewDate, nextBrew);
    page->TransferData(false);
    ScriptedRunner runner([](wxDialog&) { return int{SPanel::kOkId}; });
    testsupport::Click(page, readings::kAdd);
    page->TransferData(false);
    EXPECT_EQ(graph->x2, std::vector<double>{0});
    EXPECT_DOUBLE_EQ(graph->marker, 0);
    const BData table = Readings(recipe);
    ASSERT_EQ(table.TableSize(), 3);
    int64_t first = 0, last = 0;
    BData(&Db(), table.TableGetAt(0)).GetDate(AgeDataField::Date, first);
    BData(&Db(), table.TableGetAt(2)).GetDate(AgeDataField::Date, last);
    EXPECT_LT(first, last) << "the readings are kept in date order";

    graph->x2.clear();
    recipe.SetInt(R::AgeProfile, 0);
    page->TransferData(false);
    EXPECT_TRUE(graph->x2.empty()) << "drawn without a profile";
}

// The page's values read back, as every edit reads them, leave the brew time as it was: the
// graph starts there, not at the brew day's midnight.
TEST_F(BrewDayPage, TheGraphStartsAtTheBrewTimeAfterThePageIsReadBack) {
    const testsupport::ZoneScope zone("UTC");
    const int64_t brewTime = testsupport::kTestNowMs / kDayMs * kDayMs - 2 * kDayMs + kDayMs / 2;  // noon
    BData stored = NewRecipe(RecipeType::AllGrain);
    TwoWeekProfile(stored);
    stored.SetDate(R::BrewDate, brewTime);
    AddReading(stored, brewTime - 3 * 3600000, 1.050, 68);
    AddReading(stored, brewTime, 1.048, 66);
    SPanel* page = OpenBrewDay(stored);
    SGraph* graph = Graph(page);
    ASSERT_NE(graph, nullptr);
    page->TransferData(true);
    page->TransferData(false);
    EXPECT_EQ(graph->x2, (std::vector<double>{-0.125, 0}));
    int64_t brewed = 0;
    page->GetWorkingCopy().GetDate(R::BrewDate, brewed);
    EXPECT_EQ(brewed, brewTime);
}

TEST_F(BrewDayPage, Pictures) {
    SPanel* page = OpenBrewDay(NewRecipe(RecipeType::AllGrain));
    SavePicture("brew_day_all_grain");
    m_window->Destroy();
    Idle();

    BData mead = NewRecipe(RecipeType::Mead, false);
    Fermentable(mead, "Orange blossom honey", GrainPhase::Primary);
    mead.SetString(R::Name, "Orange Blossom Mead");
    TwoWeekProfile(mead);
    mead.SetDate(R::BrewDate, testsupport::kTestNowMs - 9 * kDayMs);
    const double gravities[] = {1.100, 1.080, 1.052, 1.030, 1.018, 1.010, 1.004, 1.000};
    for (int day = 0; day < 8; ++day)
        AddReading(mead, testsupport::kTestNowMs - (9 - day) * kDayMs + 3600000, gravities[day], 66 - day / 2.0,
                   day == 3 ? 1 : 0);
    page = OpenBrewDay(mead);
    SavePicture("brew_day_mead_readings");
    m_window->Scroll(100000, 0);  // the graph's right-hand axis
    SavePicture("brew_day_mead_graph");

    ScriptedRunner runner([](wxDialog& dialog) {
        dialog.SetSize(360, 260);
        dialog.Show();
        Idle();
        dialog.Update();
        const wxString path = wxGetCwd() + "/screenshots/recipe_editor/reading_dialog.png";
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path));
        dialog.Hide();
        return int{SPanel::kCancelId};
    });
    testsupport::Click(page, readings::kAdd);
}
}  // namespace
