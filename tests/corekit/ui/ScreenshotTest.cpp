/*
 * Checks that a window capture holds what the window itself paints and not the screen contents at
 * its place. Two frames of one size are shown at the same position, each with its own pair of
 * colours, so a pixel taken from the wrong frame shows up as a wrong colour. The tests capture
 * through the support helpers and then compare validity, sizes and single pixels.
 */
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "support/Screenshot.h"

namespace screenshot_test {
// A panel that fills itself with one colour, changeable between pictures.
class SolidPanel : public wxPanel {
public:
    SolidPanel(wxWindow* parent, const wxColour& colour, const wxPoint& pos, const wxSize& size)
        : wxPanel(parent, wxID_ANY, pos, size), colour(colour) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(wxBrush(this->colour));
            dc.Clear();
        });
    }
    wxColour colour;
};

// Two shown frames at one place, each with a coloured area and a child panel.
class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            m_frames[i] = new wxFrame(nullptr, wxID_ANY, "shot", wxPoint(0, 0), wxSize(200, 150));
            m_backs[i] = new SolidPanel(m_frames[i], i ? *wxRED : *wxBLUE, wxDefaultPosition, wxSize(200, 150));
            m_children[i] = new SolidPanel(m_backs[i], i ? *wxGREEN : *wxYELLOW, wxPoint(20, 30), wxSize(50, 40));
            m_frames[i]->Show();
        }
    }
    void TearDown() override {
        for (wxFrame* frame : m_frames) frame->Destroy();
    }
    wxFrame* m_frames[2] = {};
    SolidPanel* m_backs[2] = {};
    SolidPanel* m_children[2] = {};
};

TEST_F(Screenshot, ShowsTheGivenWindowNotWhateverIsOnTheScreenThere) {
    // Going 1, 0, 1 asks for each frame after the other, so a picture of whichever frame lies on
    // top, or one left over from the capture before, fails.
    for (int i : {1, 0, 1}) {
        const wxImage frame = testsupport::CaptureWindow(m_frames[i]);
        ASSERT_TRUE(frame.IsOk());
        EXPECT_EQ(frame.GetSize(), m_frames[i]->GetSize());
        EXPECT_EQ(testsupport::PixelAt(frame, 5, 5), m_backs[i]->colour) << i;
        // The child covers x 20 to 69 and y 30 to 69 of the back panel, so (30, 40) is inside it
        // and (5, 5) is outside.
        EXPECT_EQ(testsupport::PixelAt(frame, 30, 40), m_children[i]->colour) << i;

        const wxImage child = testsupport::CaptureWindow(m_children[i]);
        ASSERT_TRUE(child.IsOk());
        EXPECT_EQ(child.GetSize(), wxSize(50, 40));
        EXPECT_EQ(testsupport::PixelAt(child, 0, 0), m_children[i]->colour) << i;
        // The last pixel of a 50 by 40 picture; together with (0, 0) it shows that the child is
        // neither shifted nor cut off.
        EXPECT_EQ(testsupport::PixelAt(child, 49, 39), m_children[i]->colour) << i;
    }
}

TEST_F(Screenshot, ShowsWhatTheWindowPaintsNowAndWhatItsParentPaintsBehindIt) {
    // The colour changes without a Refresh(), so cyan in the picture means that the capture ran
    // the paint handler again.
    m_backs[0]->colour = *wxCYAN;
    m_children[0]->Hide();
    const wxImage back = testsupport::CaptureWindow(m_backs[0]);
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(testsupport::PixelAt(back, 30, 40), *wxCYAN);

    // A panel that paints nothing shows its parent's surface.
    auto* transparent = new wxWindow(m_backs[1], wxID_ANY, wxPoint(100, 60), wxSize(30, 30));
    transparent->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A paint handler has to create its wxPaintDC even when it draws nothing.
    transparent->Bind(wxEVT_PAINT, [transparent](wxPaintEvent&) { wxPaintDC dc(transparent); });
    const wxImage piece = testsupport::CaptureWindow(transparent);
    ASSERT_TRUE(piece.IsOk());
    EXPECT_EQ(testsupport::PixelAt(piece, 15, 15), m_backs[1]->colour);
}

TEST_F(Screenshot, AHiddenWindowGivesNoPicture) {
    m_frames[1]->Hide();
    EXPECT_FALSE(testsupport::CaptureWindow(m_frames[1]).IsOk());
    // The child was not hidden itself, only the frame above it, so visibility must be judged
    // through the parents too.
    EXPECT_FALSE(testsupport::CaptureWindow(m_children[1]).IsOk());
    EXPECT_FALSE(testsupport::CaptureWindow(nullptr).IsOk());
    EXPECT_FALSE(testsupport::SaveScreenshot(m_frames[1], "unused.png"));
}
}  // namespace
