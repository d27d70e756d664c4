// The research schedule: which team of a country researches which technology,
// in which research slot and from which day, so that a set of goal
// technologies and their prerequisites are all researched soonest.
//
// The steps are every goal and every technology reached through the
// `required` lists (RequiredIds: a list means all of its technologies) that is
// not already researched; the walk stops at a researched technology or at an
// id that names no technology (a component's id names none), which counts as
// researched. A game folder may have loops: they are broken by one rule. The
// walk goes from the goals in goal order, depth first, each list in file
// order, and drops the id that closes a loop on the current path (with a
// note). A schedule gives each step a team of the country and a start day
// such that
//   - the step starts on or after the plan's start and on or after the finish
//     of every prerequisite that is a step (it may start on the very day the
//     prerequisite finishes), and by 30 December 999999 (it may finish later,
//     as a finish date may);
//   - a team works on one step at a time, and at most `slotCount` steps run on
//     any day;
//   - the step's days are ResearchDays for its team, technology, modifiers
//     (the blueprint only for the technologies given a blueprint) and start
//     date, its finish is its start plus those days on the game calendar, and
//     it starts only on a day from which the team finishes within 9998 days;
//   - with onlyAvailable, its team is available in the step's start year
//     (TeamAvailable, the team list's date filter).
//
// The best schedule has the earliest finish of the last goal; among equal
// ones, the smallest sum of all steps' finish days (counted from the plan's
// start); then the fewest distinct teams. Remaining ties go to the schedule
// whose steps, listed in start order (steps starting on the same day in step
// order), come first when compared one step at a time by start day, then step
// number, then the team's position in the catalogue. Steps are numbered in the
// order the walk finishes them: goal by goal in the order given, each
// technology after all of its own prerequisites. Slots are numbered in start order: each step takes the lowest
// numbered slot that is free on its start day.
//
// The search is deterministic: its budget counts search steps (one search step
// is one try of a team for a step at its earliest day), never time.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "research/finish_date.h"
#include "research/model.h"
#include "research/modifiers.h"

namespace vra {

struct Catalogue;

constexpr int kMinScheduleSlots = 1;
constexpr int kMaxScheduleSlots = 10;
// The default search budget: about 200 ms for 63 steps, 5 slots and 15 teams
// (bench_schedule).
constexpr long long kDefaultScheduleBudget = 2000000;
constexpr long long kMaxScheduleBudget = 999999999999LL;

enum class ScheduleMethod {
    Auto,           // the heuristic for a first schedule, then the exact search
    HeuristicOnly,  // only list scheduling and local search (never proven optimal)
};

struct ScheduleProblem {
    std::string countryTag;                     // as the catalogue writes it (cp1252)
    std::string yearText;                       // the year as the year box holds it (read and rounded as there)
    int month = 1;                              // 1..12
    int day = 1;                                // 1..30
    ModifierTexts modifiers;                    // its `blueprint` is not used: see blueprintTechIds
    std::vector<int> blueprintTechIds;          // technologies the country holds a blueprint of
    int slotCount = 1;                          // research slots, kMinScheduleSlots..kMaxScheduleSlots
    std::vector<int> goalIds;                   // goal technologies, in the player's order
    std::vector<int> knownIds;                  // technologies already researched
    bool onlyAvailable = false;                 // a step's team must be available in its start year
    long long budget = kDefaultScheduleBudget;  // search steps, 1..kMaxScheduleBudget
    ScheduleMethod method = ScheduleMethod::Auto;
    // The same problem: the same schedule (ComputeSchedule is a pure function).
    bool operator==(const ScheduleProblem&) const = default;
};

// The plan's start: day, month and the year text (rounded, halves to even) of
// the problem, hour 0; also when they are outside the calendar.
GameDate ScheduleStart(const ScheduleProblem& problem);

struct ScheduleStep {
    int techId = 0;
    int teamId = 0;
    int techPosition = 0;  // 1-based positions in Techs and TechTeams
    int teamPosition = 0;
    int slot = 0;    // 1..slotCount
    GameDate start;  // hour 0
    GameDate finish;
    int days = 0;      // ResearchDays of the step
    int startDay = 0;  // days from the plan's start
    int finishDay = 0;
    bool goal = false;  // one of the goals (else a prerequisite)
};

// Why there is no schedule; each face words it.
enum class ScheduleFailureKind {
    DateOutsideCalendar = 1,       // the start day or month lies outside the calendar
    SlotCountOutOfRange = 2,       // slotCount is not kMinScheduleSlots..kMaxScheduleSlots
    Withdrawn = 3,                 // one of the result label's rules: `withdrawal`
    NoTeams = 4,                   // the country (`countryTag`) has no research teams
    NoTeamFinishes = 5,            // no team of the country finishes `tech` within the day limit
    PastYearLimit = 6,             // a step would start after the year kHighestYear
    NoTeamAfterPrerequisites = 7,  // no team can start `tech` after its prerequisites and finish it
    NoOrder = 8,                   // no order of the steps lets every technology start while a
                                   // team of the country can finish it
    Cancelled = 9,                 // the search was cancelled
    BudgetSpent = 10,              // no schedule was found within the search budget
};

inline constexpr std::array<ScheduleFailureKind, 10> kAllScheduleFailureKinds = {
    ScheduleFailureKind::DateOutsideCalendar,
    ScheduleFailureKind::SlotCountOutOfRange,
    ScheduleFailureKind::Withdrawn,
    ScheduleFailureKind::NoTeams,
    ScheduleFailureKind::NoTeamFinishes,
    ScheduleFailureKind::PastYearLimit,
    ScheduleFailureKind::NoTeamAfterPrerequisites,
    ScheduleFailureKind::NoOrder,
    ScheduleFailureKind::Cancelled,
    ScheduleFailureKind::BudgetSpent};

struct ScheduleFailure {
    ScheduleFailureKind kind = ScheduleFailureKind::Cancelled;
    std::optional<Withdrawal> withdrawal;  // Withdrawn: the rule
    std::string countryTag;                // NoTeams, NoTeamFinishes, NoTeamAfterPrerequisites, NoOrder (cp1252)
    int techId = 0;                        // NoTeamFinishes, NoTeamAfterPrerequisites: the technology
    std::string techName;                  // its name (cp1252)
    // The day limit counts from a year in which the team is available (the
    // problem's onlyAvailable): NoTeamFinishes, NoTeamAfterPrerequisites, NoOrder.
    bool onlyAvailable = false;
    bool operator==(const ScheduleFailure&) const = default;
};

// What the walk over the goals and their prerequisites noticed and mended.
enum class ScheduleNoteKind {
    GoalRepeated = 1,    // a goal is given more than once; the repeat is ignored
    GoalUnknown = 2,     // a goal id names no technology; it is ignored
    GoalResearched = 3,  // a goal is already researched; it is dropped
    LoopBroken = 4,      // `tech` requires `other`, which itself needs `tech` first; that requirement is ignored
};

inline constexpr std::array<ScheduleNoteKind, 4> kAllScheduleNoteKinds = {
    ScheduleNoteKind::GoalRepeated, ScheduleNoteKind::GoalUnknown, ScheduleNoteKind::GoalResearched,
    ScheduleNoteKind::LoopBroken};

struct ScheduleNote {
    ScheduleNoteKind kind = ScheduleNoteKind::GoalUnknown;
    int techId = 0;
    std::string techName;  // the technology's name (cp1252); empty when the id names none
    int otherTechId = 0;   // LoopBroken: the requirement dropped
    std::string otherTechName;
    bool operator==(const ScheduleNote&) const = default;
};

struct ScheduleResult {
    std::vector<ScheduleStep> steps;  // in start order (same day: step order)
    GameDate start;                   // the plan's start
    std::optional<GameDate> finish;   // the last goal's finish; none without a schedule
    int totalDays = 0;                // days from the plan's start to the last goal's finish
    long long sumFinishDays = 0;      // the sum of all steps' finish days
    int teamCount = 0;                // distinct teams used
    bool optimal = false;             // the exact search finished: no better schedule exists
    // No schedule finishes earlier: the exact search finished, or the finish
    // equals the lower bound (the sum of finish days and the teams may not be
    // proven).
    bool finishOptimal = false;
    std::optional<int> lowerBoundDays;  // no schedule can finish sooner than this
    // Why there is no schedule (none when there is one).
    std::optional<ScheduleFailure> failure;
    std::vector<ScheduleNote> notes;  // repeated goals, researched goals, broken cycles
    bool cancelled = false;           // stopped through the cancel flag
    long long searchSteps = 0;        // search steps used

    bool HasSchedule() const { return !failure.has_value(); }
};

// The schedule of a problem. A pure function of the catalogue and the problem
// (safe to run on a worker thread while nothing changes the catalogue). When
// cancel is given it is read every few hundred search steps; once it is true
// the search stops and the result is marked cancelled (with the best schedule
// found so far, never proven optimal).
ScheduleResult ComputeSchedule(const Catalogue& catalogue, const ScheduleProblem& problem,
                               const std::atomic<bool>* cancel = nullptr);

// The first goal, known or blueprint id that names no technology of the
// catalogue, for callers that refuse such input (the command-line tool).
std::optional<int> FirstUnknownTechId(const Catalogue& catalogue, const ScheduleProblem& problem);

// The gap between a finish and the lower bound in whole percent of the bound,
// rounded up; 0 when the finish is at the bound, -1 when the bound is 0 and
// the finish is not.
int ScheduleGapPercent(int totalDays, int lowerBoundDays);

}  // namespace vra
