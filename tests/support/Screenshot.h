#pragma once
// Pictures of windows for tests, made under Xvfb.
//
// The window and all its children are drawn into an offscreen bitmap through their own paint
// code (the toolkit's widget drawing, which runs every wxEVT_PAINT handler and draws the native
// controls), so the picture is what the window paints at the moment of the call: no reading
// back from the screen, no waiting for the X server, and other windows at the same place do
// not show through. Works for any shown window: a frame or dialog (with its menu, tool and
// status bars), or a panel or control inside one, which is cut from its top-level window's
// picture so that whatever the parent paints behind it is included.
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

class wxWindow;

namespace testsupport {
// What the shown window looks like now, at its full size; an invalid image when the window is
// hidden or has no size. Pending events run first, so sizes and layout are settled.
wxImage CaptureWindow(wxWindow* window);
// CaptureWindow as a PNG file; the folders of the path are made. False when nothing was saved.
bool SaveScreenshot(wxWindow* window, const wxString& path);
// One pixel of a picture, for checks by sampling.
inline wxColour PixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
}  // namespace testsupport
