// The research schedule: a hand-checked plan, the exact search against a
// brute force, every heuristic schedule checked rule by rule, the lower bound,
// and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "formats/core_english.h"
#include "gamedata/numbers.h"
#include "research/calendar.h"
#include "research/schedule.h"
#include "research/team_list.h"
#include "research_fixture.h"
#include "support/game_date_text.h"

namespace vra {
namespace {

// Why there is no schedule and the notes, as the tool words them.
std::string Reason(const ScheduleResult& r) { return r.failure ? ScheduleFailureText(*r.failure) : std::string(); }

std::vector<std::string> Notes(const ScheduleResult& r) {
    std::vector<std::string> texts;
    for (const ScheduleNote& n : r.notes) texts.push_back(ScheduleNoteText(n));
    return texts;
}

using namespace vra::testing;

// Sets a technology's `required` list (the last id is the one kept for the tree).
void SetRequired(Catalogue& c, int position, const std::vector<int>& required) {
    TechEntry& tech = c.Techs[static_cast<size_t>(position - 1)];
    tech.RequiredIds = required;
    tech.RequiredId = required.empty() ? 0 : required.back();
}

// A technology of one component (easy to work out by hand).
int AddOneComponentTech(Catalogue& c, int id, int year, const char* type, std::vector<int> required = {}) {
    const int position = AddTech(c.Techs, id, "Tech " + std::to_string(id), year, {{type, 3}});
    SetRequired(c, position, required);
    return position;
}

ScheduleProblem BaseProblem() {
    ScheduleProblem p;
    p.countryTag = "GER";
    p.yearText = "1936";
    p.month = 1;
    p.day = 1;
    p.modifiers = ModifierTexts{};
    p.modifiers.earlyResearchPenalty = "-0.001";
    return p;
}

// Days of a step as the window computes them: the same model, the blueprint
// only for the technologies that have one.
int ModelDays(const Catalogue& c, const ScheduleProblem& p, int techPosition, int teamPosition, const GameDate& start) {
    ResearchModifiers m = ReadModifiers(p.modifiers);
    const int id = c.TechAt(techPosition).Id;
    m.hasBlueprint = std::count(p.blueprintTechIds.begin(), p.blueprintTechIds.end(), id) > 0;
    return ResearchDays(c.TechAt(techPosition), TechComponents(c.Techs, techPosition), c.TeamAt(teamPosition), m,
                        start);
}

// Every rule a schedule must keep, recomputed from the catalogue: the steps
// (each goal and its unresearched prerequisites), days and dates, the
// prerequisite (every one listed), team, slot and team-year rules, start
// order and the totals. ignoredRequirements: technologies whose requirement
// closes a loop (the schedule leaves it out).
void ExpectFeasible(const Catalogue& c, const ScheduleProblem& p, const ScheduleResult& r, const std::string& what,
                    const std::set<int>& ignoredRequirements = {}) {
    ASSERT_TRUE(r.HasSchedule()) << what << ": " << Reason(r);
    std::map<int, const ScheduleStep*> byTech;
    for (const auto& s : r.steps) {
        EXPECT_TRUE(byTech.emplace(s.techId, &s).second) << what << ": technology twice " << s.techId;
    }
    // The steps are exactly the goals and their prerequisites not yet researched.
    std::set<int> wanted;
    const std::set<int> known(p.knownIds.begin(), p.knownIds.end());
    auto positionOf = [&](int id) {
        for (size_t i = 0; i < c.Techs.size(); ++i)
            if (!c.Techs[i].IsComponent && c.Techs[i].Id == id) return static_cast<int>(i + 1);
        return 0;
    };
    std::vector<int> toVisit(p.goalIds.begin(), p.goalIds.end());
    while (!toVisit.empty()) {
        const int id = toVisit.back();
        toVisit.pop_back();
        const int position = positionOf(id);
        if (!position || known.count(id) || !wanted.insert(id).second) continue;
        for (int required : c.TechAt(position).RequiredIds) toVisit.push_back(required);
    }
    std::set<int> got;
    for (const auto& s : r.steps) got.insert(s.techId);
    EXPECT_EQ(got, wanted) << what;

    const std::vector<int> countryTeams = CountryTeamPositions(c.TechTeams, p.countryTag, false, 0);
    const GameDate planStart{ReadWholeNumber(p.yearText), p.month, p.day, 0};
    int last = 0;
    for (size_t i = 0; i < r.steps.size(); ++i) {
        const ScheduleStep& s = r.steps[i];
        const std::string at = what + " step " + std::to_string(s.techId);
        EXPECT_EQ(c.TechAt(s.techPosition).Id, s.techId) << at;
        EXPECT_EQ(c.TeamAt(s.teamPosition).Id, s.teamId) << at;
        EXPECT_TRUE(std::count(countryTeams.begin(), countryTeams.end(), s.teamPosition)) << at;
        EXPECT_GE(s.startDay, 0) << at;
        EXPECT_EQ(s.start, AddDays(planStart, s.startDay)) << at;
        EXPECT_EQ(s.days, ModelDays(c, p, s.techPosition, s.teamPosition, s.start)) << at;
        EXPECT_LE(s.days, 9998) << at;
        EXPECT_EQ(s.finishDay, s.startDay + s.days) << at;
        EXPECT_EQ(s.finish, AddDays(s.start, s.days)) << at;
        if (p.onlyAvailable) {
            EXPECT_TRUE(TeamAvailable(c.TeamAt(s.teamPosition), s.start.Year)) << at;
        }
        for (int required : c.TechAt(s.techPosition).RequiredIds) {
            if (byTech.count(required) && !ignoredRequirements.count(s.techId)) {
                EXPECT_GE(s.startDay, byTech[required]->finishDay) << at << " needs " << required;
            }
        }
        EXPECT_GE(s.slot, 1) << at;
        EXPECT_LE(s.slot, p.slotCount) << at;
        if (i > 0) {
            EXPECT_LE(r.steps[i - 1].startDay, s.startDay) << at << ": start order";
        }
        // One step at a time for a team and for a slot; at most `slotCount` at once.
        int running = 0;
        for (const auto& o : r.steps) {
            if (&o == &s) continue;
            const bool overlap = o.startDay < s.finishDay && s.startDay < o.finishDay;
            if (o.teamPosition == s.teamPosition) {
                EXPECT_FALSE(overlap) << at << " team with " << o.techId;
            }
            if (o.slot == s.slot) {
                EXPECT_FALSE(overlap) << at << " slot with " << o.techId;
            }
            if (o.startDay <= s.startDay && s.startDay < o.finishDay) ++running;
        }
        if (s.days > 0) {
            EXPECT_LT(running, p.slotCount) << at;
        }
        last = std::max(last, s.finishDay);
    }
    EXPECT_EQ(r.totalDays, last) << what;
    ASSERT_TRUE(r.finish) << what;
    EXPECT_EQ(*r.finish, AddDays(planStart, r.totalDays)) << what;
    ASSERT_TRUE(r.lowerBoundDays) << what;
    EXPECT_LE(*r.lowerBoundDays, r.totalDays) << what;
}

// ---- a plan worked out by hand ----

// Team A (skill 9, artillery and electronics) needs 12 days for each of the
// one-component technologies P (artillery), Q (electronics, needs P) and R
// (electronics); team B (skill 5, artillery) needs 16 for P and 30 for Q or R.
// Giving P to its fastest team A leaves A busy: the best is then 30 days
// (R with B). The optimum gives P to the slower B: A does R (days 0-12) and
// then Q (16-28), 28 days.
Catalogue HandCatalogue() {
    Catalogue c;
    AddOneComponentTech(c, 10, 1936, "artillery");          // P
    AddOneComponentTech(c, 20, 1936, "electronics", {10});  // Q needs P
    AddOneComponentTech(c, 30, 1936, "electronics");        // R
    c.TechTeams.push_back(MakeTeam("Team A", 1, 9, {"artillery", "electronics"}));
    c.TechTeams.push_back(MakeTeam("Team B", 2, 5, {"artillery"}));
    return c;
}

TEST(Schedule, HandCheckedPlanGivesTheFirstStepToTheSlowerTeam) {
    const Catalogue c = HandCatalogue();
    ScheduleProblem p = BaseProblem();
    p.slotCount = 2;
    p.goalIds = {20, 30};
    const GameDate start{1936, 1, 1, 0};
    ASSERT_EQ(ModelDays(c, p, 1, 1, start), 12);
    ASSERT_EQ(ModelDays(c, p, 1, 2, start), 16);
    ASSERT_EQ(ModelDays(c, p, 3, 2, start), 30);
    ASSERT_EQ(ModelDays(c, p, 5, 2, start), 30);

    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "hand");
    EXPECT_TRUE(r.optimal);
    EXPECT_EQ(r.totalDays, 28);
    EXPECT_EQ(r.sumFinishDays, 16 + 12 + 28);
    EXPECT_EQ(r.teamCount, 2);
    ASSERT_EQ(r.steps.size(), 3u);
    // Start order; on day 0 P (step 1) before R (step 3); Q takes the slot P left.
    const std::tuple<int, int, int, int, int> expected[] = {{10, 2, 1, 0, 16}, {30, 1, 2, 0, 12}, {20, 1, 1, 16, 28}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& s = r.steps[i];
        EXPECT_EQ(std::make_tuple(s.techId, s.teamId, s.slot, s.startDay, s.finishDay), expected[i]) << i;
    }
    EXPECT_EQ(r.steps[2].finish, (GameDate{1936, 1, 29, 0}));
    EXPECT_EQ(*r.finish, (GameDate{1936, 1, 29, 0}));
    EXPECT_TRUE(r.steps[1].goal);
    EXPECT_FALSE(r.steps[0].goal);
    EXPECT_TRUE(r.notes.empty());

    // One slot: everything in a row, each with A (12 days): 36.
    p.slotCount = 1;
    const ScheduleResult one = ComputeSchedule(c, p);
    ExpectFeasible(c, p, one, "one slot");
    EXPECT_EQ(one.totalDays, 36);
    EXPECT_EQ(one.teamCount, 1);
}

// Q needs both P and R. A takes 12 days for each; B 16 for P and 30 for R or
// Q. With two slots the best gives R to A (0-12) and P to B (0-16): Q waits
// for the slower P and runs 16-28 with A. Starting Q once R alone is done
// (day 12) would break the rule; P first with A leaves R to B (30 days).
TEST(Schedule, TwoPrerequisitesTheStepWaitsForTheSlower) {
    Catalogue c;
    AddOneComponentTech(c, 10, 1936, "artillery");              // P
    AddOneComponentTech(c, 30, 1936, "electronics");            // R
    AddOneComponentTech(c, 20, 1936, "electronics", {10, 30});  // Q needs P and R
    AddOneComponentTech(c, 40, 1936, "electronics", {30, 30});  // a repeated id counts once
    c.TechTeams.push_back(MakeTeam("Team A", 1, 9, {"artillery", "electronics"}));
    c.TechTeams.push_back(MakeTeam("Team B", 2, 5, {"artillery"}));
    ScheduleProblem p = BaseProblem();
    p.slotCount = 2;
    p.goalIds = {20};
    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "two prerequisites");
    EXPECT_TRUE(r.optimal);
    EXPECT_TRUE(r.finishOptimal);
    EXPECT_EQ(r.totalDays, 28);
    ASSERT_EQ(r.steps.size(), 3u);
    // Start order (same day: step order, P's walk first): P with B, R with A, then Q with A.
    const std::tuple<int, int, int, int> expected[] = {{10, 2, 0, 16}, {30, 1, 0, 12}, {20, 1, 16, 28}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& s = r.steps[i];
        EXPECT_EQ(std::make_tuple(s.techId, s.teamId, s.startDay, s.finishDay), expected[i]) << i;
    }
    EXPECT_TRUE(r.notes.empty());

    p.goalIds = {40};
    const ScheduleResult repeated = ComputeSchedule(c, p);
    ExpectFeasible(c, p, repeated, "repeated id");
    EXPECT_EQ(repeated.steps.size(), 2u);
}

// ---- the exact search against a brute force ----

struct Problem {
    Catalogue catalogue;
    ScheduleProblem problem;
};

// Technologies of one or two components, each needing an earlier one or none
// (or up to `prerequisites` earlier ones), all of them goals; teams with one
// or two specialties and a few years of service; the early-research penalty
// of either sign.
Problem RandomProblem(std::mt19937& rng, int steps, int teams, int slots, bool onlyAvailable, int prerequisites = 1) {
    const char* const types[] = {"artillery", "electronics", "chemistry"};
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Problem out;
    Catalogue& c = out.catalogue;
    for (int i = 0; i < steps; ++i) {
        std::vector<ComponentRow> rows;
        for (int k = 0, m = 1 + pick(2); k < m; ++k) rows.push_back({types[pick(3)], 3 + pick(4), pick(5) == 0});
        const int position = AddTech(c.Techs, 100 + 10 * i, "Tech", 1935 + pick(4), rows);
        if (i > 0 && pick(3) > 0) {
            std::vector<int> required = {100 + 10 * pick(i)};
            for (int more = prerequisites > 1 ? pick(prerequisites) : 0; more > 0; --more)
                required.push_back(100 + 10 * pick(i));
            SetRequired(c, position, required);  // repeats included, as a game file may have them
        }
    }
    for (int k = 0; k < teams; ++k) {
        TechTeam t = MakeTeam("Team", 1 + k, 1 + pick(9), {types[pick(3)]});
        if (pick(2)) t.Specialties[1] = types[pick(3)];
        t.StartYear = 1934 + pick(4);
        t.EndYear = t.StartYear + 1 + pick(6);
        c.TechTeams.push_back(t);
    }
    c.TechTeams.push_back(MakeTeam("Elsewhere", 99, 9, {"artillery", "electronics", "chemistry"}, "ENG"));
    ScheduleProblem& p = out.problem;
    p = BaseProblem();
    p.month = 1 + pick(12);
    p.day = 1 + pick(30);
    p.slotCount = slots;
    p.onlyAvailable = onlyAvailable;
    const char* const penalties[] = {"0", "-0.001", "0.0005", "-0.003"};
    p.modifiers.earlyResearchPenalty = penalties[pick(4)];
    for (int i = 0; i < steps; ++i) p.goalIds.push_back(100 + 10 * i);
    if (pick(3) == 0) p.blueprintTechIds.push_back(100 + 10 * pick(steps));
    return out;
}

// Every order of the steps (prerequisites first) and every team for each:
// each step goes in at the first day, tried one by one, on which its
// prerequisite has finished, its team is free and a slot is free on every day
// it runs. The best by finish, sum of finish days, teams, then start order.
struct BruteForce {
    const Catalogue& c;
    const ScheduleProblem& p;
    int n = 0;
    std::vector<int> techPosition, teams;
    std::vector<std::vector<int>> prereq;
    GameDate start;
    std::map<std::tuple<int, int, int>, int> memo;

    struct Key {
        long long makespan = 0, sum = 0;
        int teamCount = 0;
        std::vector<std::tuple<int, int, int>> order;  // (start, step, team) in start order
        bool operator<(const Key& o) const {
            return std::tie(makespan, sum, teamCount, order) < std::tie(o.makespan, o.sum, o.teamCount, o.order);
        }
    };
    std::optional<Key> best;
    std::vector<std::pair<int, int>> bestPlace;  // (start, team) per step

    BruteForce(const Catalogue& cat, const ScheduleProblem& prob) : c(cat), p(prob) {
        start = GameDate{ReadWholeNumber(p.yearText), p.month, p.day, 0};
        for (size_t i = 0; i < c.Techs.size(); ++i)
            if (!c.Techs[i].IsComponent) techPosition.push_back(static_cast<int>(i + 1));
        n = static_cast<int>(techPosition.size());
        for (int j = 0; j < n; ++j) {
            std::vector<int> req;
            for (int id : c.TechAt(techPosition[static_cast<size_t>(j)]).RequiredIds)
                for (int i = 0; i < n; ++i)
                    if (c.TechAt(techPosition[static_cast<size_t>(i)]).Id == id) req.push_back(i);
            prereq.push_back(req);
        }
        teams = CountryTeamPositions(c.TechTeams, p.countryTag, false, 0);
    }

    int Days(int j, int k, int day) {
        auto key = std::make_tuple(j, k, day);
        auto it = memo.find(key);
        if (it != memo.end()) return it->second;
        const int d =
            ModelDays(c, p, techPosition[static_cast<size_t>(j)], teams[static_cast<size_t>(k)], AddDays(start, day));
        memo[key] = d;
        return d;
    }

    void Run() {
        std::vector<int> order;
        std::vector<char> used(static_cast<size_t>(n), 0);
        Permute(order, used);
    }

    void Permute(std::vector<int>& order, std::vector<char>& used) {
        if (static_cast<int>(order.size()) == n) {
            std::vector<int> team(static_cast<size_t>(n), 0);
            Assign(order, team, 0);
            return;
        }
        for (int j = 0; j < n; ++j) {
            const auto& q = prereq[static_cast<size_t>(j)];
            if (used[static_cast<size_t>(j)] ||
                std::any_of(q.begin(), q.end(), [&](int i) { return !used[static_cast<size_t>(i)]; }))
                continue;
            used[static_cast<size_t>(j)] = 1;
            order.push_back(j);
            Permute(order, used);
            order.pop_back();
            used[static_cast<size_t>(j)] = 0;
        }
    }

    void Assign(const std::vector<int>& order, std::vector<int>& team, int i) {
        if (i == n) {
            Build(order, team);
            return;
        }
        for (int k = 0; k < static_cast<int>(teams.size()); ++k) {
            team[static_cast<size_t>(i)] = k;
            Assign(order, team, i + 1);
        }
    }

    void Build(const std::vector<int>& order, const std::vector<int>& team) {
        std::vector<std::pair<int, int>> place(static_cast<size_t>(n), {-1, -1});
        std::vector<int> finish(static_cast<size_t>(n), 0);
        std::vector<int> placed;
        for (size_t i = 0; i < order.size(); ++i) {
            const int j = order[i], k = team[i];
            int d = 0;
            for (int q : prereq[static_cast<size_t>(j)]) d = std::max(d, finish[static_cast<size_t>(q)]);
            const TechTeam& t = c.TeamAt(teams[static_cast<size_t>(k)]);
            for (;; ++d) {
                if (d > 40000) return;                                               // no day works: not a schedule
                if (p.onlyAvailable && AddDays(start, d).Year >= t.EndYear) return;  // retired for good
                if (p.onlyAvailable && !TeamAvailable(t, AddDays(start, d).Year)) continue;
                const int days = Days(j, k, d);
                if (days > 9998) continue;
                const int f = d + days;
                bool ok = true;
                for (int o : placed) {
                    const int os = place[static_cast<size_t>(o)].first, of = finish[static_cast<size_t>(o)];
                    if (place[static_cast<size_t>(o)].second == k && os < f && d < of && f > d) ok = false;
                }
                // The number running changes only where a step starts.
                std::vector<int> points = {d};
                for (int o : placed)
                    if (place[static_cast<size_t>(o)].first > d && place[static_cast<size_t>(o)].first < f)
                        points.push_back(place[static_cast<size_t>(o)].first);
                for (int t0 : points) {
                    if (f == d) break;
                    int running = 0;
                    for (int o : placed)
                        if (place[static_cast<size_t>(o)].first <= t0 && t0 < finish[static_cast<size_t>(o)]) ++running;
                    if (running >= p.slotCount) ok = false;
                }
                if (ok) {
                    place[static_cast<size_t>(j)] = {d, k};
                    finish[static_cast<size_t>(j)] = f;
                    placed.push_back(j);
                    break;
                }
            }
        }
        Key key;
        std::set<int> distinct;
        for (int j = 0; j < n; ++j) {
            key.makespan = std::max<long long>(key.makespan, finish[static_cast<size_t>(j)]);
            key.sum += finish[static_cast<size_t>(j)];
            distinct.insert(place[static_cast<size_t>(j)].second);
            key.order.emplace_back(place[static_cast<size_t>(j)].first, j, place[static_cast<size_t>(j)].second);
        }
        key.teamCount = static_cast<int>(distinct.size());
        std::sort(key.order.begin(), key.order.end());
        if (!best || key < *best) {
            best = key;
            bestPlace = place;
        }
    }
};

// The exact search's schedule is feasible and proven, with the brute force's
// finish, sum and teams; its lower bound is no higher than that finish.
void ExpectBruteForceOptimum(const Problem& pr, const ScheduleResult& r, const BruteForce& brute,
                             const std::string& what) {
    ExpectFeasible(pr.catalogue, pr.problem, r, what);
    EXPECT_TRUE(r.optimal) << what;
    EXPECT_TRUE(r.finishOptimal) << what;
    EXPECT_EQ(r.totalDays, brute.best->makespan) << what;
    EXPECT_EQ(r.sumFinishDays, brute.best->sum) << what;
    EXPECT_EQ(r.teamCount, brute.best->teamCount) << what;
    ASSERT_TRUE(r.lowerBoundDays) << what;
    EXPECT_LE(*r.lowerBoundDays, brute.best->makespan) << what;
}

TEST(Schedule, ExactSearchAgreesWithBruteForce) {
    std::mt19937 rng(20240611);
    int withSchedule = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int steps = trial < 44 ? 2 + trial % 3 : 5;
        const int teams = 1 + trial % 4;
        const int slots = 1 + trial % 3;
        const Problem pr = RandomProblem(rng, steps, teams, slots, trial % 4 == 3);
        const std::string what = "trial " + std::to_string(trial);
        const ScheduleResult r = ComputeSchedule(pr.catalogue, pr.problem);
        BruteForce brute(pr.catalogue, pr.problem);
        brute.Run();
        if (!brute.best) {
            EXPECT_FALSE(r.HasSchedule()) << what;
            continue;
        }
        ++withSchedule;
        ExpectBruteForceOptimum(pr, r, brute, what);
        // The very same schedule, ties included.
        for (const auto& s : r.steps) {
            const int j = (s.techId - 100) / 10;
            EXPECT_EQ(s.startDay, brute.bestPlace[static_cast<size_t>(j)].first) << what << " step " << s.techId;
            EXPECT_EQ(s.teamPosition, brute.teams[static_cast<size_t>(brute.bestPlace[static_cast<size_t>(j)].second)])
                << what << " step " << s.techId;
        }
    }
    EXPECT_GT(withSchedule, 40);
}

// Several prerequisites per step: the exact search finds the brute force's
// schedule, and the lower bound (also with a heuristic schedule found on a
// tiny budget, which narrows the start days the bound looks at) is never
// above the optimum; a proven finish is the optimum's.
TEST(Schedule, SeveralPrerequisitesExactSearchAndBoundAgainstBruteForce) {
    std::mt19937 rng(4711);
    int withSchedule = 0, severalPrerequisites = 0;
    for (int trial = 0; trial < 48; ++trial) {
        const int steps = 3 + trial % 3;
        const Problem pr = RandomProblem(rng, steps, 1 + trial % 3, 1 + trial % 2, trial % 4 == 3, 3);
        const std::string what = "trial " + std::to_string(trial);
        for (const TechEntry& t : pr.catalogue.Techs) severalPrerequisites += t.RequiredIds.size() > 1;
        BruteForce brute(pr.catalogue, pr.problem);
        brute.Run();
        const ScheduleResult r = ComputeSchedule(pr.catalogue, pr.problem);
        ScheduleProblem quick = pr.problem;
        quick.method = ScheduleMethod::HeuristicOnly;
        quick.budget = 1 + trial % 5;
        const ScheduleResult h = ComputeSchedule(pr.catalogue, quick);
        if (!brute.best) {
            EXPECT_FALSE(r.HasSchedule()) << what;
            continue;
        }
        ++withSchedule;
        ExpectBruteForceOptimum(pr, r, brute, what);
        if (h.HasSchedule()) {
            ExpectFeasible(pr.catalogue, quick, h, what + " heuristic");
            EXPECT_LE(*h.lowerBoundDays, brute.best->makespan) << what;
            if (h.finishOptimal) {
                EXPECT_EQ(h.totalDays, brute.best->makespan) << what;
            }
        }
    }
    EXPECT_GT(withSchedule, 30);
    EXPECT_GT(severalPrerequisites, 20);
}

// ---- the heuristic's schedules keep every rule ----

TEST(Schedule, HeuristicSchedulesAreFeasibleAndTheExactOnesNoWorse) {
    std::mt19937 rng(77);
    for (int trial = 0; trial < 24; ++trial) {
        const int steps = 6 + trial % 10;
        Problem pr = RandomProblem(rng, steps, 2 + trial % 5, 1 + trial % 4, trial % 3 == 0);
        const std::string what = "trial " + std::to_string(trial);
        pr.problem.method = ScheduleMethod::HeuristicOnly;
        pr.problem.budget = 20000;
        const ScheduleResult h = ComputeSchedule(pr.catalogue, pr.problem);
        if (!h.HasSchedule()) continue;
        ExpectFeasible(pr.catalogue, pr.problem, h, what + " heuristic");
        EXPECT_FALSE(h.optimal) << what;
        pr.problem.method = ScheduleMethod::Auto;
        pr.problem.budget = 400000;
        const ScheduleResult e = ComputeSchedule(pr.catalogue, pr.problem);
        ExpectFeasible(pr.catalogue, pr.problem, e, what + " exact");
        if (e.optimal) {
            EXPECT_LE(std::make_tuple(e.totalDays, e.sumFinishDays, e.teamCount),
                      std::make_tuple(h.totalDays, h.sumFinishDays, h.teamCount))
                << what;
        }
    }
}

TEST(Schedule, SameInputsSameScheduleAndTheBudgetCountsSteps) {
    std::mt19937 rng(5);
    const Problem pr = RandomProblem(rng, 14, 6, 3, false);
    ScheduleProblem p = pr.problem;
    p.budget = 3000;
    const ScheduleResult a = ComputeSchedule(pr.catalogue, p);
    const ScheduleResult b = ComputeSchedule(pr.catalogue, p);
    ASSERT_TRUE(a.HasSchedule());
    ASSERT_EQ(a.steps.size(), b.steps.size());
    for (size_t i = 0; i < a.steps.size(); ++i)
        EXPECT_EQ(std::tie(a.steps[i].techId, a.steps[i].teamId, a.steps[i].startDay, a.steps[i].slot),
                  std::tie(b.steps[i].techId, b.steps[i].teamId, b.steps[i].startDay, b.steps[i].slot));
    EXPECT_FALSE(a.optimal);
    EXPECT_LE(a.searchSteps, 3000 + 2000);  // stops within one node's tries of the budget
}

TEST(Schedule, CancelFlagStopsTheSearch) {
    std::mt19937 rng(9);
    const Problem pr = RandomProblem(rng, 16, 6, 3, false);
    std::atomic<bool> cancel{true};
    ScheduleProblem p = pr.problem;
    p.budget = kMaxScheduleBudget;
    const ScheduleResult r = ComputeSchedule(pr.catalogue, p, &cancel);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.optimal);
    EXPECT_LT(r.searchSteps, 100000);
}

// ---- bad input ----

TEST(Schedule, RepeatsResearchedGoalsAndLoops) {
    Catalogue c = HandCatalogue();
    // 40 and 50 require each other; 60 requires 40.
    AddOneComponentTech(c, 40, 1936, "artillery", {50});
    AddOneComponentTech(c, 50, 1936, "artillery", {40});
    AddOneComponentTech(c, 60, 1936, "artillery", {40});
    AddOneComponentTech(c, 70, 1936, "artillery", {70});   // requires itself
    AddOneComponentTech(c, 80, 1936, "artillery", {999});  // names no technology: counts as researched
    ScheduleProblem p = BaseProblem();
    p.slotCount = 3;
    p.goalIds = {20, 30, 20, 10, 60, 70, 80};
    p.knownIds = {30};
    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "bad input", {50, 70});
    std::set<int> ids;
    for (const auto& s : r.steps) ids.insert(s.techId);
    EXPECT_EQ(ids, (std::set<int>{10, 20, 40, 50, 60, 70, 80}));
    const std::vector<std::string> notes = {
        "goal Tech 30 (30) is already researched; it is dropped",
        "goal Tech 20 (20) is given more than once; the repeat is ignored",
        "prerequisite loop: Tech 50 (50) requires Tech 40 (40), which itself needs Tech 50 (50) first; that "
        "requirement is ignored",
        "prerequisite loop: Tech 70 (70) requires Tech 70 (70), which itself needs Tech 70 (70) first; that "
        "requirement is ignored",
    };
    EXPECT_EQ(Notes(r), notes);
    // The loop is broken where it closes: 40 needs 50, 50 needs nothing.
    std::map<int, const ScheduleStep*> by;
    for (const auto& s : r.steps) by[s.techId] = &s;
    EXPECT_GE(by[40]->startDay, by[50]->finishDay);
    EXPECT_GE(by[60]->startDay, by[40]->finishDay);
    // 10 is a goal and a prerequisite of 20.
    EXPECT_TRUE(by[10]->goal);

    // Every goal researched: an empty schedule finishing at the start.
    p.goalIds = {30};
    const ScheduleResult none = ComputeSchedule(c, p);
    EXPECT_TRUE(none.HasSchedule());
    EXPECT_TRUE(none.steps.empty());
    EXPECT_EQ(none.totalDays, 0);
    EXPECT_TRUE(none.optimal);
}

// Every step starts by 30 December 999999; a step may finish after it.
TEST(Schedule, NoStepStartsAfterTheYear999999) {
    const Catalogue c = HandCatalogue();
    ScheduleProblem p = BaseProblem();
    p.slotCount = 1;
    p.goalIds = {20};  // P then Q, 12 days each with A
    p.yearText = "999999";
    p.month = 12;
    p.day = 15;
    const ScheduleResult late = ComputeSchedule(c, p);
    ExpectFeasible(c, p, late, "Q starts on 27 December");
    EXPECT_EQ(late.steps.back().start, (GameDate{999999, 12, 27, 0}));
    EXPECT_EQ(late.finish, (GameDate{1000000, 1, 9, 0}));  // finishes in the next year, as a finish date may

    p.day = 20;  // Q could start on 2 January 1000000 at the soonest
    const ScheduleResult none = ComputeSchedule(c, p);
    EXPECT_FALSE(none.HasSchedule());
    EXPECT_EQ(Reason(none), "a step would start after the year 999999");
    EXPECT_TRUE(none.steps.empty());

    // Two slots do not help a chain; one step alone may start on the last day.
    p.slotCount = 2;
    EXPECT_FALSE(ComputeSchedule(c, p).HasSchedule());
    p.goalIds = {10};
    p.day = 30;
    const ScheduleResult last = ComputeSchedule(c, p);
    ASSERT_TRUE(last.HasSchedule());
    EXPECT_EQ(last.steps.front().start, (GameDate{999999, 12, 30, 0}));
}

// Only the finish proven: with one slot and one team the finish is the sum of
// the days whatever the order (the lower bound's total work), while the sum of
// finish days needs the search to try the orders, which a small budget cuts
// short.
TEST(Schedule, TheFinishCanBeProvenWithoutTheWholeOrder) {
    Catalogue c;
    const char* const types[] = {"artillery", "electronics", "chemistry"};
    for (int i = 0; i < 12; ++i)
        AddTech(c.Techs, 100 + 10 * i, "Tech", 1936, {{types[i % 3], 2 + i % 5}, {types[(i + 1) % 3], 3}});
    c.TechTeams.push_back(MakeTeam("Team A", 1, 5, {"artillery"}));
    ScheduleProblem p = BaseProblem();
    p.modifiers.earlyResearchPenalty = "0";
    p.slotCount = 1;
    for (int i = 0; i < 12; ++i) p.goalIds.push_back(100 + 10 * i);
    p.budget = 4000;
    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "one team");
    EXPECT_FALSE(r.optimal);
    EXPECT_TRUE(r.finishOptimal);
    EXPECT_EQ(r.lowerBoundDays, r.totalDays);
    EXPECT_EQ(ScheduleGapPercent(r.totalDays, *r.lowerBoundDays), 0);
}

TEST(Schedule, GapPercentRoundsUp) {
    EXPECT_EQ(ScheduleGapPercent(100, 100), 0);
    EXPECT_EQ(ScheduleGapPercent(101, 100), 1);
    EXPECT_EQ(ScheduleGapPercent(792, 746), 7);  // 6.2 %
    EXPECT_EQ(ScheduleGapPercent(10, 0), -1);
    EXPECT_EQ(ScheduleGapPercent(0, 0), 0);
}

// Bad `required` lists: a loop across technologies read from different
// files, a list of 1,000 ids, and a chain of 3,000 technologies.
TEST(Schedule, LongListsLoopsAndChains) {
    Catalogue c = HandCatalogue();
    // 100 lists 1,000 ids: P, R, ids that name nothing, repeats and itself.
    std::vector<int> many;
    for (int i = 0; i < 1000; ++i) many.push_back(i % 4 == 0 ? 10 : i % 4 == 1 ? 30 : i % 4 == 2 ? 5000 + i : 100);
    AddOneComponentTech(c, 100, 1936, "artillery", many);
    // A loop through three technologies: 110 -> 120 -> 130 -> 110.
    AddOneComponentTech(c, 110, 1936, "artillery", {120});
    AddOneComponentTech(c, 120, 1936, "artillery", {130});
    AddOneComponentTech(c, 130, 1936, "artillery", {110, 10});
    ScheduleProblem p = BaseProblem();
    p.slotCount = 2;
    p.goalIds = {100, 110};
    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "long list and loop", {100, 130});
    EXPECT_EQ(r.steps.size(), 6u);
    const std::vector<std::string> notes = {
        "prerequisite loop: Tech 100 (100) requires Tech 100 (100), which itself needs Tech 100 (100) first; that "
        "requirement is ignored",
        "prerequisite loop: Tech 130 (130) requires Tech 110 (110), which itself needs Tech 130 (130) first; that "
        "requirement is ignored",
    };
    EXPECT_EQ(Notes(r), notes);
}

TEST(Schedule, ChainOf3000Technologies) {
    Catalogue c;
    for (int i = 0; i < 3000; ++i)
        AddOneComponentTech(c, 10 + i, 1936, "artillery", i > 0 ? std::vector<int>{9 + i} : std::vector<int>{});
    c.TechTeams.push_back(MakeTeam("Team A", 1, 9, {"artillery"}));
    c.TechTeams.push_back(MakeTeam("Team B", 2, 5, {"artillery"}));
    ScheduleProblem p = BaseProblem();
    p.slotCount = 3;
    p.goalIds = {10 + 2999};
    const ScheduleResult r = ComputeSchedule(c, p);
    // The chain runs past 9998 days in all, which a step may not take, but
    // the plan as a whole may.
    ASSERT_TRUE(r.HasSchedule()) << Reason(r);
    EXPECT_EQ(r.steps.size(), 3000u);
    for (size_t i = 1; i < r.steps.size(); ++i) EXPECT_GE(r.steps[i].startDay, r.steps[i - 1].finishDay);
    EXPECT_TRUE(r.finishOptimal);  // a chain with a team that is fastest at every step
}

TEST(Schedule, NoScheduleAndWhy) {
    const Catalogue c = HandCatalogue();
    struct Case {
        const char* what;
        void (*change)(ScheduleProblem&);
        std::optional<Withdrawal> withdrawal;
        const char* reason;
    };
    const Case cases[] = {
        {"blueprint bonus 0 with a blueprint",
         [](ScheduleProblem& p) {
             p.modifiers.blueprintBonus = "0";
             p.blueprintTechIds = {10};
         },
         Withdrawal::BlueprintBonusZero, "the blueprint bonus is 0"},
        {"research modifier 0", [](ScheduleProblem& p) { p.modifiers.researchModifier = "0"; },
         Withdrawal::ResearchModifierZero, "the research modifier is 0"},
        {"year 1849.9", [](ScheduleProblem& p) { p.yearText = "1849.9"; }, Withdrawal::YearBelowLowest,
         "the year is below 1850"},
        {"year 1000000", [](ScheduleProblem& p) { p.yearText = "1000000"; }, Withdrawal::YearAboveHighest,
         "the year is above 999999"},
        {"difficulty -1", [](ScheduleProblem& p) { p.modifiers.difficultyAdjustment = "-1"; },
         Withdrawal::DifficultyStopsResearch, "the difficulty adjustment is -1"},
        {"no teams", [](ScheduleProblem& p) { p.countryTag = "USA"; }, std::nullopt, "USA has no research teams"},
        {"never finishes", [](ScheduleProblem& p) { p.modifiers.researchModifier = "0.0001"; }, std::nullopt,
         "no team of GER can finish Tech 10 (10) within 9998 days"},
        {"teams retired",
         [](ScheduleProblem& p) {
             p.onlyAvailable = true;
             p.yearText = "1950";
         },
         std::nullopt,
         "no team of GER can finish Tech 10 (10) within 9998 days from a year in which the team is available"},
    };
    for (const auto& k : cases) {
        ScheduleProblem p = BaseProblem();
        p.slotCount = 2;
        p.goalIds = {20, 30};
        k.change(p);
        const ScheduleResult r = ComputeSchedule(c, p);
        EXPECT_FALSE(r.HasSchedule()) << k.what;
        EXPECT_EQ(Reason(r), k.reason) << k.what;
        ASSERT_TRUE(r.failure) << k.what;
        EXPECT_EQ(r.failure->withdrawal, k.withdrawal) << k.what;
        EXPECT_EQ(r.failure->kind == ScheduleFailureKind::Withdrawn, k.withdrawal.has_value()) << k.what;
        EXPECT_TRUE(r.steps.empty()) << k.what;
        EXPECT_FALSE(r.finish) << k.what;
    }
    // A blueprint bonus of 0 counts only where a blueprint is used.
    ScheduleProblem p = BaseProblem();
    p.slotCount = 2;
    p.goalIds = {20, 30};
    p.modifiers.blueprintBonus = "0";
    EXPECT_TRUE(ComputeSchedule(c, p).HasSchedule());
    p.blueprintTechIds = {10};
    p.modifiers.blueprintBonus = "2.0";
    const ScheduleResult halved = ComputeSchedule(c, p);
    ExpectFeasible(c, p, halved, "blueprint");
}

TEST(Schedule, TeamsRetiringMidPlanAndTheirYears) {
    // Team A serves 1936 only: with the date filter, Q (needing P first) can
    // no longer go to A once 1937 has begun.
    Catalogue c = HandCatalogue();
    c.TechTeams[0].StartYear = 1936;
    c.TechTeams[0].EndYear = 1937;
    c.TechTeams[1].StartYear = 1930;
    c.TechTeams[1].EndYear = 1950;
    ScheduleProblem p = BaseProblem();
    p.slotCount = 1;
    p.goalIds = {20, 30};
    p.month = 12;
    p.day = 10;
    p.onlyAvailable = true;
    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "retiring");
    EXPECT_TRUE(r.optimal);
    p.onlyAvailable = false;
    const ScheduleResult all = ComputeSchedule(c, p);
    ExpectFeasible(c, p, all, "all years");
    EXPECT_LT(all.totalDays, r.totalDays);
}

TEST(Schedule, UnknownIds) {
    const Catalogue c = HandCatalogue();
    ScheduleProblem p = BaseProblem();
    p.goalIds = {20};
    EXPECT_EQ(FirstUnknownTechId(c, p), std::nullopt);
    p.knownIds = {5};
    EXPECT_EQ(FirstUnknownTechId(c, p), 5);
    p.knownIds = {};
    p.blueprintTechIds = {21};
    EXPECT_EQ(FirstUnknownTechId(c, p), 21);
    p.blueprintTechIds = {};
    p.goalIds = {20, 1};
    EXPECT_EQ(FirstUnknownTechId(c, p), 1);
    const ScheduleResult r = ComputeSchedule(c, p);
    ExpectFeasible(c, p, r, "unknown goal");
    EXPECT_EQ(Notes(r), std::vector<std::string>{"goal 1 names no technology; it is ignored"});
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].kind, ScheduleNoteKind::GoalUnknown);
    EXPECT_EQ(r.notes[0].techId, 1);
}

}  // namespace
}  // namespace vra
