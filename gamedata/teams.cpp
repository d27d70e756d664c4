// db\tech\teams\*.csv: the research teams, in blocks under a country tag line.
#include "gamedata/gamefolder.h"
#include "gamedata/linetools.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "gamedata/textfile.h"

namespace vra {

namespace {

// A team line holds a ";" after each of its first eleven columns.
constexpr size_t kTeamFields = 12;

// Reads one team file into `teams`; the current tag starts empty.
void ReadTeamFile(const std::string& path, std::vector<TechTeam>& teams) {
    std::string tag;
    for (const std::string& line : ReadTextLines(path)) {
        size_t semi = line.find(';');
        if (semi == std::string::npos) continue;  // empty, or not a csv line
        std::string_view first = std::string_view(line).substr(0, semi);
        int id = ReadWholeNumber(first);
        if (id <= 0) {
            tag.assign(first);  // a tag line opens the block of a country
            continue;
        }
        if (tag.empty()) return;  // teams before any tag: the rest is skipped
        std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() < kTeamFields) continue;
        TechTeam team;
        team.Id = id;
        team.CountryTag = tag;
        team.Name.assign(fields[1]);
        team.Picture.assign(fields[2]);
        team.Skill = ReadWholeNumber(fields[3]);
        if (team.Skill < 1) team.Skill = 1;
        team.StartYear = ReadWholeNumber(fields[4]);
        team.EndYear = ReadWholeNumber(fields[5]);
        for (size_t k = 0; k < 5; ++k) team.Specialties[k].assign(fields[6 + k]);
        teams.push_back(std::move(team));
    }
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
