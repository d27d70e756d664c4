// The rows of the team comparison and of a run's breakdown, and why there is
// nothing to compare.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/catalogue.h"
#include "research/calendar.h"
#include "research/finish_date.h"
#include "research/team_comparison.h"
#include "research_fixture.h"

namespace vra {
namespace {

using testing::MakeTeam;
using testing::WorkedInputs;

// The worked technology with four teams: A (the worked team, 188 days), B (a
// copy of A), C (skill 1, no specialty: slower) and D (skill 9, a specialist
// in all five types: faster).
Catalogue FourTeams() {
    // Builds on the worked catalogue, whose team A is at position 1, so the appended teams take
    // positions 2 (B), 3 (C) and 4 (D) in push order. B copies A and changes only its name and id,
    // so it should need exactly A's 188 days.
    Catalogue c = testing::WorkedCatalogue();
    TechTeam b = testing::WorkedTeam();
    b.Name = "Team B";
    b.Id = 102;
    c.TechTeams.push_back(b);
    c.TechTeams.push_back(MakeTeam("Team C", 103, 1, {}));
    // Team D is a specialist in all five component types of the worked technology, the same five
    // types that TheWorkedRunAddsUpToItsResult checks in row order.
    c.TechTeams.push_back(
        MakeTeam("Team D", 104, 9, {"artillery", "mechanics", "chemistry", "electronics", "general_equipment"}));
    return c;
}

TEST(CompareListedTeams, OneRowPerListedTeamInListOrder) {
    const Catalogue c = FourTeams();
    const RecalcInputs in = WorkedInputs();
    // The third argument is a team position, as in the list below, where 1 names A. The asserts
    // fix the order D < A (188) < C < kDayLimit, which the expected ranks depend on.
    const int dDays = TeamDays(c, in, 4);
    const int cDays = TeamDays(c, in, 3);
    ASSERT_LT(dDays, 188);
    ASSERT_GT(cDays, 188);
    ASSERT_LT(cDays, kDayLimit);

    // Listed: C, A, a position naming no team, D, B; the row of A selected.
    const std::vector<int> listed = {3, 1, 99, 4, 2};
    // Position 99 names no team, so it gives no row. It still uses up list index 2, which is why
    // listRow goes from 1 to 3.
    const std::vector<TeamComparison> rows = CompareListedTeams(c, in, listed, 1);
    struct Expected {
        int listRow;
        int teamPosition;
        const char* name;
        int rank;
        int skill;
        int specialists;
        int days;
        bool selected;
    };
    // A lower day count gives a lower rank. Tied teams share a rank, and the next rank follows
    // without a gap. Here D is 1, A and B are both 2, and C is 3, not 4.
    const Expected expected[] = {
        {0, 3, "Team C", 3, 1, 0, cDays, false},
        {1, 1, "Team A", 2, 5, 2, 188, true},
        {3, 4, "Team D", 1, 9, 5, dDays, false},
        {4, 2, "Team B", 2, 5, 2, 188, false},  // ties with A: the same rank
    };
    // Five listed entries give four rows, because the entry naming no team is left out.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        const TeamComparison& r = rows[i];
        const Expected& e = expected[i];
        EXPECT_EQ(r.listRow, e.listRow) << e.name;
        EXPECT_EQ(r.teamPosition, e.teamPosition) << e.name;
        EXPECT_EQ(r.name, e.name);
        EXPECT_EQ(r.rank, e.rank) << e.name;
        EXPECT_EQ(r.skill, e.skill) << e.name;
        EXPECT_EQ(r.specialists, e.specialists) << e.name;
        EXPECT_EQ(r.days, e.days) << e.name;
        EXPECT_TRUE(r.finishes) << e.name;
        EXPECT_EQ(r.finish, AddDays(StartDate(in), e.days)) << e.name;
        EXPECT_EQ(r.selected, e.selected) << e.name;
    }
    EXPECT_EQ(rows[1].finish, (GameDate{1938, 7, 9, 0}));

    // Nothing selected; an empty list gives no rows.
    for (const TeamComparison& r : CompareListedTeams(c, in, listed, -1)) EXPECT_FALSE(r.selected);
    // An empty list gives no rows, whatever the selection argument is.
    EXPECT_TRUE(CompareListedTeams(c, in, std::vector<int>{}, 0).empty());
}

// A research modifier of 0.0001 slows both teams until they reach kDayLimit. A team that does not
// finish keeps its day count, has finishes false and gets a default GameDate as its finish.
TEST(CompareListedTeams, TeamsThatDoNotFinishHaveNoDate) {
    const Catalogue c = FourTeams();
    RecalcInputs in = WorkedInputs();
    in.modifiers.researchModifier = "0.0001";
    const std::vector<int> listed = {1, 4};
    const std::vector<TeamComparison> rows = CompareListedTeams(c, in, listed, 0);
    ASSERT_EQ(rows.size(), 2u);
    for (const TeamComparison& r : rows) {
        EXPECT_GE(r.days, kDayLimit) << r.name;
        EXPECT_FALSE(r.finishes) << r.name;
        EXPECT_EQ(r.finish, GameDate{}) << r.name;
    }
}

// Every field except name, type, days and finished is fixed. Each copied field can then be
// compared against the same values in every row.
ComponentResult Component(const char* name, const char* type, int days, bool finished) {
    ComponentResult c;
    c.name = name;
    c.type = type;
    c.difficulty = 4;
    c.points = 100;
    c.specialist = true;
    c.siteBonus = 1.5;
    c.rate = 5.123456;
    c.days = days;
    c.finished = finished;
    return c;
}

// In each case the total row's days are the sum of the component days, for example 19 + 48 = 67.
// The total is finished only when every component finished and the sum stays under the day limit.
// In the third case both components finish, but 5000 + 4999 = 9999 still makes the total
// unfinished.
TEST(BreakdownRows, ComponentsThenTheTotal) {
    struct Case {
        const char* what;
        std::vector<ComponentResult> components;
        int totalDays;
        bool totalFinished;
    };
    const Case cases[] = {
        {"all finish",
         {Component("Barrel", "artillery", 19, true), Component("Sights", "electronics", 48, true)},
         67,
         true},
        {"the run stops in the second component",
         {Component("Barrel", "artillery", 19, true), Component("Sights", "electronics", 9980, false)},
         9999,
         false},
        {"every component finishes, the sum passes the day limit",
         {Component("Barrel", "artillery", 5000, true), Component("Sights", "electronics", 4999, true)},
         9999,
         false},
        {"one component, one day", {Component("Barrel", "artillery", 1, true)}, 1, true},
        {"a run that stopped before the last component",
         {Component("Barrel", "artillery", 10000, false), Component("Sights", "electronics", 0, false)},
         10000,
         false},
    };
    for (const Case& k : cases) {
        ResearchBreakdown b;
        // components is filled by index, and count is advanced as each one is stored.
        // BreakdownRows reads only the first count entries.
        for (const ComponentResult& c : k.components) b.components[static_cast<size_t>(b.count++)] = c;
        const std::vector<BreakdownRow> rows = BreakdownRows(b);
        // The rows are one per component in order, followed by a single total row.
        ASSERT_EQ(rows.size(), k.components.size() + 1) << k.what;
        for (size_t i = 0; i < k.components.size(); ++i) {
            const BreakdownRow& r = rows[i];
            const ComponentResult& c = k.components[i];
            EXPECT_FALSE(r.total) << k.what;
            EXPECT_EQ(r.name, c.name) << k.what;
            EXPECT_EQ(r.type, c.type) << k.what;
            EXPECT_EQ(r.difficulty, c.difficulty) << k.what;
            EXPECT_EQ(r.points, c.points) << k.what;
            EXPECT_EQ(r.specialist, c.specialist) << k.what;
            EXPECT_EQ(r.siteBonus, c.siteBonus) << k.what;
            EXPECT_EQ(r.rate, c.rate) << k.what;
            EXPECT_EQ(r.days, c.days) << k.what;
            EXPECT_EQ(r.finished, c.finished) << k.what;
        }
        EXPECT_TRUE(rows.back().total) << k.what;
        EXPECT_EQ(rows.back().days, k.totalDays) << k.what;
        EXPECT_EQ(rows.back().finished, k.totalFinished) << k.what;
    }
    // A breakdown with a count of 0 gives no rows at all, not even a total row.
    EXPECT_TRUE(BreakdownRows(ResearchBreakdown{}).empty());
}

TEST(BreakdownRows, TheWorkedRunAddsUpToItsResult) {
    const Catalogue c = testing::WorkedCatalogue();
    const RecalcResult r = ComputeFinish(c, WorkedInputs());
    const std::vector<BreakdownRow> rows = BreakdownRows(r.breakdown);
    // The worked run gives five component rows plus the total row.
    ASSERT_EQ(rows.size(), 6u);
    const char* types[] = {"artillery", "mechanics", "chemistry", "electronics", "general_equipment"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rows[i].type, types[i]);
    EXPECT_EQ(rows[3].points, 200);  // double time
    EXPECT_EQ(rows[5].days, 188);
    EXPECT_TRUE(rows[5].finished);
}

// RateText rounds to four decimals and drops trailing zeros and a bare point. So 5.123456 becomes
// "5.1235", 3.0 becomes "3", 0.00004 becomes "0" and 0.00005 becomes "0.0001".
TEST(RateText, FourDecimalsAtMost) {
    const std::pair<double, const char*> cases[] = {{5.123456, "5.1235"}, {2.5, "2.5"},        {3.0, "3"},
                                                    {0.00004, "0"},       {0.00005, "0.0001"}, {4.26, "4.26"}};
    for (const auto& [rate, text] : cases) EXPECT_EQ(RateText(rate), text) << rate;
}

// The reasons are checked in a fixed order, and each case that combines two problems shows which
// one wins. Technology comes before the listed teams, listed teams before the year, the year
// before the team, and the calendar date before the research modifier.
TEST(CompareUnavailable, TheFirstReasonThatApplies) {
    const Catalogue c = FourTeams();
    struct Case {
        const char* what;
        std::function<void(RecalcInputs&)> change;
        int listed;
        std::optional<CompareBlock> reason;  // none: the comparison can be made
    };
    const Case cases[] = {
        {"as is", [](RecalcInputs&) {}, 4, std::nullopt},
        {"no technology", [](RecalcInputs& in) { in.techPosition = 0; }, 4, CompareBlock{Withdrawal::NoTechnology}},
        {"a component row", [](RecalcInputs& in) { in.techPosition = 2; }, 4, CompareBlock{Withdrawal::NoTechnology}},
        {"past the catalogue, and no team listed", [](RecalcInputs& in) { in.techPosition = 99; }, 0,
         CompareBlock{Withdrawal::NoTechnology}},
        {"no team listed, and the year", [](RecalcInputs& in) { in.yearText = "1800"; }, 0,
         CompareBlock{Withdrawal::NoListedTeam}},
        {"the year before no team selected",
         [](RecalcInputs& in) {
             in.yearText = "1800";
             in.teamPosition.reset();
         },
         4, CompareBlock{Withdrawal::YearBelowLowest}},
        {"year above", [](RecalcInputs& in) { in.yearText = "1000000"; }, 4,
         CompareBlock{Withdrawal::YearAboveHighest}},
        {"difficulty -1", [](RecalcInputs& in) { in.modifiers.difficultyAdjustment = "-1"; }, 4,
         CompareBlock{Withdrawal::DifficultyStopsResearch}},
        {"no team selected", [](RecalcInputs& in) { in.teamPosition.reset(); }, 4, CompareBlock{Withdrawal::NoTeam}},
        {"no team at that position", [](RecalcInputs& in) { in.teamPosition = 9; }, 4,
         CompareBlock{Withdrawal::NoTeam}},
        {"month outside the list, and the research modifier",
         [](RecalcInputs& in) {
             // Month position 12 lies outside the month list. This is reported ahead of the zero
             // research modifier set on the same inputs.
             in.monthPosition = 12;
             in.modifiers.researchModifier = "0";
         },
         4, CompareBlock{Withdrawal::DateOutsideCalendar}},
        {"research modifier 0", [](RecalcInputs& in) { in.modifiers.researchModifier = "0"; }, 4,
         CompareBlock{Withdrawal::ResearchModifierZero}},
        {"blueprint bonus 0", [](RecalcInputs& in) { in.modifiers.blueprintBonus = "0"; }, 4,
         CompareBlock{Withdrawal::BlueprintBonusZero}},
        // The model ran: the teams can be compared though none finishes.
        {"does not finish", [](RecalcInputs& in) { in.modifiers.researchModifier = "0.0001"; }, 4, std::nullopt},
    };
    for (const Case& k : cases) {
        RecalcInputs in = WorkedInputs();
        k.change(in);
        // The result of ComputeFinish is passed in, so the check can tell whether the model ran. A
        // default RecalcResult, as in the last check, gives an empty CompareBlock.
        const RecalcResult result = ComputeFinish(c, in);
        EXPECT_EQ(CompareUnavailable(c, in, k.listed, result), k.reason) << k.what;
    }
    // Before any recalculation there is no result and no reason for it.
    EXPECT_EQ(CompareUnavailable(c, WorkedInputs(), 4, RecalcResult{}), CompareBlock{});
}

}  // namespace
}  // namespace vra
