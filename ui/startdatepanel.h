// The start-date panel: hour, day, month and year of the research start, the
// scenario and saved-game chooser and "Match Research Finished Date".
#pragma once

#include <QComboBox>
#include <QObject>
#include <QString>
#include <vector>

#include "gamedata/records.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vra::ui {

class frmMain;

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
    StartDatePanel(frmMain& main, QWidget* client);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnYearChanged();

    frmMain& main_;
    bool chooserChanged_ = false;
};

}  // namespace vra::ui
