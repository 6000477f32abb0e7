/*
 * Builds icon paths and derives icon sizes from the display scale. GetIconPath takes the name as
 * given; judging it is left to IsSafeIconFileName.
 */
#include "corekit/services/IconFiles.h"

#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"

void GetIconPath(wxString& path, const wxString& iconFile, int size) {
    path = GetResourcesFolder() + "icons/" + iconFile;
    if (size >= 0) path << size;
    path += ".png";
}

bool IsSafeIconFileName(const wxString& iconFile) {
    return !iconFile.empty() && !iconFile.Contains("/") && !iconFile.Contains("\\") && !iconFile.Contains("..");
}

int GetIconSize() {
    const int scale = Corekit::Get().m_scale;
    // A scale of 1000 gives 16, 1500 gives 24 and 2000 gives 32.
    return scale < 1500 ? 16 : scale < 2000 ? 24 : 32;
}

int GetLargeIconSize() { return Corekit::Get().m_scale < 2000 ? 24 : 32; }
