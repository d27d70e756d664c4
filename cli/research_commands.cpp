// The `days` and `rank` commands: the finish date of one team, and the
// fastest-team search over a country's team list, as the window computes them.
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "gamedata/gamefolder.h"
#include "gamedata/numbers.h"
#include "research/finish_date.h"
#include "research/modifiers.h"
#include "research/ranking.h"
#include "research/team_list.h"

namespace vra::cli {

namespace {

using Json = nlohmann::ordered_json;

// The start date and the other arguments checked before the game folder is
// read: month 1..12, day 1..30, hour 0..23, the technology's id.
struct CommonArguments {
    std::string country;
    std::string tech;
    std::string yearText;  // Windows-1252, read as the year box is read
    int monthPosition = 0;
    int dayPosition = 0;
    int hourPosition = 0;
};

CommonArguments ReadCommonArguments(const ArgumentList& options) {
    CommonArguments a;
    a.country = options.Required("--country");
    a.tech = options.Required("--tech");
    a.yearText = Utf8ToCp1252(options.Required("--year"));
    a.monthPosition = static_cast<int>(IntegerOption(options, "--month", 1, 12, 1, true)) - 1;
    a.dayPosition = static_cast<int>(IntegerOption(options, "--day", 1, 30, 1, true)) - 1;
    a.hourPosition = static_cast<int>(IntegerOption(options, "--hour", 0, 23, 0, false));
    return a;
}

// Technology, start date and modifiers as the window would hold them.
RecalcInputs CommonInputs(const Catalogue& catalogue, const CommonArguments& a, const ArgumentList& options) {
    RecalcInputs in;
    in.techPosition = FindTech(catalogue, a.tech);
    in.yearText = a.yearText;
    in.monthPosition = a.monthPosition;
    in.dayPosition = a.dayPosition;
    in.hourPosition = a.hourPosition;
    in.modifiers = ReadModifierOptions(catalogue, options);
    return in;
}

std::set<std::string> ValuedOptions(std::set<std::string> own) {
    own.insert({"--country", "--tech", "--year", "--month", "--day", "--hour"});
    own.insert(kModifierOptions.begin(), kModifierOptions.end());
    return own;
}

std::string Utf8(const std::string& bytes) { return Cp1252ToUtf8(bytes); }

void PrintBreakdown(std::ostream& out, const ResearchBreakdown& b) {
    char line[256];
    std::snprintf(line, sizeof line, "%-4s %-24s %5s %6s %10s %10s %8s %6s\n", "#", "type", "diff", "points",
                  "specialist", "site bonus", "rate", "days");
    out << line;
    int total = 0;
    for (int i = 0; i < b.count; ++i) {
        const ComponentResult& c = b.components[static_cast<size_t>(i)];
        const std::string type = Utf8(std::string(c.type));
        std::snprintf(line, sizeof line, "%-4d %-24s %5d %6d %10s %10s %8s %6d  ", i + 1, type.c_str(),
                      c.difficulty, c.points, c.specialist ? "yes" : "no", FormatFixed(c.siteBonus, 1).c_str(),
                      FormatFixed(c.rate, 4).c_str(), c.days);
        out << line << Utf8(std::string(c.name)) << "\n";
        total += c.days;
    }
    std::snprintf(line, sizeof line, "%-4s %-24s %5s %6s %10s %10s %8s %6d\n", "", "total", "", "", "", "", "",
                  total);
    out << line;
}

Json BreakdownJson(const ResearchBreakdown& b) {
    Json components = Json::array();
    for (int i = 0; i < b.count; ++i) {
        const ComponentResult& c = b.components[static_cast<size_t>(i)];
        components.push_back({{"name", Utf8(std::string(c.name))},
                              {"type", Utf8(std::string(c.type))},
                              {"difficulty", c.difficulty},
                              {"points", c.points},
                              {"specialist", c.specialist},
                              {"siteBonus", c.siteBonus},
                              {"rate", c.rate},
                              {"days", c.days}});
    }
    return components;
}

int Days(const Options& command) {
    const ArgumentList options(command.args, ValuedOptions({"--team"}), {"--blueprint", "--json", "--breakdown"});
    const CommonArguments common = ReadCommonArguments(options);
    const std::string teamText = options.Required("--team");

    const Catalogue catalogue = LoadCatalogue(command.folder);
    const std::string tag = FindCountry(catalogue, common.country);
    // The team must be one of the country's own (its whole list, unfiltered).
    const auto teamId = StrictInteger(teamText);
    std::optional<int> team;
    for (int position : CountryTeamPositions(catalogue.TechTeams, tag, false, 0))
        if (teamId && catalogue.TeamAt(position).Id == *teamId) team = position;
    if (!team) throw CommandError{"unknown team " + teamText};

    RecalcInputs in = CommonInputs(catalogue, common, options);
    in.teamPosition = team;
    const RecalcResult r = ComputeFinish(catalogue, in, MonthNames(catalogue.Localisation));
    const bool shown = r.lastResultDays > 0;

    if (options.Flag("--json")) {
        Json j;
        j["modelDays"] = r.modelDays ? Json(*r.modelDays) : Json(nullptr);
        j["days"] = r.lastResultDays;
        j["label"] = Utf8(r.label);
        j["finish"] = r.finish ? Json{{"year", r.finish->Year}, {"month", r.finish->Month}, {"day", r.finish->Day}}
                               : Json(nullptr);
        if (options.Flag("--breakdown")) j["components"] = shown ? BreakdownJson(r.breakdown) : Json::array();
        std::cout << j.dump() << "\n";
        return kExitOk;
    }
    std::cout << Utf8(r.label) << "\n";
    if (options.Flag("--breakdown") && shown) PrintBreakdown(std::cout, r.breakdown);
    return kExitOk;
}

int Rank(const Options& command) {
    const ArgumentList options(command.args, ValuedOptions({"--rank"}), {"--blueprint", "--json", "--only-available"});
    const CommonArguments common = ReadCommonArguments(options);
    const int rank = static_cast<int>(IntegerOption(options, "--rank", 1, 3, 1, true));

    const Catalogue catalogue = LoadCatalogue(command.folder);
    const std::string tag = FindCountry(catalogue, common.country);
    RecalcInputs in = CommonInputs(catalogue, common, options);

    // The team list as the window fills it for the country, its first entry
    // selected; then the search of the button of that rank.
    const std::vector<int> listed = CountryTeamPositions(catalogue.TechTeams, tag, options.Flag("--only-available"),
                                                         ReadWholeNumber(in.yearText));
    if (!listed.empty()) in.teamPosition = listed.front();
    std::optional<int> selected = in.teamPosition;

    const FastestTeamSearch search = SearchFastestTeam(catalogue, in, listed, rank, MonthNames(catalogue.Localisation));
    if (search.performed && search.outcome.selectListPosition)
        selected = listed[static_cast<size_t>(*search.outcome.selectListPosition)];
    const std::vector<int> ranks = search.performed ? TeamRanks(search.days) : std::vector<int>{};
    const auto components = TechComponents(catalogue.Techs, in.techPosition);
    const bool message = search.performed && !search.outcome.message.empty();

    if (options.Flag("--json")) {
        Json teams = Json::array();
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
        j["message"] = message ? Json(Utf8(search.outcome.message)) : Json(nullptr);
        std::cout << j.dump() << "\n";
        return kExitOk;
    }
    if (message) std::cout << Utf8(search.outcome.message) << "\n";
    if (selected) {
        const TechTeam& t = catalogue.TeamAt(*selected);
        std::cout << "Selected team: " << t.Id << " " << Utf8(t.Name) << "\n";
    } else {
        std::cout << "Selected team: none\n";
    }
    return kExitOk;
}

}  // namespace

int RunDays(const Options& options) { return Guarded(Days, options); }
int RunRank(const Options& options) { return Guarded(Rank, options); }

}  // namespace vra::cli
