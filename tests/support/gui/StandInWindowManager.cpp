#include "support/gui/StandInWindowManager.h"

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

}  // namespace testsupport
