#include "research/find.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "research/team_list.h"

namespace vra {

namespace {

// A letter or digit of Windows-1252: what a word is made of. "ß" is a letter
// without a capital of its own.
bool IsWordByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= '0' && b <= '9') || b == 0xDF) return true;
    return UpperChar(c) != c || LowerChar(c) != c;
}

struct Match {
    MatchQuality quality;
    size_t start;
};

// The best match of `word` (not empty) in `text`: the whole text, its start,
// the start of a later word, or the first place anywhere.
std::optional<Match> MatchText(std::string_view text, std::string_view word) {
    size_t at = FindNoCase(text, word);
    if (at == std::string_view::npos) return std::nullopt;
    if (at == 0) return Match{text.size() == word.size() ? MatchQuality::Whole : MatchQuality::Prefix, 0};
    const size_t first = at;
    for (; at != std::string_view::npos; at = FindNoCase(text, word, at + 1)) {
        if (!IsWordByte(text[at - 1]) && IsWordByte(text[at])) return Match{MatchQuality::WordStart, at};
    }
    return Match{MatchQuality::Inside, first};
}

// An id matches when the text is its decimal digits or their start.
std::optional<Match> MatchId(int id, std::string_view word) {
    const std::string digits = std::to_string(id);
    if (digits.size() < word.size() || digits.compare(0, word.size(), word) != 0) return std::nullopt;
    return Match{digits.size() == word.size() ? MatchQuality::Whole : MatchQuality::Prefix, 0};
}

// Whether the first match is strictly better than the second (on a tie the
// name wins).
bool Better(const std::optional<Match>& a, const std::optional<Match>& b) {
    return a && (!b || a->quality < b->quality);
}

}  // namespace

std::vector<FoundItem> FindInCatalogue(const Catalogue& catalogue, const FindQuery& query) {
    std::vector<FoundItem> found;
    const std::string_view word = TrimView(query.text);
    if (word.empty() || query.limit == 0) return found;

    // The item once, with the better of its name's match and its id's or
    // tag's (the name on a tie).
    auto add = [&](FoundKind kind, size_t index, int id, const std::optional<Match>& byName, MatchedField otherField,
                   const std::optional<Match>& byOther) {
        const bool other = Better(byOther, byName);
        const std::optional<Match>& m = other ? byOther : byName;
        if (!m) return;
        found.push_back(FoundItem{kind, static_cast<int>(index + 1), id, m->quality,
                                  other ? otherField : MatchedField::Name, m->start, word.size()});
    };
    for (size_t i = 0; i < catalogue.Techs.size(); ++i) {
        const TechEntry& tech = catalogue.Techs[i];
        if (!tech.IsComponent)
            add(FoundKind::Technology, i, tech.Id, MatchText(tech.Name, word), MatchedField::Id, std::nullopt);
    }
    if (!query.countryTag.empty()) {
        for (int position :
             CountryTeamPositions(catalogue.TechTeams, query.countryTag, query.onlyAvailableTeams, query.year)) {
            const TechTeam& team = catalogue.TeamAt(position);
            add(FoundKind::Team, static_cast<size_t>(position - 1), team.Id, MatchText(team.Name, word),
                MatchedField::Id, MatchId(team.Id, word));
        }
    }
    for (size_t i = 0; i < catalogue.Countries.size(); ++i) {
        const Country& country = catalogue.Countries[i];
        auto byTag = MatchText(country.Tag, word);
        if (byTag && byTag->quality > MatchQuality::Prefix) byTag.reset();  // a tag is one word
        add(FoundKind::Country, i, 0, MatchText(country.Name, word), MatchedField::Tag, byTag);
    }

    auto order = [](const FoundItem& a, const FoundItem& b) {
        return std::tie(a.quality, a.kind, a.position) < std::tie(b.quality, b.kind, b.position);
    };
    if (found.size() > query.limit) {
        std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(query.limit), found.end(), order);
        found.resize(query.limit);
    } else {
        std::sort(found.begin(), found.end(), order);
    }
    return found;
}

}  // namespace vra
