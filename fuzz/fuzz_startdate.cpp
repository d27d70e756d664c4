// The .eug start-date reader: a scenario and a saved game, with a small
// localisation table for the scenario's name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "gamedata/localisation.h"
#include "gamedata/readers.h"

using namespace vra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    const auto parts = fuzz::SplitInput(data, size, 2);
    const std::string path = scratch.Write("scenarios/first.eug", parts.back());
    scratch.Write("config/names.csv", parts.size() > 1 ? parts[0] : std::string_view());
    scratch.Write("scenarios/save games/saved.EUG", parts.back());

    LocalisationTable loc;
    loc.Load(scratch.Game());
    bool missing = true;
    ScenarioEntry entry = ReadStartInfo(path, loc, &missing);
    if (missing) std::abort();
    if (entry.Month < 0 || entry.Month > 11 || entry.Day < 0 || entry.Day > 29 || entry.Hour < 0 || entry.Hour > 23) {
        std::abort();
    }
    std::vector<ScenarioEntry> listed = ListScenarios(scratch.Game(), loc);
    // The one scenario is listed exactly when it has a name.
    if (listed.size() != (entry.Name.empty() ? 0u : 1u)) std::abort();
    if (ListSavedGames(scratch.Game()).size() != 1) std::abort();
    return 0;
}
