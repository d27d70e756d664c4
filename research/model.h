// The research-time model and the game calendar (30-day months, 360-day years).
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "gamedata/records.h"

namespace vra {

struct ResearchModifiers {
    double researchModifier = 1.0;
    double difficultyAdjustment = 0.0;
    double earlyResearchPenalty = 0.0;
    bool hasBlueprint = false;
    double blueprintBonus = 2.0;
    double rocketSiteSize = 0.0;
    double nuclearReactorSize = 0.0;
};

// A date of the game calendar: month 1..12, day 1..30, hour 0..23.
struct GameDate {
    int Year = 0;
    int Month = 1;
    int Day = 1;
    int Hour = 0;

    // The same moment: all four fields equal.
    friend bool operator==(const GameDate&, const GameDate&) = default;
};

constexpr int kDayLimit = 9999;
constexpr int kMaxComponents = 5;

// The component rows of the technology at 1-based position techPosition: the
// rows that follow it up to the next Tech row or the end of the catalogue, at
// most five. Empty for a position outside the catalogue.
std::span<const TechEntry> TechComponents(const std::vector<TechEntry>& techs, int techPosition);

// How one component went in a run of the model.
struct ComponentResult {
    std::string_view name;  // views into the catalogue row; valid while it lives
    std::string_view type;
    int difficulty = 0;  // as the catalogue gives it (below 3 counts as 3)
    int points = 100;    // 100, or 200 for a double-time component
    bool specialist = false;
    double siteBonus = 0.0;  // skill points from a rocket test site or reactor
    double rate = 0.0;       // daily rate before the modifiers and the early term
    int days = 0;            // days spent on it (0 when the run stopped before it)
    bool finished = false;   // its points were reached within the day limit
};

// The per-component account of one run; the days add up to the run's result.
struct ResearchBreakdown {
    std::array<ComponentResult, kMaxComponents> components{};
    int count = 0;
};

// Whole days the team needs for the technology's components, from 1 per
// component up to 9999, or 10000 once the count passes the day limit.
// `components` are the technology's component rows (TechComponents). When
// `breakdown` is given it receives the account of this very run.
int ResearchDays(const TechEntry& tech, std::span<const TechEntry> components, const TechTeam& team,
                 const ResearchModifiers& modifiers, const GameDate& start, ResearchBreakdown* breakdown = nullptr);

// The daily rate of a component of effective difficulty D (3 or more) for a
// team of the given skill, with the site bonus in skill points.
double ComponentRate(int skill, int effectiveDifficulty, double siteBonus, bool specialist);

// Skill points a rocket test site or nuclear reactor adds for a component type.
double SiteBonus(std::string_view componentType, const ResearchModifiers& modifiers);

// One of the team's five specialties equals the type (case-insensitive; an
// empty slot equals only an empty type).
bool TeamHasSpecialty(const TechTeam& team, std::string_view componentType);

// One of the components has the type of the team's specialty in slot 1..5.
bool TechUsesSpecialty(std::span<const TechEntry> components, const TechTeam& team, int slot);

// How many of the components the team is a specialist for.
int SpecialistComponentCount(std::span<const TechEntry> components, const TechTeam& team);

}  // namespace vra
