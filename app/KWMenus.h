#pragma once
#include <memory>
#include <vector>
#include <wx/menu.h>

class SMenu;

// The frame's menus as data: the menu bar (the same in every frame) and the two context menus
// of record lists, which only the main frame installs.
struct FrameMenuSpec {
    int titleId;               // resource whose text titles the menu
    int titleField;            // Value (3521) or Short Name (3529)
    std::vector<int> items;    // command ids; 0 is a separator
};

const std::vector<FrameMenuSpec>& FrameMenuSpecs();
const std::vector<int>& ListRowMenuIds();
const std::vector<int>& ListBackgroundMenuIds();

// The toolkit's own About, Preferences and Exit, appended to the first menu.
constexpr int kToolkitAbout = 5014;
constexpr int kToolkitPreferences = 5022;
constexpr int kToolkitExit = 5006;

// A resource menu of those ids (0 a separator); ids without a resource are left out.
std::unique_ptr<SMenu> NewMenuOf(const std::vector<int>& ids, const wxString& title);
// Every menu of FrameMenuSpecs in order, titled from the resources; the first ends with the
// toolkit's three items.
std::unique_ptr<wxMenuBar> BuildFrameMenuBar();
