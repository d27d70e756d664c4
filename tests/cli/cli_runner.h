// Runs the built command-line tool (VRA_CLI) with arguments and collects its
// exit status, standard output and standard error.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/fixture.h"

namespace vra::testing {

struct RunResult {
    int status = -1;
    std::string out, err;
};

inline std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command line, its standard error going to a scratch file.
// The status is the exit status, or 128 + n when signal n ended it.
inline RunResult RunCommand(const std::string& commandLine) {
    TempFolder scratch;
    const std::string command = commandLine + " 2>" + Quote(scratch / "err.txt");
    RunResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, got);
    int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream err(scratch / "err.txt", std::ios::binary);
    std::stringstream text;
    text << err.rdbuf();
    r.err = text.str();
    return r;
}

inline RunResult RunCli(const std::vector<std::string>& args) {
    std::string command = Quote(VRA_CLI);
    for (const auto& a : args) command += " " + Quote(a);
    return RunCommand(command);
}

}  // namespace vra::testing
