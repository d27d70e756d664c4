// The country file and the team files: the first part is the localisation
// file, the second db\country.csv, the rest db\tech\teams\*.csv.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "gamedata/gamefolder.h"
#include "gamedata/localisation.h"
#include "gamedata/readers.h"

using namespace vra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    const auto parts = fuzz::SplitInput(data, size, 5);
    scratch.Write("config/world.csv", parts[0]);
    scratch.Write("db/country.csv", parts.size() > 1 ? parts[1] : std::string_view());
    const char* const names[] = {"db/tech/teams/teams_a.csv", "db/Tech/Teams/teams_b.CSV", "db/tech/teams/teams_c.csv"};
    for (size_t i = 2; i < 5; ++i) scratch.Write(names[i - 2], i < parts.size() ? parts[i] : std::string_view());

    LocalisationTable loc;
    loc.Load(scratch.Game());
    std::vector<Country> countries = LoadCountries(scratch.Game(), loc);
    for (size_t i = 0; i < countries.size(); ++i) {
        if (countries[i].Tag.size() != 3) std::abort();
        // Display order: by name then tag, letter case ignored.
        if (i > 0 && CompareNoCase(countries[i - 1].Name + countries[i - 1].Tag,
                                   countries[i].Name + countries[i].Tag) > 0) {
            std::abort();
        }
    }
    for (const TechTeam& team : LoadTechTeams(scratch.Game())) {
        if (team.Id <= 0 || team.Skill < 1 || team.CountryTag.empty()) std::abort();
    }
    return 0;
}
