/*
 * Ranks the listed teams by their research days and runs the fastest-team search over them.
 * RankByDays builds groups of equal day counts in one pass, sorted by days, and keeps at most
 * maxRank of them. TeamRanks turns the groups into a 1-based rank for each team. FindFastestTeam
 * picks group R and sets the message. SearchFastestTeam checks the preconditions first, then
 * computes each listed team's days with TeamDays and passes them to FindFastestTeam with the
 * inputs' start date.
 */
#include "research/ranking.h"

#include <algorithm>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"

namespace vra {

std::vector<RankGroup> RankByDays(std::span<const int> days, int maxRank) {
    std::vector<RankGroup> ranks;
    if (maxRank < 1) return ranks;
    const size_t limit = static_cast<size_t>(maxRank);
    for (size_t i = 0; i < days.size(); ++i) {
        const int d = days[i];
        const int position = static_cast<int>(i);
        // The first rank whose days are not below d: join it when equal,
        // otherwise d opens a new rank there and the later ranks move down.
        auto at = std::find_if(ranks.begin(), ranks.end(), [d](const RankGroup& g) { return g.days >= d; });
        if (at != ranks.end() && at->days == d) {
            at->listPositions.push_back(position);
            continue;
        }
        // The position found can only reach limit when limit ranks are already held and d is
        // larger than all of them, so d falls outside the kept ranks and is skipped.
        if (static_cast<size_t>(at - ranks.begin()) >= limit) continue;  // below the last rank kept
        ranks.insert(at, RankGroup{d, {position}});
        // Inserting into a full list pushes the largest rank out. For example, days {30,20,30,10}
        // with maxRank 2 give [30], then [20,30], then 30 joins at positions 0 and 2, then 10
        // makes [10,20,30] and 30 is dropped.
        if (ranks.size() > limit) ranks.pop_back();
    }
    return ranks;
}

std::vector<int> TeamRanks(std::span<const int> days) {
    std::vector<int> result(days.size(), 0);
    // With maxRank equal to the team count, no group is ever dropped, so every team gets a rank.
    const auto groups = RankByDays(days, static_cast<int>(days.size()));
    for (size_t r = 0; r < groups.size(); ++r)
        for (int position : groups[r].listPositions) result[static_cast<size_t>(position)] = static_cast<int>(r + 1);
    return result;
}

FastestTeamOutcome FindFastestTeam(std::span<const int> days, int rank, const GameDate& start) {
    rank = Clamp(rank, 1, 3);
    FastestTeamOutcome outcome;
    const auto groups = RankByDays(days, rank);
    // When fewer distinct day counts exist than the rank asked, there is no team of that rank.
    // Rank 1 over an empty list keeps message None and leaves every optional empty.
    if (groups.size() < static_cast<size_t>(rank)) {
        if (rank == 2) outcome.message = FastestTeamMessage::NoSecondFastest;
        if (rank == 3) outcome.message = FastestTeamMessage::NoThirdFastest;
        return outcome;
    }
    const RankGroup& group = groups[static_cast<size_t>(rank - 1)];
    // The first position in the group is the team that reached the rank first in list order, so a
    // tie selects the earliest listed team.
    outcome.selectListPosition = group.listPositions.front();
    outcome.rankDays = group.days;
    outcome.rankFinish = AddDays(start, group.days);
    outcome.tiedListPositions = group.listPositions;
    if (group.listPositions.size() > 1) outcome.message = FastestTeamMessage::TeamsTied;
    return outcome;
}

std::optional<Withdrawal> SearchWithdrawal(const RecalcInputs& inputs, int listedCount) {
    if (listedCount <= 0) return Withdrawal::NoListedTeam;
    return InputWithdrawal(ReadModifiers(inputs.modifiers), inputs.yearText, /*blueprintBonusCounts=*/false,
                           /*researchModifierCounts=*/false);
}

bool FastestSearchPossible(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount) {
    return !SearchWithdrawal(inputs, listedCount) && !SelectionWithdrawal(catalogue, inputs);
}

std::vector<int> ListedTeamDays(const Catalogue& catalogue, const RecalcInputs& inputs,
                                std::span<const int> listedTeamPositions) {
    std::vector<int> days;
    days.reserve(listedTeamPositions.size());
    for (int team : listedTeamPositions) days.push_back(TeamDays(catalogue, inputs, team));
    return days;
}

FastestTeamSearch SearchFastestTeam(const Catalogue& catalogue, const RecalcInputs& inputs,
                                    std::span<const int> listedTeamPositions, int rank) {
    FastestTeamSearch search;
    const int listedCount = static_cast<int>(listedTeamPositions.size());
    search.withdrawal = SearchWithdrawal(inputs, listedCount);
    // The withdrawal is recorded even when the search does not run. A SelectionWithdrawal alone
    // leaves it empty while performed stays false.
    if (!FastestSearchPossible(catalogue, inputs, listedCount)) return search;
    search.performed = true;
    search.days = ListedTeamDays(catalogue, inputs, listedTeamPositions);
    search.outcome = FindFastestTeam(search.days, rank, StartDate(inputs));
    return search;
}

}  // namespace vra
