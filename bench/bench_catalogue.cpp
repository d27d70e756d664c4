// Loading the whole catalogue of a full-size game folder (60,000 localisation
// lines, 450 technologies with five components each, 1,500 teams, 100
// countries, 10 scenarios). Target: under 20 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "game_folder_generator.h"
#include "gamedata/catalogue.h"
#include "gamedata/readers.h"

namespace {

// The generated folder, written once into a temporary folder and removed at exit.
class GeneratedGame {
public:
    GeneratedGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vra-bench-XXXXXX").string();
        // mkdtemp needs a writable buffer, hence pattern.data() on a std::string; it fills in the
        // XXXXXX and creates the folder.
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        bytes_ = vra::bench::WriteGameFolder(path_);
    }
    ~GeneratedGame() {
        // The error_code overload keeps remove_all from throwing in the destructor, which runs at
        // program exit.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    long long Bytes() const { return bytes_; }

private:
    std::string path_;
    long long bytes_ = 0;
};

const GeneratedGame& Game() {
    // A function-local static builds the folder when the first benchmark asks for it, once per
    // process, and destroys it at exit.
    static GeneratedGame game;
    return game;
}

void BM_LoadCatalogue(benchmark::State& state) {
    vra::GameFolder folder(Game().Path());
    size_t techs = 0, teams = 0, countries = 0, scenarios = 0;
    // The counts are overwritten on every iteration and reported once after the loop, so they
    // describe the last load; DoNotOptimize keeps the load from being discarded.
    for (auto _ : state) {
        vra::Catalogue catalogue = vra::LoadCatalogue(folder);
        techs = catalogue.Techs.size();
        teams = catalogue.TechTeams.size();
        countries = catalogue.Countries.size();
        scenarios = catalogue.Scenarios.size();
        benchmark::DoNotOptimize(catalogue);
    }
    state.counters["techRows"] = static_cast<double>(techs);
    state.counters["teams"] = static_cast<double>(teams);
    state.counters["countries"] = static_cast<double>(countries);
    state.counters["scenarios"] = static_cast<double>(scenarios);
    // Bytes is what WriteGameFolder returned; divided by 1e6 it gives decimal megabytes.
    state.counters["folderMB"] = static_cast<double>(Game().Bytes()) / 1e6;
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_LoadLocalisation(benchmark::State& state) {
    vra::GameFolder folder(Game().Path());
    for (auto _ : state) {
        vra::LocalisationTable table;
        table.Load(folder);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadLocalisation)->Unit(benchmark::kMillisecond);

void BM_LoadTechs(benchmark::State& state) {
    vra::GameFolder folder(Game().Path());
    // The localisation table is loaded outside the timed loop, so only LoadTechs is measured.
    vra::LocalisationTable table;
    table.Load(folder);
    for (auto _ : state) benchmark::DoNotOptimize(vra::LoadTechs(folder, table));
}
BENCHMARK(BM_LoadTechs)->Unit(benchmark::kMillisecond);

void BM_Localise(benchmark::State& state) {
    vra::GameFolder folder(Game().Path());
    vra::LocalisationTable table;
    table.Load(folder);
    // Times one lookup of a single key in an already loaded table.
    for (auto _ : state) benchmark::DoNotOptimize(table.Localise("TECH_CMP_5123", true));
}
BENCHMARK(BM_Localise);

}  // namespace
