#pragma once
// Scratch files for tests: a fresh folder under the temporary folder, removed with all it holds,
// whole-file reads and writes of raw bytes, and a file's mode.
#include <cstdio>
#include <sys/stat.h>
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace testsupport {

class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix = "kwtest") {
        m_path = wxFileName::CreateTempFileName(prefix);
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path, 0700, wxPATH_MKDIR_FULL);
        m_path += '/';
    }
    ~ScratchFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, ending in '/'.
    const wxString& Path() const { return m_path; }
    wxString operator/(const wxString& name) const { return m_path + name; }

private:
    wxString m_path;
};

inline std::string ReadBytes(const wxString& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.utf8_str(), "rb")) {
        char block[65536];
        for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, n);
        std::fclose(f);
    }
    return bytes;
}

inline void WriteBytes(const wxString& path, const std::string& bytes) {
    if (FILE* f = std::fopen(path.utf8_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The permission bits of the file itself (a link is not followed); -1 when nothing is there.
inline int FileMode(const wxString& path) {
    struct stat info {};
    return ::lstat(path.fn_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

}  // namespace testsupport
