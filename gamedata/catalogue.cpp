/*
 * Builds the catalogue from a game folder by running each reader in turn, handing the localisation
 * table to the readers that name things. It also gives the twelve month names through that table.
 */
#include "gamedata/catalogue.h"

#include "gamedata/readers.h"

namespace vra {

Catalogue LoadCatalogue(const GameFolder& folder) {
    Catalogue catalogue;
    FileProblemLog problems;
    catalogue.Folder = folder;
    // The game's own order: the language first, then the localisation that
    // every name below needs.
    catalogue.Localisation.SetLanguageIndex(LoadLanguage(folder, 0));
    catalogue.Localisation.Load(folder);
    catalogue.Countries = LoadCountries(folder, catalogue.Localisation);
    catalogue.Techs = LoadTechs(folder, catalogue.Localisation);
    catalogue.TechTeams = LoadTechTeams(folder);
    catalogue.Misc = LoadMiscResearch(folder);
    catalogue.DifficultyResearch = LoadDifficulty(folder);
    catalogue.Scenarios = ListScenarios(folder, catalogue.Localisation);
    // Taken only after the last reader has run.
    catalogue.Problems = problems.Take();
    return catalogue;
}

std::array<std::string, 12> MonthNames(const LocalisationTable& loc) {
    static constexpr const char* kKeys[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                              "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    std::array<std::string, 12> names;
    // The second argument is true, so a month key the table lacks comes back as the key itself,
    // for example "MARCH".
    for (size_t i = 0; i < 12; ++i) names[i] = loc.Localise(kKeys[i], true);
    return names;
}

}  // namespace vra
