// The catalogue records the readers fill. Texts are the game files' own 8-bit
// (Windows-1252) bytes; they are decoded only where they reach the screen or
// the command-line tool (see encoding.h).
//
// Positions: the window and the research functions speak of 1-based positions
// in Techs and TechTeams (0 = none), as the game's tools always have; the
// vectors below are 0-based, so position p is element p - 1.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

struct TechEntry {
    int Id = 0;
    std::string Category;       // display name of the file the row comes from
    std::string Name;           // display name
    int Year = 0;               // historical year of a Tech row
    int Difficulty = 0;         // component difficulty
    std::string ComponentType;  // first `type` key met (component's specialty key)
    bool IsComponent = false;
    bool DoubleTime = false;
    int ResearchMod = 0;  // Tech rows: research bonus in percent
    int RequiredId = 0;   // Tech rows: the one prerequisite kept for the tree
    // Tech rows: the whole `required` list in file order (repeats kept as
    // written); the game needs every one of them researched first.
    std::vector<int> RequiredIds;
};

struct TechTeam {
    std::string Name;
    int Id = 0;
    std::string CountryTag;
    std::string Picture;
    int Skill = 1;
    int StartYear = 0;
    int EndYear = 0;
    std::array<std::string, 5> Specialties;
};

struct Country {
    std::string Tag;   // upper-case, three characters
    std::string Name;  // localised name, empty when the localisation has none
};

// A scenario or saved game's start date. Month and Day are counted from 0
// (list positions), Hour 0..23.
struct ScenarioEntry {
    std::string Name;
    int Hour = 0;
    int Day = 0;
    int Month = 0;
    int Year = 0;
};

struct SavedGameEntry {
    std::string FileName;    // name without folder, as the start-date list shows it
    long long Modified = 0;  // last-modified time, nanoseconds since the epoch
};

// The blueprint bonus and early-research penalty the modifiers panel shows
// before a game is read, and keeps where db\misc.txt gives none.
inline constexpr std::string_view kFreshBlueprintBonusText = "2.0";
inline constexpr std::string_view kFreshEarlyResearchPenaltyText = "0.0015";

// Texts the modifiers panel shows at start-up; db\misc.txt may replace them.
struct MiscResearch {
    std::string BlueprintBonus{kFreshBlueprintBonusText};
    std::string EarlyResearchPenalty{kFreshEarlyResearchPenaltyText};
};

}  // namespace vra
