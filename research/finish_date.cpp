/*
 * Turns the window's inputs into a finish date or a reason for withholding one. ComputeFinish
 * checks the selection first (SelectionWithdrawal), then the modifiers and year (InputWithdrawal),
 * then runs ResearchDays on the technology's component rows. It withdraws again when the day limit
 * is reached; otherwise it adds the days to the start date. TeamDays runs the same model for any
 * team position with only the position checks, for callers that compare teams.
 */
#include "research/finish_date.h"

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"

namespace vra {

GameDate StartDateFromSelectors(int dayPosition, int monthPosition, std::string_view yearText, int hourPosition) {
    GameDate start;
    // Selector positions are 0-based, so position 0 is day 1 and month 1; the hour position is the
    // hour itself.
    start.Day = dayPosition + 1;
    start.Month = monthPosition + 1;
    start.Year = ReadWholeNumber(yearText);
    start.Hour = hourPosition;
    return start;
}

GameDate StartDate(const RecalcInputs& inputs) {
    return StartDateFromSelectors(inputs.dayPosition, inputs.monthPosition, inputs.yearText, inputs.hourPosition);
}

bool YearAccepted(std::string_view yearText) {
    const double year = ReadNumber(yearText);
    return year >= kLowestYear && year <= kHighestYear;
}

std::optional<Withdrawal> InputWithdrawal(const ResearchModifiers& modifiers, std::string_view yearText,
                                          bool blueprintBonusCounts, bool researchModifierCounts) {
    if (blueprintBonusCounts && modifiers.blueprintBonus == 0.0) return Withdrawal::BlueprintBonusZero;
    if (researchModifierCounts && modifiers.researchModifier == 0.0) return Withdrawal::ResearchModifierZero;
    const double year = ReadNumber(yearText);
    // The tests are written as negated comparisons, so a year that compares false both ways, such
    // as a NaN, is withdrawn here instead of passing.
    if (!(year >= kLowestYear)) return Withdrawal::YearBelowLowest;
    if (!(year <= kHighestYear)) return Withdrawal::YearAboveHighest;
    // An adjustment of -1 makes the model's factor (difficultyAdjustment + 1) zero, so no day
    // would add any progress.
    if (modifiers.difficultyAdjustment == -1.0) return Withdrawal::DifficultyStopsResearch;
    return std::nullopt;
}

const TechEntry* TechnologyAt(const Catalogue& catalogue, int position) {
    const TechEntry* tech = catalogue.FindTechAt(position);
    // Component rows share Techs with technology rows; a position that lands on one counts as no
    // technology.
    return tech && !tech->IsComponent ? tech : nullptr;
}

bool HasTechAndTeam(const Catalogue& catalogue, const RecalcInputs& inputs) {
    return TechnologyAt(catalogue, inputs.techPosition) && inputs.teamPosition &&
           catalogue.FindTeamAt(*inputs.teamPosition);
}

std::optional<Withdrawal> SelectionWithdrawal(const Catalogue& catalogue, const RecalcInputs& inputs) {
    if (!TechnologyAt(catalogue, inputs.techPosition)) return Withdrawal::NoTechnology;
    if (!inputs.teamPosition || !catalogue.FindTeamAt(*inputs.teamPosition)) return Withdrawal::NoTeam;
    if (!DatePositionsValid(inputs)) return Withdrawal::DateOutsideCalendar;
    return std::nullopt;
}

int TeamDays(const Catalogue& catalogue, const RecalcInputs& inputs, int teamPosition, ResearchBreakdown* breakdown) {
    RecalcInputs forTeam = inputs;
    forTeam.teamPosition = teamPosition;
    if (!HasTechAndTeam(catalogue, forTeam)) {
        if (breakdown) breakdown->count = 0;
        // 10000 is above kDayLimit and is the same value ResearchDays returns when a run passes
        // the limit, so callers read it as never finishing.
        return kDayLimit + 1;
    }
    return ResearchDays(catalogue.TechAt(inputs.techPosition), TechComponents(catalogue.Techs, inputs.techPosition),
                        catalogue.TeamAt(teamPosition), ReadModifiers(inputs.modifiers), StartDate(inputs), breakdown);
}

bool DatePositionsValid(const RecalcInputs& inputs) {
    return inputs.dayPosition >= 0 && inputs.dayPosition < 30 && inputs.monthPosition >= 0 && inputs.monthPosition < 12;
}

RecalcResult ComputeFinish(const Catalogue& catalogue, const RecalcInputs& inputs) {
    RecalcResult result;
    const ResearchModifiers modifiers = ReadModifiers(inputs.modifiers);
    result.withdrawal = SelectionWithdrawal(catalogue, inputs);
    if (!result.withdrawal)
        result.withdrawal = InputWithdrawal(modifiers, inputs.yearText, /*blueprintBonusCounts=*/true);
    if (result.withdrawal) return result;

    const GameDate start = StartDate(inputs);
    const int days =
        ResearchDays(catalogue.TechAt(inputs.techPosition), TechComponents(catalogue.Techs, inputs.techPosition),
                     catalogue.TeamAt(*inputs.teamPosition), modifiers, start, &result.breakdown);
    result.modelDays = days;
    // A run that ends on exactly day 9999 is withdrawn too; modelDays and the breakdown still keep
    // what the model returned.
    if (days >= kDayLimit) {  // does not finish: no result shown
        result.withdrawal = Withdrawal::NeverFinishes;
        return result;
    }

    result.lastResultDays = days;
    result.finish = AddDays(start, days);
    result.buttonsEnabled = true;
    return result;
}

}  // namespace vra
