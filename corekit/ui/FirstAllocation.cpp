#include "corekit/ui/FirstAllocation.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

// Shown for the first time under a window manager, a top-level window is made by the toolkit at
// a stand-in allocation of 2 x 1 pixels while it waits for the sizes of the manager's
// decorations, and showing it then lays its box out in that: below the height of a menu bar,
// which GTK reports as a critical failure on the terminal. A window whose allocation already
// holds its size is made at that size instead, and laid out at it.
void GiveFirstAllocation(wxTopLevelWindow& window) {
    GtkWidget* widget = window.GetHandle();
    if (!widget || gtk_widget_get_realized(widget)) return;
    const wxSize size = window.GetSize();
    if (size.x <= 1 || size.y <= 1) return;  // no size of its own yet: the toolkit's way
    GtkAllocation allocation{0, 0, size.x, size.y};
    gtk_widget_set_allocation(widget, &allocation);
}
