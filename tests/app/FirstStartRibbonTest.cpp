// The first start's ribbon once the welcome notice is closed, with the focus moving between the
// notice and the frame as a window manager moves it.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/utils.h>

#include "corekit/ui/Questions.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"
#include "support/gui/StandInWindowManager.h"
#include "support/gui/WindowActions.h"
#include "tests/app/AppFixture.h"
#include "tests/app/RibbonFixture.h"

namespace first_start_ribbon_test {
using apptest::AppTest;
using ribbontest::DescribePage;
using ribbontest::FindShownButton;
using testsupport::StandInWindowManager;

// One turn of the event loop: the events that arrived, then idle time.
void LoopTurn() { wxTheApp->Yield(true); }

// The notice as the user meets it: the manager focuses it, the frame behind it draws itself
// while the user reads (longer than the frame's update interval, no event coming), and Escape
// closes it: the loop goes idle once after the key.
int ReadAndPressEscape(wxDialog& notice, StandInWindowManager& manager, bool& focused) {
    notice.Show();
    focused = manager.Focus(notice);
    for (int turn = 0; turn < 20; ++turn) {
        wxMilliSleep(10);
        LoopTurn();
    }
    wxMilliSleep(2 * KWFrame::kUpdateIntervalMs);  // reading
    LoopTurn();                                     // the key press's turn
    notice.Hide();
    return wxID_CANCEL;
}

// The notice takes the focus from the frame, and the manager gives it back when Escape closes
// the notice, with nothing else from the user. The Home tab then shows the recipe list's
// commands, not the print button it starts with, and Undo and Back on the tool bar are off, as
// on a start without the notice.
TEST_F(AppTest, AfterTheWelcomeNoticeTheRibbonShowsTheRecipeList) {
    ASSERT_TRUE(Start());
    KWFrame* main = MainFrame();
    ASSERT_NE(main, nullptr);
    StandInWindowManager manager;
    wxString noticeTitle;
    bool noticeFocused = false;
    {
        testsupport::ScriptedRunner user([&](wxDialog& notice) {
            noticeTitle = notice.GetTitle();
            return ReadAndPressEscape(notice, manager, noticeFocused);
        });
        const QuestionHook scripted = SetQuestionHook(nullptr);  // the notice shows as its window
        Idle();
        SetQuestionHook(scripted);
    }
    EXPECT_EQ(noticeTitle, ResourceText(8246));
    ASSERT_TRUE(noticeFocused);
    ASSERT_TRUE(manager.Focus(*main));

    SView* recipes = main->GetActiveView();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(main->GetCurrentGroup(), main->GetGroup(recipes->groupId));
    EXPECT_EQ(DescribePage(main->GetGroupPanel()),
              "7442, |, 7368, [7366p/7367p], 7370, |, 7456, 9589, [7898p/9591p], |, 7470, 7471, |, 7499, 7498, |, 8217");
    for (int id : {7386, 7378}) {  // Undo, Back
        SButton* button = FindShownButton(main->GetRibbonPanel(), id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->IsEnabled()) << id;
    }
    testsupport::SaveScreenshot(main, "screenshots/main-frame-after-the-notice.png");
    CloseAndExit();
}
}  // namespace first_start_ribbon_test
