#pragma once
#include <chrono>
#include <optional>
#include <sys/types.h>
#include <vector>
#include <wx/string.h>

// One run of a program found on PATH, started with an argument vector (no shell ever reads the
// arguments, so a file name full of ';', '$' or quotes is just a name) and not waited for.
// Its standard input is /dev/null; its output goes where ours goes. Destroying the object
// neither waits for nor stops the program.
class ExternalProgram {
public:
    ExternalProgram() = default;
    ExternalProgram(const ExternalProgram&) = delete;
    ExternalProgram& operator=(const ExternalProgram&) = delete;

    // Starts `program` (a name looked up on PATH, or a path) with these arguments; false when it
    // could not be started (not found, not executable) or an earlier run is still going.
    bool Start(const wxString& program, const std::vector<wxString>& arguments);
    // Whether the last program started has not ended yet; collects its exit status once it has.
    bool IsRunning();
    // The exit code of the program once it has ended (128 + the signal number when a signal ended
    // it); nothing while it runs or when none was started.
    std::optional<int> ExitStatus();
    // Waits until the program ends or the time is up: its exit status, or nothing while it still
    // runs (or when none was started).
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);

    // The program's file when `name` is found in a folder of PATH, else empty.
    static wxString FindOnPath(const wxString& name);

private:
    pid_t m_pid = 0;  // 0: nothing running
    std::optional<int> m_exitStatus;
};
