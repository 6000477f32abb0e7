#pragma once
// The X server's screen itself, for checks of what lands outside every window: unlike
// Screenshot.h, which asks a window to paint itself, this reads back the root window's pixels
// with whatever the windows and the root hold there.
#include <wx/gdicmn.h>
#include <wx/image.h>

namespace testsupport {
// The root window's background made black and the screen cleared to it, so that anything drawn
// on the root shows.
void BlackenRootWindow();
// The screen's pixels in the rectangle, after the server has done all it was asked; an invalid
// image without a display.
wxImage CaptureScreenArea(const wxRect& area);
// Whether every pixel of the picture is black.
bool AllBlack(const wxImage& picture);
}  // namespace testsupport
