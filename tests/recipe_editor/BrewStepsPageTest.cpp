// The brew-steps page: its two stopwatches on a time source the test drives, their buttons and
// count-downs, the alarm through the sound seam, and the page kept across page changes.
#include <gtest/gtest.h>

#include <vector>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "corekit/data/BAttach.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SStopWatch.h"
#include "recipe_editor/BrewStepsPage.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace brew_steps_page_test {
using editortest::RecipeEditorTest;
using testsupport::Answers;
using testsupport::Sounds;
namespace R = RecipeField;
namespace M = MashStepField;
constexpr int kMashWatch = R::MashTimer, kBoilWatch = R::BoilTimer;
constexpr int64_t kBeatUs = 100000;  // the watches' timer beat
constexpr int kAlarmSeconds = 3;     // how long the alarm sound plays

int g_updates = 0;
void CountingUpdate(SPanel* pane, BData* recipe, int fieldId) {
    ++g_updates;
    brew_steps::BrewStepsPaneUpdate(pane, recipe, fieldId);
}

class BrewStepsPage : public RecipeEditorTest {
protected:
    void SetUp() override {
        RecipeEditorTest::SetUp();
        SStopWatch::SetTimeSource([this] { return m_nowUs; });
    }
    void TearDown() override {
        SStopWatch::SetTimeSource(nullptr);
        RecipeEditorTest::TearDown();
    }
    // An All Grain recipe mashed for an hour: steps starting at 0, 15 and 30 minutes.
    BData HourMash() {
        BData recipe = NewRecipe(RecipeType::AllGrain);
        BData steps(&Db(), BData(&Db(), recipe.GetInt(R::Mash)).GetInt(MashField::Steps));
        struct Step {
            const char* name;
            double minutes;
        };
        for (const Step& s : {Step{"Protein rest", 15}, Step{"Beta rest", 15}, Step{"Alpha rest", 30}}) {
            BData step(&Db(), Db().NewRecordById(M::TypeId));
            step.SetString(M::Name, s.name);
            step.SetDouble(M::RampTime, 0);
            step.SetDouble(M::StepTime, s.minutes);
            step.SetDouble(M::StepTemp, 150);
            steps.TableAppend(step.GetId());
        }
        return recipe;
    }
    SPanel* OpenPage(const BData& recipe) {
        OpenWindow(recipe);
        EXPECT_TRUE(Book()->SelectPageById(brew_steps::kTemplate));
        Idle();
        return Book()->GetCurrentPage();
    }
    SStopWatch* Watch(int id) const { return dynamic_cast<SStopWatch*>(SPanel::FindControl(Page(), id)); }
    SPanel* Page() const { return m_window ? Book()->GetCurrentPage() : nullptr; }
    wxString Countdown(int id) const {
        wxWindow* label = SPanel::FindControl(Page(), id);
        return label ? label->GetLabel() : wxString("(none)");
    }
    // Time passes in beats of the watches' timers; the alarm plays for its length, and the
    // watch second at which each one started is kept.
    void Run(double seconds, SStopWatch* watch) {
        for (int beat = 0; beat < static_cast<int>(seconds * 10 + 0.5); ++beat) {
            m_nowUs += kBeatUs;
            const size_t played = Sounds().played.size();
            watch->Tick();
            if (Sounds().played.size() > played) {
                alarms.push_back(watch->ElapsedSeconds());
                m_soundEndsUs = m_nowUs + kAlarmSeconds * 1000000;
            }
            Sounds().playing = m_nowUs < m_soundEndsUs;
        }
    }

    // Far ahead in one leap (one update, as after a busy spell of the main loop), then the last
    // seconds up to the target in beats.
    void Advance(int64_t toSecond, SStopWatch* watch) {
        constexpr int64_t kBeatenSeconds = 5;
        const int64_t leap = toSecond - watch->ElapsedSeconds() - kBeatenSeconds;
        if (leap > 0) {
            m_nowUs += leap * 1000000;
            watch->Tick();
        }
        Run(static_cast<double>(toSecond - watch->ElapsedSeconds()), watch);
    }

    int64_t m_nowUs = 7000000000;
    int64_t m_soundEndsUs = 0;
    std::vector<int64_t> alarms;
};

// How the step list shows the line naming the step: "" when it left the list.
wxString LineStyle(const wxString& html, const wxString& name) {
    const int at = html.Find(name);
    if (at == wxNOT_FOUND) return "";
    const wxString before = html.Left(at);
    const size_t font = before.rfind("<font color='");
    if (font == wxString::npos) return "(no colour)";
    const wxString colour = before.Mid(font + 13, 7).Upper();
    const bool bold = before.Mid(font).Contains("<b>");
    if (colour == "#808080") return "grey";
    if (colour == "#0000FF") return bold ? "bold blue" : "blue";
    if (colour == "#000000") return "black";
    return colour;
}

// Typed times: "h:m:s", "m:s" or seconds, each piece its leading number; nothing else changes
// the watch. Each entry is made on a watch running at 42 seconds.
TEST_F(BrewStepsPage, SetTakesTheTypedTimeAndStandsStill) {
    OpenPage(HourMash());
    constexpr long kUnchanged = 42;  // the watch runs on
    struct Case {
        const char* entry;  // null: Cancel
        long seconds;
    };
    const Case cases[] = {
        {"1:30", 90},   {"90", 90},          {"2:00:00", 7200}, {"90:00", 5400},        {"1:75", 135}, {"5:", 5},
        {"0:00:00", 0}, {"1:2:3:4", kUnchanged}, {"", kUnchanged}, {nullptr, kUnchanged}, {"x:30", 30}, {"1::5", 3605},
        {"2m:10s", 130}, {"-1:30", -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry ? c.entry : "Cancel");
        SStopWatch* watch = Watch(kMashWatch);
        ASSERT_NE(watch, nullptr);
        watch->SetTime(42);
        watch->Start();
        if (c.entry)
            Answers().Type(c.entry);
        else
            Answers().Cancel(QuestionKind::Text);
        testsupport::Click(Page(), brew_steps::kSetMash);
        const Question& asked = Answers().Asked().back();
        EXPECT_EQ(asked.caption, "Kettlewise");
        EXPECT_EQ(asked.value, "0:00:00");
        EXPECT_EQ(asked.message, ResourceText(8850));
        EXPECT_EQ(watch->ElapsedSeconds(), c.seconds);
        EXPECT_EQ(watch->IsRunning(), c.seconds == kUnchanged);
    }
    // The boil watch asks with its own prompt; hours show in the hours form.
    Answers().Type("2:00:00");
    testsupport::Click(Page(), brew_steps::kSetBoil);
    EXPECT_EQ(Answers().Asked().back().message, ResourceText(8849));
    Run(0.1, Watch(kBoilWatch));
    EXPECT_EQ(Watch(kBoilWatch)->GetLabel(), "  2:00:00  ");
    EXPECT_EQ(Page()->GetWorkingCopy().GetInt(kBoilWatch), 7200);
}

// Start, pause and reset through the buttons; the page is told once per new second of a
// running watch and never by a paused one.
TEST_F(BrewStepsPage, ButtonsDriveTheWatchAndEachNewSecondUpdatesThePageOnce) {
    SPanel* page = OpenPage(HourMash());
    SDialogTemplate* steps = FindDialogTemplate(brew_steps::kTemplate);
    ASSERT_NE(steps, nullptr);
    steps->updateCallback = CountingUpdate;
    SStopWatch* watch = Watch(kMashWatch);
    ASSERT_NE(watch, nullptr);
    Run(0.1, watch);  // the first beat shows 0 and binds nothing new
    g_updates = 0;

    Run(5, watch);
    EXPECT_EQ(g_updates, 0) << "a paused watch updates nothing";
    testsupport::Click(page, brew_steps::kStartMash);
    Run(3.05, watch);
    testsupport::Click(page, brew_steps::kStartMash);  // running already: nothing
    Run(1, watch);
    EXPECT_EQ(g_updates, 4);
    EXPECT_EQ(page->GetWorkingCopy().GetInt(R::MashTimer), 4);
    testsupport::Click(page, brew_steps::kPauseMash);
    Run(10, watch);
    EXPECT_EQ(g_updates, 4);
    testsupport::Click(page, brew_steps::kStartMash);  // on from the paused time
    Run(2, watch);
    EXPECT_EQ(watch->ElapsedSeconds(), 6);
    EXPECT_EQ(Countdown(R::MashTimerTarget), "  14:54  ");

    // Reset while running: paused at 0, counting down from the last update's target.
    testsupport::Click(page, brew_steps::kResetMash);
    EXPECT_FALSE(watch->IsRunning());
    EXPECT_EQ(Countdown(R::MashTimerTarget), "  15:00  ");
    Run(3, watch);
    EXPECT_EQ(watch->ElapsedSeconds(), 0);
    EXPECT_EQ(watch->GetLabel(), "   0:00  ");
    steps->updateCallback = brew_steps::BrewStepsPaneUpdate;
}

// An hour's mash run through the page: the count-down names the next step, the alarm sounds
// once at each step after the first and at the end, the lines change colour as the steps pass.
// Quiet stretches pass in leaps; every second around a step is beaten through.
TEST_F(BrewStepsPage, AnHoursMashRunsThroughThePage) {
    SPanel* page = OpenPage(HourMash());
    SStopWatch* watch = Watch(kMashWatch);
    ASSERT_NE(watch, nullptr);
    auto* label = dynamic_cast<wxStaticText*>(SPanel::FindControl(page, R::MashTimerTarget));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(watch->countdownLabel, label) << "the first update binds the label";
    EXPECT_EQ(label->GetFont().GetPointSize(), page->GetFont().GetPointSize() * 3 / 2);
    EXPECT_TRUE(label->HasFlag(wxBORDER_SUNKEN));
    testsupport::Click(page, brew_steps::kStartMash);

    struct Moment {
        int second;
        const char* countdown;
        const char* protein;
        const char* beta;
        const char* alpha;
    };
    const Moment moments[] = {
        {1, "  14:59  ", "bold blue", "blue", "black"},
        {200, "  11:40  ", "grey", "blue", "black"},
        {700, "  3:20  ", "", "blue", "black"},
        {900, "   0:00  ", "", "bold blue", "blue"},
        {901, "  14:59  ", "", "bold blue", "blue"},
        {1100, "  11:40  ", "", "grey", "blue"},
        {1250, "  9:10  ", "", "", "blue"},
        {1801, "  29:59  ", "", "", "bold blue"},
        {1860, "  29:00  ", "", "", "bold blue"},
        {3600, "   0:00  ", "", "", ""},
        {3700, "   0:00  ", "", "", ""},
    };
    BData& recipe = page->GetWorkingCopy();
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.second);
        Advance(m.second, watch);
        ASSERT_EQ(watch->ElapsedSeconds(), m.second);
        EXPECT_EQ(recipe.GetInt(R::MashTimer), m.second);
        EXPECT_EQ(label->GetLabel(), m.countdown);
        if (m.second == 900 || m.second == 3600) continue;  // reading the list would sound the alarm again
        const wxString html = recipe.GetStringValue(R::MashStepsHtml);
        EXPECT_EQ(LineStyle(html, "Protein rest"), m.protein);
        EXPECT_EQ(LineStyle(html, "Beta rest"), m.beta);
        EXPECT_EQ(LineStyle(html, "Alpha rest"), m.alpha);
    }
    EXPECT_EQ(alarms, (std::vector<int64_t>{900, 1800, 3600}));
    EXPECT_EQ(watch->GetLabel(), "  1:01:40  ");
    ASSERT_FALSE(Sounds().played.empty());
    EXPECT_EQ(Sounds().played[0], GetResourcesFolder() + "icons/alarm.wav");
}

// The page is built once: other pages come and go while its watches run on.
TEST_F(BrewStepsPage, TheWatchesRunOnWhileOtherPagesAreShown) {
    SPanel* page = OpenPage(HourMash());
    SStopWatch* watch = Watch(kMashWatch);
    ASSERT_NE(watch, nullptr);
    testsupport::Click(page, brew_steps::kStartMash);
    Advance(100, watch);
    for (int other : {8222, recipe_window::kDesignPage, 9140}) {
        SCOPED_TRACE(other);
        ASSERT_TRUE(Book()->SelectPageById(other));
        Idle();
        EXPECT_EQ(page->GetWorkingCopy().GetInt(R::MashTimerTarget), 900) << "the count-down's text was read back";
        Advance(watch->ElapsedSeconds() + 30, watch);
        ASSERT_TRUE(Book()->SelectPageById(brew_steps::kTemplate));
        Idle();
        EXPECT_EQ(Book()->GetCurrentPage(), page);
        EXPECT_EQ(Watch(kMashWatch), watch) << "the page was built again";
        EXPECT_TRUE(watch->IsRunning());
        Run(1, watch);
    }
    EXPECT_EQ(watch->ElapsedSeconds(), 193);
    EXPECT_EQ(page->GetWorkingCopy().GetInt(R::MashTimer), 193);
    EXPECT_EQ(Countdown(R::MashTimerTarget), "  11:47  ");
}

// The edit lock leaves the watches working; the steeping fields are for Extract only.
TEST_F(BrewStepsPage, WatchesIgnoreTheLockAndSteepingIsForExtract) {
    for (int type = RecipeType::Extract; type <= RecipeType::Wine; ++type) {
        SCOPED_TRACE(type);
        BData recipe = NewRecipe(type);
        recipe.SetInt(R::EditLock, 1);
        SPanel* page = OpenPage(recipe);
        for (int id : {R::SteepTemp, R::SteepTime}) {
            wxWindow* field = SPanel::FindControl(page, id);
            ASSERT_NE(field, nullptr) << id;
            EXPECT_EQ(field->IsEnabled(), type == RecipeType::Extract) << id;
        }
        testsupport::Click(page, brew_steps::kStartBoil);
        Run(2, Watch(kBoilWatch));
        EXPECT_EQ(page->GetWorkingCopy().GetInt(R::BoilTimer), 2);
        m_window->Destroy();
        m_window = nullptr;
        Idle();
    }
}

TEST_F(BrewStepsPage, PictureWithBothWatchesRunning) {
    BData recipe = HourMash();
    SPanel* page = OpenPage(recipe);
    testsupport::Click(page, brew_steps::kStartMash);
    Advance(600, Watch(kMashWatch));
    testsupport::Click(page, brew_steps::kStartBoil);
    m_nowUs += 400 * 1000000LL;
    Watch(kMashWatch)->Tick();
    Watch(kBoilWatch)->Tick();
    SavePicture("brew_steps_running");
}

TEST(BrewStepsResources, TheAlarmSoundShips) {
    EXPECT_TRUE(wxFileExists(GetResourcesFolder() + "icons/alarm.wav"));
}
}  // namespace
