// The research modifiers as the modifiers panel holds them: six texts and the
// blueprint check box. Every reading of them goes through here.
#pragma once

#include <string>

#include "gamedata/records.h"
#include "research/model.h"

namespace vra {

struct Catalogue;

// A default-made ModifierTexts holds the texts the panel shows before a game
// is read; FreshStartModifierTexts those of a fresh start on a game.
struct ModifierTexts {
    bool blueprint = false;  // chkBlueprint checked
    std::string blueprintBonus{kFreshBlueprintBonusText};
    std::string researchModifier = "1.00";
    std::string difficultyAdjustment = "0.00";
    std::string earlyResearchPenalty{kFreshEarlyResearchPenaltyText};
    std::string rocketSite = "0";
    std::string nuclearReactor = "0";
    bool operator==(const ModifierTexts&) const = default;
};

// Each value is the number its text begins with (0 when it begins with none).
ResearchModifiers ReadModifiers(const ModifierTexts& texts);

// The difficulty adjustment text for a research percentage of
// db\difficulty.csv: the percentage / 100 with two decimals (-10 -> "-0.10").
std::string DifficultyAdjustmentText(double researchPercent);

// The difficulty position the modifiers panel starts with when nothing was
// saved (0 to 4: one digit in the settings).
constexpr int kDefaultDifficultyPosition = 2;
static_assert(kDefaultDifficultyPosition >= 0 && kDefaultDifficultyPosition <= 4);

// The texts the modifiers panel shows on a fresh start: blueprint unchecked,
// the blueprint bonus and early-research penalty of db\misc.txt, the
// adjustment of the default difficulty, research modifier "1.00", sites "0".
ModifierTexts FreshStartModifierTexts(const Catalogue& catalogue);

}  // namespace vra
