#pragma once
#include <wx/string.h>

// The folders every file of the program lies in. Folder texts end with '/' so that a file
// name can be appended directly (the user's Documents folder excepted).
//
// Linux stand-ins, each overridable by an environment variable so that tests and CI never
// touch the real home folder:
//   resources folder       KW_RESOURCES_DIR, else "resources/" beside the program, else the
//                          installed data folder of the toolkit's standard paths
//   application data       KW_APPDATA_DIR, else $XDG_DATA_HOME (~/.local/share) + application name
//   Documents              KW_DOCUMENTS_DIR, else the toolkit's documents folder
//   temporary folder       KW_TEMP_DIR, else the system's

void GetResourcesDir(wxString& path);
inline wxString GetResourcesFolder() {
    wxString path;
    GetResourcesDir(path);
    return path;
}

// With create, a missing folder is created (readable by the user only) on the call that
// first settles the folder.
void GetAppDataDir(wxString& path, bool create);
inline void GetAppDataDirDefault(wxString& path) { GetAppDataDir(path, false); }
void SetAppDataDir(const wxString& path);

// The "Directory" setting once read (it then stays for the run), else the application data folder.
void GetDataDir(wxString& path, bool create);
// Makes later calls answer that folder (the user chose another one at start-up).
void SetDataDir(const wxString& path);
// The data folder's "Reports/", else the data folder, else the temporary folder.
void GetReportsDir(wxString& path);
void GetUserDocumentsDir(wxString& path);
// The previous major version's data folder: the one named in "kwdir.txt" in the user data
// folder, else Documents + "Kettlewise2/".
void GetOldDocumentsDir(wxString& path);
bool ReadWriteDirFile(wxString& folder);

// Probes with a file of its own (a unique name starting with probeName) that it creates
// exclusively and removes again, so no file of the user's is ever touched.
bool IsDirWritable(const wxString& folder, const wxString& probeName);

// The name given to Corekit::Init ("Kettlewise3"); names the user data folder and the settings file.
wxString GetApplicationName();

// Appends '/' unless the text is empty or already ends in '/' or '\'.
void AddTrailingSeparator(wxString& path);

// Forgets every folder settled so far (tests start each case afresh).
void ResetFolders();
