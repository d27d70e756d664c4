// What the Compare Teams window shows, as plain data: one entry per listed
// team (rank, skill, specialist count, days, finish date) and the texts of the
// selected team's per-component breakdown. Texts are the game's bytes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "research/finish_date.h"

namespace vra {
struct Catalogue;
}

namespace vra::ui {

struct TeamComparison {
    int listRow = 0;         // row in lstTechTeams
    int teamPosition = 0;    // position in TechTeams
    int rank = 0;            // distinct day counts, ties share a rank
    std::string name;
    int skill = 0;
    int specialists = 0;     // components of the technology the team is a specialist for
    int days = 0;            // the model's answer (9999 or 10000 when it does not finish)
    bool finishes = false;   // fewer than 9999 days
    std::string finishDate;  // "July 9, 1938"; empty when it does not finish
    bool selected = false;   // the team selected in lstTechTeams
};

// Every listed team (TechTeams positions in list order) under the inputs'
// technology, modifiers and start date: the model runs once per team. The
// entries are in list order; selectedListRow marks one (-1 = none).
std::vector<TeamComparison> CompareListedTeams(const Catalogue& catalogue, const RecalcInputs& inputs,
                                               std::span<const int> listedTeamPositions, int selectedListRow,
                                               const MonthNameList& monthNames);

// True when the team needs fewer days than the day limit.
bool Finishes(int days);

// One line of the breakdown table, as texts.
struct BreakdownLine {
    std::string name;
    std::string type;        // the component type key ("artillery")
    std::string difficulty;
    std::string points;
    std::string specialist;  // "yes" / "no"
    std::string siteBonus;
    std::string rate;
    std::string days;
};

// The lines of a run's breakdown in component order, then a "Total" line whose
// days are the sum of the components' days (the run's result). A component the
// run did not finish shows its days followed by " (unfinished)"; the total of a
// run that does not finish reads "does not finish". Empty without components.
std::vector<BreakdownLine> BreakdownLines(const ResearchBreakdown& breakdown);

// A daily rate as text: rounded to four decimals, trailing zeros dropped.
std::string RateText(double rate);

// Why there is nothing to compare, for the window's explanatory line; empty
// when the comparison can be made (listedCount teams, and the latest
// recalculation ran the model: hasResult).
std::string CompareUnavailableReason(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount,
                                     bool hasResult);

}  // namespace vra::ui
