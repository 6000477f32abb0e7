#pragma once
// How much of a one-line text entry the toolkit leaves for its text.

class wxTextCtrl;

namespace testsupport {
// The width in pixels of the area the toolkit draws a shown one-line entry's text in: the
// entry's allocation less the theme's border and padding, after pending layout has settled.
// A text wider than that is drawn cut off.
int EntryTextRoom(wxTextCtrl& entry);
}  // namespace testsupport
