#include "research/ranking.h"

#include <algorithm>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"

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
        if (static_cast<size_t>(at - ranks.begin()) >= limit) continue;  // below the last rank kept
        ranks.insert(at, RankGroup{d, {position}});
        if (ranks.size() > limit) ranks.pop_back();
    }
    return ranks;
}

std::vector<int> TeamRanks(std::span<const int> days) {
    std::vector<int> result(days.size(), 0);
    const auto groups = RankByDays(days, static_cast<int>(days.size()));
    for (size_t r = 0; r < groups.size(); ++r)
        for (int position : groups[r].listPositions) result[static_cast<size_t>(position)] = static_cast<int>(r + 1);
    return result;
}

std::string TiedTeamsText(std::span<const std::string> names, std::span<const int> listPositions) {
    const size_t n = listPositions.size();
    auto name = [&](size_t k) -> const std::string& { return names[static_cast<size_t>(listPositions[k])]; };
    if (n == 0) return {};
    if (n == 1) return name(0);
    if (n == 2) return name(0) + " and " + name(1) + " will both";
    std::string text = name(0);
    for (size_t k = 1; k + 1 < n; ++k) text += ", " + name(k);
    return text + ", and " + name(n - 1) + " will all";
}

FastestTeamOutcome FindFastestTeam(std::span<const int> days, std::span<const std::string> names, int rank,
                                   std::string_view techName, const GameDate& start, const MonthNameList& monthNames) {
    rank = Clamp(rank, 1, 3);
    FastestTeamOutcome outcome;
    const auto groups = RankByDays(days, rank);
    if (groups.size() < static_cast<size_t>(rank)) {
        if (rank == 2) outcome.message = "No second fastest tech team was found.";
        if (rank == 3) outcome.message = "No third fastest tech team was found.";
        return outcome;
    }
    const RankGroup& group = groups[static_cast<size_t>(rank - 1)];
    outcome.selectListPosition = group.listPositions.front();
    outcome.rankDays = group.days;
    outcome.tiedListPositions = group.listPositions;
    if (group.listPositions.size() > 1) {
        outcome.message = TiedTeamsText(names, group.listPositions) + " finish researching " + std::string(techName) +
                          " on " + FinishDateText(start, group.days, monthNames) + ".";
    }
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
                                    std::span<const int> listedTeamPositions, int rank,
                                    const MonthNameList& monthNames) {
    FastestTeamSearch search;
    const int listedCount = static_cast<int>(listedTeamPositions.size());
    search.withdrawal = SearchWithdrawal(inputs, listedCount);
    if (!FastestSearchPossible(catalogue, inputs, listedCount)) return search;
    search.performed = true;
    search.days = ListedTeamDays(catalogue, inputs, listedTeamPositions);
    std::vector<std::string> names;
    names.reserve(listedTeamPositions.size());
    for (int team : listedTeamPositions) {
        const TechTeam* known = catalogue.FindTeamAt(team);
        names.push_back(known ? known->Name : std::string());
    }
    search.outcome = FindFastestTeam(search.days, names, rank, catalogue.TechAt(inputs.techPosition).Name,
                                     StartDate(inputs), monthNames);
    return search;
}

}  // namespace vra
