/*
 * Sends key presses through an X connection of its own, opened in the constructor and closed in
 * the destructor. Type turns each letter into one Press, and without a connection Press does
 * nothing.
 */
#include "support/gui/RealKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <wx/wxcrt.h>

#include "support/gui/XTestInput.h"

namespace testsupport {

RealKeyboard::RealKeyboard() : m_display(OpenTestExtensionDisplay()) {}

RealKeyboard::~RealKeyboard() {
    if (m_display) XCloseDisplay(m_display);
}

// Modifiers go down before the key and come up after it in reverse order, so none stays held for
// the next press.
void RealKeyboard::Press(unsigned long keySymbol, bool shift, bool control) {
    if (!m_display) return;
    const KeyCode shiftKey = XKeysymToKeycode(m_display, XK_Shift_L);
    const KeyCode controlKey = XKeysymToKeycode(m_display, XK_Control_L);
    const KeyCode key = XKeysymToKeycode(m_display, keySymbol);
    if (shift) XTestFakeKeyEvent(m_display, shiftKey, True, CurrentTime);
    if (control) XTestFakeKeyEvent(m_display, controlKey, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, False, CurrentTime);
    if (control) XTestFakeKeyEvent(m_display, controlKey, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(m_display, shiftKey, False, CurrentTime);
    SettleSentInput(m_display);
}

void RealKeyboard::Type(const wxString& text) {
    // The key symbols of Latin letters, digits and the space are their own codes; a capital is
    // its small letter's key with Shift.
    for (wxUniChar letter : text) {
        // For 'A' the code is 65: the key sent is 97, the small letter, with Shift held.
        const auto code = static_cast<unsigned long>(letter.GetValue());
        Press(wxTolower(code), wxIsupper(code) != 0);
    }
}

}  // namespace testsupport
