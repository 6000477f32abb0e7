#pragma once
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "support/ScratchFolder.h"

// A file in the temporary folder holding the given bytes, removed again with the object.
class TempFile {
public:
    explicit TempFile(const std::string& bytes = {}) : m_path(wxFileName::CreateTempFileName("kwstream")) {
        Write(bytes);
    }
    ~TempFile() { wxRemoveFile(m_path); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const wxString& Path() const { return m_path; }
    void Write(const std::string& bytes) const { testsupport::WriteBytes(m_path, bytes); }
    std::string Read() const { return testsupport::ReadBytes(m_path); }

private:
    wxString m_path;
};
