#include "corekit/ui/FieldEditingKeys.h"

#include <wx/event.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace {
// The list commands of the keys that edit text: delete, select all, copy, cut, paste, undo.
bool IsTextEditingCommand(int id) {
    switch (id) {
        case 7370:
        case 7476:
        case 7367:
        case 7366:
        case 7368:
        case 7386: return true;
        default: return false;
    }
}
}  // namespace

bool LeaveKeyToTextField(wxWindow* owner, wxCommandEvent& event) {
    // Menus, buttons and title bars name the window they come from; an accelerator names none.
    if (event.GetEventObject() || !IsTextEditingCommand(event.GetId())) return false;
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || !dynamic_cast<wxTextEntry*>(focus) || !owner->IsDescendant(focus)) return false;
    event.StopPropagation();
    event.Skip();
    return true;
}
