// The `days` and `rank` commands: the finish date of one team, and the
// fastest-team search over a country's team list, as the window computes them.
#include <array>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "formats/core_english.h"
#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "gamedata/game_folder.h"
#include "gamedata/numbers.h"
#include "research/finish_date.h"
#include "research/modifiers.h"
#include "research/ranking.h"
#include "research/team_comparison.h"
#include "research/team_list.h"

namespace vra::cli {

namespace {

using Json = nlohmann::ordered_json;

// The options both commands take: the country, the technology, the start
// date and the modifiers, read as the window reads its boxes.
constexpr OptionSpec kCountryOption{"--country", "TAG", "the country's tag, any letter case (required)"};
constexpr OptionSpec kTechOption{"--tech", "ID", "the technology's id (required)"};
// Month and day are given 1-based and stored 0-based by ReadCommonArguments; the day range stops
// at 30, not 31.
constexpr OptionSpec kDateOptions[] = {
    {"--year", "TEXT", "start year, read as the year box reads it; a result needs 1850 to 999999 (required)"},
    {"--month", "M", "start month, 1 to 12 (required)"},
    {"--day", "D", "start day, 1 to 30 (required)"},
    {"--hour", "H", "start hour, 0 to 23 (default 0)"},
};
// The blueprint flag comes first, then the six shared text options in their shared order, so the
// help lists them as the other commands do.
constexpr OptionSpec kModifierOptions[] = {
    {"--blueprint", "", "the country holds a blueprint of the technology (default: none)"},
    kModifierTextOptions[0],
    kModifierTextOptions[1],
    kModifierTextOptions[2],
    kModifierTextOptions[3],
    kModifierTextOptions[4],
    kModifierTextOptions[5],
};

// The options of one command: its own, in help order, around the common ones.
template <size_t Own, size_t More>
constexpr std::array<OptionSpec, 2 + Own + std::size(kDateOptions) + std::size(kModifierOptions) + More> CommandOptions(
    const OptionSpec (&own)[Own], const OptionSpec (&more)[More]) {
    // The size is fixed at compile time: for days, 2 + 1 own + 4 date + 7 modifier + 2 more gives
    // 16 slots, and the loops below fill each slot exactly once, in help order.
    std::array<OptionSpec, 2 + Own + std::size(kDateOptions) + std::size(kModifierOptions) + More> all{};
    size_t i = 0;
    all[i++] = kCountryOption;
    all[i++] = kTechOption;
    for (const OptionSpec& o : own) all[i++] = o;
    for (const OptionSpec& o : kDateOptions) all[i++] = o;
    for (const OptionSpec& o : kModifierOptions) all[i++] = o;
    for (const OptionSpec& o : more) all[i++] = o;
    return all;
}

constexpr OptionSpec kDaysOwn[] = {{"--team", "ID", "the team's id: a team of the country (required)"}};
constexpr OptionSpec kDaysMore[] = {
    {"--breakdown", "", "add the days of each component"},
    kJsonOption,
};
// Built at compile time, so kDaysHelp and the ArgumentList in Days use one and the same table.
constexpr auto kDaysOptions = CommandOptions(kDaysOwn, kDaysMore);

// Only ranks 1 to 3 exist; ReadCommonArguments does not read this option, Rank reads it itself.
constexpr OptionSpec kRankOwn[] = {{"--rank", "R", "the rank searched for: 1 fastest, 2 second, 3 third (required)"}};
constexpr OptionSpec kRankMore[] = {
    {"--only-available", "", "list only the teams active in the start year, as the window's tick box does"},
    kJsonOption,
};
constexpr auto kRankOptions = CommandOptions(kRankOwn, kRankMore);

// The start date and the other arguments checked before the game folder is
// read: month 1..12, day 1..30, hour 0..23, the technology's id.
struct CommonArguments {
    std::string country;
    std::string tech;
    std::string yearText;  // Windows-1252, read as the year box is read
    // Zero-based list positions: --month 7 is stored as 6 and --day 1 as 0; the hour is its own
    // position, 0 to 23.
    int monthPosition = 0;
    int dayPosition = 0;
    int hourPosition = 0;
};

// Reads only the command line, so a missing or out-of-range option is reported before the game
// folder is read; country and technology stay text until the catalogue can resolve them.
CommonArguments ReadCommonArguments(const ArgumentList& options) {
    CommonArguments a;
    a.country = options.Required("--country");
    a.tech = options.Required("--tech");
    // The year stays text in the catalogue's encoding; its range is not checked here but by the
    // computation that reads it.
    a.yearText = Utf8ToCp1252(options.Required("--year"));
    a.monthPosition = options.Integer("--month", 1, 12, 1, true) - 1;
    a.dayPosition = options.Integer("--day", 1, 30, 1, true) - 1;
    a.hourPosition = options.Integer("--hour", 0, 23, 0, false);
    return a;
}

// Technology, start date and modifiers as the window would hold them.
RecalcInputs CommonInputs(const Catalogue& catalogue, const CommonArguments& a, const ArgumentList& options) {
    // Needs the loaded catalogue to turn the id into a position; the team is left to the caller,
    // since days names one and rank takes it from the team list.
    RecalcInputs in;
    in.techPosition = FindTech(catalogue, a.tech);
    in.yearText = a.yearText;
    in.monthPosition = a.monthPosition;
    in.dayPosition = a.dayPosition;
    in.hourPosition = a.hourPosition;
    // Modifiers not given keep their fresh-start texts.
    in.modifiers = ReadModifierOptions(catalogue, options);
    return in;
}

std::string Utf8(const std::string& bytes) { return Cp1252ToUtf8(bytes); }

// The breakdown's rows as the tool's table: a heading, one line per
// component (number, type, figures, days, name) and the total of the days.
void PrintBreakdown(std::ostream& out, const ResearchBreakdown& b) {
    // Each fixed-width row is formatted into this buffer; the component's name is written through
    // the stream after it, so names of any length go out whole.
    char line[256];
    std::snprintf(line, sizeof line, "%-4s %-24s %5s %6s %10s %10s %8s %6s\n", "#", "type", "diff", "points",
                  "specialist", "site bonus", "rate", "days");
    out << line;
    int number = 0;
    // Rows flagged total carry only the summed days and get no number, so the numbering counts
    // components alone.
    for (const BreakdownRow& row : BreakdownRows(b)) {
        if (row.total) {
            std::snprintf(line, sizeof line, "%-4s %-24s %5s %6s %10s %10s %8s %6d\n", "", "total", "", "", "", "", "",
                          row.days);
            out << line;
            continue;
        }
        // Kept in a named string so its c_str stays valid for the whole snprintf call.
        const std::string type = Utf8(row.type);
        // ++number numbers the components from 1; the site bonus shows one decimal and the rate
        // four.
        std::snprintf(line, sizeof line, "%-4d %-24s %5d %6d %10s %10s %8s %6d  ", ++number, type.c_str(),
                      row.difficulty, row.points, row.specialist ? "yes" : "no", FormatFixed(row.siteBonus, 1).c_str(),
                      FormatFixed(row.rate, 4).c_str(), row.days);
        out << line << Utf8(row.name) << "\n";
    }
}

// Only component rows go into the array; the total row is left out.
Json BreakdownJson(const ResearchBreakdown& b) {
    Json components = Json::array();
    for (const BreakdownRow& row : BreakdownRows(b)) {
        if (row.total) continue;
        components.push_back({{"name", Utf8(row.name)},
                              {"type", Utf8(row.type)},
                              {"difficulty", row.difficulty},
                              {"points", row.points},
                              {"specialist", row.specialist},
                              {"siteBonus", row.siteBonus},
                              {"rate", row.rate},
                              {"days", row.days}});
    }
    return components;
}

// The team of the given id among the country's own (its whole list,
// unfiltered); a team of another country or an unknown id is a usage fault.
int FindTeam(const Catalogue& catalogue, const std::string& tag, const std::string& idText) {
    // First looks through the country's whole list, unfiltered by availability; only when that
    // fails is every team searched, so a known id of another country gets a message naming its
    // owner. Text that is not a strict integer is an unknown team.
    const auto id = StrictInteger(idText);
    if (id) {
        for (int position : CountryTeamPositions(catalogue.TechTeams, tag, false, 0))
            if (catalogue.TeamAt(position).Id == *id) return position;
        for (const TechTeam& t : catalogue.TechTeams)
            if (t.Id == *id)
                throw CommandError{"team " + idText + " belongs to " + Utf8(t.CountryTag) + ", not " + Utf8(tag)};
    }
    throw CommandError{"unknown team " + idText};
}

// Arguments are checked first, then the catalogue is loaded and country, team and technology are
// resolved against it; any lookup that fails throws CommandError, which RunDays turns into status
// 2.
int Days(const Options& command) {
    const ArgumentList options(command.args, kDaysOptions);
    const CommonArguments common = ReadCommonArguments(options);
    const std::string teamText = options.Required("--team");

    // Loading writes a note on standard error for each game file it could not use, then goes on.
    const Catalogue catalogue = LoadCatalogueTelling(command.folder);
    const std::string tag = FindCountry(catalogue, common.country);
    const int team = FindTeam(catalogue, tag, teamText);

    RecalcInputs in = CommonInputs(catalogue, common, options);
    in.teamPosition = team;
    const RecalcResult r = ComputeFinish(catalogue, in);
    // Only a finish date makes a result; otherwise the withdrawal says why and the label stays
    // empty.
    const bool shown = r.finish.has_value();
    const std::string label =
        shown ? FinishedLabel(*r.finish, r.lastResultDays, MonthNames(catalogue.Localisation)) : "";

    // The JSON object always has the same keys, null where there is no value, so readers need not
    // test for them; --breakdown adds components, an empty array when there is no result.
    if (options.Flag("--json")) {
        Json j;
        j["modelDays"] = r.modelDays ? Json(*r.modelDays) : Json(nullptr);
        j["days"] = r.lastResultDays;
        j["label"] = Utf8(label);
        j["finish"] = r.finish ? Json{{"year", r.finish->Year}, {"month", r.finish->Month}, {"day", r.finish->Day}}
                               : Json(nullptr);
        if (options.Flag("--breakdown")) j["components"] = shown ? BreakdownJson(r.breakdown) : Json::array();
        j["reason"] = shown ? Json(nullptr) : Json(WithdrawalText(r.withdrawal));
        std::cout << j.dump() << "\n";
        return kExitOk;
    }
    // No result is still an answer: the text says why and the status stays 0.
    if (!shown) {
        std::cout << "No result: " << WithdrawalText(r.withdrawal) << "\n";
        return kExitOk;
    }
    std::cout << Utf8(label) << "\n";
    if (options.Flag("--breakdown")) PrintBreakdown(std::cout, r.breakdown);
    return kExitOk;
}

// Like Days, but instead of one named team it runs the window's fastest-team search over the
// country's team list and reports which team the search selects.
int Rank(const Options& command) {
    const ArgumentList options(command.args, kRankOptions);
    const CommonArguments common = ReadCommonArguments(options);
    const int rank = options.Integer("--rank", 1, 3, 1, true);

    const Catalogue catalogue = LoadCatalogueTelling(command.folder);
    const std::string tag = FindCountry(catalogue, common.country);
    RecalcInputs in = CommonInputs(catalogue, common, options);

    // The team list as the window fills it for the country, its first entry
    // selected; then the search of the button of that rank.
    const std::vector<int> listed =
        CountryTeamPositions(catalogue.TechTeams, tag, options.Flag("--only-available"), ReadWholeNumber(in.yearText));
    // As in the window, the first listed team is selected before the search; with an empty list
    // in.teamPosition keeps its default.
    if (!listed.empty()) in.teamPosition = listed.front();
    std::optional<int> selected = in.teamPosition;

    const FastestTeamSearch search = SearchFastestTeam(catalogue, in, listed, rank);
    std::optional<int> found;  // the team the search selects
    // selectListPosition indexes the listed vector, so it is mapped back to a catalogue position:
    // list position 2 of {14, 30, 7} selects team position 7.
    if (search.performed && search.outcome.selectListPosition)
        found = listed[static_cast<size_t>(*search.outcome.selectListPosition)];
    // A team found by the search replaces the preselected one; otherwise the preselection stays.
    if (found) selected = found;
    // search.days and the ranks run parallel to listed, index by index, which the JSON loop below
    // relies on.
    const std::vector<int> ranks = search.performed ? TeamRanks(search.days) : std::vector<int>{};
    // The technology's components, used only to count each team's specialist components in the
    // JSON.
    const auto components = TechComponents(catalogue.Techs, in.techPosition);
    std::string messageText;
    if (search.performed) {
        std::vector<std::string> names;
        // Names are gathered in list order, so the message can name a team by its list position.
        for (int position : listed) names.push_back(catalogue.TeamAt(position).Name);
        messageText = FastestTeamMessageText(search.outcome, names, catalogue.TechAt(in.techPosition).Name,
                                             MonthNames(catalogue.Localisation));
    }
    const bool message = !messageText.empty();

    if (options.Flag("--json")) {
        Json teams = Json::array();
        // Every listed team is written even when the search did not run; its days and rank are
        // then null.
        for (size_t i = 0; i < listed.size(); ++i) {
            const TechTeam& t = catalogue.TeamAt(listed[i]);
            teams.push_back(Json{{"id", t.Id},
                                 {"name", Utf8(t.Name)},
                                 {"days", search.performed ? Json(search.days[i]) : Json(nullptr)},
                                 {"rank", search.performed ? Json(ranks[i]) : Json(nullptr)},
                                 {"specialists", SpecialistComponentCount(components, t)}});
        }
        Json j;
        j["performed"] = search.performed;
        j["teams"] = std::move(teams);
        j["selectedTeamId"] = selected ? Json(catalogue.TeamAt(*selected).Id) : Json(nullptr);
        j["message"] = message ? Json(Utf8(messageText)) : Json(nullptr);
        j["reason"] = search.performed ? Json(nullptr) : Json(WithdrawalText(search.withdrawal));
        std::cout << j.dump() << "\n";
        return kExitOk;
    }
    // Text output: no search means No result and why, still with status 0.
    if (!search.performed) {
        std::cout << "No result: " << WithdrawalText(search.withdrawal) << "\n";
        return kExitOk;
    }
    if (message) std::cout << Utf8(messageText) << "\n";
    // found is empty when the search ran but chose no team, as when no team holds the requested
    // rank.
    if (found) {
        const TechTeam& t = catalogue.TeamAt(*found);
        std::cout << "Selected team: " << t.Id << " " << Utf8(t.Name) << "\n";
    } else {
        std::cout << "Selected team: unchanged\n";
    }
    return kExitOk;
}

}  // namespace

// Only CommandError is caught, as a usage fault; any other exception passes up to main, which
// reports it with status 1.
int Guarded(int (*run)(const Options&), const Options& options) {
    try {
        return run(options);
    } catch (const CommandError& e) {
        std::cerr << "research-assistant-cli: " << options.command << ": " << e.message << "\n";
        return kExitUsage;
    }
}

// Both commands run through Guarded, so a bad country, team or technology ends with status 2.
int RunDays(const Options& options) { return Guarded(Days, options); }
int RunRank(const Options& options) { return Guarded(Rank, options); }

// Its usage line and text feed COMMAND --help, the manual page and the shell completion, and its
// option table is the one Days parses with.
const CommandHelp kDaysHelp{"--country TAG --team ID --tech ID --year TEXT --month M --day D [OPTION...]",
                            "Prints when the team finishes the technology, as the window's result label\n"
                            "shows it (\"Finished on July 9, 1938 (188 days)\"), or \"No result: \" and why\n"
                            "there is none. --json prints {\"modelDays\", \"days\", \"label\", \"finish\",\n"
                            "\"reason\"}, and \"components\" with --breakdown. The modifiers are read as the\n"
                            "window reads its text boxes; one not given has the value of a fresh start.",
                            kDaysOptions};

const CommandHelp kRankHelp{"--country TAG --tech ID --rank R --year TEXT --month M --day D [OPTION...]",
                            "Runs the fastest-team search of the window's \"Find ... Tech Team\" buttons over\n"
                            "the country's team list, its first team selected. Prints the search's message\n"
                            "if it has one, then \"Selected team: ID NAME\", or \"Selected team: unchanged\"\n"
                            "when no team has that rank; \"No result: \" and why when the search does not\n"
                            "run. --json prints {\"performed\", \"teams\", \"selectedTeamId\", \"message\",\n"
                            "\"reason\"}.",
                            kRankOptions};

}  // namespace vra::cli
