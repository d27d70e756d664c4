// What the Compare Teams window and the tool's breakdown show, as plain data:
// one entry per listed team (rank, skill, specialist count, days, finish
// date) and the rows of one run's per-component breakdown. Texts are the
// game's bytes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "research/finish_date.h"

namespace vra {

struct Catalogue;

struct TeamComparison {
    int listRow = 0;       // row in lstTechTeams
    int teamPosition = 0;  // position in TechTeams
    int rank = 0;          // distinct day counts, ties share a rank
    std::string name;
    int skill = 0;
    int specialists = 0;    // components of the technology the team is a specialist for
    int days = 0;           // the model's answer (9999 or 10000 when it does not finish)
    bool finishes = false;  // fewer than 9999 days
    GameDate finish;        // the finish date when it finishes
    bool selected = false;  // the team selected in lstTechTeams
};

// Every listed team (TechTeams positions in list order) under the inputs'
// technology, modifiers and start date: the model runs once per team. The
// entries are in list order; a position that names no team is left out;
// selectedListRow marks one (-1 = none).
std::vector<TeamComparison> CompareListedTeams(const Catalogue& catalogue, const RecalcInputs& inputs,
                                               std::span<const int> listedTeamPositions, int selectedListRow);

// True when the team needs fewer days than the day limit.
bool Finishes(int days);

// One row of a run's breakdown: a component, in component order, or the
// total that follows them. The window and the tool each write the rows in
// their own words.
struct BreakdownRow {
    bool total = false;
    std::string name;  // the component's name; empty for the total
    std::string type;  // the component type key ("artillery"); empty for the total
    int difficulty = 0;
    int points = 0;
    bool specialist = false;
    double siteBonus = 0.0;  // skill added by a rocket test site or a nuclear reactor
    double rate = 0.0;       // points a day before the modifiers
    int days = 0;            // the component's days; the total: their sum (the run's result)
    bool finished = false;   // the component's points were reached; the total: every
                             // component's were, within the day limit
};

// The rows of a run's breakdown: its components, then the total. Empty
// without components.
std::vector<BreakdownRow> BreakdownRows(const ResearchBreakdown& breakdown);

// A daily rate as text: rounded to four decimals, trailing zeros dropped.
std::string RateText(double rate);

// Why there is nothing to compare, for the window's explanatory line.
struct CompareBlock {
    std::optional<Withdrawal> withdrawal;  // none: the recalculation has no result and names no rule
    bool operator==(const CompareBlock&) const = default;
};

// Why there is nothing to compare; none when the comparison can be made.
// listedCount: the teams listed; result: the latest recalculation of the same
// inputs (ComputeFinish), whose withdrawal is told when it has no result.
std::optional<CompareBlock> CompareUnavailable(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount,
                                               const RecalcResult& result);

// Why the main window shows no result: no technology, then the rules on the
// modifiers and the year (InputWithdrawal), then the search's reasons over
// the listed teams, then the result's own withdrawal; none while a result is
// shown.
std::optional<Withdrawal> NoResultWithdrawal(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount,
                                             const RecalcResult& result);

}  // namespace vra
