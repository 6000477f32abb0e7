// Command-forwarding panes: clicks become menu commands of the parents; the search-clear and
// breadcrumb ids are the pane's own; the user-interface pass of data panes.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/srchctrl.h>

#include "PaneFixture.h"

namespace ui {
namespace spanel_commands_test {
using PaneCommandsTest = PaneTest;

// Hands the click straight to the button's event handler; as a command event it then climbs to the
// parents by itself if nothing handles it.
void Click(wxWindow* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    click.SetExtraLong(952);  // clicked with Command held
    button->GetEventHandler()->ProcessEvent(click);
}

TEST_F(PaneCommandsTest, ClicksBecomeOneMenuCommandOfTheParentEvenWhenSwitchedOnTwice) {
    auto* holder = new wxPanel(m_frame);
    auto* strip = new SPanel(holder, wxID_ANY);
    auto* button = new wxButton(strip, 6101, "Tab");
    std::vector<long> modifiers;
    wxObject* source = nullptr;
    holder->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        modifiers.push_back(event.GetExtraLong());
        source = event.GetEventObject();
    }, 6101);
    strip->ForwardCommands(true);
    // The second call must not add a second handler, or the one click below would arrive twice.
    strip->ForwardCommands(true);
    EXPECT_TRUE(strip->IsForwardingCommands());
    Click(button);
    EXPECT_EQ(modifiers, std::vector<long>{952});
    EXPECT_EQ(source, button);

    strip->ForwardCommands(false);
    Click(button);
    EXPECT_EQ(modifiers.size(), 1u) << "no longer forwarded";
}

TEST_F(PaneCommandsTest, ACommandTheParentsDoNotTakeGoesToTheTopLevelWindow) {
    // No window between the strip and the frame handles 6102, and the walled panel stops the
    // climb, so forwarding has to reach the frame directly. A count of one also rules out a double
    // delivery.
    auto* walled = new wxPanel(m_frame);
    walled->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);  // nothing climbs past it by itself
    auto* strip = new SPanel(walled, wxID_ANY);
    auto* button = new wxButton(strip, 6102, "Print");
    int atFrame = 0;
    m_frame->Bind(wxEVT_MENU, [&atFrame](wxCommandEvent&) { ++atFrame; }, 6102);
    strip->ForwardCommands(true);
    Click(button);
    EXPECT_EQ(atFrame, 1);
}

TEST_F(PaneCommandsTest, ClearSearchAndBreadcrumbButtonsAreNotForwarded) {
    auto* strip = new SPanel(m_frame, wxID_ANY);
    auto* search = new wxSearchCtrl(strip, SPanel::kSearchId, "malt");
    auto* clear = new wxButton(strip, SPanel::kClearSearchId, "x");
    auto* level = new wxButton(strip, SPanel::kFirstPathButtonId + 3, "Ales");
    int menus = 0, buttons = 0;
    m_frame->Bind(wxEVT_MENU, [&menus](wxCommandEvent&) { ++menus; });
    m_frame->Bind(wxEVT_BUTTON, [&buttons](wxCommandEvent&) { ++buttons; });
    strip->ForwardCommands(true);
    // Clearing empties the search field of the same pane, but the button event is still passed on.
    Click(clear);
    EXPECT_EQ(search->GetValue(), "");
    Click(level);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(buttons, 2) << "both clicks go on as they were";
}

TEST_F(PaneCommandsTest, TheTemplatesUserInterfaceCallbackCanReplaceTheDefaultPass) {
    SPanel* pane = NewPane();
    // Static because the lambda captures nothing; the separate assignment resets it if the test is
    // repeated in one process.
    static int passes = 0;
    passes = 0;
    // The counter comparison holds on each call here, so the result is whether the pane has a
    // record. True makes the pane skip its default pass.
    PaneTemplate().uiUpdateCallback = [](SPanel*, BData* record) { return ++passes > 0 && record; };
    int defaultPasses = 0;
    pane->Bind(wxEVT_UPDATE_UI, [&defaultPasses](wxUpdateUIEvent&) { ++defaultPasses; });
    pane->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(defaultPasses, 0);
    // Taking the callback away brings the default pass back and leaves none behind on the
    // template.
    PaneTemplate().uiUpdateCallback = nullptr;
    pane->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_EQ(defaultPasses, 1);
}
}  // namespace
}  // namespace ui
