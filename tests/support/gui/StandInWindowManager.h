#pragma once
// The focus changes of a window manager on the test display, which has none. The toolkit turns
// them into the same focus events and activations as a manager's. Like a manager's, they win
// over the program's own focus requests: the first focus change dates the user's last input a
// moment before it, the program's requests carry that time, and the display refuses a request
// older than its last focus change. The date stays for the rest of the test program.
class wxTopLevelWindow;

namespace testsupport {

class StandInWindowManager {
public:
    // Focuses the shown window, as a manager does when it maps one or another closes, and runs
    // the event loop until the window is active: its focus events, then idle time. False when
    // it never became active.
    bool Focus(wxTopLevelWindow& window);
    // The window's close box as a manager reports a click on it: the delete-window message of
    // the X window manager protocol, sent to the window through the X server.
    void PressCloseBox(wxTopLevelWindow& window);

private:
    bool m_userInputDated = false;
};

}  // namespace testsupport
