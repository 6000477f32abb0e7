#include <gtest/gtest.h>

#include <wx/splitter.h>

#include "app/KWGroups.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SNotebook.h"
#include "tests/app/RibbonFixture.h"

namespace ribbon_frames_test {
using namespace ribbontest;
using shelltest::Option;
using shelltest::SetOption;
using shelltest::ShellFrame;

// The three options decide what the main frame's ribbon holds, top to bottom, and what the group
// panel shows first: the print button, large on a tab and in the standard look, else compact.
TEST_F(RibbonTest, OptionsChooseTabsNavigationBarAndTheirOrder) {
    struct Case {
        bool variant, tabs, navigation;
        const char* stack;
        const char* firstGroup;
        int buttonSize;
    };
    const Case cases[] = {
        {false, true, true, "navigation tabs", "7365", 32},
        {false, true, false, "tabs", "7365", 32},
        {false, false, true, "navigation group", "7365", 32},
        {false, false, false, "group", "7365", 32},
        // The variant shows its navigation bar whatever the option says, below the rest.
        {true, true, false, "tabs navigation", "7365g", 32},
        {true, true, true, "tabs navigation", "7365g", 32},
        {true, false, false, "group navigation", "7365g", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " tabs " << c.tabs << " navigation " << c.navigation);
        ShellFrame* frame = RibbonFrame(c.variant, c.tabs, c.navigation);
        EXPECT_EQ(RibbonStack(frame), c.stack);
        EXPECT_EQ(DescribePage(frame->GetGroupPanel(), c.buttonSize), c.firstGroup);
        EXPECT_EQ(frame->GetRibbonNotebook() != nullptr, c.tabs);
        const wxWindow* groupParent = frame->GetGroupPanel()->GetParent();
        EXPECT_EQ(groupParent, c.tabs ? frame->GetRibbonNotebook() : static_cast<wxWindow*>(frame->GetRibbonPanel()));
        EXPECT_EQ(frame->GetGroupPanel()->themeStyle, 2);
        EXPECT_TRUE(frame->GetGroupPanel()->IsForwardingCommands());
        EXPECT_EQ(frame->GetRibbonPanel()->themeStyle, 1);

        // The frame keeps the ribbon across the top at its best height, the splitters below it,
        // also once the group panel has the recipe list's group.
        frame->SendSizeEvent();
        frame->UpdateWindowUI();
        RunIdle();
        EXPECT_EQ(frame->GetRibbonPanel()->GetSize().y, frame->GetRibbonPanel()->GetBestSize().y);
            const wxRect ribbon = frame->GetRibbonPanel()->GetRect();
        EXPECT_EQ(ribbon.GetPosition(), wxPoint(0, 0));
        EXPECT_EQ(ribbon.width, frame->GetClientSize().x);
        EXPECT_GE(ribbon.height, 32);
        EXPECT_EQ(frame->GetOuterSplitter()->GetPosition().y, ribbon.height);
        DestroyFrames();
        EXPECT_TRUE(testsupport::Failures().assertions.empty());
    }
}

// A detached frame's ribbon is the group of its one view, with nothing around it; a view whose
// group neither set has fails the assertion and gets the print button alone.
TEST_F(RibbonTest, DetachedFrameShowsTheGroupOfItsView) {
    ShellFrame* main = NewMainFrame();
    struct Case {
        int groupId;
        bool variant;
        const char* shown;
        size_t assertions;
    };
    const Case cases[] = {
        {7391, false, "7368, [7366p/7367p], 7370, |, 7392", 0},
        {7391, true, "7368g, 7366g, 7367g, 7370g, |, 7392g", 0},
        {8268, false, "7365p", 0},
        {4242, false, "7365", 1},
        {4242, true, "7365g", 1},
        {0, false, "7365", 0},  // a view without a command group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groupId << " variant " << c.variant);
        testsupport::Failures().assertions.clear();
        SetOption(8628, c.variant ? 1 : 0);
        auto* view = new SView(main, wxID_ANY);
        view->groupId = c.groupId;
        doc->AddWindow(view);
        auto* frame = new ShellFrame(nullptr, doc.get(), view);
        EXPECT_EQ(frame->GetGroupPanel(), frame->GetRibbonPanel());
        EXPECT_EQ(frame->GetRibbonNotebook(), nullptr);
        EXPECT_EQ(DescribePage(frame->GetRibbonPanel()), c.shown);
        EXPECT_EQ(frame->GetGroupPanel()->themeStyle, 2);
        EXPECT_EQ(testsupport::Failures().assertions.size(), c.assertions);
        // Its view sits below the ribbon.
        frame->SendSizeEvent();
        EXPECT_EQ(view->GetPosition().y, frame->GetRibbonPanel()->GetSize().y);
        frame->Destroy();
        RunIdle();
    }
}

// Until the first UI update the group panel shows the print button; from then on it follows the
// active view's group, group 7380 when there is no view. An inactive frame changes nothing.
TEST_F(RibbonTest, GroupPanelFollowsTheActiveView) {
    ShellFrame* frame = NewMainFrame();
    EXPECT_EQ(DescribePage(frame->GetGroupPanel()), "7365");
    EXPECT_EQ(frame->GetCurrentGroup(), nullptr);

    frame->UpdateWindowUI();
    EXPECT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7945)) << "the recipe list";
    EXPECT_EQ(DescribePage(frame->GetGroupPanel()),
              "7442, |, 7368, [7366p/7367p], 7370, |, 7456, 9589, [7898p/9591p], |, 7470, 7471, |, 7499, 7498, |, 8217");

    auto* hops = new SView(frame, wxID_ANY);
    hops->groupId = 7403;
    frame->AddViewPage(hops);  // the notebook updates the frame as the tab arrives
    EXPECT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7403));
    EXPECT_NE(FindShownButton(frame->GetGroupPanel(), 7404), nullptr);
    EXPECT_EQ(FindShownButton(frame->GetGroupPanel(), 7442), nullptr) << "the recipe list's buttons are gone";

    frame->active = false;
    frame->GetNotebook()->SelectPage(frame->GetNotebook()->GetKit()->GetPage(0));
    EXPECT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7403));
    frame->active = true;
    frame->UpdateWindowUI();
    EXPECT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7945));

    ASSERT_TRUE(frame->CloseViews(true));
    frame->UpdateWindowUI();
    EXPECT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7380));
    EXPECT_EQ(DescribePage(frame->GetGroupPanel()), "7365");
    RunIdle();
    EXPECT_EQ(frame->GetGroupPanel()->GetChildren().size(), 1u) << "the buttons of earlier groups are gone";
}

// The buttons of the tabs, the group panel and the navigation bar reach the frame as commands,
// and from there (with no view open) the document.
TEST_F(RibbonTest, ButtonsSendTheirCommands) {
    ShellFrame* frame = RibbonFrame(false, true, true);
    frame->CloseViews(true);
    frame->UpdateWindowUI();
    NotebookKit* tabs = RibbonTabs(frame);
    tabs->SetSelection(1);
    EXPECT_TRUE(Click(tabs->GetPage(1), 7372));
    tabs->SetSelection(3);
    EXPECT_TRUE(Click(tabs->GetPage(3), 7403));
    tabs->SetSelection(0);
    EXPECT_TRUE(Click(frame->GetGroupPanel(), 7365));
    EXPECT_TRUE(Click(frame->GetRibbonPanel(), 7448)) << "the navigation bar's shopping list";
    EXPECT_EQ(doc->SeenIds(), (std::vector<int>{7372, 7403, 7365, 7448}));
}

// Opening a view in a new tab brings the ribbon back to its first tab while option 7565 is on.
TEST_F(RibbonTest, NewTabSelectsTheFirstRibbonTabWhenSwitchedOn) {
    for (int option : {1, 0}) {
        SetOption(7565, option);
        ShellFrame* frame = RibbonFrame(false, true, true);
        NotebookKit* tabs = RibbonTabs(frame);
        tabs->SetSelection(3);
        frame->AddViewPage(new SView(frame, wxID_ANY));
        EXPECT_EQ(tabs->GetSelection(), option ? 0 : 3) << "option " << option;
        DestroyFrames();
    }
}

// Each switch rebuilds the ribbon from the buttons the user clicks, the old ribbon goes once the
// click is over, and the group panel shows the active view's group in the new look.
TEST_F(RibbonTest, SwitchesRebuildTheRibbon) {
    ShellFrame* frame = RibbonFrame(false, true, true);
    frame->UpdateWindowUI();
    NotebookKit* tabs = RibbonTabs(frame);
    tabs->SetSelection(1);
    SPanel* before = frame->GetRibbonPanel();
    ASSERT_TRUE(Click(tabs->GetPage(1), 8629));  // the variant, with the recipe list active
    EXPECT_EQ(Option(8628), 1);
    EXPECT_NE(frame->GetRibbonPanel(), before);
    EXPECT_EQ(RibbonStack(frame), "tabs navigation");
    EXPECT_EQ(frame->GetCurrentGroup(), frame->GetGroup(7945));
    EXPECT_EQ(DescribePage(frame->GetGroupPanel()),
              "7442g, |, 7368g, 7366g, 7367g, 7370g, |, 7456g, 7898g, 9589g, 9591g, 8890g, |, 7470g, 7471g, |, 7499g, "
              "7498g, |, 8217g");
    RunIdle();
    EXPECT_EQ(RibbonPanelCount(frame), 1);

    struct Step {
        int command;
        const char* stack;
    };
    const Step steps[] = {
        {8952, "group navigation"},   // tabs off
        {8629, "navigation group"},   // back to the standard look
        {9854, "group"},              // navigation bar off
        {8952, "tabs"},               // tabs on again
        {9854, "navigation tabs"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        // Without tabs the switches are on the navigation bar (in the standard look while it is
        // on) or come from the menu.
        wxWindow* ribbon = frame->GetRibbonPanel();
        if (RibbonTabs(frame)) {
            RibbonTabs(frame)->SetSelection(1);
            ribbon = RibbonTabs(frame)->GetPage(1);
        }
        if (!Click(ribbon, step.command)) Send(frame, step.command);
        EXPECT_EQ(RibbonStack(frame), step.stack);
        EXPECT_NE(frame->GetCurrentGroup(), nullptr);
        RunIdle();
        EXPECT_EQ(RibbonPanelCount(frame), 1);
        EXPECT_TRUE(frame->GetRibbonPanel()->IsShown());
    }
    EXPECT_EQ(Option(8628), 0);
    EXPECT_EQ(Option(8951), 1);
    EXPECT_EQ(Option(9853), 1);
}
}  // namespace
