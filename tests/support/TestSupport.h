#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <wx/string.h>

// Every test starts with no recorded failures, an empty log, no sounds played, the clock fixed
// at kTestNowMs and the random generator at a fixed seed.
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

// The random draws the code under test takes next, in order (RandomDraw). Every test starts
// with the seeded generator at a fixed seed; a draw past the end of a script fails the test.
void ScriptDraws(std::vector<int> draws);
// How many scripted draws were taken.
int ScriptedDrawsTaken();

// Lines of problems as one text, so a failing check prints every line at once.
inline std::string JoinedLines(const std::vector<wxString>& lines) {
    wxString all;
    for (const wxString& line : lines) all << line << "\n";
    return all.ToStdString(wxConvUTF8);
}
// Routes assertions, errors and log lines into Failures(); main() installs it for every test.
void InstallRecordingSinks();
}  // namespace testsupport
