#pragma once
#include <wx/string.h>

// The folder every file dialog of the program starts in: the folder of the last file dialog,
// kept for the run and in option 8242, so that the next start begins there too.

// Makes the folder valid and answers it: the remembered folder, else the stored option, else the
// user's documents folder whenever the one found no longer exists.
wxString GetLastFileFolder();
// Remembers an existing folder (and stores it in the option); a folder that does not exist is
// ignored.
void SetLastFileFolder(const wxString& folder);
