#pragma once
#include <type_traits>
#include <wx/app.h>
#include <wx/weakref.h>
#include <wx/window.h>

// Hides the window and deletes it once the current event is over: windows often go from inside
// one of their own handlers. A window that its parent deletes first is simply forgotten.
inline void DeleteLater(wxWindow* window) {
    window->Hide();
    wxTheApp->CallAfter([ref = wxWeakRef<wxWindow>(window)] {
        if (ref) delete ref.get();
    });
}
