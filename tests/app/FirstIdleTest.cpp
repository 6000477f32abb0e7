// The main frame's first idle: the start-up steps that need the event loop, in their order.
#include <gtest/gtest.h>

#include "corekit/services/Random.h"
#include "tests/app/FrameFixture.h"

namespace first_idle_test {
using apptest::FrameTest;
using apptest::SetOption;
using apptest::TestFrame;
using testsupport::Answers;

class FirstIdleTest : public FrameTest {
protected:
    // Records the steps of the later layers' hooks, each with whether the frame showed by then.
    void RecordHooks(TestFrame*& frame, bool withCloud) {
        ShellHooks& hooks = GetShellHooks();
        hooks = ShellHooks();  // a build without the cloud layer has none of an earlier case's
        hooks.onStartup = [this, &frame](KWDocument& doc) {
            EXPECT_EQ(&doc, m_doc.get());
            steps.push_back(frame->IsShown() ? "startup shown" : "startup");
        };
        if (!withCloud) return;
        hooks.checkNews = [this](KWDocument&, int chance) { steps.push_back("news " + std::to_string(chance)); };
        hooks.checkForUpdates = [this](KWDocument&) { steps.push_back("updates"); };
    }

    std::vector<std::string> steps;
};

// The frame stays hidden until its first idle; the document's start-up comes before it shows;
// the news check runs only when the welcome notice did not show, the update check (notice or
// not) on one draw in 13 while option 9452 is on and a cloud layer is attached.
TEST_F(FirstIdleTest, RunsTheStartUpStepsOnceInTheirOrder) {
    struct Case {
        const char* name;
        int notice, updateOption, draw;
        bool cloud;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"notice shown, no news", 1, 1, 13, true, {"startup"}},
        {"notice shown, update still drawn", 1, 1, 27, true, {"startup", "updates"}},
        {"news without notice", 0, 1, 13, true, {"startup", "news 11"}},
        {"update on a draw of 1 mod 13", 0, 1, 27, true, {"startup", "news 11", "updates"}},
        {"update option off", 0, 0, 27, true, {"startup", "news 11"}},
        {"no cloud layer", 0, 1, 27, false, {"startup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        SetOption(9944, c.notice);
        SetOption(9452, c.updateOption);
        TestFrame* frame = nullptr;
        RecordHooks(frame, c.cloud);
        frame = MainFrame();
        if (c.notice) Answers().Queue(QuestionKind::Html, 4);
        SetRandomSource([draw = c.draw] { return draw; });
        EXPECT_FALSE(frame->IsShown());
        Idle();
        EXPECT_TRUE(frame->IsShown());
        EXPECT_EQ(steps, c.want);
        if (c.notice) {
            EXPECT_EQ(Answers().Asked().at(0).message, ResourceText(9945));
        }
        Idle();
        EXPECT_EQ(steps, c.want) << "once only";
        SetRandomSource(nullptr);
        frame->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        Answers().Reset();
    }
}

TEST_F(FirstIdleTest, DetachedFrameRunsNoStartUp) {
    TestFrame* main = MainFrame();
    main->Show();
    TestFrame* none = nullptr;
    RecordHooks(none, true);
    TestFrame* detached = DetachedFrame(main);
    detached->OnFirstIdle();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(detached->IsShown());
}

// With the start-up failure flag the frame asks to close (not forced) and never shows.
TEST_F(FirstIdleTest, StartupFailureClosesWithoutShowing) {
    TestFrame* frame = nullptr;
    RecordHooks(frame, true);
    frame = MainFrame();
    std::vector<bool> closes;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&closes, frame](wxCloseEvent& event) {
        closes.push_back(event.CanVeto());
        frame->Destroy();
    });
    KWDocument::SetStartupFailed(true);
    Idle();
    EXPECT_EQ(closes, std::vector<bool>{true});
    EXPECT_EQ(steps, std::vector<std::string>{"startup"});
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_FALSE(m_frames[0]) << "closed without showing";
}

// The generator is seeded from the clock at the first idle: two runs at one time draw alike.
TEST_F(FirstIdleTest, SeedsTheGeneratorFromTheClock) {
    std::vector<int> runs[2];
    for (auto& run : runs) {
        TestFrame* frame = MainFrame();
        SeedRandom(1);
        Idle();
        for (int i = 0; i < 3; ++i) run.push_back(RandomDraw());
        frame->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }
    EXPECT_EQ(runs[0], runs[1]);
    SeedRandom(1);
    RandomDraw();  // the first idle's update-check draw
    std::vector<int> fromOne;
    for (int i = 0; i < 3; ++i) fromOne.push_back(RandomDraw());
    EXPECT_NE(runs[0], fromOne) << "not left at the earlier seed";
}
}  // namespace
