// The research plan window on the sample game: adding from the main window,
// chained dates after edits, steps keeping their own modifiers, a technology
// added twice, the Delete key, surviving a restart (also from the form saved
// before steps kept their modifiers), CSV and clipboard texts, a damaged saved
// plan, and steps whose team is gone.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/plan_store.h"
#include "research/calendar.h"
#include "research/plan.h"
#include "support/program_runner.h"
#include "support/window_fixture.h"
#include "ui/menu_commands.h"
#include "ui/plan_window.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

namespace {

const QString kSample = QStringLiteral(VRA_SAMPLE_GAME);

QString Cell(const ui::PlanWindow& plan, int row, int column) {
    const QTableWidgetItem* item = plan.tblPlan->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// The team and technology ids of a step.
QPair<int, int> Ids(const PlanStep& step) { return {step.teamId, step.techId}; }

// The start date the main window's selectors show.
GameDate ShownStart(const ui::frmMain& w) { return StartDate(w.CurrentInputs()); }

// Every row starts where the row before it finishes, in the table too.
void VerifyChained(const ui::PlanWindow& plan) {
    const auto& s = plan.schedule();
    QCOMPARE(plan.tblPlan->rowCount(), static_cast<int>(s.size()));
    for (size_t i = 0; i < s.size(); ++i) {
        QVERIFY(s[i].days > 0);
        QCOMPARE(s[i].finish, AddDays(s[i].start, s[i].days));
        if (i == 0)
            QCOMPARE(s[0].start, plan.plan().start);
        else
            QCOMPARE(s[i].start, s[i - 1].finish);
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
    void stepsKeepTheirModifiers();
    void addingATechnologyTwiceAsksFirst();
    void deleteKeyRemovesTheSelectedStep();
    void planOfTheOldFormTakesTheModifiersOnce();

private:
    // Adds three steps: 101/5030 from 1 January 1938, 101/5020, 103/5010.
    void AddThreeSteps(ui::frmMain& w);
    std::unique_ptr<TempHome> root_;
};

void PlanWindowTest::init() { root_ = std::make_unique<TempHome>(); }

void PlanWindowTest::AddThreeSteps(ui::frmMain& w) {
    ui::PlanWindow* plan = w.menuCommands()->planWindow();
    QCOMPARE(w.LastResultDays(), 188);
    QVERIFY(w.menuCommands()->actAddToPlan->isEnabled());
    w.menuCommands()->actAddToPlan->trigger();
    QCOMPARE(plan->plan().steps.size(), size_t(1));
    // The main window's start moved to the finish, as the match button does.
    QCOMPARE(ShownStart(w), (GameDate{1938, 7, 9, 0}));
    QCOMPARE(Control<QComboBox>(w, "cmbDay")->currentIndex(), 8);
    QCOMPARE(Control<QComboBox>(w, "cmbMonth")->currentIndex(), 6);

    w.ShowTechnology(TechPositionOfId(w.catalogue(), 5020));
    QVERIFY(plan->AddCurrentStep());
    QCOMPARE(ShownStart(w), plan->schedule().back().finish);
    w.teamPanel()->SelectTeamRow(w.teamPanel()->RowOfTeamId(103));
    w.ShowTechnology(TechPositionOfId(w.catalogue(), 5010));
    QVERIFY(plan->AddCurrentStep());
    QCOMPARE(ShownStart(w), plan->schedule().back().finish);
}

void PlanWindowTest::addingChainsAndEditsRecompute() {
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::frmMain& w = *o->window;
    // The menu bar sits above the client area, which keeps its size.
    QVERIFY(w.planMenu()->actions().contains(w.menuCommands()->actAddToPlan));
    QCOMPARE(w.clientArea()->size(), QSize(837, 679));

    AddThreeSteps(w);
    ui::PlanWindow& plan = *w.menuCommands()->planWindow();
    QCOMPARE(Ids(plan.plan().steps[2]), qMakePair(103, 5010));
    QCOMPARE(Cell(plan, 0, 0), QStringLiteral("Kessler Geschützbau"));
    QCOMPARE(Cell(plan, 0, 1), QStringLiteral("Field Gun"));
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    QCOMPARE(Cell(plan, 0, 3), QStringLiteral("188"));
    QCOMPARE(Cell(plan, 0, 4), QStringLiteral("July 9, 1938"));
    VerifyChained(plan);

    const int firstDays = plan.schedule()[0].days;
    plan.MoveStepDown(0);  // 5020, 5030, 5010
    QCOMPARE(Ids(plan.plan().steps[1]), qMakePair(101, 5030));
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    VerifyChained(plan);
    plan.MoveStepUp(2);  // 5020, 5010, 5030
    QCOMPARE(Ids(plan.plan().steps[2]), qMakePair(101, 5030));
    VerifyChained(plan);
    plan.RemoveStep(0);  // 5010, 5030
    QCOMPARE(plan.plan().steps.size(), size_t(2));
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    VerifyChained(plan);

    QVERIFY(firstDays > 0);
}

void PlanWindowTest::planSurvivesARestart() {
    PlanStep last{};
    vra::ResearchPlan saved;
    {
        const platform::SavedChoices choices = WorkedChoices();
        auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
        QVERIFY(o);
        AddThreeSteps(*o->window);
        saved = o->window->menuCommands()->planWindow()->plan();
        last = saved.steps.back();
    }
    auto again = StartWindow(kSample, {.savesOnClose = false});
    QVERIFY(again);
    ui::PlanWindow& plan = *again->window->menuCommands()->planWindow();
    QVERIFY(plan.plan() == saved);
    QVERIFY(plan.plan().steps.back() == last);
    QCOMPARE(Cell(plan, 0, 2), QStringLiteral("January 1, 1938"));
    QVERIFY(!plan.savedPlanDamaged());
    VerifyChained(plan);
}

void PlanWindowTest::csvExportAndClipboard() {
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    AddThreeSteps(*o->window);
    ui::PlanWindow& plan = *o->window->menuCommands()->planWindow();

    const QString path = root_->filePath(QStringLiteral("plan.csv"));
    QString error;
    QVERIFY(plan.ExportCsv(path, &error));
    const QString csv = QString::fromUtf8(testing::FileBytes(path));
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
    QCOMPARE(QString::fromUtf8(testing::FileBytes(path)), csv);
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
        platform::SettingsStore store;
        store.Write(platform::kPlanValue, damaged);
        QVERIFY(store.Flush());
    }
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::PlanWindow& plan = *o->window->menuCommands()->planWindow();
    QVERIFY(plan.savedPlanDamaged());
    QVERIFY(plan.plan().steps.empty());
    QCOMPARE(plan.tblPlan->rowCount(), 0);
    QVERIFY(plan.lblNotice->isVisibleTo(&plan));
    // Opening and closing the window, and closing the program, keep the value.
    o->window->Form_Unload();
    o->store->Flush();
    {
        platform::SettingsStore reread;
        QCOMPARE(reread.Read(platform::kPlanValue), damaged);
    }
    // A new plan replaces it; the damaged text is set aside, not lost.
    QVERIFY(plan.AddCurrentStep());
    QVERIFY(!plan.savedPlanDamaged());
    QVERIFY(!plan.lblNotice->isVisibleTo(&plan));
    platform::SettingsStore reread;
    QCOMPARE(reread.Read(platform::kPlanValue), QStringLiteral("v2|1938-1-1-0|101:5030:0:2.0:1.00:0.00:-0.001:0:0"));
    QCOMPARE(reread.Read(platform::kDamagedPlanValue), damaged);
}

void PlanWindowTest::stepsWhoseTeamIsGoneAreShown() {
    {
        platform::SettingsStore store;
        store.Write(platform::kPlanValue, QStringLiteral("1938-1-1-0|101:5030;123:5020;101:4242;101:5010"));
        QVERIFY(store.Flush());
    }
    auto o = StartWindow(kSample, {.savesOnClose = false});
    QVERIFY(o);
    ui::PlanWindow& plan = *o->window->menuCommands()->planWindow();
    QCOMPARE(plan.tblPlan->rowCount(), 4);
    QCOMPARE(Cell(plan, 1, 0), QStringLiteral("team 123 no longer exists"));
    QCOMPARE(Cell(plan, 1, 1), QStringLiteral("Light Mortar"));
    QCOMPARE(Cell(plan, 2, 1), QStringLiteral("technology 4242 no longer exists"));
    QCOMPARE(Cell(plan, 1, 3), QStringLiteral("no result"));
    QCOMPARE(Cell(plan, 1, 2), QStringLiteral("July 9, 1938"));
    QCOMPARE(Cell(plan, 3, 2), QStringLiteral("July 9, 1938"));  // missing steps take no time
    QVERIFY(plan.schedule()[3].days > 0);
}

// Changing the main window's modifiers leaves the plan as it is; the
// explicit command gives every step the modifiers shown, each keeping its
// own blueprint.
void PlanWindowTest::stepsKeepTheirModifiers() {
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::frmMain& w = *o->window;
    ui::PlanWindow& plan = *w.menuCommands()->planWindow();
    auto* blueprint = qobject_cast<QCheckBox*>(w.control(QStringLiteral("chkBlueprint")));
    QVERIFY(blueprint);
    blueprint->setChecked(true);  // a blueprint for Field Gun only
    QVERIFY(plan.AddCurrentStep());
    blueprint->setChecked(false);
    w.ShowTechnology(TechPositionOfId(w.catalogue(), 5020));
    QVERIFY(plan.AddCurrentStep());
    QVERIFY(plan.plan().steps[0].modifiers.blueprint);
    QVERIFY(!plan.plan().steps[1].modifiers.blueprint);
    VerifyChained(plan);
    const auto before = plan.plan();
    const auto beforeSchedule = plan.schedule();
    QVERIFY(beforeSchedule[0].days < 188);  // the blueprint shortens Field Gun
    const QString stored = o->store->Read(platform::kPlanValue);

    w.control(QStringLiteral("txtResearchModifier"))->setProperty("text", QStringLiteral("2.00"));
    blueprint->setChecked(true);
    QVERIFY(plan.plan() == before);
    QCOMPARE(plan.schedule()[1].days, beforeSchedule[1].days);
    QCOMPARE(Cell(plan, 1, 3), QString::number(beforeSchedule[1].days));
    QCOMPARE(o->store->Read(platform::kPlanValue), stored);
    QVERIFY(plan.tblPlan->item(0, 0)->toolTip().contains(QStringLiteral("blueprint yes")));
    QVERIFY(plan.tblPlan->item(1, 0)->toolTip().contains(QStringLiteral("research modifier 1.00")));

    QCOMPARE(plan.cmdRecompute->text().remove(QLatin1Char('&')), QStringLiteral("Recompute with current modifiers"));
    QVERIFY(plan.cmdRecompute->isEnabled());
    plan.cmdRecompute->click();
    QCOMPARE(plan.plan().steps[0].modifiers.researchModifier, std::string("2.00"));
    QCOMPARE(plan.plan().steps[1].modifiers.researchModifier, std::string("2.00"));
    QVERIFY(plan.plan().steps[0].modifiers.blueprint);
    QVERIFY(!plan.plan().steps[1].modifiers.blueprint);  // the check box shown is not its blueprint
    QVERIFY(plan.schedule()[1].days < beforeSchedule[1].days);
    VerifyChained(plan);
    QVERIFY(o->store->Read(platform::kPlanValue) != stored);
    QVERIFY(o->store->Read(platform::kPlanValue).contains(QStringLiteral(":2.00:")));
}

void PlanWindowTest::addingATechnologyTwiceAsksFirst() {
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::frmMain& w = *o->window;
    ui::PlanWindow& plan = *w.menuCommands()->planWindow();
    QStringList asked;
    bool answer = false;
    plan.askQuestion = [&](const QString& text) {
        asked << text;
        return answer;
    };
    w.menuCommands()->actAddToPlan->trigger();
    QVERIFY(asked.isEmpty());
    w.ShowTechnology(TechPositionOfId(w.catalogue(), 5020));
    w.menuCommands()->actAddToPlan->trigger();
    QVERIFY(asked.isEmpty());
    QCOMPARE(plan.plan().steps.size(), size_t(2));

    // Field Gun again: asked, and "No" changes nothing (nor the start date).
    w.ShowTechnology(TechPositionOfId(w.catalogue(), 5030));
    const GameDate start = ShownStart(w);
    w.menuCommands()->actAddToPlan->trigger();
    QCOMPARE(asked, QStringList{QStringLiteral("Field Gun is already step 1 of the research plan. Add it again?")});
    QCOMPARE(plan.plan().steps.size(), size_t(2));
    QCOMPARE(ShownStart(w), start);
    // "Yes" adds it a second time.
    answer = true;
    QVERIFY(plan.AddCurrentStep());
    QCOMPARE(asked.size(), 2);
    QCOMPARE(plan.plan().steps.size(), size_t(3));
    QCOMPARE(Ids(plan.plan().steps[2]), qMakePair(101, 5030));
    VerifyChained(plan);
}

// Click a row, press Delete where the focus is: that step goes.
void PlanWindowTest::deleteKeyRemovesTheSelectedStep() {
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::frmMain& w = *o->window;
    AddThreeSteps(w);
    ui::PlanWindow& plan = *w.menuCommands()->planWindow();
    w.menuCommands()->ShowPlan();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    QApplication::setActiveWindow(&plan);
    QVERIFY(QTest::qWaitForWindowActive(&plan));
    const QRect row = plan.tblPlan->visualRect(plan.tblPlan->model()->index(1, 1));
    QTest::mouseClick(plan.tblPlan->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(plan.tblPlan->currentRow(), 1);
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(plan.plan().steps.size(), size_t(2));
    QCOMPARE(Ids(plan.plan().steps[0]), qMakePair(101, 5030));
    QCOMPARE(Ids(plan.plan().steps[1]), qMakePair(103, 5010));
    VerifyChained(plan);
    // The focus on a button of the window (the click on "Move Up" left it
    // there, or on the next button once "Move Up" was disabled): Delete still
    // removes the selected step.
    QCOMPARE(plan.tblPlan->currentRow(), 1);
    QTest::mouseClick(plan.cmdMoveUp, Qt::LeftButton);
    QCOMPARE(Ids(plan.plan().steps[0]), qMakePair(103, 5010));
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    QVERIFY(plan.isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(plan.plan().steps.size(), size_t(1));
    QCOMPARE(Ids(plan.plan().steps[0]), qMakePair(101, 5030));
}

// A plan saved as "1938-1-1-0|101:5030;101:5020" (before steps kept their
// modifiers): its steps take the modifiers in force when it is read, and it
// is saved in the current form at once, so a later change of the modifiers
// does not reach it.
void PlanWindowTest::planOfTheOldFormTakesTheModifiersOnce() {
    {
        platform::SettingsStore store;
        store.Write(platform::kPlanValue, QStringLiteral("1938-1-1-0|101:5030;101:5020"));
        QVERIFY(store.Flush());
    }
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::frmMain& w = *o->window;
    w.control(QStringLiteral("txtRocketSite"))->setProperty("text", QStringLiteral("3"));
    ui::PlanWindow& plan = *w.menuCommands()->planWindow();
    QVERIFY(!plan.savedPlanDamaged());
    QCOMPARE(plan.plan().steps.size(), size_t(2));
    for (const PlanStep& step : plan.plan().steps) QCOMPARE(step.modifiers, w.CurrentInputs().modifiers);
    QCOMPARE(plan.plan().steps[1].modifiers.rocketSite, std::string("3"));
    VerifyChained(plan);
    const QString converted = QStringLiteral(
        "v2|1938-1-1-0|101:5030:0:2.0:1.00:0.00:-0.001:3:0;"
        "101:5020:0:2.0:1.00:0.00:-0.001:3:0");
    {
        platform::SettingsStore reread;
        QCOMPARE(reread.Read(platform::kPlanValue), converted);
        QVERIFY(reread.Read(platform::kDamagedPlanValue).isEmpty());
    }
    // The next run reads the same steps, whatever its modifiers.
    auto again = StartWindow(kSample, {.savesOnClose = false});
    QVERIFY(again);
    ui::PlanWindow& next = *again->window->menuCommands()->planWindow();
    QVERIFY(next.plan() == plan.plan());
    platform::SettingsStore reread;
    QCOMPARE(reread.Read(platform::kPlanValue), converted);
}

QTEST_MAIN(PlanWindowTest)
#include "test_plan_window.moc"
