/*
 * Runs a child process through posix_spawnp and follows it by polling. IsRunning is the one place
 * that reaps the child, and Start, ExitStatus and WaitForExit all go through it. m_pid stays
 * non-zero from a successful start until waitpid reports the end, which is also when m_exitStatus
 * is filled.
 */
#include "corekit/ui/ExternalProgram.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

extern char** environ;

bool ExternalProgram::Start(const wxString& program, const std::vector<wxString>& arguments) {
    if (IsRunning()) return false;
    std::vector<std::string> texts;
    texts.push_back(program.utf8_string());
    for (const wxString& argument : arguments) texts.push_back(argument.utf8_string());
    std::vector<char*> argv;
    // These pointers lead into the strings' own buffers, so they are taken only once texts has its
    // final size: a later push_back could move the strings and leave argv dangling.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH and reports a program that could not be executed.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    m_exitStatus.reset();
    if (failed) return false;
    m_pid = pid;
    return true;
}

bool ExternalProgram::IsRunning() {
    if (m_pid == 0) return false;
    int status = 0;
    pid_t reaped;
    do reaped = waitpid(m_pid, &status, WNOHANG);
    while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return true;
    // An exit with code 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    if (reaped == m_pid) m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    m_pid = 0;  // ended, or no longer ours to wait for
    return false;
}

std::optional<int> ExternalProgram::ExitStatus() {
    if (IsRunning()) return std::nullopt;
    return m_exitStatus;
}

std::optional<int> ExternalProgram::WaitForExit(std::chrono::milliseconds limit) {
    // The steady clock keeps the limit true when the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (IsRunning()) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        wxMilliSleep(5);
    }
    return m_exitStatus;
}

wxString ExternalProgram::FindOnPath(const wxString& name) {
    wxString path;
    if (name.empty() || name.Contains("/") || !wxGetEnv("PATH", &path)) return {};
    for (const wxString& folder : wxStringTokenize(path, ":", wxTOKEN_STRTOK)) {
        const wxString file = wxFileName(folder, name).GetFullPath();
        if (wxFileName::IsFileExecutable(file) && !wxFileName::DirExists(file)) return file;
    }
    return {};
}
