/*
 * Checks how teams are ranked by research days. FindFastestTeam gives day counts a dense rank,
 * where tied counts share a rank and the next count takes the next rank. It reports the teams that
 * hold the rank asked for, the one selected, the finish date counted from a start, and a message
 * code that FastestTeamMessageText puts into words. TeamRanks is compared with a plain set-based
 * ranking on random lists. SearchFastestTeam is checked to run the research model for each listed
 * team before ranking, or to withdraw with a reason when its inputs fail a check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "formats/core_english.h"
#include "research/ranking.h"
#include "research_fixture.h"

namespace vra {
namespace {

using testing::EnglishMonths;

// List position i is named kNames[i] in messages, so day vectors of up to five entries can be put
// into words.
const std::vector<std::string> kNames = {"Team A", "Team B", "Team C", "Team D", "Team E"};
// Finish dates count from 1 January 1938. For example, 95 days reach April 6 (31 + 28 + 31 days to
// April 1, then 5 more), and 120 days reach May 1.
const GameDate kStart{1938, 1, 1, 0};

// Fixes the start date, so each case gives only the day counts and the rank asked for.
FastestTeamOutcome Find(const std::vector<int>& days, int rank) { return FindFastestTeam(days, rank, kStart); }

// The message as the tool words it.
std::string Message(const FastestTeamOutcome& o, const std::vector<std::string>& names = kNames) {
    // The technology name and the English month names are fixed, so the expected strings differ
    // only in teams and dates.
    return FastestTeamMessageText(o, names, "Field Gun", EnglishMonths());
}

TEST(FindFastestTeam, ExamplesAndEdges) {
    // select is the list position of the team the search selects, or nullopt when no team holds
    // the rank. message is empty when one team alone holds the rank.
    struct Case {
        const char* what;
        std::vector<int> days;
        int rank;
        std::optional<int> select;
        std::string message;
    };
    // Ranks are dense over distinct day counts. In {120, 95, 95, 130} the two 95s share rank 1,
    // 120 is rank 2 and 130 is rank 3, so a tie never skips the next rank. On a tie, the first
    // tied position is selected.
    const Case cases[] = {
        {"tie for the fastest",
         {120, 95, 95, 130},
         1,
         1,
         "Team B and Team C will both finish researching Field Gun on April 6, 1938."},
        {"single second fastest", {120, 95, 95, 130}, 2, 0, ""},
        {"third fastest", {120, 95, 95, 130}, 3, 3, ""},
        {"all tie, second asked", {95, 95, 95}, 2, std::nullopt, "No second fastest tech team was found."},
        {"all tie, third asked", {95, 95, 95}, 3, std::nullopt, "No third fastest tech team was found."},
        {"single team, fastest", {150}, 1, 0, ""},
        {"single team, second", {150}, 2, std::nullopt, "No second fastest tech team was found."},
        {"single team, third", {150}, 3, std::nullopt, "No third fastest tech team was found."},
        {"two distinct, third", {150, 100}, 3, std::nullopt, "No third fastest tech team was found."},
        {"pairs, fastest",
         {100, 100, 110, 110, 120},
         1,
         0,
         "Team A and Team B will both finish researching Field Gun on April 11, 1938."},
        {"pairs, second",
         {100, 100, 110, 110, 120},
         2,
         2,
         "Team C and Team D will both finish researching Field Gun on April 21, 1938."},
        {"pairs, third", {100, 100, 110, 110, 120}, 3, 4, ""},
        {"later tie does not displace rank 2", {100, 90, 90, 110}, 2, 0, ""},
        {"three or more named",
         {95, 95, 95, 95},
         1,
         0,
         "Team A, Team B, Team C, and Team D will all finish researching Field Gun on April 6, 1938."},
        {"three tied",
         {130, 95, 95, 95},
         1,
         1,
         "Team B, Team C, and Team D will all finish researching Field Gun on April 6, 1938."},
        {"late lower result moves ranks down intact",
         {110, 120, 120, 100},
         3,
         1,
         "Team B and Team C will both finish researching Field Gun on May 1, 1938."},
        {"not finishing ranks like any number",
         {10000, 9999, 10000},
         2,
         0,
         "Team A and Team C will both finish researching Field Gun on October 11, 1965."},
    };
    for (const auto& c : cases) {
        const FastestTeamOutcome o = Find(c.days, c.rank);
        EXPECT_EQ(o.selectListPosition, c.select) << c.what;
        EXPECT_EQ(Message(o), c.message) << c.what;
        // The code behind the words: a tie names the teams of the rank.
        EXPECT_EQ(o.message == FastestTeamMessage::TeamsTied, o.tiedListPositions.size() > 1) << c.what;
    }
}

TEST(FindFastestTeam, TiedTeamsKeepListOrder) {
    // The distinct counts are 100, 110 and 120, so rank 3 is the three 120s at positions 1, 2 and
    // 4, reported in list order.
    const FastestTeamOutcome o = Find({110, 120, 120, 100, 120}, 3);
    EXPECT_EQ(o.tiedListPositions, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(o.rankDays, 120);
    EXPECT_EQ(o.message, FastestTeamMessage::TeamsTied);
    EXPECT_EQ(o.rankFinish, (GameDate{1938, 5, 1, 0}));
    EXPECT_EQ(Message(o), "Team B, Team C, and Team E will all finish researching Field Gun on May 1, 1938.");
}

// Ranks as plain sorting gives them: 1 + the number of distinct smaller counts.
std::vector<int> DenseRanks(const std::vector<int>& days) {
    // The set sorts the counts and drops repeats, so the index of d in it is the number of smaller
    // distinct counts. For {100, 90, 90, 110} the set is {90, 100, 110}, and 100 gets rank 2.
    const std::set<int> distinct(days.begin(), days.end());
    std::vector<int> ranks;
    for (int d : days) ranks.push_back(1 + static_cast<int>(std::distance(distinct.begin(), distinct.find(d))));
    return ranks;
}

TEST(TeamRanks, AgreeWithTheSearchOnRandomLists) {
    // A fixed seed keeps all 500 rounds the same from run to run.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        // Seven possible values in lists of up to twelve force many ties, which is the case the
        // ranking must get right.
        std::uniform_int_distribution<int> length(1, 12), value(90, 96);
        std::vector<int> days(static_cast<size_t>(length(random)));
        for (int& d : days) d = value(random);
        const std::vector<int> ranks = TeamRanks(days);
        ASSERT_EQ(ranks, DenseRanks(days));
        // For each of ranks 1 to 3, the search must report exactly the positions the dense rank
        // gives, and must select a team only when some position holds that rank.
        for (int r = 1; r <= 3; ++r) {
            const FastestTeamOutcome o = FindFastestTeam(days, r, kStart);
            std::vector<int> withRank;
            for (size_t i = 0; i < days.size(); ++i)
                if (ranks[i] == r) withRank.push_back(static_cast<int>(i));
            ASSERT_EQ(o.tiedListPositions, withRank) << "rank " << r;
            ASSERT_EQ(o.selectListPosition.has_value(), !withRank.empty());
        }
    }
}

TEST(TeamRanks, TiesShareARank) {
    // The two 100s share rank 2 after the 90s, and 10000 ranks fourth like any other count. An
    // empty list gives no ranks.
    EXPECT_EQ(TeamRanks(std::vector<int>{100, 90, 90, 110, 10000, 100}), (std::vector<int>{2, 1, 1, 3, 4, 2}));
    EXPECT_TRUE(TeamRanks(std::vector<int>{}).empty());
}

// Four teams of one country and the worked technology.
Catalogue FourTeams() {
    Catalogue c = testing::WorkedCatalogue();  // team 1: Team A, skill 5, artillery + mechanics
    // Team B and Team D get the same skill and specialties, so the model gives them equal days and
    // they tie. Team C, with skill 1 and no specialties, is the slowest.
    c.TechTeams.push_back(testing::MakeTeam("Team B", 102, 9, {"artillery", "mechanics", "chemistry"}));
    c.TechTeams.push_back(testing::MakeTeam("Team C", 103, 1, {}));
    c.TechTeams.push_back(testing::MakeTeam("Team D", 104, 9, {"artillery", "mechanics", "chemistry"}));
    return c;
}

TEST(SearchFastestTeam, RunsTheModelForEveryListedTeam) {
    const Catalogue catalogue = FourTeams();
    const std::vector<int> listed = {1, 2, 3, 4};
    RecalcInputs in = testing::WorkedInputs();
    const FastestTeamSearch s = SearchFastestTeam(catalogue, in, listed, 1);
    ASSERT_TRUE(s.performed);
    ASSERT_EQ(s.days.size(), 4u);
    // 188 days is Team A's result for the worked technology from the fixture.
    EXPECT_EQ(s.days[0], 188);
    EXPECT_LT(s.days[1], 188);
    EXPECT_GT(s.days[2], 188);
    EXPECT_EQ(s.days[1], s.days[3]);
    // Position 1 is Team B, the first of the tied Teams B and D.
    EXPECT_EQ(s.outcome.selectListPosition, 1);
    EXPECT_EQ(s.outcome.message, FastestTeamMessage::TeamsTied);
    EXPECT_NE(Message(s.outcome, {"Team A", "Team B", "Team C", "Team D"})
                  .find("Team B and Team D will both finish researching Field Gun on "),
              std::string::npos);

    const FastestTeamSearch second = SearchFastestTeam(catalogue, in, listed, 2);
    // Rank 2 is Team A alone at 188 days, so Team A is selected with no tie message.
    EXPECT_EQ(second.outcome.selectListPosition, 0);
    EXPECT_EQ(second.outcome.message, FastestTeamMessage::None);
}

TEST(SearchFastestTeam, ResearchModifierZeroTiesEveryTeamAtTheLimit) {
    const Catalogue catalogue = FourTeams();
    RecalcInputs in = testing::WorkedInputs();
    // The modifier is given as text. At 0 no team makes progress, so every team hits the 10000-day
    // limit and all four tie at rank 1, with a finish date 10000 days on.
    in.modifiers.researchModifier = "0";
    const FastestTeamSearch s = SearchFastestTeam(catalogue, in, std::vector<int>{1, 2, 3, 4}, 1);
    ASSERT_TRUE(s.performed);
    EXPECT_EQ(s.days, (std::vector<int>{10000, 10000, 10000, 10000}));
    EXPECT_EQ(s.outcome.selectListPosition, 0);
    EXPECT_EQ(Message(s.outcome, {"Team A", "Team B", "Team C", "Team D"}),
              "Team A, Team B, Team C, and Team D will all finish researching Field Gun on October 11, 1965.");
}

TEST(SearchFastestTeam, Preconditions) {
    const Catalogue catalogue = FourTeams();
    const std::vector<int> listed = {1, 2, 3, 4};
    struct Case {
        const char* what;
        // change edits a copy of the worked inputs. withdrawal is the reason given; it stays empty
        // both when the search runs and when it is skipped without a reason, as for no technology
        // or no team.
        void (*change)(RecalcInputs&);
        bool performed;
        std::optional<Withdrawal> withdrawal;
    };
    const Case cases[] = {
        {"as is", [](RecalcInputs&) {}, true, std::nullopt},
        {"no technology", [](RecalcInputs& in) { in.techPosition = 0; }, false, std::nullopt},
        {"no team selected", [](RecalcInputs& in) { in.teamPosition.reset(); }, false, std::nullopt},
        {"year below 1850", [](RecalcInputs& in) { in.yearText = "1849"; }, false, Withdrawal::YearBelowLowest},
        {"year above 999999", [](RecalcInputs& in) { in.yearText = "99999999999999"; }, false,
         Withdrawal::YearAboveHighest},
        {"difficulty -1", [](RecalcInputs& in) { in.modifiers.difficultyAdjustment = "-1"; }, false,
         Withdrawal::DifficultyStopsResearch},
        {"year before difficulty",
         [](RecalcInputs& in) {
             // Both the difficulty and the year are out of range here, and the year's reason is
             // the one reported.
             in.modifiers.difficultyAdjustment = "-1";
             in.yearText = "1000000";
         },
         false, Withdrawal::YearAboveHighest},
        {"blueprint bonus 0 is not checked", [](RecalcInputs& in) { in.modifiers.blueprintBonus = "0"; }, true,
         std::nullopt},
    };
    for (const auto& c : cases) {
        RecalcInputs in = testing::WorkedInputs();
        c.change(in);
        const FastestTeamSearch s = SearchFastestTeam(catalogue, in, listed, 1);
        EXPECT_EQ(s.performed, c.performed) << c.what;
        EXPECT_EQ(s.withdrawal, c.withdrawal) << c.what;
        // A search that does not run leaves no day counts and no selection.
        if (!c.performed) {
            EXPECT_TRUE(s.days.empty()) << c.what;
            EXPECT_FALSE(s.outcome.selectListPosition.has_value()) << c.what;
        }
    }
}

TEST(SearchFastestTeam, AnEmptyListIsToldBeforeTheOtherReasons) {
    const Catalogue catalogue = FourTeams();
    RecalcInputs in = testing::WorkedInputs();
    in.yearText = "1800";
    in.teamPosition.reset();
    // The year and team faults are present too, yet the empty list is the reason reported.
    const FastestTeamSearch s = SearchFastestTeam(catalogue, in, std::vector<int>{}, 1);
    EXPECT_FALSE(s.performed);
    EXPECT_EQ(s.withdrawal, Withdrawal::NoListedTeam);
    EXPECT_STREQ(WithdrawalText(Withdrawal::NoListedTeam), "the country has no listed team");
    // With the same inputs and 3 as the second argument, SearchWithdrawal reports the year below
    // 1850 instead.
    EXPECT_EQ(SearchWithdrawal(in, 3), Withdrawal::YearBelowLowest);
}

}  // namespace
}  // namespace vra
