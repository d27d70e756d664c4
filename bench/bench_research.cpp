// Speed of the research model and of the fastest-team search.
//   typical case (the 188-day example)       target < 5 us
//   worst case (a run to the 10000-day limit) target < 100 us
//   search over 100 teams                     target < 10 ms
// The "allocations" counter counts heap allocations per model run (nothing may
// be allocated inside the day loop, nor anywhere in the run).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "gamedata/catalogue.h"
#include "research/finish_date.h"
#include "research/model.h"
#include "research/ranking.h"

namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace vra;

TechEntry Row(const char* type, int difficulty, bool doubleTime) {
    TechEntry c;
    c.IsComponent = true;
    c.Name = std::string(type) + " research";
    c.ComponentType = type;
    c.Difficulty = difficulty;
    c.DoubleTime = doubleTime;
    return c;
}

Catalogue MakeCatalogue(int teams) {
    Catalogue c;
    TechEntry tech;
    tech.Id = 1010;
    tech.Name = "Field Gun";
    tech.Year = 1938;
    c.Techs.push_back(tech);
    c.Techs.push_back(Row("artillery", 4, false));
    c.Techs.push_back(Row("mechanics", 4, false));
    c.Techs.push_back(Row("chemistry", 5, false));
    c.Techs.push_back(Row("electronics", 3, true));
    c.Techs.push_back(Row("general_equipment", 6, false));
    const char* specialties[] = {"artillery", "mechanics", "chemistry", "electronics", "rocketry", "general_equipment"};
    for (int i = 0; i < teams; ++i) {
        TechTeam t;
        t.Name = "Team " + std::to_string(i + 1);
        t.Id = 100 + i;
        t.CountryTag = "GER";
        t.Skill = 1 + (i + 4) % 9;  // the first team: skill 5, artillery and mechanics
        t.Specialties[0] = specialties[i % 6];
        t.Specialties[1] = specialties[(i + 1) % 6];
        c.TechTeams.push_back(t);
    }
    return c;
}

ResearchModifiers Typical() {
    ResearchModifiers m;
    m.earlyResearchPenalty = -0.001;
    return m;
}

void RunModel(benchmark::State& state, const ResearchModifiers& m, GameDate start, int expectedDays) {
    const Catalogue c = MakeCatalogue(1);
    const auto components = TechComponents(c.Techs, 1);
    ResearchBreakdown breakdown;
    int days = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        days = ResearchDays(c.Techs[0], components, c.TechTeams[0], m, start, &breakdown);
        benchmark::DoNotOptimize(days);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["days"] = days;
    if (days != expectedDays) state.SkipWithError("unexpected number of days");
}

void BM_ResearchDaysTypical(benchmark::State& state) { RunModel(state, Typical(), GameDate{1938, 1, 1, 0}, 188); }
BENCHMARK(BM_ResearchDaysTypical);

// Early research all the way to the limit: the early-research term is worked
// out on every one of the 10000 days.
void BM_ResearchDaysWorst(benchmark::State& state) {
    ResearchModifiers m = Typical();
    m.researchModifier = 0.001;
    RunModel(state, m, GameDate{1850, 1, 1, 0}, 10000);
}
BENCHMARK(BM_ResearchDaysWorst)->Unit(benchmark::kMicrosecond);

void RunSearch(benchmark::State& state, const char* researchModifier) {
    const Catalogue c = MakeCatalogue(100);
    std::vector<int> listed;
    for (int i = 1; i <= 100; ++i) listed.push_back(i);
    RecalcInputs in;
    in.techPosition = 1;
    in.teamPosition = 1;
    in.modifiers.earlyResearchPenalty = "-0.001";
    in.modifiers.researchModifier = researchModifier;
    in.yearText = "1937";
    for (auto _ : state) {
        FastestTeamSearch s = SearchFastestTeam(c, in, listed, 2);
        benchmark::DoNotOptimize(s);
    }
}

void BM_FastestTeamSearch100Teams(benchmark::State& state) { RunSearch(state, "1.00"); }
BENCHMARK(BM_FastestTeamSearch100Teams)->Unit(benchmark::kMicrosecond);

// Every team runs to the day limit (research modifier 0).
void BM_FastestTeamSearch100TeamsWorst(benchmark::State& state) { RunSearch(state, "0"); }
BENCHMARK(BM_FastestTeamSearch100TeamsWorst)->Unit(benchmark::kMicrosecond);

}  // namespace
