/*
 * Paints a separator as a grey line with a white one beside it, which gives an engraved look; the
 * orientation is taken from the style once, at construction.
 */
#include "corekit/ui/SStaticLine.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(SStaticLine, wxControl);

wxBEGIN_EVENT_TABLE(SStaticLine, wxControl)
    EVT_PAINT(SStaticLine::OnPaint)
wxEND_EVENT_TABLE()

SStaticLine::SStaticLine(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : vertical((style & wxLI_VERTICAL) != 0) {
    Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, "control");
}

// Two pixels across, one for each tone; -1 leaves the length to the layout.
wxSize SStaticLine::DoGetBestSize() const { return vertical ? wxSize(2, -1) : wxSize(-1, 2); }

void SStaticLine::Draw(wxDC& dc) {
    const wxPoint o = GetClientAreaOrigin();
    const wxSize s = GetClientSize();
    if (vertical) {
        dc.SetPen(*wxGREY_PEN);
        dc.DrawLine(o.x, o.y, o.x, o.y + s.y);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(o.x + 1, o.y, o.x + 1, o.y + s.y);
    } else {
        dc.SetPen(*wxGREY_PEN);
        dc.DrawLine(o.x, o.y, o.x + s.x, o.y);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(o.x, o.y + 1, o.x + s.x, o.y + 1);
    }
    // Takes the stock pen out of the DC again.
    dc.SetPen(wxNullPen);
}

void SStaticLine::OnPaint(wxPaintEvent& event) {
    {
        // The inner scope ends the paint DC before Skip passes the event on.
        wxPaintDC dc(this);
        Draw(dc);
    }
    event.Skip();
}
