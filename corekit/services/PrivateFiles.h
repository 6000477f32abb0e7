#pragma once
#include <wx/string.h>

class wxFile;

// Files and folders that hold the user's settings and options are readable by the user only.

// Creates the folder (mode 0700) when it does not exist; true when it exists afterwards.
bool CreatePrivateDir(const wxString& path);
// Creates the file empty with mode 0600, or empties an existing one and narrows it to 0600.
// With exclusive, an existing file is left alone and the answer is false. A symbolic link is
// never followed: the answer is false and the link and its target are left alone. With opened,
// the file is handed back there open for writing instead of being closed.
bool CreatePrivateFile(const wxString& path, bool exclusive, wxFile* opened = nullptr);
