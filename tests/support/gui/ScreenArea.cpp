/*
 * Reads back what the X server really shows on the screen and checks whether it is black.
 * Blackening the root window first gives a known background, so that anything drawn over it stands
 * out in a capture. Each call opens its own connection and closes it on return.
 */
#include "support/gui/ScreenArea.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <memory>

namespace testsupport {
namespace {
// A connection of the test's own: the toolkit's has requests of its own in flight.
using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;
DisplayPtr OpenDisplay() { return DisplayPtr(XOpenDisplay(nullptr), XCloseDisplay); }
}  // namespace

void BlackenRootWindow() {
    const DisplayPtr display = OpenDisplay();
    if (!display) return;
    const Window root = DefaultRootWindow(display.get());
    XSetWindowBackground(display.get(), root, BlackPixel(display.get(), DefaultScreen(display.get())));
    // A new background alone does not change what is on the screen; clearing the window paints it.
    XClearWindow(display.get(), root);
    XSync(display.get(), False);
}

wxImage CaptureScreenArea(const wxRect& area) {
    const DisplayPtr display = OpenDisplay();
    if (!display) return wxImage();
    XSync(display.get(), False);
    // The area must lie wholly within the screen, or X answers with a BadMatch error.
    XImage* shot = XGetImage(display.get(), DefaultRootWindow(display.get()), area.x, area.y, area.width,
                             area.height, AllPlanes, ZPixmap);
    if (!shot) return wxImage();
    wxImage picture(area.width, area.height);
    // xvfb-run's screen is 24-bit true colour: a byte each of red, green and blue.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            // The shifts bring each colour down to one byte: pixel 0x336699 gives red 0x33, green
            // 0x66 and blue 0x99.
            picture.SetRGB(x, y, (pixel & shot->red_mask) >> 16, (pixel & shot->green_mask) >> 8, pixel & shot->blue_mask);
        }
    XDestroyImage(shot);
    return picture;
}

// An invalid picture counts as not black, so a failed capture cannot pass for a black screen.
bool AllBlack(const wxImage& picture) {
    if (!picture.IsOk()) return false;
    const unsigned char* rgb = picture.GetData();
    for (int i = 0; i < picture.GetWidth() * picture.GetHeight() * 3; ++i)
        if (rgb[i] != 0) return false;
    return true;
}
}  // namespace testsupport
