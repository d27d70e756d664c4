/*
 * Runs the research schedule window: the user's choices and each country's researched list live in
 * the settings store, and CurrentProblem joins them with the main window's country, date and
 * modifiers. Every input change goes through a Place or Apply method that stores, refills its list
 * and calls RequestCompute, and is recorded on the session's undo history with a function that
 * replays it forward or back. RequestCompute folds a burst of changes into one StartCompute, which
 * runs the search on a worker thread tagged with a generation and a cancel flag. OnAnswer joins
 * that thread and shows only the newest uncancelled answer as table, chart and summary.
 */
#include "ui/schedule_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "formats/schedule_json.h"
#include "gamedata/catalogue.h"
#include "gamedata/game_folder.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "research/calendar.h"
#include "research/finish_date.h"
#include "research/plan.h"
#include "ui/core_wording.h"
#include "ui/edit_history.h"
#include "ui/game_text.h"
#include "ui/keyboard_use.h"
#include "ui/research_session.h"
#include "ui/save_file_names.h"
#include "ui/schedule_chart.h"

namespace vra::ui {

namespace {

QString Title() { return QCoreApplication::translate("ScheduleWindow", "Research Schedule"); }
// Each list item keeps its technology id under this role; the remove, move, unmark and blueprint
// handlers read it back.
constexpr int kIdRole = Qt::UserRole;

// A table cell that can be selected but not edited; numbers are right-aligned.
QTableWidgetItem* Cell(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Erases every copy of the id, so a list never keeps a duplicate after a removal.
void Remove(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// The position of the id in the list, -1 when it is not there.
int IndexOf(const std::vector<int>& ids, int id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}
// Puts the id at `index` (-1: takes it out); false when the list stays as it was.
bool Place(std::vector<int>& ids, int id, int index) {
    // Already at that place, or already absent when index is -1: nothing changes, and callers skip
    // storing, refilling and recomputing.
    if (IndexOf(ids, id) == index) return false;
    Remove(ids, id);
    // The index is clamped to the list after the removal: placing 9 at index 10 in {4,5,6} inserts
    // at min(10,3)=3, giving {4,5,6,9}.
    if (index >= 0) ids.insert(ids.begin() + std::min(index, static_cast<int>(ids.size())), id);
    return true;
}

// The tech browser's category position of a technology (its colour in the chart), -1 when none.
int CategoryPosition(const ResearchSession& main, const TechEntry& tech) {
    // The category names are converted to the game's encoding and compared without case; the first
    // match gives the position.
    const QStringList categories = main.CategoryNames();
    for (int i = 0; i < categories.size(); ++i)
        if (EqualsNoCase(ToGame(categories[i]), tech.Category)) return i;
    return -1;
}

}  // namespace

// Copies the core's result into the window's answer: finish, total, proof fields and lower bound
// only when there is a schedule, the failure otherwise; start, steps, notes and JSON in both
// cases. As the default compute it runs on the worker thread, so it touches no widget.
ScheduleAnswer ComputeScheduleAnswer(const Catalogue& catalogue, const ScheduleProblem& problem,
                                     const std::atomic<bool>* cancel) {
    const ScheduleResult r = ComputeSchedule(catalogue, problem, cancel);
    ScheduleAnswer a;
    a.cancelled = r.cancelled;
    a.start = r.start;
    a.steps = r.steps;
    if (r.HasSchedule()) {
        a.finish = r.finish;
        a.totalDays = r.totalDays;
        a.optimal = r.optimal;
        a.finishOptimal = r.finishOptimal;
        a.lowerBoundDays = r.lowerBoundDays.value_or(0);
    } else {
        a.failure = r.failure;
    }
    a.notes = r.notes;
    a.json = ScheduleJson(r).dump();
    return a;
}

ScheduleWindow::ScheduleWindow(ResearchSession& session, platform::SettingsStore& store)
    : QWidget(session.window(), Qt::Window), session_(session), store_(store) {
    setWindowTitle(Title());
    setObjectName(QStringLiteral("frmSchedule"));
    // compute, showWarning and askSavePath are replaceable members; these defaults run the core,
    // show a message box, and ask for a save path under the home folder.
    compute = [](const Catalogue& c, const ScheduleProblem& p, const std::atomic<bool>* cancel) {
        return ComputeScheduleAnswer(c, p, cancel);
    };
    showWarning = [this](const QString& text) { QMessageBox::warning(this, Title(), text); };
    askSavePath = [this](const QString& caption, const QString& suggested, const QString& filter) {
        return AskSaveFileName(this, caption, QDir::homePath() + QLatin1Char('/') + suggested, filter);
    };

    // Read before BuildControls, which sets the slot spin box and the check box from these
    // choices.
    choices_ = platform::ReadScheduleChoices(store_);
    BuildControls();
    // Created once the main window has read a game, or before its start-up.
    gameReady_ = !session_.catalogue().Folder.Root().empty();

    // Closing the main window cancels a computation at once; the program
    // ends without waiting for it.
    connect(&session_, &ResearchSession::closing, this, [this] {
        // Only the flags are set, which the search polls; joining is left to OnAnswer or StopAll.
        for (auto& run : runs_) run->cancel->store(true);
    });
    connect(&session_, &ResearchSession::gameUnloading, this, [this] {
        gameReady_ = false;
        // StopAll joins every thread and raises the generation, so no answer computed for the old
        // catalogue is shown.
        StopAll();
    });
    connect(&session_, &ResearchSession::gameLoaded, this, [this] {
        gameReady_ = true;
        haveProblem_ = false;  // the same inputs name other things in another folder
        // An empty tag makes the next researched() call reread the country's list from the store
        // and refill the widget.
        researchedTag_.clear();
        // The goals' names, italics and tooltips depend on the catalogue, so the list is refilled
        // for the new game.
        FillGoals();
        RequestCompute();
    });
    // The country, the start date and the modifiers: every change of them
    // recalculates the main window's result.
    connect(&session_, &ResearchSession::resultRecalculated, this, [this] { RequestCompute(); });
    connect(&session_, &ResearchSession::countryChanged, this, [this] { RequestCompute(); });

    // The first computation; StartCompute returns early while no game is ready.
    FillGoals();
    RequestCompute();
}

// Every worker thread's lambda captures this, so all are cancelled and joined before the window
// goes.
ScheduleWindow::~ScheduleWindow() { StopAll(); }

void ScheduleWindow::BuildControls() {
    spnSlots = new QSpinBox(this);
    spnSlots->setObjectName(QStringLiteral("spnSlots"));
    // The same bounds SetSlots clamps to.
    spnSlots->setRange(platform::kMinScheduleSlots, platform::kMaxScheduleSlots);
    spnSlots->setValue(choices_.slotCount);
    spnSlots->setKeyboardTracking(false);  // a typed number counts once finished
    auto* lblSlots = new QLabel(tr("Research &slots:"), this);
    lblSlots->setBuddy(spnSlots);

    lstGoals = new QListWidget(this);
    lstGoals->setObjectName(QStringLiteral("lstGoals"));
    cmdAddGoal = new QPushButton(tr("A&dd Current"), this);
    cmdAddGoal->setToolTip(tr("Adds the technology shown in the main window (Plan > Add Goal, Ctrl+G)"));
    cmdRemoveGoal = new QPushButton(tr("&Remove"), this);
    cmdGoalUp = new QPushButton(tr("Move &Up"), this);
    cmdGoalUp->setObjectName(QStringLiteral("cmdGoalUp"));
    cmdGoalDown = new QPushButton(tr("Move Do&wn"), this);
    cmdGoalDown->setObjectName(QStringLiteral("cmdGoalDown"));

    lstResearched = new QListWidget(this);
    lstResearched->setObjectName(QStringLiteral("lstResearched"));
    cmdMarkResearched = new QPushButton(tr("&Mark Current"), this);
    cmdMarkResearched->setToolTip(tr("Marks the technology shown in the main window as researched"));
    cmdUnmarkResearched = new QPushButton(tr("U&nmark"), this);

    lstBlueprints = new QListWidget(this);
    lstBlueprints->setObjectName(QStringLiteral("lstBlueprints"));
    chkOnlyAvailable = new QCheckBox(tr("Only teams a&vailable at the step's start"), this);
    chkOnlyAvailable->setObjectName(QStringLiteral("chkOnlyAvailable"));
    chkOnlyAvailable->setChecked(choices_.onlyAvailable);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = lblSummary->font();
    bold.setBold(true);
    lblSummary->setFont(bold);
    lblNotes = new QLabel(this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setWordWrap(true);
    lblNotes->setVisible(false);
    lblBusy = new QLabel(tr("Computing..."), this);
    prgBusy = new QProgressBar(this);
    // A range of 0..0 turns the bar into a busy indicator with no progress value.
    prgBusy->setRange(0, 0);
    prgBusy->setMaximumWidth(120);
    prgBusy->setTextVisible(false);
    lblBusy->setVisible(false);
    prgBusy->setVisible(false);

    chart = new ScheduleChart(this);
    chart->setObjectName(QStringLiteral("chtSchedule"));
    chart->setAccessibleName(tr("Schedule chart"));
    tblSchedule = new QTableWidget(0, kColumnCount, this);
    tblSchedule->setObjectName(QStringLiteral("tblSchedule"));
    tblSchedule->setHorizontalHeaderLabels(
        {tr("Slot"), tr("Technology"), tr("Team"), tr("Start"), tr("Finish"), tr("Days")});
    tblSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSchedule->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSchedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSchedule->verticalHeader()->setVisible(false);
    QHeaderView* header = tblSchedule->horizontalHeader();
    for (int c = 0; c < kColumnCount; ++c) header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kTechColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kTeamColumn, QHeaderView::Stretch);

    cmdCopy = new QPushButton(tr("&Copy as Text"), this);
    cmdExportCsv = new QPushButton(tr("&Export CSV..."), this);
    cmdSavePng = new QPushButton(tr("Save Chart as &PNG..."), this);
    auto* cmdClose = new QPushButton(tr("Close"), this);

    // Inputs on the left, the answer on the right.
    auto* inputs = new QVBoxLayout;
    auto* slotsRow = new QHBoxLayout;
    slotsRow->addWidget(lblSlots);
    slotsRow->addWidget(spnSlots);
    slotsRow->addStretch();
    inputs->addLayout(slotsRow);
    // A titled box around a list with an optional row of two buttons; a null first button leaves
    // the row out, as for the blueprint list, whose entries are checked directly.
    auto group = [this](const QString& title, QListWidget* list, QPushButton* a, QPushButton* b) {
        auto* box = new QGroupBox(title, this);
        auto* v = new QVBoxLayout(box);
        v->addWidget(list);
        if (a) {
            auto* row = new QHBoxLayout;
            row->addWidget(a);
            row->addWidget(b);
            v->addLayout(row);
        }
        return box;
    };
    auto* goals = group(tr("&Goals"), lstGoals, cmdAddGoal, cmdRemoveGoal);
    auto* order = new QHBoxLayout;
    order->addWidget(cmdGoalUp);
    order->addWidget(cmdGoalDown);
    // The goal box's layout is the QVBoxLayout the lambda made, so the cast holds; the Up and Down
    // row goes under Add and Remove.
    static_cast<QVBoxLayout*>(goals->layout())->addLayout(order);
    // Stretch factors 3:2:2 give the goal list the most height.
    inputs->addWidget(goals, 3);
    inputs->addWidget(group(tr("Alread&y researched"), lstResearched, cmdMarkResearched, cmdUnmarkResearched), 2);
    inputs->addWidget(group(tr("With a &blueprint"), lstBlueprints, nullptr, nullptr), 2);
    inputs->addWidget(chkOnlyAvailable);
    auto* inputPane = new QWidget(this);
    inputPane->setLayout(inputs);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputPane->setMinimumWidth(220);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(lblSummary, 1);
    statusRow->addWidget(lblBusy);
    statusRow->addWidget(prgBusy);
    auto* answerSplit = new QSplitter(Qt::Vertical, this);
    answerSplit->addWidget(chart);
    answerSplit->addWidget(tblSchedule);
    answerSplit->setStretchFactor(0, 3);
    answerSplit->setStretchFactor(1, 2);
    answerSplit->setChildrenCollapsible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdExportCsv);
    buttons->addWidget(cmdSavePng);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* answerPane = new QWidget(this);
    auto* answerLayout = new QVBoxLayout(answerPane);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addLayout(statusRow);
    answerLayout->addWidget(lblNotes);
    answerLayout->addWidget(answerSplit, 1);
    answerLayout->addLayout(buttons);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(inputPane);
    split->addWidget(answerPane);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(1000, 640);

    // filling_ skips changes made while the window fills its own widgets; ApplySlots and
    // ApplyOnlyAvailable block the signals instead, so undo and redo do not record again.
    connect(spnSlots, &QSpinBox::valueChanged, this, [this](int n) {
        if (!filling_) SetSlots(n);
    });
    connect(chkOnlyAvailable, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_) SetOnlyAvailable(on);
    });
    connect(cmdAddGoal, &QPushButton::clicked, this, [this] {
        // Acts only when the main window shows a technology at a position above zero; the id is
        // read from the catalogue at that position.
        if (session_.CurrentTechPosition() > 0)
            AddGoalAndTell(session_.catalogue().TechIdAt(session_.CurrentTechPosition()));
    });
    connect(cmdRemoveGoal, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = lstGoals->currentItem()) RemoveGoal(item->data(kIdRole).toInt());
    });
    // One handler per direction: Up moves the chosen goal one place earlier (-1), Down one place
    // later (+1).
    for (auto [button, places] : {std::pair{cmdGoalUp, -1}, std::pair{cmdGoalDown, 1}}) {
        connect(button, &QPushButton::clicked, this, [this, places] {
            if (QListWidgetItem* item = lstGoals->currentItem()) MoveGoal(item->data(kIdRole).toInt(), places);
        });
    }
    connect(cmdMarkResearched, &QPushButton::clicked, this, [this] {
        if (session_.CurrentTechPosition() > 0)
            SetResearchedAndTell(session_.catalogue().TechIdAt(session_.CurrentTechPosition()), true);
    });
    connect(cmdUnmarkResearched, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = lstResearched->currentItem()) SetResearched(item->data(kIdRole).toInt(), false);
    });
    // Every change to an item reaches this handler, including the check states set while filling;
    // filling_ keeps those from becoming edits.
    connect(lstBlueprints, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_) SetBlueprint(item->data(kIdRole).toInt(), item->checkState() == Qt::Checked);
    });
    // The blocker keeps the row selection from going through OnTableSelection; SelectStepInMain
    // selects the bar itself.
    connect(chart, &ScheduleChart::barActivated, this, [this](int i) {
        {
            const QSignalBlocker block(tblSchedule);
            tblSchedule->selectRow(i);
        }
        SelectStepInMain(i);
    });
    connect(tblSchedule, &QTableWidget::itemSelectionChanged, this, [this] { OnTableSelection(); });
    // Activation (a double click or Enter on a row) shows that step's team and technology in the
    // main window.
    connect(tblSchedule, &QTableWidget::cellActivated, this, [this](int row, int) { SelectStepInMain(row); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] {
        CopyToClipboard();
        // The step count picks the singular or plural sentence.
        const int n = static_cast<int>(answer_.steps.size());
        session_.ShowStatus(n == 1 ? tr("Copied the research schedule as text (1 step).")
                                   : tr("Copied the research schedule as text (%1 steps).").arg(n));
    });
    connect(cmdExportCsv, &QPushButton::clicked, this, [this] { AskAndExportCsv(); });
    connect(cmdSavePng, &QPushButton::clicked, this, [this] { AskAndSavePng(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Delete takes the chosen goal, or the chosen researched technology, off its list.
    auto* deleteGoal = new QShortcut(QKeySequence::Delete, lstGoals, nullptr, nullptr, Qt::WidgetShortcut);
    // Delete clicks the button, so it takes the same path as the button, undo record included.
    connect(deleteGoal, &QShortcut::activated, cmdRemoveGoal, &QPushButton::click);
    auto* deleteResearched = new QShortcut(QKeySequence::Delete, lstResearched, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteResearched, &QShortcut::activated, cmdUnmarkResearched, &QPushButton::click);
    CloseOnEscape(this);
}

// --- inputs ---

void ScheduleWindow::RecordEdit(const QString& name, std::function<void(bool)> apply) {
    // Each apply function given here is called with forward true to redo and false to undo;
    // callers have already applied the change themselves.
    vra::ui::RecordEdit(session_.history(), name, std::move(apply));
}

bool ScheduleWindow::AddGoal(int techId) {
    // Rejects id 0, a goal already listed and an id this game lacks, so a goal is listed once.
    if (techId == 0 || Contains(choices_.goals, techId) || !TechPositionOfId(session_.catalogue(), techId))
        return false;
    // A new goal goes at the end; the index is kept so redo puts it back in the same place.
    const int index = static_cast<int>(choices_.goals.size());
    PlaceGoal(techId, index);
    RecordEdit(tr("Add Goal %1").arg(TechText(techId)),
               [this, techId, index](bool forward) { PlaceGoal(techId, forward ? index : -1); });
    return true;
}

void ScheduleWindow::RemoveGoal(int techId) {
    // The old index is captured so undo reinserts the goal where it was rather than at the end.
    const int index = IndexOf(choices_.goals, techId);
    if (index < 0) return;
    PlaceGoal(techId, -1);
    RecordEdit(tr("Remove Goal %1").arg(TechText(techId)),
               [this, techId, index](bool forward) { PlaceGoal(techId, forward ? -1 : index); });
}

void ScheduleWindow::MoveGoal(int techId, int places) {
    const int index = IndexOf(choices_.goals, techId);
    const int to = index + places;
    // Nothing happens at either end: with goals {A,B,C}, moving A up gives to = -1 and moving C
    // down gives to = 3, both out of range.
    if (index < 0 || places == 0 || to < 0 || to >= static_cast<int>(choices_.goals.size())) return;
    PlaceGoal(techId, to);
    RecordEdit((places < 0 ? tr("Move Goal %1 Up") : tr("Move Goal %1 Down")).arg(TechText(techId)),
               [this, techId, index, to](bool forward) { PlaceGoal(techId, forward ? to : index); });
}

// Every goal edit, and its undo and redo, changes the list here, so storing, refilling and
// recomputing follow each time.
void ScheduleWindow::PlaceGoal(int techId, int index) {
    // Read before FillGoals clears the list.
    const int row = lstGoals->currentRow();
    if (!Place(choices_.goals, techId, index)) return;
    StoreChoices();
    FillGoals();
    // A placed goal becomes the chosen row; after a removal the same row stays chosen, clamped to
    // the last: removing C from {A,B,C} at row 2 chooses row min(2,1)=1, and an emptied list
    // chooses none (-1).
    lstGoals->setCurrentRow(index >= 0 ? index : std::min(row, lstGoals->count() - 1));
    RequestCompute();
}

// The answers of the commands, in the main window's status bar: the
// schedule window may be closed, so its lists do not show what was done.
void ScheduleWindow::AddGoalAndTell(int techId) {
    const QString tech = TechText(techId);
    QString text;
    // A goal already listed is reported without an edit; a false from AddGoal otherwise means an
    // id this game lacks, which says nothing.
    if (IsGoal(techId)) {
        text = tr("%1 is already a goal of the research schedule.").arg(tech);
    } else if (AddGoal(techId)) {
        text = tr("Added %1 to the goals of the research schedule.").arg(tech);
    } else {
        return;  // no technology of this game
    }
    // The hint tells where the change went when this window is hidden.
    if (!isVisible()) text += QLatin1Char(' ') + ClosedWindowHint();
    session_.ShowStatus(text);
}

void ScheduleWindow::SetResearchedAndTell(int techId, bool on) {
    // A technology this game lacks is ignored without a message.
    if (!TechPositionOfId(session_.catalogue(), techId)) return;
    const QString tech = TechText(techId);
    const QString country = session_.SelectedCountryTag();
    QString text;
    // A request that already holds is reported without an edit.
    if (IsResearched(techId) == on) {
        text = on ? tr("%1 is already marked as researched by %2.").arg(tech, country)
                  : tr("%1 is not marked as researched by %2.").arg(tech, country);
    } else {
        SetResearched(techId, on);
        if (IsResearched(techId) != on) return;  // no country chosen
        text = on ? tr("Marked %1 as researched by %2.").arg(tech, country)
                  : tr("%1 is no longer marked as researched by %2.").arg(tech, country);
    }
    if (!isVisible()) text += QLatin1Char(' ') + ClosedWindowHint();
    session_.ShowStatus(text);
}

QString ScheduleWindow::ClosedWindowHint() {
    return tr("The schedule window is closed: Plan > Research Schedule... shows it.");
}

// The list follows the main window's country lazily: when the selected tag differs from the one
// last read, the list is reread from the store and the widget refilled. Callers go through this
// rather than researched_ for that reason, which is why it is not const.
const std::vector<int>& ScheduleWindow::researched() {
    const QString tag = session_.SelectedCountryTag();
    if (tag != researchedTag_) {
        researchedTag_ = tag;
        researched_ = platform::ReadResearched(store_, tag);
        FillResearched();
    }
    return researched_;
}

bool ScheduleWindow::IsResearched(int techId) { return Contains(researched(), techId); }

bool ScheduleWindow::IsGoal(int techId) const { return Contains(choices_.goals, techId); }

void ScheduleWindow::SetResearched(int techId, bool on) {
    researched();  // the country's list, read when the country changed
    // No change without a country (empty tag) or when the mark already matches the request.
    if (techId == 0 || researchedTag_.isEmpty() || Contains(researched_, techId) == on) return;
    // Undo puts it back in that country's list, whichever country is shown then.
    const QString tag = researchedTag_;
    // Marking appends at the end and unmarking is index -1; before keeps the old place so undo
    // restores the order.
    const int before = IndexOf(researched_, techId);
    const int after = on ? static_cast<int>(researched_.size()) : -1;
    PlaceResearched(tag, techId, after);
    RecordEdit(
        (on ? tr("Mark %1 as Researched") : tr("Unmark %1")).arg(TechText(techId)),
        [this, tag, techId, before, after](bool forward) { PlaceResearched(tag, techId, forward ? after : before); });
}

void ScheduleWindow::PlaceResearched(const QString& countryTag, int techId, int index) {
    // Brings researchedTag_ up to the shown country before the comparison.
    researched();
    if (countryTag != researchedTag_) {
        // Another country's list than the one shown: changed in the store only.
        std::vector<int> ids = platform::ReadResearched(store_, countryTag);
        // Only the store changes: the widget and the problem belong to the shown country.
        if (Place(ids, techId, index)) StoreResearched(countryTag, ids);
        return;
    }
    // The shown country's list: stored, shown and recomputed.
    if (!Place(researched_, techId, index)) return;
    StoreResearched(researchedTag_, researched_);
    FillResearched();
    RequestCompute();
}

void ScheduleWindow::SetBlueprint(int techId, bool on) {
    // No change for id 0 or when the blueprint state already matches.
    if (techId == 0 || Contains(choices_.blueprints, techId) == on) return;
    const int before = IndexOf(choices_.blueprints, techId);
    const int after = on ? static_cast<int>(choices_.blueprints.size()) : -1;
    // As with the researched list, after is the end or -1 and before keeps the old place for undo.
    PlaceBlueprint(techId, after);
    RecordEdit((on ? tr("Blueprint for %1") : tr("No Blueprint for %1")).arg(TechText(techId)),
               [this, techId, before, after](bool forward) { PlaceBlueprint(techId, forward ? after : before); });
}

void ScheduleWindow::PlaceBlueprint(int techId, int index) {
    if (!Place(choices_.blueprints, techId, index)) return;
    StoreChoices();
    // The entry's check follows (the list is not refilled: a click on it may be what got here).
    filling_ = true;
    for (int row = 0; row < lstBlueprints->count(); ++row) {
        QListWidgetItem* item = lstBlueprints->item(row);
        if (item->data(kIdRole).toInt() == techId) item->setCheckState(index >= 0 ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    RequestCompute();
}

void ScheduleWindow::SetSlots(int count) {
    // A value outside the platform's range is clamped before it is applied or recorded.
    count = std::clamp(count, platform::kMinScheduleSlots, platform::kMaxScheduleSlots);
    const int before = choices_.slotCount;
    // Applied even when unchanged, so the spin box shows the clamped value; only a real change is
    // recorded.
    ApplySlots(count);
    if (before == count) return;
    RecordEdit(tr("Set Research Slots to %1").arg(count),
               [this, before, count](bool forward) { ApplySlots(forward ? count : before); });
}

void ScheduleWindow::ApplySlots(int count) {
    // The blocker keeps setValue from calling SetSlots again, which during undo would record a new
    // edit.
    if (spnSlots->value() != count) {
        const QSignalBlocker block(spnSlots);
        spnSlots->setValue(count);
    }
    if (choices_.slotCount == count) return;
    choices_.slotCount = count;
    StoreChoices();
    RequestCompute();
}

void ScheduleWindow::SetOnlyAvailable(bool on) {
    const bool before = choices_.onlyAvailable;
    ApplyOnlyAvailable(on);
    if (before == on) return;
    // A recorded edit always changed the value, so !on is the value it had before.
    RecordEdit(on ? tr("Only Teams Available at a Step's Start") : tr("Every Team at a Step's Start"),
               [this, on](bool forward) { ApplyOnlyAvailable(forward ? on : !on); });
}

void ScheduleWindow::ApplyOnlyAvailable(bool on) {
    if (chkOnlyAvailable->isChecked() != on) {
        const QSignalBlocker block(chkOnlyAvailable);
        chkOnlyAvailable->setChecked(on);
    }
    if (choices_.onlyAvailable == on) return;
    choices_.onlyAvailable = on;
    StoreChoices();
    RequestCompute();
}

void ScheduleWindow::StoreChoices() {
    // A failed write keeps the choices in memory for this window and warns, if a warning function
    // is set.
    if (!platform::WriteScheduleChoices(store_, choices_) && showWarning) {
        showWarning(tr("The schedule's goals could not be saved to \"%1\". They stay in this window.")
                        .arg(QDir::toNativeSeparators(store_.FilePath())));
    }
}

void ScheduleWindow::StoreResearched(const QString& countryTag, const std::vector<int>& ids) {
    if (!platform::WriteResearched(store_, countryTag, ids) && showWarning) {
        showWarning(tr("The researched technologies could not be saved to \"%1\". They stay in this window.")
                        .arg(QDir::toNativeSeparators(store_.FilePath())));
    }
}

QString ScheduleWindow::TechText(int techId) const {
    const int position = TechPositionOfId(session_.catalogue(), techId);
    // A position of 0 means the catalogue has no such id; the text then names the id.
    if (!position) return tr("technology %1 (not in this game)").arg(techId);
    return FromGame(session_.catalogue().TechAt(position).Name);
}

QString ScheduleWindow::PrerequisitesText(int techId) const {
    const int position = TechPositionOfId(session_.catalogue(), techId);
    if (!position) return tr("This game has no technology %1.").arg(techId);
    // The whole `required` list, in the game file's order.
    QStringList names;
    for (int id : session_.catalogue().TechAt(position).RequiredIds) {
        const int required = TechPositionOfId(session_.catalogue(), id);
        // Each required id gets its name and id, or a note when this game lacks it.
        names << (required ? tr("%1 (%2)", "a technology's name and id")
                                 .arg(FromGame(session_.catalogue().TechAt(required).Name))
                                 .arg(id)
                           : tr("%1 (not a technology of this game)").arg(id));
    }
    if (names.isEmpty()) return tr("Requires no other technology.");
    return tr("Requires: %1").arg(names.join(QStringLiteral(", ")));
}

QString ScheduleWindow::TeamText(int teamId) const {
    const int position = TeamPositionOfId(session_.catalogue(), teamId);
    if (!position) return tr("team %1").arg(teamId);
    return FromGame(session_.catalogue().TeamAt(position).Name);
}

QString ScheduleWindow::DateText(const GameDate& date) const {
    return CoreWording::Date(date, session_.MonthNamesShown());
}

void ScheduleWindow::FillGoals() {
    // The blocker keeps clear and refill from firing the list's signals.
    const QSignalBlocker block(lstGoals);
    const int row = lstGoals->currentRow();
    lstGoals->clear();
    for (int id : choices_.goals) {
        auto* item = new QListWidgetItem(TechText(id), lstGoals);
        item->setData(kIdRole, id);
        item->setToolTip(PrerequisitesText(id));
        // Goals this game lacks stay listed, in italics; CurrentProblem leaves them out.
        if (!TechPositionOfId(session_.catalogue(), id)) {
            QFont italic = item->font();
            italic.setItalic(true);
            item->setFont(italic);
        }
    }
    // The chosen row is kept only while it still exists.
    if (row >= 0 && row < lstGoals->count()) lstGoals->setCurrentRow(row);
}

void ScheduleWindow::FillResearched() {
    const QSignalBlocker block(lstResearched);
    const int row = lstResearched->currentRow();
    lstResearched->clear();
    for (int id : researched_) {
        auto* item = new QListWidgetItem(TechText(id), lstResearched);
        item->setData(kIdRole, id);
    }
    // Unlike FillGoals, a row past the end is clamped to the last item, so unmarking the last
    // entry chooses the one before it.
    if (row >= 0) lstResearched->setCurrentRow(std::min(row, lstResearched->count() - 1));
}

void ScheduleWindow::FillBlueprints() {
    // The schedule's technologies: its steps, and the goals while there is no schedule.
    std::vector<int> ids;
    // Ids in step order, then any goal not yet listed, each once; lastProblem_ holds only goals
    // this game has.
    for (const ScheduleStep& s : answer_.steps)
        if (!Contains(ids, s.techId)) ids.push_back(s.techId);
    for (int id : lastProblem_.goalIds)
        if (!Contains(ids, id)) ids.push_back(id);
    // filling_ rather than a signal blocker: the itemChanged handler sees the check states set
    // here and ignores them.
    filling_ = true;
    const int row = lstBlueprints->currentRow();
    lstBlueprints->clear();
    for (int id : ids) {
        auto* item = new QListWidgetItem(TechText(id), lstBlueprints);
        item->setData(kIdRole, id);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The check follows the stored choice, which may name technologies no longer in the
        // schedule.
        item->setCheckState(Contains(choices_.blueprints, id) ? Qt::Checked : Qt::Unchecked);
    }
    if (row >= 0 && row < lstBlueprints->count()) lstBlueprints->setCurrentRow(row);
    filling_ = false;
}

// Built the same way as ScheduleProblemOf: one-based day and month from list positions and the
// blueprint check box cleared.
ScheduleProblem ScheduleWindow::CurrentProblem() {
    ScheduleProblem p;
    const RecalcInputs in = session_.CurrentInputs();
    // The tag is converted to the game's encoding, as the catalogue writes it.
    p.countryTag = ToGame(session_.SelectedCountryTag());
    p.modifiers = in.modifiers;
    p.modifiers.blueprint = false;
    p.day = in.dayPosition + 1;
    p.month = in.monthPosition + 1;
    p.yearText = in.yearText;
    p.slotCount = choices_.slotCount;
    // Goals this game has no technology for are kept, but not scheduled.
    for (int id : choices_.goals)
        if (TechPositionOfId(session_.catalogue(), id)) p.goalIds.push_back(id);
    // May reread and refill the researched list when the country has changed.
    p.knownIds = researched();
    p.blueprintTechIds = choices_.blueprints;
    p.onlyAvailable = choices_.onlyAvailable;
    return p;
}

// --- computing ---

void ScheduleWindow::RequestCompute() {
    // A StartCompute is already queued; it reads every input when it runs, so later changes in the
    // same burst need no second call.
    if (requested_) return;
    requested_ = true;
    // Computing counts the pending request, so the busy indicator shows at once.
    UpdateBusy();
    // Once the event handler that changed an input has finished: a burst of
    // changes (a typed year, a new country's team list) starts one computation.
    QTimer::singleShot(0, this, [this] { StartCompute(); });
}

void ScheduleWindow::StartCompute() {
    requested_ = false;
    // Without a game nothing runs; the busy indicator is turned off.
    if (!gameReady_) {
        UpdateBusy();
        return;
    }
    const ScheduleProblem problem = CurrentProblem();
    // haveProblem_ is false after a new game or StopAll, which forces a run even for the same
    // inputs.
    if (haveProblem_ && problem == lastProblem_) {
        // The same problem; the goal list may still have changed (a goal
        // this game lacks added or removed), which the header counts.
        if (hasAnswer_) {
            // The summary counts goals this game lacks, which the problem leaves out, so it is
            // redrawn.
            lblSummary->setText(SummaryText());
            if (answer_.steps.empty()) chart->SetMessage(lblSummary->text());
        }
        UpdateBusy();
        return;
    }
    haveProblem_ = true;
    lastProblem_ = problem;
    // Older runs are told to stop; their answers arrive with an older generation and are dropped
    // in OnAnswer.
    for (auto& run : runs_) run->cancel->store(true);
    // The run's tag, compared with generation_ when its answer arrives.
    const quint64 generation = ++generation_;
    if (problem.goalIds.empty()) {
        // Nothing to compute: an empty answer at once.
        ScheduleAnswer none;
        // An empty answer still carries the start, which the chart uses for its axis.
        none.start = ScheduleStart(problem);
        // Called directly: no thread is started, so nothing is added to runs_.
        OnAnswer(generation, std::move(none));
        return;
    }
    auto run = std::make_unique<Run>();
    run->generation = generation;
    // Shared, so the worker keeps the flag alive after its Run entry is erased.
    run->cancel = std::make_shared<std::atomic<bool>>(false);
    // The lambda copies the problem and the compute function and keeps a pointer to the catalogue;
    // StopAll, called on gameUnloading, joins every thread.
    run->thread = std::thread([this, fn = compute, catalogue = &session_.catalogue(), problem, cancel = run->cancel,
                               generation] {
        ScheduleAnswer answer = fn(*catalogue, problem, cancel.get());
        // A flag set after the search returned still marks the answer cancelled.
        if (cancel->load()) answer.cancelled = true;
        // The answer is handed to the window's thread with a queued call; OnAnswer runs there and
        // joins this thread.
        QMetaObject::invokeMethod(
            this, [this, generation, answer = std::move(answer)]() mutable { OnAnswer(generation, std::move(answer)); },
            Qt::QueuedConnection);
    });
    runs_.push_back(std::move(run));
    UpdateBusy();
}

void ScheduleWindow::OnAnswer(quint64 generation, ScheduleAnswer answer) {
    // Finds the finished run and joins its thread, which has only its queued call left to finish.
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
        if ((*it)->generation == generation) {
            if ((*it)->thread.joinable()) (*it)->thread.join();
            runs_.erase(it);
            break;
        }
    }
    // Only the newest computation's answer is shown.
    if (generation == generation_ && !answer.cancelled) {
        answer_ = std::move(answer);
        hasAnswer_ = true;
        ShowAnswer();
        // Emitted only when an answer is shown, not for dropped or cancelled ones.
        emit answerShown();
    }
    UpdateBusy();
}

void ScheduleWindow::StopAll() {
    for (auto& run : runs_) run->cancel->store(true);
    for (auto& run : runs_)
        if (run->thread.joinable()) run->thread.join();
    runs_.clear();
    ++generation_;  // answers already on their way are not shown
    // The next StartCompute then computes even when the inputs match the last problem.
    haveProblem_ = false;
    UpdateBusy();
}

bool ScheduleWindow::Computing() const {
    // A pending request, or a run of the current generation; cancelled older runs still in runs_
    // do not count.
    if (requested_) return true;
    for (const auto& run : runs_)
        if (run->generation == generation_) return true;
    return false;
}

bool ScheduleWindow::WaitUntilIdle(int timeoutMs) {
    // Runs the event loop, at most 20 ms a turn, until nothing is pending and every thread, older
    // ones included, has been joined; false once timeoutMs passes.
    QDeadlineTimer deadline(timeoutMs);
    while (Computing() || !runs_.empty()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void ScheduleWindow::UpdateBusy() {
    // Nothing is shown as busy while no game is ready, even with a request pending.
    const bool busy = Computing() && gameReady_;
    lblBusy->setVisible(busy);
    prgBusy->setVisible(busy);
}

// --- the answer ---

QStringList ScheduleWindow::GoalsNotInGame() const {
    // Each goal this game lacks, named by its id.
    QStringList missing;
    for (int id : choices_.goals)
        if (!TechPositionOfId(session_.catalogue(), id)) missing << tr("technology %1").arg(id);
    return missing;
}

QString ScheduleWindow::SummaryText() const {
    if (choices_.goals.empty()) {
        return tr(
            "No goals. Add technologies with Plan > Add Goal (Ctrl+G) in the main window, or with \"Add Goal\" in "
            "the context menu of its technology list.");
    }
    // lastProblem_ holds only goals this game has, so an empty list here means every listed goal
    // is missing from it.
    if (lastProblem_.goalIds.empty()) {
        // Every goal listed is one the open game does not have.
        const QStringList missing = GoalsNotInGame();
        if (missing.size() == 1) return tr("No schedule: the goal, %1, is not in this game.").arg(missing.first());
        return tr("No schedule: none of the %n goals is in this game (%1).", nullptr, static_cast<int>(missing.size()))
            .arg(missing.join(QStringLiteral(", ")));
    }
    // A failure reported by the core comes before the finish check.
    if (answer_.failure) return CoreWording::ScheduleFailureSentence(*answer_.failure);
    if (!answer_.finish) return tr("No schedule: no team of the country can research the goals");
    // The same words as the command line's last line.
    //: %1 is the finish date, %n the days, %2 what is proven ("optimal", "earliest possible finish", ...).
    QString text = tr("All goals researched on %1 (%n days), %2.", nullptr, answer_.totalDays)
                       .arg(DateText(*answer_.finish))
                       .arg(Proof());
    // With 3 goals and one missing with id 17, this adds "1 of the 3 goals is not in this game:
    // technology 17."
    if (const QStringList missing = GoalsNotInGame(); !missing.isEmpty()) {
        // English has no catalogue, so its singular is a text of its own.
        const int count = static_cast<int>(missing.size());
        const QString sentence = count == 1 ? tr("%n of the %1 goals is not in this game: %2.", nullptr, count)
                                            : tr("%n of the %1 goals are not in this game: %2.", nullptr, count);
        text += QLatin1Char(' ') +
                sentence.arg(static_cast<int>(choices_.goals.size())).arg(missing.join(QStringLiteral(", ")));
    }
    return text;
}

void ScheduleWindow::ShowAnswer() {
    const auto& cat = session_.catalogue();
    const int count = static_cast<int>(answer_.steps.size());
    {
        // The blocker keeps clearing the selection from going through OnTableSelection to the
        // chart.
        const QSignalBlocker block(tblSchedule);
        tblSchedule->clearSelection();
        // Existing rows are reused; every cell of each row is replaced below.
        tblSchedule->setRowCount(count);
        for (int r = 0; r < count; ++r) {
            const ScheduleStep& s = answer_.steps[static_cast<size_t>(r)];
            tblSchedule->setItem(r, kSlotColumn, Cell(QString::number(s.slot), true));
            tblSchedule->setItem(r, kTechColumn, Cell(TechText(s.techId)));
            tblSchedule->setItem(r, kTeamColumn, Cell(TeamText(s.teamId)));
            tblSchedule->setItem(r, kStartColumn, Cell(DateText(s.start)));
            tblSchedule->setItem(r, kFinishColumn, Cell(DateText(s.finish)));
            tblSchedule->setItem(r, kDaysColumn, Cell(QString::number(s.days), true));
        }
    }
    lblSummary->setText(SummaryText());
    QStringList notes;
    for (const ScheduleNote& note : answer_.notes) notes << CoreWording::ScheduleNoteSentence(note);
    lblNotes->setText(notes.join(QLatin1Char('\n')));
    lblNotes->setVisible(!notes.isEmpty());
    // FillBlueprints reads answer_.steps, so its list follows the new schedule.
    FillBlueprints();

    std::vector<ChartBar> bars;
    bars.reserve(answer_.steps.size());
    for (const ScheduleStep& s : answer_.steps) {
        ChartBar b;
        b.slot = s.slot;
        // Bar ends count days from the plan's start: a step starting on the start day and
        // finishing 30 days later spans 0 to 30.
        b.startDay = DaysBetween(answer_.start, s.start);
        b.finishDay = DaysBetween(answer_.start, s.finish);
        b.tech = TechText(s.techId);
        b.team = TeamText(s.teamId);
        // A step without a catalogue position gets no category colour (-1).
        b.category = s.techPosition > 0 ? CategoryPosition(session_, cat.TechAt(s.techPosition)) : -1;
        b.toolTip = tr("<b>%1</b><br>Team: %2<br>Start: %3<br>Finish: %4<br>Days: %5")
                        .arg(b.tech.toHtmlEscaped(), b.team.toHtmlEscaped(), DateText(s.start), DateText(s.finish))
                        .arg(s.days);
        bars.push_back(std::move(b));
    }
    // The chart takes twelve month names, converted from the game's encoding.
    std::array<QString, 12> months;
    const auto names = session_.MonthNamesShown();
    for (size_t i = 0; i < months.size(); ++i) months[i] = FromGame(names[i]);
    chart->SetCategoryNames(session_.CategoryNames());
    chart->SetChart(answer_.start, lastProblem_.slotCount, std::move(bars), months);
    // With no steps the chart shows the summary sentence instead of bars.
    if (count == 0) chart->SetMessage(lblSummary->text());

    // Copy, export and save have nothing to use without steps.
    cmdCopy->setEnabled(count > 0);
    cmdExportCsv->setEnabled(count > 0);
    cmdSavePng->setEnabled(count > 0);
}

void ScheduleWindow::OnTableSelection() {
    const QList<QTableWidgetSelectionRange> ranges = tblSchedule->selectedRanges();
    // Single selection, so the first range's top row is the chosen step; no selection clears the
    // chart's.
    chart->SetSelectedBar(ranges.isEmpty() ? -1 : ranges.first().topRow());
}

void ScheduleWindow::SelectStepInMain(int stepIndex) {
    // Rows and bars that are not a step are ignored.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(answer_.steps.size())) return;
    const ScheduleStep& s = answer_.steps[static_cast<size_t>(stepIndex)];
    const auto& cat = session_.catalogue();
    chart->SetSelectedBar(stepIndex);

    // The team first, then the technology, as the user would click them; the
    // start date stays.
    if (session_.ShowTeamAndTechnology(s.teamId, TechPositionOfId(cat, s.techId))) {
        // An empty text clears an earlier hint from the status bar.
        session_.ShowStatus(QString());
    } else {
        // ShowTeamAndTechnology fails when the team is filtered out of the main window's list by
        // the start year.
        session_.ShowStatus(tr("%1 is not in the team list: it shows only the teams available in the start year. "
                               "Clear \"%2\" to see every team.")
                                .arg(TeamText(s.teamId), session_.DateFilterCaption()));
    }
}

// --- use ---

QString ScheduleWindow::PlainText() const {
    // The command line's text, in the window's words: a line per step, then
    // the overall finish.
    if (answer_.steps.empty() || !answer_.finish) return QString();
    // Empty without steps or a finish; the copy button is disabled then.
    return CoreWording::SchedulePlainText(session_.catalogue(), answer_.steps, *answer_.finish, answer_.totalDays,
                                          Proof(), session_.MonthNamesShown());
}

QString ScheduleWindow::CsvText() const {
    // CRLF line ends; slot and days are written as bare numbers and every text goes through
    // CsvField.
    QString csv = QStringLiteral("Slot,Technology,Team,Start,Finish,Days\r\n");
    for (const ScheduleStep& s : answer_.steps) {
        csv += QString::number(s.slot) + QLatin1Char(',') + CsvField(TechText(s.techId)) + QLatin1Char(',') +
               CsvField(TeamText(s.teamId)) + QLatin1Char(',') + CsvField(DateText(s.start)) + QLatin1Char(',') +
               CsvField(DateText(s.finish)) + QLatin1Char(',') + QString::number(s.days) + QStringLiteral("\r\n");
    }
    return csv;
}

bool ScheduleWindow::ExportCsv(const QString& path, QString* error) const {
    // A failed export leaves any old file as it was.
    const QString problem = platform::WriteFileAtomically(path, CsvText().toUtf8());
    // An empty problem text from the write is success.
    if (problem.isEmpty()) return true;
    if (error) {
        *error =
            tr("The schedule could not be exported: %1. Nothing was changed there; choose another place.").arg(problem);
    }
    return false;
}

bool ScheduleWindow::SaveChartPng(const QString& path, QString* error) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded into memory first, so a failed encode writes nothing to the path.
    buffer.open(QIODevice::WriteOnly);
    // At least the chart's size hint, so a small window still gives a full picture.
    const QSize size = chart->size().expandedTo(chart->sizeHint());
    QString problem;
    if (!chart->Render(size, ChartTitle()).save(&buffer, "PNG")) {
        problem = tr("the picture could not be made (%1)").arg(QDir::toNativeSeparators(path));
    } else {
        problem = platform::WriteFileAtomically(path, bytes);  // a failed save leaves any old file as it was
        if (problem.isEmpty()) return true;
    }
    if (error) {
        *error = tr("The chart could not be saved: %1. Nothing was changed there; choose another place.").arg(problem);
    }
    return false;
}

QString ScheduleWindow::ChartTitle() const {
    const Catalogue& cat = session_.catalogue();
    const QString tag = session_.SelectedCountryTag();
    // The tag when no country matches; with more than one match the last one's name is used.
    QString country = tag;
    for (const auto& c : cat.Countries) {
        if (FromGame(c.Tag) == tag) country = FromGame(c.Name);
    }
    const QString start = DateText(answer_.start);
    // Without a finish the title names only the country and the start.
    if (!answer_.finish) return tr("%1, from %2: no schedule").arg(country, start);
    //: %1 is a country, %2 the start date, %3 the finish date, %n the days, %4 what is proven ("optimal", ...).
    return tr("%1, from %2: all goals researched on %3 (%n days), %4", nullptr, answer_.totalDays)
        .arg(country, start, DateText(*answer_.finish), Proof());
}

QString ScheduleWindow::Proof() const {
    // The proof wording from the optimality flags, the total and the lower bound, shared by
    // summary, text and chart title.
    return CoreWording::ScheduleProof(answer_.optimal, answer_.finishOptimal, answer_.totalDays,
                                      answer_.lowerBoundDays);
}

void ScheduleWindow::CopyToClipboard() const { QGuiApplication::clipboard()->setText(PlainText()); }

void ScheduleWindow::AskAndExportCsv() {
    // No path function means no path, and so no export.
    const QString path = askSavePath
                             ? askSavePath(tr("Export Research Schedule"), QStringLiteral("research-schedule.csv"),
                                           tr("CSV files (*.csv);;All files (*)"))
                             : QString();
    // An empty path is a cancelled dialog: nothing is written or shown.
    if (path.isEmpty()) return;
    QString error;
    if (ExportCsv(path, &error)) {
        session_.ShowStatus(tr("Exported the research schedule to %1.").arg(QDir::toNativeSeparators(path)));
    } else if (showWarning) {
        showWarning(error);
    }
}

void ScheduleWindow::AskAndSavePng() {
    const QString path = askSavePath ? askSavePath(tr("Save Chart as PNG"), QStringLiteral("research-schedule.png"),
                                                   tr("PNG pictures (*.png);;All files (*)"))
                                     : QString();
    if (path.isEmpty()) return;
    QString error;
    if (SaveChartPng(path, &error)) {
        session_.ShowStatus(tr("Saved the chart of the research schedule to %1.").arg(QDir::toNativeSeparators(path)));
    } else if (showWarning) {
        showWarning(error);
    }
}

// --- the main window's commands ---

ScheduleWindow* FindScheduleWindow(const QWidget& mainWindow) {
    // The constructor makes the window a child of the session's main window, so a search of direct
    // children finds it.
    return mainWindow.findChild<ScheduleWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

// Reuses the main window's schedule window when there is one, otherwise creates it; the new window
// is not shown here.
ScheduleWindow* ScheduleWindowOf(ResearchSession& session, platform::SettingsStore& store) {
    ScheduleWindow* window = FindScheduleWindow(*session.window());
    return window ? window : new ScheduleWindow(session, store);
}

// The window is created but not shown, so its constructor's first computation runs; the main
// window owns it as its parent.
void MakeScheduleWindowForStoredGoals(ResearchSession& session, platform::SettingsStore& store) {
    // Goals kept from an earlier run: the start-up computes their schedule.
    if (!platform::ReadScheduleChoices(store).goals.empty()) new ScheduleWindow(session, store);
}

}  // namespace vra::ui
