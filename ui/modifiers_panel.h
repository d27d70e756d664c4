// The modifiers panel: difficulty, research-speed sources, blueprint, rocket
// test site, nuclear reactor and early-research penalty.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/catalogue.h"
#include "platform/saved_choices.h"
#include "research/modifiers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace vra::ui {

class NamedControls;

// One finished edit of the modifiers: each control it changed, with its value
// before and after (a box's text, the check box, the difficulty's position,
// the selected research entries' positions).
struct ModifierEdit {
    enum Field {
        kBlueprintBonus,
        kDifficultyAdjustment,
        kEarlyResearchPenalty,
        kRocketSite,
        kNuclearReactor,
        kResearchModifier,
        kBlueprint,
        kDifficulty,
        kResearchEntries,
        kResearchCurrent,  // the research list's current entry, which the dump shows
        kFieldCount
    };
    struct Change {
        Field field;
        QVariant before;
        QVariant after;
    };
    std::vector<Change> changes;
};

class ModifiersPanel : public QObject {
    Q_OBJECT

public:
    ModifiersPanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client);

    // The texts and the check box the research formula reads.
    vra::ModifierTexts Texts() const;
    // The rocket test site, the nuclear reactor and the blueprint as saved
    // (before the lists are filled).
    void ApplySaved(const platform::SavedChoices& saved);
    // Rocket test site, nuclear reactor, difficulty, research entries and
    // blueprint, as they are saved, and the texts and selection kept per game
    // folder.
    void SaveTo(platform::SavedChoices& saved) const;
    // Selects the saved difficulty (its handler writes the adjustment).
    void RestoreDifficulty(const platform::SavedChoices& saved);
    // Selects the research entries the game folder's own saved selection
    // names; without one, the entries of these texts (carried over from
    // another folder), or else those of the saved "Research" value.
    void RestoreResearchEntries(const platform::SavedChoices& saved, const std::optional<QStringList>& carriedTexts);
    // The texts of the selected research entries.
    QStringList SelectedResearchTexts() const;
    // Puts back the texts the player left in the research modifier, blueprint
    // bonus, early-research penalty and difficulty adjustment boxes of this
    // game folder, where they differ from what the lists and the game gave.
    void RestoreTypedTexts(const platform::SavedChoices& saved);
    // Shows the blueprint bonus and early-research penalty of db\misc.txt.
    void ShowResearchConstants(const vra::MiscResearch& misc);

    // The five difficulty names (no entry selected yet).
    void FillDifficulties();
    // Empties the lists the start-up fills (before reading another folder).
    void ClearLists();
    // Technology entries: every technology with a research bonus; each entry
    // ends in researchWord (the game's word for research).
    void AddTechEntries(const std::string& researchWord);
    // The eight minister entries.
    void AddMinisterEntries(const std::string& researchWord);
    // Selects the entries at these positions (each selection runs the list's handler).
    void SelectResearchEntries(const QList<int>& positions);
    QList<int> SelectedResearchEntries() const;

    // --- edits ---
    // What the controls hold now is where the next edit starts (after the
    // start-up filled them).
    void StartEditsFromHere();
    // An edit is finished when a box loses the focus or Enter is pressed, a
    // difficulty is chosen, the check box clicked or the list's selection
    // changed by the user: what changed since the last one is reported
    // (edited). Also called before Undo and Redo, for typing not yet finished.
    void FinishEdit();
    // Sets the values before (forward false) or after the edit, as one change.
    void ApplyEdit(const ModifierEdit& edit, bool forward);

signals:
    // A value of the research formula changed: a box's text (also written
    // from code) or the blueprint check box. The texts as they are now.
    void modifierChanged(const vra::ModifierTexts& texts);
    // The user finished an edit of the modifiers; `name` says what it was
    // ("Choose a Difficulty").
    void edited(const QString& name, const vra::ui::ModifierEdit& edit);

private:
    using Values = std::array<QVariant, ModifierEdit::kFieldCount>;

    // The boxes whose texts are kept per game folder, with their values.
    std::vector<std::pair<platform::Saved, QLineEdit*>> TextsKeptPerFolder() const;
    void OnDifficultyChosen();
    void OnResearchListChanged();
    // The six text boxes, in the order of ModifierEdit's fields.
    std::array<QLineEdit*, ModifierEdit::kBlueprint> TextBoxes() const;
    Values CurrentValues() const;
    void SetValue(ModifierEdit::Field field, const QVariant& value);
    QString EditName(const ModifierEdit& edit) const;

    const Catalogue& catalogue_;
    int lastSelectionCount_ = 0;
    Values committed_;      // the values after the last finished edit
    bool filling_ = false;  // the research list's selection set from code
    QGroupBox* fraModifiers;
    QCheckBox* chkBlueprint;
    QLabel* lblBlueprintBonus;
    QLineEdit* txtBlueprintBonus;
    QLabel* lblDifficultyAdjustment;
    QLineEdit* txtDifficultyAdjustment;
    QComboBox* cmbDifficulty;
    QLabel* lblEarlyResearchPenalty;
    QLineEdit* txtEarlyResearchPenalty;
    QLabel* lblRocketSite;
    QLineEdit* txtRocketSite;
    QLabel* lblNuclearReactor;
    QLineEdit* txtNuclearReactor;
    QLabel* lblResearchModifier;
    QLineEdit* txtResearchModifier;
    QListWidget* lstTechResearchMod;
};

}  // namespace vra::ui
