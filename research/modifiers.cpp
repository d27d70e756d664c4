/*
 * Converts the modifiers panel's texts into numbers for the model and builds the texts a fresh
 * start shows.
 */
#include "research/modifiers.h"

#include "gamedata/catalogue.h"
#include "gamedata/numbers.h"

namespace vra {

ResearchModifiers ReadModifiers(const ModifierTexts& texts) {
    ResearchModifiers m;
    // The bonus is read even when the blueprint is unchecked; the model applies it only when
    // hasBlueprint is set.
    m.hasBlueprint = texts.blueprint;
    m.blueprintBonus = ReadNumber(texts.blueprintBonus);
    m.researchModifier = ReadNumber(texts.researchModifier);
    m.difficultyAdjustment = ReadNumber(texts.difficultyAdjustment);
    m.earlyResearchPenalty = ReadNumber(texts.earlyResearchPenalty);
    m.rocketSiteSize = ReadNumber(texts.rocketSite);
    m.nuclearReactorSize = ReadNumber(texts.nuclearReactor);
    return m;
}

std::string DifficultyAdjustmentText(double researchPercent) { return FormatFixed(researchPercent / 100.0, 2); }

ModifierTexts FreshStartModifierTexts(const Catalogue& catalogue) {
    ModifierTexts t;  // unchecked, research modifier "1.00", sites "0"
    t.blueprintBonus = catalogue.Misc.BlueprintBonus;
    t.earlyResearchPenalty = catalogue.Misc.EarlyResearchPenalty;
    // A research percentage of 25 gives "0.25".
    t.difficultyAdjustment = DifficultyAdjustmentText(catalogue.DifficultyResearch[kDefaultDifficultyPosition]);
    return t;
}

}  // namespace vra
