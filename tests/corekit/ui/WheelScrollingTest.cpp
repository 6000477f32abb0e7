// The mouse wheel over a pane scrolls the nearest window that can still move that way: the pane
// itself, else the panes around it (a book's page moves the window around the book); sideways
// with a horizontal wheel or Shift; fine touchpad steps add up; nothing to scroll lets the turn go.
#include <gtest/gtest.h>

#include "PaneFixture.h"
#include "corekit/ui/SStaticText.h"

namespace ui {
namespace wheel_scrolling_test {
constexpr int kNotch = 120;

enum class Wheel { Down, Up, Right, Left, ShiftDown };

// One turn of the wheel as the toolkit reports it, of rotation steps of `amount`.
wxMouseEvent Turn(Wheel wheel, int amount = kNotch) {
    wxMouseEvent turn(wxEVT_MOUSEWHEEL);
    turn.m_wheelDelta = kNotch;
    turn.m_linesPerAction = 3;
    turn.m_columnsPerAction = 3;
    const bool sideways = wheel == Wheel::Right || wheel == Wheel::Left;
    turn.m_wheelAxis = sideways ? wxMOUSE_WHEEL_HORIZONTAL : wxMOUSE_WHEEL_VERTICAL;
    // Away from the user and to the right are positive.
    turn.m_wheelRotation = (wheel == Wheel::Up || wheel == Wheel::Right) ? amount : -amount;
    turn.SetShiftDown(wheel == Wheel::ShiftDown);
    return turn;
}

wxPoint ViewStart(const wxScrolledWindow* window) {
    int x = 0, y = 0;
    window->GetViewStart(&x, &y);
    return {x, y};
}

// Where the view starts when the end shows, in units of 10 pixels (the client area is what the
// scroll bars leave).
wxPoint EndOf(const wxScrolledWindow* window) {
    const wxSize hidden = window->GetVirtualSize() - window->GetClientSize();
    return {(hidden.x + 9) / 10, (hidden.y + 9) / 10};
}

class WheelScrollingTest : public PaneTest {
protected:
    // A scrolling pane of 300 by 200 pixels around a page of 1000 by 1000 that does not scroll
    // itself, with a label on the page: a recipe window around its book's page.
    void SetUp() override {
        PaneTest::SetUp();
        m_window = new SPanel(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200), SPanel::kScrolling);
        m_window->SetVirtualSize(1000, 1000);
        m_page = new SPanel(m_window, wxID_ANY, wxPoint(0, 0), wxSize(1000, 1000));
        m_label = new SStaticText(m_page, wxID_ANY, "Water Figures", wxPoint(20, 20));
        m_frame->Update();
    }
    // The turn sent where the toolkit sends it; true when something took it.
    static bool Send(wxWindow* window, wxMouseEvent turn) {
        turn.SetEventObject(window);
        return window->GetEventHandler()->ProcessEvent(turn);
    }

    SPanel* m_window = nullptr;
    SPanel* m_page = nullptr;
    SStaticText* m_label = nullptr;
};

TEST_F(WheelScrollingTest, ATurnOverThePageScrollsTheWindowAroundIt) {
    const wxPoint end = EndOf(m_window);
    const struct {
        const char* what;
        wxPoint from;
        Wheel wheel;
        wxPoint to;  // where the window's view starts afterwards
    } cases[] = {
        {"down", {0, 0}, Wheel::Down, {0, 3}},
        {"up", {0, 10}, Wheel::Up, {0, 7}},
        {"right", {0, 0}, Wheel::Right, {3, 0}},
        {"left", {10, 0}, Wheel::Left, {7, 0}},
        {"Shift and down, sideways", {0, 0}, Wheel::ShiftDown, {3, 0}},
        {"down near the end stops at it", {0, end.y - 1}, Wheel::Down, {0, end.y}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (wxWindow* under : {static_cast<wxWindow*>(m_page), static_cast<wxWindow*>(m_label)}) {
            m_window->Scroll(c.from.x, c.from.y);
            EXPECT_TRUE(Send(under, Turn(c.wheel)));
            EXPECT_EQ(ViewStart(m_window), c.to) << (under == m_label ? "over the label" : "over the page");
        }
    }
}

// At an end the turn is left to the toolkit (a list or a text may use it), and nothing moves.
TEST_F(WheelScrollingTest, AtItsEndNothingScrollsAndTheTurnGoesOn) {
    const struct {
        const char* what;
        wxPoint at;
        Wheel wheel;
    } cases[] = {
        {"up at the top", {0, 0}, Wheel::Up},
        {"left at the left", {0, 5}, Wheel::Left},
        {"down at the bottom", {0, EndOf(m_window).y}, Wheel::Down},
        {"right at the right", {EndOf(m_window).x, 0}, Wheel::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_window->Scroll(c.at.x, c.at.y);
        EXPECT_FALSE(Send(m_page, Turn(c.wheel)));
        EXPECT_EQ(ViewStart(m_window), c.at);
    }
}

// The nearest pane that can move scrolls: a page that scrolls itself does until its end, then
// the window around it takes the turns.
TEST_F(WheelScrollingTest, ThePageScrollsItselfFirstThenTheWindowAroundIt) {
    m_page->SetSize(300, 200);
    m_page->SetScrollRate(10, 10);
    m_page->SetVirtualSize(10, 260);  // a few turns to scroll, none sideways
    const int end = EndOf(m_page).y;
    ASSERT_GT(end, 3);
    for (int turn = 0; turn < 10 && ViewStart(m_page).y < end; ++turn) {
        EXPECT_TRUE(Send(m_label, Turn(Wheel::Down)));
        EXPECT_EQ(ViewStart(m_window), wxPoint(0, 0)) << "the page could still move";
    }
    EXPECT_EQ(ViewStart(m_page), wxPoint(0, end));
    EXPECT_TRUE(Send(m_label, Turn(Wheel::Down)));
    EXPECT_EQ(ViewStart(m_page), wxPoint(0, end));
    EXPECT_EQ(ViewStart(m_window), wxPoint(0, 3));
}

// A touchpad reports a notch in small steps: they add up to the notch's three lines, and a
// turn back starts afresh.
TEST_F(WheelScrollingTest, FineStepsAddUpToWholeLines) {
    for (int step = 0; step < 10; ++step) EXPECT_TRUE(Send(m_page, Turn(Wheel::Down, kNotch / 10)));
    EXPECT_EQ(ViewStart(m_window), wxPoint(0, 3));
    for (int step = 0; step < 3; ++step) Send(m_page, Turn(Wheel::Down, kNotch / 10));
    EXPECT_EQ(ViewStart(m_window), wxPoint(0, 3)) << "a part of a line waits";
    Send(m_page, Turn(Wheel::Up, kNotch / 10));
    EXPECT_EQ(ViewStart(m_window), wxPoint(0, 3)) << "the part of a line went with the turn back";
    for (int step = 0; step < 4; ++step) Send(m_page, Turn(Wheel::Down, kNotch / 10));
    EXPECT_EQ(ViewStart(m_window), wxPoint(0, 4));
}

// A pane that scrolls nowhere, in a window that does not either: the turn goes on untouched.
TEST_F(WheelScrollingTest, APaneWithNothingToScrollLetsTheTurnGo) {
    SPanel* plain = NewPane();
    EXPECT_FALSE(Send(plain, Turn(Wheel::Down)));
    EXPECT_FALSE(Send(plain, Turn(Wheel::Right)));
}

}  // namespace wheel_scrolling_test
}  // namespace ui
