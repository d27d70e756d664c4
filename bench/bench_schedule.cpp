// Speed and quality of the research schedule on the full-size generated game
// folder.
//   BM_Schedule60Steps/B/M: 20 goals with their prerequisite chains (63 steps),
//     5 slots, every team of a country (15), B times the default budget;
//     with M = 1 every technology also needs the one before it in the
//     category before its own (two prerequisites each). Target about 200 ms
//     for B = 1. Counters: the finish in days, the lower bound, the gap
//     between them in percent, whether the finish is proven, and the search
//     steps used.
//   BM_ScheduleExact/N/B: ten random problems of N steps (chains of 1 to 3,
//     a technology needing the one before it and one at half its place),
//     4 slots, 8 teams, each with B times the default budget; "proven" is the
//     share proven optimal, "finishProven" the share whose finish is proven
//     (no schedule finishes earlier).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "game_folder_generator.h"
#include "gamedata/catalogue.h"
#include "research/modifiers.h"
#include "research/schedule.h"
#include "research/team_list.h"

namespace {

using namespace vra;

int TechId(int category, int tech) { return 1000 * (category + 1) + 10 * tech; }  // as the generator numbers them

using bench::FullSizeCatalogue;

ScheduleProblem BaseProblem(const Catalogue& c, const std::string& tag) {
    ScheduleProblem p;
    p.countryTag = tag;
    p.yearText = "1936";
    p.month = 1;
    p.day = 1;
    p.modifiers = FreshStartModifierTexts(c);
    return p;
}

// What the schedule reads of a catalogue: technologies, teams, countries,
// constants.
Catalogue ScheduleCopy(const Catalogue& full) {
    Catalogue c;
    c.Techs = full.Techs;
    c.TechTeams = full.TechTeams;
    c.Countries = full.Countries;
    c.Misc = full.Misc;
    c.DifficultyResearch = full.DifficultyResearch;
    return c;
}

// The full-size catalogue where every technology after the first of its
// category also needs the one before it in the category before (its
// `required` list then names two technologies).
const Catalogue& TwoPrerequisiteCatalogue() {
    static const Catalogue catalogue = [] {
        Catalogue c = ScheduleCopy(FullSizeCatalogue());
        for (TechEntry& t : c.Techs) {
            if (t.IsComponent) continue;
            const int category = t.Id / 1000 - 1, tech = t.Id % 1000 / 10;
            if (category >= 1 && tech >= 1) t.RequiredIds.push_back(TechId(category - 1, tech - 1));
        }
        return c;
    }();
    return catalogue;
}

void BM_Schedule60Steps(benchmark::State& state) {
    const Catalogue& c = state.range(1) ? TwoPrerequisiteCatalogue() : FullSizeCatalogue();
    ScheduleProblem p = BaseProblem(c, c.Countries.front().Tag);
    p.slotCount = 5;
    p.budget = kDefaultScheduleBudget * state.range(0);
    // Each technology of the generated folder needs the one before it in its
    // category: goals 3 and 6 of every category, and 5 of the first two,
    // make 20 goals and 9 chains of 7 steps.
    for (int category = 0; category < 9; ++category) {
        p.goalIds.push_back(TechId(category, 3));
        p.goalIds.push_back(TechId(category, 6));
        if (category < 2) p.goalIds.push_back(TechId(category, 5));
    }
    ScheduleResult r;
    for (auto _ : state) {
        r = ComputeSchedule(c, p);
        benchmark::DoNotOptimize(r);
    }
    if (!r.HasSchedule()) {
        state.SkipWithError("no schedule");
        return;
    }
    state.counters["steps"] = static_cast<double>(r.steps.size());
    state.counters["teams"] = static_cast<double>(CountryTeamPositions(c.TechTeams, p.countryTag, false, 0).size());
    state.counters["days"] = r.totalDays;
    state.counters["lowerBound"] = *r.lowerBoundDays;
    state.counters["gapPercent"] = 100.0 * (r.totalDays - *r.lowerBoundDays) / *r.lowerBoundDays;
    state.counters["finishProven"] = r.finishOptimal;
    state.counters["searchSteps"] = static_cast<double>(r.searchSteps);
}
// The default budget, and four times it (what more search buys); one and two
// prerequisites per technology.
BENCHMARK(BM_Schedule60Steps)->Args({1, 0})->Args({4, 0})->Args({1, 1})->Args({4, 1})->Unit(benchmark::kMillisecond);

// A catalogue whose first country keeps only its first eight teams.
const Catalogue& EightTeamCatalogue() {
    static const Catalogue catalogue = [] {
        Catalogue c = ScheduleCopy(FullSizeCatalogue());
        const std::string tag = c.Countries.front().Tag;
        const std::vector<int> teams = CountryTeamPositions(c.TechTeams, tag, false, 0);
        for (size_t i = 8; i < teams.size(); ++i) c.TechTeams[static_cast<size_t>(teams[i] - 1)].CountryTag = "ZZZ";
        return c;
    }();
    return catalogue;
}

// N steps as chains of 1 to 3: a goal and the technologies before it in its
// category, cut by a researched one; random categories, places and dates.
ScheduleProblem RandomProblem(const Catalogue& c, std::mt19937& rng, int steps, long long budget) {
    ScheduleProblem p = BaseProblem(c, c.Countries.front().Tag);
    p.slotCount = 4;
    p.budget = budget;
    p.yearText = std::to_string(1936 + rng() % 4);
    p.month = 1 + static_cast<int>(rng() % 12);
    std::vector<int> nextFree(9, 0);  // chains of one category do not overlap
    // Every technology of the category below a chain's first one that is in
    // no chain is researched: a technology of the generated folder needs the
    // one before it and the one at half its place.
    std::vector<std::vector<char>> inChain(9, std::vector<char>(50, 0));
    for (int left = steps; left > 0;) {
        const int length = std::min(left, 1 + static_cast<int>(rng() % 3));
        const int category = static_cast<int>(rng() % 9);
        const int first = nextFree[static_cast<size_t>(category)] + static_cast<int>(rng() % 3);
        if (first + length + 1 >= 50) continue;
        auto& chained = inChain[static_cast<size_t>(category)];
        for (int t = 0; t < first; ++t)
            if (!chained[static_cast<size_t>(t)]) p.knownIds.push_back(TechId(category, t));
        for (int t = first; t < first + length; ++t) chained[static_cast<size_t>(t)] = 1;
        p.goalIds.push_back(TechId(category, first + length - 1));
        nextFree[static_cast<size_t>(category)] = first + length + 1;
        left -= length;
    }
    return p;
}

void BM_ScheduleExact(benchmark::State& state) {
    const Catalogue& c = EightTeamCatalogue();
    const int steps = static_cast<int>(state.range(0));
    constexpr int kProblems = 10;
    std::mt19937 rng(1234 + steps);
    std::vector<ScheduleProblem> problems;
    for (int i = 0; i < kProblems; ++i)
        problems.push_back(RandomProblem(c, rng, steps, state.range(1) * kDefaultScheduleBudget));
    int proven = 0, finishProven = 0, solved = 0;
    for (auto _ : state) {
        proven = finishProven = solved = 0;
        for (const ScheduleProblem& p : problems) {
            const ScheduleResult r = ComputeSchedule(c, p);
            solved += r.HasSchedule() && static_cast<int>(r.steps.size()) == steps;
            proven += r.optimal;
            finishProven += r.finishOptimal;
        }
    }
    state.SetItemsProcessed(state.iterations() * kProblems);
    state.counters["proven"] = static_cast<double>(proven) / kProblems;
    state.counters["finishProven"] = static_cast<double>(finishProven) / kProblems;
    state.counters["withAllSteps"] = static_cast<double>(solved) / kProblems;
}
BENCHMARK(BM_ScheduleExact)
    ->Args({6, 1})
    ->Args({8, 1})
    ->Args({10, 1})
    ->Args({15, 1})
    ->Args({20, 1})
    ->Args({25, 1})
    ->Args({10, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
