// The research schedule in words, as the command-line tool prints it (cp1252,
// like the game's own texts).
#pragma once

#include <string>

#include "research/finish_date.h"
#include "research/schedule.h"

namespace vra {

// The text of one step:
// "Slot 1: January 1, 1936 to January 17, 1936 (16 days): 10 Gun Drill, team 2 Team B".
std::string ScheduleStepLine(const Catalogue& catalogue, const ScheduleStep& step, const MonthNameList& monthNames);

// What is proven of a schedule: "optimal" (its whole order: finish, sum of
// finish days, teams), "earliest possible finish" (only the finish), else
// "within N% of the best possible" (N the gap to the lower bound, rounded up).
std::string ScheduleProofWords(bool optimal, bool finishOptimal, int totalDays, int lowerBoundDays);

// The last line: "Finished on January 29, 1936 (28 days), optimal" (or the
// other proof words); without a schedule "No schedule: " and the reason.
std::string ScheduleSummaryLine(const ScheduleResult& result, const MonthNameList& monthNames);

}  // namespace vra
