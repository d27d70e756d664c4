// The `schedule` command: which team of a country researches which technology,
// in which research slot and from which day, so that the goals and their
// prerequisites are all researched soonest.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "formats/core_english.h"
#include "formats/schedule_json.h"
#include "formats/schedule_text.h"
#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "research/finish_date.h"
#include "research/schedule.h"

namespace vra::cli {

namespace {

// Entries with a trailing true are the ones the help calls repeatable, --goal, --known and
// --blueprint-for, read with Values; the table order is the help order, ending with the six shared
// modifier texts and --json.
constexpr OptionSpec kScheduleOptions[] = {
    {"--country", "TAG", "the country whose teams research, any letter case (required)"},
    {"--year", "TEXT",
     "start year, read as the window's year box reads it; a schedule needs 1850 to 999999 (required)"},
    {"--month", "M", "start month, 1 to 12 (required)"},
    {"--day", "D", "start day, 1 to 30 (required)"},
    {"--slots", "S", "research slots, 1 to 10 (required)"},
    {"--goal", "ID", "a goal technology (required; one id each time, repeat the option for more; repeats are ignored)",
     true},
    {"--known", "ID", "a technology already researched (repeatable)", true},
    {"--blueprint-for", "ID",
     "a technology the country holds a blueprint of; the blueprint bonus applies to it only "
     "(repeatable)",
     true},
    {"--only-available", "", "a step's team must be available in the step's start year (the team list's date filter)"},
    {"--budget", "N",
     "search steps, 1 to 999999999999 (default 2000000); the same inputs always give the same "
     "schedule"},
    kModifierTextOptions[0],
    kModifierTextOptions[1],
    kModifierTextOptions[2],
    kModifierTextOptions[3],
    kModifierTextOptions[4],
    kModifierTextOptions[5],
    kJsonOption,
};
// Ties the default named in the --budget help text to the constant; changing one without the other
// stops the build.
static_assert(kDefaultScheduleBudget == 2000000, "the help text names the default budget");

}  // namespace

// Shown by schedule --help and used for the manual page and the completion; its option table is
// the one Schedule parses with.
const CommandHelp kScheduleHelp{
    "--country TAG --year TEXT --month M --day D --slots S --goal ID [--goal ID ...] [OPTION...]",
    "Plans which team of the country researches which technology, in which research\n"
    "slot and from which day, so that every goal and the prerequisites it needs are\n"
    "researched soonest: the earliest finish of the last goal first, then the\n"
    "smallest sum of all finish days, then the fewest teams. Every team researches\n"
    "one technology at a time, at most S technologies run on any day, and a\n"
    "technology starts on or after the finish of each of its prerequisites, and\n"
    "by December 30, 999999 (it may finish later). Each step takes the days the\n"
    "`days` command gives for its team and start date.\n"
    "\n"
    "Prerequisites: a technology's `required` list in the game's files means all\n"
    "of its technologies. The walk stops at a technology already researched or at\n"
    "an id that names no technology (a component's id names none), which counts\n"
    "as researched. A loop in the lists (a modded game) is broken by one rule:\n"
    "walking from the goals in goal order, depth first, each list in file order,\n"
    "the id that closes a loop on the current path is dropped, with a note.\n"
    "\n"
    "Output: one line per step in start order (slot, start date, finish date, days,\n"
    "technology, team), then the overall finish date and what is proven:\n"
    "\"optimal\" (the finish, then the sum of finish days and the teams),\n"
    "\"earliest possible finish\" (the finish only), else \"within N% of the best\n"
    "possible\". --json prints {\"steps\": [{\"techId\", \"teamId\", \"slot\",\n"
    "\"start\": {\"year\", \"month\", \"day\"}, \"finish\": {...}, \"days\"}], \"finish\",\n"
    "\"totalDays\", \"optimal\", \"finishOptimal\", \"lowerBoundDays\", \"reason\"}\n"
    "(\"optimal\": the whole order is proven; \"finishOptimal\": no schedule\n"
    "finishes earlier). Without a schedule\n"
    "the text is \"No schedule: \" and the reason, the JSON has \"steps\": [] and the\n"
    "\"reason\". Notes (a repeated goal, a goal already researched, a prerequisite\n"
    "loop broken) go to standard error. Exit status: 0 with or without a schedule;\n"
    "2 for an unknown country or technology or a bad option.",
    kScheduleOptions};

namespace {

// Each text goes through FindTech, so an unknown id or a component's id stops the command with
// CommandError; the position found is turned back into the catalogue's id. Duplicates are kept in
// order and passed on to ComputeSchedule.
std::vector<int> TechIds(const Catalogue& catalogue, const std::vector<std::string>& texts) {
    std::vector<int> ids;
    for (const std::string& text : texts) ids.push_back(catalogue.TechAt(FindTech(catalogue, text)).Id);
    return ids;
}

// Every option is read and range-checked before the catalogue is loaded, so a usage fault costs no
// file reading; the ids are resolved only once the catalogue exists.
int Schedule(const Options& command) {
    const ArgumentList options(command.args, kScheduleOptions);
    ScheduleProblem problem;
    const std::string country = options.Required("--country");
    problem.yearText = Utf8ToCp1252(options.Required("--year"));
    // Unlike days and rank, month and day stay 1-based here: --month 7 is stored as 7.
    problem.month = options.Integer("--month", 1, 12, 1, true);
    problem.day = options.Integer("--day", 1, 30, 1, true);
    problem.slotCount = options.Integer("--slots", kMinScheduleSlots, kMaxScheduleSlots, 1, true);
    // A long integer, since the bound of 999999999999 is beyond a 32-bit int; when absent it takes
    // kDefaultScheduleBudget.
    problem.budget = options.LongInteger("--budget", 1, kMaxScheduleBudget, kDefaultScheduleBudget, false);
    problem.onlyAvailable = options.Flag("--only-available");
    // --goal is repeatable and read with Values, so its absence is checked here, still before any
    // file is read.
    if (options.Values("--goal").empty()) throw CommandError{"missing option --goal"};

    const Catalogue catalogue = LoadCatalogueTelling(command.folder);
    problem.countryTag = FindCountry(catalogue, country);
    // Goals, known technologies and blueprint technologies are resolved the same way; an absent
    // --known or --blueprint-for gives an empty vector.
    problem.goalIds = TechIds(catalogue, options.Values("--goal"));
    problem.knownIds = TechIds(catalogue, options.Values("--known"));
    problem.blueprintTechIds = TechIds(catalogue, options.Values("--blueprint-for"));
    problem.modifiers = ReadModifierOptions(catalogue, options);

    // Notes go to standard error before any output, so standard output holds only the JSON object
    // or the schedule lines.
    const ScheduleResult r = ComputeSchedule(catalogue, problem);
    for (const ScheduleNote& note : r.notes) std::cerr << "Note: " << Cp1252ToUtf8(ScheduleNoteText(note)) << "\n";

    if (options.Flag("--json")) {
        std::cout << ScheduleJson(r).dump() << "\n";
        return kExitOk;
    }
    const MonthNameList months = MonthNames(catalogue.Localisation);
    // The formatters build lines in Windows-1252 and they are converted to UTF-8 only at output;
    // with no steps this loop prints nothing and the summary line alone follows.
    for (const ScheduleStep& s : r.steps) std::cout << Cp1252ToUtf8(ScheduleStepLine(catalogue, s, months)) << "\n";
    std::cout << Cp1252ToUtf8(ScheduleSummaryLine(r, months)) << "\n";
    return kExitOk;
}

}  // namespace

// Runs through Guarded, so a CommandError from an option or a lookup ends with status 2.
int RunSchedule(const Options& options) { return Guarded(Schedule, options); }

}  // namespace vra::cli
