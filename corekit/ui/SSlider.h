#pragma once
#include <wx/control.h>

class BData;

// A read-only range bar: the range [low, high] is the green middle half, red lies beyond it,
// yellow bands mark its edges and a black marker shows the value. A click acts as a button
// with the control's id.
class SSlider : public wxControl {
public:
    SSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0x200004,
            const wxValidator& validator = wxDefaultValidator, const wxString& name = "sslider");

    // Reads low, high and value of the record (0, 10 and 5 without a valid one), names the
    // range in the tool tip and repaints.
    void UpdateFromRecord();
    // The bar into any DC within the rectangle; a printer DC gets flat stock colours.
    void DrawBar(wxDC& dc, const wxRect& rect) const;
    // The same with flat stock colours (paper) or gradients (screen).
    void DrawBar(wxDC& dc, const wxRect& rect, bool flatColours) const;
    // Where the marker of a value stands on a bar; none when low equals high.
    static bool MarkerX(double low, double high, double value, const wxRect& bar, int& x);

    BData* record = nullptr;  // not owned
    int lowField = 0;
    int highField = 0;
    int valueField = 0;
    double low = 0;
    double high = 10;
    double value = 5;

protected:
    wxSize DoGetBestSize() const override { return m_fixedSize; }
    wxSize GetMinSize() const override { return m_fixedSize; }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void DrawMarker(wxDC& dc, const wxRect& bar) const;
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    wxSize m_fixedSize;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SSlider);
    wxDECLARE_EVENT_TABLE();
    SSlider() = default;
};
