#pragma once
#include <wx/control.h>

// A two-tone separator line, horizontal unless the style has the vertical-line bit.
class SStaticLine : public wxControl {
public:
    SStaticLine() = default;
    SStaticLine(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLI_HORIZONTAL);

    // A separator is no place for the focus, from the keyboard or otherwise.
    bool AcceptsFocus() const override { return false; }

    void Draw(wxDC& dc);

    bool vertical = false;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    wxDECLARE_DYNAMIC_CLASS(SStaticLine);
    wxDECLARE_EVENT_TABLE();
};
