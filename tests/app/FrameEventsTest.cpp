#include <gtest/gtest.h>
#include <wx/menu.h>

#include "app/KWMenus.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SViewList.h"
#include "tests/app/ShellFixture.h"

namespace {
using namespace shelltest;

class FrameEventsTest : public ShellTest {
protected:
    // A main frame on the screen with one view in its notebook.
    ShellFrame* ShownMainFrame() {
        ShellFrame* frame = NewMainFrame();
        frame->AddViewPage(new SView(frame, wxID_ANY));
        frame->Show();
        frame->SendSizeEvent();
        wxTheApp->ProcessPendingEvents();
        return frame;
    }
};

TEST_F(FrameEventsTest, OnlySizesAboveSixtyPixelsAreRecorded) {
    ShellFrame* frame = ShownMainFrame();
    struct Case {
        wxSize size;
        bool recorded;
    };
    const Case cases[] = {{{60, 400}, false}, {{400, 60}, false}, {{61, 61}, true}, {{1000, 700}, true}};
    for (const Case& c : cases) {
        SetOption(7559, 1);
        SetOption(7560, 1);
        wxSizeEvent event(c.size, frame->GetId());
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        EXPECT_EQ(Option(7559), c.recorded ? c.size.x : 1) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(Option(7560), c.recorded ? c.size.y : 1) << c.size.x << "x" << c.size.y;
    }
    wxSizeEvent detachedSize(wxSize(500, 500));
    NewDetachedFrame(frame)->ProcessWindowEvent(detachedSize);
    EXPECT_EQ(Option(7559), 1000) << "a detached frame records nothing";
}

// A detached frame that keeps its view open stops the main frame's close: every window stays
// and the position options are not written.
TEST_F(FrameEventsTest, ARefusedCloseKeepsEverythingAndWritesNothing) {
    ShellFrame* main = ShownMainFrame();
    ShellFrame* detached = NewDetachedFrame(main);
    detached->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    SetOption(7557, -5);
    SetOption(7558, -6);
    SetOption(7561, 7);
    EXPECT_FALSE(main->Close(false));
    Send(main, 7467);
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    EXPECT_EQ(Option(7557), -5);
    EXPECT_EQ(Option(7558), -6);
    EXPECT_EQ(Option(7561), 7);
    EXPECT_NE(main->GetAutoSaveTimer(), nullptr);
}

TEST_F(FrameEventsTest, AClosedMainFrameRecordsItsPlace) {
    ShellFrame* main = ShownMainFrame();
    main->Move(33, 44);
    SetOption(7561, 1);
    main->Close(false);
    EXPECT_EQ(Option(7561), 0);
    EXPECT_EQ(Option(7557), main->GetPosition().x);
    EXPECT_EQ(Option(7558), main->GetPosition().y);
}

// The menus are built again on command; the bindings are not doubled, so a command still
// travels the road once.
TEST_F(FrameEventsTest, RebuiltMenusRouteEachCommandOnce) {
    ShellFrame* frame = NewMainFrame();
    frame->AddViewPage(new SView(frame, wxID_ANY));
    wxMenuBar* before = frame->GetMenuBar();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->GetMenuCount(), FrameMenuSpecs().size());
    Send(frame, 7374);
    EXPECT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(Option(8636), 1);
    frame->GetCurrentViewList()->Hide();
    Send(frame, 7370);
    EXPECT_EQ(doc->SeenIds(), std::vector<int>{7370});
}
}  // namespace
