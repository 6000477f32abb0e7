#pragma once
#include <functional>
#include <wx/string.h>

// Who may read the file the atomic write leaves at path.
enum class AtomicFileMode {
    KeepExisting,  // a file written over an existing one keeps its permissions; a new one is private
    Private,       // always readable by the user only (files that hold settings)
};

// Replaces a file only with a complete new one: write writes path + ".tmp" (created
// exclusively, private to the user), which takes the mode asked for, is flushed to the disk and
// renamed over path. When anything fails the old file stays as it was and the answer is false.
bool WriteFileAtomically(const wxString& path, const std::function<bool(const wxString& temporaryPath)>& write,
                         AtomicFileMode mode = AtomicFileMode::KeepExisting);
