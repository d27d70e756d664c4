// research-assistant-cli: reads a game folder with the same core library as
// the window and prints what it finds, without a window.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace {

using vra::cli::Options;

struct Command {
    std::string_view name;
    int (*run)(const Options&);
    std::string_view summary;
};

// Every command of the tool; a new command is one line here and its own file.
constexpr Command kCommands[] = {
    {"catalogue", vra::cli::RunCatalogue, "print everything read from the game folder as one JSON object"},
    {"days", vra::cli::RunDays, "research time of a technology for a team"},
    {"rank", vra::cli::RunRank, "teams ranked by their research time for a technology"},
    {"schedule", vra::cli::RunSchedule, "which team researches what, slot by slot, to reach goals soonest"},
};

constexpr std::string_view kProgram = "research-assistant-cli";

void PrintUsage(std::ostream& out) {
    out << "Usage: " << kProgram << " --game-folder DIR COMMAND [ARGUMENTS...]\n"
        << "\n"
        << "Reads the Valdmark II game folder DIR (the folder holding db and config)\n"
        << "and runs COMMAND on what it finds.\n"
        << "\n"
        << "Commands:\n";
    for (const Command& c : kCommands) out << "  " << c.name << std::string(12 - c.name.size(), ' ') << c.summary << "\n";
    out << "\n"
        << "Options:\n"
        << "  --game-folder DIR  the game folder (required; before or after COMMAND)\n"
        << "  --help             show this text\n"
        << "\n"
        << "Exit status: 0 on success, 2 for bad arguments or a folder that is not a game folder.\n";
}

int UsageError(std::string_view message) {
    std::cerr << kProgram << ": " << message << " (see --help)\n";
    return vra::cli::kExitUsage;
}

// A game folder exists and holds db or config (any letter case).
bool CheckGameFolder(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        std::cerr << kProgram << ": game folder not found: " << path << "\n";
        return false;
    }
    vra::GameFolder folder(path);
    if (!folder.FolderExists("db") && !folder.FolderExists("config")) {
        std::cerr << kProgram << ": not a game folder (it has neither db nor config): " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string gameFolder;
    bool haveFolder = false;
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
        } else if (!options.command.empty()) {
            options.args.emplace_back(arg);  // the command's own arguments
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            return vra::cli::kExitOk;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + std::string(arg));
        } else {
            options.command = std::string(arg);
        }
    }
    if (options.command.empty()) return UsageError("no command given");
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (c.name == options.command) command = &c;
    }
    if (!command) return UsageError("unknown command " + options.command);
    if (!haveFolder || gameFolder.empty()) return UsageError("--game-folder DIR is required");
    if (!CheckGameFolder(gameFolder)) return vra::cli::kExitUsage;
    options.folder = vra::GameFolder(gameFolder);
    return command->run(options);
}
