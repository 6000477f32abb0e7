#pragma once
#include <wx/string.h>

// Icon files lie in the resources folder's "icons/", named by the resource's Icon File, the
// size in pixels and ".png" (Hops16.png ... Hops48.png).

// A negative size leaves the number out.
void GetIconPath(wxString& path, const wxString& iconFile, int size);
// Icon file names come from resource files; only a plain name inside "icons/" is used.
bool IsSafeIconFileName(const wxString& iconFile);
// The icon sizes that follow from the library object's display scale.
int GetIconSize();
int GetLargeIconSize();
