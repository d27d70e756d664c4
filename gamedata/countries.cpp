// db\country.csv: the country tags with their localised names.
#include <algorithm>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "gamedata/localisation.h"
#include "gamedata/readers.h"
#include "gamedata/text_file.h"

namespace vra {

std::vector<Country> LoadCountries(const GameFolder& folder, const LocalisationTable& loc) {
    std::vector<Country> countries;
    for (const std::string& line : ReadTextLines(folder.Resolve("db\\country.csv"))) {
        size_t semi = line.find(';');
        if (semi == std::string::npos) continue;  // empty, or no field at all
        std::string_view tag = std::string_view(line).substr(0, semi);
        if (tag.size() != 3 || EqualsNoCase(tag, "END")) continue;
        countries.push_back(Country{UpperCase(tag), {}});
    }
    for (Country& country : countries) country.Name = loc.Localise(country.Tag, false);

    // Display order: by name followed directly by the tag, ignoring case (a
    // country without a name sorts by its tag alone).
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(countries.size());
    for (size_t i = 0; i < countries.size(); ++i) keys.emplace_back(countries[i].Name + countries[i].Tag, i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return CompareNoCase(a.first, b.first) < 0; });
    std::vector<Country> sorted;
    sorted.reserve(countries.size());
    for (const auto& key : keys) sorted.push_back(std::move(countries[key.second]));
    return sorted;
}

}  // namespace vra
