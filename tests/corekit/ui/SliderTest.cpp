/*
 * Tests the range bar by having it draw on a Canvas and reading the pixels back. MarkerX tells
 * where the marker for a value belongs and DrawBar draws it from the slider's fields, so the
 * computed column and the drawn one are both held against the same expected number. The other
 * tests cover the colours for paper and screen, the way values take from a record's fields to the
 * control and its tip, a control of hardly any height, and the click that reaches the frame.
 */
#include <gtest/gtest.h>

#include "ThemeFixture.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SSlider.h"

namespace slider_test {
using SliderTest = ThemeTest;

const wxColour kBlack(0, 0, 0);

// The middle of the black columns on the bar's last row (the marker's pen is 3 wide); -1 none.
int MarkerColumn(Canvas& canvas, const wxRect& bar) {
    int first = -1, last = -1;
    // The search goes two columns beyond the bar on both sides, because a marker standing on an
    // end reaches past it.
    for (int x = bar.x - 2; x < bar.GetRight() + 3; ++x)
        if (canvas.At(x, bar.y + bar.height - 1) == kBlack) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? -1 : (first + last) / 2;
}

TEST_F(SliderTest, MarkerStandsOnTheGreensEdgesAndStopsAtTheRedsEnds) {
    SSlider* slider = new SSlider(m_frame, 77, wxDefaultPosition, wxSize(200, 24));
    // Here 30 / 3 = 10 is the margin as well as the bar's height, and 230 - 2 * 10 = 210 is left
    // for its width.
    const wxRect rect(0, 0, 230, 30);  // t = 10: the bar is (10, 10, 210, 10)
    const wxRect bar(10, 10, 210, 10);
    // In whole numbers 210 / 4 is 52, so the green begins at x 62.
    const int greenLeft = bar.x + bar.width / 4;
    struct Case {
        double low, high, value;
        int x;  // -1: no marker
    };
    // Low maps to a quarter of the bar and high to three quarters: 20 lands on 10 + 157.5, cut to
    // 167, and 15 on 10 + 105 = 115. Values far outside stop at 10 and at 220. With low equal to
    // high there is no scale and so no marker.
    const Case cases[] = {
        {10, 20, 10, greenLeft},   {10, 20, 20, static_cast<int>(bar.x + 0.75 * bar.width)},
        {10, 20, 15, bar.x + bar.width / 2}, {10, 20, -500, bar.x}, {10, 20, 500, bar.GetRight() + 1},
        {12, 12, 12, -1},          {20, 10, 20, greenLeft},  // low above high mirrors the scale
    };
    for (const Case& c : cases) {
        slider->low = c.low;
        slider->high = c.high;
        slider->value = c.value;
        Canvas canvas(rect.GetSize());
        slider->DrawBar(canvas.Dc(), rect);
        // Neither a column nor the -1 for no marker, so a MarkerX that returns true without
        // setting x is noticed.
        int x = -2;
        const bool has = SSlider::MarkerX(c.low, c.high, c.value, bar, x);
        EXPECT_EQ(has ? x : -1, c.x) << c.low << " " << c.high << " " << c.value;
        if (c.x >= 0) EXPECT_NEAR(MarkerColumn(canvas, bar), c.x, 1) << c.value;  // the pen edge is smoothed
        else EXPECT_EQ(MarkerColumn(canvas, bar), -1);
    }
}

TEST_F(SliderTest, PaperGetsFlatStockColoursScreenGetsGradients) {
    SSlider* slider = new SSlider(m_frame, 77, wxDefaultPosition, wxSize(200, 24));
    slider->value = -100;  // marker out of the way at the left end
    const wxRect rect(0, 0, 230, 30);
    Canvas paper(rect.GetSize()), screen(rect.GetSize());
    slider->DrawBar(paper.Dc(), rect, true);
    slider->DrawBar(screen.Dc(), rect, false);
    // Red zone at x 40, green at x 120, the yellow band just left of the green.
    EXPECT_EQ(paper.At(40, 11), Opaque(*wxRED));
    // Two rows of one column with the same colour show that the zone is flat on paper; on the
    // screen rows 11 and 19 must differ.
    EXPECT_EQ(paper.At(40, 18), Opaque(*wxRED));
    EXPECT_EQ(paper.At(120, 15), Opaque(*wxGREEN));
    EXPECT_NE(screen.At(40, 11), screen.At(40, 19));
    const wxColour top = screen.At(120, 10);
    // The screen's green is a shade: greener than it is red, yet not the stock green that paper
    // gets.
    EXPECT_GT(top.Green(), top.Red());
    EXPECT_NE(top, Opaque(*wxGREEN));
    // The green starts at x 62, so five columns to the left is inside the yellow band, which is
    // the same flat colour on both.
    EXPECT_EQ(paper.At(62 - 5, 15), Opaque(*wxYELLOW));
    EXPECT_EQ(screen.At(62 - 5, 15), Opaque(*wxYELLOW));
    EXPECT_EQ(paper.At(40, 25), wxColour(1, 2, 3)) << "nothing below the bar's third";
}

TEST_F(SliderTest, ValuesComeFromTheRecordWithTheRangeAsTip) {
    SSlider* slider = new SSlider(m_frame, 77, wxDefaultPosition, wxSize(120, 24));
    EXPECT_EQ(slider->low, 0);
    EXPECT_EQ(slider->high, 10);
    EXPECT_EQ(slider->value, 5);
    EXPECT_EQ(slider->GetToolTipText(), "");
    EXPECT_EQ(slider->GetBestSize(), wxSize(120, 24));

    BDb db;
    auto* schema = new BSchema(&db, 7000, "Gauge");
    schema->AddDouble(7001, "low", 0, 1.040);
    schema->AddDouble(7002, "high", 0, 1.060);
    schema->AddDouble(7003, "og", 0, 1.052);
    BData record(&db, schema);
    slider->record = &record;
    slider->lowField = 7001;
    slider->highField = 7002;
    slider->valueField = 7003;
    // The record and the three field ids must be set before this call, which reads the values
    // through them.
    slider->UpdateFromRecord();
    EXPECT_DOUBLE_EQ(slider->low, 1.040);
    EXPECT_DOUBLE_EQ(slider->high, 1.060);
    EXPECT_DOUBLE_EQ(slider->value, 1.052);
    wxString low, high;
    record.ToString(7001, low, TextWithUnits);
    record.ToString(7002, high, TextWithUnits);
    EXPECT_EQ(slider->GetToolTipText(), low + " - " + high);

    BData invalid;
    slider->record = &invalid;
    slider->UpdateFromRecord();
    // A record without a schema brings back 5, the value a new slider has, instead of leaving the
    // 1.052 from before.
    EXPECT_EQ(slider->value, 5);
}

TEST_F(SliderTest, TinyControlDrawsWithABarOfOnePixel) {
    SSlider* slider = new SSlider(m_frame, 77, wxDefaultPosition, wxSize(60, 2));
    Canvas canvas(wxSize(60, 3));
    // A height of 3 gives a bar of 3 / 3 = 1 pixel on row 1, the row read below.
    slider->DrawBar(canvas.Dc(), wxRect(0, 0, 60, 3));  // the paint handler raises 2 to 3
    EXPECT_NE(canvas.At(10, 1), wxColour(1, 2, 3));
}

TEST_F(SliderTest, ClickIsAButtonWithTheControlsId) {
    SSlider* slider = new SSlider(m_frame, 7468, wxDefaultPosition, wxSize(60, 24));
    int clicked = 0;
    // The handler sits on the frame, so the event must travel up from the slider and still carry
    // the slider's id.
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { clicked = e.GetId(); });
    wxMouseEvent up(wxEVT_LEFT_UP);
    slider->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(clicked, 7468);
}
}  // namespace
