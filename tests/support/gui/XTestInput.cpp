#include "support/gui/XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <wx/app.h>
#include <wx/utils.h>

namespace testsupport {

::_XDisplay* OpenTestExtensionDisplay() {
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display && XTestQueryExtension(display, &event, &error, &major, &minor)) return display;
    if (display) XCloseDisplay(display);
    return nullptr;
}

void SettleSentInput(::_XDisplay* display) {
    XSync(display, False);
    // The server has handled them; the toolkit reads what it sent on its own connection: a few
    // rounds of the event loop take those events and the repaints they cause.
    for (int round = 0; round < 3; ++round) {
        wxMilliSleep(1);
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace testsupport
