#pragma once
#include <string>
#include <vector>
#include <wx/string.h>

// A zip file from outside is read as hostile: before anything is unpacked, its central directory
// is read raw (the toolkit's reader already tidies names, hiding a leading '/') and every entry
// must be a plain file with a bare name that lands in the folder it is unpacked into.
struct ZipDirectory {
    bool readable = false;           // false: no zip directory could be read at all
    std::vector<wxString> names;     // the entries' names, in the directory's order
    std::vector<wxString> refused;   // each refused entry's name and why
};

ZipDirectory ReadZipDirectory(const wxString& zipPath);

// Why the raw name cannot be unpacked as a file of one folder; empty when it can.
wxString ZipNameProblem(const std::string& rawName);
