/*
 * Drives the pointer with motion and button events sent on an X connection of its own, and asks
 * GDK which window the pointer is over. After sending, the methods call Settle, so the program has
 * handled the input before the test goes on. Without a connection nothing is sent.
 */
#include "support/gui/RealPointer.h"

#include <gtk/gtk.h>
#include <wx/window.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "support/gui/XTestInput.h"

namespace testsupport {
namespace {
// X's wheel buttons.
unsigned WheelButton(WheelWay way) {
    switch (way) {
        case WheelWay::Up: return 4;
        case WheelWay::Down: return 5;
        case WheelWay::Left: return 6;
        case WheelWay::Right: return 7;
    }
    return 5;
}
}  // namespace

RealPointer::RealPointer() : m_display(OpenTestExtensionDisplay()) {}

RealPointer::~RealPointer() {
    if (m_display) XCloseDisplay(m_display);
}

void RealPointer::MoveTo(const wxPoint& screen) {
    if (!m_display) return;
    // Screen number -1 means the screen the pointer is already on.
    XTestFakeMotionEvent(m_display, -1, screen.x, screen.y, CurrentTime);
    Settle();
}

void RealPointer::Click() {
    if (!m_display) return;
    constexpr unsigned kLeftButton = 1;
    XTestFakeButtonEvent(m_display, kLeftButton, True, CurrentTime);
    // The press is handled before the release is sent, so a handler may act on the button while it
    // is down.
    Settle();
    XTestFakeButtonEvent(m_display, kLeftButton, False, CurrentTime);
    Settle();
}

// X reports a wheel notch as a button press and release, so three notches down are three pairs of
// button 5. Shift stays held across all of them; with zero notches only Shift is sent.
void RealPointer::Turn(WheelWay way, int notches, bool shift) {
    if (!m_display) return;
    const KeyCode shiftKey = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(m_display, shiftKey, True, CurrentTime);
    for (int notch = 0; notch < notches; ++notch) {
        XTestFakeButtonEvent(m_display, WheelButton(way), True, CurrentTime);
        XTestFakeButtonEvent(m_display, WheelButton(way), False, CurrentTime);
        Settle();
    }
    if (shift) XTestFakeKeyEvent(m_display, shiftKey, False, CurrentTime);
    Settle();
}

// False for a null window, and also when GDK finds none of the program's own windows under the
// pointer.
bool RealPointer::IsOver(wxWindow* window) {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    GdkWindow* under = pointer && window ? gdk_device_get_window_at_position(pointer, nullptr, nullptr) : nullptr;
    if (!under) return false;
    // A native control without a window of its own (an entry) is in its parent's.
    GtkWidget* widget = window->GetHandle();
    if (widget && !gtk_widget_get_has_window(widget) && window->GetParent())
        return under == window->GetParent()->GTKGetDrawingWindow();
    return under == window->GTKGetDrawingWindow();
}

void RealPointer::Settle() { SettleSentInput(m_display); }

}  // namespace testsupport
