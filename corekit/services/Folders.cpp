/*
 * Works out the folders the program uses and remembers four of them in one cache, where an empty
 * text means not settled yet. An environment variable is asked before the platform's own place.
 * The setters write straight into the cache and so override what was settled before. The data
 * folder falls back on the application data folder, and the reports folder on the data folder and
 * then the temporary one.
 */
#include "corekit/services/Folders.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/PrivateFiles.h"
#include "corekit/services/Settings.h"

namespace {
struct FolderCache {
    wxString appData;
    wxString data;
    wxString oldData;
    wxString documents;
};

FolderCache& Cache() {
    static FolderCache cache;
    return cache;
}

// An unset and an empty variable count the same: the result is false and path stays as it was, so
// the caller can go on to its fallback.
bool FromEnvironment(const char* name, wxString& path) {
    wxString value;
    if (!wxGetEnv(name, &value) || value.empty()) return false;
    path = value;
    return true;
}

// The platform's user data folder, before any SetAppDataDir.
wxString StandardUserDataDir() {
    wxString path;
    if (FromEnvironment("KW_APPDATA_DIR", path)) return path;
    wxString base;
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. With /data and the
    // application name app the result is /data/app, without a closing separator.
    if (!FromEnvironment("XDG_DATA_HOME", base) || !wxIsAbsolutePath(base)) base = wxGetHomeDir() + "/.local/share";
    AddTrailingSeparator(base);
    return base + GetApplicationName();
}

wxString TempDir() {
    wxString path;
    if (!FromEnvironment("KW_TEMP_DIR", path)) path = wxFileName::GetTempDir();
    AddTrailingSeparator(path);
    return path;
}
}  // namespace

wxString GetApplicationName() {
    const wxString& name = Corekit::Get().m_appName;
    // Before Corekit::Init has set the name, the toolkit's application object supplies it; without
    // such an object the name stays empty.
    if (!name.empty() || !wxAppConsole::GetInstance()) return name;
    return wxAppConsole::GetInstance()->GetAppName();
}

void AddTrailingSeparator(wxString& path) {
    if (!path.empty() && !path.EndsWith("/") && !path.EndsWith("\\")) path += '/';
}

void GetResourcesDir(wxString& path) {
    if (!FromEnvironment("KW_RESOURCES_DIR", path)) {
        const wxString besideProgram = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/resources";
        path = wxDirExists(besideProgram) ? besideProgram : wxStandardPaths::Get().GetResourcesDir();
    }
    AddTrailingSeparator(path);
}

void GetAppDataDir(wxString& path, bool create) {
    wxString& cache = Cache().appData;
    if (cache.empty()) {
        cache = StandardUserDataDir();
        if (create) CreatePrivateDir(cache);
        AddTrailingSeparator(cache);
    }
    path = cache;
}

// Stored as given, so the caller brings the closing separator. An empty path makes the next
// GetAppDataDir settle the folder again.
void SetAppDataDir(const wxString& path) { Cache().appData = path; }

void GetDataDir(wxString& path, bool create) {
    wxString& cache = Cache().data;
    if (!cache.empty()) {
        path = cache;
        return;
    }
    wxString directory;
    if (!GetSetting("Directory", directory)) {
        // This fallback is not stored in the data cache: the setting is asked again next time, and
        // a SetAppDataDir made in between still counts.
        GetAppDataDir(path, create);
        return;
    }
    cache = directory;
    AddTrailingSeparator(cache);
    path = cache;
}

void SetDataDir(const wxString& path) {
    Cache().data = path;
    AddTrailingSeparator(Cache().data);
}

void GetReportsDir(wxString& path) {
    wxString data;
    GetDataDir(data, false);
    if (!data.empty() && wxDirExists(data + "Reports/"))
        path = data + "Reports/";
    else if (!data.empty() && wxDirExists(data))
        path = data;
    else
        path = TempDir();
}

void GetUserDocumentsDir(wxString& path) {
    wxString& cache = Cache().documents;
    if (cache.empty()) {
        if (!FromEnvironment("KW_DOCUMENTS_DIR", cache)) cache = wxStandardPaths::Get().GetDocumentsDir();
        SLog(L"GetUserDocumentsDir() returning: %ls", static_cast<const wchar_t*>(cache.wc_str()));
    }
    path = cache;
}

bool ReadWriteDirFile(wxString& folder) {
    // Starts from the standard folder rather than GetAppDataDir, so a folder chosen with
    // SetAppDataDir does not change where the file is looked for.
    wxString file = StandardUserDataDir();
    AddTrailingSeparator(file);
    file += "kwdir.txt";
    if (!wxFileExists(file)) return false;
    wxFFile in(file, "rb");
    wxString content;
    if (!in.IsOpened() || !in.ReadAll(&content, wxConvUTF8)) return false;
    // The file holds one path; an editor's closing line break is no part of it.
    while (content.EndsWith("\n") || content.EndsWith("\r")) content.RemoveLast();
    folder = content;
    return true;
}

void GetOldDocumentsDir(wxString& path) {
    wxString& cache = Cache().oldData;
    if (cache.empty() && !ReadWriteDirFile(cache)) {
        GetUserDocumentsDir(cache);
        // The documents folder comes without a closing separator: /home/u/Documents becomes
        // /home/u/Documents/Kettlewise2/.
        AddTrailingSeparator(cache);
        cache += "Kettlewise2/";
        SLog(L"GetOldDocumentsDir() returning: %ls", static_cast<const wchar_t*>(cache.wc_str()));
    }
    path = cache;
}

bool IsDirWritable(const wxString& folder, const wxString& probeName) {
    if (folder.empty() || !wxDirExists(folder)) return false;
    wxString prefix = folder;
    AddTrailingSeparator(prefix);
    wxLogNull quiet;  // a read-only folder is an answer here, not an error to show
    wxFile probe;
    // mkstemp underneath: a fresh name, opened exclusively.
    const wxString path = wxFileName::CreateTempFileName(prefix + probeName, &probe);
    if (path.empty()) return false;
    // Creating the file is not enough: the text must also be written and the file closed without
    // error.
    const bool written = probe.Write(wxString("Locked"), wxConvUTF8) && probe.Close();
    const bool existed = wxFileExists(path);
    if (existed) wxRemoveFile(path);
    return written && existed;
}

void ResetFolders() { Cache() = FolderCache(); }
