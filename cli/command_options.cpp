/*
 * Turns the text of command-line options into what the research commands need from the loaded
 * catalogue: a country tag in the catalogue's own spelling, a technology's 1-based position, and
 * the modifier texts. Each lookup that fails throws CommandError with a one-line message, which
 * Guarded reports as a usage fault.
 */
#include "cli/command_options.h"

#include <utility>

#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "gamedata/game_folder.h"
#include "research/plan.h"

namespace vra::cli {

// The country's tag as the catalogue writes it.
std::string FindCountry(const Catalogue& catalogue, const std::string& tag) {
    // The argument arrives as UTF-8 and the catalogue's tags are Windows-1252, so the comparison
    // runs in the catalogue's encoding; the first tag equal in any letter case wins, and its
    // spelling is returned, so a tag typed in lower case comes back as the catalogue writes it.
    const std::string wanted = Utf8ToCp1252(tag);
    for (const Country& c : catalogue.Countries)
        if (EqualsNoCase(c.Tag, wanted)) return c.Tag;
    throw CommandError{"unknown country " + tag};
}

// 1-based position of the technology (a technology row, not a component).
int FindTech(const Catalogue& catalogue, const std::string& idText) {
    // Text that is not a strict integer skips both lookups and ends as an unknown technology; a
    // position of 0 means no row has the id.
    const auto id = StrictInteger(idText);
    if (id) {
        if (const int position = TechPositionOfId(catalogue, *id)) return position;
        // An id that belongs to a component is reported with its owning technology's name and id,
        // so the user learns which id to give instead.
        if (const int owner = TechPositionOfComponentId(catalogue, *id)) {
            const TechEntry& tech = catalogue.TechAt(owner);
            throw CommandError{idText + " is a component of " + Cp1252ToUtf8(tech.Name) + " (" +
                               std::to_string(tech.Id) + "), not a technology"};
        }
    }
    throw CommandError{"unknown technology " + idText};
}

// The modifier texts: the window's fresh-start texts, replaced by those given.
ModifierTexts ReadModifierOptions(const Catalogue& catalogue, const ArgumentList& options) {
    ModifierTexts t = FreshStartModifierTexts(catalogue);
    // The blueprint takes the flag's answer instead of its fresh-start value.
    t.blueprint = options.Flag("--blueprint");
    const std::pair<const char*, std::string ModifierTexts::*> fields[] = {
        {"--blueprint-bonus", &ModifierTexts::blueprintBonus},
        {"--research-modifier", &ModifierTexts::researchModifier},
        {"--difficulty-adjustment", &ModifierTexts::difficultyAdjustment},
        {"--early-penalty", &ModifierTexts::earlyResearchPenalty},
        {"--rocket-site", &ModifierTexts::rocketSite},
        {"--nuclear-reactor", &ModifierTexts::nuclearReactor},
    };
    // Each text option given replaces its field through the member pointer, converted from UTF-8
    // to Windows-1252; options not given keep the fresh-start text, and nothing is parsed here.
    for (const auto& [name, field] : fields)
        if (auto v = options.Value(name)) t.*field = Utf8ToCp1252(*v);
    return t;
}

}  // namespace vra::cli
