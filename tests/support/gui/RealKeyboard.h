#pragma once
// The keyboard as a user types on it: key presses reach the program as real X events through the
// X server's test extension, so that the toolkit delivers them to the window that has the focus,
// with the toolkit's own handling of Tab, Enter and the rest before and after the program's.
#include <wx/string.h>

struct _XDisplay;  // Xlib's display connection

namespace testsupport {

class RealKeyboard {
public:
    RealKeyboard();
    ~RealKeyboard();
    RealKeyboard(const RealKeyboard&) = delete;
    RealKeyboard& operator=(const RealKeyboard&) = delete;

    // False when the display has no test extension: nothing can be sent.
    bool IsAvailable() const { return m_display != nullptr; }
    // Presses and releases the key of an X key symbol (XK_Tab, XK_Return, ...), Shift or Control
    // held when asked, and lets the program take it.
    void Press(unsigned long keySymbol, bool shift = false, bool control = false);
    // Types letters, digits and spaces, one key each.
    void Type(const wxString& text);

private:
    ::_XDisplay* m_display = nullptr;
};

}  // namespace testsupport
