#include "corekit/services/FileUtils.h"

#include <filesystem>
#include <system_error>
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

std::filesystem::path FsPath(const wxString& path) { return std::filesystem::path(path.fn_str().data()); }

bool IsLink(const wxString& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(FsPath(path), error));
}

// A link is copied as the link itself, pointing where it pointed: followed, a loop of links would
// never end and a link to a folder elsewhere would copy that folder whole. A file or link of the
// same name in the target is replaced, as a copied file replaces it.
bool CopyLink(const wxString& from, const wxString& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = FsPath(to);
    const fs::file_status present = fs::symlink_status(target, error);
    if (fs::is_symlink(present) || fs::is_regular_file(present)) fs::remove(target, error);
    fs::copy_symlink(FsPath(from), target, error);
    return !error;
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
        if (IsLink(from + entry))
            copied = CopyLink(from + entry, to + entry);
        else if (!wxDirExists(from + entry))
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
