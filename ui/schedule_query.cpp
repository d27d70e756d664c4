/*
 * Turns the schedule window's captured inputs into the core's schedule problem and the core's
 * result back into what the window shows. ScheduleProblemOf is the one conversion, and equality
 * and the start date both go through it, so two queries that differ only in month names compare
 * equal. ComputeScheduleAnswer runs the search on that problem, then fills the answer's summary
 * fields, JSON and text lines.
 */
#include "ui/schedule_query.h"

#include "cli/schedule_json.h"
#include "gamedata/catalogue.h"
#include "research/schedule.h"

namespace vra::ui {

ScheduleProblem ScheduleProblemOf(const ScheduleQuery& query) {
    ScheduleProblem problem;
    problem.countryTag = query.countryTag;
    problem.yearText = query.yearText;
    // The selectors hold zero-based list positions and the problem counts from one: month position
    // 0 becomes month 1.
    problem.month = query.monthPosition + 1;
    problem.day = query.dayPosition + 1;
    problem.modifiers = query.modifiers;
    // Blueprints are given per technology in blueprintTechIds, so the global check box is cleared
    // here.
    problem.modifiers.blueprint = false;
    problem.blueprintTechIds = query.blueprints;
    problem.slotCount = query.slotCount;
    problem.goalIds = query.goals;
    problem.knownIds = query.researched;
    problem.onlyAvailable = query.onlyAvailable;
    return problem;
}

GameDate ScheduleStartOf(const ScheduleQuery& query) { return ScheduleStart(ScheduleProblemOf(query)); }

bool ScheduleQuery::operator==(const ScheduleQuery& other) const {
    return ScheduleProblemOf(*this) == ScheduleProblemOf(other);
}

ScheduleAnswer ComputeScheduleAnswer(const Catalogue& catalogue, const ScheduleQuery& query,
                                     const std::atomic<bool>* cancel) {
    const ScheduleProblem problem = ScheduleProblemOf(query);
    const ScheduleResult r = ComputeSchedule(catalogue, problem, cancel);
    ScheduleAnswer a;
    a.cancelled = r.cancelled;
    a.start = r.start;
    a.steps = r.steps;
    if (r.HasSchedule()) {
        a.finish = r.finish;
        a.totalDays = r.totalDays;
        a.optimal = r.optimal;
        a.lowerBoundDays = r.lowerBoundDays.value_or(0);
    } else {
        a.reason = r.reason.value_or(std::string());
        // The core may give no reason; the answer then still explains why there is no schedule.
        if (a.reason.empty()) a.reason = "no team of the country can research the goals";
    }
    a.notes = r.notes;
    a.json = ScheduleJson(r).dump();
    for (const ScheduleStep& s : r.steps) a.text += ScheduleStepLine(catalogue, s, query.monthNames) + "\n";
    a.text += ScheduleSummaryLine(r, query.monthNames) + "\n";
    return a;
}

}  // namespace vra::ui
