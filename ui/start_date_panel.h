// The start-date panel: hour, day, month and year of the research start, the
// scenario and saved-game chooser and "Match Research Finished Date".
#pragma once

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "gamedata/catalogue.h"
#include "gamedata/records.h"
#include "platform/saved_choices.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vra::ui {

class NamedControls;

// The scenario chooser tells when its list is about to open.
class ScenarioComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void aboutToDropDown();
};

// The start date as its selectors hold it: list positions (day - 1,
// month - 1, hour) and the year box's text.
struct StartDateSelection {
    int hourPosition = 0;
    int dayPosition = 0;
    int monthPosition = 0;
    QString yearText;
    bool operator==(const StartDateSelection&) const = default;
};

// The selectors of a date, here and in the Plan window: the hours 0 to 23,
// the game's 30 days, and the year's box (editable, 1936 to 1947 offered,
// digits only).
void FillHourAndDayChoosers(QComboBox* hour, QComboBox* day);
void SetUpYearChooser(QComboBox* year);

class StartDatePanel : public QObject {
    Q_OBJECT

public:
    StartDatePanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client);

    // The start date as the selectors hold it.
    StartDateSelection StartDate() const;
    // Sets day, month and year (each runs its handler).
    void SetStartDate(int dayPosition, int monthPosition, const QString& yearText);
    // Sets hour, day, month and year (each runs its handler).
    void SetStartDate(const StartDateSelection& date);
    // The entry of the scenario and saved-game chooser shown, -1 when none.
    int ShownStartEntry() const;
    // Shows that entry without copying its date.
    void ShowStartEntry(int position);
    // The entry shown before the one chosen last.
    int PreviousStartEntry() const { return previousEntry_; }
    // The entry's name as listed.
    QString StartEntryText(int position) const;
    // The start date as shown: month name, day, year ("July 9, 1938").
    QString StartDateText() const;
    // The month names as listed.
    QStringList MonthNames() const;
    QString YearText() const;
    void SetYearText(const QString& text);

    // The year and "load the most recent saved game" as saved (before the
    // lists are filled).
    void ApplySaved(const platform::SavedChoices& saved);
    // Hour, day, month, year and "load the most recent saved game", as saved.
    void SaveTo(platform::SavedChoices& saved) const;
    // Fills the hour and day lists and selects the saved entries.
    void FillHourAndDayLists(const platform::SavedChoices& saved);
    // Empties the lists the start-up fills (before reading another folder).
    void ClearLists();
    // Fills the month list with the game's names and selects the saved month.
    void FillMonthList(const platform::SavedChoices& saved);
    // Scenario names, then the saved games listed afresh (newest first).
    void FillStartList();
    // With "load the most recent saved game" checked: lists the start
    // entries and chooses the newest saved game. The list is stale after it.
    void LoadMostRecentStartDate();
    // The chooser's Click: copies the chosen entry's date into the date controls.
    void ChooseStartEntry(int position);
    // The start list is listed afresh when it next opens.
    void MarkStartListStale() { scenarioListStale_ = true; }
    bool StartListStale() const { return scenarioListStale_; }
    // "Match Research Finished Date" can be clicked.
    void SetMatchEnabled(bool enabled);
    // The frame the team panel's date filter sits in.
    QWidget* Frame() const;

signals:
    // The hour, the day or the month was chosen (also from code): the start
    // date as it is now.
    void dateChanged(const vra::ui::StartDateSelection& date);
    // The text of the year box changed (also from code): its text.
    void yearChanged(const QString& yearText);
    // An entry of the scenario and saved-game chooser was clicked, or chosen
    // from code; ChooseStartEntry copies its date.
    void startEntryChosen(int position);
    void matchFinishClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Catalogue& catalogue_;
    bool chooserChanged_ = false;
    bool scenarioListStale_ = true;
    int shownEntry_ = -1;     // the chooser's entry as the user last saw it
    int previousEntry_ = -1;  // the one before the last choice
    std::vector<SavedGameEntry> savedGames_;
    QGroupBox* fraStartDate;
    QLabel* lblHour;
    QComboBox* cmbHour;
    QLabel* lblDay;
    QComboBox* cmbDay;
    QLabel* lblMonth;
    QComboBox* cmbMonth;
    QLabel* lblYear;
    QComboBox* cmbYear;
    QLabel* lblScenarioStart;
    ScenarioComboBox* cmbScenarioStart;
    QCheckBox* chkLoadRecent;
    QPushButton* cmdMatchFinish;
};

}  // namespace vra::ui
