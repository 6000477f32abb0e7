#pragma once
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/window.h>

#include "corekit/data/BObject.h"

class BData;

// The one colour scheme of the interface: nine colours by role. A window's theme style says
// what surface it is: 0 plain, 1 gradient bar, 2 title, 4 form; 3, 5 and above paint like 1.
class STheme : public BObject {
public:
    enum Colour {
        GradientTop, GradientBottom, FormText, FormBackground, TitleTop, TitleBottom, TitleText, DimText,
        HighlightText, kColourCount
    };
    // Text selectors of GetTextColour.
    enum : int { TextForm = 1, TextTitle = 2, TextHighlight = 8, TextDim = 16 };

    STheme();

    // Replaces the nine colours with the scheme's; open windows are neither restyled nor repainted.
    // Scheme 4 and every number that is no other scheme take the light blue column.
    void SetTheme(int scheme);
    // 1 and 4: form text on form background; 2: title text, background unchanged; others: nothing.
    void SetStyle(wxWindow* window, int style) const;
    // The stored style of a pane or the ribbon, else -1.
    static int GetThemeStyle(const wxWindow* window);
    const wxColour& GetColour(Colour role) const { return m_colours[role]; }
    // 1 and 4 FormText, 2 TitleText, 8 HighlightText, 16 DimText, else the system's window text.
    wxColour GetTextColour(int selector) const;
    // The text colour of the parent's style; FormText without a parent.
    wxColour GetWindowTextColour(const wxWindow* window) const;

    // Fills the visible client area for the style: solid, or a downward gradient (flat bottom
    // colour on displays below 16 bits). The DC's pen and brush are kept.
    void PaintBackground(wxWindow* window, wxDC& dc, int style, wxDirection direction = wxDOWN) const;
    // The parent's background under the child, the child's size; invalid when the parent has
    // no style above 0, there is no child, or the child is empty.
    wxBitmap GetBackgroundBitmap(wxWindow* parent, wxWindow* child) const;
    // The child's background in its own DC: the parent's gradient piece under it (styles 1 and
    // 2), else flat FormBackground.
    void PaintChildBackground(wxDC& dc, wxWindow* parent, wxWindow* child) const;

    // Tests pretend a display depth; 0 asks the display.
    void SetDisplayDepthOverride(int depth) { m_depthOverride = depth; }

private:
    int DisplayDepth() const;
    wxColour m_colours[kColourCount];
    int m_depthOverride = 0;
};

// The process-wide theme.
STheme& Theme();

// The scheme of start-up: 3 in the dark appearance, else the colour-scheme option 8005.
int StartupScheme(const BData& options, bool darkAppearance);
// Sets the theme from the options and the system's appearance, before any window exists.
void ApplyStartupTheme();
