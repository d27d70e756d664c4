#include "research/finish_date.h"

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"

namespace vra {

GameDate StartDateFromSelectors(int dayPosition, int monthPosition, std::string_view yearText, int hourPosition) {
    GameDate start;
    start.Day = dayPosition + 1;
    start.Month = monthPosition + 1;
    start.Year = ReadWholeNumber(yearText);
    start.Hour = hourPosition;
    return start;
}

GameDate StartDate(const RecalcInputs& inputs) {
    return StartDateFromSelectors(inputs.dayPosition, inputs.monthPosition, inputs.yearText, inputs.hourPosition);
}

bool YearAccepted(std::string_view yearText) { return ReadNumber(yearText) >= kLowestYear; }

bool HasTechAndTeam(const Catalogue& catalogue, const RecalcInputs& inputs) {
    const int tech = inputs.techPosition;
    if (tech < 1 || static_cast<size_t>(tech) > catalogue.Techs.size()) return false;
    if (catalogue.TechAt(tech).IsComponent) return false;
    if (!inputs.teamPosition) return false;
    const int team = *inputs.teamPosition;
    return team >= 1 && static_cast<size_t>(team) <= catalogue.TechTeams.size();
}

int TeamDays(const Catalogue& catalogue, const RecalcInputs& inputs, int teamPosition,
             ResearchBreakdown* breakdown) {
    RecalcInputs forTeam = inputs;
    forTeam.teamPosition = teamPosition;
    if (!HasTechAndTeam(catalogue, forTeam)) {
        if (breakdown) breakdown->count = 0;
        return kDayLimit + 1;
    }
    return ResearchDays(catalogue.TechAt(inputs.techPosition),
                        TechComponents(catalogue.Techs, inputs.techPosition),
                        catalogue.TeamAt(teamPosition), ReadModifiers(inputs.modifiers),
                        StartDate(inputs), breakdown);
}

bool DatePositionsValid(const RecalcInputs& inputs) {
    return inputs.dayPosition >= 0 && inputs.dayPosition < 30 && inputs.monthPosition >= 0 &&
           inputs.monthPosition < 12;
}

RecalcResult ComputeFinish(const Catalogue& catalogue, const RecalcInputs& inputs,
                           const MonthNameList& monthNames) {
    RecalcResult result;
    const ResearchModifiers modifiers = ReadModifiers(inputs.modifiers);
    const bool possible = HasTechAndTeam(catalogue, inputs) && modifiers.blueprintBonus != 0.0 &&
                          modifiers.researchModifier != 0.0 && YearAccepted(inputs.yearText) &&
                          modifiers.difficultyAdjustment != -1.0 && DatePositionsValid(inputs);
    if (!possible) return result;

    const GameDate start = StartDate(inputs);
    const int days = ResearchDays(catalogue.TechAt(inputs.techPosition),
                                  TechComponents(catalogue.Techs, inputs.techPosition),
                                  catalogue.TeamAt(*inputs.teamPosition), modifiers, start,
                                  &result.breakdown);
    result.modelDays = days;
    if (days >= kDayLimit) return result;  // does not finish: no result shown

    GameDate finish;
    result.lastResultDays = days;
    result.label = FinishedLabel(start, days, monthNames, &finish);
    result.finish = finish;
    result.buttonsEnabled = true;
    return result;
}

std::string FinishDateText(const GameDate& start, int days, const MonthNameList& monthNames,
                           GameDate* finish) {
    const GameDate end = AddDays(start, days);
    if (finish) *finish = end;
    const int month = Clamp(end.Month, 1, 12);
    return monthNames[static_cast<size_t>(month - 1)] + " " + IntText(end.Day) + ", " + IntText(end.Year);
}

std::string FinishedLabel(const GameDate& start, int days, const MonthNameList& monthNames,
                          GameDate* finish) {
    return "Finished on " + FinishDateText(start, days, monthNames, finish) + " (" + IntText(days) +
           " days)";
}

}  // namespace vra
