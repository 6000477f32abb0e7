#pragma once
#include <vector>
#include <wx/string.h>

// The temporary report pages this run wrote, so that the clean-up at the end can tell them
// from another program's files in a shared temporary folder.
void NoteTemporaryPage(const wxString& path);
const std::vector<wxString>& TemporaryPagesWritten();
