// Small catalogues for the research tests, built in memory.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/catalogue.h"
#include "research/finish_date.h"

namespace vra::testing {

struct ComponentRow {
    const char* type;
    int difficulty;
    bool doubleTime = false;
};

inline TechEntry MakeTech(int id, const std::string& name, int year) {
    TechEntry t;
    t.Id = id;
    t.Name = name;
    t.Year = year;
    return t;
}

inline TechEntry MakeComponent(const ComponentRow& row) {
    TechEntry c;
    c.IsComponent = true;
    c.Name = std::string(row.type) + " component";
    c.ComponentType = row.type;
    c.Difficulty = row.difficulty;
    c.DoubleTime = row.doubleTime;
    return c;
}

// Appends a technology row and its component rows; returns its 1-based position.
inline int AddTech(std::vector<TechEntry>& techs, int id, const std::string& name, int year,
                   const std::vector<ComponentRow>& components) {
    techs.push_back(MakeTech(id, name, year));
    const int position = static_cast<int>(techs.size());
    for (const auto& c : components) techs.push_back(MakeComponent(c));
    return position;
}

inline TechTeam MakeTeam(const std::string& name, int id, int skill, std::initializer_list<const char*> specialties,
                         const std::string& country = "GER") {
    TechTeam team;
    team.Name = name;
    team.Id = id;
    team.CountryTag = country;
    team.Skill = skill;
    size_t k = 0;
    for (const char* s : specialties) team.Specialties[k++] = s;
    return team;
}

// The worked example's technology (year 1938): artillery 4, mechanics 4,
// chemistry 5, electronics 3 (double time), general_equipment 6.
inline std::vector<ComponentRow> WorkedComponents() {
    return {{"artillery", 4}, {"mechanics", 4}, {"chemistry", 5}, {"electronics", 3, true}, {"general_equipment", 6}};
}

// Its team: skill 5, specialist in artillery and mechanics.
inline TechTeam WorkedTeam() { return MakeTeam("Team A", 101, 5, {"artillery", "mechanics"}); }

// Its modifiers: research modifier 1.00, no difficulty adjustment, early
// penalty -0.001, blueprint bonus 2.0 unchecked, no sites.
inline ResearchModifiers WorkedModifiers() {
    ResearchModifiers m;
    m.researchModifier = 1.0;
    m.difficultyAdjustment = 0.0;
    m.earlyResearchPenalty = -0.001;
    m.hasBlueprint = false;
    m.blueprintBonus = 2.0;
    return m;
}

inline ModifierTexts WorkedModifierTexts() {
    ModifierTexts t;  // unchecked, "2.0", "1.00", "0.00", sites "0"
    t.earlyResearchPenalty = "-0.001";
    return t;
}

inline MonthNameList EnglishMonths() {
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

// A catalogue holding the worked technology (position 1) and the worked team
// (position 1).
inline Catalogue WorkedCatalogue() {
    Catalogue c;
    AddTech(c.Techs, 1010, "Field Gun", 1938, WorkedComponents());
    c.TechTeams.push_back(WorkedTeam());
    return c;
}

// Inputs for the worked example: start 1 January 1938.
inline RecalcInputs WorkedInputs() {
    RecalcInputs in;
    in.techPosition = 1;
    in.teamPosition = 1;
    in.modifiers = WorkedModifierTexts();
    in.dayPosition = 0;
    in.monthPosition = 0;
    in.hourPosition = 0;
    in.yearText = "1938";
    return in;
}

}  // namespace vra::testing
