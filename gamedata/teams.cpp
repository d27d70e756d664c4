// db\tech\teams\*.csv: the research teams, in blocks under a country tag line.
#include <algorithm>
#include <array>

#include "gamedata/game_folder.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "gamedata/text_file.h"

namespace vra {

namespace {

// A team line holds a ";" after each of its first eleven columns.
constexpr size_t kTeamColumns = 11;

// The first eleven ";"-terminated columns of a line; false when the line has
// fewer.
bool SplitTeamColumns(std::string_view line, std::array<std::string_view, kTeamColumns>& columns) {
    size_t start = 0;
    for (std::string_view& column : columns) {
        size_t semi = line.find(';', start);
        if (semi == std::string_view::npos) return false;
        column = line.substr(start, semi - start);
        start = semi + 1;
    }
    return true;
}

// Reads one team file into `teams`; the current tag starts empty.
void ReadTeamFile(const std::string& path, std::vector<TechTeam>& teams) {
    FileContent content;
    if (!ReadWholeFile(path, content)) return;  // unreadable: no lines, like an empty file
    // Room at once for as many teams as the file can hold (a team is a line
    // with eleven ";"), so that the rows are not copied again and again as
    // the list grows.
    const std::string_view text = content.View();
    size_t lines = 1, semicolons = 0;
    for (char c : text) {
        lines += c == '\n';
        semicolons += c == ';';
    }
    const size_t most = std::min(lines, semicolons / kTeamColumns);
    if (teams.capacity() < teams.size() + most) teams.reserve(std::max(teams.size() + most, teams.capacity() * 2));
    std::string tag;
    bool skipRest = false;
    std::array<std::string_view, kTeamColumns> columns;
    ForEachLine(content.View(), [&](std::string_view line) {
        if (skipRest) return;
        size_t semi = line.find(';');
        if (semi == std::string_view::npos) return;  // empty, or not a csv line
        std::string_view first = line.substr(0, semi);
        int id = ReadWholeNumber(first);
        if (id <= 0) {
            tag.assign(first);  // a tag line opens the block of a country
            return;
        }
        if (tag.empty()) {  // teams before any tag: the rest is skipped
            skipRest = true;
            return;
        }
        if (!SplitTeamColumns(line, columns)) return;
        TechTeam& team = teams.emplace_back();
        team.Id = id;
        team.CountryTag = tag;
        team.Name.assign(columns[1]);
        team.Picture.assign(columns[2]);
        team.Skill = ReadWholeNumber(columns[3]);
        if (team.Skill < 1) team.Skill = 1;
        team.StartYear = ReadWholeNumber(columns[4]);
        team.EndYear = ReadWholeNumber(columns[5]);
        for (size_t k = 0; k < 5; ++k) team.Specialties[k].assign(columns[6 + k]);
    });
}

}  // namespace

std::vector<TechTeam> LoadTechTeams(const GameFolder& folder) {
    std::vector<TechTeam> teams;
    const std::string teamFolder = folder.Resolve("db\\tech\\teams");
    for (const std::string& name : folder.List("db\\tech\\teams", ".csv")) {
        ReadTeamFile(teamFolder + "/" + name, teams);
    }
    return teams;
}

}  // namespace vra
