#include "corekit/services/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

bool CreatePrivateDir(const wxString& path) {
    if (wxDirExists(path)) return true;
    return wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
}

bool CreatePrivateFile(const wxString& path, bool exclusive, wxFile* opened) {
    // O_NOFOLLOW: a link planted at the path must not redirect the write (nor truncate its target).
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | (exclusive ? O_EXCL : 0);
    const int fd = ::open(path.fn_str(), flags, 0600);
    if (fd < 0) return false;
    // An older file keeps its mode through O_CREAT; narrow it before anything is written.
    if (::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return false;
    }
    if (opened)
        opened->Attach(fd);
    else
        ::close(fd);
    return true;
}
