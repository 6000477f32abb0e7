#pragma once
#include <functional>

class BDb;

// What saving the options does beyond the options record that needs the application's windows.
// The frame attaches its own at start-up; until then the defaults below hold.
struct OptionsHooks {
    // Applies a colour scheme (default: the library's theme, without repainting any window).
    std::function<void(int scheme)> applyTheme;
    // Builds the menus of the frame that shows that document again (default: nothing).
    std::function<void(BDb* documentDb)> rebuildMenus;
    // Reloads the colour swatch bitmaps of that document (default: the document's own reload).
    std::function<void(BDb* documentDb)> reloadSwatches;
};

OptionsHooks& GetOptionsHooks();
// Puts the defaults back (tests).
void ResetOptionsHooks();
