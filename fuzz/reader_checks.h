// What each fuzz target does with one input: write it into a scratch game
// folder, run the readers on it, and check what must hold of their results.
// Each returns false when a check fails (the fuzz target then stops with the
// input saved); crashes and sanitizer reports stop it on their own. The
// regression tests run the saved inputs through the same functions.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "gamedata/encoding.h"
#include "gamedata/game_folder.h"
#include "gamedata/localisation.h"
#include "gamedata/readers.h"
#include "gamedata/tech_tree.h"
#include "gamedata/text_file.h"

namespace vra::fuzz {

// What Localise(key, false) must give, by a plain scan of the lines: the
// text column `language` of the first line (in filing order) whose key
// equals `key` ignoring letter case, when that column ends in ";".
inline std::string ScannedLocalisation(const std::vector<std::string>& lines, std::string_view key, int language) {
    if (key.size() < 2 || key.find_first_of(";\r\n") != std::string_view::npos) return {};
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        const size_t semicolon = line.find(';');
        if (semicolon == std::string::npos || !EqualsNoCase(std::string_view(line).substr(0, semicolon), key)) continue;
        size_t start = semicolon + 1;
        for (int i = 0; i < language; ++i) {
            const size_t next = line.find(';', start);
            if (next == std::string::npos) return {};
            start = next + 1;
        }
        const size_t end = line.find(';', start);
        return end == std::string::npos ? std::string() : line.substr(start, end - start);
    }
    return {};
}

// Text lines, the localisation table and Localise: one config\*.csv file.
inline bool CheckLocalisation(const ScratchFolder& scratch, std::string_view input) {
    const std::string path = scratch.Write("config/text.csv", input);

    // The whole file, and the file cut after a line count taken from the input.
    const std::vector<std::string> lines = ReadTextLines(path);
    const int maxLines = input.empty() ? 1 : 1 + static_cast<unsigned char>(input[0]) % 64;
    const std::vector<std::string> head = ReadTextLines(path, maxLines);
    // Every line of the cut read but its last (which may end at a block
    // boundary) is the same line of the whole read.
    if (head.size() > lines.size()) return false;
    for (size_t i = 0; i + 1 < head.size(); ++i) {
        if (head[i] != lines[i]) return false;
    }

    LocalisationTable fromFolder, fromLines;
    for (int language = 0; language < 8; language += 3) {
        // The table keeps the texts of the language set before loading.
        fromFolder.SetLanguageIndex(language);
        fromLines.SetLanguageIndex(language);
        fromFolder.Load(scratch.Game());
        fromLines.LoadLines(lines);
        // Look up the key of the first lines (and a few derived keys): both
        // ways of filling the table must give the same answers.
        size_t looked = 0;
        for (const std::string& line : lines) {
            if (++looked > 64) break;
            std::string_view key = std::string_view(line).substr(0, line.find(';'));
            for (std::string_view k : {key, key.substr(0, key.size() / 2), std::string_view(line)}) {
                const std::string a = fromFolder.Localise(k, false);
                if (fromLines.Localise(k, false) != a) return false;
                if (a != ScannedLocalisation(lines, k, language)) return false;
                // Asked to, a missing key comes back as itself.
                const std::string orKey = fromFolder.Localise(k, true);
                if (orKey != a && orKey != k) return false;
                (void)Cp1252ToUtf8(a);
            }
        }
    }
    for (int bucket = 0; bucket <= 704; ++bucket) {
        if (fromFolder.BucketCount(bucket) != fromLines.BucketCount(bucket)) return false;
    }
    return true;
}

// The technology files: the first part is a localisation file, up to three
// more are db\tech\*.txt files (the reader's state carries from one to the next).
inline bool CheckTechs(const ScratchFolder& scratch, std::string_view input) {
    const auto parts = SplitInput(input, 4);
    scratch.Write("config/names.csv", parts[0]);
    const char* const names[] = {"db/tech/a_tech.txt", "db/tech/B_tech.TXT", "db/tech/c_tech.txt"};
    for (size_t i = 1; i < 4; ++i) scratch.Write(names[i - 1], i < parts.size() ? parts[i] : std::string_view());

    LocalisationTable loc;
    loc.Load(scratch.Game());
    std::vector<TechEntry> techs = LoadTechs(scratch.Game(), loc);
    for (const TechEntry& t : techs) {
        if (t.Category.size() > input.size() || t.Name.size() > input.size()) return false;
    }
    // The browser's rows of each category: positions of Tech rows, the first a root.
    for (size_t c = 0; c < techs.size() && c < 8; ++c) {
        std::vector<TechBrowserRow> rows = BuildTechBrowserRows(techs, techs[c].Category);
        if (!rows.empty() && !rows.front().root) return false;
        for (const TechBrowserRow& row : rows) {
            if (row.position < 1 || static_cast<size_t>(row.position) > techs.size()) return false;
            if (techs[static_cast<size_t>(row.position - 1)].IsComponent) return false;
        }
    }
    return true;
}

// The country file and the team files: a localisation file, db\country.csv,
// then up to three db\tech\teams\*.csv files.
inline bool CheckCountriesAndTeams(const ScratchFolder& scratch, std::string_view input) {
    const auto parts = SplitInput(input, 5);
    scratch.Write("config/world.csv", parts[0]);
    scratch.Write("db/country.csv", parts.size() > 1 ? parts[1] : std::string_view());
    const char* const names[] = {"db/tech/teams/teams_a.csv", "db/Tech/Teams/teams_b.CSV", "db/tech/teams/teams_c.csv"};
    for (size_t i = 2; i < 5; ++i) scratch.Write(names[i - 2], i < parts.size() ? parts[i] : std::string_view());

    LocalisationTable loc;
    loc.Load(scratch.Game());
    std::vector<Country> countries = LoadCountries(scratch.Game(), loc);
    for (size_t i = 0; i < countries.size(); ++i) {
        if (countries[i].Tag.size() != 3) return false;
        // Display order: by name then tag, letter case ignored.
        if (i > 0 &&
            CompareNoCase(countries[i - 1].Name + countries[i - 1].Tag, countries[i].Name + countries[i].Tag) > 0) {
            return false;
        }
    }
    for (const TechTeam& team : LoadTechTeams(scratch.Game())) {
        if (team.Id <= 0 || team.Skill < 1 || team.CountryTag.empty()) return false;
    }
    return true;
}

// settings.cfg, db\misc.txt and db\difficulty.csv, one part each.
inline bool CheckConstants(const ScratchFolder& scratch, std::string_view input) {
    const auto parts = SplitInput(input, 3);
    const char* const names[] = {"settings.cfg", "db/misc.txt", "db/difficulty.csv"};
    for (size_t i = 0; i < 3; ++i) scratch.Write(names[i], i < parts.size() ? parts[i] : std::string_view());

    int language = LoadLanguage(scratch.Game(), 5);
    if (language < 0 || language > 7) return false;
    MiscResearch misc = LoadMiscResearch(scratch.Game());
    // Both texts are numbers the modifiers panel shows: short, never empty.
    if (misc.BlueprintBonus.empty() || misc.EarlyResearchPenalty.empty()) return false;
    if (misc.BlueprintBonus.size() > 400 || misc.EarlyResearchPenalty.size() > 400) return false;
    for (double percent : LoadDifficulty(scratch.Game(), {1, 2, 3, 4, 5})) {
        if (!std::isfinite(percent)) return false;
    }
    return true;
}

// The .eug start-date reader: an optional localisation file, then the file
// read as a scenario and as a saved game.
inline bool CheckStartDate(const ScratchFolder& scratch, std::string_view input) {
    const auto parts = SplitInput(input, 2);
    const std::string path = scratch.Write("scenarios/first.eug", parts.back());
    scratch.Write("config/names.csv", parts.size() > 1 ? parts[0] : std::string_view());
    scratch.Write("scenarios/save games/saved.EUG", parts.back());

    LocalisationTable loc;
    loc.Load(scratch.Game());
    bool missing = true;
    ScenarioEntry entry = ReadStartInfo(path, loc, &missing);
    if (missing) return false;
    if (entry.Month < 0 || entry.Month > 11 || entry.Day < 0 || entry.Day > 29 || entry.Hour < 0 || entry.Hour > 23) {
        return false;
    }
    // The one scenario is listed exactly when it has a name.
    if (ListScenarios(scratch.Game(), loc).size() != (entry.Name.empty() ? 0u : 1u)) return false;
    return ListSavedGames(scratch.Game()).size() == 1;
}

struct ReaderCheck {
    const char* target;  // the fuzz target's name, and its findings folder
    bool (*check)(const ScratchFolder&, std::string_view);
};

inline constexpr ReaderCheck kReaderChecks[] = {
    {"fuzz_localisation", CheckLocalisation},
    {"fuzz_techs", CheckTechs},
    {"fuzz_countries_teams", CheckCountriesAndTeams},
    {"fuzz_constants", CheckConstants},
    {"fuzz_startdate", CheckStartDate},
};

}  // namespace vra::fuzz
