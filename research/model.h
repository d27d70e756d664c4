// The research-time model and the game calendar (30-day months, 360-day years).
#pragma once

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
};

constexpr int kDayLimit = 9999;

// The component rows of the technology at 1-based position techPosition: the
// rows that follow it up to the next Tech row or the end of the catalogue, at
// most five.
std::span<const TechEntry> TechComponents(const std::vector<TechEntry>& techs, int techPosition);

}  // namespace vra
