/*
 * Draws a coloured range bar with a marker and turns a click on it into a button event.
 * UpdateFromRecord copies the limits and the value from the record into plain members, and
 * painting reads just those, so a changed record shows after the next UpdateFromRecord. OnPaint
 * and callers with a DC of their own meet in DrawBar, which lays out the bar and asks MarkerX,
 * through DrawMarker, for the marker's place. DrawBar and MarkerX must agree that the range fills
 * the middle half of the bar.
 */
#include "corekit/ui/SSlider.h"

#include <algorithm>
#include <wx/dcbuffer.h>
#include <wx/dcprint.h>

#include "corekit/data/BData.h"
#include "corekit/ui/STheme.h"

wxIMPLEMENT_DYNAMIC_CLASS(SSlider, wxControl);

wxBEGIN_EVENT_TABLE(SSlider, wxControl)
    EVT_PAINT(SSlider::OnPaint)
    EVT_LEFT_UP(SSlider::OnLeftUp)
wxEND_EVENT_TABLE()

namespace {
bool IsPrinter(const wxDC& dc) { return dc.IsKindOf(wxCLASSINFO(wxPrinterDC)); }

// The pen has the fill's colour at the call sites, so no outline shows. Pen and brush stay
// changed; DrawBar puts the old ones back.
void FlatRect(wxDC& dc, const wxRect& rect, const wxBrush& brush, const wxPen& pen) {
    dc.SetBrush(brush);
    dc.SetPen(pen);
    dc.DrawRectangle(rect);
}
}  // namespace

SSlider::SSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxValidator& validator, const wxString& name) {
    // Set before Create so that the window is made with it; the buffered DC in OnPaint requires
    // this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, validator, name);
    UpdateFromRecord();
    m_fixedSize = size;
}

void SSlider::UpdateFromRecord() {
    if (!record || !record->IsValid()) {
        low = 0;
        high = 10;
        value = 5;
        Refresh();
        return;
    }
    low = record->GetDouble(lowField);
    high = record->GetDouble(highField);
    value = record->GetDouble(valueField);
    wxString lowText, highText;
    record->ToString(lowField, lowText, TextWithUnits);
    record->ToString(highField, highText, TextWithUnits);
    SetToolTip(lowText + " - " + highText);
    Refresh();
}

bool SSlider::MarkerX(double lowEnd, double highEnd, double shown, const wxRect& bar, int& x) {
    const double mid = (lowEnd + highEnd) / 2;
    // The scale reaches half a range past each limit. For 0 and 10 it runs from -5 to 15, so 0
    // falls at a quarter of the bar and 10 at three quarters, the edges of the green part. A value
    // of 20 is clamped to 15, the right end.
    const double a = lowEnd - (mid - lowEnd);
    const double b = highEnd + (highEnd - mid);
    // A range without width has no scale to put a marker on.
    if (b == a) return false;
    // Low above high mirrors the scale; the clamp still keeps the marker on the bar.
    const double v = std::clamp(shown, std::min(a, b), std::max(a, b));
    x = static_cast<int>(bar.x + (v - a) / (b - a) * bar.width);
    return true;
}

void SSlider::DrawMarker(wxDC& dc, const wxRect& bar) const {
    int mx = 0;
    if (!MarkerX(low, high, value, bar, mx)) return;
    const int half = bar.height / 2;
    wxPen pen(*wxBLACK, 3, wxPENSTYLE_SOLID);
    dc.SetPen(pen);
    dc.DrawLine(mx, bar.y, mx, bar.y + bar.height - 1);
    dc.SetBrush(*wxBLACK_BRUSH);
    // The tip points down to the middle of the bar; the flat top stands half a bar height above
    // it, within the margin DrawBar leaves.
    const wxPoint triangle[] = {{mx - half, bar.y - half}, {mx + half, bar.y - half}, {mx, bar.y + half}};
    dc.DrawPolygon(3, triangle, 0, 0, wxODDEVEN_RULE);
}

void SSlider::DrawBar(wxDC& dc, const wxRect& rect) const { DrawBar(dc, rect, IsPrinter(dc)); }

void SSlider::DrawBar(wxDC& dc, const wxRect& rect, bool flatColours) const {
    // A form printing several controls goes on with the pen and brush it had.
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    // A 200 by 30 rectangle gives t = 10: a bar 180 wide at (10, 10), green from x = 55 for 90
    // pixels, and yellow bands 11 wide.
    const int t = rect.height / 3;
    const wxRect bar(rect.x + t, rect.y + t, rect.width - 2 * t, t);
    const wxRect green(bar.x + bar.width / 4, bar.y, bar.width / 2, bar.height);
    if (flatColours) {
        FlatRect(dc, bar, *wxRED_BRUSH, *wxRED_PEN);
        FlatRect(dc, green, *wxGREEN_BRUSH, *wxGREEN_PEN);
    } else {
        dc.GradientFillLinear(bar, wxColour(232, 153, 153), wxColour(221, 0, 0), wxDOWN);
        dc.GradientFillLinear(green, wxColour(153, 255, 102), wxColour(55, 170, 0), wxDOWN);
    }
    const int band = bar.width / 16;
    FlatRect(dc, wxRect(green.x - band, bar.y, band, bar.height), *wxYELLOW_BRUSH, *wxYELLOW_PEN);
    FlatRect(dc, wxRect(green.x + green.width - 1, bar.y, band, bar.height), *wxYELLOW_BRUSH, *wxYELLOW_PEN);
    DrawMarker(dc, bar);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

void SSlider::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Below a height of 3 the division in DrawBar would leave a bar of no height.
    const wxRect rect(0, 0, std::max(size.x, 3), std::max(size.y, 3));
    const wxColour& background = Theme().GetColour(STheme::FormBackground);
    dc.SetPen(wxPen(background, 1));
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(rect);
    DrawBar(dc, rect);
}

void SSlider::OnLeftUp(wxMouseEvent&) {
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    // Handling starts at the parent, so a button handler bound to the slider itself does not see
    // the click.
    if (GetParent()) GetParent()->GetEventHandler()->ProcessEvent(click);
}
