#pragma once
#include <vector>
#include <wx/string.h>

// Copies a folder tree, hidden entries included, keeping the files' times. False only when the
// source is no folder or the target cannot be made; a file that fails to copy is skipped.
bool CopyDirectory(const wxString& source, const wxString& target);
// The first folder of dirs (each given with its trailing separator) that holds name. An absolute
// name is only checked for existence and pathOut is left alone.
bool FindFileInDirs(const std::vector<wxString>& dirs, const wxString& name, wxString& pathOut);
