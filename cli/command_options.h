// What the research commands share: the country, technologies and modifier
// texts their options name, read as the window reads its controls.
#pragma once

#include <string>

#include "cli/arguments.h"
#include "research/modifiers.h"

namespace vra {
struct Catalogue;
}

namespace vra::cli {

// The six modifier text options, read as the window reads its text boxes (the
// blueprint is a flag of `days` and `rank`, an id list of `schedule`).
inline constexpr OptionSpec kModifierTextOptions[] = {
    {"--blueprint-bonus", "TEXT", "the blueprint bonus; a result needs it other than 0 (default: db/misc.txt's)"},
    {"--research-modifier", "TEXT", "overall research speed factor; a result needs it other than 0 (default 1.00)"},
    {"--difficulty-adjustment", "TEXT",
     "the difficulty's research adjustment; -1 stops research (default: the normal difficulty of "
     "db/difficulty.csv)"},
    {"--early-penalty", "TEXT",
     "penalty for each year the research starts before the technology's year (default: db/misc.txt's)"},
    {"--rocket-site", "TEXT", "size of the rocket test site (default 0)"},
    {"--nuclear-reactor", "TEXT", "size of the nuclear reactor (default 0)"},
};

// The option of every command that can answer in JSON.
inline constexpr OptionSpec kJsonOption{"--json", "", "print one JSON object instead of text"};

// The country's tag as the catalogue writes it; CommandError when unknown.
std::string FindCountry(const Catalogue& catalogue, const std::string& tag);

// 1-based position of the technology (a technology row, not a component);
// CommandError when no technology has the id.
int FindTech(const Catalogue& catalogue, const std::string& idText);

// The modifier texts: the window's fresh-start texts, replaced by those given
// (--blueprint read as a flag when the command has it).
ModifierTexts ReadModifierOptions(const Catalogue& catalogue, const ArgumentList& options);

}  // namespace vra::cli
