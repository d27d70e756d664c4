// research-assistant-cli: reads a game folder with the same core library as
// the window and prints what it finds, without a window.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "formats/core_english.h"

namespace {

using vra::cli::CommandHelp;
using vra::cli::Options;

struct Command {
    std::string_view name;
    int (*run)(const Options&);
    std::string_view summary;
    const CommandHelp* help = nullptr;  // its arguments and options, for COMMAND --help
};

// Every command of the tool; a new command is one line here and its own file.
// The tool's --help, each command's --help, the manual page and the shell
// completion are all made from this table and the commands' CommandHelp.
constexpr Command kCommands[] = {
    {"catalogue", vra::cli::RunCatalogue, "print everything read from the game folder as one JSON object",
     &vra::cli::kCatalogueHelp},
    {"countries", vra::cli::RunCountries, "print the country tags, one a line", &vra::cli::kCountriesHelp},
    {"days", vra::cli::RunDays, "research time of a technology for a team", &vra::cli::kDaysHelp},
    {"rank", vra::cli::RunRank, "teams ranked by their research time for a technology", &vra::cli::kRankHelp},
    {"schedule", vra::cli::RunSchedule, "which team researches what, slot by slot, to reach goals soonest",
     &vra::cli::kScheduleHelp},
};

constexpr std::string_view kProgram = "research-assistant-cli";

void PrintUsage(std::ostream& out) {
    out << "Usage: " << kProgram << " --game-folder DIR COMMAND [OPTION...]\n"
        << "  or:  " << kProgram << " COMMAND --help\n"
        << "  or:  " << kProgram << " --help | --version\n"
        << "\n"
        << "Answers the questions of the Valdmark II Research Assistant on the command\n"
        << "line: reads the game folder DIR (the folder holding db and config) and runs\n"
        << "COMMAND on what it finds. COMMAND --help lists the command's options.\n"
        << "\n"
        << "Commands:\n";
    for (const Command& c : kCommands) vra::cli::PrintOptionLine(out, c.name, "", c.summary);
    out << "\n"
        << "Options:\n";
    vra::cli::PrintOptionLine(out, "--game-folder", "DIR", "the game folder (required; before or after COMMAND)");
    vra::cli::PrintOptionLine(out, "-h, --help", "", "show this text and exit");
    vra::cli::PrintOptionLine(out, "--version", "", "show the version and exit");
    out << "\n"
        << "Exit status:\n"
        << "  0 when the query was answered, also when it has no result (the output then\n"
        << "  says why); 1 when the output could not be written; 2 for bad usage: an\n"
        << "  unknown or missing option, a value out of its range, an unknown country,\n"
        << "  team or technology, or a folder that is not a game folder.\n";
}

void PrintVersion(std::ostream& out) {
    out << kProgram << " " << VRA_VERSION << "\n"
        << "Copyright (C) 2026 The Valdmark II Research Assistant developers\n"
        << "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        << "This is free software: you are free to change and redistribute it.\n"
        << "There is NO WARRANTY, to the extent permitted by law.\n";
}

void PrintCommandHelp(std::ostream& out, const Command& command) {
    if (command.help) {
        vra::cli::PrintCommandHelp(out, kProgram, command.name, *command.help);
    } else {
        out << "Usage: " << kProgram << " --game-folder DIR " << command.name << " [OPTION...]\n\n"
            << command.summary << "\n";
    }
}

int UsageError(std::string_view message) {
    std::cerr << kProgram << ": " << message << " (see --help)\n";
    return vra::cli::kExitUsage;
}

// The game folder can be read (vra::CheckGameFolder); otherwise says why.
bool GameFolderUsable(const std::string& path) {
    switch (vra::CheckGameFolder(path)) {
        case vra::GameFolderCheck::Usable:
            return true;
        case vra::GameFolderCheck::NotAFolder:
            std::cerr << kProgram << ": game folder not found: " << vra::OneLine(path) << "\n";
            return false;
        case vra::GameFolderCheck::NoGameFiles:
            std::cerr << kProgram << ": not a game folder (it has neither db nor config): " << vra::OneLine(path)
                      << "\n";
            return false;
    }
    return false;
}

// The output written, and written out: a full disk or a closed pipe (when
// SIGPIPE does not end the program first) is a failure with a word, not a
// success with the output lost.
int FinishOutput(int status) {
    const int earlier = errno;  // what a failed write of the command left
    errno = 0;
    std::cout.flush();
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
    if (!failed) return status;
    const int error = errno != 0 ? errno : earlier;
    std::cerr << kProgram << ": the output could not be written"
              << (error == ENOSPC  ? ": the disk is full"
                  : error == EPIPE ? ": the reading end was closed"
                  : error != 0     ? std::string(": ") + std::strerror(error)
                                   : std::string())
              << "\n";
    return vra::cli::kExitFailure;
}

int Run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    // The last resort: anything thrown and not handled below (memory running
    // out, a fault of the program) ends it with a word and status 1, not an
    // abort.
    std::set_terminate([] {
        std::fprintf(stderr, "research-assistant-cli: stopped by an unexpected error\n");
        std::_Exit(vra::cli::kExitFailure);
    });
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << kProgram << ": stopped: not enough memory\n";
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": stopped by an unexpected error: " << vra::OneLine(e.what()) << "\n";
    } catch (...) {
        std::cerr << kProgram << ": stopped by an unexpected error\n";
    }
    return vra::cli::kExitFailure;
}

namespace {

int Run(int argc, char** argv) {
    Options options;
    std::string gameFolder;
    bool haveFolder = false;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // --game-folder may stand before or after the command's name.
        if (arg == "--game-folder") {
            if (i + 1 >= argc) return UsageError("--game-folder needs a folder");
            gameFolder = argv[++i];
            haveFolder = true;
        } else if (arg.substr(0, 14) == "--game-folder=") {
            gameFolder = std::string(arg.substr(14));
            haveFolder = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;  // the tool's, or the command's when one is named
        } else if (!options.command.empty()) {
            options.args.emplace_back(arg);  // the command's own arguments
        } else if (arg == "--version") {
            PrintVersion(std::cout);
            return FinishOutput(vra::cli::kExitOk);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + std::string(arg));
        } else {
            options.command = std::string(arg);
        }
    }
    if (help && options.command.empty()) {
        PrintUsage(std::cout);
        return vra::cli::kExitOk;
    }
    if (options.command.empty()) return UsageError("no command given");
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (c.name == options.command) command = &c;
    }
    if (!command) return UsageError("unknown command " + options.command);
    if (help) {
        PrintCommandHelp(std::cout, *command);
        return vra::cli::kExitOk;
    }
    if (!haveFolder || gameFolder.empty()) return UsageError("--game-folder DIR is required");
    if (!GameFolderUsable(gameFolder)) return vra::cli::kExitUsage;
    options.folder = vra::GameFolder(gameFolder);
    return FinishOutput(command->run(options));
}

}  // namespace

namespace vra::cli {

Catalogue LoadCatalogueTelling(const GameFolder& folder) {
    Catalogue catalogue = LoadCatalogue(folder);
    for (const FileProblem& problem : catalogue.Problems) {
        std::cerr << kProgram << ": note: " << DescribeFileProblem(problem) << "\n";
    }
    return catalogue;
}

}  // namespace vra::cli
