// Finding technologies, teams and countries by a typed text (Ctrl+F) on the
// full-size generated game folder: 450 technologies (and their 2,250
// components, skipped), the 15 teams of one country, 100 countries.
// Target: under 1 ms per search, for every kind of text.
#include <benchmark/benchmark.h>

#include <string>

#include "game_folder_generator.h"
#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "research/find.h"

namespace {

using namespace vra;

using bench::FullSizeCatalogue;

// The texts: one that every technology matches inside ("ology"), a
// technology's whole name's start, a team id's start, a country's tag ("ABC"), an
// accented text that matches nothing, and a single letter (the first key
// typed, matching nearly everything).
const char* const kTexts[] = {"ology", "Technology 50", "10", "abc", "z\xFCnder", "e"};

void BM_Find(benchmark::State& state) {
    const Catalogue& c = FullSizeCatalogue();
    FindQuery query;
    query.text = kTexts[state.range(0)];
    query.countryTag = c.Countries.front().Tag;
    size_t found = 0;
    for (auto _ : state) {
        auto items = FindInCatalogue(c, query);
        found = items.size();
        benchmark::DoNotOptimize(items);
    }
    state.SetLabel(Cp1252ToUtf8(kTexts[state.range(0)]));
    state.counters["found"] = static_cast<double>(found);
    state.counters["techs"] = static_cast<double>(c.Techs.size());
}
BENCHMARK(BM_Find)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
