/*
 * Checks the research-time model on small catalogues built by OneTech. ResearchDays runs the
 * components of a technology one after another, turning each component's points into whole days at
 * the rate ComponentRate gives. That rate depends on the team's skill, the difficulty, a site
 * bonus and whether the team specialises in the component's type, and it is then scaled by the
 * modifiers and an early-start effect. The total is capped at 10000 days, and an optional
 * ResearchBreakdown records each component's share. TechComponents, SiteBonus and the specialty
 * checks supply the inputs the model combines.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "research/model.h"
#include "research_fixture.h"

namespace vra {
namespace {

using testing::AddTech;
using testing::ComponentRow;
using testing::MakeTeam;
using testing::WorkedComponents;
using testing::WorkedModifiers;
using testing::WorkedTeam;

// One technology in its own small catalogue, for running the model on.
struct OneTech {
    // techs holds the technology followed by its component rows. position is the technology's
    // 1-based place, as AddTech returns it.
    std::vector<TechEntry> techs;
    int position = 0;
    OneTech(int year, const std::vector<ComponentRow>& components) {
        position = AddTech(techs, 1, "Tech", year, components);
    }
    int Days(const TechTeam& team, const ResearchModifiers& m, GameDate start,
             ResearchBreakdown* breakdown = nullptr) const {
        // Positions are 1-based, hence the minus one. TechComponents supplies the rows that follow
        // the technology.
        return ResearchDays(techs[static_cast<size_t>(position - 1)], TechComponents(techs, position), team, m, start,
                            breakdown);
    }
};

GameDate Jan1(int year) { return GameDate{year, 1, 1, 0}; }

// WorkedModifiers with a 1938 start on a 1938 technology give 188 days. Each variant changes one
// thing from there.
TEST(ResearchDays, WorkedExampleAndVariants) {
    const OneTech tech(1938, WorkedComponents());
    const TechTeam team = WorkedTeam();
    struct Case {
        const char* what;
        ResearchModifiers modifiers;
        GameDate start;
        int days;
    };
    std::vector<Case> cases;
    cases.push_back({"worked example", WorkedModifiers(), Jan1(1938), 188});
    auto m = WorkedModifiers();
    m.hasBlueprint = true;
    // The blueprint doubles every rate, so the five components take 10, 10, 21, 30 and 24 days, 95
    // in all.
    cases.push_back({"blueprint 2.0", m, Jan1(1938), 95});
    m = WorkedModifiers();
    m.researchModifier = 1.10;
    m.difficultyAdjustment = -0.10;
    // 1.10 × (1 − 0.10) = 0.99 scales each rate down slightly. Rounding each component up gives 19
    // + 19 + 43 + 61 + 49 = 191.
    cases.push_back({"factor 0.99", m, Jan1(1938), 191});
    cases.push_back({"a year early", WorkedModifiers(), Jan1(1937), 245});
    m = WorkedModifiers();
    m.earlyResearchPenalty = -0.01;
    // With this penalty, starting two years early gives 793 days. With a penalty of 0, the start
    // year makes no difference.
    cases.push_back({"two years early at the floor", m, Jan1(1936), 793});
    m.earlyResearchPenalty = 0.0;
    cases.push_back({"two years early, no penalty", m, Jan1(1936), 188});
    m = WorkedModifiers();
    m.earlyResearchPenalty = -0.5;
    // A penalty of -0.5 would show any early effect, yet a start on 30 December 1937, or any start
    // in or after 1938, gives the plain 188 days.
    cases.push_back({"30 December of the year before: no early effect", m, GameDate{1937, 12, 30, 0}, 188});
    cases.push_back({"start in the technology's year", m, GameDate{1938, 6, 15, 0}, 188});
    cases.push_back({"start after the technology's year", m, Jan1(1940), 188});
    m = WorkedModifiers();
    m.rocketSiteSize = 5;
    m.nuclearReactorSize = 5;
    cases.push_back({"sites do not help other components", m, Jan1(1938), 188});
    for (const auto& c : cases) EXPECT_EQ(tech.Days(team, c.modifiers, c.start), c.days) << c.what;
}

TEST(ResearchDays, PositiveEarlyPenaltySpeedsUpEarlyResearch) {
    const OneTech tech(1938, WorkedComponents());
    auto m = WorkedModifiers();
    m.earlyResearchPenalty = 0.001;
    // A positive penalty makes early work faster. The result stays at or above 5, one whole day
    // for each of the five components.
    const int days = tech.Days(WorkedTeam(), m, Jan1(1937));
    EXPECT_LT(days, 188);
    EXPECT_GE(days, 5);
}

TEST(ResearchDays, BreakdownOfTheWorkedExampleAddsUp) {
    const OneTech tech(1938, WorkedComponents());
    ResearchBreakdown b;
    // Passing a breakdown fills one ComponentResult per component, in component order.
    const int days = tech.Days(WorkedTeam(), WorkedModifiers(), Jan1(1938), &b);
    ASSERT_EQ(days, 188);
    ASSERT_EQ(b.count, 5);
    struct Row {
        const char* type;
        int difficulty;
        int points;
        bool specialist;
        double rate;
        int days;
    };
    // These are the rates at skill 5: the specialist artillery and mechanics components get 5.55
    // at difficulty 4, and the others get the lower rate. Days are points divided by rate, rounded
    // up, e.g. 100 / 2.4 = 41.7 → 42 and 200 / 3.36 = 59.5 → 60, summing to 188.
    const Row rows[] = {{"artillery", 4, 100, true, 5.55, 19},
                        {"mechanics", 4, 100, true, 5.55, 19},
                        {"chemistry", 5, 100, false, 2.4, 42},
                        {"electronics", 3, 200, false, 3.36, 60},
                        {"general_equipment", 6, 100, false, 2.1, 48}};
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        const ComponentResult& r = b.components[static_cast<size_t>(i)];
        EXPECT_EQ(r.type, rows[i].type);
        EXPECT_EQ(r.name, std::string(rows[i].type) + " component");
        EXPECT_EQ(r.difficulty, rows[i].difficulty);
        EXPECT_EQ(r.points, rows[i].points);
        EXPECT_EQ(r.specialist, rows[i].specialist);
        EXPECT_DOUBLE_EQ(r.siteBonus, 0.0);
        EXPECT_NEAR(r.rate, rows[i].rate, 1e-9);
        EXPECT_EQ(r.days, rows[i].days) << rows[i].type;
        EXPECT_TRUE(r.finished);
        sum += r.days;
    }
    EXPECT_EQ(sum, days);
}

TEST(ResearchDays, BreakdownAtTheDayLimitStillAddsUp) {
    const OneTech tech(1938, WorkedComponents());
    auto m = WorkedModifiers();
    // At 0.01 the rates drop a hundredfold. Artillery and mechanics take 1802 days each and
    // chemistry takes 4167, which is 7771 so far. Electronics would need about 5952 more, so it is
    // cut off at the 10000-day total.
    m.researchModifier = 0.01;  // the fourth component passes the limit
    ResearchBreakdown b;
    const int days = tech.Days(WorkedTeam(), m, Jan1(1938), &b);
    ASSERT_EQ(days, 10000);
    ASSERT_EQ(b.count, 5);
    int sum = 0;
    for (int i = 0; i < b.count; ++i) sum += b.components[static_cast<size_t>(i)].days;
    EXPECT_EQ(sum, 10000);
    EXPECT_TRUE(b.components[2].finished);
    EXPECT_EQ(b.components[0].days, 1802);  // 100 points at 0.0555 a day
    EXPECT_FALSE(b.components[3].finished);
    // The component after the cut gets no days and is not finished, but its rate is still filled
    // in.
    EXPECT_EQ(b.components[4].days, 0);
    EXPECT_FALSE(b.components[4].finished);
    EXPECT_NEAR(b.components[4].rate, 2.1, 1e-9);  // still described
}

TEST(ComponentRate, CheckTable) {
    struct Case {
        int skill, d;
        double specialist, other;
    };
    const Case cases[] = {
        {1, 3, 4.26, 2.16}, {5, 3, 6.66, 3.36}, {5, 6, 4.1625, 2.1}, {9, 10, 3.775, 1.9}, {5, 4, 5.55, 2.8}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ComponentRate(c.skill, c.d, 0.0, true), c.specialist, 1e-9) << c.skill << "/" << c.d;
        EXPECT_NEAR(ComponentRate(c.skill, c.d, 0.0, false), c.other, 1e-9) << c.skill << "/" << c.d;
    }
}

TEST(SiteBonus, RocketSiteAndReactor) {
    ResearchModifiers m;
    m.rocketSiteSize = 2;
    m.nuclearReactorSize = 3;
    // A rocket site of size 2 gives 10, and a reactor of size 3 gives 15. Type names match in any
    // letter case.
    EXPECT_DOUBLE_EQ(SiteBonus("rocketry", m), 10.0);
    EXPECT_DOUBLE_EQ(SiteBonus("ROCKETRY", m), 10.0);
    EXPECT_DOUBLE_EQ(SiteBonus("nuclear_physics", m), 15.0);
    EXPECT_DOUBLE_EQ(SiteBonus("Nuclear_Engineering", m), 15.0);
    EXPECT_DOUBLE_EQ(SiteBonus("artillery", m), 0.0);
    // A reactor never helps rocketry, a rocket site never helps nuclear work.
    m.rocketSiteSize = 0;
    EXPECT_DOUBLE_EQ(SiteBonus("rocketry", m), 0.0);
    m.rocketSiteSize = 4;
    m.nuclearReactorSize = -1;
    // A negative reactor size gives no bonus.
    EXPECT_DOUBLE_EQ(SiteBonus("nuclear_physics", m), 0.0);

    // A rocketry component of difficulty 7 for a skill-3 rocketry specialist.
    EXPECT_NEAR(ComponentRate(3, 7, 0.0, true), 3.0333, 1e-4);
    m.rocketSiteSize = 2;
    // With the bonus of 10, the rate equals that of skill 13: (18.3 + 39) / 9 = 6.3667, against
    // (18.3 + 9) / 9 = 3.0333 without it.
    EXPECT_NEAR(ComponentRate(3, 7, SiteBonus("rocketry", m), true), 6.3667, 1e-4);
}

TEST(ResearchDays, SiteBonusShortensRocketryResearch) {
    const OneTech tech(1950, {{"Rocketry", 7}});
    const TechTeam team = MakeTeam("Rockets", 1, 3, {"rocketry"});
    ResearchModifiers m;
    EXPECT_EQ(tech.Days(team, m, Jan1(1950)), 33);  // 100 / 3.0333 -> 33 days
    m.rocketSiteSize = 2;
    EXPECT_EQ(tech.Days(team, m, Jan1(1950)), 16);  // 100 / 6.3667 -> 16 days
}

TEST(ResearchDays, DifficultyBelowThreeCountsAsThree) {
    const TechTeam team = MakeTeam("T", 1, 4, {"artillery"});
    const ResearchModifiers m;
    // Difficulties 0, 1 and 2 must give the same days as 3, for a specialist and a non-specialist
    // component alike.
    const int atThree = OneTech(1938, {{"artillery", 3}, {"chemistry", 3}}).Days(team, m, Jan1(1938));
    for (int d : {0, 1, 2})
        EXPECT_EQ(OneTech(1938, {{"artillery", d}, {"chemistry", d}}).Days(team, m, Jan1(1938)), atThree) << d;
}

TEST(ResearchDays, NoProgressCarriesOverBetweenComponents) {
    // 40 points a day: each 100-point component takes 3 days (20 wasted), so
    // three of them take 9 days, not the 8 a shared pool would take.
    const TechTeam team = MakeTeam("T", 1, 5, {"artillery"});
    ResearchModifiers m;
    // 6.66 is the specialist rate at skill 5 and difficulty 3, so this modifier makes the daily
    // progress exactly 40.
    m.researchModifier = 40.0 / 6.66;
    const OneTech three(1938, {{"artillery", 3}, {"artillery", 3}, {"artillery", 3}});
    EXPECT_EQ(three.Days(team, m, Jan1(1938)), 9);
    // The third field doubles the component's points to 200.
    const OneTech doubled(1938, {{"artillery", 3, true}});
    EXPECT_EQ(doubled.Days(team, m, Jan1(1938)), 5);  // 200 points
}

TEST(ResearchDays, SpecialtyComparisonIgnoresCase) {
    const OneTech tech(1950, {{"rocketry", 7}});
    const TechTeam lower = MakeTeam("a", 1, 3, {"rocketry"});
    const TechTeam capital = MakeTeam("b", 2, 3, {"Rocketry"});
    const ResearchModifiers m;
    // Specialties match the component type in any letter case, but only as whole words.
    EXPECT_EQ(tech.Days(capital, m, Jan1(1950)), tech.Days(lower, m, Jan1(1950)));
    EXPECT_TRUE(TeamHasSpecialty(capital, "ROCKETRY"));
    EXPECT_FALSE(TeamHasSpecialty(capital, "rocket"));
    // An empty slot equals only an empty type.
    EXPECT_TRUE(TeamHasSpecialty(capital, ""));
    // A team with all five slots filled has no empty slot, so the empty type finds no match.
    EXPECT_FALSE(TeamHasSpecialty(MakeTeam("full", 3, 3, {"a", "b", "c", "d", "e"}), ""));
}

TEST(ResearchDays, DayLimitEdges) {
    // One specialist component at 4.26 a day, scaled so that it needs a given
    // number of days.
    const OneTech tech(1938, {{"artillery", 3}});
    const TechTeam team = MakeTeam("T", 1, 1, {"artillery"});
    struct Case {
        double daysNeeded;  // 100 points / daily progress
        int result;
    };
    const Case cases[] = {{9997.5, 9998}, {9998.5, 9999}, {9999.5, 10000}, {20000.0, 10000}};
    for (const auto& c : cases) {
        ResearchModifiers m;
        // The modifier is chosen so that 100 points / (4.26 × modifier) equals daysNeeded. Days
        // round up, so 9997.5 gives 9998, and anything past 9999 gives the 10000 cap.
        m.researchModifier = 100.0 / (c.daysNeeded * 4.26);
        EXPECT_EQ(tech.Days(team, m, Jan1(1938)), c.result) << c.daysNeeded;
    }
    ResearchModifiers none;
    none.researchModifier = 0.0;
    // A zero research modifier, and a difficulty of -1 with modifier 1, both stop progress and
    // give the 10000-day cap.
    EXPECT_EQ(tech.Days(team, none, Jan1(1938)), 10000);
    none.researchModifier = 1.0;
    none.difficultyAdjustment = -1.0;
    EXPECT_EQ(tech.Days(team, none, Jan1(1938)), 10000);
}

TEST(TechComponents, StopsAtTheNextTechAndAtTheEnd) {
    std::vector<TechEntry> techs;
    // Six component rows follow the technology, but only five are returned.
    const int six = AddTech(techs, 1, "six", 1936, {{"a", 3}, {"b", 3}, {"c", 3}, {"d", 3}, {"e", 3}, {"f", 3}});
    const int none = AddTech(techs, 2, "none", 1936, {});
    const int two = AddTech(techs, 3, "two", 1936, {{"x", 3}, {"y", 3}});
    EXPECT_EQ(TechComponents(techs, six).size(), 5u);
    EXPECT_EQ(TechComponents(techs, six)[4].ComponentType, "e");
    EXPECT_TRUE(TechComponents(techs, none).empty());
    ASSERT_EQ(TechComponents(techs, two).size(), 2u);  // last technology: no read past the end
    EXPECT_EQ(TechComponents(techs, two)[1].ComponentType, "y");
    // Position 0 and a position past the end give no components.
    EXPECT_TRUE(TechComponents(techs, 0).empty());
    EXPECT_TRUE(TechComponents(techs, static_cast<int>(techs.size()) + 1).empty());

    // A technology with fewer components is computed over those it has.
    const TechTeam team = MakeTeam("T", 1, 5, {"x"});
    const ResearchModifiers m;
    ResearchBreakdown b;
    const int days = ResearchDays(techs[static_cast<size_t>(two - 1)], TechComponents(techs, two), team, m,
                                  GameDate{1936, 1, 1, 0}, &b);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(days, b.components[0].days + b.components[1].days);
    // At skill 5 and difficulty 3, the x component uses the specialist rate 6.66 (100 / 6.66 → 16
    // days), and y uses the other rate 3.36 (→ 30 days).
    EXPECT_EQ(days, 16 + 30);  // 100 points at 6.66 (specialist) and at 3.36 a day
}

TEST(TechUsesSpecialty, MarksTheSlotsTheTechnologyNeeds) {
    std::vector<TechEntry> techs;
    const int pos = AddTech(techs, 1, "t", 1938, WorkedComponents());
    const auto components = TechComponents(techs, pos);
    // Slots 1 to 5 are the team's specialties. Slots 3 and 5 are empty and match no component
    // here, and the letter case of the names does not matter.
    const TechTeam team = MakeTeam("T", 1, 5, {"Artillery", "rocketry", "", "CHEMISTRY"});
    const bool expected[] = {true, false, false, true, false};
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(TechUsesSpecialty(components, team, slot), expected[slot - 1]) << slot;
    // Slots outside 1 to 5 are never matched.
    EXPECT_FALSE(TechUsesSpecialty(components, team, 0));
    EXPECT_FALSE(TechUsesSpecialty(components, team, 6));
    EXPECT_EQ(SpecialistComponentCount(components, team), 2);
    // The worked team also matches two of the components.
    EXPECT_EQ(SpecialistComponentCount(components, WorkedTeam()), 2);
}

}  // namespace
}  // namespace vra
