// Reading the resource files: Res.xml of the resources folder and the Lang.xml overlays.
#include <wx/filefn.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/services/Translate.h"

namespace {
// The order decides who keeps a RID claimed twice: if a string and a menu share one, the string is
// entered first and the menu is renumbered.
constexpr int kResourceTables[] = {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions};
}

void BResource::LoadResources() {
    const wxString folder = GetResourcesFolder();
    const wxString path = folder + "Res.xml";
    if (!LoadFromFile(path)) AskOrReport(Translate("Can't Open Appplication Resource File"), path, 4);
    bool renumbered = false;
    // RemapIds stands first in the expression so that it runs for every table; after the || it
    // would be skipped once one table had been renumbered.
    for (int table : kResourceTables) renumbered = RemapIds(table) || renumbered;
    if (renumbered) AskOrReport(Translate("Forced to remap some resources while reading resource file"), "Error", 4);
    LoadLanguage(folder);
    FindUpDownMenus();
}

void BResource::LoadLanguage(const wxString& folder) {
    const wxString path = folder + "Lang.xml";
    if (!wxFileExists(path)) return;
    // The overlay is not passed through RemapIds, so its records are matched by the RIDs written
    // in its file.
    BResource overlay;
    if (!overlay.LoadFromFile(path)) return;
    for (int table : kResourceTables) MergeLanguageTable(overlay, table);
}
