#pragma once
class wxMouseEvent;
class wxWindow;

// Scrolls by a wheel turn the nearest window, from `from` up to its top-level window, that
// scrolls in the turn's direction and is not yet at its end there: a horizontal wheel, or the
// vertical one with Shift held, scrolls sideways. Answers false when none can, so that the
// toolkit may use the turn.
bool ScrollNearestByWheel(wxWindow* from, const wxMouseEvent& event);
