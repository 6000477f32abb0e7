#pragma once
#include <wx/string.h>

// The version file's first line, less a last character that is no digit (a carriage return or a
// trailing blank); empty for an empty text.
wxString VersionFileFirstLine(const wxString& fileText);
// Whether the version file announces a version after builtIn: its first line compared as text,
// character codes from the left, the longer text greater when one begins the other.
bool IsNewerVersion(const wxString& fileText, const wxString& builtIn);
// The announcement after the first line: the other lines joined without separators.
wxString VersionAnnouncement(const wxString& fileText);
// A version text fit for a file name: letters, digits, "_" and "." only, and not empty.
bool IsPlainVersionText(const wxString& text);
