/*
 * Drives SButton with made-up mouse and key events and a clock that moves only when a test says
 * so. The fixture puts its timer hook in place of real timers and binds the frame to both command
 * events, so a click travels from the button through its timers to the frame, where it is recorded
 * with its time. Other tests compare sizes and positions with formulas written out here, check
 * which styles are refused, and read single pixels of a drawn button.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <wx/tglbtn.h>

#include "ThemeFixture.h"
#include "corekit/ui/SButton.h"

namespace button_test {
// The button's timers on a clock the test moves; nothing sleeps.
class ScriptedTimers : public SButtonTimerHook {
public:
    // Keyed by button and timer id, so starting a running timer again replaces its due time
    // instead of adding a second one.
    void Start(SButton* button, int timerId, int ms) override { m_due[{button, timerId}] = m_now + ms; }
    void Stop(SButton* button, int timerId) override { m_due.erase({button, timerId}); }
    bool IsRunning(const SButton* button, int timerId) const override {
        // The map's key holds a non-const pointer. The cast only serves the lookup; the button is
        // not changed.
        return m_due.count({const_cast<SButton*>(button), timerId}) > 0;
    }
    // Moves the clock on, firing every timer that falls due in time order.
    void Advance(int ms) {
        const int end = m_now + ms;
        for (;;) {
            // The map is sorted by button and id, not by time, so the earliest timer has to be
            // searched for in each round.
            auto next = std::min_element(m_due.begin(), m_due.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
            // A timer due exactly at the end still fires; only later ones wait for the next call.
            if (next == m_due.end() || next->second > end) break;
            // The clock is set to the due time before the handler runs, so a timer started by the
            // handler counts from there. That lets one Advance(1000) run a 200 ms timer and the 80
            // ms timer that follows it, ending at 280.
            m_now = next->second;
            auto [button, id] = next->first;
            // Removed before the call because timers fire once, and so that the handler may start
            // the same id again. The binding above copied the key, so button and id stay valid
            // after the erase.
            m_due.erase(next);
            button->OnTimerExpired(id);
        }
        m_now = end;
    }
    int Now() const { return m_now; }

private:
    int m_now = 0;
    std::map<std::pair<SButton*, int>, int> m_due;
};

// What a command event carried, with the scripted time at which it reached the frame.
struct Click {
    wxEventType type;
    int id, intValue;
    long extra;
    int at;
};

class ButtonTest : public ThemeTest {
protected:
    void SetUp() override {
        ThemeTest::SetUp();
        SetButtonTimerHook(&m_timers);
        // Command events travel up to the parent window, so binding the frame catches them from
        // whichever button a test makes.
        m_frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { Record(e); });
        m_frame->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& e) { Record(e); });
    }
    void TearDown() override {
        // The hook points at a member of this fixture and must not outlive it.
        SetButtonTimerHook(nullptr);
        ThemeTest::TearDown();
    }
    void Record(wxCommandEvent& e) {
        m_clicks.push_back({e.GetEventType(), e.GetId(), e.GetInt(), e.GetExtraLong(), m_timers.Now()});
    }
    SButton* Make(long style, const wxString& label = "Mash") {
        auto* button = new SButton(m_frame, 4711, label, wxDefaultPosition, wxSize(80, 24), style);
        button->SetPosition(wxPoint(10, 10));
        return button;
    }
    // The event is processed directly, so its handlers have run by the time this returns. The
    // default point lies inside the 80 by 24 button; held marks the left button as still down,
    // which matters when the pointer leaves during a press.
    void Mouse(SButton* button, wxEventType type, wxPoint at = wxPoint(5, 5), bool ctrl = false, bool held = false) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetControlDown(ctrl);
        event.m_leftDown = held;
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    void LeftClick(SButton* button, bool ctrl = false) {
        Mouse(button, wxEVT_LEFT_DOWN, wxPoint(5, 5), ctrl);
        Mouse(button, wxEVT_LEFT_UP, wxPoint(5, 5), ctrl);
    }

    ScriptedTimers m_timers;
    std::vector<Click> m_clicks;
};

TEST_F(ButtonTest, StyleValidation) {
    struct Case {
        long style;
        const char* message;  // null: valid
    };
    // 0x3 is 0x1 with 0x2 and 0xA is 0x2 with 0x8, each naming two label positions. 0x600 is 0x200
    // with 0x400, which are two styles. 0x208 has one of each and passes.
    const Case cases[] = {
        {0x3, "Only one SButton label position allowed"}, {0xA, "Only one SButton label position allowed"},
        {0x600, "Only one SButton style allowed"},        {0x208, nullptr},
        {0x6202, nullptr},                                {0x2000, nullptr},
    };
    SButton* button = Make(0);
    for (const Case& c : cases) {
        // wxSetAssertHandler takes a plain function pointer, so the lambda cannot capture and the
        // messages go into a static. It outlives one round of the loop and is therefore cleared
        // each time.
        static std::vector<wxString> asserted;
        asserted.clear();
        auto previous = wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString&,
                                              const wxString& message) {
            asserted.push_back(wxString::Format("%s:%d %s", file, line, message));
        });
        const bool ok = button->SetButtonStyle(c.style);
        // Put back before the expectations run, so that an ASSERT leaving the test early cannot
        // leave this handler installed.
        wxSetAssertHandler(previous);
        EXPECT_EQ(ok, c.message == nullptr) << std::hex << c.style;
        if (c.message) {
            ASSERT_EQ(asserted.size(), 1u) << std::hex << c.style;
            EXPECT_TRUE(asserted[0].EndsWith(c.message)) << asserted[0];
            EXPECT_TRUE(asserted[0].StartsWith("Corekit/SButton.cpp:")) << asserted[0];
        } else {
            EXPECT_TRUE(asserted.empty());
            EXPECT_EQ(button->GetButtonStyle(), c.style);
        }
    }
}

TEST_F(ButtonTest, BestSizeAndLayoutFollowTheFormulas) {
    const wxBitmap bitmap16(16, 16), bitmap24(24, 24);
    struct Case {
        long style;
        const wxBitmap* bitmap;
        const char* label;
        int arrow;
    };
    const Case cases[] = {
        {0x1, &bitmap16, "Boil", 0}, {0x1, nullptr, "Boil", 0},     {0x4001, &bitmap16, "Boil", 10},
        {0x4001, &bitmap24, "", 16}, {0x8, &bitmap24, "Boil", 0},   {0x4008, &bitmap16, "", 10},
    };
    for (const Case& c : cases) {
        auto* button = new SButton(m_frame, wxID_ANY, c.label, c.bitmap ? *c.bitmap : wxNullBitmap,
                                   wxDefaultPosition, wxDefaultSize, c.style);
        const int m = 4;
        const wxSize b = button->GetBitmapSize(), l = button->GetLabelSize(), e = button->GetExtraSize();
        EXPECT_EQ(e.x, c.arrow) << c.style;
        wxSize best;
        if (c.style & 0x8) {
            // Label under the bitmap: the wider of the two rows sets the width, and the gap is
            // added only when both have a height. A 16 pixel bitmap with an arrow of 10 and no
            // label gives 26 + 8 = 34 by 16 + 8 = 24.
            best = wxSize(std::max(l.x, b.x + e.x) + 2 * m, b.y + l.y + 2 * m + (b.y && l.y ? m : 0));
        } else {
            // All parts side by side, with a gap only between parts that are there. A 24 pixel
            // bitmap with an arrow of 16 and no label gives 24 + 16 + 8 + 4 = 52 wide and 24 + 8 =
            // 32 high.
            best = wxSize(b.x + l.x + e.x + 2 * m + (b.x && l.x ? m : 0) + (e.x ? m : 0) + (e.x && l.x ? m : 0),
                          std::max(b.y, l.y) + 2 * m);
        }
        EXPECT_EQ(button->GetBestButtonSize(), best) << c.style << " " << c.label;
        EXPECT_EQ(button->GetSize(), best) << "a default size takes the best size";
        // Larger than the best size, so that centring and the arrow's place show up in the
        // numbers.
        button->SetSize(100, 40);
        const wxRect bitmapRect = button->GetBitmapRect(), labelRect = button->GetLabelRect();
        if (!(c.style & 0x8)) {
            EXPECT_EQ(bitmapRect.GetTopLeft(), wxPoint(m, (40 - b.y) / 2));
            // After a 16 pixel bitmap the label starts at 16 + 8 - 1 = 23; without a bitmap it
            // starts at the margin, 4. Without a label the arrow is placed from the right edge
            // instead: 100 - 16 - 4 = 80.
            EXPECT_EQ(labelRect.x, b.x ? b.x + 2 * m - 1 : m);
            EXPECT_EQ(button->GetDropDownRect().x, l.x ? labelRect.x + l.x + m - 1 : 100 - e.x - m);
        } else {
            // Bitmap and arrow are centred as one block, so 16 with 10 starts at (100 - 26) / 2 =
            // 37, while the arrow's own rectangle sits at the right edge, at 90.
            EXPECT_EQ(bitmapRect.x, (100 - (e.x + b.x)) / 2);
            EXPECT_EQ(button->GetDropDownRect().x, 100 - e.x);
        }
        EXPECT_EQ(button->GetDropDownRect().width, e.x);
        EXPECT_EQ(button->GetDropDownRect().height, 40);
    }
}

// The label's size follows the label and the font.
TEST_F(ButtonTest, LabelSizeFollowsTheLabelAndTheFont) {
    SButton* button = Make(0x1, "Mash");
    const wxFont normal = button->GetFont();
    struct Step {
        const char* label;
        double scale;
    };
    for (const Step& step : {Step{"Mash", 1}, Step{"Mash In And Rest", 1}, Step{"Mash In And Rest", 1.5},
                             Step{"", 1.5}, Step{"Boil", 0.8}}) {
        button->SetLabel(step.label);
        button->SetFont(normal.Scaled(step.scale));
        const wxSize expected = *step.label ? button->GetTextExtent(step.label) : wxSize(0, 0);
        EXPECT_EQ(button->GetLabelSize(), expected) << step.label << " at " << step.scale;
        // There is no bitmap, so the height is the label's plus two margins of 4. An empty label
        // leaves just 8.
        EXPECT_EQ(button->GetBestButtonSize().y, std::max(expected.y, 0) + 8) << step.label << " at " << step.scale;
    }
}

// Both selecting and plain clicks wait 200 ms for a second click, then 80 ms more.
TEST_F(ButtonTest, DoubleClickOnADoubleClickSelectorTogglesOnce) {
    SButton* button = Make(SBUTTON_SELECT_DOUBLE);
    LeftClick(button);
    m_timers.Advance(50);
    // The second press comes at 50 ms, within the wait for a double click. The single event at 280
    // fits 200 + 80 from the first click, so the second one does not start the wait over.
    Mouse(button, wxEVT_LEFT_DOWN);
    Mouse(button, wxEVT_LEFT_DCLICK);
    Mouse(button, wxEVT_LEFT_UP);
    m_timers.Advance(1000);
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0].type, wxEVT_TOGGLEBUTTON);
    EXPECT_EQ(m_clicks[0].intValue, 1);
    EXPECT_EQ(m_clicks[0].extra, static_cast<long>(wxEVT_LEFT_DCLICK));
    EXPECT_EQ(m_clicks[0].at, 280);
    EXPECT_EQ(button->state, 1);
}

TEST_F(ButtonTest, ClicksArriveAfterTheirDelays) {
    struct Case {
        long style;
        bool ctrl;
        wxEventType type;
        int intValue;
        long extra;
        int at;
        int stateAfter;
    };
    const Case cases[] = {
        {SBUTTON_SELECT_DOUBLE, false, wxEVT_BUTTON, 0, wxEVT_LEFT_UP, 280, 0},
        {SBUTTON_PUSH, false, wxEVT_BUTTON, 0, wxEVT_LEFT_UP, 80, 0},
        {SBUTTON_SELECT, false, wxEVT_TOGGLEBUTTON, 1, wxEVT_LEFT_UP, 280, 1},
        // Ctrl is reported and never selects.
        {SBUTTON_SELECT, true, wxEVT_BUTTON, 0, SButton::kCommandClick, 280, 0},
        {SBUTTON_PUSH, true, wxEVT_BUTTON, 0, SButton::kCommandClick, 80, 0},
    };
    for (const Case& c : cases) {
        m_clicks.clear();
        SButton* button = Make(c.style);
        // The clock runs on from case to case, so times are measured from here and not from zero.
        const int start = m_timers.Now();
        LeftClick(button, c.ctrl);
        // Stops 1 ms short to show that nothing comes early: for a push button, nothing at 79 and
        // the event at 80. The long step after it would also bring out a second event, if there
        // were one.
        m_timers.Advance(c.at - 1);
        EXPECT_TRUE(m_clicks.empty()) << std::hex << c.style;
        m_timers.Advance(1000);
        ASSERT_EQ(m_clicks.size(), 1u) << std::hex << c.style;
        EXPECT_EQ(m_clicks[0].type, c.type) << std::hex << c.style;
        EXPECT_EQ(m_clicks[0].id, 4711);
        EXPECT_EQ(m_clicks[0].intValue, c.intValue) << std::hex << c.style;
        EXPECT_EQ(m_clicks[0].extra, static_cast<long>(c.extra)) << std::hex << c.style;
        EXPECT_EQ(m_clicks[0].at - start, c.at) << std::hex << c.style;
        EXPECT_EQ(button->state, c.stateAfter) << std::hex << c.style;
        button->Destroy();
    }
}

TEST_F(ButtonTest, ReleaseOutsideSendsNothing) {
    SButton* button = Make(SBUTTON_PUSH);
    Mouse(button, wxEVT_LEFT_DOWN);
    // The pointer leaves with the button still held, then is released at x = 200, outside the 80
    // pixel width. The press must be dropped, with neither state nor hover left set.
    Mouse(button, wxEVT_LEAVE_WINDOW, wxPoint(200, 5), false, true);
    Mouse(button, wxEVT_LEFT_UP, wxPoint(200, 5));
    m_timers.Advance(1000);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_EQ(button->state, 0);
    EXPECT_FALSE(button->hover);
}

TEST_F(ButtonTest, RightClickSpaceAndDropDown) {
    SButton* push = Make(SBUTTON_PUSH);
    Mouse(push, wxEVT_RIGHT_DOWN);
    Mouse(push, wxEVT_RIGHT_UP);
    m_timers.Advance(1000);
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0].type, wxEVT_BUTTON);
    EXPECT_EQ(m_clicks[0].extra, static_cast<long>(wxEVT_RIGHT_UP));

    m_clicks.clear();
    wxKeyEvent space(wxEVT_KEY_DOWN);
    space.m_keyCode = WXK_SPACE;
    push->GetEventHandler()->ProcessEvent(space);
    ASSERT_EQ(m_clicks.size(), 1u);  // at once, without timers
    EXPECT_EQ(m_clicks[0].at, m_timers.Now());

    m_clicks.clear();
    SButton* split = Make(SBUTTON_PUSH | SBUTTON_DROPDOWN);
    split->dropDownId = 4712;
    // Two pixels in from the right edge, which lies in the arrow part. A click there carries
    // dropDownId instead of the button's own id.
    const int right = split->GetClientSize().x - 2;
    Mouse(split, wxEVT_LEFT_DOWN, wxPoint(right, 5));
    Mouse(split, wxEVT_LEFT_UP, wxPoint(right, 5));
    ASSERT_EQ(m_clicks.size(), 1u);  // the arrow part answers at once
    EXPECT_EQ(m_clicks[0].id, 4712);
}

TEST_F(ButtonTest, InertButtonIgnoresTheMouse) {
    SButton* button = Make(SBUTTON_NOTOGGLE);
    LeftClick(button);
    Mouse(button, wxEVT_ENTER_WINDOW);
    m_timers.Advance(1000);
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_EQ(button->state, 0);
    EXPECT_FALSE(button->hover);
}

TEST_F(ButtonTest, DisabledBitmapIsGreyAndInvalidOneAsserts) {
    wxImage red(8, 8);
    // Pure red has unequal channels, so equal ones afterwards show that the colour was really
    // removed.
    red.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 0);
    const wxImage grey = SButton::CreateBitmapDisabled(wxBitmap(red)).ConvertToImage();
    EXPECT_EQ(grey.GetRed(1, 1), grey.GetGreen(1, 1));
    EXPECT_EQ(grey.GetGreen(1, 1), grey.GetBlue(1, 1));
    static int asserted = 0;
    auto previous = wxSetAssertHandler([](const wxString&, int line, const wxString&, const wxString&, const wxString&) {
        asserted = line;
    });
    EXPECT_FALSE(SButton::CreateBitmapDisabled(wxNullBitmap).IsOk());
    wxSetAssertHandler(previous);
    // The reported line is compared exactly, so the number given to the assertion is part of the
    // expected behaviour, not just the fact that it fired.
    EXPECT_EQ(asserted, 512);
}

// Hover and press show a face; a flat button at rest shows none and writes in the soft colour.
TEST_F(ButtonTest, FlatButtonAtRestPaintsOnlyTheBackground) {
    ThemedPane* pane = Pane(4);
    auto* button = new SButton(pane, wxID_ANY, "", wxDefaultPosition, wxSize(30, 20), SBUTTON_FLAT | SBUTTON_PUSH);
    // Draw is called on a canvas directly, without waiting for a paint event. The label is empty,
    // so the centre pixel (15, 10) of the 30 by 20 button shows the background or the face and
    // never text.
    Canvas canvas(button->GetClientSize());
    button->Draw(canvas.Dc());
    EXPECT_EQ(canvas.At(15, 10), Theme().GetColour(STheme::FormBackground));
    button->state = 1;
    Canvas pressed(button->GetClientSize());
    button->Draw(pressed.Dc());
    EXPECT_NE(pressed.At(15, 10), Theme().GetColour(STheme::FormBackground));
}
}  // namespace
