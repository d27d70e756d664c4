/*
 * Computes how many whole days a team needs for a technology by simulating research day by day.
 * TechComponents picks the component rows that follow a technology row. DescribeComponent turns
 * each one into points and a daily rate. ResearchDays adds each day's progress until the
 * component's points are reached, then moves on to the next. One day counter runs across all
 * components, so the early-research term keeps shrinking from one component to the next.
 */
#include "research/model.h"

#include <algorithm>

#include "gamedata/game_folder.h"
#include "research/calendar.h"

namespace vra {

namespace {

constexpr int kPointsPerComponent = 100;
constexpr int kPointsPerDoubleTimeComponent = 200;
constexpr int kLowestDifficulty = 3;
constexpr double kSkillPerSiteLevel = 5.0;
constexpr double kPenaltyFloor = -0.9;

}  // namespace

std::span<const TechEntry> TechComponents(const std::vector<TechEntry>& techs, int techPosition) {
    // Positions are 1-based, so index techPosition is the row just after the Tech row; for Techs
    // [Tech, comp, comp, Tech] and position 1 the span covers indices 1 and 2.
    if (techPosition < 1 || static_cast<size_t>(techPosition) > techs.size()) return {};
    const size_t first = static_cast<size_t>(techPosition);  // element after the Tech row
    size_t end = first;
    while (end < techs.size() && techs[end].IsComponent && end - first < kMaxComponents) ++end;
    return std::span<const TechEntry>(techs.data() + first, end - first);
}

double SiteBonus(std::string_view componentType, const ResearchModifiers& modifiers) {
    // Only positive sizes count; a size of 2 adds 2 * 5 = 10 skill points.
    if (EqualsNoCase(componentType, "rocketry") && modifiers.rocketSiteSize > 0)
        return modifiers.rocketSiteSize * kSkillPerSiteLevel;
    if ((EqualsNoCase(componentType, "nuclear_engineering") || EqualsNoCase(componentType, "nuclear_physics")) &&
        modifiers.nuclearReactorSize > 0)
        return modifiers.nuclearReactorSize * kSkillPerSiteLevel;
    return 0.0;
}

double ComponentRate(int skill, int effectiveDifficulty, double siteBonus, bool specialist) {
    const int d = effectiveDifficulty;
    const int skillDivisor = d + 2;                // formed as integers,
    const int constantDivisor = (5 * d + 10) * 2;  // divided in double
    // For skill 5 at difficulty 3 (divisors 5 and 50) with no site bonus, a specialist gets 4 * 3
    // / 5 + 213 / 50 = 6.66 a day and others get (2.4 + 4.32) / 2 = 3.36. A non-specialist's
    // doubled site bonus is halved again, so a site adds 3 * siteBonus / (d + 2) to either kind of
    // team.
    if (specialist) return (skill + siteBonus - 1.0) * 3.0 / skillDivisor + 213.0 / constantDivisor;
    return ((skill + 2 * siteBonus - 1.0) * 3.0 / skillDivisor + 216.0 / constantDivisor) / 2.0;
}

namespace {

// What a component needs and how fast the team goes at it; the day loop runs
// on exactly these values.
ComponentResult DescribeComponent(const TechEntry& c, const TechTeam& team, const ResearchModifiers& modifiers) {
    ComponentResult r;
    r.name = c.Name;
    r.type = c.ComponentType;
    r.difficulty = c.Difficulty;
    r.points = c.DoubleTime ? kPointsPerDoubleTimeComponent : kPointsPerComponent;
    r.specialist = TeamHasSpecialty(team, c.ComponentType);
    r.siteBonus = SiteBonus(c.ComponentType, modifiers);
    // Difficulties below 3 are raised to 3, which keeps the divisors at 5 and 50 or more.
    r.rate = ComponentRate(team.Skill, std::max(c.Difficulty, kLowestDifficulty), r.siteBonus, r.specialist);
    return r;
}

}  // namespace

int ResearchDays(const TechEntry& tech, std::span<const TechEntry> components, const TechTeam& team,
                 const ResearchModifiers& modifiers, const GameDate& start, ResearchBreakdown* breakdown) {
    // Research that starts before 1 January of the technology's year runs with
    // an early-research term; E is measured from the start date throughout.
    const bool early = start.Year < tech.Year;
    // Days from the start to 1 January of the technology's year; the early term counts down from
    // it as the day counter rises.
    const int daysToTechYear = early ? DaysBetween(start, GameDate{tech.Year, 1, 1, 0}) : 0;

    // Capped at five because the breakdown holds five components.
    const size_t count = std::min(components.size(), static_cast<size_t>(kMaxComponents));
    if (breakdown) breakdown->count = static_cast<int>(count);

    int counter = 0;
    for (size_t i = 0; i < count; ++i) {
        ComponentResult component = DescribeComponent(components[i], team, modifiers);
        const double pointsNeeded = component.points;
        const double rate = component.rate;
        double progress = 0.0;  // neither progress nor the term carries over
        double term = 0.0;
        const int counterBefore = counter;
        bool limitPassed = false;

        // The loop runs once before it tests, so each component costs at least one day.
        do {
            if (early) {
                // Days still left before the technology's year on this day, never negative: with
                // 10 days to go, the first day has p = 9 and the tenth p = 0. The floor of -0.9
                // keeps the factor term + 1 at 0.1 or more.
                const int p = std::max(daysToTechYear - counter - 1, 0);
                term = std::max(p * modifiers.earlyResearchPenalty, kPenaltyFloor);
            }
            double dayProgress =
                (term + 1.0) * rate * modifiers.researchModifier * (modifiers.difficultyAdjustment + 1.0);
            if (modifiers.hasBlueprint) dayProgress *= modifiers.blueprintBonus;
            progress += dayProgress;
            ++counter;
            // Passing 9999 stops the whole run with the counter at 10000.
            if (counter > kDayLimit) {
                limitPassed = true;
                break;
            }
        } while (progress < pointsNeeded);

        // This includes the day that passed the limit when the run stops here.
        component.days = counter - counterBefore;
        component.finished = !limitPassed;
        if (breakdown) breakdown->components[i] = component;
        if (limitPassed) {
            // The components never reached are listed with 0 days.
            if (breakdown)
                for (size_t j = i + 1; j < count; ++j)
                    breakdown->components[j] = DescribeComponent(components[j], team, modifiers);
            return counter;
        }
    }
    return counter;
}

bool TeamHasSpecialty(const TechTeam& team, std::string_view componentType) {
    return std::any_of(team.Specialties.begin(), team.Specialties.end(),
                       [&](const std::string& s) { return EqualsNoCase(s, componentType); });
}

bool TechUsesSpecialty(std::span<const TechEntry> components, const TechTeam& team, int slot) {
    // Slots are 1-based; a slot beyond the team's specialties gives false.
    if (slot < 1 || slot > static_cast<int>(team.Specialties.size())) return false;
    const std::string& specialty = team.Specialties[static_cast<size_t>(slot - 1)];
    return std::any_of(components.begin(), components.end(),
                       [&](const TechEntry& c) { return EqualsNoCase(c.ComponentType, specialty); });
}

int SpecialistComponentCount(std::span<const TechEntry> components, const TechTeam& team) {
    return static_cast<int>(std::count_if(components.begin(), components.end(),
                                          [&](const TechEntry& c) { return TeamHasSpecialty(team, c.ComponentType); }));
}

}  // namespace vra
