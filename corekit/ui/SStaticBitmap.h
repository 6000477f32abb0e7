#pragma once
#include <wx/bitmap.h>
#include <wx/window.h>

// A themed icon: a bitmap at (2, 2), or else a resource icon at (0, 0), on the parent's
// surface or on white.
class SStaticBitmap : public wxWindow {
public:
    // Dynamic creation is not supported: it reports an assertion and leaves an empty control.
    SStaticBitmap();
    SStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, bool white = false);
    SStaticBitmap(wxWindow* parent, wxWindowID id, int iconRid, int iconSize, bool white = false);

    // The minimum size stays as it was made.
    void SetBitmap(const wxBitmap& bitmap);
    void SetIcon(int iconRid);
    bool AcceptsFocus() const override { return false; }

    void Draw(wxDC& dc);

    wxBitmap bitmap;
    int iconId = 0;
    int iconSize = 16;
    bool white = false;

private:
    void CreateWindow(wxWindow* parent, wxWindowID id);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    wxDECLARE_DYNAMIC_CLASS(SStaticBitmap);
    wxDECLARE_EVENT_TABLE();
};
