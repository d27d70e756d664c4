// The modifiers panel: difficulty, research-speed sources, blueprint, rocket
// test site, nuclear reactor and early-research penalty.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace vra::ui {

class frmMain;

class ModifiersPanel : public QObject {
    Q_OBJECT

public:
    ModifiersPanel(frmMain& main, QWidget* client);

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

    int LastSelectionCount = 0;

    // The five difficulty names (no entry selected yet).
    void FillDifficulties();
    // Empties the lists the start-up fills (before reading another folder).
    void ClearLists();
    // Technology entries: every technology with a research bonus.
    void AddTechEntries();
    // The eight minister entries.
    void AddMinisterEntries();
    // Selects the entries at these positions (each selection runs the list's handler).
    void SelectResearchEntries(const QList<int>& positions);
    QList<int> SelectedResearchEntries() const;

private:
    void OnDifficultyChosen();
    void OnResearchListChanged();

    frmMain& main_;
};

}  // namespace vra::ui
