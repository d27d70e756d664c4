// The fastest-team search over the listed teams, and the ranks of all of them.
//
// Ranks are distinct day counts: rank 1 is the smallest number of days, rank 2
// the next larger distinct number, and so on. Teams that need the same number
// of days share a rank and never push one another down. A team that does not
// finish (9999 or 10000 days) is ranked like any other number.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "research/finish_date.h"

namespace vra {

struct Catalogue;

// The teams of one rank: their days and their list positions (0-based) in the
// order in which they joined, so the first is the one that reached it first.
struct RankGroup {
    int days = 0;
    std::vector<int> listPositions;
};

// Ranks 1..maxRank over the day counts of the listed teams, built in one pass
// in list order; fewer groups when there are fewer distinct day counts.
std::vector<RankGroup> RankByDays(std::span<const int> days, int maxRank);

// The rank (1-based) of every listed team, in list order.
std::vector<int> TeamRanks(std::span<const int> days);

// The information message a search leaves for the player; each face words it.
enum class FastestTeamMessage {
    None = 0,             // one team of rank R: it is selected without a word
    NoSecondFastest = 1,  // rank 2 asked, fewer than two distinct day counts
    NoThirdFastest = 2,   // rank 3 asked, fewer than three
    TeamsTied = 3,        // two or more teams share rank R: tiedListPositions name them,
                          // rankFinish is their finish date
};

inline constexpr std::array<FastestTeamMessage, 4> kAllFastestTeamMessages = {
    FastestTeamMessage::None, FastestTeamMessage::NoSecondFastest, FastestTeamMessage::NoThirdFastest,
    FastestTeamMessage::TeamsTied};

struct FastestTeamOutcome {
    std::optional<int> selectListPosition;  // the entry to select; none when rank R is empty
    std::optional<int> rankDays;            // the days of rank R
    std::optional<GameDate> rankFinish;     // the finish date of rank R from the start
    std::vector<int> tiedListPositions;     // the teams of rank R, first one first
    FastestTeamMessage message = FastestTeamMessage::None;
};

// The search for the team of rank R (1, 2 or 3; clamped) over the listed teams'
// days, in list order. The message names tied teams (their finish date from
// `start`), or says that no team of that rank was found.
FastestTeamOutcome FindFastestTeam(std::span<const int> days, int rank, const GameDate& start);

// Why a search over the country's listed teams (listedCount of them) has no
// result, the first that applies: the country has no listed team, then the
// rules of InputWithdrawal on the year and the difficulty adjustment (the
// research modifier and the blueprint bonus are not checked); none when the
// inputs allow the search.
std::optional<Withdrawal> SearchWithdrawal(const RecalcInputs& inputs, int listedCount);

// The search runs only with a technology, a selected team, valid date
// positions (no SelectionWithdrawal) and no SearchWithdrawal.
bool FastestSearchPossible(const Catalogue& catalogue, const RecalcInputs& inputs, int listedCount);

// The days of each listed team (TechTeams positions, in list order) under the
// inputs' technology, modifiers and start date.
std::vector<int> ListedTeamDays(const Catalogue& catalogue, const RecalcInputs& inputs,
                                std::span<const int> listedTeamPositions);

struct FastestTeamSearch {
    bool performed = false;                // false: the preconditions failed, nothing happens
    std::optional<Withdrawal> withdrawal;  // SearchWithdrawal of the inputs and the list
    std::vector<int> days;                 // each listed team's days, in list order (when performed)
    FastestTeamOutcome outcome;
};

// The click of a "Find ... Tech Team" button: preconditions, every listed
// team's days, the ranking and the message.
FastestTeamSearch SearchFastestTeam(const Catalogue& catalogue, const RecalcInputs& inputs,
                                    std::span<const int> listedTeamPositions, int rank);

}  // namespace vra
