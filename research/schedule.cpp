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

// The steps: every goal and the prerequisites reached from it, numbered goal
// by goal, each goal after its own prerequisites (deepest first).
struct StepList {
    std::vector<int> techPosition;
    std::vector<int> prerequisite;
    std::vector<bool> goal;
};

StepList CollectSteps(const Catalogue& catalogue, const ScheduleProblem& problem,
                      const std::unordered_map<int, int>& positions, std::vector<std::string>& notes) {
    const std::unordered_set<int> known(problem.knownIds.begin(), problem.knownIds.end());
    StepList steps;
    std::unordered_map<int, int> stepOf;  // tech position -> step
    std::unordered_set<int> goalsSeen;
    for (int goal : problem.goalIds) {
        if (!goalsSeen.insert(goal).second) {
            notes.push_back("goal " + Id(goal) + " is given more than once; the repeat is ignored");
            continue;
        }
        const auto found = positions.find(goal);
        if (found == positions.end()) {
            notes.push_back("goal " + Id(goal) + " names no technology; it is ignored");
            continue;
        }
        if (known.count(goal)) {
            notes.push_back("goal " + Id(goal) + " is already researched; it is dropped");
            continue;
        }
        if (auto s = stepOf.find(found->second); s != stepOf.end()) {  // a prerequisite of an earlier goal
            steps.goal[static_cast<size_t>(s->second)] = true;
            continue;
        }
        // Follow RequiredId until a researched technology, an id that names
        // no technology, a technology that is already a step, or a loop.
        std::vector<int> chain = {found->second};
        std::unordered_set<int> inChain = {found->second};
        int below = -1;  // the step the deepest one of the chain needs
        for (;;) {
            const TechEntry& tech = catalogue.TechAt(chain.back());
            const int required = tech.RequiredId;
            if (required == 0 || known.count(required)) break;
            const auto next = positions.find(required);
            if (next == positions.end()) break;  // names no technology: counts as researched
            if (auto s = stepOf.find(next->second); s != stepOf.end()) {
                below = s->second;
                break;
            }
            if (inChain.count(next->second)) {
                notes.push_back("prerequisite loop: technology " + Id(tech.Id) + " requires " + Id(required) +
                                ", which itself needs " + Id(tech.Id) + " first; that requirement is ignored");
                break;
            }
            chain.push_back(next->second);
            inChain.insert(next->second);
        }
        for (size_t i = chain.size(); i-- > 0;) {
            const int step = static_cast<int>(steps.techPosition.size());
            steps.techPosition.push_back(chain[i]);
            steps.prerequisite.push_back(i + 1 == chain.size() ? below : step - 1);
            steps.goal.push_back(i == 0);
            stepOf[chain[i]] = step;
        }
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

std::string ScheduleSummaryLine(const ScheduleResult& result, const MonthNameList& monthNames) {
    if (!result.HasSchedule()) return "No schedule: " + *result.reason;
    const std::string finished = FinishedLabel(result.start, result.totalDays, monthNames);
    if (result.optimal) return finished + ", proven optimal";
    return finished + ", not proven optimal: no schedule finishes in fewer than " +
           IntText(result.lowerBoundDays.value_or(0)) + " days";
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
    in.prerequisite = steps.prerequisite;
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
    for (int j = 0; j < n; ++j)
        if (in.minDays[static_cast<size_t>(j)] >= schedule_search::kNever)
            return noSchedule("no team of " + tag + " can finish technology " +
                              Id(catalogue.TechAt(in.techPosition[static_cast<size_t>(j)]).Id) + within);
    int blocked = -1;
    const int lowerBound = schedule_search::LowerBound(in, &blocked);
    if (lowerBound < 0)
        return noSchedule("no team of " + tag + " can start technology " +
                          Id(catalogue.TechAt(in.techPosition[static_cast<size_t>(blocked)]).Id) +
                          " after its prerequisites and finish it" + within);
    r.lowerBoundDays = lowerBound;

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
        if (complete)
            return noSchedule("no order of the steps lets every technology start while a team of " + tag +
                              " can finish it" + within);
        return noSchedule("no schedule was found within the search budget");
    }
    r.optimal = complete;
    r.totalDays = static_cast<int>(best.makespan);
    r.sumFinishDays = best.sumFinish;
    r.teamCount = best.teams;
    r.finish = AddDays(r.start, r.totalDays);
    Describe(catalogue, in, best, steps.goal, r);
    return r;
}

}  // namespace vra
