// The start-date panel: hour, day, month and year of the research start, the
// scenario and saved-game chooser and "Match Research Finished Date".
#pragma once

#include <QComboBox>
#include <QObject>
#include <QString>
#include <vector>

#include "gamedata/catalogue.h"
#include "gamedata/records.h"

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

class StartDatePanel : public QObject {
    Q_OBJECT

public:
    StartDatePanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client);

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

    bool ScenarioListStale = true;
    std::vector<SavedGameEntry> SavedGames;

    QString YearText() const;
    void SetYearText(const QString& text);
    void FillHourAndDayLists();
    // Empties the lists the start-up fills (before reading another folder).
    void ClearLists();
    void FillMonthList();
    // Scenario names, then the saved games listed afresh (newest first).
    void FillStartList();
    // The chooser's Click: copies the chosen entry's date into the date controls.
    void ChooseStartEntry(int position);

signals:
    // The hour, the day or the month was chosen (also from code).
    void dateChanged();
    // The text of the year box changed (also from code).
    void yearChanged();
    // An entry of the scenario and saved-game chooser was clicked, or chosen
    // from code; ChooseStartEntry copies its date.
    void startEntryChosen(int position);
    void matchFinishClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Catalogue& catalogue_;
    bool chooserChanged_ = false;
};

}  // namespace vra::ui
