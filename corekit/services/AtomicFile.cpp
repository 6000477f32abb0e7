#include "corekit/services/AtomicFile.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>

#include "corekit/services/PrivateFiles.h"

namespace {
// Without the flush a crash after the rename could publish an empty file.
bool FlushToDisk(const wxString& path) {
    const int fd = ::open(path.fn_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The permission bits of the file at path; none when no file is there. Only the read, write and
// execute bits are carried over.
std::optional<mode_t> ExistingPermissions(const wxString& path) {
    struct stat info {};
    if (::stat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_mode & 0777;
}
}  // namespace

bool WriteFileAtomically(const wxString& path, const std::function<bool(const wxString& temporaryPath)>& write,
                         AtomicFileMode mode) {
    const wxString temporary = path + ".tmp";
    // Read before anything is written: the user's file keeps who may read it.
    const std::optional<mode_t> kept =
        mode == AtomicFileMode::KeepExisting ? ExistingPermissions(path) : std::nullopt;
    if (wxFileExists(temporary)) wxRemoveFile(temporary);
    // Created exclusively, so a stale or planted file of that name is never written through.
    if (!CreatePrivateFile(temporary, true)) return false;
    // The mode is set after the write, so that a read-only file's copy can still be written.
    if (!write(temporary) || (kept && ::chmod(temporary.fn_str(), *kept) != 0) || !FlushToDisk(temporary)) {
        wxRemoveFile(temporary);
        return false;
    }
    return wxRenameFile(temporary, path, true);
}
