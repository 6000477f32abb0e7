#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

// Every test starts with no recorded failures, an empty log, no sounds played and the clock
// fixed at kTestNowMs.
namespace testsupport {
constexpr int64_t kTestNowMs = 1700000000000;  // 14 November 2023, 22:13:20 UTC

struct Recorded {
    std::vector<wxString> assertions;
    std::vector<wxString> errors;
    std::vector<wxString> log;
    void Clear() {
        assertions.clear();
        errors.clear();
        log.clear();
    }
};
Recorded& Failures();

// What the sound seam was asked to play during the test; `playing` is what IsSoundPlaying answers.
struct SoundLog {
    std::vector<wxString> played;
    bool playing = false;
};
SoundLog& Sounds();

void SetNowMs(int64_t ms);

// Lines of problems as one text, so a failing check prints every line at once.
inline std::string JoinedLines(const std::vector<wxString>& lines) {
    wxString all;
    for (const wxString& line : lines) all << line << "\n";
    return all.ToStdString(wxConvUTF8);
}
// Routes assertions, errors and log lines into Failures(); main() installs it for every test.
void InstallRecordingSinks();
}  // namespace testsupport
