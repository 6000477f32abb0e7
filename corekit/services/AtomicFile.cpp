#include "corekit/services/AtomicFile.h"

#include <fcntl.h>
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
}  // namespace

bool WriteFileAtomically(const wxString& path, const std::function<bool(const wxString& temporaryPath)>& write) {
    const wxString temporary = path + ".tmp";
    if (wxFileExists(temporary)) wxRemoveFile(temporary);
    // Created exclusively, so a stale or planted file of that name is never written through.
    if (!CreatePrivateFile(temporary, true)) return false;
    if (!write(temporary) || !FlushToDisk(temporary)) {
        wxRemoveFile(temporary);
        return false;
    }
    return wxRenameFile(temporary, path, true);
}
