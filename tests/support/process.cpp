/*
 * Runs programs for the tests with fork and execvpe, capturing their standard output and error
 * through pipes unless output is forwarded, and killing them at a timeout. The child's environment
 * is the current one with the names in options.set or options.removed dropped, then options.set
 * appended. A close-on-exec pipe tells the parent whether exec failed: the child writes errno
 * there only when exec returns. Further helpers wait until a process catches a signal, quote a
 * word for the shell, and run a shell line or the command-line tool.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace vra::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Drops each inherited entry whose name is set or removed, then appends options.set. For example,
// setting LANG leaves exactly one LANG entry.
std::vector<std::string> Environment(const ProcessOptions& options) {
    auto replaced = [&](std::string_view name) {
        for (const auto& [n, v] : options.set) {
            if (n == name) return true;
        }
        return std::find(options.removed.begin(), options.removed.end(), name) != options.removed.end();
    };
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!replaced(text.substr(0, text.find('=')))) env.emplace_back(text);
    }
    for (const auto& [name, value] : options.set) env.push_back(name + "=" + value);
    return env;
}

// The pointers point into texts, which must outlive them and not be resized. The trailing null
// ends the list, as exec requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

void CloseBoth(int fds[2]) {
    for (int i = 0; i < 2; ++i) {
        if (fds[i] >= 0) ::close(fds[i]);
        fds[i] = -1;
    }
}

// A death by signal is reported the way a shell does, as 128 + signal; for example, SIGKILL (9)
// gives status 137.
void Ended(RunResult& run, int waitStatus) {
    run.finished = true;
    if (WIFSIGNALED(waitStatus)) {
        run.signal = WTERMSIG(waitStatus);
        run.status = 128 + run.signal;
    } else {
        run.exitCode = WEXITSTATUS(waitStatus);
        run.status = run.exitCode;
    }
}

}  // namespace

RunResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options) {
    RunResult run;
    if (command.empty()) return run;
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = Environment(options);
    // argv and envp point into the local copies arguments and environment, which live until the
    // function returns.
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);

    int out[2] = {-1, -1}, err[2] = {-1, -1}, failed[2] = {-1, -1};
    // The failed pipe is always made; the out and err pipes only when output is captured.
    // O_CLOEXEC closes the child's write ends at a successful exec.
    if (::pipe2(failed, O_CLOEXEC) != 0 ||
        (!options.forwardOutput && (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0))) {
        CloseBoth(out);
        CloseBoth(err);
        CloseBoth(failed);
        return run;
    }
    // Timing starts before fork, so the elapsed time includes start-up.
    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe after a fork from here on.
        const int empty = ::open("/dev/null", O_RDONLY);
        // Standard input is /dev/null, so the child never waits for input.
        if (empty >= 0) ::dup2(empty, STDIN_FILENO);
        // Closes the extra descriptor only if it is not one of the three standard ones it was just
        // copied onto.
        if (empty > STDERR_FILENO) ::close(empty);
        if (!options.forwardOutput) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        // Reached only when execvpe returned, that is, when it failed. errno is sent to the parent
        // before the child exits with 127.
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(failed[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ::close(failed[1]);
    // The parent must close its copies of the write ends, or the reads below would never see end
    // of file.
    out[1] = err[1] = failed[1] = -1;
    // fork failed: the result stays not started.
    if (pid < 0) {
        CloseBoth(out);
        CloseBoth(err);
        CloseBoth(failed);
        return run;
    }
    int error = 0;
    // Blocks until exec succeeds, which closes the pipe and makes read return 0, or until the
    // child writes its errno.
    const bool execFailed = ::read(failed[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error);
    CloseBoth(failed);
    if (execFailed) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        CloseBoth(out);
        CloseBoth(err);
        return run;
    }
    run.started = true;
    // The callback gets the pid before any output is read, for example to send the child a signal.
    if (options.whenStarted) options.whenStarted(static_cast<int>(pid));

    // Reads both outputs until the program has ended and closed them (what a
    // program it started still holds open is not waited for).
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options.timeoutMs);
    bool ended = false;
    int waitStatus = 0;
    Clock::time_point endedAt;
    while (true) {
        // Checks without blocking whether the child has ended, recording the moment only once.
        if (!ended && ::waitpid(pid, &waitStatus, WNOHANG) == pid) {
            ended = true;
            endedAt = Clock::now();
        }
        const bool open = out[0] >= 0 || err[0] >= 0;
        // After the child ends, reading continues until both pipes are closed, but for at most 2
        // s, since a program the child started may still hold them.
        if (ended && (!open || Clock::now() - endedAt > std::chrono::seconds(2))) break;
        // The timeout applies only while the child runs. It is killed and reaped, and finished
        // stays false.
        if (!ended && Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &waitStatus, 0);
            CloseBoth(out);
            CloseBoth(err);
            run.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            return run;
        }
        // When output is forwarded, both descriptors are -1, so the loop only polls for the
        // child's end every 5 ms.
        if (!open) {
            ::usleep(5000);
            continue;
        }
        // poll ignores entries whose descriptor is negative, so a stream that is already closed
        // drops out. It waits at most 20 ms.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (::poll(fds, 2, 20) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                (i == 0 ? out[0] : err[0]) = -1;
            }
        }
    }
    CloseBoth(out);
    CloseBoth(err);
    run.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    // Fills finished, status, and either exitCode or signal, from the status reaped in the loop.
    Ended(run, waitStatus);
    return run;
}

namespace {

// The process has its own handler for the signal ("SigCgt" of /proc/PID/status).
bool Catches(int pid, int signal) {
    // The SigCgt line holds a hexadecimal mask in which bit signal-1 marks a caught signal. For
    // example, SIGTERM (15) is bit 14.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        try {
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
        } catch (const std::exception&) {
            // A value that cannot be read as hexadecimal counts as not caught.
            return false;
        }
    }
    return false;
}

}  // namespace

bool WaitUntilItCatches(int pid, int signal, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Checks every 50 ms, so a test can send a signal only once the program has installed its
    // handler.
    while (!Catches(pid, signal)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string Quote(const std::string& word) {
    std::string q = "'";
    // A quote inside the word closes the quoting, adds an escaped quote and reopens it: it's
    // becomes 'it'\''s'.
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

RunResult RunCommand(const std::string& commandLine, const ProcessOptions& options) {
    // The whole line is passed to /bin/sh -c, so words in it must be quoted with Quote.
    return RunProcess({"/bin/sh", "-c", commandLine}, options);
}

RunResult RunCli(const std::vector<std::string>& arguments) {
    // The command is VRA_CLI followed by the arguments, run with the default options.
    std::vector<std::string> command{VRA_CLI};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProcess(command);
}

}  // namespace vra::testing
