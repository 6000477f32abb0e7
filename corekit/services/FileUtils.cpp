#include "corekit/services/FileUtils.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {
wxString WithSeparator(const wxString& path) {
    return path.EndsWith(wxFILE_SEP_PATH) ? path : path + wxFILE_SEP_PATH;
}

void CopyFileKeepingTimes(const wxString& from, const wxString& to) {
    wxDateTime accessed, modified, created;
    wxFileName(from).GetTimes(&accessed, &modified, &created);
    if (!wxCopyFile(from, to, true) || !wxFileExists(to)) return;
    wxFileName(to).SetTimes(&accessed, &modified, &created);
}
}  // namespace

bool CopyDirectory(const wxString& source, const wxString& target) {
    if (!wxDirExists(source)) return false;
    wxLogNull quiet;  // the refusal is told by the result
    if (!wxDirExists(target) && !wxMkdir(target, 0755)) return false;
    const wxString from = WithSeparator(source);
    const wxString to = WithSeparator(target);
    wxDir dir(from);
    wxString entry;
    for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&entry)) {
        if (wxDirExists(from + entry))
            CopyDirectory(from + entry, to + entry);
        else
            CopyFileKeepingTimes(from + entry, to + entry);
    }
    return true;
}

bool FindFileInDirs(const std::vector<wxString>& dirs, const wxString& name, wxString& pathOut) {
    if (wxFileName(name).IsAbsolute()) return wxFileExists(name);
    for (const wxString& dir : dirs) {
        const wxFileName folder(dir);
        const wxString candidate = folder.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + name;
        if (wxFileExists(candidate)) {
            pathOut = candidate;
            return true;
        }
    }
    return false;
}
