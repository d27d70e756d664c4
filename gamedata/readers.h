// Readers of the game's data files. Each reads its file(s) under the game
// folder and never fails: a missing, unreadable or malformed file gives what
// an empty file would (see each function).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamedata/records.h"

namespace vra {

class GameFolder;
class LocalisationTable;

// settings.cfg: the language column (0..7); `current` when the file gives none.
int LoadLanguage(const GameFolder& folder, int current = 0);

// db\country.csv: tags with their localised names, sorted by name then tag.
std::vector<Country> LoadCountries(const GameFolder& folder, const LocalisationTable& loc);

// db\tech\*.txt: the technology catalogue (Tech rows each followed by their
// component rows).
std::vector<TechEntry> LoadTechs(const GameFolder& folder, const LocalisationTable& loc);

// db\tech\teams\*.csv: the research teams, in file order.
std::vector<TechTeam> LoadTechTeams(const GameFolder& folder);

// db\misc.txt: blueprint bonus ("###0.0") and early-research penalty (shortest
// decimal); `current` keeps a text the file does not give.
MiscResearch LoadMiscResearch(const GameFolder& folder, MiscResearch current = {});

// db\difficulty.csv: the five research percentages of the research line.
std::array<double, 5> LoadDifficulty(const GameFolder& folder, std::array<double, 5> current = {});

// The start date and display name of a .eug file (first 130 lines). `missing`
// is set when the file does not exist (the start-date list is then stale).
ScenarioEntry ReadStartInfo(const std::string& path, const LocalisationTable& loc, bool* missing = nullptr);

// scenarios\*.eug, in file-name order, those with a name and technology.
std::vector<ScenarioEntry> ListScenarios(const GameFolder& folder, const LocalisationTable& loc);

// scenarios\save games\*.eug, newest first (stable for equal times).
std::vector<SavedGameEntry> ListSavedGames(const GameFolder& folder);

}  // namespace vra
