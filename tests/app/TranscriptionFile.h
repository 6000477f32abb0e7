#pragma once
// The checked-in transcriptions of the frame's tables (fixtures/*.txt): one entry per line,
// "key: items", comment lines starting with '#'.
#include <map>
#include <string>
#include <wx/ffile.h>
#include <wx/tokenzr.h>

namespace testsupport {

inline std::map<std::string, std::string> ReadTranscription(const char* name) {
    std::map<std::string, std::string> lines;
    wxString text;
    wxFFile file(wxString(KW_TEST_SOURCE_DIR) + "/fixtures/" + name);
    if (!file.IsOpened() || !file.ReadAll(&text)) return lines;
    for (const wxString& line : wxSplit(text, '\n', 0)) {
        if (line.empty() || line.StartsWith("#")) continue;
        const wxString key = line.BeforeFirst(':');
        lines[key.ToStdString()] = line.AfterFirst(':').Trim(false).Trim().ToStdString();
    }
    return lines;
}

}  // namespace testsupport
