#include "formats/schedule_text.h"

#include "gamedata/numbers.h"

namespace vra {

std::string ScheduleProofWords(bool optimal, bool finishOptimal, int totalDays, int lowerBoundDays) {
    if (optimal) return "optimal";
    if (finishOptimal) return "earliest possible finish";
    const int gap = ScheduleGapPercent(totalDays, lowerBoundDays);
    if (gap < 0) return "the best schedule found";
    return "within " + IntText(gap) + "% of the best possible";
}

std::string ScheduleSummaryLine(const ScheduleResult& result, const MonthNameList& monthNames) {
    if (!result.HasSchedule()) return "No schedule: " + *result.reason;
    return FinishedLabel(result.start, result.totalDays, monthNames) + ", " +
           ScheduleProofWords(result.optimal, result.finishOptimal, result.totalDays,
                              result.lowerBoundDays.value_or(0));
}

}  // namespace vra
