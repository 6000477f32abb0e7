#include "support/gui/EntryTextRoom.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

// The toolkit calls needed, declared here as in the screenshot helper: stable parts of GTK 3.
extern "C" {
typedef struct _GtkContainer GtkContainer;
struct EntryTextArea {  // GdkRectangle
    int x, y, width, height;
};
void gtk_container_check_resize(GtkContainer* container);
void gtk_entry_get_text_area(GtkEntry* entry, EntryTextArea* area);
}

namespace testsupport {
int EntryTextRoom(wxTextCtrl& entry) {
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    // Sizes set since the toolkit's last frame reach the entry's allocation only then.
    if (wxWindow* topLevel = wxGetTopLevelParent(&entry))
        gtk_container_check_resize(reinterpret_cast<GtkContainer*>(topLevel->GetHandle()));
    // A one-line entry's own widget is the toolkit's entry.
    EntryTextArea area{};
    gtk_entry_get_text_area(reinterpret_cast<GtkEntry*>(entry.GetHandle()), &area);
    return area.width;
}
}  // namespace testsupport
