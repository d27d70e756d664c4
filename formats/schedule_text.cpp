/*
 * Writes a research schedule as English lines. Each step line looks up its technology and team
 * names in the catalogue by position and prints the ids beside them. The summary line joins the
 * finish label with words saying what is proven about the schedule.
 */
#include "formats/schedule_text.h"

#include "formats/core_english.h"
#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"

namespace vra {

// The names come from the catalogue positions, and the numbers shown are the ids.
std::string ScheduleStepLine(const Catalogue& catalogue, const ScheduleStep& step, const MonthNameList& monthNames) {
    return "Slot " + IntText(step.slot) + ": " + EnglishDate(step.start, monthNames) + " to " +
           EnglishDate(step.finish, monthNames) + " (" + IntText(step.days) + " days): " + IntText(step.techId) + " " +
           catalogue.TechAt(step.techPosition).Name + ", team " + IntText(step.teamId) + " " +
           catalogue.TeamAt(step.teamPosition).Name;
}

std::string ScheduleProofWords(bool optimal, bool finishOptimal, int totalDays, int lowerBoundDays) {
    // Optimal is tested first, so finishOptimal matters only when the schedule is not optimal, and
    // a negative gap gives the plainer wording.
    if (optimal) return "optimal";
    if (finishOptimal) return "earliest possible finish";
    const int gap = ScheduleGapPercent(totalDays, lowerBoundDays);
    if (gap < 0) return "the best schedule found";
    return "within " + IntText(gap) + "% of the best possible";
}

std::string ScheduleSummaryLine(const ScheduleResult& result, const MonthNameList& monthNames) {
    if (!result.HasSchedule()) return "No schedule: " + ScheduleFailureText(*result.failure);
    // A missing finish falls back to the start date, and a missing lower bound passes 0 to the gap
    // computation.
    return FinishedLabel(result.finish.value_or(result.start), result.totalDays, monthNames) + ", " +
           ScheduleProofWords(result.optimal, result.finishOptimal, result.totalDays,
                              result.lowerBoundDays.value_or(0));
}

}  // namespace vra
