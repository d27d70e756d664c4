// Rows found by their 1-based position, and what the finish date says when a
// position names nothing.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "formats/core_english.h"
#include "gamedata/catalogue.h"
#include "research/finish_date.h"
#include "research_fixture.h"

namespace vra {
namespace {

using testing::WorkedCatalogue;
using testing::WorkedInputs;

// Technology rows 1 (Field Gun) and 2..6 (its components), 7 (Radio, no
// components); teams 1 and 2.
Catalogue TwoTechsTwoTeams() {
    // WorkedCatalogue holds Field Gun and its five component rows (positions 1–6). Radio, with no
    // components, becomes position 7, and Team B becomes team position 2.
    Catalogue c = WorkedCatalogue();
    testing::AddTech(c.Techs, 2010, "Radio", 1936, {});
    c.TechTeams.push_back(testing::MakeTeam("Team B", 102, 3, {}));
    return c;
}

// Positions are 1-based: position p names element p-1. So 0, negatives and one past the end (8 for
// technologies, 3 for teams) give null. INT_MIN and INT_MAX are the extreme positions.
TEST(Positions, RowsAtEachEdge) {
    const Catalogue c = TwoTechsTwoTeams();
    ASSERT_EQ(c.Techs.size(), 7u);
    ASSERT_EQ(c.TechTeams.size(), 2u);
    struct Case {
        int position;
        // Indexes into c.Techs and c.TechTeams; -1 means the lookup must return null.
        int techIndex;  // element expected, -1 = null
        int teamIndex;
    };
    const Case cases[] = {
        {INT_MIN, -1, -1}, {-1, -1, -1}, {0, -1, -1}, {1, 0, 0},         {2, 1, 1},
        {3, 2, -1},        {7, 6, -1},   {8, -1, -1}, {INT_MAX, -1, -1},
    };
    for (const Case& k : cases) {
        const TechEntry* tech = c.FindTechAt(k.position);
        const TechTeam* team = c.FindTeamAt(k.position);
        // Comparing addresses requires the lookup to return the catalogue's own element.
        EXPECT_EQ(tech, k.techIndex < 0 ? nullptr : &c.Techs[static_cast<size_t>(k.techIndex)]) << k.position;
        EXPECT_EQ(team, k.teamIndex < 0 ? nullptr : &c.TechTeams[static_cast<size_t>(k.teamIndex)]) << k.position;
    }
    // With no rows, even position 1 names nothing.
    const Catalogue empty;
    for (int position : {-1, 0, 1}) {
        EXPECT_EQ(empty.FindTechAt(position), nullptr) << position;
        EXPECT_EQ(empty.FindTeamAt(position), nullptr) << position;
    }
}

// Unlike FindTechAt, TechnologyAt gives null for rows 2–6, the component rows under Field Gun, and
// answers only at technology rows 1 and 7.
TEST(Positions, TechnologyAtSkipsComponentRows) {
    const Catalogue c = TwoTechsTwoTeams();
    struct Case {
        int position;
        const char* name;  // nullptr: no technology
    };
    const Case cases[] = {{0, nullptr}, {1, "Field Gun"}, {2, nullptr}, {6, nullptr},
                          {7, "Radio"}, {8, nullptr},     {-7, nullptr}};
    for (const Case& k : cases) {
        const TechEntry* tech = TechnologyAt(c, k.position);
        if (k.name == nullptr) {
            EXPECT_EQ(tech, nullptr) << k.position;
        } else {
            ASSERT_NE(tech, nullptr) << k.position;
            EXPECT_EQ(tech->Name, k.name);
        }
    }
}

// Positions that name nothing withdraw the result with their own reason,
// before any rule of the modifiers or the year, and never reach the model.
TEST(Positions, WithdrawalWhenAPositionNamesNothing) {
    const Catalogue c = TwoTechsTwoTeams();
    struct Case {
        int tech;
        std::optional<int> team;
        int month;
        std::optional<Withdrawal> why;
        const char* text;  // the tool's words
    };
    // The order of checks shows in the mixed rows. {0, none, 12} reports NoTechnology although
    // team and month are also bad, and {1, 3, 12} reports NoTeam rather than the month.
    const Case cases[] = {
        {1, 1, 0, std::nullopt, nullptr},
        {1, 2, 0, std::nullopt, nullptr},
        {0, 1, 0, Withdrawal::NoTechnology, "no technology is chosen"},
        {-1, 1, 0, Withdrawal::NoTechnology, "no technology is chosen"},
        {2, 1, 0, Withdrawal::NoTechnology, "no technology is chosen"},
        {8, 1, 0, Withdrawal::NoTechnology, "no technology is chosen"},
        {0, std::nullopt, 12, Withdrawal::NoTechnology, "no technology is chosen"},
        {1, std::nullopt, 0, Withdrawal::NoTeam, "no team is selected"},
        {1, 0, 0, Withdrawal::NoTeam, "no team is selected"},
        {1, -1, 0, Withdrawal::NoTeam, "no team is selected"},
        {1, 3, 0, Withdrawal::NoTeam, "no team is selected"},
        {1, 3, 12, Withdrawal::NoTeam, "no team is selected"},
        {1, 1, 12, Withdrawal::DateOutsideCalendar, "the start day or month is outside the calendar"},
        {1, 1, -1, Withdrawal::DateOutsideCalendar, "the start day or month is outside the calendar"},
    };
    for (const Case& k : cases) {
        RecalcInputs in = WorkedInputs();
        in.techPosition = k.tech;
        in.teamPosition = k.team;
        in.monthPosition = k.month;
        // Year 1800 alone withdraws with YearBelowLowest, as the rows with good positions show. A
        // position reason appearing instead proves the positions are checked first.
        in.yearText = "1800";  // told only after the positions
        const std::string what =
            std::to_string(k.tech) + "/" + (k.team ? std::to_string(*k.team) : "none") + "/" + std::to_string(k.month);
        // SelectionWithdrawal reports only the position reason, and nullopt when every position
        // names a row.
        EXPECT_EQ(SelectionWithdrawal(c, in), k.why) << what;
        const RecalcResult r = ComputeFinish(c, in);
        // No row reaches the model: either a position fails or year 1800 stops it, so there are no
        // model days and the breakdown is empty.
        EXPECT_FALSE(r.modelDays.has_value()) << what;
        EXPECT_EQ(r.breakdown.count, 0) << what;
        if (k.why) {
            EXPECT_EQ(r.withdrawal, k.why) << what;
            EXPECT_STREQ(WithdrawalText(*k.why), k.text) << what;
            // The days of one team name the same rows, checked the same way.
            if (*k.why != Withdrawal::DateOutsideCalendar) {
                // TeamDays answers kDayLimit + 1 for a technology or team that names nothing; a
                // missing team is passed as position 0. The date rows are skipped because this
                // check does not cover them.
                EXPECT_EQ(TeamDays(c, in, k.team.value_or(0)), kDayLimit + 1) << what;
            }
        } else {
            // With every position valid, the year rule is what withdraws.
            EXPECT_EQ(r.withdrawal, Withdrawal::YearBelowLowest) << what;
        }
    }
}

}  // namespace
}  // namespace vra
