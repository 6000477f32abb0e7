/*
 * Plays the window manager's part with X requests on a window's GDK window, then runs the event
 * loop until the toolkit shows the effect. Both actions give up at once on a window that is hidden
 * or has no GDK window yet. Each waits at most 400 turns of 5 ms, so two seconds of sleep plus the
 * time the events take.
 */
#include "support/gui/StandInWindowManager.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace testsupport {
namespace {
constexpr unsigned kUserInputAgeMs = 1000;
constexpr int kTurns = 400;
constexpr int kTurnMs = 5;
}  // namespace

bool StandInWindowManager::Focus(wxTopLevelWindow& window) {
    GdkWindow* shown = window.IsShown() ? gtk_widget_get_window(window.GetHandle()) : nullptr;
    if (!shown) return false;
    const unsigned now = gdk_x11_get_server_time(shown);
    if (!m_userInputDated) {
        // With a server time of 50000 the input is dated 49000, older than the focus change below.
        gdk_x11_window_set_user_time(shown, now - kUserInputAgeMs);  // the program's, every window's
        m_userInputDated = true;
    }
    gdk_window_focus(shown, now);
    for (int turn = 0; turn < kTurns && !window.IsActive(); ++turn) {
        wxMilliSleep(kTurnMs);
        wxTheApp->Yield(true);
    }
    return window.IsActive();
}

void StandInWindowManager::PressCloseBox(wxTopLevelWindow& window) {
    GdkWindow* shown = window.IsShown() ? gtk_widget_get_window(window.GetHandle()) : nullptr;
    if (!shown) return;
    Display* display = GDK_WINDOW_XDISPLAY(shown);
    // Zeroed, so the data words not set below go out as 0.
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = GDK_WINDOW_XID(shown);
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = static_cast<long>(gdk_x11_get_server_time(shown));
    XSendEvent(display, message.xclient.window, False, NoEventMask, &message);
    // Xlib only buffers the event; without the flush it could stay unsent during the sleeps.
    XFlush(display);
    for (int turn = 0; turn < kTurns && window.IsShown(); ++turn) {
        wxMilliSleep(kTurnMs);
        wxTheApp->Yield(true);
    }
}

}  // namespace testsupport
