// The commands of research-assistant-cli. main.cpp parses the options common
// to every command and dispatches through the table in main.cpp; each command
// lives in its own file and reads its own arguments from Options::args.
#pragma once

#include <string>
#include <vector>

#include "gamedata/gamefolder.h"

namespace vra::cli {

struct Options {
    GameFolder folder;              // --game-folder, already checked to be a game folder
    std::string command;            // the command's name
    std::vector<std::string> args;  // everything after the command's name
};

// Exit statuses of every command.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;  // bad arguments, no game folder, command not available

// catalogue_command.cpp: prints the whole catalogue as one JSON object.
int RunCatalogue(const Options& options);

// research_commands.cpp: research time and team ranking.
int RunDays(const Options& options);
int RunRank(const Options& options);

// schedule_command.cpp: which team researches what, slot by slot.
int RunSchedule(const Options& options);

}  // namespace vra::cli
