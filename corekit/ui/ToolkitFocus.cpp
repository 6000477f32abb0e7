#include "corekit/ui/ToolkitFocus.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace {
// The child of window (not another top-level window) whose widget holds the focus widget.
wxWindow* ChildHolding(wxWindow* window, GtkWidget* focus) {
    for (wxWindow* child : window->GetChildren()) {
        GtkWidget* widget = child->IsTopLevel() ? nullptr : child->GetHandle();
        if (widget && (widget == focus || gtk_widget_is_ancestor(focus, widget))) return child;
    }
    return nullptr;
}
}  // namespace

wxWindow* ToolkitFocusBelow(wxWindow* root) {
    wxWindow* top = wxGetTopLevelParent(root);
    GtkWidget* topWidget = top ? top->GetHandle() : nullptr;
    GtkWidget* focus = topWidget && GTK_IS_WINDOW(topWidget) ? gtk_window_get_focus(GTK_WINDOW(topWidget)) : nullptr;
    if (!focus) return nullptr;
    wxWindow* deepest = nullptr;
    for (wxWindow* at = ChildHolding(root, focus); at; at = ChildHolding(at, focus)) deepest = at;
    // A control made of several windows: the innermost one with an id of its own.
    while (deepest && deepest != root && deepest->GetId() <= 0) deepest = deepest->GetParent();
    return deepest == root ? nullptr : deepest;
}
