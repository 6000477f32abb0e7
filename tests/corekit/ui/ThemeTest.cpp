/*
 * Checks the theme's colour tables, the styles it gives windows and the pixels it paints,
 * comparing each with literal colours or with the theme's own roles. The pure colour tests build a
 * local STheme, while the window tests mostly go through the shared Theme(), which the fixture
 * puts back to scheme 0 around each of them. Painting goes into a Canvas, a bitmap with a known
 * ground, so a test can tell painted pixels from untouched ones. The start-up test runs in a
 * process of its own because it initialises the whole library.
 */
#include <gtest/gtest.h>

#include <wx/settings.h>

#include "ThemeFixture.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/ui/SStaticText.h"

namespace theme_test {
using C = STheme::Colour;

// The scheme table, column by column, in the order of the roles.
struct Column {
    int scheme;  // -1: the colours before any scheme is set
    // Indexed by role, then red, green, blue. A negative red marks a role that has no valid colour
    // in that column.
    int rgb[STheme::kColourCount][3];
};
// Two rows are found by position: index 0 holds the colours before any scheme, and index 6 is the
// fallback for unknown numbers. That is why scheme 4 stands after scheme 5; a new row must go
// between the first and the last.
const Column kColumns[] = {
    {-1, {{255, 255, 255}, {207, 227, 255}, {0, 34, 85}, {231, 241, 255}, {179, 210, 253}, {207, 227, 254}, {62, 126, 206}, {80, 80, 80}, {-1, -1, -1}}},
    {0, {{248, 248, 248}, {248, 248, 248}, {0, 0, 0}, {250, 250, 250}, {240, 240, 240}, {240, 240, 240}, {0, 0, 0}, {179, 179, 179}, {0, 34, 102}}},
    {1, {{173, 235, 173}, {204, 255, 204}, {22, 80, 22}, {230, 255, 230}, {173, 235, 173}, {173, 235, 173}, {0, 0, 0}, {128, 128, 128}, {77, 0, 77}}},
    {2, {{230, 230, 230}, {230, 230, 230}, {0, 0, 0}, {245, 245, 245}, {204, 204, 204}, {204, 204, 204}, {0, 0, 0}, {102, 102, 102}, {0, 34, 102}}},
    {3, {{50, 50, 50}, {50, 50, 50}, {255, 255, 255}, {50, 50, 50}, {18, 18, 18}, {18, 18, 18}, {255, 255, 255}, {96, 96, 96}, {255, 255, 255}}},
    {5, {{44, 44, 46}, {44, 44, 46}, {240, 240, 240}, {44, 44, 46}, {99, 99, 102}, {99, 99, 102}, {240, 240, 240}, {102, 102, 102}, {255, 255, 255}}},
    {4, {{230, 245, 255}, {230, 245, 255}, {0, 34, 85}, {230, 243, 255}, {230, 245, 255}, {230, 245, 255}, {0, 0, 0}, {128, 128, 128}, {0, 34, 102}}},
};

// The scheme argument serves only the failure message. It can differ from column.scheme, as when
// scheme 100 is checked against the row of scheme 4.
void ExpectColumn(const STheme& theme, const Column& column, int scheme) {
    for (int role = 0; role < STheme::kColourCount; ++role) {
        const int* rgb = column.rgb[role];
        const wxColour& actual = theme.GetColour(static_cast<C>(role));
        // The role must be skipped after this check: as colour bytes the -1 values would become
        // 255, and the comparison below would expect white.
        if (rgb[0] < 0) {
            EXPECT_FALSE(actual.IsOk()) << "role " << role;
            continue;
        }
        EXPECT_EQ(actual, wxColour(rgb[0], rgb[1], rgb[2])) << "scheme " << scheme << " role " << role;
    }
}

// One STheme goes through all the schemes in turn, so a role that SetTheme failed to overwrite
// would show up as a leftover of the previous scheme.
TEST(ThemeColours, EverySchemeGivesItsColumn) {
    STheme theme;
    // This has to run before the first SetTheme call, since setting -1 later gives the last column
    // and not these colours.
    ExpectColumn(theme, kColumns[0], -1);
    for (const Column& column : kColumns)
        if (column.scheme >= 0) {
            theme.SetTheme(column.scheme);
            ExpectColumn(theme, column, column.scheme);
        }
    // Every number that is no other scheme takes the last column.
    for (int scheme : {6, 9, 100, -1}) {
        // Here -1 is an ordinary unknown number passed to SetTheme, unlike the -1 that marks the
        // first row of the table.
        theme.SetTheme(scheme);
        ExpectColumn(theme, kColumns[6], scheme);
    }
}

// Selectors 1, 4, 2, 8 and 16 name theme roles. The others, including 3, which combines the bits
// of 1 and 2, fall back to the system's window text colour, so selectors are matched as whole
// numbers and not as bit masks.
TEST(ThemeColours, TextSelectors) {
    STheme theme;
    theme.SetTheme(3);
    const wxColour system = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const std::pair<int, wxColour> cases[] = {
        {1, theme.GetColour(C::FormText)},   {4, theme.GetColour(C::FormText)},
        {2, theme.GetColour(C::TitleText)},  {8, theme.GetColour(C::HighlightText)},
        {16, theme.GetColour(C::DimText)},   {3, system},
        {0, system},                         {-1, system},
    };
    for (const auto& [selector, colour] : cases) EXPECT_EQ(theme.GetTextColour(selector), colour) << selector;
    // Dark schemes write white on dark.
    EXPECT_EQ(theme.GetTextColour(1), wxColour(255, 255, 255));
}

// Styles 1 and 4 set both colours, style 2 sets the text colour only, and the remaining styles
// tried leave the window as it was.
TEST_F(ThemeTest, StylesSetColoursOnlyForFormsAndTitles) {
    Theme().SetTheme(1);
    // Marker colours that appear in no row of the scheme table, so an untouched colour can't be
    // mistaken for one the theme set.
    const wxColour fg(1, 2, 3), bg(4, 5, 6);
    struct Case {
        int style;
        wxColour foreground, background;
    };
    const Case cases[] = {
        {1, Theme().GetColour(C::FormText), Theme().GetColour(C::FormBackground)},
        {4, Theme().GetColour(C::FormText), Theme().GetColour(C::FormBackground)},
        {2, Theme().GetColour(C::TitleText), bg},
        {0, fg, bg}, {3, fg, bg}, {5, fg, bg}, {-1, fg, bg},
    };
    for (const Case& c : cases) {
        wxPanel* window = new wxPanel(m_frame);
        window->SetForegroundColour(fg);
        window->SetBackgroundColour(bg);
        Theme().SetStyle(window, c.style);
        // Opaque rebuilds the colour from red, green and blue, which keeps an alpha value out of
        // the comparison.
        EXPECT_EQ(Opaque(window->GetForegroundColour()), c.foreground) << c.style;
        EXPECT_EQ(Opaque(window->GetBackgroundColour()), c.background) << c.style;
    }
}

// A window's text colour comes from the style of its parent: a title pane gives the title text, a
// parent without a style gives the system colour, and a window without a parent gets the form
// text.
TEST_F(ThemeTest, StyleOfPanesAndWindowTextColour) {
    ThemedPane* title = Pane(2);
    wxPanel* plain = new wxPanel(m_frame);
    EXPECT_EQ(STheme::GetThemeStyle(title), 2);
    EXPECT_EQ(STheme::GetThemeStyle(plain), -1);
    // A null window is a permitted argument and counts as having no style, the same -1 as a plain
    // panel.
    EXPECT_EQ(STheme::GetThemeStyle(nullptr), -1);
    EXPECT_EQ(Theme().GetWindowTextColour(new wxPanel(title)), Theme().GetColour(C::TitleText));
    EXPECT_EQ(Theme().GetWindowTextColour(new wxPanel(plain)), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    wxFrame* orphan = new wxFrame(nullptr, wxID_ANY, "orphan");
    EXPECT_EQ(Theme().GetWindowTextColour(orphan), Theme().GetColour(C::FormText));
    orphan->Destroy();
}

TEST_F(ThemeTest, BackgroundFillsAndGradientsKeepPenAndBrush) {
    Theme().SetTheme(1);  // a scheme whose gradients change from top to bottom
    struct Case {
        int style, depth;
        wxColour top, bottom;
    };
    const wxColour form = Theme().GetColour(C::FormBackground);
    // Styles 3 and 7 paint the same gradient as style 1, and style 0 fills with the window's own
    // background colour.
    const Case cases[] = {
        {4, 24, form, form},
        {2, 24, Theme().GetColour(C::TitleTop), Theme().GetColour(C::TitleBottom)},
        {1, 24, Theme().GetColour(C::GradientTop), Theme().GetColour(C::GradientBottom)},
        {3, 24, Theme().GetColour(C::GradientTop), Theme().GetColour(C::GradientBottom)},
        {7, 24, Theme().GetColour(C::GradientTop), Theme().GetColour(C::GradientBottom)},
        // Below 16 bits a gradient is a flat fill of its bottom colour.
        {1, 8, Theme().GetColour(C::GradientBottom), Theme().GetColour(C::GradientBottom)},
        {0, 24, wxColour(9, 8, 7), wxColour(9, 8, 7)},
    };
    for (const Case& c : cases) {
        // The override belongs to the shared theme and outlives the loop, so the fixture's
        // TearDown sets it back to 0.
        Theme().SetDisplayDepthOverride(c.depth);
        ThemedPane* pane = Pane(c.style);
        pane->SetBackgroundColour(wxColour(9, 8, 7));
        // The canvas has the pane's client size, which makes h - 1 its last row, where the
        // gradient must have reached its bottom colour exactly.
        Canvas canvas(pane->GetClientSize());
        // The pen and brush are unusual on purpose: if painting left its own selected in the DC,
        // the comparisons at the end of the loop would fail.
        const wxPen pen(*wxRED, 2);
        const wxBrush brush(*wxBLUE);
        canvas.Dc().SetPen(pen);
        canvas.Dc().SetBrush(brush);
        Theme().PaintBackground(pane, canvas.Dc(), c.style);
        const int h = pane->GetClientSize().y;
        EXPECT_EQ(canvas.At(10, 0), c.top) << c.style << "/" << c.depth;
        EXPECT_EQ(canvas.At(10, h - 1), c.bottom) << c.style << "/" << c.depth;
        EXPECT_EQ(canvas.Dc().GetPen(), pen) << c.style;
        EXPECT_EQ(canvas.Dc().GetBrush(), brush) << c.style;
    }
}

TEST_F(ThemeTest, FormStyleSetsTheWindowBackground) {
    ThemedPane* pane = Pane(4);
    // Red differs from the form background, so the test passes only if painting has also changed
    // the window's colour.
    pane->SetBackgroundColour(*wxRED);
    Canvas canvas(pane->GetClientSize());
    Theme().PaintBackground(pane, canvas.Dc(), 4);
    EXPECT_EQ(Opaque(pane->GetBackgroundColour()), Theme().GetColour(C::FormBackground));
}

// The label's background must be the piece of the parent's surface under it, so a label low on a
// gradient pane shows the colour the pane has at that height.
TEST_F(ThemeTest, ChildBackgroundIsThePiecesOfTheParentUnderIt) {
    // Painting goes through this local object, so the scheme 0 set on the shared theme by the
    // fixture has no influence on the result.
    const STheme theme;  // the colours before any scheme: both of its gradients change downwards
    const wxColour form = theme.GetColour(C::FormBackground);
    struct Case {
        int style;  // -2: a parent without a theme style
        bool gradient;
    };
    // Only styles 1 and 2 give a child a gradient. Style 3 gives the flat form background here,
    // although PaintBackground draws a gradient for it.
    const Case cases[] = {{1, true}, {2, true}, {0, false}, {3, false}, {4, false}, {5, false}, {-2, false}};
    for (const Case& c : cases) {
        wxWindow* parent = c.style == -2 ? static_cast<wxWindow*>(new wxPanel(m_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 100)))
                                         : Pane(c.style);
        auto* label = new SStaticText(parent, wxID_ANY, "", wxPoint(20, 70), wxSize(50, 20));
        // What the parent's own paint gives at the label's rows.
        Canvas whole(parent->GetClientSize());
        // For the flat cases this canvas is painted with style 1 but never read; they are compared
        // with the form colour instead.
        theme.PaintBackground(parent, whole.Dc(), c.style == 2 ? 2 : 1);
        Canvas piece(label->GetSize());
        theme.PaintChildBackground(piece.Dc(), parent, label);
        if (c.gradient) {
            // The label sits at (20, 70), so its pixel (0, 0) lies over (20, 70) of the parent,
            // and its pixel (5, 19) over (25, 89).
            EXPECT_EQ(piece.At(0, 0), whole.At(20, 70)) << c.style;
            EXPECT_EQ(piece.At(5, 19), whole.At(25, 89)) << c.style;
            // Guards against a gradient that starts afresh at the label's own top, which would
            // show the colour of the parent's row 0.
            EXPECT_NE(piece.At(0, 0), whole.At(20, 0)) << c.style;
        } else {
            EXPECT_EQ(piece.At(0, 0), form) << c.style;
            EXPECT_EQ(piece.At(49, 19), form) << c.style;
        }
    }
}

TEST_F(ThemeTest, EmptyChildOrMissingChildPaintsNothing) {
    ThemedPane* pane = Pane(1);
    auto* empty = new SStaticText(pane, wxID_ANY, "", wxPoint(10, 10), wxSize(0, 20));
    // Sets the zero width again after construction, so the test doesn't depend on the size the
    // constructor settled on.
    empty->SetSize(0, 20);
    EXPECT_FALSE(Theme().GetBackgroundBitmap(pane, empty).IsOk());
    EXPECT_FALSE(Theme().GetBackgroundBitmap(pane, nullptr).IsOk());
    // Here the child exists, but the parent passed has style 0, and that too gives no bitmap.
    EXPECT_FALSE(Theme().GetBackgroundBitmap(Pane(0), new wxPanel(pane)).IsOk());
    Canvas canvas(wxSize(10, 10));
    Theme().PaintChildBackground(canvas.Dc(), pane, empty);
    // (1, 2, 3) is the canvas's default ground, so finding it means nothing was drawn.
    EXPECT_EQ(canvas.At(0, 0), wxColour(1, 2, 3));
}

TEST_F(ThemeTest, ScrolledPaneFillsWhatIsVisible) {
    Theme().SetTheme(1);
    auto* pane = new ThemedPane(m_frame, 1, wxVSCROLL);
    pane->SetSize(200, 100);
    pane->SetScrollRate(0, 10);
    pane->SetVirtualSize(200, 1000);
    // Scroll counts in units of the scroll rate: 50 units of 10 pixels ask for an offset of 500 in
    // the 1000 pixel high surface.
    pane->Scroll(0, 50);
    const wxPoint origin = pane->CalcUnscrolledPosition(wxPoint(0, 0));
    // Without a real scroll offset the final check would hold trivially, so the test stops here if
    // the pane did not scroll.
    ASSERT_GT(origin.y, 0);
    auto* label = new SStaticText(pane, wxID_ANY, "", wxPoint(5, 0), wxSize(30, 10));
    label->SetPosition(wxPoint(5, 0));  // at the top of what is visible
    Canvas piece(label->GetSize());
    Theme().PaintChildBackground(piece.Dc(), pane, label);
    // The gradient spans the visible part and not the virtual height; otherwise a label 500 pixels
    // down would show a colour from the middle.
    EXPECT_EQ(piece.At(0, 0), Theme().GetColour(C::GradientTop));
}

// Start-up reads the options record Corekit::Init builds from the shipped files.
TEST(StartupScheme, DarkAppearanceWinsOverTheOption) {
    // The block runs in a child process that reports through its exit code, so the hook and the
    // initialised library don't leak into other tests. With option 8005 at 0 or 2 the scheme is
    // that number, and dark appearance gives 3 in both cases.
    EXPECT_EXIT(
        {
            SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
            Corekit::Init("Kettlewise3");
            BData& options = Corekit::GetOptions();
            bool ok = options.HasField(8005) && options.GetInt(8005) == 0;
            ok = ok && StartupScheme(options, false) == 0 && StartupScheme(options, true) == 3;
            options.SetInt(8005, 2);
            ok = ok && StartupScheme(options, false) == 2 && StartupScheme(options, true) == 3;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// SetTheme only changes the theme's own colours; a window keeps those it was given until SetStyle
// or a paint that sets them is run on it again.
TEST_F(ThemeTest, ChangingTheSchemeRestylesNoOpenWindow) {
    ThemedPane* pane = Pane(4);
    Theme().SetStyle(pane, 4);
    const wxColour before = pane->GetBackgroundColour();
    Theme().SetTheme(3);
    EXPECT_EQ(pane->GetBackgroundColour(), before);
}
}  // namespace
