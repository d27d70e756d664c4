#include <gtest/gtest.h>

#include "research/team_list.h"
#include "research_fixture.h"

namespace vra {
namespace {

TechTeam Team(const char* tag, int start, int end) {
    TechTeam t = testing::MakeTeam("team", 1, 5, {}, tag);
    t.StartYear = start;
    t.EndYear = end;
    return t;
}

TEST(CountryTeamPositions, FirstBlockOfTheCountryWithTheDateFilter) {
    const std::vector<TechTeam> teams = {
        Team("ENG", 1936, 1950),  // 1
        Team("GER", 1936, 1946),  // 2
        Team("ger", 1938, 1942),  // 3
        Team("GER", 1940, 1947),  // 4
        Team("FRA", 1936, 1950),  // 5
        Team("GER", 1920, 1950),  // 6: a second block, not listed
    };
    struct Case {
        const char* tag;
        bool onlyAvailable;
        int year;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"GER", false, 1936, {2, 3, 4}}, {"Ger", true, 1938, {2, 3}},
        {"GER", true, 1941, {2, 3, 4}},  {"GER", true, 1942, {2, 4}},  // the end year is no longer available
        {"GER", true, 1930, {6}},  // nothing of the first block: the later block is reached
        {"USA", false, 1938, {}},        {"ENG", false, 1938, {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountryTeamPositions(teams, c.tag, c.onlyAvailable, c.year), c.positions)
            << c.tag << " " << c.onlyAvailable << " " << c.year;
}

}  // namespace
}  // namespace vra
