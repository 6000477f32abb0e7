#pragma once
// What the real pointer and the real keyboard share: a connection to the X server that has the
// test extension, and the wait until the program has taken what was sent through it.
struct _XDisplay;  // Xlib's display connection

namespace testsupport {

// A connection to the display when it has the X test extension; null otherwise.
::_XDisplay* OpenTestExtensionDisplay();
// The program's events until the server has sent everything and the windows have settled.
void SettleSentInput(::_XDisplay* display);

}  // namespace testsupport
