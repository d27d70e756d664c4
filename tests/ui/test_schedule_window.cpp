// The research schedule window on the sample game: the same schedule as the
// command line (through the state dump), a bar click selecting the step in the
// main window, a newer input cancelling a running computation, the stored
// inputs surviving a restart (and damaged ones reading as defaults), and the
// chart saved as a PNG with one bar per step.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <set>
#include <thread>

#include "platform/schedule_store.h"
#include "research/plan.h"
#include "support/program_runner.h"
#include "support/window_fixture.h"
#include "ui/game_text.h"
#include "ui/schedule_chart.h"
#include "ui/schedule_window.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

namespace {

// The sample game's worked example (GER, 1 January 1938), with every team
// listed, and these schedule values.
QMap<QString, QString> StoreWith(const QMap<QString, QString>& schedule) {
    // The fixed base that every test starts from: country, team, category, selected technology and
    // year of the worked example, with the team date filter off ("0").
    QMap<QString, QString> values{
        {NameOf(Saved::Country), QStringLiteral("GER")}, {NameOf(Saved::TechTeam), QStringLiteral("101")},
        {NameOf(Saved::Category), QStringLiteral("4")},  {NameOf(Saved::Tech), QStringLiteral("5030")},
        {NameOf(Saved::Year), QStringLiteral("1938")},   {NameOf(Saved::TechTeamDate), QStringLiteral("0")}};
    // Schedule entries go in after the base values, and QMap::insert replaces existing keys, so a
    // caller can also override a base value. For example, passing NameOf(Saved::TechTeamDate) with
    // "1" turns the date filter on.
    for (auto it = schedule.cbegin(); it != schedule.cend(); ++it) values.insert(it.key(), it.value());
    return values;
}

// Parses bytes as a JSON object; a parse failure only logs the bytes, and the caller's comparison
// then fails.
QJsonObject JsonObjectOf(const QByteArray& bytes) {
    QJsonParseError error{};
    // A null document from bad input gives an empty object from object(), so the checks that
    // follow fail instead of crashing.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) qWarning("not JSON: %s", bytes.constData());
    return doc.object();
}

// The team of the main window's selected list entry, 0 for none.
int SelectedTeamId(const ui::frmMain& w) {
    // Only a positive position counts as a selection; zero or below maps to team id 0.
    const int position = w.teamPanel()->SelectedTeamPosition();
    return position > 0 ? w.catalogue().TeamAt(position).Id : 0;
}

// The name the tech browser shows for a technology id.
QString FromGameName(const ui::frmMain& w, int techId) {
    // Goes id to catalogue position to raw name, then through ui::FromGame. The result is the same
    // text the tech browser lists, so it can be matched against list items and tooltips.
    return ui::FromGame(w.catalogue().TechAt(TechPositionOfId(w.catalogue(), techId)).Name);
}

// Right-clicks the technology's row in the tech browser's list and chooses the
// context menu's entry with that access key.
void ChooseFromContextMenu(ui::frmMain& main, int techId, Qt::Key key) {
    // The row is found by its shown name, so the technology must be visible in the list under the
    // current category.
    QListWidget* list = Control<QListWidget>(main, "lstTechs");
    const auto rows = list->findItems(FromGameName(main, techId), Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    bool chosen = false;
    // Armed before the event is sent: the check after sendEvent expects the key press to have
    // happened already, so the menu is open while sendEvent runs and the timer fires inside it. If
    // no popup is active when the timer fires, chosen stays false.
    QTimer::singleShot(50, [&chosen, key] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        QTest::keyClick(popup, key);
        chosen = true;
    });
    const QPoint at = list->visualItemRect(rows.first()).center();
    // The event carries both the viewport-local point and its global position; it goes to the
    // viewport because that widget receives an item view's mouse events.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    // QVERIFY in a helper returns only from the helper; QtTest still records the failure against
    // the running test.
    QVERIFY2(chosen, "the context menu opened");
}

// Clicks and BarRect geometry need a mapped window, so this waits until the window system has
// exposed it.
void ShowAndWait(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

}  // namespace

// Each private slot is one test function, run by QTEST_MAIN in declaration order; init runs before
// each of them and before each data row.
class ScheduleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void dumpHoldsTheCommandLinesSchedule();
    void goalsTheGameLacksAreNamedAndCounted();
    void barClickSelectsTeamAndTechnology();
    void teamOutsideTheDateFilterIsToldInTheStatusBar();
    void newerInputCancelsTheRunningComputation();
    void readingAnotherFolderStopsTheComputation();
    void inputsSurviveARestart();
    void damagedValuesReadAsDefaults_data();
    void damagedValuesReadAsDefaults();
    void chartSavedAsPngWithOneBarPerStep();
    void exportsAndCopy();

private:
    // The temporary home holding the settings store, replaced before every test so no stored value
    // leaks from one test into the next.
    std::unique_ptr<TempHome> home_;
};

// Assigning a new TempHome destroys the previous one, so each test sees only the values it
// prepares.
void ScheduleWindowTest::init() { home_ = std::make_unique<TempHome>(); }

void ScheduleWindowTest::dumpHoldsTheCommandLinesSchedule() {
    // Goal 5030 needs 5020 (researched) and 5010; 5040 with its own chain.
    QTemporaryDir dir;
    // A settings folder of its own for the launched program, separate from the test's TempHome.
    const QString config = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    {
        // Written by hand, as a player would: lists of ids without quotes.
        const auto values = StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030,5040")},
                                       {QStringLiteral("ScheduleSlots"), QStringLiteral("2")},
                                       {QStringLiteral("ScheduleBlueprints"), QStringLiteral("5010")},
                                       {QStringLiteral("ScheduleOnlyAvailable"), QStringLiteral("1")},
                                       {QStringLiteral("ScheduleResearched\\GER"), QStringLiteral("5020")}});
        // In the INI file the backslash in "ScheduleResearched\GER" is the group separator, so it
        // reads back as ScheduleResearched/GER, the key used by the restart test.
        QByteArray ini = "[Software]\n";
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ini +=
                "Korvenne\\Valdmark%202\\Research%20Assistant\\" + it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        // The hand-written file goes where the program looks for settings under this config
        // folder, so the app reads it as its stored inputs.
        QVERIFY(WriteFile(testing::SettingsFileUnder(config), ini));
    }
    const QString dump = dir.filePath(QStringLiteral("state.json"));
    // The GUI program is run with the sample game and asked to write its state to state.json; the
    // config folder supplies the stored schedule inputs.
    const testing::ProgramRun app = testing::RunProgram(
        QStringLiteral(VRA_APP), {QStringLiteral("--game-folder"), SampleGame(), QStringLiteral("--dump-state"), dump},
        config);
    // Both a finished run and exit code 0 are required; on failure the program's standard error is
    // the message.
    QVERIFY2(app.finished && app.exitCode == 0, app.standardError.constData());
    const QJsonObject state = JsonObjectOf(testing::FileBytes(dump));
    QVERIFY2(state.contains(QStringLiteral("schedule")), "the dump holds the schedule");

    // The command line gets the same inputs as flags. Slots 2 and both goals; --known for the
    // researched 5020; --blueprint-for for the stored blueprint 5010; --only-available for the
    // stored "1"; and the date 1 January 1938.
    const testing::ProgramRun cli = testing::RunProgram(QStringLiteral(VRA_CLI),
                                                        {QStringLiteral("--game-folder"),
                                                         SampleGame(),
                                                         QStringLiteral("schedule"),
                                                         QStringLiteral("--country"),
                                                         QStringLiteral("GER"),
                                                         QStringLiteral("--year"),
                                                         QStringLiteral("1938"),
                                                         QStringLiteral("--month"),
                                                         QStringLiteral("1"),
                                                         QStringLiteral("--day"),
                                                         QStringLiteral("1"),
                                                         QStringLiteral("--slots"),
                                                         QStringLiteral("2"),
                                                         QStringLiteral("--goal"),
                                                         QStringLiteral("5030"),
                                                         QStringLiteral("--goal"),
                                                         QStringLiteral("5040"),
                                                         QStringLiteral("--known"),
                                                         QStringLiteral("5020"),
                                                         QStringLiteral("--blueprint-for"),
                                                         QStringLiteral("5010"),
                                                         QStringLiteral("--only-available"),
                                                         QStringLiteral("--json")},
                                                        QString());
    // A run that did not finish would have no meaningful exit code, so finishing is checked first.
    QVERIFY(cli.finished);
    QCOMPARE(cli.exitCode, 0);
    const QJsonObject expected = JsonObjectOf(cli.standardOutput);
    // A non-empty step list keeps the comparison from passing on two empty schedules.
    QVERIFY(!expected.value(QStringLiteral("steps")).toArray().isEmpty());
    // The whole schedule object must match, not only the steps.
    QCOMPARE(state.value(QStringLiteral("schedule")).toObject(), expected);
}

void ScheduleWindowTest::goalsTheGameLacksAreNamedAndCounted() {
    // 5030 lists 5010 and 5020; the sample game has no 5999 and no 6000
    // (goals kept from another game folder).
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030,5999,6000")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::frmMain& main = **started;
    ui::ScheduleWindow* w = ui::FindScheduleWindow(main);
    // The window already exists because stored goals start a computation; WaitUntilIdle lets that
    // computation finish.
    QVERIFY(w && w->WaitUntilIdle());
    // Unknown ids stay in the goal list; they are not dropped on reading.
    QCOMPARE(w->lstGoals->count(), 3);
    // The goal's tooltip: its whole `required` list, in the file's order.
    QCOMPARE(w->lstGoals->item(0)->toolTip(),
             QStringLiteral("Requires: %1 (5010), %2 (5020)").arg(FromGameName(main, 5010), FromGameName(main, 5020)));
    // An unknown goal gets a tooltip saying so instead of a requirements list.
    QCOMPARE(w->lstGoals->item(1)->toolTip(), QStringLiteral("This game has no technology 5999."));
    // The one known goal is still scheduled despite the two unknown ones.
    QVERIFY(!w->answer().steps.empty());
    // The summary ends by counting and naming the missing goals: here 2 of 3.
    QVERIFY2(w->lblSummary->text().endsWith(
                 QStringLiteral(" 2 of the 3 goals are not in this game: technology 5999, technology 6000.")),
             qPrintable(w->lblSummary->text()));

    // Only goals the game lacks: never "No goals" above a list that holds them.
    w->RemoveGoal(5030);
    // Each removal starts a new computation, so the summary is read only after the window is idle.
    QVERIFY(w->WaitUntilIdle());
    // With only unknown goals left, the summary says why there is no schedule and names both.
    QCOMPARE(w->lblSummary->text(),
             QStringLiteral("No schedule: none of the 2 goals is in this game (technology 5999, technology 6000)."));
    w->RemoveGoal(6000);
    QVERIFY(w->WaitUntilIdle());
    QCOMPARE(w->lstGoals->count(), 1);
    // With a single unknown goal the wording changes to the singular form.
    QCOMPARE(w->lblSummary->text(), QStringLiteral("No schedule: the goal, technology 5999, is not in this game."));
    w->RemoveGoal(5999);
    QVERIFY(w->WaitUntilIdle());
    // Only an empty list gives "No goals."
    QVERIFY(w->lblSummary->text().startsWith(QStringLiteral("No goals.")));
}

void ScheduleWindowTest::barClickSelectsTeamAndTechnology() {
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030,5040")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::frmMain& main = **started;
    // Another category shown: the click has to change it.
    Control<QComboBox>(main, "cmbCategory")->setCurrentIndex(0);
    ui::ScheduleWindow* w = ui::FindScheduleWindow(main);
    // No user action opens the window here; the stored goals alone must create it.
    QVERIFY2(w, "stored goals make the schedule at the start");
    QVERIFY(w->WaitUntilIdle());
    // The chart needs real geometry before BarRect points can be clicked.
    ShowAndWait(w);
    const auto& steps = w->answer().steps;
    QVERIFY(steps.size() >= 2);
    // Year and day are captured now so the loop can check that a bar click leaves the start date
    // alone.
    const QString startYear = main.startDatePanel()->YearText();
    const int day = Control<QComboBox>(main, "cmbDay")->currentIndex();

    // The last bar is clicked first, then the first. With at least two steps the indices differ,
    // so each click has to move the selection.
    for (int i : {static_cast<int>(steps.size()) - 1, 0}) {
        const ScheduleStep& s = steps[static_cast<size_t>(i)];
        QTest::mouseClick(w->chart, Qt::LeftButton, {}, w->chart->BarRect(i).center().toPoint());
        QCOMPARE(SelectedTeamId(main), s.teamId);
        QCOMPARE(main.CurrentTechPosition(), s.techPosition);
        QCOMPARE(Control<QListWidget>(main, "lstTechs")->currentItem()->data(Qt::UserRole).toInt(), s.techPosition);
        // The table's first selected range must start at the clicked step's row; -1 stands for no
        // current row.
        QCOMPARE(w->tblSchedule->currentRow() >= 0 ? w->tblSchedule->selectedRanges().first().topRow() : -1, i);
        // The start date stays; the main window shows that team's result.
        QCOMPARE(main.startDatePanel()->YearText(), startYear);
        QCOMPARE(Control<QComboBox>(main, "cmbDay")->currentIndex(), day);
        // A positive day count shows the main window computed a result for the selected team and
        // technology.
        QVERIFY(main.LastResultDays() > 0);
    }
}

void ScheduleWindowTest::teamOutsideTheDateFilterIsToldInTheStatusBar() {
    // Team 105 starts in 1940: the list filtered by 1938 does not show it.
    home_->PrepareStore(StoreWith({{NameOf(Saved::TechTeamDate), QStringLiteral("1")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::frmMain& main = **started;
    // Row -1 confirms team 105 is absent from the filtered list before the schedule points at it.
    QCOMPARE(main.teamPanel()->RowOfTeamId(105), -1);
    // No goals are stored here, so the window is obtained through ScheduleWindowOf with the
    // session and store.
    ui::ScheduleWindow* w = ui::ScheduleWindowOf(main.session(), *started->store);
    // A fixed one-step answer replaces the real computation, so the step certainly names team 105
    // whatever a real schedule would pick.
    w->compute = [](const Catalogue& c, const ScheduleProblem& q, const std::atomic<bool>*) {
        ui::ScheduleAnswer a;
        a.start = GameDate{1938, 1, 1, 0};
        ScheduleStep s;
        s.slot = 1;
        s.techId = 5040;
        s.techPosition = TechPositionOfId(c, 5040);
        s.teamId = 105;
        s.teamPosition = TeamPositionOfId(c, 105);
        s.start = a.start;
        s.days = 100;
        // 100 days from 1 January 1938: 31 in January and 28 in February reach 1 March at day 59;
        // 31 more reach 1 April at day 90; 10 more give 11 April.
        s.finish = GameDate{1938, 4, 11, 0};
        a.steps.push_back(s);
        a.finish = s.finish;
        a.totalDays = 100;
        a.optimal = q.slotCount > 0;
        return a;
    };
    // AddGoal returns true on success; it starts a computation that uses the replaced function.
    QVERIFY(w->AddGoal(5040));
    QVERIFY(w->WaitUntilIdle());
    // Captured so the test can show the click leaves the team selection where it was.
    const int teamBefore = SelectedTeamId(main);
    ShowAndWait(w);
    QTest::mouseClick(w->chart, Qt::LeftButton, {}, w->chart->BarRect(0).center().toPoint());
    // The technology is still selected even though its team cannot be.
    QCOMPARE(main.CurrentTechPosition(), TechPositionOfId(main.catalogue(), 5040));
    QCOMPARE(SelectedTeamId(main), teamBefore);
    // The status bar tells the user instead of silently ignoring the team.
    QVERIFY(main.statusBar()->currentMessage().contains(QStringLiteral("not in the team list")));
}

void ScheduleWindowTest::newerInputCancelsTheRunningComputation() {
    // Three slots stored, so the first computation is the one the replaced function holds.
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030,5040,5010")},
                                   {QStringLiteral("ScheduleSlots"), QStringLiteral("3")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::ScheduleWindow* w = ui::FindScheduleWindow(**started);
    QVERIFY(w);
    // The computation of three slots is held until it is cancelled, then
    // hands back an answer late; it must never be shown.
    std::atomic<bool> heldStarted{false}, heldCancelled{false};
    // The three-slot call waits for cancellation, records it, and waits 300 ms. It then returns a
    // full answer computed without a cancel flag and marked "stale". Every other slot count
    // computes normally.
    w->compute = [&](const Catalogue& c, const ScheduleProblem& q, const std::atomic<bool>* cancel) {
        if (q.slotCount == 3) {
            heldStarted = true;
            // A 20 s bound means a missing cancellation ends in a failed check rather than a hung
            // test.
            const QDeadlineTimer deadline(20000);
            while (!cancel->load() && !deadline.hasExpired()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            heldCancelled = cancel->load();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Passing nullptr makes this answer run to completion even though the request was
            // cancelled.
            ui::ScheduleAnswer stale = ui::ComputeScheduleAnswer(c, q, nullptr);
            stale.json = "stale";
            return stale;
        }
        return ui::ComputeScheduleAnswer(c, q, cancel);
    };
    QList<std::string> shown;
    // Records the JSON of every answer the window shows, to prove the stale one never appears.
    connect(w, &ui::ScheduleWindow::answerShown, this, [&] { shown.append(w->answer().json); });
    ShowAndWait(w);
    // The held computation must be running before the input is changed.
    QTRY_VERIFY(heldStarted.load());
    QVERIFY(w->Computing());
    QVERIFY(w->prgBusy->isVisible());

    // The user lowers the slots to 2 with the keyboard.
    QTest::mouseClick(w->spnSlots, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w->spnSlots->value(), 2);
    // Waits for the two-slot computation, which replaced the cancelled one.
    QVERIFY(w->WaitUntilIdle());
    QVERIFY(heldCancelled.load());
    // 400 ms is longer than the held answer's 300 ms delay, so the stale answer has arrived by now
    // and must have been discarded.
    QTest::qWait(400);  // time for the held answer to arrive
    QVERIFY(!w->Computing());
    QVERIFY(!w->prgBusy->isVisible());
    // Exactly one answer shown: the two-slot one, never the stale one.
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first() != "stale");
    QCOMPARE(w->chart->slotCount(), 2);
    // No step may use a slot above the new count of 2.
    for (const auto& s : w->answer().steps) QVERIFY(s.slot <= 2);
}

void ScheduleWindowTest::readingAnotherFolderStopsTheComputation() {
    // The computation reads the main window's catalogue: it has to stop
    // before the catalogue is replaced, and start again on the new one.
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::ScheduleWindow* w = ui::FindScheduleWindow(**started);
    QVERIFY(w);
    // Counts calls; only the first call (held++ == 0) blocks until cancelled.
    std::atomic<int> held{0};
    w->compute = [&](const Catalogue& c, const ScheduleProblem& q, const std::atomic<bool>* cancel) {
        if (held++ == 0) {
            const QDeadlineTimer deadline(20000);
            while (!cancel->load() && !deadline.hasExpired()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return ui::ComputeScheduleAnswer(c, q, cancel);
    };
    // The first computation must be blocking before the folder is switched.
    QTRY_COMPARE(held.load(), 1);
    QElapsedTimer timer;
    timer.start();
    (*started)->SwitchGameFolder(SampleGame());
    // Under 10 s, well inside the 20 s deadline, so the return came from cancellation and not from
    // the wait timing out.
    QVERIFY(timer.elapsed() < 10000);
    QVERIFY(w->WaitUntilIdle());
    // Exactly one new computation, on the new catalogue, after the cancelled one.
    QCOMPARE(held.load(), 2);
    QVERIFY(w->hasAnswer());
    QVERIFY(!w->answer().steps.empty());
}

void ScheduleWindowTest::inputsSurviveARestart() {
    // No schedule values at all, so the slot count starts at its default.
    home_->PrepareStore(StoreWith({}));
    {
        auto started = StartWindow(SampleGame());
        QVERIFY(started);
        ui::frmMain& main = **started;
        // Without stored goals no schedule window is made at start-up.
        QVERIFY(!ui::FindScheduleWindow(main));  // no goals: nothing made at the start
        ShowAndWait(&main);
        // Plan > Add Goal with two technologies shown in turn.
        QAction* addGoal = main.findChild<QAction*>(QStringLiteral("actAddGoal"));
        QVERIFY(addGoal && addGoal->isEnabled());
        // Category 4 is the stored category that holds these technologies.
        SelectTech(main, 4, FromGameName(main, 5030));
        addGoal->trigger();
        // The second goal is added through the Ctrl+G shortcut instead of the action.
        SelectTech(main, 4, FromGameName(main, 5040));
        main.activateWindow();
        // The focus is read once: the schedule window, shown by the first
        // goal, may still be taking the activation and leave none for a moment.
        QWidget* focus = nullptr;
        // The assignment sits inside QTRY so the loop retries until some widget holds focus, and
        // that same widget gets the key.
        QTRY_VERIFY((focus = QApplication::focusWidget()) != nullptr);
        QTest::keyClick(focus, Qt::Key_G, Qt::ControlModifier);
        ui::ScheduleWindow* w = ui::FindScheduleWindow(main);
        QVERIFY(w);
        // Goals keep the order they were added in.
        QCOMPARE(w->choices().goals, (std::vector<int>{5030, 5040}));
        ShowAndWait(w);
        // A third goal, taken off again with the Delete key.
        SelectTech(main, 4, FromGameName(main, 5010));
        addGoal->trigger();
        QCOMPARE(w->lstGoals->count(), 3);
        // Clicking the third goal selects it and focuses the list, so Delete acts on it.
        QTest::mouseClick(w->lstGoals->viewport(), Qt::LeftButton, {},
                          w->lstGoals->visualItemRect(w->lstGoals->item(2)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(w->choices().goals, (std::vector<int>{5030, 5040}));
        // Two Up presses from the default 3 give 5, the stored value checked after the restart.
        QTest::mouseClick(w->spnSlots, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // The click turns the unchecked box on, stored as "1".
        QTest::mouseClick(w->chkOnlyAvailable, Qt::LeftButton);
        // R is the access key of the context menu entry; marking 5010 researched puts it in GER's
        // list.
        ChooseFromContextMenu(main, 5010, Qt::Key_R);  // "Mark as Researched"
        QCOMPARE(w->researched(), (std::vector<int>{5010}));
        QVERIFY(w->WaitUntilIdle());
        // The blueprint of a step, ticked in the list with the keyboard.
        QListWidget* blueprints = w->lstBlueprints;
        const auto rows = blueprints->findItems(FromGameName(main, 5040), Qt::MatchExactly);
        QVERIFY(!rows.isEmpty());
        const QRect box = blueprints->visualItemRect(rows.first());
        // The click focuses the blueprint list on 5040's row; Space then ticks its check box.
        QTest::mouseClick(blueprints->viewport(), Qt::LeftButton, {}, box.center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(rows.first()->checkState(), Qt::Checked);
        // Another country keeps its own list.
        const int other =
            Control<QComboBox>(main, "cmbCountry")->findText(QStringLiteral("GER"), Qt::MatchContains) == 0 ? 1 : 0;
        Control<QComboBox>(main, "cmbCountry")->setCurrentIndex(other);
        // The researched list is per country, so the other country starts with none.
        QVERIFY(w->researched().empty());
        // Marks 5030 for the other country only; GER's stored list must stay 5010 alone.
        w->SetResearched(5030, true);
        // Back to GER before closing, matched by the "(GER)" text.
        Control<QComboBox>(main, "cmbCountry")
            ->setCurrentIndex(
                Control<QComboBox>(main, "cmbCountry")->findText(QStringLiteral("(GER)"), Qt::MatchContains));
        // Closing the window is what writes the schedule inputs to the store.
        CloseWindow(*started);
    }
    // Goals and blueprints are stored as comma-separated ids; researched ids sit under a group per
    // country.
    QCOMPARE(home_->StoredValue(QStringLiteral("ScheduleGoals")), QStringLiteral("5030,5040"));
    QCOMPARE(home_->StoredValue(QStringLiteral("ScheduleSlots")), QStringLiteral("5"));
    QCOMPARE(home_->StoredValue(QStringLiteral("ScheduleOnlyAvailable")), QStringLiteral("1"));
    QCOMPARE(home_->StoredValue(QStringLiteral("ScheduleResearched/GER")), QStringLiteral("5010"));
    QCOMPARE(home_->StoredValue(QStringLiteral("ScheduleBlueprints")), QStringLiteral("5040"));

    // A second start from the same store must restore every input and compute a schedule.
    auto again = StartWindow(SampleGame());
    QVERIFY(again);
    ui::ScheduleWindow* w = ui::FindScheduleWindow(**again);
    QVERIFY(w);
    QCOMPARE(w->spnSlots->value(), 5);
    QVERIFY(w->chkOnlyAvailable->isChecked());
    QCOMPARE(w->lstGoals->count(), 2);
    QCOMPARE(w->researched(), (std::vector<int>{5010}));
    QCOMPARE(w->choices().blueprints, (std::vector<int>{5040}));
    QVERIFY(w->WaitUntilIdle());
    QVERIFY(w->hasAnswer());
}

// Each row gives stored text for slots, goals and the only-available flag, and the values expected
// after reading them.
void ScheduleWindowTest::damagedValuesReadAsDefaults_data() {
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<QString>("goals");
    QTest::addColumn<QString>("only");
    QTest::addColumn<int>("expectedSlots");
    QTest::addColumn<QString>("expectedGoals");
    QTest::addColumn<bool>("expectedOnly");
    QTest::newRow("good") << "7"
                          << "5030,5040"
                          << "1" << 7 << "5030,5040" << true;
    // Spaces around numbers and ids are ignored.
    QTest::newRow("spaces") << " 10 "
                            << " 5030 , 5040 "
                            << "0" << 10 << "5030,5040" << false;
    // A repeated id is kept once, in first-seen order; an empty flag reads false.
    QTest::newRow("repeats") << "1"
                             << "5030,5030,5040"
                             << "" << 1 << "5030,5040" << false;
    // 11 falls back to 3 while 10 is accepted, and one empty element discards the whole goal list.
    QTest::newRow("out of range") << "11"
                                  << "5030,,5040"
                                  << "2" << 3 << "" << false;
    // 0 falls back to 3 like 11, and semicolons are not a separator, so the whole list is
    // discarded.
    QTest::newRow("zero") << "0"
                          << "5030;5040"
                          << "yes" << 3 << "" << false;
    QTest::newRow("words") << "three"
                           << "x"
                           << "1.0" << 3 << "" << false;
    // A number too large for an int falls back like any other bad value, both as a slot count and
    // as a goal id.
    QTest::newRow("huge") << "99999999999999"
                          << "99999999999999"
                          << "-1" << 3 << "" << false;
}

void ScheduleWindowTest::damagedValuesReadAsDefaults() {
    QFETCH(QString, slotText);
    QFETCH(QString, goals);
    QFETCH(QString, only);
    // The goal text is also stored as GER's researched list, so the same expected text checks the
    // researched list parser.
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleSlots"), slotText},
                                   {QStringLiteral("ScheduleGoals"), goals},
                                   {QStringLiteral("ScheduleOnlyAvailable"), only},
                                   {QStringLiteral("ScheduleResearched/GER"), goals}}));
    // Reads the store directly, without starting a window, to check the parsers alone.
    platform::SettingsStore store(home_->settingsPath());
    const platform::ScheduleChoices c = platform::ReadScheduleChoices(store);
    QTEST(c.slotCount, "expectedSlots");
    QTEST(platform::IdListToText(c.goals), "expectedGoals");
    QTEST(c.onlyAvailable, "expectedOnly");
    QTEST(platform::IdListToText(platform::ReadResearched(store, QStringLiteral("GER"))), "expectedGoals");
    // The start goes on with what could be read.
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    QCOMPARE((*started)->CurrentTechPosition() > 0, true);
    // Rows whose goals read as empty make no schedule window, so the slot check runs only when one
    // exists.
    if (ui::ScheduleWindow* w = ui::FindScheduleWindow(**started)) {
        QVERIFY(w->WaitUntilIdle());
        QCOMPARE(w->spnSlots->value(), c.slotCount);
    }
}

void ScheduleWindowTest::chartSavedAsPngWithOneBarPerStep() {
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030,5040,5020")},
                                   {QStringLiteral("ScheduleSlots"), QStringLiteral("2")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::ScheduleWindow* w = ui::FindScheduleWindow(**started);
    QVERIFY(w && w->WaitUntilIdle());
    // A large window gives the bars room to be told apart on the pixel scan.
    w->resize(1100, 700);
    ShowAndWait(w);
    const auto& steps = w->answer().steps;
    QVERIFY(steps.size() >= 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    QString error;
    QVERIFY2(w->SaveChartPng(path, &error), qPrintable(error));
    const QImage png(path);
    // The chart under its title line.
    QCOMPARE(png.width(), w->chart->width());
    const int titleHeight = png.height() - w->chart->height();
    QVERIFY(titleHeight > 0);

    // Along a line through the top of each row's bars, the runs of a bar
    // colour: one per bar of that slot.
    std::set<QRgb> fills;
    // Every colour CategoryColour gives for -1 through 8 counts as a bar fill.
    for (int c = -1; c < 9; ++c) fills.insert(ui::ScheduleChart::CategoryColour(c).rgb());
    int bars = 0;
    for (int slot = 1; slot <= w->chart->slotCount(); ++slot) {
        int expected = 0, y = -1;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].slot != slot) continue;
            ++expected;
            // A few pixels below a bar's top, shifted down by the title height since BarRect is in
            // chart coordinates; bars of one slot share a row, so the last one's top is used.
            y = titleHeight + static_cast<int>(w->chart->BarRect(static_cast<int>(i)).top()) + 3;
        }
        if (expected == 0) continue;
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < png.width(); ++x) {
            // OR-ing in full alpha matches QColor::rgb(), which always carries an alpha of 0xFF.
            const bool fill = fills.count(png.pixel(x, y) | 0xFF000000u) > 0;
            // A run starts where a fill pixel follows a non-fill pixel; each run counts as one
            // bar.
            if (fill && !inside) ++runs;
            inside = fill;
        }
        QCOMPARE(runs, expected);
        bars += runs;
    }
    // The per-slot runs together must account for every step.
    QCOMPARE(bars, static_cast<int>(steps.size()));

    // A failed write leaves the old file as it was.
    const QByteArray before = testing::FileBytes(path);
    // The folder "missing" does not exist, so the save fails and reports an error.
    QVERIFY(!w->SaveChartPng(dir.filePath(QStringLiteral("missing/chart.png")), &error));
    QVERIFY(error.contains(QStringLiteral("could not be saved")));
    // The earlier PNG at the good path is byte-for-byte unchanged.
    QCOMPARE(testing::FileBytes(path), before);
}

void ScheduleWindowTest::exportsAndCopy() {
    home_->PrepareStore(StoreWith({{QStringLiteral("ScheduleGoals"), QStringLiteral("5030")}}));
    auto started = StartWindow(SampleGame());
    QVERIFY(started);
    ui::ScheduleWindow* w = ui::FindScheduleWindow(**started);
    QVERIFY(w && w->WaitUntilIdle());
    const auto& steps = w->answer().steps;
    QVERIFY(!steps.empty());
    // One table row per step.
    QCOMPARE(w->tblSchedule->rowCount(), static_cast<int>(steps.size()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.csv"));
    // Returns a fixed path instead of opening a file dialog.
    w->askSavePath = [&](const QString&, const QString&, const QString&) { return path; };
    QStringList warnings;
    // Collects warnings instead of showing a message box; any warning fails the export check.
    w->showWarning = [&](const QString& text) { warnings << text; };
    QTest::mouseClick(w->cmdExportCsv, Qt::LeftButton);
    QVERIFY(warnings.isEmpty());
    const QStringList lines =
        QString::fromUtf8(testing::FileBytes(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header line plus one line per step.
    QCOMPARE(lines.size(), static_cast<int>(steps.size()) + 1);
    QCOMPARE(lines.first(), QStringLiteral("Slot,Technology,Team,Start,Finish,Days"));
    // The last column is the step's day count.
    QVERIFY(lines.last().endsWith(QLatin1Char(',') + QString::number(steps.back().days)));

    QTest::mouseClick(w->cmdCopy, Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    // One line per step plus the closing "Finished on" line, each ending in a newline.
    QCOMPARE(text.count(QLatin1Char('\n')), static_cast<int>(steps.size()) + 1);
    const QStringList textLines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(textLines.first().startsWith(QStringLiteral("Slot %1: ").arg(steps.front().slot)));
    QVERIFY(textLines.last().startsWith(QStringLiteral("Finished on ")));
}

// QTEST_MAIN creates the QApplication and runs the test object; the moc include supplies the
// meta-object for a Q_OBJECT class declared in this .cpp.
QTEST_MAIN(ScheduleWindowTest)
#include "test_schedule_window.moc"
