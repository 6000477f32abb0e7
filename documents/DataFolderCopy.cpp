// Copying the data folder to its new place and making that place the data folder of the next
// start. The switch happens only once every file arrived: a partial copy opened at the next start
// would look like a library that lost records.
#include "documents/DataFolderMove.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/FileUtils.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/SFrame.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kNotMovedText = 10775;
constexpr size_t kFailuresShown = 10;  // a full disk fails every file; the first ones say enough
constexpr const char* kLockFileName = "InUse.lck";
constexpr const char* kSubFolders[] = {"Backup", "Reports", "Updates", "Archive"};
}  // namespace

wxString SettingsFilePath() {
    wxString folder;
    GetAppDataDir(folder, false);
    return folder + GetApplicationName() + ".txt";
}

bool SwitchDataFolder(const wxString& folder) {
    wxString before;
    const bool hadSetting = GetSetting("Directory", before);
    SetSetting("Directory", folder);
    if (LoadSaveSettings(true)) return true;
    // No half switch: what this run still says must be what the next start reads.
    if (hadSetting)
        SetSetting("Directory", before);
    else
        LoadSaveSettings(false);
    return false;
}

void TellDataFolderNotMoved(const wxString& target, const std::vector<wxString>& failed, wxWindow* parent) {
    wxString list;
    for (size_t i = 0; i < failed.size() && i < kFailuresShown; ++i) list << "\n" << failed[i];
    if (failed.size() > kFailuresShown) list << "\n...";
    const wxString text = GetResourceString(Corekit::GetResource(), kNotMovedText);
    MessageBox(wxString::Format(text, target, list), "Message", wxOK | wxICON_ERROR, parent);
}

bool KWDocument::CopyDataFolder(const wxString& source, wxString& target) {
    AddTrailingSeparator(target);
    // An open editor stores its changes (or the user drops them) now: stored after the copy they
    // would land in the folder left behind.
    if (!CloseEveryView()) return false;
    // The new folder gets what only this run holds (the tables that are not logged, the default
    // recipe, the column sets, the options), as the exit would have written it.
    SaveAsAtExit();

    wxLogNull quiet;  // failures are collected and told below
    for (const char* name : kSubFolders)
        if (!wxDirExists(target + name)) wxMkdir(target + name, 0755);
    std::vector<wxString> failed;
    if (!CopyDirectory(source, target, &failed) && failed.empty()) failed.push_back(source);
    if (wxFileExists(source + kLockFileName) && wxFileExists(target + kLockFileName))
        wxRemoveFile(target + kLockFileName);
    if (failed.empty() && !SwitchDataFolder(target)) failed.push_back(SettingsFilePath());
    if (failed.empty()) return true;
    TellDataFolderNotMoved(target, failed, frame);
    return false;
}
