// The commands of research-assistant-cli. main.cpp parses the options common
// to every command and dispatches through the table in main.cpp; each command
// lives in its own file, reads its own arguments from Options::args and
// describes them in its CommandHelp (cli/arguments.h), which `COMMAND --help`,
// the manual page and the shell completion are made from.
#pragma once

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "gamedata/catalogue.h"
#include "gamedata/game_folder.h"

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

// Runs a command; a CommandError it throws is one line on standard error
// ("research-assistant-cli: COMMAND: message") and status 2.
int Guarded(int (*run)(const Options&), const Options& options);

// The catalogue of the game folder; every game file that could not be used
// is named on standard error (one line each).
Catalogue LoadCatalogueTelling(const GameFolder& folder);

// catalogue_command.cpp: prints the whole catalogue as one JSON object.
int RunCatalogue(const Options& options);
extern const CommandHelp kCatalogueHelp;

// catalogue_command.cpp: the country tags, one a line.
int RunCountries(const Options& options);
extern const CommandHelp kCountriesHelp;

// research_commands.cpp: research time and team ranking.
int RunDays(const Options& options);
int RunRank(const Options& options);
extern const CommandHelp kDaysHelp;
extern const CommandHelp kRankHelp;

// schedule_command.cpp: which team researches what, slot by slot.
int RunSchedule(const Options& options);
extern const CommandHelp kScheduleHelp;

}  // namespace vra::cli
