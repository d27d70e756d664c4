// Runs a program as a separate process and collects how it ended and what it
// wrote, under a time limit; standard C++ and POSIX only. The window tests
// reach it with Qt strings through program_runner.h.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vra::testing {

struct RunResult {
    bool started = false;   // false: the program could not be run at all
    bool finished = false;  // false: still running at the time limit (then killed)
    int exitCode = -1;      // its exit status when it ended by itself
    int signal = 0;         // the signal that ended it, 0 when none did
    int status = -1;        // as a shell gives it: the exit status, or 128 + signal
    std::string out, err;   // standard output and error (empty when forwarded)
    long long milliseconds = 0;

    bool Crashed() const { return signal != 0; }
};

struct ProcessOptions {
    // Environment: this program's own, with these variables set and removed.
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> removed;
    // The run's output goes to this program's own standard output and error
    // instead of being collected.
    bool forwardOutput = false;
    // How long it may run once `whenStarted` has returned; then it is killed.
    int timeoutMs = 120000;
    // Called with the process id once it runs, before its output is read:
    // it may wait for the program or act on it, but not for its end.
    std::function<void(int pid)> whenStarted;
};

// Runs command[0] (looked up in PATH when it has no "/") with the rest as its
// arguments, standard input empty.
RunResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options = {});

// Waits, at most timeoutMs, until the process has its own handler for the
// signal (its start-up has installed it: the program is up). False when it
// never had one.
bool WaitUntilItCatches(int pid, int signal, int timeoutMs = 60000);

// A word quoted for the shell.
std::string Quote(const std::string& word);

// Runs a shell command line (for redirections and limits) with /bin/sh.
RunResult RunCommand(const std::string& commandLine, const ProcessOptions& options = {});

// Runs the built command-line tool with these arguments.
RunResult RunCli(const std::vector<std::string>& arguments);

}  // namespace vra::testing
