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

bool CopyFileKeepingTimes(const wxString& from, const wxString& to) {
    wxDateTime accessed, modified, created;
    wxFileName(from).GetTimes(&accessed, &modified, &created);
    if (!wxCopyFile(from, to, true) || !wxFileExists(to)) return false;
    wxFileName(to).SetTimes(&accessed, &modified, &created);
    return true;
}

// The folder as one absolute text without a trailing separator, for comparing folders.
wxString FolderKey(const wxString& folder) {
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetPath(wxPATH_GET_VOLUME);
}

bool CopyTree(const wxString& source, const wxString& target, const wxString& topTarget,
              std::vector<wxString>* failed) {
    if (!wxDirExists(target) && !wxMkdir(target, 0755)) return false;
    const wxString from = WithSeparator(source);
    const wxString to = WithSeparator(target);
    wxDir dir(from);
    wxString entry;
    for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&entry)) {
        bool copied = true;
        if (!wxDirExists(from + entry))
            copied = CopyFileKeepingTimes(from + entry, to + entry);
        else if (FolderKey(from + entry) != topTarget)
            copied = CopyTree(from + entry, to + entry, topTarget, failed);
        if (!copied && failed) failed->push_back(from + entry);
    }
    return true;
}
}  // namespace

bool CopyDirectory(const wxString& source, const wxString& target, std::vector<wxString>* failed) {
    if (!wxDirExists(source)) return false;
    wxLogNull quiet;  // the refusal is told by the result
    return CopyTree(source, target, FolderKey(target), failed);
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
