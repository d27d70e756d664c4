/*
 * Keeps the plan's steps in plan_ and, on each Refresh, derives schedule_ (each step's start, days
 * and finish) from them with the main window's current modifiers, then fills the five-column table
 * from it. Every edit (add, remove, move) changes plan_ first and then goes through Changed, which
 * saves it to the store, hides the damaged-plan notice, refreshes and selects the row the edit
 * asks for. The main window's resultRecalculated and gameLoaded signals also trigger Refresh. CSV
 * and plain text are built from schedule_ as of the last Refresh.
 */
#include "ui/planwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/planstore.h"
#include "app/safefile.h"
#include "app/settingsstore.h"
#include "research/finish_date.h"
#include "ui/frmMain.h"
#include "ui/gametext.h"

namespace vra::ui {

namespace {

const QString kTitle = QStringLiteral("Research Plan");

// Builds a read-only table cell, selectable but never editable; with missing set it is shown in
// dark red italics, which Refresh uses for a team or technology at position 0 and for a step of
// zero days.
QTableWidgetItem* Cell(const QString& text, bool missing = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (missing) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setForeground(QColor(0xA0, 0x20, 0x20));
    }
    return item;
}

}  // namespace

// Parented to the main window with Qt::Window, so it is a separate top-level window that is
// destroyed along with the main window.
PlanWindow::PlanWindow(frmMain& main, app::SettingsStore& store)
    : QWidget(&main, Qt::Window), main_(main), store_(store) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("frmPlan"));

    // Refresh writes the cells by column index 0 to 4, so these headers must stay in this order.
    tblPlan = new QTableWidget(0, 5, this);
    tblPlan->setObjectName(QStringLiteral("tblPlan"));
    tblPlan->setHorizontalHeaderLabels({QStringLiteral("Team"), QStringLiteral("Technology"),
                                        QStringLiteral("Start"), QStringLiteral("Days"), QStringLiteral("Finish")});
    tblPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPlan->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPlan->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblPlan->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tblPlan->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    tblPlan->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    tblPlan->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);

    lblNotice = new QLabel(this);
    lblNotice->setWordWrap(true);
    lblNotice->setVisible(false);

    cmdMoveUp = new QPushButton(QStringLiteral("Move &Up"), this);
    cmdMoveDown = new QPushButton(QStringLiteral("Move &Down"), this);
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    cmdExport = new QPushButton(QStringLiteral("&Export CSV..."), this);
    cmdCopy = new QPushButton(QStringLiteral("&Copy as Text"), this);
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdRemove, cmdExport, cmdCopy}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* row = new QHBoxLayout;
    row->addWidget(tblPlan, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNotice);
    layout->addLayout(row);
    resize(720, 320);

    // Each button acts on SelectedRow(), which is -1 when nothing is selected; the step methods
    // return at once for a negative row.
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { MoveStepUp(SelectedRow()); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { MoveStepDown(SelectedRow()); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveStep(SelectedRow()); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { AskAndExport(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The enabled state of Move Up, Move Down and Remove depends on the selection, so it is
    // updated whenever the selection changes.
    connect(tblPlan, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });

    // The dates follow every change of the modifiers, and of the game folder.
    connect(&main_, &frmMain::resultRecalculated, this, [this] { Refresh(); });
    connect(&main_, &frmMain::gameLoaded, this, [this] { Refresh(); });

    // These default hooks can be replaced; Changed and AskAndExport check that a hook is set
    // before calling it.
    showWarning = [this](const QString& text) { QMessageBox::warning(this, kTitle, text); };
    askCsvPath = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Export Research Plan"),
                                            QDir::homePath() + QStringLiteral("/research-plan.csv"),
                                            QStringLiteral("CSV files (*.csv);;All files (*)"));
    };

    // The saved plan is read only after every widget exists, because Refresh fills the table and
    // updates the buttons. A damaged plan shows the notice until the first edit, and Changed hides
    // it whether or not that edit's save succeeds.
    const app::SavedPlan saved = app::ReadSavedPlan(store_);
    plan_ = saved.plan;
    damaged_ = saved.damaged;
    if (damaged_) {
        lblNotice->setText(QStringLiteral("The saved research plan could not be read. It is kept as it is until "
                                          "you change this plan, and then set aside as \"PlanDamaged\"."));
        lblNotice->setVisible(true);
    }
    Refresh();
}

// The selected row is read before setRowCount, because shrinking the table can drop the selection;
// it is restored only if it still exists. For example, if row 2 was selected and the plan now has
// two steps, nothing stays selected.
void PlanWindow::Refresh() {
    schedule_ = vra::SchedulePlan(main_.catalogue(), plan_, main_.CurrentInputs().modifiers);
    const auto months = main_.MonthNamesShown();
    const int selected = SelectedRow();
    const auto& cat = main_.catalogue();
    tblPlan->setRowCount(static_cast<int>(schedule_.size()));
    for (int r = 0; r < static_cast<int>(schedule_.size()); ++r) {
        const vra::ScheduledStep& s = schedule_[static_cast<size_t>(r)];
        tblPlan->setItem(r, 0, Cell(FromGame(vra::StepTeamText(cat, s)), s.teamPosition == 0));
        tblPlan->setItem(r, 1, Cell(FromGame(vra::StepTechText(cat, s)), s.techPosition == 0));
        tblPlan->setItem(r, 2, Cell(FromGame(vra::PlanDateText(s.start, months))));
        tblPlan->setItem(r, 3, Cell(FromGame(vra::StepDaysText(s)), s.days == 0));
        tblPlan->setItem(r, 4, Cell(FromGame(vra::PlanDateText(s.finish, months))));
    }
    if (selected >= 0 && selected < tblPlan->rowCount()) tblPlan->selectRow(selected);
    UpdateButtons();
}

// The table allows only a single selection of whole rows, so the top row of the first range is the
// selected step.
int PlanWindow::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = tblPlan->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// For example, with 3 steps and row 2 selected, Up is enabled and Down is not, since 2 + 1 < 3 is
// false. Export and Copy depend on plan_'s step count, not on the selection.
void PlanWindow::UpdateButtons() {
    const int row = SelectedRow();
    const int count = static_cast<int>(plan_.steps.size());
    cmdMoveUp->setEnabled(row > 0);
    cmdMoveDown->setEnabled(row >= 0 && row + 1 < count);
    cmdRemove->setEnabled(row >= 0);
    cmdExport->setEnabled(count > 0);
    cmdCopy->setEnabled(count > 0);
}

// A failed save only warns, and the edit stays in memory. The selection is cleared before Refresh
// so that Refresh does not restore the old row before the requested one is selected.
void PlanWindow::Changed(int selectRow) {
    QString problem;
    if (!app::WriteSavedPlan(store_, plan_, &problem) && showWarning) {
        showWarning(QStringLiteral("The research plan could not be saved: %1. It stays in this window.").arg(problem));
    }
    if (damaged_) {
        damaged_ = false;
        lblNotice->setVisible(false);
    }
    tblPlan->clearSelection();
    Refresh();
    if (selectRow >= 0 && selectRow < tblPlan->rowCount()) tblPlan->selectRow(selectRow);
}

// Recalculate runs first so that LastResultDays and the inputs describe what the main window
// shows. The step is refused when there are no days, no team, or a technology position below 1;
// positions are turned into catalogue ids before they are stored.
bool PlanWindow::AddCurrentStep() {
    // The result the main window shows, freshly computed.
    main_.Recalculate();
    const vra::RecalcInputs in = main_.CurrentInputs();
    if (main_.LastResultDays <= 0 || !in.teamPosition || in.techPosition < 1) return false;
    const auto& cat = main_.catalogue();
    const vra::PlanStep step{cat.TeamAt(*in.teamPosition).Id, cat.TechAt(in.techPosition).Id};
    vra::AppendStep(plan_, step, vra::StartDate(in));
    // Selects the appended step, which is the last row.
    Changed(static_cast<int>(plan_.steps.size()) - 1);
    main_.MatchFinishDate();
    return true;
}

void PlanWindow::RemoveStep(int row) {
    if (row < 0 || !vra::RemoveStep(plan_, static_cast<size_t>(row))) return;
    // For example, removing row 2 of 3 leaves 2 steps, and min(2, 1) selects row 1; removing the
    // only step gives min(0, -1) = -1, so nothing is selected.
    Changed(std::min(row, static_cast<int>(plan_.steps.size()) - 1));
}

void PlanWindow::MoveStepUp(int row) {
    if (row < 0 || !vra::MoveStepUp(plan_, static_cast<size_t>(row))) return;
    // The selection follows the moved step to its new row.
    Changed(row - 1);
}

void PlanWindow::MoveStepDown(int row) {
    if (row < 0 || !vra::MoveStepDown(plan_, static_cast<size_t>(row))) return;
    Changed(row + 1);
}

QString PlanWindow::CsvText() const {
    return FromGame(vra::PlanCsv(main_.catalogue(), schedule_, main_.MonthNamesShown()));
}

QString PlanWindow::PlainText() const {
    return FromGame(vra::PlanPlainText(main_.catalogue(), schedule_, main_.MonthNamesShown()));
}

// WriteFileAtomically returns an empty string on success and the reason for failure otherwise.
bool PlanWindow::ExportCsv(const QString& path, QString* error) const {
    // A failed export leaves any old file as it was.
    const QString problem = app::WriteFileAtomically(path, CsvText().toUtf8());
    if (problem.isEmpty()) return true;
    if (error) {
        *error = QStringLiteral("The research plan could not be exported: %1. "
                                "The plan itself is unchanged; choose another place.").arg(problem);
    }
    return false;
}

// An empty path means the dialog was cancelled or no hook is set, and nothing is written.
void PlanWindow::AskAndExport() {
    const QString path = askCsvPath ? askCsvPath() : QString();
    if (path.isEmpty()) return;
    QString error;
    if (!ExportCsv(path, &error) && showWarning) showWarning(error);
}

// Copies the plain-text form of the current schedule_ to the system clipboard.
void PlanWindow::CopyToClipboard() const { QGuiApplication::clipboard()->setText(PlainText()); }

}  // namespace vra::ui
