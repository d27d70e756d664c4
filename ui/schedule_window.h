// The "Research Schedule" window: which team should research what, in which
// order, so that the goals are all researched soonest, with the research slots
// of the country. Its own inputs are the number of slots, the goals, the
// technologies already researched (per country), the technologies with a
// blueprint and whether only the teams available at a step's start count; the
// country, start date and modifiers are the main window's, followed live.
// The schedule is computed on a thread of its own whenever an input changes (a
// newer input cancels the older computation) and shown as a chart with one
// row per slot and as a table of the steps in start order.
#pragma once

#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/schedule_store.h"
#include "research/schedule.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vra::platform {
class SettingsStore;
}

namespace vra::ui {

class ResearchSession;
class ScheduleChart;

// What a computation hands back, in the form the window shows it.
struct ScheduleAnswer {
    bool cancelled = false;           // a newer problem took over; nothing to show
    GameDate start;                   // the plan's start
    std::vector<ScheduleStep> steps;  // in start order
    std::optional<GameDate> finish;   // the last goal's finish
    int totalDays = 0;
    bool optimal = false;
    bool finishOptimal = false;
    int lowerBoundDays = 0;
    std::optional<ScheduleFailure> failure;  // why there is no schedule; none when there is one
    std::vector<ScheduleNote> notes;         // repeated goals ignored, cycles broken ...
    std::string json;                        // the object `research-assistant-cli schedule --json` prints
};

// Runs the schedule of the problem, as the command line does; `cancel` is
// polled by the search, which then gives up soon (the answer is marked
// cancelled).
ScheduleAnswer ComputeScheduleAnswer(const Catalogue& catalogue, const ScheduleProblem& problem,
                                     const std::atomic<bool>* cancel = nullptr);

class ScheduleWindow : public QWidget {
    Q_OBJECT

public:
    enum Column { kSlotColumn, kTechColumn, kTeamColumn, kStartColumn, kFinishColumn, kDaysColumn, kColumnCount };

    // A window of its own, owned by the main window; reads the stored inputs.
    ScheduleWindow(ResearchSession& session, platform::SettingsStore& store);
    ~ScheduleWindow() override;

    QSpinBox* spnSlots;
    QListWidget* lstGoals;
    QPushButton* cmdAddGoal;  // the main window's technology
    QPushButton* cmdRemoveGoal;
    QPushButton* cmdGoalUp;  // the chosen goal one place earlier
    QPushButton* cmdGoalDown;
    QListWidget* lstResearched;
    QPushButton* cmdMarkResearched;  // the main window's technology
    QPushButton* cmdUnmarkResearched;
    QListWidget* lstBlueprints;  // the schedule's technologies, checked: with a blueprint
    QCheckBox* chkOnlyAvailable;
    QLabel* lblSummary;
    QLabel* lblNotes;  // repeated goals ignored, researched goals dropped, loops broken
    QLabel* lblBusy;
    QProgressBar* prgBusy;
    ScheduleChart* chart;
    QTableWidget* tblSchedule;
    QPushButton* cmdCopy;
    QPushButton* cmdExportCsv;
    QPushButton* cmdSavePng;

    // --- inputs (each change is stored, recomputes the schedule and is one
    // edit of the session's undo history) ---
    // False when the id is already a goal or names no technology.
    bool AddGoal(int techId);
    // The commands Add Goal and Mark as Researched: the change, and what it
    // did (or that it was done already) in the main window's status bar,
    // with a word on how to see it while this window is closed.
    void AddGoalAndTell(int techId);
    void SetResearchedAndTell(int techId, bool researched);
    void RemoveGoal(int techId);
    // Moves the goal `places` places later (earlier when negative) in the goal order.
    void MoveGoal(int techId, int places);
    void SetResearched(int techId, bool researched);
    bool IsResearched(int techId);
    bool IsGoal(int techId) const;
    void SetBlueprint(int techId, bool withBlueprint);
    void SetSlots(int slotCount);
    void SetOnlyAvailable(bool on);
    const platform::ScheduleChoices& choices() const { return choices_; }
    // The researched technologies of the main window's country.
    const std::vector<int>& researched();

    // What a computation started now would be given: the main window's
    // country, start date and modifiers (its blueprint check box does not
    // apply: blueprints are per technology) with the schedule's own inputs, as
    // the command line builds it from its options, with the default budget.
    ScheduleProblem CurrentProblem();

    // --- the answer ---
    bool hasAnswer() const { return hasAnswer_; }
    const ScheduleAnswer& answer() const { return answer_; }
    // A computation is waiting or running.
    bool Computing() const;
    // Processes events until no computation is waiting or running; false at the time limit.
    bool WaitUntilIdle(int timeoutMs = 60000);

    // Selects step i's team and technology in the main window, as a user's
    // clicks would; a team the list does not show is told in the status bar.
    void SelectStepInMain(int stepIndex);

    // --- use ---
    QString PlainText() const;
    QString CsvText() const;
    bool ExportCsv(const QString& path, QString* error = nullptr) const;
    // The chart as a picture, under a title line (ChartTitle).
    bool SaveChartPng(const QString& path, QString* error = nullptr) const;
    // The country, the start, the finish and "optimal" or how far from the
    // best the schedule may be.
    QString ChartTitle() const;
    void CopyToClipboard() const;

    // The computation (tests replace it to hold one back).
    std::function<ScheduleAnswer(const Catalogue&, const ScheduleProblem&, const std::atomic<bool>*)> compute;
    // Shows a warning (tests replace it to capture the text).
    std::function<void(const QString&)> showWarning;
    // Asks for the name of a file to write; empty when cancelled (tests replace it).
    std::function<QString(const QString& caption, const QString& suggested, const QString& filter)> askSavePath;

signals:
    // A new answer is shown (also "no schedule" answers).
    void answerShown();

private:
    struct Run {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> cancel;
        quint64 generation = 0;
    };

    void BuildControls();
    void RequestCompute();
    void StartCompute();
    void OnAnswer(quint64 generation, ScheduleAnswer answer);
    void StopAll();
    void UpdateBusy();
    void ShowAnswer();
    void FillGoals();
    void FillResearched();
    void FillBlueprints();
    void StoreChoices();
    void StoreResearched(const QString& countryTag, const std::vector<int>& ids);
    // What an edit and its Undo set: the id at `index` of its list (-1: not
    // in the list), the researched technologies of a country (the one shown
    // or another), the number of slots, only-available.
    void PlaceGoal(int techId, int index);
    void PlaceResearched(const QString& countryTag, int techId, int index);
    void PlaceBlueprint(int techId, int index);
    void ApplySlots(int count);
    void ApplyOnlyAvailable(bool on);
    void RecordEdit(const QString& name, std::function<void(bool forward)> apply);
    QString TechText(int techId) const;
    static QString ClosedWindowHint();
    QString TeamText(int teamId) const;
    QString DateText(const GameDate& date) const;
    QString SummaryText() const;
    // What is proven of the finish: "optimal", "earliest possible finish", ...
    QString Proof() const;
    QStringList GoalsNotInGame() const;  // the goals the open game has no technology for
    QString PrerequisitesText(int techId) const;
    void AskAndExportCsv();
    void AskAndSavePng();
    void OnTableSelection();

    ResearchSession& session_;
    platform::SettingsStore& store_;
    platform::ScheduleChoices choices_;
    QString researchedTag_;  // the country researched_ belongs to
    std::vector<int> researched_;
    bool gameReady_ = false;
    bool requested_ = false;  // a computation waits for the event loop
    bool filling_ = false;    // lists filled from code
    bool haveProblem_ = false;
    ScheduleProblem lastProblem_;  // of the newest computation
    std::vector<std::unique_ptr<Run>> runs_;
    quint64 generation_ = 0;
    bool hasAnswer_ = false;
    ScheduleAnswer answer_;
};

// With goals stored, the schedule window is made at once (hidden), so that
// the start-up computes the schedule.
void MakeScheduleWindowForStoredGoals(ResearchSession& session, platform::SettingsStore& store);
// The main window's schedule window, nullptr while none has been made.
ScheduleWindow* FindScheduleWindow(const QWidget& mainWindow);
// The session's schedule window, made on first use.
ScheduleWindow* ScheduleWindowOf(ResearchSession& session, platform::SettingsStore& store);

}  // namespace vra::ui
