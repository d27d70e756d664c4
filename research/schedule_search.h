// The search behind ComputeSchedule (schedule.h): the steps and teams as
// numbers, the days of a step with a team from a start day (memoised), the
// lower bound, the heuristic and the exact branch-and-bound. Internal to the
// research library; schedule.h is the interface.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "research/model.h"

namespace vra {

struct Catalogue;

namespace schedule_search {

// A day that never comes (an open end of a window).
constexpr int kNever = std::numeric_limits<int>::max() / 4;

// (step, team, day) -> research days, an open-addressing table.
class DaysMemo {
public:
    DaysMemo();
    // The stored days for the key, or -1.
    int Find(std::uint64_t key) const;
    void Store(std::uint64_t key, int days);

private:
    void Grow();
    std::vector<std::uint64_t> keys_;
    std::vector<int> values_;
    size_t count_ = 0;
};

// The problem in numbers. Days are counted from the plan's start (day 0).
// Steps are numbered so that a prerequisite comes before its dependants.
struct Instance {
    const Catalogue* catalogue = nullptr;
    GameDate start;
    int slotCount = 1;
    ResearchModifiers modifiers;                  // hasBlueprint is set per step
    std::vector<int> techPosition;                // per step
    std::vector<std::vector<int>> prerequisites;  // per step: the steps it needs first (each once)
    std::vector<bool> blueprint;                  // per step
    std::vector<int> teamPosition;                // per team of the country
    std::vector<int> teamClass;                   // teams of one class research alike (skill, specialties, years)
    std::vector<int> constantFrom;                // per step: from this day on the days no longer depend on the start
    // The last day on which any step may start: 30 December 999999, the last
    // start the finish date allows (a step may finish after it).
    int lastStartDay = kNever;
    // The last start day may keep some schedule from being made: it comes
    // before every step could have started and run one after another.
    bool yearLimitNear = false;
    // Per (step, team), at [step * teams + team]: the days on which the team may
    // start the step ([from, until); from >= until when never): its available
    // years and the days from which it finishes within the day limit.
    std::vector<int> windowFrom, windowUntil;
    std::vector<int> minDays;           // per step: fewest days over its teams and possible start days
    std::vector<int> minDaysUnlimited;  // the same without the last start day

    int Steps() const { return static_cast<int>(techPosition.size()); }
    int Teams() const { return static_cast<int>(teamPosition.size()); }
    int From(int step, int team) const { return windowFrom[static_cast<size_t>(step * Teams() + team)]; }
    int Until(int step, int team) const { return windowUntil[static_cast<size_t>(step * Teams() + team)]; }

    // ResearchDays of the step with the team from the day (memoised).
    int Days(int step, int team, int day);
    // The date of a day.
    GameDate DateOf(int day) const;

    // The fewest days of the step with the team over the start days [from, until).
    int FewestIn(int step, int team, int from, int until);
    // Works out the windows and the fewest days; call once the fields above
    // are filled.
    void Prepare(bool onlyAvailable);

private:
    DaysMemo memo_;
};

struct Placement {
    int start = 0;
    int finish = 0;
    int team = -1;
};

// A complete schedule and its place in the order of schedules.
struct Schedule {
    std::vector<Placement> steps;  // per step
    long long makespan = 0;
    long long sumFinish = 0;
    int teams = 0;
    bool valid = false;
};

// Fills makespan, sumFinish, teams and valid from the placements.
void Evaluate(Schedule& s, int teamCount);

// The order of schedules: a < b when a is the better one (finish, sum of
// finish days, distinct teams, then the steps in start order compared by
// start day, step number and team).
bool Better(const Schedule& a, const Schedule& b);

// The search budget: search steps and the cancel flag.
class Budget {
public:
    Budget(long long limit, const std::atomic<bool>* cancel) : limit_(limit), cancel_(cancel) {}
    // Spends n steps; false once the budget is spent or the search cancelled.
    bool Spend(long long n);
    bool Stopped() const { return stopped_; }
    bool Cancelled() const { return cancelled_; }
    long long Used() const { return used_; }
    long long Limit() const { return limit_; }
    void SetLimit(long long limit) {
        limit_ = limit;
        stopped_ = false;
    }

private:
    long long limit_;
    const std::atomic<bool>* cancel_;
    long long used_ = 0;
    long long sinceCheck_ = 0;
    bool stopped_ = false;
    bool cancelled_ = false;
};

// A lower bound on the last finish of any schedule (the longest prerequisite
// path and the total work over the slots, each step's days taken as the
// fewest over its teams and the start days it could have); -1 when no
// schedule can exist, blockedStep then receiving a step that no team can
// start in time. With `upTo`, the bound of the schedules that finish by that
// day (the best one found): no step of them starts later, which can only
// raise the bound; it is a bound for the optimum as long as some schedule
// finishes by `upTo`.
int LowerBound(Instance& instance, int* blockedStep = nullptr, int upTo = kNever);

// List scheduling with several priority rules, then local search over the
// order and the teams; keeps the best schedule found within the budget.
Schedule Heuristic(Instance& instance, Budget& budget);

// Branch-and-bound over active schedules, starting from `best` (which may be
// invalid). Returns true when the search finished: `best` is then the best
// schedule there is (invalid when there is none).
bool ExactSearch(Instance& instance, Budget& budget, Schedule& best);

}  // namespace schedule_search
}  // namespace vra
