// What the schedule window hands the research schedule: the main window's
// country, start date and modifiers with the schedule's own inputs, captured on
// the window's thread; and what comes back, in the form the window shows it.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "research/finish_date.h"
#include "research/model.h"
#include "research/modifiers.h"
#include "research/schedule.h"

namespace vra {
struct Catalogue;
}  // namespace vra

namespace vra::ui {

struct ScheduleQuery {
    std::string countryTag;   // as the catalogue writes it (cp1252)
    ModifierTexts modifiers;  // the blueprint check box does not apply: blueprints are per technology
    int dayPosition = 0;      // list positions of the start-date selectors
    int monthPosition = 0;
    std::string yearText;  // the year box's text (cp1252)
    int slotCount = 3;
    std::vector<int> goals;       // technology ids, goal order
    std::vector<int> researched;  // technology ids researched by the country
    std::vector<int> blueprints;  // technology ids with a blueprint
    bool onlyAvailable = false;
    MonthNameList monthNames;  // for the text form (not an input of the schedule)
    // The same schedule problem (ScheduleProblemOf); the month names do not count.
    bool operator==(const ScheduleQuery& other) const;
};

struct ScheduleAnswer {
    bool cancelled = false;           // a newer query took over; nothing to show
    GameDate start;                   // the plan's start
    std::vector<ScheduleStep> steps;  // in start order
    std::optional<GameDate> finish;   // the last goal's finish
    int totalDays = 0;
    bool optimal = false;
    int lowerBoundDays = 0;
    std::string reason;              // why there is no schedule; empty when there is one
    std::vector<std::string> notes;  // repeated goals ignored, cycles broken ...
    std::string json;                // the object `research-assistant-cli schedule --json` prints
    std::string text;                // the lines `research-assistant-cli schedule` prints (cp1252)
};

// The core's problem of the query, exactly as the command line builds it from
// its options, with the default search budget: the same inputs give the same
// schedule. The blueprint check box does not apply.
ScheduleProblem ScheduleProblemOf(const ScheduleQuery& query);

// The schedule's start for the query (ScheduleStart of its problem).
GameDate ScheduleStartOf(const ScheduleQuery& query);

// Runs the schedule for the query; `cancel` is polled by the search, which
// then gives up soon (the answer is marked cancelled).
ScheduleAnswer ComputeScheduleAnswer(const Catalogue& catalogue, const ScheduleQuery& query,
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace vra::ui
