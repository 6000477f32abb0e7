/*
 * Tests the small display controls: labels, bitmaps, lines, choices and animations. Looks are
 * checked by calling a control's own drawing method on a Canvas and reading pixels, so no paint
 * event is needed. Sizes are held against the toolkit's own label or against fixed numbers. The
 * remaining tests deal with text that is set again or wrapped, wheel events passed to the pane,
 * lookup by field id, and the frame index of an animation as it advances and stops.
 */
#include <gtest/gtest.h>

#include <wx/anidecod.h>

#include "ThemeFixture.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SChoice.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/SStaticText.h"
#include "support/TestSupport.h"

namespace static_controls_test {
using StaticControlsTest = ThemeTest;

// Whether any pixel of the drawing has the colour.
bool HasPixelOf(Canvas& canvas, const wxSize& size, const wxColour& colour) {
    // The size must not exceed the canvas. The match is exact, so smoothed edges of letters, which
    // mix text and background, do not count.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (canvas.At(x, y) == colour) return true;
    return false;
}

TEST_F(StaticControlsTest, LabelTextColourByMarksAndState) {
    ThemedPane* pane = Pane(4);
    auto* label = new SStaticText(pane, wxID_ANY, "MMMM", wxPoint(0, 0), wxSize(60, 20));
    // Large bold letters have strokes thick enough to hold pixels of the pure text colour, which
    // HasPixelOf needs.
    label->SetFont(label->GetFont().Bold().Scaled(1.5));
    struct Case {
        bool highlight, enabled;
        STheme::Colour colour;
    };
    // Being disabled wins over the highlight: the case with the mark set but not enabled expects
    // the dim colour.
    const Case cases[] = {{false, true, STheme::FormText}, {true, true, STheme::HighlightText},
                          {true, false, STheme::DimText}, {false, false, STheme::DimText}};
    for (const Case& c : cases) {
        label->highlight = c.highlight;
        label->Enable(c.enabled);
        // Each case gets a new canvas, otherwise the colour of an earlier case could still be
        // found on it.
        Canvas canvas(label->GetSize());
        label->Draw(canvas.Dc());
        EXPECT_TRUE(HasPixelOf(canvas, label->GetSize(), Theme().GetColour(c.colour))) << c.highlight << c.enabled;
        EXPECT_EQ(canvas.At(0, 0), Theme().GetColour(STheme::FormBackground)) << "a flat form background";
    }
    label->underline = true;
    Canvas canvas(label->GetSize());
    label->Draw(canvas.Dc());
    const wxSize size = label->GetClientSize();
    // The mark is more than a line under the text: grey is expected halfway down the left edge as
    // well as on the last row.
    EXPECT_EQ(canvas.At(0, size.y / 2), Opaque(wxMEDIUM_GREY_PEN->GetColour()));
    EXPECT_EQ(canvas.At(size.x / 2, size.y - 1), Opaque(wxMEDIUM_GREY_PEN->GetColour()));
}

// The label keeps the defaults the toolkit gave it: whatever its text becomes, it has the font
// and the size of the toolkit's own label of that text.
TEST_F(StaticControlsTest, LabelMeasuresAsTheToolkitsLabel) {
    ThemedPane* pane = Pane(4);
    auto* label = new SStaticText(pane, wxID_ANY, "1.050");
    auto* plain = new wxGenericStaticText(pane, wxID_ANY, "1.050");
    for (const char* text : {"1.050", "12.5 %", "Two\nlines of text", "", "Wyeast 1056 American Ale"}) {
        label->SetLabel(text);
        plain->SetLabel(text);
        // Makes the toolkit's label measure the new text, so that a best size kept from the text
        // before is not what the comparison uses.
        plain->InvalidateBestSize();
        EXPECT_EQ(label->GetFont(), plain->GetFont()) << text;
        EXPECT_EQ(label->GetBestSize(), plain->GetBestSize()) << text;
        EXPECT_EQ(label->GetSize(), plain->GetSize()) << text;
    }
}

// Every transfer shows every label again: with the same text a label that sizes itself still
// takes its best size, one that does not keeps the size it was given; a new text is measured.
TEST_F(StaticControlsTest, TheSameTextAgainKeepsTheLabelsSizing) {
    ThemedPane* pane = Pane(4);
    for (const long style : {0L, long{wxST_NO_AUTORESIZE}}) {
        SCOPED_TRACE(style);
        auto* label = new SStaticText(pane, wxID_ANY, "Boil Time", wxDefaultPosition, wxDefaultSize, style);
        const wxSize best = label->GetBestSize();
        // Larger than the best size in both directions, so that keeping the size and going back to
        // the best one can be told apart.
        label->SetSize(best + wxSize(40, 6));  // as a sizer may leave it
        label->SetLabel("Boil Time");
        // In the first round style is 0 and the label returns to its best size; in the second it
        // is wxST_NO_AUTORESIZE and the larger size stays.
        EXPECT_EQ(label->GetSize(), style ? best + wxSize(40, 6) : best);
        label->SetLabel("Boil Time, longer");
        EXPECT_EQ(label->GetLabel(), "Boil Time, longer");
        // The best size follows the new text in both styles, even where the label does not resize
        // itself.
        EXPECT_GT(label->GetBestSize().x, best.x);
        label->Destroy();
    }
}

// A wrapping label is as high as its lines and breaks a text longer than its width at blanks,
// every word kept; the same text breaks again when the label is widened; a short text stays on
// one line.
TEST_F(StaticControlsTest, WrappingLabelShowsALongTextWhole) {
    ThemedPane* pane = Pane(4);
    auto* label = new SStaticText(pane, wxID_ANY, "", wxDefaultPosition, wxSize(0, -1),
                                  wxBORDER_SUNKEN | wxST_NO_AUTORESIZE);
    const wxString text = "Gypsum: 2.3 g, Table Salt: 0.3 g, Epsom Salt: 2.2 g, Calcium Chloride: 2.5 g";
    // Two thirds of the text's width is too narrow for one line but leaves slack for two: a text
    // 300 wide gets 200, while each half needs about 150.
    label->SetSize(label->GetTextExtent(text).x * 2 / 3, -1);
    // Called while the label is still empty, so the height checked next comes from the number of
    // lines and not from the text.
    label->WrapToLines(2);
    EXPECT_GE(label->GetClientSize().y, 2 * label->GetCharHeight());
    label->SetLabel(text);
    // The last 0 turns off the escape character, so the text is split at line breaks and nowhere
    // else.
    const auto shownLines = [&] { return wxSplit(label->GetLabel(), '\n', 0); };
    ASSERT_EQ(shownLines().size(), 2u) << label->GetLabel();
    for (const wxString& line : shownLines()) EXPECT_LE(label->GetTextExtent(line).x, label->GetClientSize().x) << line;
    // Joining the lines with blanks must give the text back, so each break stands for exactly one
    // blank and no word is lost.
    EXPECT_EQ(wxJoin(shownLines(), ' ', 0), text);
    // The extra 40 leaves room for the sunken border. Only the size changes here, so the label
    // must undo its break without a new SetLabel().
    label->SetSize(label->GetTextExtent(text).x + 40, -1);
    EXPECT_EQ(label->GetLabel(), text) << "wide enough again: one line";
    label->SetLabel("Chalk: 0.2 g");
    EXPECT_EQ(label->GetLabel(), "Chalk: 0.2 g");
}

TEST_F(StaticControlsTest, WheelOverALabelGoesToItsPane) {
    ThemedPane* pane = Pane(4);
    auto* label = new SStaticText(pane, wxID_ANY, "x");
    int seen = 0;
    pane->Bind(wxEVT_MOUSEWHEEL, [&](wxMouseEvent&) { ++seen; });
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    // Mouse events do not climb to the parent by themselves as command events do, so the label has
    // to hand this one on. The second event has no rotation and must not arrive, which leaves the
    // count at 1.
    label->GetEventHandler()->ProcessEvent(wheel);
    wheel.m_wheelRotation = 0;
    label->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(seen, 1);
}

TEST_F(StaticControlsTest, BitmapWindowSizesIconsAndBackground) {
    ThemedPane* pane = Pane(4);
    wxImage blue(10, 6);
    blue.SetRGB(wxRect(0, 0, 10, 6), 0, 0, 255);
    auto* fromBitmap = new SStaticBitmap(pane, wxID_ANY, wxBitmap(blue));
    // The 10 by 6 bitmap gets two pixels on each side: 10 + 4 = 14 and 6 + 4 = 10.
    EXPECT_EQ(fromBitmap->GetMinSize(), wxSize(14, 10));
    EXPECT_EQ(fromBitmap->GetName(), "panel");
    EXPECT_FALSE(fromBitmap->AcceptsFocus());
    fromBitmap->SetIcon(7383);
    fromBitmap->SetSize(20, 20);
    Canvas drawn(wxSize(20, 20));
    fromBitmap->Draw(drawn.Dc());
    // The bitmap begins at (2, 2) even in a window of 20 by 20, where centring would put it at (5,
    // 7); (1, 1) therefore still shows the background.
    EXPECT_EQ(drawn.At(2, 2), wxColour(0, 0, 255)) << "the bitmap stays in front of the icon";
    EXPECT_EQ(drawn.At(1, 1), Theme().GetColour(STheme::FormBackground));

    // No icon loads for this id, yet the window must keep the 24 by 24 it was asked for, and with
    // true as the last argument its background is white.
    auto* missing = new SStaticBitmap(pane, wxID_ANY, 999999, 24, true);
    EXPECT_EQ(missing->GetMinSize(), wxSize(24, 24));
    missing->SetSize(24, 24);
    Canvas white(wxSize(24, 24));
    missing->Draw(white.Dc());
    EXPECT_EQ(white.At(12, 12), wxColour(255, 255, 255)) << "an icon that does not load leaves the background";

    // Cleared first, so that the one assertion counted below is the one raised by the default
    // constructor.
    testsupport::Failures().Clear();
    SStaticBitmap unusable;
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().assertions[0].Contains("Corekit/SStaticBitmap:14"));
}

TEST_F(StaticControlsTest, LinesAskForTwoPixels) {
    auto* horizontal = new SStaticLine(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4);
    auto* vertical = new SStaticLine(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    // Only the thickness is checked, which is the height of a horizontal line and the width of a
    // vertical one.
    EXPECT_EQ(horizontal->GetBestSize().y, 2);
    EXPECT_EQ(vertical->GetBestSize().x, 2);
    EXPECT_FALSE(horizontal->vertical);
    EXPECT_TRUE(vertical->vertical);
    EXPECT_EQ(horizontal->GetName(), "control");
}

TEST_F(StaticControlsTest, ChoiceIsFoundByFieldId) {
    wxArrayString items;
    items.Add("Ale");
    items.Add("Lager");
    // The pointer is not kept: the frame owns the control, and the field id given as window id is
    // enough to find it again.
    new SChoice(m_frame, 7193, wxDefaultPosition, wxDefaultSize, items);
    auto* found = dynamic_cast<SChoice*>(m_frame->FindWindow(7193));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName(), "choice");
    EXPECT_EQ(found->GetCount(), 2u);
}

TEST_F(StaticControlsTest, AnimationLoopsAndAStoppedOneShowsItsInactiveBitmap) {
    ThemedPane* pane = Pane(4);
    auto* busy = new SAnimation(pane, wxID_ANY);
    wxAnimation throbber = busy->CreateAnimation();
    ASSERT_TRUE(throbber.LoadFile(wxString(wxGetenv("KW_RESOURCES_DIR")) + "/icons/Throbber16.gif"));
    const int frames = static_cast<int>(throbber.GetFrameCount());
    // With a single frame the index could not reach 1 below.
    ASSERT_GT(frames, 1);
    busy->SetAnimation(throbber);
    wxImage red(16, 16);
    red.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 0);
    busy->SetInactiveBitmap(wxBitmap(red));
    busy->Play();
    // Steps once more than there are frames: with 8 frames the index runs 1 to 7, then 0, then 1.
    for (int i = 0; i < frames + 1; ++i) busy->Advance();
    EXPECT_EQ(busy->GetFrameIndex(), 1) << "one more than a whole round";
    busy->Stop();
    Canvas canvas(wxSize(16, 16));
    // After Stop() the index is back at 0, but the red bitmap must be drawn and not the
    // animation's first frame.
    busy->DrawFrame(canvas.Dc());
    EXPECT_EQ(busy->GetFrameIndex(), 0);
    EXPECT_EQ(canvas.At(8, 8), wxColour(255, 0, 0));
}
}  // namespace
