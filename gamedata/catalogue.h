// Everything read from a game folder at start-up, in the game's order:
// settings.cfg, the localisation tables, countries, technologies, teams,
// db\misc.txt, db\difficulty.csv and the scenarios.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/localisation.h"
#include "gamedata/records.h"
#include "gamedata/text_file.h"

namespace vra {

// The row at a 1-based position of a catalogue list (position p is element
// p - 1); null when the position is below 1 or past the end.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int position) {
    if (position < 1 || static_cast<size_t>(position) > rows.size()) return nullptr;
    return &rows[static_cast<size_t>(position - 1)];
}

struct Catalogue {
    GameFolder Folder;
    LocalisationTable Localisation;  // holds LanguageIndex as well
    std::vector<Country> Countries;
    std::vector<TechEntry> Techs;
    std::vector<TechTeam> TechTeams;
    MiscResearch Misc;
    std::array<double, 5> DifficultyResearch{};
    std::vector<ScenarioEntry> Scenarios;
    // Game files that exist but could not be used (text_file.h), each once.
    std::vector<FileProblem> Problems;

    int LanguageIndex() const { return Localisation.LanguageIndex(); }
    std::string Localise(std::string_view key, bool returnKeyIfMissing) const {
        return Localisation.Localise(key, returnKeyIfMissing);
    }
    // 1-based position access (position p is element p - 1); no bounds check.
    const TechEntry& TechAt(int position) const { return Techs[static_cast<size_t>(position - 1)]; }
    const TechTeam& TeamAt(int position) const { return TechTeams[static_cast<size_t>(position - 1)]; }
    // The same, checked: null when the position names no row (below 1 or
    // past the end).
    const TechEntry* FindTechAt(int position) const { return RowAt(Techs, position); }
    const TechTeam* FindTeamAt(int position) const { return RowAt(TechTeams, position); }
    // The id of the row at a position, 0 when the position names none.
    int TechIdAt(int position) const {
        const TechEntry* row = FindTechAt(position);
        return row ? row->Id : 0;
    }
};

// Loads the whole catalogue in the start-up order. Never fails; what cannot
// be read is left empty.
Catalogue LoadCatalogue(const GameFolder& folder);

// Month names in the game's language: Localise("JANUARY".."DECEMBER", true).
std::array<std::string, 12> MonthNames(const LocalisationTable& loc);

}  // namespace vra
