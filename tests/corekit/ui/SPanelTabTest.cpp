// Tab and Shift+Tab in a pane, sent through the X server: the focus goes from control to control
// in the order of the pane's windows, through panels and boxes that only hold controls, over
// what is hidden, disabled or only drawn, and round at the ends.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "PaneFixture.h"
#include "corekit/ui/SStaticLine.h"
#include "support/gui/RealKeyboard.h"
#include "support/gui/StandInWindowManager.h"

namespace ui {
namespace spanel_tab_test {

class PaneTabTest : public PaneTest {
protected:
    // Where the focus is after a Tab (or Shift+Tab): the window, or nothing when none of ours.
    wxWindow* After(bool back) {
        m_keys.Press(XK_Tab, back);
        return wxWindow::FindFocus();
    }

    testsupport::RealKeyboard m_keys;
    testsupport::StandInWindowManager m_manager;
};

TEST_F(PaneTabTest, TabGoesThroughTheControlsInOrderAndRound) {
    ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
    static const int fields[] = {sample::kName, sample::kCount, 0};
    PaneTemplate().fieldList = fields;
    SPanel* pane = NewPane();
    wxTextCtrl* name = Text(pane, sample::kName);
    wxTextCtrl* count = Text(pane, sample::kCount);
    ASSERT_TRUE(name && count);
    // A panel holding a multi-line text, a disabled and a hidden one; a separator line; a box
    // holding a check box.
    auto* holder = new wxPanel(pane, wxID_ANY, wxPoint(10, 200), wxSize(300, 80));
    auto* notes = new wxTextCtrl(holder, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 40), wxTE_MULTILINE);
    (new wxTextCtrl(holder, wxID_ANY, "off", wxPoint(0, 45)))->Disable();
    (new wxTextCtrl(holder, wxID_ANY, "hidden", wxPoint(100, 45)))->Hide();
    new SStaticLine(pane, wxID_ANY, wxPoint(10, 290), wxSize(300, 2));
    auto* box = new wxStaticBox(pane, wxID_ANY, "box", wxPoint(10, 300), wxSize(300, 60));
    auto* check = new wxCheckBox(box, wxID_ANY, "check", wxPoint(10, 20));
    m_frame->Show();
    ASSERT_TRUE(m_manager.Focus(*m_frame));
    name->SetFocus();
    Idle();

    EXPECT_EQ(After(false), count);
    EXPECT_EQ(After(false), notes);
    EXPECT_EQ(After(false), check) << "a multi-line text lets Tab go on";
    EXPECT_TRUE(notes->GetValue().empty());
    EXPECT_EQ(After(false), name) << "round from the last control to the first";
    EXPECT_EQ(After(true), check) << "and back";
    EXPECT_EQ(After(true), notes);

    // The pane itself holding the focus (as a window the toolkit focused) hands it on.
    pane->SetFocusIgnoringChildren();
    Idle();
    EXPECT_EQ(After(false), name);
}

// A pane that shows no record around one that does (a list pane with a search pane in it) is
// walked whole, from either.
TEST_F(PaneTabTest, AnOuterPaneIsWalkedWithTheRecordPaneInIt) {
    ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
    static const int fields[] = {sample::kName, sample::kCount, 0};
    PaneTemplate().fieldList = fields;
    auto* outer = new SPanel(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 400));
    auto* search = new wxTextCtrl(outer, wxID_ANY, "", wxPoint(10, 10));
    SPanel* inner = NewPane(outer);
    inner->SetPosition(wxPoint(0, 50));
    m_frame->Show();
    ASSERT_TRUE(m_manager.Focus(*m_frame));
    search->SetFocus();
    Idle();

    EXPECT_EQ(After(false), Text(inner, sample::kName));
    EXPECT_EQ(After(false), Text(inner, sample::kCount));
    EXPECT_EQ(After(false), search) << "out of the record pane into the one around it";
    EXPECT_EQ(After(true), Text(inner, sample::kCount));
}
}  // namespace spanel_tab_test
}  // namespace ui
