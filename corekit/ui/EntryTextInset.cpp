#include "corekit/ui/EntryTextInset.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

// The toolkit wrapper's own estimate of an entry's size for a text changes with the entry's
// state (made or not yet, its natural size) and is not what the theme takes; the theme's style
// of the entry itself is.
int EntryTextInset(wxTextCtrl& entry) {
    GtkWidget* widget = entry.GetHandle();  // a one-line entry's own widget is the toolkit's entry
    if (!widget) return 0;
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding{}, border{};
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return padding.left + padding.right + border.left + border.right;
}
