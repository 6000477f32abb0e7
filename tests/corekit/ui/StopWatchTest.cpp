// The stopwatch on a time source the test drives, built by the field-control builder in a pane
// that counts its updates.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include "FieldFixture.h"
#include "corekit/ui/SStopWatch.h"

namespace stop_watch_test {
constexpr int kWatch = 7090;  // seconds elapsed, shown by a stopwatch
constexpr int kTotal = 7091;  // the countdown's full duration; also the countdown label's id

// Counts what the stopwatch tells its pane instead of running a template's update.
class CountingPane : public SPanel {
public:
    explicit CountingPane(wxWindow* parent) : SPanel(parent, wxID_ANY) {}
    void UpdateControls(int fieldId) override { updates.push_back(fieldId); }
    std::vector<int> updates;
};

// Holds a sample record, a counting pane and the watch that CreateFieldControl builds for the
// record's field. Time stands still unless Run or a test moves m_nowUs, and the tests call Tick
// themselves, so the results do not depend on how long a test takes.
class StopWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        BSchema* schema = ui::BuildFieldSample(m_db);
        // Both fields are added before the record is made from the schema, so that the record has
        // them.
        schema->AddInt(kWatch, "watch", 0, FieldStopWatch);
        schema->AddInt(kTotal, "total", 0, 0);
        m_record = BData(&m_db, m_db.FindSchema(sample::kRecord));
        SStopWatch::SetTimeSource([this] { return m_nowUs; });
        m_frame = new wxFrame(nullptr, wxID_ANY, "watch", wxDefaultPosition, wxSize(400, 200));
        m_pane = new CountingPane(m_frame);
        // The returned sizer is owned by m_row, while the watch is found as a window under the
        // pane by its field id.
        m_row.reset(m_record.CreateFieldControl(m_pane, kWatch, 0, nullptr));
        m_frame->Show();
        m_watch = dynamic_cast<SStopWatch*>(m_pane->FindWindow(kWatch));
        ASSERT_NE(m_watch, nullptr);
    }
    void TearDown() override {
        // The sizer goes first, while the windows its items refer to still exist.
        m_row.reset();
        m_frame->Destroy();
        // The source captured this fixture, so it must be taken out before the fixture is gone.
        SStopWatch::SetTimeSource(nullptr);
    }
    // Lets time pass in beats of the watch's timer.
    void Run(double seconds) {
        // A beat is a tenth of a second. Adding 0.5 rounds to the nearest beat, so that 42.3 * 10
        // gives 423 even if the product comes out slightly below.
        for (int beat = 0; beat < static_cast<int>(seconds * 10 + 0.5); ++beat) {
            m_nowUs += 100000;
            m_watch->Tick();
        }
    }
    void ReadBack() {
        SDX sdx(m_pane);
        // Sets the direction: the value goes from the control into the record.
        sdx.fromWindow = true;
        m_record.TransferFromWindow(&sdx, kWatch);
    }

    int64_t m_nowUs = 5000000000;  // any steady clock's reading
    BDb m_db;
    BData m_record;
    wxFrame* m_frame = nullptr;
    CountingPane* m_pane = nullptr;
    std::unique_ptr<wxSizer> m_row;
    SStopWatch* m_watch = nullptr;
};

TEST(StopWatchFormat, MinutesBelowAnHourHoursFromThenNothingBelowZero) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // The blanks are part of the expected text, and zero has one more in front than the other
    // times. 36061 is 10 * 3600 + 61 and so gives 10:01:01.
    const Case cases[] = {{-5, "   0:00  "}, {0, "   0:00  "}, {1, "  0:01  "},       {59, "  0:59  "},
                          {60, "  1:00  "},  {3599, "  59:59  "}, {3600, "  1:00:00  "}, {36061, "  10:01:01  "}};
    for (const Case& c : cases) EXPECT_EQ(SStopWatch::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(StopWatchTest, TheBuilderMakesABigCentredLabelThatStartsPausedAtZero) {
    EXPECT_EQ(m_watch->GetSize().x, 180);
    // The mask asks that all these style bits are set and lets others be set as well.
    EXPECT_EQ(m_watch->GetWindowStyleFlag() & 0x8000901, 0x8000901);
    EXPECT_GT(m_watch->GetFont().GetPointSize(), m_pane->GetFont().GetPointSize());
    // This text stands until the first tick, which replaces it with the watch's own format.
    EXPECT_EQ(m_watch->GetLabel(), "00:00:00");
    EXPECT_STREQ(m_watch->GetClassInfo()->GetClassName(), L"SStopWatch");
    EXPECT_FALSE(m_watch->IsRunning());
    Run(3);
    EXPECT_EQ(m_watch->ElapsedSeconds(), 0);
}

TEST_F(StopWatchTest, TheFirstTickShowsZeroThenOneUpdatePerNewSecond) {
    // Even a paused watch reports its first tick, since zero has not been shown yet; the second
    // tick finds the same second and stays silent.
    m_watch->Tick();
    EXPECT_EQ(m_watch->GetLabel(), "   0:00  ");
    EXPECT_EQ(m_pane->updates, std::vector<int>{kWatch});
    m_watch->Tick();
    EXPECT_EQ(m_pane->updates.size(), 1u);

    m_watch->Start();
    // Nine beats make 0.9 seconds, still second 0, so nothing new is reported.
    Run(0.9);
    EXPECT_EQ(m_pane->updates.size(), 1u);
    Run(5.1);  // six seconds in all, one update for each
    // One update for the zero shown first and six for the seconds 1 to 6.
    EXPECT_EQ(m_pane->updates.size(), 7u);
    EXPECT_EQ(m_watch->GetLabel(), "  0:06  ");
    EXPECT_EQ(m_record.GetInt(kWatch), 0) << "ticking never writes the record";
}

TEST_F(StopWatchTest, StartAndPauseRepeatedAreHarmlessAndTimeSurvivesPauses) {
    m_watch->Start();
    Run(2);
    // A second Start must not begin the count anew: 2 and 1 seconds make the 3 expected below, and
    // the 10 seconds spent paused add nothing.
    m_watch->Start();  // twice is once
    Run(1);
    m_watch->Pause();
    Run(10);
    m_watch->Pause();  // while paused: nothing
    EXPECT_EQ(m_watch->ElapsedSeconds(), 3);
    m_watch->Start();
    Run(4);
    EXPECT_EQ(m_watch->ElapsedSeconds(), 7);
    m_watch->Reset();
    // Reset also pauses, so these two seconds leave the time at zero.
    Run(2);
    EXPECT_EQ(m_watch->ElapsedSeconds(), 0);
    m_watch->SetTime(125);
    EXPECT_FALSE(m_watch->IsRunning());
    Run(1);
    // 125 seconds are 2:05, and the second that passed after SetTime is not added, because the
    // watch is paused.
    EXPECT_EQ(m_watch->GetLabel(), "  2:05  ");
}

TEST_F(StopWatchTest, ReadingBackStoresTheSecondsElapsedAndShowingValuesLeavesTheWatchAlone) {
    m_watch->Start();
    Run(42.3);
    ReadBack();
    EXPECT_EQ(m_record.GetInt(kWatch), 42);
    // A value the watch cannot have reached: if showing the record wrote it into the watch, the
    // label and the elapsed time below would change.
    m_record.SetInt(kWatch, 999);
    SDX show(m_pane);
    m_record.TransferToWindow(&show, kWatch);
    EXPECT_EQ(m_watch->GetLabel(), "  0:42  ");
    EXPECT_EQ(m_watch->ElapsedSeconds(), 42);
}

TEST_F(StopWatchTest, TheCountdownShowsWhatIsLeftOfTheTotalAndNothingBelowZero) {
    auto* left = new SStaticText(m_pane, kTotal, "");
    m_watch->countdownLabel = left;
    m_watch->totalField = kTotal;
    m_record.SetInt(kTotal, 600);
    // Reading back also fetches the total through totalField, so it has to come before the SetTime
    // calls whose remainders depend on it.
    ReadBack();  // the total comes from its field
    EXPECT_EQ(m_watch->total, 600);
    m_watch->SetTime(59);
    // 600 - 59 = 541 seconds, which is 9:01; with 700 the remainder would be -100 and is shown as
    // zero.
    EXPECT_EQ(left->GetLabel(), "  9:01  ");
    m_watch->SetTime(700);
    EXPECT_EQ(left->GetLabel(), "   0:00  ");
}

TEST_F(StopWatchTest, AWatchOutsideAPaneCountsAndShowsButTellsNobody) {
    // A plain wxPanel placed directly on the frame, so there is no SPanel above the watch to be
    // told.
    auto* panel = new wxPanel(m_frame);
    auto* watch = new SStopWatch(panel, kWatch + 100);
    watch->Start();
    for (int beat = 0; beat < 30; ++beat) {
        // Both watches share the time source, but only this one is ticked; 30 beats of 0.1 seconds
        // make 0:03.
        m_nowUs += 100000;
        watch->Tick();
    }
    EXPECT_EQ(watch->GetLabel(), "  0:03  ");
    EXPECT_TRUE(m_pane->updates.empty());
}
}  // namespace
