#include "support/gui/EntryTextRoom.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace testsupport {
int EntryTextRoom(wxTextCtrl& entry) {
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    // Sizes set since the toolkit's last frame reach the entry's allocation only then.
    if (wxWindow* topLevel = wxGetTopLevelParent(&entry))
        gtk_container_check_resize(GTK_CONTAINER(topLevel->GetHandle()));
    // A one-line entry's own widget is the toolkit's entry.
    GdkRectangle area{};
    gtk_entry_get_text_area(GTK_ENTRY(entry.GetHandle()), &area);
    return area.width;
}
}  // namespace testsupport
