#pragma once
#include <vector>
#include <wx/string.h>

// Copies a folder tree, hidden entries included, keeping the files' times. False only when the
// source is no folder or the target cannot be made; a file or folder that fails to copy is
// skipped and, when failed is given, listed there by its source path, so a caller that needs
// every file can tell. A target inside the source is left out of the copy: it would copy itself
// without end. A symbolic link is copied as a link to the same place, never followed.
bool CopyDirectory(const wxString& source, const wxString& target, std::vector<wxString>* failed = nullptr);
// The first folder of dirs (each given with its trailing separator) that holds name. An absolute
// name is only checked for existence and pathOut is left alone.
bool FindFileInDirs(const std::vector<wxString>& dirs, const wxString& name, wxString& pathOut);
