// Commands that answer: what Add Goal, Mark as Researched, Copy Result and the
// plan's and schedule's commands say in the status bar; export names taking
// the filter's extension; Escape closing every secondary window and Ctrl+Q
// quitting from them; Ctrl+F finding a technology of another category, a team
// and a country; F1 opening the guide; About naming the version; the
// difficulty chooser's own key; Open Game Folder's picker starting at the open
// folder.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "support/window_test_case.h"
#include "ui/find_popup.h"
#include "ui/main_menus.h"
#include "ui/menu_commands.h"
#include "ui/plan_window.h"
#include "ui/save_file_names.h"
#include "ui/schedule_window.h"

using namespace vra;
using namespace vra::test;

namespace {

// Finds an action among the window's children by object name. A missing name aborts the whole run
// through qFatal instead of failing one case.
QAction* Action(ui::frmMain& w, const char* name) {
    auto* action = w.findChild<QAction*>(QLatin1String(name));
    if (!action) qFatal("no action %s", name);
    return action;
}

// The window shown and active, its focus where a click would put it.
void Activate(QWidget* window) {
    // On timeout QVERIFY records the failure and returns from this helper, and the caller goes on.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

class CommandsTest : public WindowTestCase {
    Q_OBJECT

private slots:
    // Each case gives a chosen path, the dialog's selected filter and the path expected back. A
    // filter of (*) adds nothing, and an empty path stays empty.
    void exportNamesTakeTheFilterExtension() {
        const QString csv = QStringLiteral("CSV files (*.csv)");
        const struct {
            const char* path;
            QString filter;
            const char* expected;
        } cases[] = {
            {"/home/p/myplan", csv, "/home/p/myplan.csv"},
            {"/home/p/myplan.csv", csv, "/home/p/myplan.csv"},
            {"/home/p/my.plan", csv, "/home/p/my.plan"},  // a name's own extension stays
            {"/home/p/myplan.", csv, "/home/p/myplan.csv"},
            {"/home/p.v2/myplan", csv, "/home/p.v2/myplan.csv"},  // a dot of the folder is no extension
            {"/home/p/chart", QStringLiteral("PNG pictures (*.png)"), "/home/p/chart.png"},
            {"/home/p/myplan", QStringLiteral("All files (*)"), "/home/p/myplan"},
            {"", csv, ""},
        };
        // The cases are plain char strings, so they are read as UTF-8.
        for (const auto& c : cases) {
            QCOMPARE(ui::WithFilterExtension(QString::fromUtf8(c.path), c.filter), QString::fromUtf8(c.expected));
        }
    }

    // Each command, in order, and the status bar's text after it.
    void commandsSayWhatTheyDid() {
        QTemporaryDir dir;
        ui::ScheduleWindow* schedule = nullptr;
        // The plan window asks for its export path through this callback, so the export writes
        // plan.csv into the temporary folder without a dialog.
        ui::PlanWindow* plan = W().menuCommands()->planWindow();
        plan->askCsvPath = [&dir] { return dir.filePath(QStringLiteral("plan.csv")); };
        // The status message gets this hint only while the schedule window is hidden, as the steps
        // with the window closed show.
        const QString hint = QStringLiteral(" The schedule window is closed: Plan > Research Schedule... shows it.");
        const struct {
            const char* what;
            std::function<void()> command;
            QString status;
        } steps[] = {
            {"Add Goal, window closed", [&] { Action(W(), "actAddGoal")->trigger(); },
             QStringLiteral("Added Field Gun to the goals of the research schedule.") + hint},
            {"Add Goal again", [&] { Action(W(), "actAddGoal")->trigger(); },
             QStringLiteral("Field Gun is already a goal of the research schedule.") + hint},
            {"Add Goal, window open",
             [&] {
                 // From here on the schedule window is shown, so the hint is no longer appended.
                 schedule = ui::FindScheduleWindow(W());
                 schedule->show();
                 Action(W(), "actAddGoal")->trigger();
             },
             QStringLiteral("Field Gun is already a goal of the research schedule.")},
            {"Mark as Researched", [&] { schedule->cmdMarkResearched->click(); },
             QStringLiteral("Marked Field Gun as researched by GER.")},
            {"Mark as Researched again", [&] { schedule->SetResearchedAndTell(5030, true); },
             QStringLiteral("Field Gun is already marked as researched by GER.")},
            {"Unmark, window closed",
             [&] {
                 // Hidden again before unmarking, so the hint comes back.
                 schedule->close();
                 schedule->SetResearchedAndTell(5030, false);
             },
             QStringLiteral("Field Gun is no longer marked as researched by GER.") + hint},
            {"Copy Result", [&] { Action(W(), "actCopyResult")->trigger(); },
             QStringLiteral("Copied the result as text: Kessler Geschützbau, Field Gun, starting January 1, 1938: "
                            "Finished on July 9, 1938 (188 days)")},
            {"Recompute the plan",
             [&] {
                 // Adds the current choice to the plan, so Recompute, Export and Remove have a
                 // step to act on.
                 W().AddToPlan();
                 plan->cmdRecompute->click();
             },
             QStringLiteral("Recomputed the step of the research plan with the current modifiers.")},
            {"Export the plan", [&] { plan->cmdExport->click(); },
             QStringLiteral("Exported the research plan to %1.")
                 .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("plan.csv"))))},
            {"Remove the step",
             [&] {
                 // Selects the step added above so that Remove has a target.
                 plan->tblPlan->selectRow(0);
                 plan->cmdRemove->click();
             },
             QStringLiteral("Removed Field Gun by Kessler Geschützbau from the research plan.")},
        };
        // Steps run in array order, and each relies on the state the previous one left, such as
        // the goal already added.
        for (const auto& step : steps) {
            step.command();
            // On failure the message names the step and the text actually shown.
            QVERIFY2(W().StatusText() == step.status,
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(step.what), W().StatusText())));
        }
        // Copy Result put on the clipboard the same text that its status message quotes.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Kessler Geschützbau, Field Gun, starting January 1, 1938: Finished on July 9, 1938 "
                                "(188 days)"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("plan.csv"))));
    }

    void copyResultWithoutAResultSaysSo() {
        // Year 1849 yields no result (0 days), which disables the action. Calling CopyResult
        // directly still answers in the status bar.
        Control<QComboBox>(W(), "cmbYear")->setEditText(QStringLiteral("1849"));
        QCOMPARE(W().LastResultDays(), 0);
        QVERIFY(!Action(W(), "actCopyResult")->isEnabled());
        W().CopyResult();
        QCOMPARE(W().StatusText(), QStringLiteral("There is no result to copy."));
    }

    // Opens each secondary window in turn from an active main window, clicks into its first
    // visible click-focusable scroll area and presses Escape. Then Ctrl+Q from the schedule window
    // must hide the main window.
    void escapeClosesEverySecondaryWindowAndCtrlQQuits() {
        const struct {
            const char* name;
            std::function<void()> open;
        } windows[] = {
            {"frmCompareTeams", [&] { Action(W(), "actCompareTeams")->trigger(); }},
            {"frmPlan", [&] { W().menuCommands()->ShowPlan(); }},
            {"frmSchedule", [&] { Action(W(), "actResearchSchedule")->trigger(); }},
            {"frmGuide", [&] { Action(W(), "actGuide")->trigger(); }},
        };
        for (const auto& w : windows) {
            Activate(&W());
            w.open();
            auto* window = W().findChild<QWidget*>(QLatin1String(w.name));
            QVERIFY2(window, w.name);
            // QTRY_COMPARE polls until the window is active, since activation is asynchronous.
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
            // A click into the window's list, table or text puts the focus there.
            QAbstractScrollArea* area = nullptr;
            for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
                if (!area && a->isVisible() && (a->focusPolicy() & Qt::ClickFocus)) area = a;
            }
            QVERIFY(area);
            // Clicks 4 pixels in from the bottom-left corner of the viewport, as a user clicking
            // into the list would.
            QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(4, area->viewport()->height() - 4));
            QVERIFY2(Focus() && Focus()->window() == window, w.name);
            // Escape goes to the focused child control, so closing must work from inside the
            // window, not only on the window itself.
            QTest::keyClick(Focus(), Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), w.name);
        }
        auto* schedule = W().findChild<QWidget*>(QStringLiteral("frmSchedule"));
        schedule->show();
        schedule->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), schedule);
        // Takes the first scroll area of the schedule window, so the key press goes to a child of
        // that window.
        auto* goals = schedule->findChild<QAbstractScrollArea*>();
        QTest::mouseClick(goals->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(Focus()->window(), schedule);
        // Ctrl+Q sent from a secondary window must hide the main window too.
        QTest::keyClick(Focus(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!W().isVisible());
    }

    void f1OpensTheGuide() {
        Activate(&W());
        // F1 goes to whatever has focus in the main window. The guide is then found as the child
        // named frmGuide.
        QTest::keyClick(Focus(), Qt::Key_F1);
        auto* guide = W().findChild<QWidget*>(QStringLiteral("frmGuide"));
        QVERIFY(guide && guide->isVisible());
        const QString text = guide->findChild<QTextBrowser*>(QStringLiteral("txtGuide"))->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Research Schedule")) && text.contains(QStringLiteral("Specialist")),
                 qPrintable(text.left(200)));
    }

    // Ctrl+O shows the folder picker in the game folder open now, not in the
    // home folder; cancelling it keeps the game.
    void openGameFolderStartsAtTheOpenFolder() {
        Activate(&W());
        QString shownFolder;
        // The picker is modal and blocks inside the key click. A 10 ms timer started beforehand
        // therefore inspects it, records its folder and rejects it.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll.stop();
            shownFolder = dialog->directory().absolutePath();
            // Rejecting the dialog cancels the open and lets the key click return.
            dialog->reject();
        });
        poll.start();
        QTest::keyClick(Focus(), Qt::Key_O, Qt::ControlModifier);
        // Empty means the timer never saw a QFileDialog as the active modal widget.
        QVERIFY2(!shownFolder.isEmpty(), "no folder picker was shown");
        // Canonical paths remove differences of separators, trailing slashes and symbolic links
        // between the two.
        QCOMPARE(QFileInfo(shownFolder).canonicalFilePath(), QFileInfo(SampleGame()).canonicalFilePath());
        // The unchanged country shows that cancelling the picker left the game as it was.
        QCOMPARE(Control<QComboBox>(W(), "cmbCountry")->currentText(), QStringLiteral("Germany (GER)"));
    }

    // VRA_VERSION is joined to the literal at compile time, so the text must carry the build's
    // version.
    void aboutNamesTheVersion() { QVERIFY(ui::AboutText().contains(QStringLiteral("Version " VRA_VERSION))); }

    void difficultyHasAKeyOfItsOwn() {
        Activate(&W());
        // Alt+J moves focus to the difficulty adjustment field, and Alt+Shift+J moves it to the
        // difficulty combo box.
        QTest::keyClick(Focus(), Qt::Key_J, Qt::AltModifier);
        QCOMPARE(Focus()->objectName(), QStringLiteral("txtDifficultyAdjustment"));
        QTest::keyClick(Focus(), Qt::Key_J, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(Focus()->objectName(), QStringLiteral("cmbDifficulty"));
    }

    // Ctrl+F, a part of a name, the arrows and Enter, as a player types them.
    void findChoosesWhatWasTyped() {
        Activate(&W());
        QTest::keyClick(Focus(), Qt::Key_F, Qt::ControlModifier);
        ui::FindPopup* find = W().findPopup();
        QVERIFY(find->isVisible());
        QCOMPARE(Focus(), find->txtFind);
        // The model run count and client width are recorded to show that choosing a found
        // technology runs the model exactly once and does not resize the window.
        const int runs = W().ModelRuns();
        const QString clientBefore = QString::number(W().clientArea()->width());

        // A technology of another category, by a part of its name in other letter case.
        QTest::keyClicks(Focus(), QStringLiteral("TANK DESTR"));
        // The search ignores letter case and matches part of a name.
        QCOMPARE(find->lstFound->count(), 1);
        QCOMPARE(find->lstFound->item(0)->text(), QStringLiteral("Tank Destroyer (technology, Armor)"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        QVERIFY(!find->isVisible());
        QCOMPARE(Control<QComboBox>(W(), "cmbCategory")->currentText(), QStringLiteral("Armor"));
        QCOMPARE(Control<QListWidget>(W(), "lstTechs")->currentItem()->text(), QStringLiteral("Tank Destroyer"));
        QCOMPARE(W().ModelRuns(), runs + 1);
        QCOMPARE(QString::number(W().clientArea()->width()), clientBefore);

        // A team by its name in other letter case, the game's own letters too.
        W().findPopup()->Open();
        QTest::keyClicks(Focus(), QStringLiteral("SÖHNE"));
        QCOMPARE(find->lstFound->count(), 1);
        QCOMPARE(find->lstFound->item(0)->text(), QStringLiteral("Brandt & Söhne (team 102)"));

        // A team of the country by its id, the second match chosen with Down.
        W().findPopup()->Open();
        QTest::keyClicks(Focus(), QStringLiteral("10"));
        // "10" must match more than one entry so that Down has a second one. That match is read
        // before Enter and must be a team.
        QVERIFY(find->lstFound->count() >= 2);
        QTest::keyClick(Focus(), Qt::Key_Down);
        const vra::FoundItem second = find->matches()[1];
        QCOMPARE(second.kind, vra::FoundKind::Team);
        QTest::keyClick(Focus(), Qt::Key_Enter);
        // The keypad Enter accepts the highlighted match as Return does.
        QCOMPARE(W().SelectedTeamPosition(), second.position);

        // A country by its tag; Escape first leaves everything as it was.
        W().findPopup()->Open();
        QTest::keyClicks(Focus(), QStringLiteral("fra"));
        QTest::keyClick(Focus(), Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        // Escape closed the popup without choosing France.
        QCOMPARE(Control<QComboBox>(W(), "cmbCountry")->currentText(), QStringLiteral("Germany (GER)"));
        W().findPopup()->Open();
        QTest::keyClicks(Focus(), QStringLiteral("fra"));
        QCOMPARE(find->lstFound->item(0)->text(), QStringLiteral("France (country, FRA)"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        QCOMPARE(Control<QComboBox>(W(), "cmbCountry")->currentText(), QStringLiteral("France (FRA)"));
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
