// The rows of the team comparison and of a run's breakdown, and why there is
// nothing to compare.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/catalogue.h"
#include "research/finish_date.h"
#include "research/team_comparison.h"
#include "research_fixture.h"

namespace vra {
namespace {

using testing::EnglishMonths;
using testing::MakeTeam;
using testing::WorkedInputs;

// The worked technology with four teams: A (the worked team, 188 days), B (a
// copy of A), C (skill 1, no specialty: slower) and D (skill 9, a specialist
// in all five types: faster).
Catalogue FourTeams() {
    Catalogue c = testing::WorkedCatalogue();
    TechTeam b = testing::WorkedTeam();
    b.Name = "Team B";
    b.Id = 102;
    c.TechTeams.push_back(b);
    c.TechTeams.push_back(MakeTeam("Team C", 103, 1, {}));
    c.TechTeams.push_back(
        MakeTeam("Team D", 104, 9, {"artillery", "mechanics", "chemistry", "electronics", "general_equipment"}));
    return c;
}

TEST(CompareListedTeams, OneRowPerListedTeamInListOrder) {
    const Catalogue c = FourTeams();
    const RecalcInputs in = WorkedInputs();
    const int dDays = TeamDays(c, in, 4);
    const int cDays = TeamDays(c, in, 3);
    ASSERT_LT(dDays, 188);
    ASSERT_GT(cDays, 188);
    ASSERT_LT(cDays, kDayLimit);

    // Listed: C, A, a position naming no team, D, B; the row of A selected.
    const std::vector<int> listed = {3, 1, 99, 4, 2};
    const std::vector<TeamComparison> rows = CompareListedTeams(c, in, listed, 1, EnglishMonths());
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
    const Expected expected[] = {
        {0, 3, "Team C", 3, 1, 0, cDays, false},
        {1, 1, "Team A", 2, 5, 2, 188, true},
        {3, 4, "Team D", 1, 9, 5, dDays, false},
        {4, 2, "Team B", 2, 5, 2, 188, false},  // ties with A: the same rank
    };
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
        EXPECT_EQ(r.finishDate, FinishDateText(StartDate(in), e.days, EnglishMonths())) << e.name;
        EXPECT_EQ(r.selected, e.selected) << e.name;
    }
    EXPECT_EQ(rows[1].finishDate, "July 9, 1938");

    // Nothing selected; an empty list gives no rows.
    for (const TeamComparison& r : CompareListedTeams(c, in, listed, -1, EnglishMonths())) EXPECT_FALSE(r.selected);
    EXPECT_TRUE(CompareListedTeams(c, in, std::vector<int>{}, 0, EnglishMonths()).empty());
}

TEST(CompareListedTeams, TeamsThatDoNotFinishHaveNoDate) {
    const Catalogue c = FourTeams();
    RecalcInputs in = WorkedInputs();
    in.modifiers.researchModifier = "0.0001";
    const std::vector<int> listed = {1, 4};
    const std::vector<TeamComparison> rows = CompareListedTeams(c, in, listed, 0, EnglishMonths());
    ASSERT_EQ(rows.size(), 2u);
    for (const TeamComparison& r : rows) {
        EXPECT_GE(r.days, kDayLimit) << r.name;
        EXPECT_FALSE(r.finishes) << r.name;
        EXPECT_EQ(r.finishDate, "") << r.name;
    }
}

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

TEST(BreakdownRows, ComponentsThenTheTotal) {
    struct Case {
        const char* what;
        std::vector<ComponentResult> components;
        int totalDays;
        bool totalFinished;
        const char* totalText;          // the window's "Total" line
        std::vector<std::string> days;  // the window's component days
    };
    const Case cases[] = {
        {"all finish",
         {Component("Barrel", "artillery", 19, true), Component("Sights", "electronics", 48, true)},
         67,
         true,
         "67",
         {"19", "48"}},
        {"the run stops in the second component",
         {Component("Barrel", "artillery", 19, true), Component("Sights", "electronics", 9980, false)},
         9999,
         false,
         "does not finish",
         {"19", "9980 (unfinished)"}},
        {"every component finishes, the sum passes the day limit",
         {Component("Barrel", "artillery", 5000, true), Component("Sights", "electronics", 4999, true)},
         9999,
         false,
         "does not finish",
         {"5000", "4999"}},
        {"one component, one day", {Component("Barrel", "artillery", 1, true)}, 1, true, "1", {"1"}},
        {"a run that stopped before the last component",
         {Component("Barrel", "artillery", 10000, false), Component("Sights", "electronics", 0, false)},
         10000,
         false,
         "does not finish",
         {"10000 (unfinished)", "0 (unfinished)"}},
    };
    for (const Case& k : cases) {
        ResearchBreakdown b;
        for (const ComponentResult& c : k.components) b.components[static_cast<size_t>(b.count++)] = c;
        const std::vector<BreakdownRow> rows = BreakdownRows(b);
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

        // The window's texts of the same rows.
        const std::vector<BreakdownLine> lines = BreakdownLines(b);
        ASSERT_EQ(lines.size(), rows.size()) << k.what;
        for (size_t i = 0; i < k.days.size(); ++i) {
            EXPECT_EQ(lines[i].name, k.components[i].name) << k.what;
            EXPECT_EQ(lines[i].difficulty, "4") << k.what;
            EXPECT_EQ(lines[i].specialist, "yes") << k.what;
            EXPECT_EQ(lines[i].siteBonus, "1.5") << k.what;
            EXPECT_EQ(lines[i].rate, "5.1235") << k.what;
            EXPECT_EQ(lines[i].days, k.days[i]) << k.what;
        }
        EXPECT_EQ(lines.back().name, "Total") << k.what;
        EXPECT_EQ(lines.back().type, "") << k.what;
        EXPECT_EQ(lines.back().difficulty, "") << k.what;
        EXPECT_EQ(lines.back().days, k.totalText) << k.what;
    }
    EXPECT_TRUE(BreakdownRows(ResearchBreakdown{}).empty());
    EXPECT_TRUE(BreakdownLines(ResearchBreakdown{}).empty());
}

TEST(BreakdownRows, TheWorkedRunAddsUpToItsResult) {
    const Catalogue c = testing::WorkedCatalogue();
    const RecalcResult r = ComputeFinish(c, WorkedInputs(), EnglishMonths());
    const std::vector<BreakdownRow> rows = BreakdownRows(r.breakdown);
    ASSERT_EQ(rows.size(), 6u);
    const char* types[] = {"artillery", "mechanics", "chemistry", "electronics", "general_equipment"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(rows[i].type, types[i]);
    EXPECT_EQ(rows[3].points, 200);  // double time
    EXPECT_EQ(rows[5].days, 188);
    EXPECT_TRUE(rows[5].finished);
}

TEST(RateText, FourDecimalsAtMost) {
    const std::pair<double, const char*> cases[] = {{5.123456, "5.1235"}, {2.5, "2.5"},        {3.0, "3"},
                                                    {0.00004, "0"},       {0.00005, "0.0001"}, {4.26, "4.26"}};
    for (const auto& [rate, text] : cases) EXPECT_EQ(RateText(rate), text) << rate;
}

TEST(CompareUnavailableReason, TheFirstReasonThatApplies) {
    const Catalogue c = FourTeams();
    struct Case {
        const char* what;
        std::function<void(RecalcInputs&)> change;
        int listed;
        const char* reason;  // "" = the comparison can be made
    };
    const Case cases[] = {
        {"as is", [](RecalcInputs&) {}, 4, ""},
        {"no technology", [](RecalcInputs& in) { in.techPosition = 0; }, 4,
         "Choose a technology to compare the teams that research it."},
        {"a component row", [](RecalcInputs& in) { in.techPosition = 2; }, 4,
         "Choose a technology to compare the teams that research it."},
        {"past the catalogue, and no team listed", [](RecalcInputs& in) { in.techPosition = 99; }, 0,
         "Choose a technology to compare the teams that research it."},
        {"no team listed, and the year", [](RecalcInputs& in) { in.yearText = "1800"; }, 0,
         "The chosen country has no tech team listed."},
        {"the year before no team selected",
         [](RecalcInputs& in) {
             in.yearText = "1800";
             in.teamPosition.reset();
         },
         4, "The start year must be 1850 or later."},
        {"year above", [](RecalcInputs& in) { in.yearText = "1000000"; }, 4,
         "The start year must be 999999 or earlier."},
        {"difficulty -1", [](RecalcInputs& in) { in.modifiers.difficultyAdjustment = "-1"; }, 4,
         "A difficulty adjustment of -1 stops all research."},
        {"no team selected", [](RecalcInputs& in) { in.teamPosition.reset(); }, 4, "Select a tech team."},
        {"no team at that position", [](RecalcInputs& in) { in.teamPosition = 9; }, 4, "Select a tech team."},
        {"month outside the list, and the research modifier",
         [](RecalcInputs& in) {
             in.monthPosition = 12;
             in.modifiers.researchModifier = "0";
         },
         4, "Choose the start day and month."},
        {"research modifier 0", [](RecalcInputs& in) { in.modifiers.researchModifier = "0"; }, 4,
         "The research modifier is 0: no team makes any progress."},
        {"blueprint bonus 0", [](RecalcInputs& in) { in.modifiers.blueprintBonus = "0"; }, 4,
         "The blueprint bonus must not be 0."},
        // The model ran: the teams can be compared though none finishes.
        {"does not finish", [](RecalcInputs& in) { in.modifiers.researchModifier = "0.0001"; }, 4, ""},
    };
    for (const Case& k : cases) {
        RecalcInputs in = WorkedInputs();
        k.change(in);
        const RecalcResult result = ComputeFinish(c, in, EnglishMonths());
        EXPECT_EQ(CompareUnavailableReason(c, in, k.listed, result), k.reason) << k.what;
    }
    // Before any recalculation there is no result and no reason for it.
    EXPECT_EQ(CompareUnavailableReason(c, WorkedInputs(), 4, RecalcResult{}),
              "No result can be computed with these inputs.");
}

}  // namespace
}  // namespace vra
