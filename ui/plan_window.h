// The "Research Plan" window: the chain of steps the player has added from
// the main window, each with its team, technology, start date, days and
// finish date under the modifiers it was added with (changing the main
// window's modifiers leaves the plan alone; "Recompute with current
// modifiers" gives every step the main window's). Steps can be removed (the
// Delete key too) and moved; the plan is saved in the store on every change,
// exported as CSV and copied to the clipboard as plain text.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "research/plan.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vra::platform {
class SettingsStore;
}

namespace vra::ui {

class ResearchSession;

class PlanWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, owned by the main window; reads the saved plan.
    PlanWindow(ResearchSession& session, platform::SettingsStore& store);

    QTableWidget* tblPlan;
    QLabel* lblNotice;
    // The plan's start date, with the main window's four selectors.
    QComboBox* cmbPlanHour;
    QComboBox* cmbPlanDay;
    QComboBox* cmbPlanMonth;
    QComboBox* cmbPlanYear;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QPushButton* cmdRemove;
    QPushButton* cmdRecompute;
    QPushButton* cmdExport;
    QPushButton* cmdCopy;

    // Appends the main window's team and technology, with its modifiers, when
    // it shows a result, then moves its start date to the finish date ("Match
    // Research Finished Date"). A technology the plan has already is added
    // again only when the user says so (askQuestion). Returns false (and
    // changes nothing) without a result or when the user declines.
    bool AddCurrentStep();
    // Every step takes the main window's modifiers (each keeps its own
    // blueprint check); the dates follow.
    void RecomputeWithCurrentModifiers();
    // The selected step (row) edits; every later date is recomputed at once.
    void RemoveStep(int row);
    // Removes it and says so in the main window's status bar (the Remove
    // button and the Delete key).
    void RemoveStepAndTell(int row);
    void MoveStepUp(int row);
    void MoveStepDown(int row);
    // Moves the plan's start (its first step's start); every date follows.
    // A year below 1850 or above 999999 is refused (false).
    bool SetPlanStart(const GameDate& start);
    // Each of these changes is one edit of the session's undo history.

    // Writes the plan as CSV (UTF-8) to the file; false with *error set when
    // it cannot be written (an existing file is then left untouched).
    bool ExportCsv(const QString& path, QString* error = nullptr) const;
    QString CsvText() const;
    QString PlainText() const;
    void CopyToClipboard() const;

    const vra::ResearchPlan& plan() const { return plan_; }
    const std::vector<vra::ScheduledStep>& schedule() const { return schedule_; }
    bool savedPlanDamaged() const { return damaged_; }

    // Recomputes every date and refills the table.
    void Refresh();

    // Shows a warning (tests replace it to capture the text).
    std::function<void(const QString&)> showWarning;
    // Asks for the CSV file's name; empty when cancelled (tests replace it).
    std::function<QString()> askCsvPath;
    // Asks a yes/no question; true for yes (tests replace it).
    std::function<bool(const QString&)> askQuestion;

private:
    void Save();
    void Changed(int selectRow);
    // Makes an edit of the plan and records it in the session's history:
    // `change(plan, forward)` makes it (forward) or takes it back, and gives
    // the row to select then. It keeps only what the edit changes.
    void MakeEdit(const QString& name, std::function<int(vra::ResearchPlan&, bool forward)> change);
    void ShowPlanStart();
    void OnPlanStartChosen();
    void AskAndExport();
    int SelectedRow() const;
    void UpdateButtons();

    ResearchSession& session_;
    platform::SettingsStore& store_;
    vra::ResearchPlan plan_;
    std::vector<vra::ScheduledStep> schedule_;
    bool damaged_ = false;
};

}  // namespace vra::ui
