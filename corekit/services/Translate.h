#pragma once
#include <wx/string.h>

// The library's own English texts pass through this map, filled by the application at start-up.
void AddTranslation(const wxString& english, const wxString& translated);
// The entry for the text, even an empty one; the text itself when there is none.
wxString Translate(const wxString& english);
