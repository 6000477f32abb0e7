#pragma once
// Runs this test program again as a child process on folders of its own, so that each run is a
// whole start and exit of the program: the child's output is collected in a file, and a child
// that outlives its time is killed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"

extern char** environ;

namespace usabletest {

struct ChildResult {
    bool finished = false;  // false: killed at the time limit
    int status = -1;        // exit status when it finished
    std::string output;
};

// The running program's own file.
inline std::string SelfPath() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// This program with the arguments, its environment changed by `env`, stdout and stderr into
// outputFile; polls for its end until the limit.
inline ChildResult RunSelf(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                           const std::string& outputFile, std::chrono::seconds limit) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line(*entry);
        const size_t equals = line.find('=');
        if (equals != std::string::npos) merged[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const auto& [name, value] : env) merged[name] = value;
    std::vector<std::string> envLines;
    for (const auto& [name, value] : merged) envLines.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& line : envLines) envp.push_back(line.data());
    envp.push_back(nullptr);

    const std::string self = SelfPath();
    std::vector<std::string> argStrings{self};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    ChildResult result;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.output = "could not start " + self;
        return result;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.output = testsupport::ReadBytes(outputFile) + "\n(killed at the time limit)";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.finished = true;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.output = testsupport::ReadBytes(outputFile);
    return result;
}

}  // namespace usabletest
