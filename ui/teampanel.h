// The country and team panel: the country chooser, the team list and the
// chosen team's picture, name, skill and specialty icons.
#pragma once

#include <QObject>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace vra::ui {

class frmMain;

class TeamPanel : public QObject {
    Q_OBJECT

public:
    // Controls go into the client area; chkTechTeamDate into the start-date frame.
    TeamPanel(frmMain& main, QWidget* client, QWidget* startDateFrame);

    QLabel* imgTechTeamBackground;
    QLabel* imgTechTeam;
    QLabel* lblTechTeam;
    QLabel* lblTechTeamSkill;
    std::array<QLabel*, 5> imgSpecialties;
    std::array<QLabel*, 5> lblSpecialties;
    QLabel* lblCountry;
    QComboBox* cmbCountry;
    QLabel* lblTechTeams;
    QListWidget* lstTechTeams;
    QCheckBox* chkTechTeamDate;

    // Fills cmbCountry from the catalogue; selects the entry of savedTag
    // (letter case ignored), else the first.
    void FillCountries(const QString& savedTag);
    // The tag of the chosen country: the three characters after the last "("
    // of the entry's text (a name may itself hold parentheses).
    QString SelectedCountryTag() const;

    void RefillTeamList();
    void ShowTeam();
    // Specialty icons of the selected team, lit where the current technology
    // needs them. Does nothing when no team is selected.
    void RefreshSpecialties();
    // Selects a list entry as a user's click would (its handler runs even when
    // the entry was already selected).
    void SelectTeamRow(int row);
    // Position in TechTeams of the selected entry's team, 0 when none.
    int SelectedTeamPosition() const;
    // First list row whose team has this id, -1 when none.
    int RowOfTeamId(int id) const;
    // Removes the team's picture and details (a refill clears them).
    void ClearTeamDetails();
    // Empties the country and team lists (before reading another folder).
    void ClearLists();

private:
    void OnTechTeamDateClicked();

    frmMain& main_;
};

}  // namespace vra::ui
