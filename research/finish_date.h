// The finish date of the selected team and technology, as the result label
// shows it, computed from the window's plain inputs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "research/model.h"
#include "research/modifiers.h"

namespace vra {

struct Catalogue;

// Month display names, January first (the game's localised texts, cp1252).
using MonthNameList = std::array<std::string, 12>;

// The lowest and highest start years the calculation accepts (the number the
// year box's text reads as).
constexpr double kLowestYear = 1850.0;
constexpr double kHighestYear = 999999.0;

// Why the inputs give no result: the rules that withdraw it, in the order they
// are told to the player (the first that applies is the one told). Each face
// of the program words them in its own language.
enum class Withdrawal {
    NoTechnology = 1,             // no technology row is chosen
    NoTeam = 2,                   // no team is selected
    DateOutsideCalendar = 3,      // the start day or month lies outside the calendar
    NoListedTeam = 4,             // the country lists no team (searches over the team list)
    BlueprintBonusZero = 5,       // the blueprint bonus is 0
    ResearchModifierZero = 6,     // the research modifier is 0
    YearBelowLowest = 7,          // the year is below kLowestYear
    YearAboveHighest = 8,         // the year is above kHighestYear
    DifficultyStopsResearch = 9,  // the difficulty adjustment is -1
    NeverFinishes = 10,           // the research needs kDayLimit days or more
};

// Every withdrawal, in their order.
inline constexpr std::array<Withdrawal, 10> kAllWithdrawals = {Withdrawal::NoTechnology,
                                                               Withdrawal::NoTeam,
                                                               Withdrawal::DateOutsideCalendar,
                                                               Withdrawal::NoListedTeam,
                                                               Withdrawal::BlueprintBonusZero,
                                                               Withdrawal::ResearchModifierZero,
                                                               Withdrawal::YearBelowLowest,
                                                               Withdrawal::YearAboveHighest,
                                                               Withdrawal::DifficultyStopsResearch,
                                                               Withdrawal::NeverFinishes};

// The technology row at a 1-based position of Techs; null when the position
// names no row or a component row.
const TechEntry* TechnologyAt(const Catalogue& catalogue, int position);

// Which of the rules on the modifiers and the year withdraws the result, the
// first in Withdrawal's order; none when the inputs allow one. The blueprint
// bonus counts only when blueprintBonusCounts: the finish of one team and
// technology withdraws on it whether the blueprint is ticked or not, a search
// over teams or a schedule step without a blueprint does not look at it.
std::optional<Withdrawal> InputWithdrawal(const ResearchModifiers& modifiers, std::string_view yearText,
                                          bool blueprintBonusCounts, bool researchModifierCounts = true);

// What the window holds when it recalculates.
struct RecalcInputs {
    int techPosition = 0;             // CurrentTechPosition: 1-based position in Techs, 0 = none
    std::optional<int> teamPosition;  // TechTeams position of the selected team, none = no selection
    ModifierTexts modifiers;
    int dayPosition = 0;  // list positions: day - 1, month - 1, hour
    int monthPosition = 0;
    int hourPosition = 0;
    std::string yearText;  // the text of the year box
};

struct RecalcResult {
    std::optional<int> modelDays;          // the model's answer; none when a precondition failed
    int lastResultDays = 0;                // LastResultDays: the days shown, 0 = no result
    bool buttonsEnabled = false;           // match / fastest-team buttons
    std::optional<GameDate> finish;        // the finish date whenever there is a result (the label
                                           // shows it with the days); none without one
    ResearchBreakdown breakdown;           // the account of the same run, whenever the model ran
                                           // (count 0 when it did not)
    std::optional<Withdrawal> withdrawal;  // why there is no result (SelectionWithdrawal, then
                                           // InputWithdrawal, then the day limit); none with one
};

// A start date from the selectors: day and month list positions, the year box's
// text (rounded, halves to even) and the hour position.
GameDate StartDateFromSelectors(int dayPosition, int monthPosition, std::string_view yearText, int hourPosition);

// The start date of the inputs: day and month from their list positions, the
// year text rounded (halves to even), the hour position.
GameDate StartDate(const RecalcInputs& inputs);

// The year text reads as kLowestYear to kHighestYear.
bool YearAccepted(std::string_view yearText);

// The day and month positions lie inside their lists (0..29, 0..11).
bool DatePositionsValid(const RecalcInputs& inputs);

// What the inputs lack before anything is computed, the first that applies:
// a technology row at the technology position, a team at the team position,
// day and month positions inside their lists; none when they have all.
std::optional<Withdrawal> SelectionWithdrawal(const Catalogue& catalogue, const RecalcInputs& inputs);

// The technology position names a technology row of the catalogue and the team
// position a team of it.
bool HasTechAndTeam(const Catalogue& catalogue, const RecalcInputs& inputs);

// The days the team at teamPosition needs under the inputs' technology,
// modifiers and start date (no precondition checked beyond valid positions;
// 10000 when the positions are not valid).
int TeamDays(const Catalogue& catalogue, const RecalcInputs& inputs, int teamPosition,
             ResearchBreakdown* breakdown = nullptr);

// The recalculation: preconditions, the model, the result and the buttons.
// A result needs a technology and a team, day and month positions inside
// their lists, a blueprint bonus and a research modifier other than 0, a year
// of 1850 to 999999, a difficulty adjustment other than -1, and fewer than
// 9999 days; without one, `withdrawal` says which of these failed first.
RecalcResult ComputeFinish(const Catalogue& catalogue, const RecalcInputs& inputs);

}  // namespace vra
