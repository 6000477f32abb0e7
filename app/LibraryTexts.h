#pragma once
#include <vector>
#include <wx/string.h>

// Registers the resource text of rid as the translation of the library's English text, when
// the two differ (a missing resource reads as the empty text).
void SetLibraryText(const wxString& english, int rid);
// The resource ids KWApp::InitLibraryTexts reads, in its order.
std::vector<int> LibraryTextIds();
