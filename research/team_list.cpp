/*
 * Picks the TechTeams positions that a country's team list shows, optionally only the teams
 * working in a given year.
 */
#include "research/team_list.h"

#include "gamedata/game_folder.h"

namespace vra {

// Half-open: a team with years 1936 and 1944 is available from 1936 through 1943.
bool TeamAvailable(const TechTeam& team, int year) { return team.StartYear <= year && year < team.EndYear; }

std::vector<int> CountryTeamPositions(const std::vector<TechTeam>& teams, std::string_view countryTag,
                                      bool onlyAvailable, int year) {
    std::vector<int> positions;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TechTeam& team = teams[i];
        if (EqualsNoCase(team.CountryTag, countryTag)) {
            // Positions are 1-based, hence i + 1.
            if (!onlyAvailable || TeamAvailable(team, year)) positions.push_back(static_cast<int>(i + 1));
        } else if (!positions.empty()) {
            break;
        }
    }
    return positions;
}

}  // namespace vra
