// The country and team panel: the country chooser, the team list and the
// chosen team's picture, name, skill and specialty icons.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "gamedata/catalogue.h"
#include "platform/saved_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace vra::ui {

class NamedControls;

class TeamPanel : public QObject {
    Q_OBJECT

public:
    // Controls go into the client area; chkTechTeamDate into the start-date frame.
    TeamPanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client, QWidget* startDateFrame);

    // The date filter as saved (before the lists are filled).
    void ApplySaved(const platform::SavedChoices& saved);
    // Fills the country chooser from the catalogue; selects the entry of the
    // saved tag (letter case ignored), else the first.
    void FillCountries(const platform::SavedChoices& saved);
    // The country, the team (its id; "-1" when none is selected) and the
    // date filter, as they are saved.
    void SaveTo(platform::SavedChoices& saved) const;
    // The country caption shown before the chooser ("Country:").
    void SetCountryCaption(const QString& caption);
    // The date filter's caption as shown (without its access-key marker).
    QString DateFilterCaption() const;
    // The tag of the chosen country: the three characters after the last "("
    // of the entry's text (a name may itself hold parentheses).
    QString SelectedCountryTag() const;
    bool HasCountries() const;
    // Chooses the country at this position in Countries, as a user's choice
    // would (its handler runs when it is another country).
    void ChooseCountryAt(int position);
    // Only the teams available at the start date are listed.
    bool FilteredByDate() const;

    // Empties the team list (no team handler runs) and the team's details.
    void ClearTeamList();
    // Lists the teams of the chosen country (with the filter on, those
    // available in `year`) and selects the entry of the team at
    // previousTeam, or the first entry; selecting runs the team handler.
    // False when no team is listed.
    bool ListTeams(int previousTeam, int year);
    // Shows the selected team's picture, name, skill and specialty icons
    // (marked for the technology at techPosition). False when no team is selected.
    bool ShowTeam(int techPosition);
    // Specialty icons of the selected team, lit where the technology at
    // techPosition needs them. Does nothing when no team is selected.
    void RefreshSpecialties(int techPosition);
    // Selects a list entry as a user's click would (its handler runs even when
    // the entry was already selected).
    void SelectTeamRow(int row);
    // Position in TechTeams of the selected entry's team, 0 when none.
    int SelectedTeamPosition() const;
    // Row of the selected entry, -1 when none; its text, empty when none.
    int SelectedTeamRow() const;
    QString SelectedTeamName() const;
    // The text of a list row (empty when there is none).
    QString TeamNameAtRow(int row) const;
    // First list row whose team has this id, -1 when none.
    int RowOfTeamId(int id) const;
    // TechTeams positions of the listed teams, in list order.
    std::vector<int> ListedTeamPositions() const;
    // Removes the team's picture and details (a refill clears them).
    void ClearTeamDetails();
    // Empties the country and team lists (before reading another folder).
    void ClearLists();

signals:
    // Another country was chosen (also from code): its tag.
    void countryChosen(const QString& tag);
    // An entry of the team list was selected, or selected again: the
    // TechTeams position of its team (0 when none).
    void teamChosen(int teamPosition);
    // The date filter was switched on or off.
    void dateFilterClicked(bool filtered);

private:
    const Catalogue& catalogue_;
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
};

}  // namespace vra::ui
