/*
 * Plans the research of a set of goal technologies across several parallel slots. CollectSteps
 * walks each goal's unresearched prerequisites into numbered steps, each placed after what it
 * needs, and notes repeated, unknown or researched goals and broken loops. ComputeSchedule checks
 * the date, the slot count and the modifiers, and groups the country's teams into classes that
 * research alike. It then fills the schedule_search Instance and rejects steps that no team
 * finishes. Next it runs the heuristic and, unless only the heuristic is asked for, the exact
 * search under one budget. Describe turns the best schedule into dated steps with slot numbers.
 */
#include "research/schedule.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"
#include "research/schedule_search.h"
#include "research/team_list.h"

namespace vra {

namespace {

using schedule_search::Instance;
using schedule_search::Schedule;

// 1-based position of the first technology row with each id.
std::unordered_map<int, int> TechPositions(const Catalogue& catalogue) {
    std::unordered_map<int, int> positions;
    for (size_t i = 0; i < catalogue.Techs.size(); ++i)
        if (!catalogue.Techs[i].IsComponent) positions.emplace(catalogue.Techs[i].Id, static_cast<int>(i + 1));
    return positions;
}

// The steps: every goal and the prerequisites reached from it, numbered in
// the order the walk finishes them (each after all of its prerequisites).
struct StepList {
    // The catalogue position of each step's technology, indexed by step number.
    std::vector<int> techPosition;
    // For each step, the numbers of the steps it needs. Every one of them is smaller than the
    // step's own number, because a step is numbered only after all its prerequisites.
    std::vector<std::vector<int>> prerequisites;
    // True for steps named as goals. Prerequisites stay false unless they are also goals.
    std::vector<bool> goal;
};

StepList CollectSteps(const Catalogue& catalogue, const ScheduleProblem& problem,
                      const std::unordered_map<int, int>& positions, std::vector<ScheduleNote>& notes) {
    const std::unordered_set<int> known(problem.knownIds.begin(), problem.knownIds.end());
    StepList steps;
    std::unordered_map<int, int> stepOf;  // tech position -> step
    std::unordered_set<int> goalsSeen;
    // Builds a note and records it only if no equal note exists yet, so the same loop met from
    // several goals is noted once.
    auto note = [&](ScheduleNoteKind kind, int techId, int position, int otherPosition = 0) {
        ScheduleNote n;
        n.kind = kind;
        n.techId = techId;
        if (position) n.techName = catalogue.TechAt(position).Name;
        if (otherPosition) {
            n.otherTechId = catalogue.TechAt(otherPosition).Id;
            n.otherTechName = catalogue.TechAt(otherPosition).Name;
        }
        if (std::find(notes.begin(), notes.end(), n) == notes.end()) notes.push_back(std::move(n));
    };
    // A technology on the walk's current path, with the next id of its list
    // to follow and the steps it needs.
    struct Visit {
        int position;
        size_t next = 0;
        std::vector<int> needs;
    };
    std::vector<Visit> path;
    std::unordered_set<int> onPath;
    for (int goal : problem.goalIds) {
        // A goal named again is noted and skipped before any other check, even when its id names
        // no technology.
        if (!goalsSeen.insert(goal).second) {
            const auto found = positions.find(goal);
            note(ScheduleNoteKind::GoalRepeated, goal, found == positions.end() ? 0 : found->second);
            continue;
        }
        const auto found = positions.find(goal);
        if (found == positions.end()) {
            note(ScheduleNoteKind::GoalUnknown, goal, 0);
            continue;
        }
        // A goal already researched needs no step and pulls in none of its prerequisites.
        if (known.count(goal)) {
            note(ScheduleNoteKind::GoalResearched, goal, found->second);
            continue;
        }
        if (auto s = stepOf.find(found->second); s != stepOf.end()) {  // a prerequisite of an earlier goal
            steps.goal[static_cast<size_t>(s->second)] = true;
            continue;
        }
        // Depth first from the goal, each list in file order; iterative, so
        // that a chain of thousands of technologies needs no deep stack.
        path.push_back({found->second, 0, {}});
        onPath.insert(found->second);
        while (!path.empty()) {
            const int position = path.back().position;
            const std::vector<int>& required = catalogue.TechAt(position).RequiredIds;
            // The index is advanced before the checks, so each required id of a technology is
            // looked at once per visit.
            if (path.back().next < required.size()) {
                const int id = required[path.back().next++];
                // Researched prerequisites need no step and add no dependency.
                if (known.count(id)) continue;
                const auto next = positions.find(id);
                if (next == positions.end()) continue;  // names no technology: counts as researched
                // The prerequisite is already a step, from this goal or an earlier one. The
                // dependency is recorded once, and the step is not walked again.
                if (auto s = stepOf.find(next->second); s != stepOf.end()) {
                    std::vector<int>& needs = path.back().needs;
                    if (std::find(needs.begin(), needs.end(), s->second) == needs.end()) needs.push_back(s->second);
                    continue;
                }
                // The id is on the current path, so following it would loop. That edge is dropped
                // and noted with the requiring technology and the one it points back to.
                if (onPath.count(next->second)) {
                    note(ScheduleNoteKind::LoopBroken, catalogue.TechAt(position).Id, position, next->second);
                    continue;
                }
                path.push_back({next->second, 0, {}});
                onPath.insert(next->second);
                continue;
            }
            // All required ids are handled, so the technology becomes the next step. Its number
            // exceeds every step it needs, and its parent on the path records it as a need.
            const int step = static_cast<int>(steps.techPosition.size());
            steps.techPosition.push_back(position);
            steps.prerequisites.push_back(std::move(path.back().needs));
            steps.goal.push_back(false);
            stepOf[position] = step;
            onPath.erase(position);
            path.pop_back();
            if (!path.empty()) path.back().needs.push_back(step);
        }
        // The goal's own step is finished last in its walk and is marked here.
        steps.goal[static_cast<size_t>(stepOf[found->second])] = true;
    }
    return steps;
}

// Two teams research every technology alike: the same skill and the same
// specialties (and, when the start year matters, the same years).
bool SameClass(const TechTeam& a, const TechTeam& b, bool yearsMatter) {
    if (a.Skill != b.Skill) return false;
    if (yearsMatter && (a.StartYear != b.StartYear || a.EndYear != b.EndYear)) return false;
    auto covers = [](const TechTeam& x, const TechTeam& y) {
        return std::all_of(x.Specialties.begin(), x.Specialties.end(), [&](const std::string& s) {
            return std::any_of(y.Specialties.begin(), y.Specialties.end(),
                               [&](const std::string& t) { return EqualsNoCase(s, t); });
        });
    };
    // Specialties compare as sets ignoring case: each of a's must match one of b's and the
    // reverse. Order and repeats therefore do not matter.
    return covers(a, b) && covers(b, a);
}

// The result's steps in start order, with dates and slots.
void Describe(const Catalogue& catalogue, const Instance& in, const Schedule& best, const std::vector<bool>& goal,
              ScheduleResult& r) {
    std::vector<int> order(best.steps.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Steps are sorted by start day, with ties broken by step number, so the slot numbers come out
    // the same on every run.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& pa = best.steps[static_cast<size_t>(a)];
        const auto& pb = best.steps[static_cast<size_t>(b)];
        return pa.start != pb.start ? pa.start < pb.start : a < b;
    });
    // In start order each step takes the lowest numbered slot free on its
    // start day. (A step of 0 days runs on no day; when every slot is taken it
    // goes with the slot that frees first.)
    std::vector<int> slotEnd(static_cast<size_t>(in.slotCount), 0);
    for (int j : order) {
        const auto& p = best.steps[static_cast<size_t>(j)];
        size_t slot = 0;
        while (slot < slotEnd.size() && slotEnd[slot] > p.start) ++slot;
        if (slot == slotEnd.size())
            slot = static_cast<size_t>(std::min_element(slotEnd.begin(), slotEnd.end()) - slotEnd.begin());
        // Using max keeps a slot's later end when a 0-day step is placed in it.
        slotEnd[slot] = std::max(slotEnd[slot], p.finish);

        ScheduleStep step;
        step.techPosition = in.techPosition[static_cast<size_t>(j)];
        step.teamPosition = in.teamPosition[static_cast<size_t>(p.team)];
        step.techId = catalogue.TechAt(step.techPosition).Id;
        step.teamId = catalogue.TeamAt(step.teamPosition).Id;
        step.slot = static_cast<int>(slot) + 1;
        step.startDay = p.start;
        step.finishDay = p.finish;
        step.days = p.finish - p.start;
        step.start = in.DateOf(p.start);
        // The finish date is counted from the start date by the step's days, matching days =
        // finish - start.
        step.finish = AddDays(step.start, step.days);
        step.goal = goal[static_cast<size_t>(j)];
        r.steps.push_back(step);
    }
}

}  // namespace

// The excess of totalDays over the bound as a percentage, rounded up. For example, 105 against 100
// gives (500+99)/100 = 5, and 101 gives (100+99)/100 = 1. A total not above the bound gives 0, and
// a bound of 0 or less with a larger total gives -1. The long long keeps 100 * gap from
// overflowing.
int ScheduleGapPercent(int totalDays, int lowerBoundDays) {
    if (totalDays <= lowerBoundDays) return 0;
    if (lowerBoundDays <= 0) return -1;
    const long long gap = static_cast<long long>(totalDays) - lowerBoundDays;
    return static_cast<int>((100 * gap + lowerBoundDays - 1) / lowerBoundDays);
}

std::optional<int> FirstUnknownTechId(const Catalogue& catalogue, const ScheduleProblem& problem) {
    const auto positions = TechPositions(catalogue);
    // Goals are checked first, then known ids, then blueprint ids, each in its own order. The
    // first id without a technology row is returned.
    for (const auto* ids : {&problem.goalIds, &problem.knownIds, &problem.blueprintTechIds})
        for (int id : *ids)
            if (!positions.count(id)) return id;
    return std::nullopt;
}

GameDate ScheduleStart(const ScheduleProblem& problem) {
    return StartDateFromSelectors(problem.day - 1, problem.month - 1, problem.yearText, 0);
}

ScheduleResult ComputeSchedule(const Catalogue& catalogue, const ScheduleProblem& problem,
                               const std::atomic<bool>* cancel) {
    ScheduleResult r;
    r.start = ScheduleStart(problem);
    // Fills r.failure and returns r. The country tag and onlyAvailable are set only for failures
    // about teams or order, and onlyAvailable stays false for NoTeams.
    auto noSchedule = [&](ScheduleFailureKind kind, int techPosition = 0,
                          std::optional<Withdrawal> withdrawal = std::nullopt) {
        ScheduleFailure f;
        f.kind = kind;
        f.withdrawal = withdrawal;
        if (kind == ScheduleFailureKind::NoTeams || kind == ScheduleFailureKind::NoTeamFinishes ||
            kind == ScheduleFailureKind::NoTeamAfterPrerequisites || kind == ScheduleFailureKind::NoOrder) {
            f.countryTag = problem.countryTag;
            f.onlyAvailable = problem.onlyAvailable && kind != ScheduleFailureKind::NoTeams;
        }
        if (techPosition) {
            f.techId = catalogue.TechAt(techPosition).Id;
            f.techName = catalogue.TechAt(techPosition).Name;
        }
        r.failure = std::move(f);
        return r;
    };
    if (problem.month < 1 || problem.month > kMonthsPerYear || problem.day < 1 || problem.day > kDaysPerMonth)
        return noSchedule(ScheduleFailureKind::DateOutsideCalendar);
    if (problem.slotCount < kMinScheduleSlots || problem.slotCount > kMaxScheduleSlots)
        return noSchedule(ScheduleFailureKind::SlotCountOutOfRange);

    const auto positions = TechPositions(catalogue);
    // Notes land in r.notes and stay there even when a later check fails.
    const StepList steps = CollectSteps(catalogue, problem, positions, r.notes);
    const int n = static_cast<int>(steps.techPosition.size());

    const std::unordered_set<int> blueprints(problem.blueprintTechIds.begin(), problem.blueprintTechIds.end());
    std::vector<bool> blueprint(static_cast<size_t>(n), false);
    for (int j = 0; j < n; ++j)
        blueprint[static_cast<size_t>(j)] =
            blueprints.count(catalogue.TechAt(steps.techPosition[static_cast<size_t>(j)]).Id) > 0;
    ResearchModifiers modifiers = ReadModifiers(problem.modifiers);
    // Blueprints are given per step through blueprintTechIds, so the shared flag is cleared.
    // Whether any step uses one is passed on, to decide whether the blueprint bonus is checked.
    modifiers.hasBlueprint = false;
    const bool blueprintUsed = std::find(blueprint.begin(), blueprint.end(), true) != blueprint.end();
    if (auto why = InputWithdrawal(modifiers, problem.yearText, blueprintUsed))
        return noSchedule(ScheduleFailureKind::Withdrawn, 0, why);

    Instance in;
    in.catalogue = &catalogue;
    in.start = r.start;
    in.slotCount = problem.slotCount;
    in.modifiers = modifiers;
    in.techPosition = steps.techPosition;
    in.prerequisites = steps.prerequisites;
    in.blueprint = blueprint;
    const std::string tag = problem.countryTag;
    // Teams are looked up only when there is a step. With no steps the team list stays empty and
    // no NoTeams failure arises.
    if (n > 0) {
        in.teamPosition = CountryTeamPositions(catalogue.TechTeams, tag, false, 0);
        if (in.teamPosition.empty()) return noSchedule(ScheduleFailureKind::NoTeams);
    }
    // Each team takes the class of the first earlier team it matches, or else its own index, so a
    // class number is the index of its first member. Start and end years count only when
    // onlyAvailable is set.
    for (size_t k = 0; k < in.teamPosition.size(); ++k) {
        int cls = static_cast<int>(k);
        for (size_t other = 0; other < k; ++other)
            if (SameClass(catalogue.TeamAt(in.teamPosition[other]), catalogue.TeamAt(in.teamPosition[k]),
                          problem.onlyAvailable)) {
                cls = in.teamClass[other];
                break;
            }
        in.teamClass.push_back(cls);
    }
    in.Prepare(problem.onlyAvailable);

    // A step whose unlimited minimum reaches kNever cannot be finished by any team, so the failure
    // names its technology.
    for (int j = 0; j < n; ++j)
        if (in.minDaysUnlimited[static_cast<size_t>(j)] >= schedule_search::kNever)
            return noSchedule(ScheduleFailureKind::NoTeamFinishes, in.techPosition[static_cast<size_t>(j)]);
    // Every step finishes when not limited, so a kNever here is reported as the year limit.
    for (int j = 0; j < n; ++j)
        if (in.minDays[static_cast<size_t>(j)] >= schedule_search::kNever)
            return noSchedule(ScheduleFailureKind::PastYearLimit);
    int blocked = -1;
    int lowerBound = schedule_search::LowerBound(in, &blocked);
    // A negative bound means no order fits the teams. Unless the year limit is near, the step in
    // blocked is reported.
    if (lowerBound < 0) {
        if (in.yearLimitNear) return noSchedule(ScheduleFailureKind::PastYearLimit);
        return noSchedule(ScheduleFailureKind::NoTeamAfterPrerequisites, in.techPosition[static_cast<size_t>(blocked)]);
    }

    // The budget is held between 1 and kMaxScheduleBudget whatever the problem asks.
    const long long budgetLimit = std::clamp<long long>(problem.budget, 1, kMaxScheduleBudget);
    schedule_search::Budget budget(budgetLimit, cancel);
    bool complete = false;
    Schedule best;
    if (problem.method == ScheduleMethod::HeuristicOnly) {
        best = schedule_search::Heuristic(in, budget);
    } else {
        // A good first schedule makes the exact search prune from the start;
        // a small problem needs little of the heuristic to get one, a large one
        // is rarely proven and gains more from the heuristic.
        const long long small = 500LL * n * static_cast<long long>(in.Teams());
        // For example, 10 steps and 4 teams give small = 20000, so a budget of 1000000 lets the
        // heuristic use min(100000, 20000) = 20000. With 20 steps it gets 1000000 / 4 * 3 =
        // 750000.
        budget.SetLimit(n <= 12 ? std::min(budgetLimit / 10, small) : budgetLimit / 4 * 3);
        best = schedule_search::Heuristic(in, budget);
        // A cancel during the heuristic skips the exact search. Otherwise the limit returns to the
        // full budget, and the exact search starts from the heuristic's best and reports whether
        // it finished.
        if (!budget.Cancelled()) {
            budget.SetLimit(budgetLimit);
            complete = schedule_search::ExactSearch(in, budget, best);
        }
    }
    r.searchSteps = budget.Used();
    r.cancelled = budget.Cancelled();
    // The failures are checked in order: a cancel first, then a finished search near the year
    // limit, then a finished search with no order, and otherwise a spent budget.
    if (!best.valid) {
        if (r.cancelled) return noSchedule(ScheduleFailureKind::Cancelled);
        if (complete && in.yearLimitNear) return noSchedule(ScheduleFailureKind::PastYearLimit);
        if (complete) return noSchedule(ScheduleFailureKind::NoOrder);
        return noSchedule(ScheduleFailureKind::BudgetSpent);
    }
    // Only schedules finishing by the best one's finish matter: no step of
    // theirs starts later, which can raise the bound.
    lowerBound = std::max(lowerBound, schedule_search::LowerBound(in, nullptr, static_cast<int>(best.makespan)));
    r.lowerBoundDays = lowerBound;
    r.optimal = complete;
    // Without a finished search, the finish is still optimal when the makespan reaches the lower
    // bound, since no schedule can finish earlier.
    r.finishOptimal = complete || best.makespan <= *r.lowerBoundDays;
    r.totalDays = static_cast<int>(best.makespan);
    r.sumFinishDays = best.sumFinish;
    r.teamCount = best.teams;
    r.finish = AddDays(r.start, r.totalDays);
    Describe(catalogue, in, best, steps.goal, r);
    return r;
}

}  // namespace vra
