#pragma once
// The pointer as a user moves it: motion, clicks, wheel turns and Shift reach the program as real X
// events through the X server's test extension, so that the toolkit delivers them to whatever
// window is under the pointer, as it does for a hand on the mouse.
#include <wx/gdicmn.h>

class wxWindow;

struct _XDisplay;  // Xlib's display connection

namespace testsupport {

enum class WheelWay { Up, Down, Left, Right };

class RealPointer {
public:
    RealPointer();
    ~RealPointer();
    RealPointer(const RealPointer&) = delete;
    RealPointer& operator=(const RealPointer&) = delete;

    // False when the display has no test extension: nothing can be sent.
    bool IsAvailable() const { return m_display != nullptr; }
    // Moves the pointer to a point of the screen and lets the program see it arrive.
    void MoveTo(const wxPoint& screen);
    // Presses and releases the left button where the pointer is, letting the program take each.
    void Click();
    // Turns the wheel by notches, Shift held when asked, letting the program take each turn.
    void Turn(WheelWay way, int notches, bool shift = false);
    // Whether the X server has the pointer over the window's surface (not over a child window
    // of it, nor over another window on top); a native control without a window of its own is
    // on its parent's.
    static bool IsOver(wxWindow* window);

private:
    // The program's events until the server has sent everything and the windows have settled.
    void Settle();

    ::_XDisplay* m_display = nullptr;
};

}  // namespace testsupport
