/*
 * Turns a list of resource ids into a ready menu in one pass, reading each item's label, help and
 * optional icon from the program's resources.
 */
#include "corekit/ui/SMenu.h"

#include <wx/log.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/BResourceIcons.h"

std::unique_ptr<SMenu> NewMenu(const int* rids, const wxString& title) {
    auto menu = std::make_unique<SMenu>(title, 0);
    const BResource* resources = Corekit::GetResource();
    for (const int* rid = rids; rid && *rid >= 0; ++rid) {
        if (*rid == 0) {
            menu->AppendSeparator();
            continue;
        }
        // Separators are added before this check, so without resources the menu can still come
        // back holding separators alone.
        if (!resources || resources->FindRecord(*rid) == 0) {
            wxLogDebug("Invalid menu ID %d", *rid);
            continue;
        }
        wxString text, help;
        resources->GetText(*rid, Fid::ResMenuName, text);
        resources->GetMenuTip(*rid, help);
        if (text.empty()) text = " ";  // the toolkit refuses an empty label on an item of our own
        auto* item = new wxMenuItem(menu.get(), *rid, text, help);
        wxBitmap icon;
        // The icon goes on before Append, since the toolkit wants an item's bitmap set by then.
        if (GetShowMenuIcons() && ResourceIcons().GetIconBitmap(*rid, 16, icon)) item->SetBitmap(icon);
        menu->Append(item);
    }
    return menu;
}
