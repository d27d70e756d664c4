#include "ui/plan_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/plan_store.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "research/finish_date.h"
#include "ui/artwork.h"
#include "ui/game_text.h"
#include "ui/keyboard_use.h"
#include "ui/research_session.h"
#include "ui/save_file_names.h"

namespace vra::ui {

namespace {

const QString kTitle = QStringLiteral("Research Plan");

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
    return QStringLiteral(
               "Modifiers of this step: blueprint %1 (bonus %2), research modifier %3, "
               "difficulty adjustment %4, early research penalty %5, rocket test site %6, "
               "nuclear reactor %7")
        .arg(m.blueprint ? QStringLiteral("yes") : QStringLiteral("no"), FromGame(m.blueprintBonus),
             FromGame(m.researchModifier), FromGame(m.difficultyAdjustment), FromGame(m.earlyResearchPenalty),
             FromGame(m.rocketSite), FromGame(m.nuclearReactor));
}

}  // namespace

PlanWindow::PlanWindow(ResearchSession& session, platform::SettingsStore& store)
    : QWidget(session.window(), Qt::Window), session_(session), store_(store) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("frmPlan"));

    tblPlan = new QTableWidget(0, 5, this);
    tblPlan->setObjectName(QStringLiteral("tblPlan"));
    tblPlan->setHorizontalHeaderLabels({QStringLiteral("Team"), QStringLiteral("Technology"), QStringLiteral("Start"),
                                        QStringLiteral("Days"), QStringLiteral("Finish")});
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
    cmdRecompute = new QPushButton(QStringLiteral("Recompute with current &modifiers"), this);
    // Room on both sides of the longest caption, in the font's own measure.
    cmdRecompute->setMinimumWidth(cmdRecompute->sizeHint().width() +
                                  4 * cmdRecompute->fontMetrics().averageCharWidth());
    cmdRecompute->setToolTip(
        QStringLiteral("Every step takes the modifiers the main window shows now; "
                       "each keeps its own blueprint."));
    cmdExport = new QPushButton(QStringLiteral("&Export CSV..."), this);
    cmdCopy = new QPushButton(QStringLiteral("&Copy as Text"), this);
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdRemove, cmdRecompute, cmdExport, cmdCopy}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* row = new QHBoxLayout;
    row->addWidget(tblPlan, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNotice);
    layout->addLayout(row);
    resize(720, 320);

    connect(cmdMoveUp, &QPushButton::clicked, this, [this] { MoveStepUp(SelectedRow()); });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] { MoveStepDown(SelectedRow()); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveStepAndTell(SelectedRow()); });
    // The Delete key removes the selected step, wherever the focus is in this window.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, this);
    connect(deleteKey, &QShortcut::activated, this, [this] { RemoveStepAndTell(SelectedRow()); });
    CloseOnEscape(this);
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
        session_.ShowStatus(QStringLiteral("Copied the research plan as text (%1 %2).")
                                .arg(n)
                                .arg(n == 1 ? QStringLiteral("step") : QStringLiteral("steps")));
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(tblPlan, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });

    // The steps keep their own modifiers; the names and dates follow the game folder.
    connect(&session_, &ResearchSession::gameLoaded, this, [this] { Refresh(); });

    showWarning = [this](const QString& text) { QMessageBox::warning(this, kTitle, text); };
    askCsvPath = [this] {
        return AskSaveFileName(this, tr("Export Research Plan"),
                               QDir::homePath() + QStringLiteral("/research-plan.csv"),
                               tr("CSV files (*.csv);;All files (*)"));
    };

    askQuestion = [this](const QString& text) {
        QWidget* parent = isVisible() ? static_cast<QWidget*>(this) : session_.window();
        return QMessageBox::question(parent, kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };

    const platform::SavedPlan saved = platform::ReadSavedPlan(store_, session_.CurrentInputs().modifiers);
    plan_ = saved.plan;
    damaged_ = saved.damaged;
    // A plan saved before steps kept their modifiers took the ones in force
    // now; it is saved so at once, so that this happens only once.
    if (saved.oldForm) Save();
    if (damaged_) {
        lblNotice->setText(
            QStringLiteral("The saved research plan could not be read. It is kept as it is until "
                           "you change this plan, and then set aside as \"PlanDamaged\"."));
        lblNotice->setVisible(true);
    }
    Refresh();
}

void PlanWindow::Refresh() {
    schedule_ = vra::SchedulePlan(session_.catalogue(), plan_);
    const auto months = session_.MonthNamesShown();
    const int selected = SelectedRow();
    const auto& cat = session_.catalogue();
    tblPlan->setRowCount(static_cast<int>(schedule_.size()));
    for (int r = 0; r < static_cast<int>(schedule_.size()); ++r) {
        const vra::ScheduledStep& s = schedule_[static_cast<size_t>(r)];
        tblPlan->setItem(r, 0, Cell(FromGame(vra::StepTeamText(cat, s)), s.teamPosition == 0));
        tblPlan->setItem(r, 1, Cell(FromGame(vra::StepTechText(cat, s)), s.techPosition == 0));
        tblPlan->setItem(r, 2, Cell(FromGame(vra::PlanDateText(s.start, months))));
        tblPlan->setItem(r, 3, Cell(FromGame(vra::StepDaysText(s)), s.days == 0));
        tblPlan->setItem(r, 4, Cell(FromGame(vra::PlanDateText(s.finish, months))));
        const QString modifiers = ModifiersText(s.step.modifiers);
        for (int c = 0; c < tblPlan->columnCount(); ++c) tblPlan->item(r, c)->setToolTip(modifiers);
    }
    if (selected >= 0 && selected < tblPlan->rowCount()) tblPlan->selectRow(selected);
    UpdateButtons();
}

int PlanWindow::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = tblPlan->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void PlanWindow::UpdateButtons() {
    const int row = SelectedRow();
    const int count = static_cast<int>(plan_.steps.size());
    cmdMoveUp->setEnabled(row > 0);
    cmdMoveDown->setEnabled(row >= 0 && row + 1 < count);
    cmdRemove->setEnabled(row >= 0);
    cmdRecompute->setEnabled(count > 0);
    cmdExport->setEnabled(count > 0);
    cmdCopy->setEnabled(count > 0);
}

void PlanWindow::Save() {
    QString problem;
    if (!platform::WriteSavedPlan(store_, plan_, &problem) && showWarning) {
        showWarning(QStringLiteral("The research plan could not be saved: %1. It stays in this window.").arg(problem));
    }
}

void PlanWindow::Changed(int selectRow) {
    Save();
    if (damaged_) {
        damaged_ = false;
        lblNotice->setVisible(false);
    }
    tblPlan->clearSelection();
    Refresh();
    if (selectRow >= 0 && selectRow < tblPlan->rowCount()) tblPlan->selectRow(selectRow);
}

bool PlanWindow::AddCurrentStep() {
    // The result the main window shows, freshly computed.
    session_.Recalculate();
    const vra::RecalcInputs in = session_.CurrentInputs();
    if (session_.LastResultDays() <= 0 || !in.teamPosition || in.techPosition < 1) return false;
    const auto& cat = session_.catalogue();
    const vra::PlanStep step{cat.TeamAt(*in.teamPosition).Id, cat.TechAt(in.techPosition).Id, in.modifiers};
    if (const auto existing = vra::StepOfTech(plan_, step.techId)) {
        const QString question = QStringLiteral("%1 is already step %2 of the research plan. Add it again?")
                                     .arg(FromGame(cat.TechAt(in.techPosition).Name))
                                     .arg(*existing + 1);
        if (!askQuestion || !askQuestion(question)) return false;
    }
    vra::AppendStep(plan_, step, vra::StartDate(in));
    Changed(static_cast<int>(plan_.steps.size()) - 1);
    session_.MatchFinishDate();
    return true;
}

void PlanWindow::RecomputeWithCurrentModifiers() {
    if (plan_.steps.empty()) return;
    vra::TakeModifiers(plan_, session_.CurrentInputs().modifiers);
    Changed(SelectedRow());
}

void PlanWindow::RemoveStep(int row) {
    if (row < 0 || !vra::RemoveStep(plan_, static_cast<size_t>(row))) return;
    Changed(std::min(row, static_cast<int>(plan_.steps.size()) - 1));
}

void PlanWindow::RemoveStepAndTell(int row) {
    const QTableWidgetItem* tech = row >= 0 ? tblPlan->item(row, 1) : nullptr;
    const QTableWidgetItem* team = row >= 0 ? tblPlan->item(row, 0) : nullptr;
    if (!tech || !team) return;
    const QString techName = tech->text();
    const QString teamName = team->text();
    const size_t before = plan_.steps.size();
    RemoveStep(row);
    if (plan_.steps.size() < before)
        session_.ShowStatus(tr("Removed %1 by %2 from the research plan.").arg(techName, teamName));
}

void PlanWindow::MoveStepUp(int row) {
    if (row < 0 || !vra::MoveStepUp(plan_, static_cast<size_t>(row))) return;
    Changed(row - 1);
}

void PlanWindow::MoveStepDown(int row) {
    if (row < 0 || !vra::MoveStepDown(plan_, static_cast<size_t>(row))) return;
    Changed(row + 1);
}

QString PlanWindow::CsvText() const {
    return FromGame(vra::PlanCsv(session_.catalogue(), schedule_, session_.MonthNamesShown()));
}

QString PlanWindow::PlainText() const {
    return FromGame(vra::PlanPlainText(session_.catalogue(), schedule_, session_.MonthNamesShown()));
}

bool PlanWindow::ExportCsv(const QString& path, QString* error) const {
    // A failed export leaves any old file as it was.
    const QString problem = platform::WriteFileAtomically(path, CsvText().toUtf8());
    if (problem.isEmpty()) return true;
    if (error) {
        *error = QStringLiteral(
                     "The research plan could not be exported: %1. "
                     "The plan itself is unchanged; choose another place.")
                     .arg(problem);
    }
    return false;
}

void PlanWindow::AskAndExport() {
    const QString path = askCsvPath ? askCsvPath() : QString();
    if (path.isEmpty()) return;
    QString error;
    if (ExportCsv(path, &error)) {
        session_.ShowStatus(tr("Exported the research plan to %1.").arg(QDir::toNativeSeparators(path)));
    } else if (showWarning) {
        showWarning(error);
    }
}

void PlanWindow::CopyToClipboard() const { QGuiApplication::clipboard()->setText(PlainText()); }

}  // namespace vra::ui
