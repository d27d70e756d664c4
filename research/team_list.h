// Which teams the tech team list shows for a country: the country's teams in
// catalogue order, optionally only those available in the start year.
#pragma once

#include <string_view>
#include <vector>

#include "gamedata/records.h"

namespace vra {

// A team is available in year Y when StartYear <= Y < EndYear.
bool TeamAvailable(const TechTeam& team, int year);

// 1-based TechTeams positions of the teams of the country (tag compared
// without regard to case), in catalogue order. The teams of one country lie
// together: the scan stops at the end of the country's first block. With
// onlyAvailable, teams not available in `year` are left out (and do not end
// the block).
std::vector<int> CountryTeamPositions(const std::vector<TechTeam>& teams, std::string_view countryTag,
                                      bool onlyAvailable, int year);

}  // namespace vra
