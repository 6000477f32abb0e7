/*
 * Places a window against the first anchor it finds, working out the position itself when that is
 * the application's top window.
 */
#include "corekit/ui/WindowPlacement.h"

#include <wx/app.h>
#include <wx/window.h>

#include "corekit/services/Corekit.h"

void CenterWindow(wxWindow* window) {
    if (!window) return;
    if (window->GetParent()) {
        window->CentreOnParent(wxBOTH);
        return;
    }
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top || top == window) {
        window->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
        return;
    }
    int width = 0, height = 0;
    window->GetSize(&width, &height);
    EnsureMinSize(width, height, 40);
    const wxRect area = top->GetRect();
    // The centres coincide: a top window at x 100, 800 wide, puts a 300 wide window at 100 + 400 -
    // 150 = 350.
    window->SetSize(area.x + area.width / 2 - width / 2, area.y + area.height / 2 - height / 2, width, height);
}
