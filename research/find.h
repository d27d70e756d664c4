// Finding anything by a typed text: technologies of every category by any part
// of their name, the teams of one country by name or id, and countries by name
// or tag. Letter case is ignored as the game ignores it (Windows-1252: "zünder"
// finds "Zünder").
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "gamedata/catalogue.h"

namespace vra {

enum class FoundKind {
    Technology,  // a Tech row (never a component); its category is TechAt(position).Category
    Team,        // a team of the query's country
    Country,
};

// How well a text matched, best first.
enum class MatchQuality {
    Whole,      // the whole name, id or tag
    Prefix,     // the start of the name, id or tag
    WordStart,  // the start of a later word of the name
    Inside,     // anywhere else in the name
};

// What the text matched.
enum class MatchedField {
    Name,  // the technology's, team's or country's name
    Id,    // a team's id, written in decimal
    Tag,   // a country's tag
};

struct FoundItem {
    FoundKind kind = FoundKind::Technology;
    int position = 0;  // 1-based position in Techs, TechTeams or Countries
    int id = 0;        // the technology's or team's id; 0 for a country
    MatchQuality quality = MatchQuality::Inside;
    MatchedField field = MatchedField::Name;
    size_t matchStart = 0;   // byte offset of the match in the matched field's text
    size_t matchLength = 0;  // its length in bytes
};

struct FindQuery {
    std::string_view text;        // as typed, in Windows-1252; blanks at both ends are ignored
    std::string_view countryTag;  // whose teams are searched; empty: no team
    // The teams searched are those the team list shows (CountryTeamPositions):
    // with onlyAvailableTeams, only those available in `year`.
    bool onlyAvailableTeams = false;
    int year = 0;
    size_t limit = 50;  // the most items returned
};

// The matches of the query's text, at most `limit`: by quality (Whole, Prefix,
// WordStart, Inside), then technologies before teams before countries, then in
// catalogue order. Each item appears once, with its best match. An empty or
// blank text matches nothing.
std::vector<FoundItem> FindInCatalogue(const Catalogue& catalogue, const FindQuery& query);

}  // namespace vra
