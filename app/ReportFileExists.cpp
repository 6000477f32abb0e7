/*
 * Appends the name straight to the reports folder and looks for that file; an empty name is never
 * found.
 */
#include "app/ReportFileExists.h"

#include <wx/filefn.h>

#include "corekit/services/Folders.h"

bool ReportFileExists(const wxString& fileName) {
    if (fileName.empty()) return false;
    wxString folder;
    GetReportsDir(folder);
    return wxFileExists(folder + fileName);
}
