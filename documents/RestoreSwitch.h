#pragma once
#include <functional>
#include <vector>
#include <wx/string.h>

// Swapping the library's files for the restored ones so that no kill leaves a mix. The restored
// files wait, complete and checked, in the staging folder's New/; a marker file written before
// the first rename lists them and whether a live file of that name existed. Each name moves in
// two renames (the live file to Old/, the restored one into place). Removing the marker is the
// moment the restore counts as done; until then the next start-up finishes the switch, or undoes
// it when it cannot finish. Files not named in the marker are never touched.

// The staging folder inside the data folder (ends with '/'), and its two halves.
wxString RestoreStagingFolder(const wxString& dataFolder);
wxString RestoreNewFolder(const wxString& dataFolder);
wxString RestoreOldFolder(const wxString& dataFolder);

// Switches the named files of New/ into the data folder. False when a rename failed: the
// library is then back as it was. Either way the staging folder is gone afterwards.
bool SwitchLibraryFiles(const wxString& dataFolder, const std::vector<wxString>& names);

// At start-up, before anything of the library is read: finishes (or undoes) a switch a kill
// interrupted and clears what an interrupted restore left in the staging folder. True when the
// restored files are now the library.
bool FinishLibrarySwitch(const wxString& dataFolder);

// Removes the staging folder; false when it held a marker (a switch is under way).
bool ClearRestoreStaging(const wxString& dataFolder);

// Called before every step that changes a file of the switch, with its running number (tests
// end the process there).
void SetLibrarySwitchStepHook(std::function<void(int step)> hook);
