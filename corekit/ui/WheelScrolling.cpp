#include "corekit/ui/WheelScrolling.h"

#include <algorithm>
#include <wx/event.h>
#include <wx/scrolwin.h>

namespace {
// The part of a turn too small for a whole scroll step (a touchpad's fine steps), kept for the
// next turn in the same window and direction.
struct Leftover {
    const wxWindow* window = nullptr;
    bool sideways = false;
    int rotation = 0;
};
Leftover& WheelLeftover() {
    static Leftover leftover;
    return leftover;
}

// Where a shown window's view starts along one way and how far it may go, in scroll units; no
// way at all for a window that does not scroll that way.
struct Travel {
    wxScrollHelper* scrolled = nullptr;
    int start = 0;
    int last = 0;
};
Travel TravelOf(wxWindow& window, bool sideways) {
    auto* scrolled = dynamic_cast<wxScrollHelper*>(&window);
    if (!scrolled || !window.IsShownOnScreen()) return {};
    int unitX = 0, unitY = 0, startX = 0, startY = 0;
    scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
    scrolled->GetViewStart(&startX, &startY);
    const int unit = sideways ? unitX : unitY;
    if (unit <= 0) return {};
    const wxSize hidden = window.GetVirtualSize() - window.GetClientSize();
    const int last = ((sideways ? hidden.x : hidden.y) + unit - 1) / unit;
    return {scrolled, sideways ? startX : startY, std::max(0, last)};
}
}  // namespace

bool ScrollNearestByWheel(wxWindow* from, const wxMouseEvent& event) {
    const int delta = event.GetWheelDelta();
    if (event.GetWheelRotation() == 0 || delta <= 0) return false;
    const bool sideways = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL || event.ShiftDown();
    // Positive goes towards the end (down, right): a vertical turn away from the user (positive)
    // scrolls up; a horizontal one to the right is positive already.
    const int towardsEnd =
        event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? event.GetWheelRotation() : -event.GetWheelRotation();
    for (wxWindow* window = from; window && !window->IsTopLevel(); window = window->GetParent()) {
        const Travel travel = TravelOf(*window, sideways);
        if (!travel.scrolled || (towardsEnd < 0 ? travel.start <= 0 : travel.start >= travel.last)) continue;
        Leftover& leftover = WheelLeftover();
        if (leftover.window != window || leftover.sideways != sideways || (leftover.rotation < 0) != (towardsEnd < 0))
            leftover = {window, sideways, 0};
        leftover.rotation += towardsEnd;
        const int lines = std::max(1, sideways ? event.GetColumnsPerAction() : event.GetLinesPerAction());
        const int units = leftover.rotation * lines / delta;
        leftover.rotation -= units * delta / lines;
        // Clamped: the toolkit takes -1 as "leave this way alone", not as the start.
        const int target = std::clamp(travel.start + units, 0, travel.last);
        if (target != travel.start) {
            if (sideways)
                travel.scrolled->Scroll(target, -1);
            else
                travel.scrolled->Scroll(-1, target);
        }
        return true;
    }
    return false;
}
