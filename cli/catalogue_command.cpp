// The catalogue command: everything read from the game folder, as one JSON
// object, texts decoded from the game's Windows-1252 to UTF-8.
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "cli/commands.h"
#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "gamedata/localisation.h"
#include "gamedata/readers.h"

namespace vra::cli {

namespace {

using Json = nlohmann::ordered_json;

// Every game text goes through this before reaching the JSON, since the game files are
// Windows-1252.
std::string Text(const std::string& bytes) { return Cp1252ToUtf8(bytes); }

bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // Counts the continuation bytes a lead byte announces: 0 for ASCII, and 1, 2 or 3 for
        // 110xxxxx, 1110xxxx and 11110xxx. A stray continuation byte, or 0xF8 and above, gives 4,
        // which fails.
        size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 4;
        // Also fails a sequence cut short by the end: a lone 0xC3 as the last byte needs 1 extra
        // byte, but only 1 byte remains counting from i.
        if (extra == 4 || extra >= s.size() - i) return false;
        for (size_t k = 1; k <= extra; ++k) {
            // Each announced byte must have the form 10xxxxxx; an empty string passes.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

// A file name as the system gives it: kept when it is UTF-8 already (the
// usual case on Linux), otherwise read as Windows-1252 like the game's texts.
std::string FileNameText(const std::string& name) { return IsUtf8(name) ? name : Cp1252ToUtf8(name); }

Json TechJson(const TechEntry& t, size_t position) {
    // index is the 1-based position passed by the caller; text fields are converted, while numbers
    // and flags are copied as they are.
    return Json{{"index", position},
                {"id", t.Id},
                {"category", Text(t.Category)},
                {"name", Text(t.Name)},
                {"year", t.Year},
                {"difficulty", t.Difficulty},
                {"componentType", Text(t.ComponentType)},
                {"isComponent", t.IsComponent},
                {"doubleTime", t.DoubleTime},
                {"researchMod", t.ResearchMod},
                {"requiredId", t.RequiredId},
                {"requiredIds", t.RequiredIds}};
}

Json TeamJson(const TechTeam& t, size_t position) {
    Json specialties = Json::array();
    for (const std::string& s : t.Specialties) specialties.push_back(Text(s));
    return Json{{"index", position},          {"id", t.Id},
                {"name", Text(t.Name)},       {"countryTag", Text(t.CountryTag)},
                {"picture", Text(t.Picture)}, {"skill", t.Skill},
                {"startYear", t.StartYear},   {"endYear", t.EndYear},
                {"specialties", specialties}};
}

Json CatalogueJson(const Catalogue& catalogue, const std::vector<SavedGameEntry>& savedGames) {
    // ordered_json keeps keys in insertion order, so the output lists them in the order assigned
    // here.
    Json out;
    out["languageIndex"] = catalogue.LanguageIndex();

    Json countries = Json::array();
    for (const Country& c : catalogue.Countries)
        countries.push_back(Json{{"tag", Text(c.Tag)}, {"name", Text(c.Name)}});
    out["countries"] = std::move(countries);

    Json techs = Json::array();
    // Positions start at 1, so the first tech has index 1.
    for (size_t i = 0; i < catalogue.Techs.size(); ++i) techs.push_back(TechJson(catalogue.Techs[i], i + 1));
    out["techs"] = std::move(techs);

    Json teams = Json::array();
    for (size_t i = 0; i < catalogue.TechTeams.size(); ++i) teams.push_back(TeamJson(catalogue.TechTeams[i], i + 1));
    out["teams"] = std::move(teams);

    // These constants stay text, converted like the other texts rather than parsed into numbers.
    out["blueprintBonus"] = Text(catalogue.Misc.BlueprintBonus);
    out["earlyResearchPenalty"] = Text(catalogue.Misc.EarlyResearchPenalty);

    Json difficulty = Json::array();
    for (double v : catalogue.DifficultyResearch) difficulty.push_back(v);
    out["difficultyResearch"] = std::move(difficulty);

    Json scenarios = Json::array();
    for (const ScenarioEntry& s : catalogue.Scenarios) {
        scenarios.push_back(
            Json{{"name", Text(s.Name)}, {"year", s.Year}, {"month", s.Month}, {"day", s.Day}, {"hour", s.Hour}});
    }
    out["scenarios"] = std::move(scenarios);

    Json saved = Json::array();
    // Saved-game names are file names, so they go through FileNameText instead of Text.
    for (const SavedGameEntry& s : savedGames) saved.push_back(Json{{"fileName", FileNameText(s.FileName)}});
    out["savedGames"] = std::move(saved);
    return out;
}

}  // namespace

int RunCatalogue(const Options& options) {
    // Any argument at all is a usage error.
    if (!options.args.empty()) {
        std::cerr << "research-assistant-cli: catalogue takes no arguments\n";
        return kExitUsage;
    }
    Catalogue catalogue = LoadCatalogueTelling(options.folder);
    // The saved games are listed separately from the catalogue, from the same folder.
    Json out = CatalogueJson(catalogue, ListSavedGames(options.folder));
    // Indents by 2, leaves UTF-8 unescaped, and replaces invalid UTF-8 with U+FFFD instead of
    // letting dump throw.
    std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    std::cout.flush();
    // Returns the failure status when writing or flushing standard output failed.
    return std::cout ? kExitOk : kExitFailure;
}

// No arguments and no options, so its help shows only the usage line, this paragraph and --help.
const CommandHelp kCatalogueHelp{"",
                                 "Prints everything read from the game folder as one JSON object: the language,\n"
                                 "the countries, technologies and teams, the research constants, the difficulty\n"
                                 "table, the scenarios and the saved games. Texts are converted from the game's\n"
                                 "Windows-1252 to UTF-8.",
                                 {}};

int RunCountries(const Options& options) {
    if (!options.args.empty()) {
        std::cerr << "research-assistant-cli: countries takes no arguments\n";
        return kExitUsage;
    }
    // Only the tags: no localised names are needed, so no language table is read.
    std::set<std::string> tags;
    // An empty table is enough since only tags are printed; the set sorts them in byte order and
    // drops repeats.
    for (const Country& c : LoadCountries(options.folder, LocalisationTable())) tags.insert(Text(c.Tag));
    for (const std::string& tag : tags) std::cout << tag << "\n";
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailure;
}

// Like the catalogue command, it takes no arguments and no options.
const CommandHelp kCountriesHelp{"",
                                 "Prints the tag of every country of db/country.csv, one a line, in\n"
                                 "alphabetical order: the values --country takes.",
                                 {}};

}  // namespace vra::cli
