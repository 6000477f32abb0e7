#pragma once
#include <wx/gdicmn.h>

class wxWindow;

// Where a command's popup menu of itemCount items opens next to the window that raised it: at
// its right edge less 26 pixels, level with its top, or ending at its bottom.
wxPoint PopupMenuPosition(const wxRect& window, int itemCount, bool atTop);
// The rectangle a popup menu is placed by: the window's, but for a button only its label
// width plus 73 pixels.
wxRect PopupAnchorRect(const wxWindow* window);
