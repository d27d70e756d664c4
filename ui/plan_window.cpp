/*
 * A top-level window that shows the research plan as a table of scheduled steps. The user can
 * reorder, remove, recompute and date the steps, and export or copy the schedule. plan_ is the
 * plan itself and schedule_ is its computed schedule; Refresh rebuilds both schedule_ and the
 * table. Every change goes through MakeEdit, which applies it, saves and redraws through Changed,
 * and records it in the session's undo history. The plan is read from the settings store at
 * construction and written back after each change; the session supplies the catalogue, the current
 * inputs, status messages and the main window.
 */
#include "ui/plan_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include "gamedata/numbers.h"
#include "platform/plan_store.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "research/finish_date.h"
#include "ui/artwork.h"
#include "ui/core_wording.h"
#include "ui/edit_history.h"
#include "ui/game_text.h"
#include "ui/key_filters.h"
#include "ui/keyboard_use.h"
#include "ui/research_session.h"
#include "ui/save_file_names.h"
#include "ui/start_date_panel.h"

namespace vra::ui {

namespace {

// The window's title, also used as the caption of its message boxes.
QString Title() { return QCoreApplication::translate("PlanWindow", "Research Plan"); }

// A read-only cell; a missing team, technology or day count is shown in italics, in the warning
// colour for the palette's base background.
QTableWidgetItem* Cell(const QString& text, bool missing = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (missing) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setForeground(WarningTextColour(QApplication::palette().color(QPalette::Base)));
    }
    return item;
}

// The modifiers of a step, for its row's tool tip.
QString ModifiersText(const vra::ModifierTexts& m) {
    // %1 to %6 are filled in the order of the arguments below, each converted for display.
    const QString text =
        m.blueprint ? QCoreApplication::translate("PlanWindow",
                                                  "Modifiers of this step: blueprint yes (bonus %1), research modifier "
                                                  "%2, difficulty adjustment %3, early research penalty %4, rocket "
                                                  "test site %5, nuclear reactor %6")
                    : QCoreApplication::translate("PlanWindow",
                                                  "Modifiers of this step: blueprint no (bonus %1), research modifier "
                                                  "%2, difficulty adjustment %3, early research penalty %4, rocket "
                                                  "test site %5, nuclear reactor %6");
    return text.arg(FromGame(m.blueprintBonus), FromGame(m.researchModifier), FromGame(m.difficultyAdjustment),
                    FromGame(m.earlyResearchPenalty), FromGame(m.rocketSite), FromGame(m.nuclearReactor));
}

}  // namespace

// The parent is the session's window and the flag is Qt::Window, so the plan opens as a separate
// window that still belongs to the main one.
PlanWindow::PlanWindow(ResearchSession& session, platform::SettingsStore& store)
    : QWidget(session.window(), Qt::Window), session_(session), store_(store) {
    setWindowTitle(Title());
    setObjectName(QStringLiteral("frmPlan"));

    // Five read-only columns with one row per scheduled step; whole rows are selected, one at a
    // time.
    tblPlan = new QTableWidget(0, 5, this);
    tblPlan->setObjectName(QStringLiteral("tblPlan"));
    tblPlan->setHorizontalHeaderLabels({tr("Team"), tr("Technology"), tr("Start"), tr("Days"), tr("Finish")});
    tblPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPlan->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPlan->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblPlan->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tblPlan->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    tblPlan->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    tblPlan->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);

    // Hidden unless the saved plan turns out to be damaged.
    lblNotice = new QLabel(this);
    lblNotice->setWordWrap(true);
    lblNotice->setVisible(false);

    cmdMoveUp = new QPushButton(tr("Move &Up"), this);
    cmdMoveDown = new QPushButton(tr("Move &Down"), this);
    cmdRemove = new QPushButton(tr("&Remove"), this);
    cmdRecompute = new QPushButton(tr("Recompute with current &modifiers"), this);
    // Room on both sides of the longest caption, in the font's own measure.
    cmdRecompute->setMinimumWidth(cmdRecompute->sizeHint().width() +
                                  4 * cmdRecompute->fontMetrics().averageCharWidth());
    cmdRecompute->setToolTip(
        tr("Every step takes the modifiers the main window shows now; each keeps its own blueprint."));
    cmdExport = new QPushButton(tr("&Export CSV..."), this);
    cmdCopy = new QPushButton(tr("&Copy as Text"), this);
    auto* cmdClose = new QPushButton(tr("Close"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdRemove, cmdRecompute, cmdExport, cmdCopy}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    // The plan's start: hour, day (the game's 30-day months), month, year.
    cmbPlanHour = new QComboBox(this);
    cmbPlanDay = new QComboBox(this);
    cmbPlanMonth = new QComboBox(this);
    cmbPlanYear = new QComboBox(this);
    cmbPlanHour->setObjectName(QStringLiteral("cmbPlanHour"));
    cmbPlanDay->setObjectName(QStringLiteral("cmbPlanDay"));
    cmbPlanMonth->setObjectName(QStringLiteral("cmbPlanMonth"));
    cmbPlanYear->setObjectName(QStringLiteral("cmbPlanYear"));
    // The hour and day lists come from the start-date helpers; ShowPlanStart fills the month list
    // with the month names shown.
    FillHourAndDayChoosers(cmbPlanHour, cmbPlanDay);
    SetUpYearChooser(cmbPlanYear);
    cmbPlanYear->lineEdit()->setMaxLength(6);  // years up to 999999
    InstallKeyFilter(cmbPlanYear, KeyFilterKind::Digits);
    auto* lblPlanStart = new QLabel(tr("Plan &starts on:"), this);
    // The label's access key moves the focus to the hour chooser.
    lblPlanStart->setBuddy(cmbPlanHour);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(lblPlanStart);
    startRow->addWidget(new QLabel(tr("Hour"), this));
    startRow->addWidget(cmbPlanHour);
    startRow->addWidget(new QLabel(tr("Day"), this));
    startRow->addWidget(cmbPlanDay);
    startRow->addWidget(new QLabel(tr("Month"), this));
    startRow->addWidget(cmbPlanMonth);
    startRow->addWidget(new QLabel(tr("Year"), this));
    startRow->addWidget(cmbPlanYear);
    startRow->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(tblPlan, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNotice);
    layout->addLayout(startRow);
    layout->addLayout(row);
    resize(720, 320);

    // Each button acts on the selected row; the step methods ignore -1 and rows out of range.
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { MoveStepUp(SelectedRow()); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { MoveStepDown(SelectedRow()); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveStepAndTell(SelectedRow()); });
    // The Delete key removes the selected step, wherever the focus is in this window.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
    connect(deleteKey, &QShortcut::activated, this, [this] { RemoveStepAndTell(SelectedRow()); });
    CloseOnEscape(this);
    // The status line reports the step count after recomputing, whenever the plan has steps.
    connect(cmdRecompute, &QPushButton::clicked, this, [this] {
        RecomputeWithCurrentModifiers();
        const int n = static_cast<int>(plan_.steps.size());
        if (n > 0) {
            session_.ShowStatus(
                n == 1 ? tr("Recomputed the step of the research plan with the current modifiers.")
                       : tr("Recomputed the %1 steps of the research plan with the current modifiers.").arg(n));
        }
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] { AskAndExport(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] {
        CopyToClipboard();
        const size_t n = plan_.steps.size();
        // English has no catalogue, so its singular is a text of its own.
        const int count = static_cast<int>(n);
        session_.ShowStatus(count == 1 ? tr("Copied the research plan as text (%n step).", nullptr, count)
                                       : tr("Copied the research plan as text (%n steps).", nullptr, count));
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A selection change updates which buttons are enabled.
    connect(tblPlan, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A date chosen, or a year typed and finished (Enter, the focus leaving).
    for (QComboBox* box : {cmbPlanHour, cmbPlanDay, cmbPlanMonth, cmbPlanYear})
        connect(box, &QComboBox::activated, this, [this] { OnPlanStartChosen(); });
    // editingFinished catches a typed year. OnPlanStartChosen ignores a date equal to the current
    // start, so the two signals sent for one entry make one edit.
    connect(cmbPlanYear->lineEdit(), &QLineEdit::editingFinished, this, [this] { OnPlanStartChosen(); });

    // The steps keep their own modifiers; the names and dates follow the game folder.
    connect(&session_, &ResearchSession::gameLoaded, this, [this] { Refresh(); });

    // The warning, file-name and question dialogs are held as replaceable callbacks; their callers
    // check that each is set before using it.
    showWarning = [this](const QString& text) { QMessageBox::warning(this, Title(), text); };
    askCsvPath = [this] {
        return AskSaveFileName(this, tr("Export Research Plan"),
                               QDir::homePath() + QStringLiteral("/research-plan.csv"),
                               tr("CSV files (*.csv);;All files (*)"));
    };

    askQuestion = [this](const QString& text) {
        // The question is anchored to this window only while it is shown, because AddCurrentStep
        // can ask while it is hidden; No is the default answer.
        QWidget* parent = isVisible() ? static_cast<QWidget*>(this) : session_.window();
        return QMessageBox::question(parent, Title(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };

    const platform::SavedPlan saved = platform::ReadSavedPlan(store_, session_.CurrentInputs().modifiers);
    plan_ = saved.plan;
    // damaged_ holds until the first change, when Changed clears it and hides the notice.
    damaged_ = saved.damaged;
    // A plan saved before steps kept their modifiers took the ones in force
    // now; it is saved so at once, so that this happens only once.
    if (saved.oldForm) Save();
    if (damaged_) {
        lblNotice->setText(
            tr("The saved research plan could not be read. It is kept as it is until you change this plan, and then "
               "set aside as \"PlanDamaged\"."));
        lblNotice->setVisible(true);
    }
    Refresh();
}

void PlanWindow::Refresh() {
    // The schedule is recomputed from the plan on every refresh and also feeds CsvText and
    // PlainText.
    schedule_ = vra::SchedulePlan(session_.catalogue(), plan_);
    const auto months = session_.MonthNamesShown();
    // Read before the rows are rebuilt, so the same row can be selected again.
    const int selected = SelectedRow();
    const auto& cat = session_.catalogue();
    // setItem below replaces each cell, and setRowCount drops rows beyond the schedule.
    tblPlan->setRowCount(static_cast<int>(schedule_.size()));
    for (int r = 0; r < static_cast<int>(schedule_.size()); ++r) {
        const vra::ScheduledStep& s = schedule_[static_cast<size_t>(r)];
        // A position of 0, or 0 days, marks the cell as missing.
        tblPlan->setItem(r, 0, Cell(CoreWording::StepTeam(cat, s), s.teamPosition == 0));
        tblPlan->setItem(r, 1, Cell(CoreWording::StepTech(cat, s), s.techPosition == 0));
        tblPlan->setItem(r, 2, Cell(CoreWording::Date(s.start, months)));
        tblPlan->setItem(r, 3, Cell(CoreWording::StepDays(s), s.days == 0));
        tblPlan->setItem(r, 4, Cell(CoreWording::Date(s.finish, months)));
        const QString modifiers = ModifiersText(s.step.modifiers);
        // Every cell of a row carries the step's modifiers as its tool tip.
        for (int c = 0; c < tblPlan->columnCount(); ++c) tblPlan->item(r, c)->setToolTip(modifiers);
    }
    if (selected >= 0 && selected < tblPlan->rowCount()) tblPlan->selectRow(selected);
    ShowPlanStart();
    UpdateButtons();
}

void PlanWindow::ShowPlanStart() {
    const auto months = session_.MonthNamesShown();
    // Signals are blocked while the choosers are set from code.
    for (QComboBox* box : {cmbPlanHour, cmbPlanDay, cmbPlanMonth, cmbPlanYear}) box->blockSignals(true);
    // The twelve month entries are renamed in place, so the names follow the month names shown
    // now; the first call adds them.
    for (int m = 0; m < 12; ++m) {
        const QString name = FromGame(months[static_cast<size_t>(m)]);
        if (m < cmbPlanMonth->count()) {
            cmbPlanMonth->setItemText(m, name);
        } else {
            cmbPlanMonth->addItem(name);
        }
    }
    // An empty plan has no start yet: its first step brings one.
    const GameDate& start = plan_.start;
    const bool shown = !plan_.steps.empty();
    // Out-of-range fields are clamped to the choosers: Day 31 and Month 0 show as day 30 (index
    // 29) and month 1 (index 0). With no steps, all four stay blank.
    cmbPlanHour->setCurrentIndex(shown ? Clamp(start.Hour, 0, 23) : -1);
    cmbPlanDay->setCurrentIndex(shown ? Clamp(start.Day, 1, 30) - 1 : -1);
    cmbPlanMonth->setCurrentIndex(shown ? Clamp(start.Month, 1, 12) - 1 : -1);
    cmbPlanYear->setEditText(shown ? QString::number(start.Year) : QString());
    for (QComboBox* box : {cmbPlanHour, cmbPlanDay, cmbPlanMonth, cmbPlanYear}) box->blockSignals(false);
}

void PlanWindow::OnPlanStartChosen() {
    GameDate start;
    start.Hour = cmbPlanHour->currentIndex();
    start.Day = cmbPlanDay->currentIndex() + 1;
    start.Month = cmbPlanMonth->currentIndex() + 1;
    start.Year = cmbPlanYear->currentText().toInt();  // 0 for a text that is no whole number
    // An unchanged date, such as the second signal for one typed year, makes no edit.
    if (start == plan_.start) return;
    // A rejected year, including 0 for text that is not a whole number, is reported, and the
    // choosers show the plan's start again.
    if (!SetPlanStart(start)) {
        session_.ShowStatus(tr("The plan's start year must be 1850 to 999999."));
        ShowPlanStart();
    }
}

int PlanWindow::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = tblPlan->selectedRanges();
    // Single selection, so the first range's top row is the selected step; -1 when nothing is
    // selected.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void PlanWindow::UpdateButtons() {
    const int row = SelectedRow();
    const int count = static_cast<int>(plan_.steps.size());
    cmdMoveUp->setEnabled(row > 0);
    // With three steps and row 2 selected, Move Up is on and Move Down is off, because 2 + 1 is
    // not below 3.
    cmdMoveDown->setEnabled(row >= 0 && row + 1 < count);
    cmdRemove->setEnabled(row >= 0);
    cmdRecompute->setEnabled(count > 0);
    // An empty plan takes its start from its first step.
    for (QComboBox* box : {cmbPlanHour, cmbPlanDay, cmbPlanMonth, cmbPlanYear}) box->setEnabled(count > 0);
    cmdExport->setEnabled(count > 0);
    cmdCopy->setEnabled(count > 0);
}

void PlanWindow::Save() {
    QString problem;
    // A failed write keeps the plan in memory, and a warning is shown only when the warning
    // callback is set.
    if (!platform::WriteSavedPlan(store_, plan_, &problem) && showWarning) {
        showWarning(tr("The research plan could not be saved: %1. It stays in this window.").arg(problem));
    }
}

// Runs after every applied change, forward or back: it saves, ends the damaged state and redraws.
void PlanWindow::Changed(int selectRow) {
    Save();
    if (damaged_) {
        damaged_ = false;
        lblNotice->setVisible(false);
    }
    // Clearing first means Refresh finds no selection to restore, so only selectRow ends up
    // selected; -1 leaves nothing selected.
    tblPlan->clearSelection();
    Refresh();
    if (selectRow >= 0 && selectRow < tblPlan->rowCount()) tblPlan->selectRow(selectRow);
}

// `change` edits the plan forward or back and returns the row to select. It is applied here at
// once, then the same closure is given to RecordEdit as a callback that takes the direction.
void PlanWindow::MakeEdit(const QString& name, std::function<int(vra::ResearchPlan&, bool)> change) {
    Changed(change(plan_, true));
    RecordEdit(session_.history(), name,
               [this, change = std::move(change)](bool forward) { Changed(change(plan_, forward)); });
}

bool PlanWindow::AddCurrentStep() {
    // The result the main window shows, freshly computed.
    session_.Recalculate();
    const vra::RecalcInputs in = session_.CurrentInputs();
    // No step is added without a positive result, a chosen team and a technology at position 1 or
    // above.
    if (session_.LastResultDays() <= 0 || !in.teamPosition || in.techPosition < 1) return false;
    const auto& cat = session_.catalogue();
    const vra::PlanStep step{cat.TeamAt(*in.teamPosition).Id, cat.TechAt(in.techPosition).Id, in.modifiers};
    // A technology already in the plan is added again only when the question is answered Yes;
    // without a question callback it is refused.
    if (const auto existing = vra::StepOfTech(plan_, step.techId)) {
        const QString question = tr("%1 is already step %2 of the research plan. Add it again?")
                                     .arg(FromGame(cat.TechAt(in.techPosition).Name))
                                     .arg(*existing + 1);
        if (!askQuestion || !askQuestion(question)) return false;
    }
    // The step and the start date's move are one edit.
    QUndoStack& history = session_.history();
    // The name counts from 1: with two steps already in the plan, the new one is "Add Step 3".
    history.beginMacro(tr("Add Step %1").arg(plan_.steps.size() + 1));
    // Only the first step sets the plan's start, taking the inputs' start date; undoing back to an
    // empty plan puts the earlier start back.
    const GameDate startBefore = plan_.steps.empty() ? plan_.start : GameDate{};
    const GameDate startAfter = plan_.steps.empty() ? vra::StartDate(in) : GameDate{};
    MakeEdit(QString(), [step, startBefore, startAfter](vra::ResearchPlan& plan, bool forward) {
        if (forward) {
            vra::AppendStep(plan, step, startAfter);
        } else {
            plan.steps.pop_back();
            if (plan.steps.empty()) plan.start = startBefore;
        }
        // The row to select is the last step, or -1 when the plan is empty.
        return static_cast<int>(plan.steps.size()) - 1;
    });
    // The session's finish-date update falls inside the macro, so any edit it records is undone
    // together with the step.
    session_.MatchFinishDate();
    history.endMacro();
    return true;
}

void PlanWindow::RecomputeWithCurrentModifiers() {
    if (plan_.steps.empty()) return;
    const vra::ModifierTexts now = session_.CurrentInputs().modifiers;
    vra::ResearchPlan taken = plan_;
    vra::TakeModifiers(taken, now);
    // The change is tried on a copy first; when no step would change, no edit is recorded.
    if (taken == plan_) return;
    // Each step's own modifiers, saved by index for undo.
    std::vector<vra::ModifierTexts> before;
    before.reserve(plan_.steps.size());
    for (const vra::PlanStep& step : plan_.steps) before.push_back(step.modifiers);
    const int row = SelectedRow();
    MakeEdit(tr("Recompute with Current Modifiers"),
             [before = std::move(before), now, row](vra::ResearchPlan& plan, bool forward) {
                 if (forward) {
                     vra::TakeModifiers(plan, now);
                 } else {
                     for (size_t i = 0; i < plan.steps.size() && i < before.size(); ++i)
                         plan.steps[i].modifiers = before[i];
                 }
                 // The row selected before the recompute stays selected in both directions.
                 return row;
             });
}

void PlanWindow::RemoveStep(int row) {
    if (row < 0 || row >= static_cast<int>(plan_.steps.size())) return;
    const auto index = static_cast<size_t>(row);
    // The removed step is captured so that undo can insert it back at the same index.
    MakeEdit(tr("Remove Step %1").arg(row + 1),
             [index, step = plan_.steps[index]](vra::ResearchPlan& plan, bool forward) {
                 if (!forward) {
                     vra::InsertStep(plan, index, step);
                     return static_cast<int>(index);
                 }
                 vra::RemoveStep(plan, index);
                 // Selects the step that moved into the gap, or the new last step: removing index
                 // 2 of three steps leaves two and selects 1, and removing the only step gives -1.
                 return std::min(static_cast<int>(index), static_cast<int>(plan.steps.size()) - 1);
             });
}

void PlanWindow::RemoveStepAndTell(int row) {
    // The names are read from the table before the row is gone; a row without cells does nothing.
    const QTableWidgetItem* tech = row >= 0 ? tblPlan->item(row, 1) : nullptr;
    const QTableWidgetItem* team = row >= 0 ? tblPlan->item(row, 0) : nullptr;
    if (!tech || !team) return;
    const QString techName = tech->text();
    const QString teamName = team->text();
    const size_t before = plan_.steps.size();
    RemoveStep(row);
    // Reported only when a step was actually removed.
    if (plan_.steps.size() < before)
        session_.ShowStatus(tr("Removed %1 by %2 from the research plan.").arg(techName, teamName));
}

void PlanWindow::MoveStepUp(int row) {
    if (row < 1 || row >= static_cast<int>(plan_.steps.size())) return;
    const auto index = static_cast<size_t>(row);
    // Undo moves the step back down from its new index, index - 1. The moved step stays selected
    // both ways: row 2 goes to 1, and undo returns it to 2.
    MakeEdit(tr("Move Step %1 Up").arg(row + 1), [index](vra::ResearchPlan& plan, bool forward) {
        if (forward) vra::MoveStepUp(plan, index);
        if (!forward) vra::MoveStepDown(plan, index - 1);
        return static_cast<int>(forward ? index - 1 : index);
    });
}

void PlanWindow::MoveStepDown(int row) {
    if (row < 0 || row + 1 >= static_cast<int>(plan_.steps.size())) return;
    const auto index = static_cast<size_t>(row);
    // The mirror of moving up: undo moves the step back up from index + 1.
    MakeEdit(tr("Move Step %1 Down").arg(row + 1), [index](vra::ResearchPlan& plan, bool forward) {
        if (forward) vra::MoveStepDown(plan, index);
        if (!forward) vra::MoveStepUp(plan, index + 1);
        return static_cast<int>(forward ? index + 1 : index);
    });
}

bool PlanWindow::SetPlanStart(const GameDate& start) {
    // Only the year is checked here, against kLowestYear..kHighestYear; the choosers already limit
    // the hour, day and month.
    if (start.Year < kLowestYear || start.Year > kHighestYear) return false;
    // An empty plan accepts a date without recording it, because its first step brings the start.
    if (plan_.steps.empty() || start == plan_.start) return true;
    MakeEdit(tr("Change the Plan's Start Date"),
             [before = plan_.start, start, row = SelectedRow()](vra::ResearchPlan& plan, bool forward) {
                 plan.start = forward ? start : before;
                 return row;
             });
    return true;
}

QString PlanWindow::CsvText() const {
    // Built from schedule_ as last refreshed, with the month names shown.
    return CoreWording::PlanCsv(session_.catalogue(), schedule_, session_.MonthNamesShown());
}

QString PlanWindow::PlainText() const {
    return CoreWording::PlanPlainText(session_.catalogue(), schedule_, session_.MonthNamesShown());
}

bool PlanWindow::ExportCsv(const QString& path, QString* error) const {
    // A failed export leaves any old file as it was.
    const QString problem = platform::WriteFileAtomically(path, CsvText().toUtf8());
    if (problem.isEmpty()) return true;
    // The error text is written only when a pointer is given.
    if (error) {
        *error = tr("The research plan could not be exported: %1. The plan itself is unchanged; choose another "
                    "place.")
                     .arg(problem);
    }
    return false;
}

void PlanWindow::AskAndExport() {
    // An empty path, from cancelling or from a missing callback, exports nothing.
    const QString path = askCsvPath ? askCsvPath() : QString();
    if (path.isEmpty()) return;
    QString error;
    if (ExportCsv(path, &error)) {
        // The path is shown with the platform's native separators.
        session_.ShowStatus(tr("Exported the research plan to %1.").arg(QDir::toNativeSeparators(path)));
    } else if (showWarning) {
        showWarning(error);
    }
}

// Puts the plain text on the system clipboard, replacing the text it held.
void PlanWindow::CopyToClipboard() const { QGuiApplication::clipboard()->setText(PlainText()); }

}  // namespace vra::ui
