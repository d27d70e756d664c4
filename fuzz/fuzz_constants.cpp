// settings.cfg, db\misc.txt and db\difficulty.csv, one part each.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "gamedata/readers.h"

using namespace vra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    const auto parts = fuzz::SplitInput(data, size, 3);
    const char* const names[] = {"settings.cfg", "db/misc.txt", "db/difficulty.csv"};
    for (size_t i = 0; i < 3; ++i) scratch.Write(names[i], i < parts.size() ? parts[i] : std::string_view());

    int language = LoadLanguage(scratch.Game(), 5);
    if (language < 0 || language > 7) std::abort();
    MiscResearch misc = LoadMiscResearch(scratch.Game());
    // Both texts are numbers the modifiers panel shows: short, never empty.
    if (misc.BlueprintBonus.empty() || misc.EarlyResearchPenalty.empty()) std::abort();
    if (misc.BlueprintBonus.size() > 400 || misc.EarlyResearchPenalty.size() > 400) std::abort();
    for (double percent : LoadDifficulty(scratch.Game(), {1, 2, 3, 4, 5})) {
        if (!std::isfinite(percent)) std::abort();
    }
    return 0;
}
