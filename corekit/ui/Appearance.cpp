/*
 * Keeps the first answer, so a theme switched later goes unnoticed until restart.
 */
#include "corekit/ui/Appearance.h"

#include <wx/settings.h>

bool IsDarkMode() {
    static const bool dark = wxSystemSettings::GetAppearance().IsDark();
    return dark;
}
