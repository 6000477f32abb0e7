/*
 * Deletes leftover report pages, by a search of the folder or by the list of pages this run wrote,
 * depending on where the reports folder lies.
 */
#include "app/TempPages.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/Folders.h"
#include "corekit/ui/TempPages.h"

namespace {
constexpr const char* kPattern = "kwxtmp_*.htm";
}

void DeleteTemporaryPages() {
    wxString folder, data;
    GetReportsDir(folder);
    GetDataDir(data, false);
    // Without the empty check, two empty paths would compare equal and start the search.
    const bool inDataFolder = !data.empty() && (folder == data || folder == data + "Reports/");
    if (inDataFolder) {
        wxArrayString pages;
        wxDir::GetAllFiles(folder, &pages, kPattern, wxDIR_FILES | wxDIR_DIRS | wxDIR_NO_FOLLOW);
        for (const wxString& page : pages) wxRemoveFile(page);
        return;
    }
    for (const wxString& page : TemporaryPagesWritten()) {
        const wxFileName name(page);
        // A listed page must still lie directly in the current folder and match the pattern; one
        // already gone is skipped.
        if (name.GetPathWithSep() == folder && name.GetFullName().Matches(kPattern) && wxFileExists(page))
            wxRemoveFile(page);
    }
}
