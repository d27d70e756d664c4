// The research plan window on the sample game: adding from the main window,
// chained dates after edits, surviving a restart, CSV and clipboard texts,
// a damaged saved plan, and steps whose team is gone.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/planstore.h"
#include "research/calendar.h"
#include "support/windowfixture.h"
#include "ui/menucommands.h"
#include "ui/planwindow.h"
#include "ui/startdatepanel.h"
#include "ui/teampanel.h"
#include "ui/techbrowser.h"

using namespace vra;
using namespace vra::test;

namespace {

const QString kSample = QStringLiteral(VRA_SAMPLE_GAME);

bool SameDay(const GameDate& a, const GameDate& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

QString Cell(const ui::PlanWindow& plan, int row, int column) {
    const QTableWidgetItem* item = plan.tblPlan->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// The start date the main window's selectors show.
GameDate ShownStart(const ui::frmMain& w) { return StartDate(w.CurrentInputs()); }

// Every row starts where the row before it finishes, in the table too.
void VerifyChained(const ui::PlanWindow& plan) {
    const auto& s = plan.schedule();
    QCOMPARE(plan.tblPlan->rowCount(), static_cast<int>(s.size()));
    for (size_t i = 0; i < s.size(); ++i) {
        QVERIFY(s[i].days > 0);
        QVERIFY(SameDay(s[i].finish, AddDays(s[i].start, s[i].days)));
        if (i == 0) QVERIFY(SameDay(s[0].start, plan.plan().start));
        else QVERIFY(SameDay(s[i].start, s[i - 1].finish));
        QCOMPARE(Cell(plan, static_cast<int>(i), 3), QString::number(s[i].days));
        if (i > 0) QCOMPARE(Cell(plan, static_cast<int>(i), 2), Cell(plan, static_cast<int>(i) - 1, 4));
    }
}

}  // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void addingChainsAndEditsRecompute();
    void planSurvivesARestart();
    void csvExportAndClipboard();
    void damagedSavedPlanIsKeptAside();
    void stepsWhoseTeamIsGoneAreShown();

private:
    // Adds three steps: 101/5030 from 1 January 1938, 101/5020, 103/5010.
    void AddThreeSteps(ui::frmMain& w);
    std::unique_ptr<QTemporaryDir> root_;
};

void PlanWindowTest::init() {
    root_ = std::make_unique<QTemporaryDir>();
    UseFreshHome(*root_);
}

void PlanWindowTest::AddThreeSteps(ui::frmMain& w) {
    ui::PlanWindow* plan = w.menuCommands()->planWindow();
    QCOMPARE(w.LastResultDays, 188);
    QVERIFY(w.menuCommands()->actAddToPlan->isEnabled());
    w.menuCommands()->actAddToPlan->trigger();
    QCOMPARE(plan->plan().steps.size(), size_t(1));
    // The main window's start moved to the finish, as the match button does.
    QVERIFY(SameDay(ShownStart(w), GameDate{1938, 7, 9, 0}));
    QCOMPARE(w.startDatePanel()->cmbDay->currentIndex(), 8);
    QCOMPARE(w.startDatePanel()->cmbMonth->currentIndex(), 6);

    w.techBrowser()->RestoreSavedTech(5020);
    QVERIFY(plan->AddCurrentStep());
    QVERIFY(SameDay(ShownStart(w), plan->schedule().back().finish));
    w.teamPanel()->SelectTeamRow(w.teamPanel()->RowOfTeamId(103));
    w.techBrowser()->RestoreSavedTech(5010);
    QVERIFY(plan->AddCurrentStep());
    QVERIFY(SameDay(ShownStart(w), plan->schedule().back().finish));
}

void PlanWindowTest::addingChainsAndEditsRecompute() {
    const app::SavedChoices choices = WorkedChoices();
    OpenWindow o = OpenOn(kSample, &choices);
    QVERIFY(o.loaded);
    ui::frmMain& w = *o.window;
    // The menu bar sits above the client area, which keeps its size.
    QVERIFY(w.planMenu()->actions().contains(w.menuCommands()->actAddToPlan));
    QCOMPARE(w.clientArea()->size(), QSize(837, 679));

    AddThreeSteps(w);
    ui::PlanWindow& plan = *w.menuCommands()->planWindow();
    QCOMPARE(plan.plan().steps[2], (PlanStep{103, 5010}));
    QCOMPARE(Cell(plan, 0, 0), QStringLiteral("Kessler Geschützbau"));
    QCOMPARE(Cell(plan, 0, 1), QStringLiteral("Field Gun"));
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    QCOMPARE(Cell(plan, 0, 3), QStringLiteral("188"));
    QCOMPARE(Cell(plan, 0, 4), QStringLiteral("July 9, 1938"));
    VerifyChained(plan);

    const int firstDays = plan.schedule()[0].days;
    plan.MoveStepDown(0);  // 5020, 5030, 5010
    QCOMPARE(plan.plan().steps[1], (PlanStep{101, 5030}));
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    VerifyChained(plan);
    plan.MoveStepUp(2);  // 5020, 5010, 5030
    QCOMPARE(plan.plan().steps[2], (PlanStep{101, 5030}));
    VerifyChained(plan);
    plan.RemoveStep(0);  // 5010, 5030
    QCOMPARE(plan.plan().steps.size(), size_t(2));
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    VerifyChained(plan);

    // A change of the modifiers recomputes every date at once.
    const int before = plan.schedule()[1].days;
    w.control(QStringLiteral("txtResearchModifier"))->setProperty("text", QStringLiteral("2.00"));
    QVERIFY(plan.schedule()[1].days < before);
    VerifyChained(plan);
    QVERIFY(firstDays > 0);
}

void PlanWindowTest::planSurvivesARestart() {
    PlanStep last{};
    vra::ResearchPlan saved;
    {
        const app::SavedChoices choices = WorkedChoices();
        OpenWindow o = OpenOn(kSample, &choices);
        AddThreeSteps(*o.window);
        saved = o.window->menuCommands()->planWindow()->plan();
        last = saved.steps.back();
    }
    OpenWindow again = OpenOn(kSample);
    ui::PlanWindow& plan = *again.window->menuCommands()->planWindow();
    QVERIFY(plan.plan() == saved);
    QCOMPARE(plan.plan().steps.back(), last);
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    QVERIFY(!plan.savedPlanDamaged());
    VerifyChained(plan);
}

void PlanWindowTest::csvExportAndClipboard() {
    const app::SavedChoices choices = WorkedChoices();
    OpenWindow o = OpenOn(kSample, &choices);
    AddThreeSteps(*o.window);
    ui::PlanWindow& plan = *o.window->menuCommands()->planWindow();

    const QString path = root_->filePath(QStringLiteral("plan.csv"));
    QString error;
    QVERIFY(plan.ExportCsv(path, &error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(f.readAll());
    QCOMPARE(csv, plan.CsvText());
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);  // header, three steps, and nothing after the last line end
    QCOMPARE(lines[0], QStringLiteral("Step,Team,Technology,Start,Days,Finish"));
    QCOMPARE(lines[1], QStringLiteral("1,Kessler Geschützbau,Field Gun,\"January 1, 1938\",188,\"July 9, 1938\""));
    QVERIFY(lines[2].startsWith(QStringLiteral("2,Kessler Geschützbau,")));
    QVERIFY(lines[2].contains(QStringLiteral(",\"July 9, 1938\",")));
    QVERIFY(lines[3].startsWith(QStringLiteral("3,Französische Forschungsgruppe,")));

    // An unwritable place: a clear message, the plan and the earlier file untouched.
    const QString blocked = path + QStringLiteral("/inside-a-file.csv");
    QVERIFY(!plan.ExportCsv(blocked, &error));
    QVERIFY(error.contains(blocked));
    QVERIFY(error.contains(QStringLiteral("could not be exported")));
    QCOMPARE(plan.plan().steps.size(), size_t(3));
    QVERIFY(f.seek(0));
    QCOMPARE(QString::fromUtf8(f.readAll()), csv);
    // Through the button: the message is shown, nothing else happens.
    QString shown;
    plan.showWarning = [&](const QString& t) { shown = t; };
    plan.askCsvPath = [&] { return blocked; };
    plan.cmdExport->click();
    QCOMPARE(shown, error);

    plan.CopyToClipboard();
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, plan.PlainText());
    QVERIFY(text.startsWith(
        QStringLiteral("1. Kessler Geschützbau: Field Gun, January 1, 1938 to July 9, 1938 (188 days)\n2. ")));
    QCOMPARE(text.count(QLatin1Char('\n')), 3);
}

void PlanWindowTest::damagedSavedPlanIsKeptAside() {
    const QString damaged = QStringLiteral("1938-1-1-0|101:5030;oops");
    {
        app::SettingsStore store;
        store.Write(app::kPlanValue, damaged);
        QVERIFY(store.Flush());
    }
    const app::SavedChoices choices = WorkedChoices();
    OpenWindow o = OpenOn(kSample, &choices);
    ui::PlanWindow& plan = *o.window->menuCommands()->planWindow();
    QVERIFY(plan.savedPlanDamaged());
    QVERIFY(plan.plan().steps.empty());
    QCOMPARE(plan.tblPlan->rowCount(), 0);
    QVERIFY(plan.lblNotice->isVisibleTo(&plan));
    // Opening and closing the window, and closing the program, keep the value.
    o.window->Form_Unload();
    o.store->Flush();
    {
        app::SettingsStore reread;
        QCOMPARE(reread.Read(app::kPlanValue), damaged);
    }
    // A new plan replaces it; the damaged text is set aside, not lost.
    QVERIFY(plan.AddCurrentStep());
    QVERIFY(!plan.savedPlanDamaged());
    QVERIFY(!plan.lblNotice->isVisibleTo(&plan));
    app::SettingsStore reread;
    QCOMPARE(reread.Read(app::kPlanValue), QStringLiteral("1938-1-1-0|101:5030"));
    QCOMPARE(reread.Read(app::kDamagedPlanValue), damaged);
}

void PlanWindowTest::stepsWhoseTeamIsGoneAreShown() {
    {
        app::SettingsStore store;
        store.Write(app::kPlanValue, QStringLiteral("1938-1-1-0|101:5030;123:5020;101:4242;101:5010"));
        QVERIFY(store.Flush());
    }
    OpenWindow o = OpenOn(kSample);
    ui::PlanWindow& plan = *o.window->menuCommands()->planWindow();
    QCOMPARE(plan.tblPlan->rowCount(), 4);
    QCOMPARE(Cell(plan, 1, 0), QStringLiteral("team 123 no longer exists"));
    QCOMPARE(Cell(plan, 1, 1), QStringLiteral("Light Mortar"));
    QCOMPARE(Cell(plan, 2, 1), QStringLiteral("technology 4242 no longer exists"));
    QCOMPARE(Cell(plan, 1, 3), QStringLiteral("no result"));
    QCOMPARE(Cell(plan, 1, 2), QStringLiteral("July 9, 1938"));
    QCOMPARE(Cell(plan, 3, 2), QStringLiteral("July 9, 1938"));  // missing steps take no time
    QVERIFY(plan.schedule()[3].days > 0);
}

QTEST_MAIN(PlanWindowTest)
#include "test_plan_window.moc"
