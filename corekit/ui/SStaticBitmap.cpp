/*
 * Shows a picture on a background that blends with its parent or is plain white. Both working
 * constructors go through CreateWindow and then set a minimum size; the setters just store the new
 * picture and ask for a repaint. Draw does all the painting, background first, and a valid bitmap
 * takes precedence over the icon id.
 */
#include "corekit/ui/SStaticBitmap.h"

#include <wx/dcbuffer.h>

#include "corekit/services/Failure.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/STheme.h"

wxIMPLEMENT_DYNAMIC_CLASS(SStaticBitmap, wxWindow);

wxBEGIN_EVENT_TABLE(SStaticBitmap, wxWindow)
    EVT_PAINT(SStaticBitmap::OnPaint)
    EVT_ERASE_BACKGROUND(SStaticBitmap::OnEraseBackground)
wxEND_EVENT_TABLE()

SStaticBitmap::SStaticBitmap() { SAssert(false, "Corekit/SStaticBitmap", 14, __DATE__); }

SStaticBitmap::SStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& image, bool whiteBackground)
    : white(whiteBackground) {
    CreateWindow(parent, id);
    if (image.IsOk()) {
        bitmap = image;
        // The 4 extra pixels are the 2-pixel margin on each side: a 32 by 32 image asks for 36 by
        // 36.
        SetMinSize(wxSize(image.GetWidth() + 4, image.GetHeight() + 4));
    }
}

SStaticBitmap::SStaticBitmap(wxWindow* parent, wxWindowID id, int iconRid, int size, bool whiteBackground)
    : iconId(iconRid), iconSize(size), white(whiteBackground) {
    CreateWindow(parent, id);
    SetMinSize(wxSize(size, size));
}

void SStaticBitmap::CreateWindow(wxWindow* parent, wxWindowID id) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the control paints all of itself
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
}

void SStaticBitmap::SetBitmap(const wxBitmap& image) {
    // An invalid image uncovers the icon again, if an icon id is set.
    bitmap = image;
    Refresh();
}

void SStaticBitmap::SetIcon(int iconRid) {
    // Nothing visible changes while a valid bitmap is held, since Draw returns before it reaches
    // the icon.
    iconId = iconRid;
    Refresh();
}

void SStaticBitmap::Draw(wxDC& dc) {
    if (white) {
        const wxPen pen = dc.GetPen();
        const wxBrush brush = dc.GetBrush();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
        dc.SetPen(pen);
        dc.SetBrush(brush);
    } else {
        Theme().PaintChildBackground(dc, GetParent(), this);
    }
    if (bitmap.IsOk()) {
        dc.DrawBitmap(bitmap, 2, 2, false);
        return;
    }
    wxBitmap icon;
    // An id of 0 means no icon; then, or when the look-up fails, the background alone remains.
    if (iconId != 0 && ResourceIcons().GetIconBitmap(iconId, iconSize, icon) && icon.IsOk())
        dc.DrawBitmap(icon, 0, 0, false);
}

void SStaticBitmap::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}
