#pragma once
#include <functional>
#include <wx/string.h>

// Replaces a file only with a complete new one: write writes path + ".tmp" (created
// exclusively, private to the user), which is flushed to the disk and renamed over path.
// When anything fails the old file stays as it was and the answer is false.
bool WriteFileAtomically(const wxString& path, const std::function<bool(const wxString& temporaryPath)>& write);
