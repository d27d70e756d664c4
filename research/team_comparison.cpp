/*
 * Turns the model's per-team day counts and one run's breakdown into rows for display, and picks
 * the reason why nothing can be shown. CompareListedTeams gets every listed team's days in one
 * ListedTeamDays call, ranks them with TeamRanks, and builds one row per position that still names
 * a team. BreakdownRows copies each component and appends a total row. CompareUnavailable and
 * NoResultWithdrawal test their causes in a fixed order and return the first one that applies.
 */
#include "research/team_comparison.h"

#include <cmath>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"
#include "research/model.h"
#include "research/ranking.h"

namespace vra {

bool Finishes(int days) { return days < kDayLimit; }

std::vector<TeamComparison> CompareListedTeams(const Catalogue& catalogue, const RecalcInputs& inputs,
                                               std::span<const int> listedTeamPositions, int selectedListRow) {
    std::vector<TeamComparison> rows;
    // days and ranks are indexed like listedTeamPositions, one entry per listed position.
    const std::vector<int> days = ListedTeamDays(catalogue, inputs, listedTeamPositions);
    const std::vector<int> ranks = TeamRanks(days);
    const auto components = TechComponents(catalogue.Techs, inputs.techPosition);
    const GameDate start = StartDate(inputs);
    rows.reserve(listedTeamPositions.size());
    for (size_t i = 0; i < listedTeamPositions.size(); ++i) {
        const int position = listedTeamPositions[i];
        const TechTeam* team = catalogue.FindTeamAt(position);
        // A position with no team is skipped, but i still counts it, so listRow stays the row in
        // the list and days[i] and ranks[i] still belong to this team.
        if (!team) continue;
        TeamComparison row;
        row.listRow = static_cast<int>(i);
        row.teamPosition = position;
        row.rank = ranks[i];
        row.name = team->Name;
        row.skill = team->Skill;
        row.specialists = SpecialistComponentCount(components, *team);
        row.days = days[i];
        row.finishes = Finishes(row.days);
        // finish keeps its default date when the team does not finish.
        if (row.finishes) row.finish = AddDays(start, row.days);
        // selectedListRow -1 matches no row, since listRow starts at 0.
        row.selected = row.listRow == selectedListRow;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<BreakdownRow> BreakdownRows(const ResearchBreakdown& breakdown) {
    std::vector<BreakdownRow> rows;
    // No components gives no rows at all, not even a total.
    if (breakdown.count <= 0) return rows;
    BreakdownRow total;
    total.total = true;
    total.finished = true;
    // The cap stops a count above kMaxComponents from reading past the components array; the total
    // then sums only the rows produced.
    for (int k = 0; k < breakdown.count && k < kMaxComponents; ++k) {
        const ComponentResult& c = breakdown.components[static_cast<size_t>(k)];
        BreakdownRow row;
        row.name = std::string(c.name);
        row.type = std::string(c.type);
        row.difficulty = c.difficulty;
        row.points = c.points;
        row.specialist = c.specialist;
        row.siteBonus = c.siteBonus;
        row.rate = c.rate;
        row.days = c.days;
        row.finished = c.finished;
        total.days += c.days;
        total.finished = total.finished && c.finished;
        rows.push_back(std::move(row));
    }
    // Every component having reached its points is not enough: their summed days must also stay
    // under the day limit.
    total.finished = total.finished && Finishes(total.days);
    rows.push_back(std::move(total));
    return rows;
}

// Rounds to four decimals before formatting, e.g. 0.123456 becomes 1234.56, then 1235, then
// 0.1235.
std::string RateText(double rate) { return ShortestDecimal(std::round(rate * 10000.0) / 10000.0); }

std::optional<CompareBlock> CompareUnavailable(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount,
                                               const RecalcResult& result) {
    if (!TechnologyAt(catalogue, inputs.techPosition)) return CompareBlock{Withdrawal::NoTechnology};
    // The reasons of the fastest-team search first (no listed team, the year,
    // the difficulty), then why the selected team's result was withdrawn.
    if (const auto why = SearchWithdrawal(inputs, listedCount)) return CompareBlock{why};
    // A model result means the comparison can be made, whatever the result's withdrawal holds.
    if (result.modelDays) return std::nullopt;
    // The withdrawal may be empty, giving a block that names no rule.
    return CompareBlock{result.withdrawal};
}

std::optional<Withdrawal> NoResultWithdrawal(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount,
                                             const RecalcResult& result) {
    // Any result with positive days is on show, so no reason is given, even when the inputs would
    // otherwise be withdrawn.
    if (result.lastResultDays > 0) return std::nullopt;
    if (!TechnologyAt(catalogue, inputs.techPosition)) return Withdrawal::NoTechnology;
    // The inputs first: a year before 1850 also empties a list of the teams
    // of that year.
    if (const auto why = InputWithdrawal(ReadModifiers(inputs.modifiers), inputs.yearText, true)) return why;
    // Checked after the inputs, so an early year is reported rather than the empty list it causes.
    if (listedCount <= 0) return Withdrawal::NoListedTeam;
    return result.withdrawal;
}

}  // namespace vra
