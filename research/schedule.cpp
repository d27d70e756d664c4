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

std::string Id(int id) { return IntText(id); }

// "Infantry Rifle (5010)".
std::string TechName(const Catalogue& catalogue, int position) {
    const TechEntry& tech = catalogue.TechAt(position);
    return tech.Name + " (" + Id(tech.Id) + ")";
}

// The steps: every goal and the prerequisites reached from it, numbered in
// the order the walk finishes them (each after all of its prerequisites).
struct StepList {
    std::vector<int> techPosition;
    std::vector<std::vector<int>> prerequisites;
    std::vector<bool> goal;
};

StepList CollectSteps(const Catalogue& catalogue, const ScheduleProblem& problem,
                      const std::unordered_map<int, int>& positions, std::vector<std::string>& notes) {
    const std::unordered_set<int> known(problem.knownIds.begin(), problem.knownIds.end());
    StepList steps;
    std::unordered_map<int, int> stepOf;  // tech position -> step
    std::unordered_set<int> goalsSeen;
    auto note = [&](std::string text) {
        if (std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(std::move(text));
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
        if (!goalsSeen.insert(goal).second) {
            const auto found = positions.find(goal);
            note("goal " + (found == positions.end() ? Id(goal) : TechName(catalogue, found->second)) +
                 " is given more than once; the repeat is ignored");
            continue;
        }
        const auto found = positions.find(goal);
        if (found == positions.end()) {
            note("goal " + Id(goal) + " names no technology; it is ignored");
            continue;
        }
        if (known.count(goal)) {
            note("goal " + TechName(catalogue, found->second) + " is already researched; it is dropped");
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
            if (path.back().next < required.size()) {
                const int id = required[path.back().next++];
                if (known.count(id)) continue;
                const auto next = positions.find(id);
                if (next == positions.end()) continue;  // names no technology: counts as researched
                if (auto s = stepOf.find(next->second); s != stepOf.end()) {
                    std::vector<int>& needs = path.back().needs;
                    if (std::find(needs.begin(), needs.end(), s->second) == needs.end()) needs.push_back(s->second);
                    continue;
                }
                if (onPath.count(next->second)) {
                    note("prerequisite loop: " + TechName(catalogue, position) + " requires " +
                         TechName(catalogue, next->second) + ", which itself needs " + TechName(catalogue, position) +
                         " first; that requirement is ignored");
                    continue;
                }
                path.push_back({next->second, 0, {}});
                onPath.insert(next->second);
                continue;
            }
            const int step = static_cast<int>(steps.techPosition.size());
            steps.techPosition.push_back(position);
            steps.prerequisites.push_back(std::move(path.back().needs));
            steps.goal.push_back(false);
            stepOf[position] = step;
            onPath.erase(position);
            path.pop_back();
            if (!path.empty()) path.back().needs.push_back(step);
        }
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
    return covers(a, b) && covers(b, a);
}

// The result's steps in start order, with dates and slots.
void Describe(const Catalogue& catalogue, const Instance& in, const Schedule& best, const std::vector<bool>& goal,
              ScheduleResult& r) {
    std::vector<int> order(best.steps.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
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
        step.finish = AddDays(step.start, step.days);
        step.goal = goal[static_cast<size_t>(j)];
        r.steps.push_back(step);
    }
}

}  // namespace

std::string ScheduleStepLine(const Catalogue& catalogue, const ScheduleStep& step, const MonthNameList& monthNames) {
    return "Slot " + IntText(step.slot) + ": " + FinishDateText(step.start, 0, monthNames) + " to " +
           FinishDateText(step.start, step.days, monthNames) + " (" + IntText(step.days) +
           " days): " + IntText(step.techId) + " " + catalogue.TechAt(step.techPosition).Name + ", team " +
           IntText(step.teamId) + " " + catalogue.TeamAt(step.teamPosition).Name;
}

int ScheduleGapPercent(int totalDays, int lowerBoundDays) {
    if (totalDays <= lowerBoundDays) return 0;
    if (lowerBoundDays <= 0) return -1;
    const long long gap = static_cast<long long>(totalDays) - lowerBoundDays;
    return static_cast<int>((100 * gap + lowerBoundDays - 1) / lowerBoundDays);
}

std::optional<int> FirstUnknownTechId(const Catalogue& catalogue, const ScheduleProblem& problem) {
    const auto positions = TechPositions(catalogue);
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
    auto noSchedule = [&](std::string why) {
        r.reason = std::move(why);
        return r;
    };
    if (problem.month < 1 || problem.month > kMonthsPerYear || problem.day < 1 || problem.day > kDaysPerMonth)
        return noSchedule("the start date is not a day of the game calendar");
    if (problem.slotCount < kMinScheduleSlots || problem.slotCount > kMaxScheduleSlots)
        return noSchedule("the number of research slots is not 1 to 10");

    const auto positions = TechPositions(catalogue);
    const StepList steps = CollectSteps(catalogue, problem, positions, r.notes);
    const int n = static_cast<int>(steps.techPosition.size());

    const std::unordered_set<int> blueprints(problem.blueprintTechIds.begin(), problem.blueprintTechIds.end());
    std::vector<bool> blueprint(static_cast<size_t>(n), false);
    for (int j = 0; j < n; ++j)
        blueprint[static_cast<size_t>(j)] =
            blueprints.count(catalogue.TechAt(steps.techPosition[static_cast<size_t>(j)]).Id) > 0;
    ResearchModifiers modifiers = ReadModifiers(problem.modifiers);
    modifiers.hasBlueprint = false;
    const bool blueprintUsed = std::find(blueprint.begin(), blueprint.end(), true) != blueprint.end();
    if (auto why = InputWithdrawal(modifiers, problem.yearText, blueprintUsed)) {
        r.withdrawal = why;
        return noSchedule(WithdrawalText(*why));
    }

    Instance in;
    in.catalogue = &catalogue;
    in.start = r.start;
    in.slotCount = problem.slotCount;
    in.modifiers = modifiers;
    in.techPosition = steps.techPosition;
    in.prerequisites = steps.prerequisites;
    in.blueprint = blueprint;
    const std::string tag = problem.countryTag;
    if (n > 0) {
        in.teamPosition = CountryTeamPositions(catalogue.TechTeams, tag, false, 0);
        if (in.teamPosition.empty()) return noSchedule(tag + " has no research teams");
    }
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

    const char* const within =
        problem.onlyAvailable ? " within 9998 days from a year in which the team is available" : " within 9998 days";
    const char* const yearLimit = "a step would start after the year 999999";
    for (int j = 0; j < n; ++j)
        if (in.minDaysUnlimited[static_cast<size_t>(j)] >= schedule_search::kNever)
            return noSchedule("no team of " + tag + " can finish " +
                              TechName(catalogue, in.techPosition[static_cast<size_t>(j)]) + within);
    for (int j = 0; j < n; ++j)
        if (in.minDays[static_cast<size_t>(j)] >= schedule_search::kNever) return noSchedule(yearLimit);
    int blocked = -1;
    int lowerBound = schedule_search::LowerBound(in, &blocked);
    if (lowerBound < 0) {
        if (in.yearLimitNear) return noSchedule(yearLimit);
        return noSchedule("no team of " + tag + " can start " +
                          TechName(catalogue, in.techPosition[static_cast<size_t>(blocked)]) +
                          " after its prerequisites and finish it" + within);
    }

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
        budget.SetLimit(n <= 12 ? std::min(budgetLimit / 10, small) : budgetLimit / 4 * 3);
        best = schedule_search::Heuristic(in, budget);
        if (!budget.Cancelled()) {
            budget.SetLimit(budgetLimit);
            complete = schedule_search::ExactSearch(in, budget, best);
        }
    }
    r.searchSteps = budget.Used();
    r.cancelled = budget.Cancelled();
    if (!best.valid) {
        if (r.cancelled) return noSchedule("the search was cancelled");
        if (complete && in.yearLimitNear) return noSchedule(yearLimit);
        if (complete)
            return noSchedule("no order of the steps lets every technology start while a team of " + tag +
                              " can finish it" + within);
        return noSchedule("no schedule was found within the search budget");
    }
    // Only schedules finishing by the best one's finish matter: no step of
    // theirs starts later, which can raise the bound.
    lowerBound = std::max(lowerBound, schedule_search::LowerBound(in, nullptr, static_cast<int>(best.makespan)));
    r.lowerBoundDays = lowerBound;
    r.optimal = complete;
    r.finishOptimal = complete || best.makespan <= *r.lowerBoundDays;
    r.totalDays = static_cast<int>(best.makespan);
    r.sumFinishDays = best.sumFinish;
    r.teamCount = best.teams;
    r.finish = AddDays(r.start, r.totalDays);
    Describe(catalogue, in, best, steps.goal, r);
    return r;
}

}  // namespace vra
