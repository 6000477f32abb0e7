/*
 * Holds the interface's colours by role and paints window surfaces with them. SetTheme copies one
 * column of the table into the colours, and later look-ups and fills read that copy. A window's
 * stored style selects between flat fills and gradients. For a child to blend in, the parent's
 * whole surface is painted into a bitmap and the part under the child is cut out.
 */
#include "corekit/ui/STheme.h"

#include <algorithm>
#include <wx/dcmemory.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/SThemed.h"

namespace {
constexpr int kColourSchemeOption = 8005;

// One column per scheme: the colours from construction, schemes 0, 1, 2, 3, 5, and 4 (which
// every other number shares). A negative red marks "no colour".
constexpr int kColumns = 7;
constexpr int kInitial = 0;
constexpr int kLastColumn = 6;
// Rows follow the order of STheme::Colour, since the role is the row index: a role added or moved
// there needs the same change here. Columns follow ColumnOfScheme.
constexpr int kTable[STheme::kColourCount][kColumns][3] = {
    {{255, 255, 255}, {248, 248, 248}, {173, 235, 173}, {230, 230, 230}, {50, 50, 50}, {44, 44, 46}, {230, 245, 255}},
    {{207, 227, 255}, {248, 248, 248}, {204, 255, 204}, {230, 230, 230}, {50, 50, 50}, {44, 44, 46}, {230, 245, 255}},
    {{0, 34, 85}, {0, 0, 0}, {22, 80, 22}, {0, 0, 0}, {255, 255, 255}, {240, 240, 240}, {0, 34, 85}},
    {{231, 241, 255}, {250, 250, 250}, {230, 255, 230}, {245, 245, 245}, {50, 50, 50}, {44, 44, 46}, {230, 243, 255}},
    {{179, 210, 253}, {240, 240, 240}, {173, 235, 173}, {204, 204, 204}, {18, 18, 18}, {99, 99, 102}, {230, 245, 255}},
    {{207, 227, 254}, {240, 240, 240}, {173, 235, 173}, {204, 204, 204}, {18, 18, 18}, {99, 99, 102}, {230, 245, 255}},
    {{62, 126, 206}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {240, 240, 240}, {0, 0, 0}},
    {{80, 80, 80}, {179, 179, 179}, {128, 128, 128}, {102, 102, 102}, {96, 96, 96}, {102, 102, 102}, {128, 128, 128}},
    {{-1, 0, 0}, {0, 34, 102}, {77, 0, 77}, {0, 34, 102}, {255, 255, 255}, {255, 255, 255}, {0, 34, 102}},
};

int ColumnOfScheme(int scheme) {
    switch (scheme) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 5: return 5;
        default: return kLastColumn;
    }
}

// Puts the DC's pen and brush back when a fill is done.
class KeepPenAndBrush {
public:
    // The DC is held by reference and has to outlive this object; the destructor restores it on
    // every way out of the scope.
    explicit KeepPenAndBrush(wxDC& dc) : m_dc(dc), m_pen(dc.GetPen()), m_brush(dc.GetBrush()) {}
    ~KeepPenAndBrush() {
        m_dc.SetPen(m_pen);
        m_dc.SetBrush(m_brush);
    }

private:
    wxDC& m_dc;
    wxPen m_pen;
    wxBrush m_brush;
};

void Fill(wxDC& dc, const wxRect& rect, const wxColour& colour) {
    KeepPenAndBrush keep(dc);
    dc.SetBrush(wxBrush(colour));
    // Without an outline the fill has the one colour up to its edges.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

// The logical position of a scrolled pane's visible top-left corner; (0, 0) for other windows.
wxPoint VisibleOrigin(const wxWindow* window) {
    // All three conditions must hold: a scrolled window, themed, with the vertical scroll style.
    // Scrolled down by 300 pixels, such a pane gives (0, 300).
    const auto* pane = dynamic_cast<const wxScrolledWindow*>(window);
    if (!pane || !dynamic_cast<const SThemed*>(window) || !(window->GetWindowStyleFlag() & wxVSCROLL))
        return wxPoint(0, 0);
    return pane->CalcUnscrolledPosition(wxPoint(0, 0));
}

STheme g_theme;
}  // namespace

STheme& Theme() { return g_theme; }

STheme::STheme() {
    for (int role = 0; role < kColourCount; ++role) {
        const int* c = kTable[role][kInitial];
        // The highlight colour has no initial value and stays an invalid wxColour until SetTheme
        // runs.
        if (c[0] >= 0) m_colours[role] = wxColour(c[0], c[1], c[2]);
    }
}

void STheme::SetTheme(int scheme) {
    const int column = ColumnOfScheme(scheme);
    for (int role = 0; role < kColourCount; ++role) {
        // No sign check is needed here: the one negative entry is in the initial column, which
        // ColumnOfScheme does not return.
        const int* c = kTable[role][column];
        m_colours[role] = wxColour(c[0], c[1], c[2]);
    }
}

void STheme::SetStyle(wxWindow* window, int style) const {
    if (!window) return;
    if (style == 1 || style == 4) {
        window->SetForegroundColour(m_colours[FormText]);
        window->SetBackgroundColour(m_colours[FormBackground]);
    } else if (style == 2) {
        window->SetForegroundColour(m_colours[TitleText]);
    }
}

int STheme::GetThemeStyle(const wxWindow* window) {
    // A null window also ends up at -1, because dynamic_cast passes null through.
    // GetBackgroundBitmap relies on this for a null parent.
    const auto* themed = dynamic_cast<const SThemed*>(window);
    return themed ? themed->themeStyle : -1;
}

wxColour STheme::GetTextColour(int selector) const {
    switch (selector) {
        case 1:
        case 4: return m_colours[FormText];
        case 2: return m_colours[TitleText];
        case 8: return m_colours[HighlightText];
        case 16: return m_colours[DimText];
        default: return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    }
}

wxColour STheme::GetWindowTextColour(const wxWindow* window) const {
    const wxWindow* parent = window ? window->GetParent() : nullptr;
    // The parent's style serves directly as the selector: 1 and 4 give form text and 2 title text,
    // while an unthemed parent's -1 falls through to the system colour.
    return parent ? GetTextColour(GetThemeStyle(parent)) : m_colours[FormText];
}

int STheme::DisplayDepth() const { return m_depthOverride > 0 ? m_depthOverride : wxDisplayDepth(); }

void STheme::PaintBackground(wxWindow* window, wxDC& dc, int style, wxDirection direction) const {
    if (!window) return;
    // In logical coordinates, so the DC of a scrolled pane must already be shifted by the scroll
    // position. The gradient then spans what is visible, not the whole scrolled content.
    const wxRect rect(VisibleOrigin(window), window->GetClientSize());
    if (style == 0) return Fill(dc, rect, window->GetBackgroundColour());
    if (style == 4) {
        // Besides painting, this changes the window's own background colour to the theme's.
        window->SetBackgroundColour(m_colours[FormBackground]);
        return Fill(dc, rect, m_colours[FormBackground]);
    }
    const wxColour& first = m_colours[style == 2 ? TitleTop : GradientTop];
    const wxColour& second = m_colours[style == 2 ? TitleBottom : GradientBottom];
    // With few colours a gradient would show as coarse steps.
    if (DisplayDepth() < 16) return Fill(dc, rect, second);
    KeepPenAndBrush keep(dc);
    dc.GradientFillLinear(rect, first, second, direction);
}

wxBitmap STheme::GetBackgroundBitmap(wxWindow* parent, wxWindow* child) const {
    const int style = GetThemeStyle(parent);
    // This must come before the parent is used: a null parent has style -1 and leaves here.
    if (style <= 0 || !child) return wxBitmap();
    const wxSize parentSize = parent->GetClientSize();
    // At least 16 by 16, since a bitmap without width or height would be invalid.
    wxBitmap whole(std::max(parentSize.x, 16), std::max(parentSize.y, 16));
    const wxRect piece(child->GetPosition(), child->GetSize());
    if (piece.width < 1 || piece.height < 1) return wxBitmap();
    wxMemoryDC wholeDc(whole);
    // A scrolled pane fills its visible part at logical coordinates; the bitmap holds what is seen.
    const wxPoint origin = VisibleOrigin(parent);
    // With the pane scrolled to (0, 300), logical (0, 300) lands on the bitmap's (0, 0), so the
    // fill starts at its top.
    wholeDc.SetDeviceOrigin(-origin.x, -origin.y);
    PaintBackground(parent, wholeDc, style, wxDOWN);
    // Back to zero for the Blit, whose source position is the child's place in the visible area
    // and would otherwise be shifted by the scroll offset.
    wholeDc.SetDeviceOrigin(0, 0);

    wxBitmap result(piece.width, piece.height);
    wxMemoryDC resultDc(result);
    resultDc.Blit(0, 0, piece.width, piece.height, &wholeDc, piece.x, piece.y);
    // The bitmap has to be released from its DC before the caller can select or draw it elsewhere.
    resultDc.SelectObject(wxNullBitmap);
    return result;
}

void STheme::PaintChildBackground(wxDC& dc, wxWindow* parent, wxWindow* child) const {
    const int style = GetThemeStyle(parent);
    if (style == 1 || style == 2) {
        const wxBitmap piece = GetBackgroundBitmap(parent, child);
        // A null or empty child yields an invalid piece, and then nothing is drawn.
        if (piece.IsOk()) dc.DrawBitmap(piece, 0, 0, false);
        return;
    }
    if (!child) return;
    // Parents without a theme style come here too, as do styles 3, 5 and above, although
    // PaintBackground gives those a gradient.
    Fill(dc, wxRect(wxPoint(0, 0), child->GetSize()), m_colours[FormBackground]);
}

int StartupScheme(const BData& options, bool darkAppearance) {
    // In the dark appearance the stored option is not read at all, so the user's choice stays
    // untouched for a later light start.
    return darkAppearance ? 3 : options.GetInt(kColourSchemeOption);
}

void ApplyStartupTheme() { Theme().SetTheme(StartupScheme(Corekit::GetOptions(), IsDarkMode())); }
