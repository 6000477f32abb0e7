#pragma once
#include <wx/generic/stattextg.h>

// The themed label: paints the part of its parent's surface under it, then its text, so that it
// blends into gradients and forms. Callers name it "BStaticText".
class SStaticText : public wxGenericStaticText {
public:
    SStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "BStaticText");

    void SetLabel(const wxString& text) override;
    // From now on the label is `lines` text lines high, and its text breaks at blanks wherever it
    // would run past the label's width, again whenever the text or the width changes, so a text
    // longer than the label is shown whole instead of cut. A single word wider than the label is
    // still cut. Lines of 1 or fewer change nothing.
    void WrapToLines(int lines);
    bool Enable(bool enable = true) override;
    // The toolkit's defaults, asked of it once for all labels: it works them out from a widget's
    // style each time, and measuring a label asks for them (a recipe window makes hundreds).
    wxVisualAttributes GetDefaultAttributes() const override;
    // The text is drawn in the theme's colours, so a parent's colour would only cost each label a
    // style sheet of its own in the toolkit.
    bool ShouldInheritColours() const override { return false; }

    // The whole label into any DC of the control's size.
    void Draw(wxDC& dc);
    // The parent's surface under the control; shared with the animation.
    static void PaintBackground(wxWindow* control, wxDC& dc);

    bool highlight = false;  // HighlightText instead of FormText
    bool bold = false;
    bool underline = false;  // a medium-grey line along the left and bottom edges

private:
    void OnPaint(wxPaintEvent& event);
    void DontEraseBackground(wxEraseEvent&) {}
    void OnMouseWheel(wxMouseEvent& event);
    // The desktop's theme or the screen's resolution changed: the defaults are asked again.
    void ForgetDefaults(wxEvent& event);
    // The kept text, broken to the present width.
    void ShowWrapped();
    void OnSize(wxSizeEvent& event);
    bool m_creating = false;
    int m_wrapLines = 1;
    wxString m_unwrapped;  // the text as given, while the label wraps
    wxDECLARE_EVENT_TABLE();
};
