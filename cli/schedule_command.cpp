// The `schedule` command: which team of a country researches which technology,
// in which research slot and from which day, so that the goals and their
// prerequisites are all researched soonest.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/schedule_json.h"
#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "research/finish_date.h"
#include "research/schedule.h"

namespace vra::cli {

namespace {

void PrintHelp(std::ostream& out) {
    out << "Usage: research-assistant-cli --game-folder DIR schedule --country TAG --year TEXT\n"
           "         --month M --day D --slots S --goal ID [--goal ID ...] [OPTIONS]\n"
           "\n"
           "Plans which team of the country researches which technology, in which research\n"
           "slot and from which day, so that every goal and the prerequisites it needs are\n"
           "researched soonest: the earliest finish of the last goal first, then the\n"
           "smallest sum of all finish days, then the fewest teams. Every team researches\n"
           "one technology at a time, at most S technologies run on any day, and a\n"
           "technology starts on or after its prerequisite's finish. Each step takes the\n"
           "days the `days` command gives for its team and start date.\n"
           "\n"
           "Prerequisites: each technology needs the one required technology the game's\n"
           "files keep for it (of its `required` list, the technology defined just before\n"
           "it when that one is listed, else the last one listed); the other ids of a\n"
           "`required` list are not followed yet. The walk stops at a technology already\n"
           "researched or at an id that names no technology.\n"
           "\n"
           "Options:\n"
           "  --country TAG              the country whose teams research (required)\n"
           "  --year TEXT                start year, read as the window's year box reads it\n"
           "                             (required; 1850 to 999999 give a schedule)\n"
           "  --month M                  start month, 1 to 12 (required)\n"
           "  --day D                    start day, 1 to 30 (required)\n"
           "  --slots S                  research slots, 1 to 10 (required)\n"
           "  --goal ID                  a goal technology (required; one id each time,\n"
           "                             repeat the option for more; repeats are ignored)\n"
           "  --known ID                 a technology already researched (repeatable)\n"
           "  --blueprint-for ID         a technology the country holds a blueprint of; the\n"
           "                             blueprint bonus applies to it only (repeatable)\n"
           "  --only-available           a step's team must be available in the step's start\n"
           "                             year (the team list's date filter)\n"
           "  --budget N                 search steps, 1 to 999999999999 (default "
        << kDefaultScheduleBudget
        << ");\n"
           "                             the same inputs always give the same schedule\n"
           "  --blueprint-bonus TEXT     default: the value of db/misc.txt\n"
           "  --research-modifier TEXT   default: 1.00\n"
           "  --difficulty-adjustment TEXT  default: the third difficulty of db/difficulty.csv\n"
           "  --early-penalty TEXT       default: the value of db/misc.txt\n"
           "  --rocket-site TEXT         default: 0\n"
           "  --nuclear-reactor TEXT     default: 0\n"
           "                             (the modifier texts are read as the window reads\n"
           "                             its boxes)\n"
           "  --json                     print one JSON object (below)\n"
           "  --help                     show this text\n"
           "\n"
           "Output: one line per step in start order (slot, start date, finish date, days,\n"
           "technology, team), then the overall finish date and whether the schedule is\n"
           "proven optimal. With --json: {\"steps\": [{\"techId\", \"teamId\", \"slot\",\n"
           "\"start\": {\"year\", \"month\", \"day\"}, \"finish\": {...}, \"days\"}], \"finish\",\n"
           "\"totalDays\", \"optimal\", \"lowerBoundDays\", \"reason\"}.\n"
           "\n"
           "Without a schedule (a goal no team of the country can finish, a year below 1850,\n"
           "a research modifier of 0 ...) the text is \"No schedule: \" and the reason; the\n"
           "JSON has \"steps\": [] and the \"reason\". Notes (a repeated goal, a goal already\n"
           "researched, a prerequisite loop broken) go to standard error.\n"
           "\n"
           "Exit status: 0 with or without a schedule; 2 for an unknown country or\n"
           "technology or a bad option.\n";
}

std::vector<int> TechIds(const Catalogue& catalogue, const std::vector<std::string>& texts) {
    std::vector<int> ids;
    for (const std::string& text : texts) ids.push_back(catalogue.TechAt(FindTech(catalogue, text)).Id);
    return ids;
}

int Schedule(const Options& command) {
    const ArgumentList options(
        command.args, [] {
            std::set<std::string> valued = {"--country", "--year", "--month", "--day", "--slots", "--budget"};
            valued.insert(kModifierOptions.begin(), kModifierOptions.end());
            return valued;
        }(),
        {"--only-available", "--json"}, {"--goal", "--known", "--blueprint-for"});
    ScheduleProblem problem;
    const std::string country = options.Required("--country");
    problem.yearText = Utf8ToCp1252(options.Required("--year"));
    problem.month = static_cast<int>(IntegerOption(options, "--month", 1, 12, 1, true));
    problem.day = static_cast<int>(IntegerOption(options, "--day", 1, 30, 1, true));
    problem.slots = static_cast<int>(IntegerOption(options, "--slots", kMinScheduleSlots, kMaxScheduleSlots, 1, true));
    problem.budget = IntegerOption(options, "--budget", 1, kMaxScheduleBudget, kDefaultScheduleBudget, false);
    problem.onlyAvailable = options.Flag("--only-available");
    if (options.Values("--goal").empty()) throw CommandError{"missing option --goal"};

    const Catalogue catalogue = LoadCatalogue(command.folder);
    problem.countryTag = FindCountry(catalogue, country);
    problem.goalIds = TechIds(catalogue, options.Values("--goal"));
    problem.knownIds = TechIds(catalogue, options.Values("--known"));
    problem.blueprintTechIds = TechIds(catalogue, options.Values("--blueprint-for"));
    problem.modifiers = ReadModifierOptions(catalogue, options);

    const ScheduleResult r = ComputeSchedule(catalogue, problem);
    for (const std::string& note : r.notes) std::cerr << "Note: " << Cp1252ToUtf8(note) << "\n";

    if (options.Flag("--json")) {
        std::cout << ScheduleJson(r).dump() << "\n";
        return kExitOk;
    }
    const MonthNameList months = MonthNames(catalogue.Localisation);
    for (const ScheduleStep& s : r.steps) std::cout << Cp1252ToUtf8(ScheduleStepLine(catalogue, s, months)) << "\n";
    std::cout << Cp1252ToUtf8(ScheduleSummaryLine(r, months)) << "\n";
    return kExitOk;
}

}  // namespace

int RunSchedule(const Options& options) {
    for (const std::string& arg : options.args) {
        if (arg == "--help" || arg == "-h") {
            PrintHelp(std::cout);
            return kExitOk;
        }
    }
    return Guarded(Schedule, options);
}

}  // namespace vra::cli
