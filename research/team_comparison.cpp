#include "ui/teamcomparison.h"

#include <cmath>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/model.h"
#include "research/modifiers.h"
#include "research/ranking.h"

namespace vra::ui {

bool Finishes(int days) { return days < kDayLimit; }

std::vector<TeamComparison> CompareListedTeams(const Catalogue& catalogue, const RecalcInputs& inputs,
                                               std::span<const int> listedTeamPositions, int selectedListRow,
                                               const MonthNameList& monthNames) {
    std::vector<TeamComparison> rows;
    const std::vector<int> days = ListedTeamDays(catalogue, inputs, listedTeamPositions);
    const std::vector<int> ranks = TeamRanks(days);
    const auto components = TechComponents(catalogue.Techs, inputs.techPosition);
    const GameDate start = StartDate(inputs);
    rows.reserve(listedTeamPositions.size());
    for (size_t i = 0; i < listedTeamPositions.size(); ++i) {
        const int position = listedTeamPositions[i];
        if (position < 1 || static_cast<size_t>(position) > catalogue.TechTeams.size()) continue;
        const TechTeam& team = catalogue.TeamAt(position);
        TeamComparison row;
        row.listRow = static_cast<int>(i);
        row.teamPosition = position;
        row.rank = ranks[i];
        row.name = team.Name;
        row.skill = team.Skill;
        row.specialists = SpecialistComponentCount(components, team);
        row.days = days[i];
        row.finishes = Finishes(row.days);
        if (row.finishes) row.finishDate = FinishDateText(start, row.days, monthNames);
        row.selected = row.listRow == selectedListRow;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string RateText(double rate) { return ShortestDecimal(std::round(rate * 10000.0) / 10000.0); }

std::vector<BreakdownLine> BreakdownLines(const ResearchBreakdown& breakdown) {
    std::vector<BreakdownLine> lines;
    if (breakdown.count <= 0) return lines;
    int total = 0;
    bool allFinished = true;
    for (int k = 0; k < breakdown.count && k < kMaxComponents; ++k) {
        const ComponentResult& c = breakdown.components[static_cast<size_t>(k)];
        BreakdownLine line;
        line.name = std::string(c.name);
        line.type = std::string(c.type);
        line.difficulty = IntText(c.difficulty);
        line.points = IntText(c.points);
        line.specialist = c.specialist ? "yes" : "no";
        line.siteBonus = ShortestDecimal(c.siteBonus);
        line.rate = RateText(c.rate);
        line.days = IntText(c.days);
        if (!c.finished) line.days += " (unfinished)";
        total += c.days;
        allFinished = allFinished && c.finished;
        lines.push_back(std::move(line));
    }
    BreakdownLine sum;
    sum.name = "Total";
    sum.days = allFinished && Finishes(total) ? IntText(total) : "does not finish";
    lines.push_back(std::move(sum));
    return lines;
}

namespace {

// The window's wording of a withdrawal.
std::string CompareWithdrawalText(Withdrawal why) {
    switch (why) {
    case Withdrawal::NoListedTeam: return "The chosen country has no tech team listed.";
    case Withdrawal::BlueprintBonusZero: return "The blueprint bonus must not be 0.";
    case Withdrawal::ResearchModifierZero: return "The research modifier is 0: no team makes any progress.";
    case Withdrawal::YearBelowLowest: return "The start year must be 1850 or later.";
    case Withdrawal::YearAboveHighest: return "The start year must be 999999 or earlier.";
    case Withdrawal::DifficultyStopsResearch: return "A difficulty adjustment of -1 stops all research.";
    case Withdrawal::NeverFinishes: return "The research does not finish within 9998 days.";
    }
    return "No result can be computed with these inputs.";
}

}  // namespace

std::string CompareUnavailableReason(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount,
                                     bool hasResult) {
    const int tech = inputs.techPosition;
    if (tech < 1 || static_cast<size_t>(tech) > catalogue.Techs.size() || catalogue.TechAt(tech).IsComponent)
        return "Choose a technology to compare the teams that research it.";
    // The reasons of the fastest-team search first (no listed team, the year,
    // the difficulty), then those of the selected team's result.
    if (const auto why = SearchWithdrawal(inputs, listedCount)) return CompareWithdrawalText(*why);
    if (!inputs.teamPosition) return "Select a tech team.";
    if (hasResult) return {};
    if (!DatePositionsValid(inputs)) return "Choose the start day and month.";
    if (const auto why = InputWithdrawal(ReadModifiers(inputs.modifiers), inputs.yearText,
                                         /*blueprintBonusCounts=*/true))
        return CompareWithdrawalText(*why);
    return "No result can be computed with these inputs.";
}

}  // namespace vra::ui
