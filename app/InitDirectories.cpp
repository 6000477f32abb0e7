// The application's start-up check of its two folders: the application data folder (settings
// file, table backups) and the data folder (the library).
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/KWApp.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/FolderChooser.h"
#include "corekit/ui/HtmlDialog.h"

namespace {
enum : int {
    kTextNoFolder = 9884,
    kTextDataFolderLocked = 9885,
    kTextChooseFolder = 9886,
    kTextChooseButton = 9887,
    kTextChosenNotWritable = 9888,
    kTextCancel = 9889,
    kTextChooseOther = 9890,
    kTextDataFolderMissing = 9891,
    kTextNoDataFiles = 9892,
    kTextUseAnyway = 9893,
    kTextFindLibrary = 9894,
    kTextRecipeBackupOnly = 10023,
    kTextChooseTitle = 10160,
};
constexpr const char* kProbe = "test.txt";
constexpr const char* kCaption = "Kettlewise";

// The existence test comes first, so the write probe is not tried on a missing folder.
bool Usable(const wxString& folder) { return wxDirExists(folder) && IsDirWritable(folder, kProbe); }

// The question with that OK label and Cancel; true on OK.
bool Ask(const wxString& html, int okLabel) {
    const wxString ok = ResourceText(okLabel), cancel = ResourceText(kTextCancel);
    // Any answer but 16 counts as OK.
    return HtmlMessageBox(html, ok.wc_str(), cancel.wc_str()) != 16;
}

wxString WithPath(int rid, const wxString& path) { return wxString::Format(ResourceText(rid), path); }
}  // namespace

// Tests both folders first, then handles the four outcomes: neither usable ends the start, one
// unusable is replaced or asked about, and two usable ones lead to the library check. Every path
// that goes on ends in the same three lines, which record the data folder.
bool KWApp::InitDirectories(BData&) {
    wxString appData, data;
    GetAppDataDir(appData, true);
    const bool appDataUsable = Usable(appData);
    // Has to come before the "Installed" setting is read below.
    if (appDataUsable) LoadSaveSettings(false);
    GetDataDir(data, true);
    const bool dataUsable = Usable(data);
    wxString value;
    const bool installed = GetSetting("Installed", value);
    // Before the first completed installation an empty data folder is normal, so missing files
    // count only once "Installed" is set.
    const bool dataFilesPresent = !installed || HasLibraryFiles(data);

    if (!appDataUsable && !dataUsable) {
        ShowHtmlDialog(ResourceText(kTextNoFolder), kCaption, nullptr);
        return false;
    }
    if (!appDataUsable) {
        // The data folder then serves as both folders.
        SetAppDataDir(data);
    } else if (!dataUsable) {
        if (!installed || !IsDirWritable(data, kProbe)) {
            const int question = installed ? kTextDataFolderLocked : kTextDataFolderMissing;
            // The chooser opens only after OK. It changes data in place, so the lines at the end
            // record the new folder.
            if (!Ask(WithPath(question, data), kTextChooseOther) || !ChooseDataFolder(data)) return false;
        }
    } else if (!dataFilesPresent) {
        // With Recipe.kwmx gone but a Recipe1.kwmx in the application data folder, the user is
        // only told, and the start goes on with the same folder.
        if (!wxFileExists(data + "Recipe.kwmx") && wxFileExists(appData + "Recipe1.kwmx")) {
            ShowHtmlDialog(ResourceText(kTextRecipeBackupOnly), kCaption, nullptr);
        } else {
            if (!Ask(WithPath(kTextDataFolderMissing, data), kTextFindLibrary) || !ChooseDataFolder(data)) return false;
            // A chosen folder without a library is taken only after a second confirmation.
            if (!HasLibraryFiles(data) && !Ask(ResourceText(kTextNoDataFiles), kTextUseAnyway)) return false;
        }
    }
    SetDataDir(data);
    SetSetting("Directory", data);
    LoadSaveSettings(true);
    return true;
}

bool KWApp::HasLibraryFiles(const wxString& folder) {
    return wxFileExists(folder + "opts.xml") && wxFileExists(folder + "Recipe.kwmx");
}

bool KWApp::ChooseDataFolder(wxString& path) {
    // Works on a copy, so a cancelled chooser leaves the caller's path alone.
    wxString chosen = path;
    if (!ChooseFolderDialog(nullptr, ResourceText(kTextChooseFolder), ResourceText(kTextChooseTitle),
                            ResourceText(kTextChooseButton), chosen))
        return false;
    path = chosen;
    // HasLibraryFiles joins names by plain concatenation: without the separator, "/home/brew"
    // would be searched for "/home/brewopts.xml".
    AddTrailingSeparator(path);
    // The result is not looked at here; the write test below decides.
    if (!wxDirExists(path)) wxFileName::Mkdir(path, 0755, wxPATH_MKDIR_FULL);
    if (!IsDirWritable(path, kProbe)) {
        ShowHtmlDialog(ResourceText(kTextChosenNotWritable), kCaption, nullptr);
        return false;
    }
    return true;
}
