// The technology files: up to three db\tech\*.txt files (state carries from
// one to the next) and a small localisation table.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "gamedata/localisation.h"
#include "gamedata/readers.h"
#include "gamedata/techtree.h"

using namespace vra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    const auto parts = fuzz::SplitInput(data, size, 4);
    // The first part is the localisation file, the others the tech files.
    scratch.Write("config/names.csv", parts[0]);
    const char* const names[] = {"db/tech/a_tech.txt", "db/tech/B_tech.TXT", "db/tech/c_tech.txt"};
    for (size_t i = 1; i < 4; ++i) scratch.Write(names[i - 1], i < parts.size() ? parts[i] : std::string_view());

    LocalisationTable loc;
    loc.Load(scratch.Game());
    std::vector<TechEntry> techs = LoadTechs(scratch.Game(), loc);
    for (const TechEntry& t : techs) {
        if (t.Category.size() > size || t.Name.size() > size) std::abort();
    }
    // The browser's rows of each category: valid positions of Tech rows of
    // that category, the first a root.
    for (size_t c = 0; c < techs.size() && c < 8; ++c) {
        std::vector<TechBrowserRow> rows = BuildTechBrowserRows(techs, techs[c].Category);
        if (!rows.empty() && !rows.front().root) std::abort();
        for (const TechBrowserRow& row : rows) {
            if (row.index < 1 || static_cast<size_t>(row.index) > techs.size()) std::abort();
            if (techs[static_cast<size_t>(row.index - 1)].IsComponent) std::abort();
        }
    }
    return 0;
}
