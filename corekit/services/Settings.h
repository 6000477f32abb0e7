#pragma once
#include <wx/string.h>

// The settings file: key=value lines in the application data folder, named after the
// application with ".txt". Keys of the program: "Directory" (the data folder) and "Installed".

// Reads (replacing the settings in memory) or writes the file. Reading skips blank lines and
// lines without a key and stops after 100 lines; the file is written readable by the user only.
bool LoadSaveSettings(bool save);
// The value of the first setting with exactly this key; false and an empty value when none.
bool GetSetting(const wxString& key, wxString& value);
// Changes memory only; LoadSaveSettings(true) writes the file.
void SetSetting(const wxString& key, const wxString& value);
