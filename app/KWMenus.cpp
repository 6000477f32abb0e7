/*
 * Keeps the menus as tables of command ids and turns them into menu objects. The tables are built
 * on first use and only read after that, while each build returns new menus that the caller owns.
 * Both the bar and the context menus go through NewMenuOf, so separators work the same way in all
 * of them.
 */
#include "app/KWMenus.h"

#include <wx/intl.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SMenu.h"

const std::vector<FrameMenuSpec>& FrameMenuSpecs() {
    static const std::vector<FrameMenuSpec> menus = {
        {6499, Fid::ResValue,
         {7362, 7364, 7369, 9103, 0, 9408, 10033, 10034, 8477, 0, 9903, 0, 8344, 0, 7365, 7398, 0, 7861, 8836}},
        {6500, Fid::ResValue, {7386, 7387, 0, 7366, 7367, 7368, 0, 7370, 0, 7425, 7371, 0, 7476}},
        {6501, Fid::ResValue, {7867, 0, 8294, 9854, 0, 8952, 8629, 0, 7402, 7401, 7399, 0, 7873, 0, 9855}},
        {6502, Fid::ResValue, {7442, 7456, 0, 7407, 7404, 7422, 7427, 7424, 7431, 9035, 0, 7429, 7449, 7392}},
        {9851, Fid::ResValue, {7372, 8717, 0, 8890, 8903, 9057, 0, 7448, 7488, 0, 7501, 7391}},
        {7500, Fid::ResShortName, {7428, 0, 7430, 7434, 7478, 7482}},
        {7405, Fid::ResShortName, {7403, 7406, 7426, 7421, 7423}},
        {7380, Fid::ResShortName,
         {7820, 7389, 7414, 7415, 9243, 0, 7701, 7377, 7420, 7417, 0, 7738, 7419, 0, 9840, 9654, 0, 7416, 7760, 7418,
          8866, 7381, 0, 7390}},
        {7413, Fid::ResShortName, {7408, 7409, 7410, 7411, 7412}},
        {6506, Fid::ResValue, {7477, 8288, 0, 8336, 0, 9941, 9942, 8290, 0, 8333, 8291, 8289, 0, 7373}},
    };
    return menus;
}

const std::vector<int>& ListRowMenuIds() {
    static const std::vector<int> ids = {7456, 0, 7366, 7367, 7368, 0, 9589, 9591, 0, 7370, 0,
                                         7870, 7871, 0, 7369, 7365, 0, 7425, 7371};
    return ids;
}

const std::vector<int>& ListBackgroundMenuIds() {
    static const std::vector<int> ids = {7867};
    return ids;
}

std::unique_ptr<SMenu> NewMenuOf(const std::vector<int>& ids, const wxString& title) {
    std::vector<int> rids(ids);
    // NewMenu gets a bare pointer without a length, so the copy needs an end mark. Zero can't
    // serve, as it already means a separator.
    rids.push_back(-1);
    return NewMenu(rids.data(), title);
}

std::unique_ptr<wxMenuBar> BuildFrameMenuBar() {
    auto bar = std::make_unique<wxMenuBar>();
    bool first = true;
    for (const FrameMenuSpec& spec : FrameMenuSpecs()) {
        wxString title;
        GetResourceText(spec.titleId, spec.titleField, title);
        // The bar gives the title; a titled menu would repeat it as its first item.
        std::unique_ptr<SMenu> menu = NewMenuOf(spec.items, wxString());
        // The place in the table decides, not the id: a row put before 6499 would receive these
        // three items instead.
        if (first) {
            // The desktop's application menu would take these over; GTK shows them here.
            menu->Append(kToolkitAbout, wxGetTranslation("About"), wxString());
            menu->Append(kToolkitPreferences, wxGetTranslation("Preferences"), wxString());
            menu->Append(kToolkitExit, wxGetTranslation("Exit"), wxString());
            first = false;
        }
        // A wxMenuBar deletes its menus, so the unique_ptr must give this one up or it would be
        // freed twice.
        bar->Append(menu.release(), title);
    }
    return bar;
}
