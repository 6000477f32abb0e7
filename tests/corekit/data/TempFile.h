#pragma once
#include <cstdio>
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>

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
    void Write(const std::string& bytes) const {
        FILE* f = std::fopen(m_path.utf8_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::string Read() const {
        std::string bytes;
        FILE* f = std::fopen(m_path.utf8_str(), "rb");
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
        std::fclose(f);
        return bytes;
    }

private:
    wxString m_path;
};
