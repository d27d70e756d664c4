// Undo and Redo of every edit a player makes: the plan, the schedule, a start
// date moved by a command, the modifiers. Each edit of the table is made as a
// person makes it; Undo gives back everything shown and stored as it was
// before (the dump of the window but its status bar, the choices it saves,
// the plan and the schedule's stored values), with the model run at most
// once and the schedule computed at most once; Redo gives back the state
// after the edit.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <atomic>
#include <functional>

#include "platform/plan_store.h"
#include "platform/schedule_store.h"
#include "research/plan.h"
#include "support/window_fixture.h"
#include "ui/compare_window.h"
#include "ui/main_window.h"
#include "ui/menu_commands.h"
#include "ui/plan_window.h"
#include "ui/research_session.h"
#include "ui/schedule_window.h"
#include "ui/state_dump.h"

using namespace vra;
using namespace vra::test;

namespace {

// The click goes to the viewport, not the table, because visualItemRect gives the cell in viewport
// coordinates; the row's column 0 must hold an item.
void ClickTableRow(QTableWidget* table, int row) {
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// The window shown and made the active one (its focus widget takes the keys).
bool Activate(QWidget* window) {
    // The window is shown and exposed before it is activated; either wait timing out makes the
    // helper return false, which callers turn into a failed check.
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Looks the action up by object name among the Edit menu's actions; a name not found ends the
// whole test run through qFatal, so nothing is returned after the loop.
QAction* HistoryAction(ui::frmMain& w, const char* name) {
    for (QAction* a : w.editMenu()->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    qFatal("no action %s", name);
}

// What Undo must give back: everything the window shows (but the status
// bar), the choices it saves and the values stored at every change.
struct Snapshot {
    // Each member is compared on its own after Undo and Redo, so a failure says whether the
    // window, the saved choices or the stored values differ.
    QJsonObject dump;
    QStringList choices;
    QMap<QString, QString> stored;
    // The defaulted comparison takes all three members, so "the edit changed nothing" holds only
    // if the dump, the choices and every stored value are all unchanged.
    bool operator==(const Snapshot&) const = default;
};

// Each key is read from the session's home at every snapshot; the researched lists are kept per
// country, so both the GER and ENG keys are compared.
const char* kStoredValues[] = {"Plan",
                               "ScheduleSlots",
                               "ScheduleGoals",
                               "ScheduleBlueprints",
                               "ScheduleOnlyAvailable",
                               "ScheduleResearched/GER",
                               "ScheduleResearched/ENG"};

// Members are destroyed in reverse order, so the started window goes before the temporary home it
// uses.
struct Session {
    TempHome home;
    std::unique_ptr<StartedWindow> started;
    ui::ScheduleWindow* schedule = nullptr;
    // Shared so that the counting lambda given to the schedule window can hold its own copy, and
    // the test can reset and read the same counter.
    std::shared_ptr<std::atomic<int>> computations = std::make_shared<std::atomic<int>>(0);

    // Dereferences the unique_ptr, then the started window; only valid once started is set and
    // non-null.
    ui::frmMain& w() { return **started; }
    ui::PlanWindow& plan() { return *w().menuCommands()->planWindow(); }

    Snapshot Take() {
        // Waits, lets queued events run, then waits again, because those events can start fresh
        // schedule work that must finish before the state is read.
        schedule->WaitUntilIdle();
        QCoreApplication::processEvents();
        schedule->WaitUntilIdle();
        Snapshot s;
        s.dump = ui::DumpWindowState(w());
        // The member is taken out as a copy, so the status text is removed from the copy and the
        // copy written back.
        QJsonObject main = s.dump[QStringLiteral("frmMain")].toObject();
        main.remove(QStringLiteral("statusText"));
        s.dump[QStringLiteral("frmMain")] = main;
        // Which secondary windows are open is where the player looks, not an
        // edit: a step removed in the Plan window leaves it open after Undo.
        for (const char* shown : {"frmCompare", "frmPlan", "frmSchedule"}) s.dump.remove(QLatin1String(shown));
        // The choices keep the order CurrentChoices gives, so a change of order alone counts as a
        // difference.
        for (const QString& v : w().CurrentChoices().values) s.choices << v;
        for (const char* name : kStoredValues) s.stored[QLatin1String(name)] = home.StoredValue(QLatin1String(name));
        return s;
    }
};

// The worked example, with a goal in the schedule (so that the dump holds
// the schedule) and the plan and schedule windows made.
std::unique_ptr<Session> StartSession() {
    auto s = std::make_unique<Session>();
    s->started = StartWorkedExample(s->home);
    // A failed start gives a null session; the callers check for it before using anything.
    if (!s->started) return nullptr;
    ui::frmMain& w = s->w();
    w.show();
    // Every question the plan window asks is answered yes, so no dialog stops a case.
    s->plan().askQuestion = [](const QString&) { return true; };
    s->schedule = ui::ScheduleWindowOf(w.session(), *s->started->store);
    auto count = s->computations;
    // Wraps the real computation so that each run bumps the shared counter and still returns the
    // same answer.
    s->schedule->compute = [count](const Catalogue& c, const ScheduleProblem& p, const std::atomic<bool>* cancel) {
        ++*count;
        return ui::ComputeScheduleAnswer(c, p, cancel);
    };
    s->schedule->AddGoal(5020);
    // The goal's first computation finishes here, before any case takes its first snapshot.
    s->schedule->WaitUntilIdle();
    return s;
}

void AddStep(ui::frmMain& w, int techId) {
    // Add to Plan acts on the technology shown, so it is shown first; the action also moves the
    // start date to the plan's end.
    w.ShowTechnology(TechPositionOfId(w.catalogue(), techId));
    w.menuCommands()->actAddToPlan->trigger();
}

// A plan of two steps: Field Gun (5030), then Light Mortar (5020).
void TwoSteps(Session& s) {
    AddStep(s.w(), 5030);
    AddStep(s.w(), 5020);
}

// The click opens the list; each Down moves one item from the current one and Return picks it.
// With January current, 2 presses pick March.
void ChooseInChooser(QComboBox* box, int keyPresses) {
    Click(box);
    for (int i = 0; i < keyPresses; ++i) QTest::keyClick(Focus(), Qt::Key_Down);
    QTest::keyClick(Focus(), Qt::Key_Return);
}

// The members of the dump that differ, as found and as expected.
QByteArray Differences(const QJsonObject& found, const QJsonObject& expected) {
    QByteArray text;
    // The two key lists are joined, so keys found in both come twice; the check on text already
    // holding "key: " writes each differing key only once.
    for (const QString& key : found.keys() + expected.keys()) {
        if (found.value(key) == expected.value(key) || text.contains(key.toUtf8() + ": ")) continue;
        // A one-element array lets any value, a plain string or number included, be written, since
        // a JSON document holds only an array or an object. Example line: "x: [8] instead of
        // [16]".
        auto json = [](const QJsonValue& v) { return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact); };
        text += key.toUtf8() + ": " + json(found.value(key)) + " instead of " + json(expected.value(key)) + "\n";
    }
    return text;
}

// A null prepare means the state compared is the session just started; a null undoText means the
// Undo caption is not checked.
struct EditCase {
    const char* name;
    std::function<void(Session&)> prepare;  // before the state compared
    std::function<void(Session&)> edit;     // the one edit, as a person makes it
    const char* undoText;                   // the Undo action's caption after it
};

}  // namespace

class UndoHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void everyEditIsUndoneAndRedoneExactly() {
        const std::vector<EditCase> cases{
            {"add to plan", nullptr, [](Session& s) { s.w().menuCommands()->actAddToPlan->trigger(); },
             "Undo Add Step 1"},
            {"remove a step", TwoSteps,
             [](Session& s) {
                 // The plan window takes the clicks only once active; row 0 is selected before
                 // Remove.
                 QVERIFY(Activate(&s.plan()));
                 ClickTableRow(s.plan().tblPlan, 0);
                 Click(s.plan().cmdRemove);
             },
             "Undo Remove Step 1"},
            {"move a step down", TwoSteps,
             [](Session& s) {
                 QVERIFY(Activate(&s.plan()));
                 ClickTableRow(s.plan().tblPlan, 0);
                 Click(s.plan().cmdMoveDown);
             },
             "Undo Move Step 1 Down"},
            {"move a step up", TwoSteps,
             [](Session& s) {
                 QVERIFY(Activate(&s.plan()));
                 ClickTableRow(s.plan().tblPlan, 1);
                 Click(s.plan().cmdMoveUp);
             },
             "Undo Move Step 2 Up"},
            {"recompute the plan",
             [](Session& s) {
                 AddStep(s.w(), 5030);
                 // The research modifier is changed before the edit, so Recompute has different
                 // modifiers to apply and the edit changes something.
                 QVERIFY(Activate(&s.w()));
                 Click(Control<QLineEdit>(s.w(), "txtResearchModifier"));
                 // Ctrl+A selects the whole text, so the typed "2" replaces it instead of being
                 // added to it.
                 QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(Focus(), "2");
                 QTest::keyClick(Focus(), Qt::Key_Return);
             },
             [](Session& s) {
                 QVERIFY(Activate(&s.plan()));
                 Click(s.plan().cmdRecompute);
             },
             "Undo Recompute with Current Modifiers"},
            {"the plan's start date", [](Session& s) { AddStep(s.w(), 5030); },
             [](Session& s) {
                 QVERIFY(Activate(&s.plan()));
                 // The year box takes typed text; Return ends the typing and applies the year.
                 Click(s.plan().cmbPlanYear);
                 QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(Focus(), "1941");
                 QTest::keyClick(Focus(), Qt::Key_Return);
             },
             "Undo Change the Plan's Start Date"},
            {"add a goal", nullptr,
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 Click(s.schedule->cmdAddGoal);
             },
             "Undo Add Goal Field Gun"},
            {"remove a goal", nullptr,
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 ClickRow(s.schedule->lstGoals, 0);
                 Click(s.schedule->cmdRemoveGoal);
             },
             nullptr},
            {"the goals' order", [](Session& s) { s.schedule->AddGoal(5030); },
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 ClickRow(s.schedule->lstGoals, 1);
                 Click(s.schedule->cmdGoalUp);
             },
             "Undo Move Goal Field Gun Up"},
            {"mark as researched", nullptr,
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 Click(s.schedule->cmdMarkResearched);
             },
             "Undo Mark Field Gun as Researched"},
            {"unmark", [](Session& s) { s.schedule->SetResearched(5030, true); },
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 ClickRow(s.schedule->lstResearched, 0);
                 Click(s.schedule->cmdUnmarkResearched);
             },
             "Undo Unmark Field Gun"},
            {"a blueprint", nullptr,
             [](Session& s) {
                 QListWidgetItem* item = s.schedule->lstBlueprints->item(0);
                 QVERIFY(item);
                 // Setting the state in code stands for the click, as no clickable point of the
                 // check box is computed.
                 item->setCheckState(Qt::Checked);  // the user's click on its check box
             },
             nullptr},
            {"the slots", nullptr,
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 // With the spin box focused, Down steps its value down once.
                 Click(s.schedule->spnSlots);
                 QTest::keyClick(Focus(), Qt::Key_Down);
             },
             "Undo Set Research Slots to 2"},
            {"only available", nullptr,
             [](Session& s) {
                 QVERIFY(Activate(s.schedule));
                 Click(s.schedule->chkOnlyAvailable);
             },
             nullptr},
            {"match research finished date", nullptr,
             [](Session& s) { Click(Control<QPushButton>(s.w(), "cmdMatchFinish")); },
             "Undo Match Research Finished Date"},
            {"a scenario's date",
             [](Session& s) {  // the list looked at once
                 // Escape closes the list without choosing, so the state compared afterwards still
                 // holds the first scenario date.
                 Click(Control<QComboBox>(s.w(), "cmbScenarioStart"));
                 QTest::keyClick(Focus(), Qt::Key_Escape);
             },
             [](Session& s) { ChooseInChooser(Control<QComboBox>(s.w(), "cmbScenarioStart"), 1); }, nullptr},
            {"a modifier typed", nullptr,
             [](Session& s) {
                 Click(Control<QLineEdit>(s.w(), "txtRocketSite"));
                 QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(Focus(), "31");
                 // Tab moves the focus on, which finishes the typing so that the change goes on
                 // the history as one edit.
                 QTest::keyClick(Focus(), Qt::Key_Tab);
             },
             "Undo Change the Rocket Test Site"},
            {"the difficulty", nullptr,
             [](Session& s) {
                 Click(Control<QComboBox>(s.w(), "cmbDifficulty"));
                 // Escape closes the list unchanged; Down on the closed, focused box then moves to
                 // the next difficulty.
                 QTest::keyClick(Focus(), Qt::Key_Escape);
                 QTest::keyClick(Focus(), Qt::Key_Down);
             },
             "Undo Choose a Difficulty"},
            {"the blueprint check box", nullptr, [](Session& s) { Click(Control<QCheckBox>(s.w(), "chkBlueprint")); },
             "Undo Check Blueprint"},
            {"a research entry", nullptr,
             [](Session& s) { ClickRow(Control<QListWidget>(s.w(), "lstTechResearchMod"), 0); },
             "Undo Change the Research Bonuses"},
        };
        for (const EditCase& c : cases) {
            const QByteArray what = QByteArray(c.name) + ": ";
            // Every case runs in a new session and home, so no edit or history of one case reaches
            // another.
            const std::unique_ptr<Session> s = StartSession();
            QVERIFY2(s, what);
            // Prepare runs before the state is taken, so its own edits are part of the state Undo
            // must give back.
            if (c.prepare) c.prepare(*s);
            // Each case starts with the main window active, whatever window prepare used last.
            QVERIFY(Activate(&s->w()));
            const Snapshot before = s->Take();
            // Count minus index is the number of undone steps waiting for Redo; zero means the
            // history is at its latest edit, so Redo afterwards can only repeat this case's edit.
            const int steps = s->w().history().count() - s->w().history().index();
            QCOMPARE(steps, 0);
            const int index = s->w().history().index();
            c.edit(*s);
            const Snapshot after = s->Take();
            QVERIFY2(!(after == before), what + "the edit changed nothing");
            // The edit must add exactly one step: none means it is not undoable, two means Undo
            // would take back only half of it.
            QVERIFY2(s->w().history().index() == index + 1, what + "not one step of the history");
            QAction* undo = HistoryAction(s->w(), "actUndo");
            // The ampersands that mark mnemonics are removed before the caption is compared.
            if (c.undoText) QCOMPARE(undo->text().remove(QLatin1Char('&')), QString::fromLatin1(c.undoText));

            // Model runs and schedule computations are measured from here, so the limits count
            // only what Undo does.
            int runs = s->w().ModelRuns();
            *s->computations = 0;
            undo->trigger();
            const Snapshot undone = s->Take();
            QVERIFY2(s->w().ModelRuns() - runs <= 1, what + "the model ran more than once");
            QVERIFY2(*s->computations <= 1, what + "the schedule was computed more than once");
            QVERIFY2(undone.stored == before.stored, what + "stored values differ after Undo");
            QVERIFY2(undone.choices == before.choices, what + "saved choices differ after Undo");
            QVERIFY2(undone.dump == before.dump,
                     what + "the window differs after Undo: " + Differences(undone.dump, before.dump));

            runs = s->w().ModelRuns();
            *s->computations = 0;
            // Redo is checked against the state after the edit, with its counts measured afresh.
            HistoryAction(s->w(), "actRedo")->trigger();
            const Snapshot redone = s->Take();
            QVERIFY2(s->w().ModelRuns() - runs <= 1, what + "the model ran more than once on Redo");
            QVERIFY2(*s->computations <= 1, what + "the schedule was computed more than once on Redo");
            QVERIFY2(redone.stored == after.stored, what + "stored values differ after Redo");
            QVERIFY2(redone.choices == after.choices, what + "saved choices differ after Redo");
            QVERIFY2(redone.dump == after.dump,
                     what + "the window differs after Redo: " + Differences(redone.dump, after.dump));
        }
    }

    // Add to Plan moves the start date to the plan's end; Ctrl+Z in the main
    // window, with the focus on a list, takes the step away and gives back
    // the date the player had chosen.
    void undoOfAddToPlanRestoresThePlayersDate() {
        const std::unique_ptr<Session> s = StartSession();
        QVERIFY(s);
        ui::frmMain& w = s->w();
        QVERIFY(Activate(&w));
        ChooseInChooser(Control<QComboBox>(w, "cmbMonth"), 2);  // the player's date: March 1, 1938
        const ui::StartDateSelection players = w.startDatePanel()->StartDate();
        QCOMPARE(players.monthPosition, 2);
        // Clicking the current row gives the list the focus without changing which team is chosen.
        ClickRow(Control<QListWidget>(w, "lstTechTeams"), Control<QListWidget>(w, "lstTechTeams")->currentRow());
        // Ctrl+P adds the shown technology as a step, as the check of one step below bears out.
        QTest::keyClick(Focus(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(s->plan().plan().steps.size(), size_t(1));
        QVERIFY(!(w.startDatePanel()->StartDate() == players));
        // The focus must still be on a list, so the Ctrl+Z below reaches the history and not a
        // text box's own undo.
        QVERIFY(qobject_cast<QListWidget*>(Focus()));
        QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(s->plan().plan().steps.empty());
        // With no steps left the stored plan is empty, not a plan of zero steps.
        QCOMPARE(s->home.StoredValue(QStringLiteral("Plan")), QString());
        QVERIFY(w.startDatePanel()->StartDate() == players);
    }

    // Ctrl+Z and the platform's Redo key work from every window, with the
    // focus on a list there.
    void undoFromEveryWindow() {
        const std::unique_ptr<Session> s = StartSession();
        QVERIFY(s);
        ui::frmMain& w = s->w();
        AddStep(w, 5030);
        struct Place {
            QWidget* window;
            QAbstractItemView* list;
        };
        ui::CompareWindow* compare = ui::CompareWindowOf(w.session());
        // One window of each kind is tried with a list of its own: plan table, goals list, compare
        // table and the main technology list.
        for (const Place& p : {Place{&s->plan(), s->plan().tblPlan}, Place{s->schedule, s->schedule->lstGoals},
                               Place{compare, compare->tblTeams}, Place{&w, Control<QListWidget>(w, "lstTechs")}}) {
            const QByteArray name = p.window->windowTitle().toUtf8();
            // The goal is added anew in every round, so each round has an edit of its own to undo.
            s->schedule->AddGoal(5030);
            QVERIFY2(Activate(p.window), name);
            // visualRect is in viewport coordinates; mapping the viewport's origin to the list
            // adds its offset, since Click takes list coordinates.
            Click(p.list, p.list->visualRect(p.list->model()->index(0, 0)).center() +
                              p.list->viewport()->mapTo(p.list, QPoint(0, 0)));
            QVERIFY2(Focus() == p.list, name);
            QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(!s->schedule->IsGoal(5030), name + ": Ctrl+Z did not take the goal back");
            // The platform's Redo sequence differs between platforms, so it is taken from the
            // standard key and not written out.
            const QKeySequence redo = QKeySequence(QKeySequence::Redo);
            QTest::keySequence(Focus(), redo);
            QVERIFY2(s->schedule->IsGoal(5030), name + ": Redo did not give the goal back");
            // The goal is taken away so the next round starts without it.
            s->schedule->RemoveGoal(5030);
        }
    }

    // A text box with the focus keeps Ctrl+Z for its own typing; the
    // history's last edit stays.
    void aTextBoxKeepsItsOwnUndo() {
        const std::unique_ptr<Session> s = StartSession();
        QVERIFY(s);
        ui::frmMain& w = s->w();
        QVERIFY(Activate(&w));
        // This gives the history a last edit, which the text box's own undo must leave in place.
        Click(Control<QPushButton>(w, "cmdMatchFinish"));
        const int index = w.history().index();
        auto* box = Control<QLineEdit>(w, "txtRocketSite");
        const QString was = box->text();
        Click(box);
        // End puts the cursor after the text, so the typed 7 is added at its end.
        QTest::keyClick(Focus(), Qt::Key_End);
        QTest::keyClicks(Focus(), "7");
        // With the box focused, Ctrl+Z goes to the line edit's own undo: the text is back and the
        // history index unchanged.
        QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), was);
        QCOMPARE(w.history().index(), index);
        // Typing finished by the menu's Undo is an edit, and the one undone.
        QTest::keyClicks(Focus(), "7");
        HistoryAction(w, "actUndo")->trigger();
        QCOMPARE(box->text(), was);
        QCOMPARE(w.history().index(), index);
        QVERIFY(w.history().canRedo());
    }

    // The plan's start set in the Plan window moves every step; a year out
    // of 1850 to 999999 is refused and the box shows the plan's again.
    void planStartMovesEveryStep() {
        const std::unique_ptr<Session> s = StartSession();
        QVERIFY(s);
        ui::PlanWindow& plan = s->plan();
        // The date boxes are disabled while the plan has no steps.
        QVERIFY(!plan.cmbPlanYear->isEnabled());
        AddStep(s->w(), 5030);
        AddStep(s->w(), 5020);
        QVERIFY(Activate(&plan));
        auto typeYear = [&](const char* year) {
            Click(plan.cmbPlanYear);
            QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Focus(), year);
            QTest::keyClick(Focus(), Qt::Key_Return);
        };
        ChooseInChooser(plan.cmbPlanMonth, 1);  // February
        typeYear("1940");
        QCOMPARE(plan.plan().start, (GameDate{1940, 2, 1, 0}));
        QCOMPARE(plan.schedule()[0].start, (GameDate{1940, 2, 1, 0}));
        // The steps run one after another: the second starts when the first finishes.
        QCOMPARE(plan.schedule()[1].start, plan.schedule()[0].finish);
        // The stored plan is read back from its text form to check that the new start was saved.
        QVERIFY(PlanFromText(s->home.StoredValue(QStringLiteral("Plan")).toStdString())->start ==
                (GameDate{1940, 2, 1, 0}));
        // 1849 is below 1850, so the plan keeps 1940 and no step is added to the history.
        typeYear("1849");
        QCOMPARE(plan.plan().start.Year, 1940);
        QCOMPARE(plan.cmbPlanYear->currentText(), QStringLiteral("1940"));
        QCOMPARE(s->w().StatusText(), QStringLiteral("The plan's start year must be 1850 to 999999."));
        typeYear("12345678");  // six digits at most
        // Only the first six digits are taken: "12345678" becomes year 123456.
        QCOMPARE(plan.plan().start.Year, 123456);
        // Three steps are undone: year 123456 back to 1940, then 1940 back to the year before,
        // with the month still February; then the month.
        HistoryAction(s->w(), "actUndo")->trigger();
        HistoryAction(s->w(), "actUndo")->trigger();
        QCOMPARE(plan.plan().start.Month, 2);
        HistoryAction(s->w(), "actUndo")->trigger();
        // With all three undone the plan starts on January 1, 1938 again.
        QCOMPARE(plan.plan().start, (GameDate{1938, 1, 1, 0}));
    }

    // A researched mark undone while another country is shown goes back
    // into that country's list; the view stays on the country shown.
    void researchedMarkOfAnotherCountry() {
        const std::unique_ptr<Session> s = StartSession();
        QVERIFY(s);
        ui::frmMain& w = s->w();
        // The mark is made while GER is the country shown, so it is stored under GER.
        s->schedule->SetResearched(5030, true);
        QCOMPARE(s->home.StoredValue(QStringLiteral("ScheduleResearched/GER")), QStringLiteral("5030"));
        auto* country = Control<QComboBox>(w, "cmbCountry");
        // Matched by containing, since an item's text holds more than the tag.
        const int eng = country->findText(QStringLiteral("ENG"), Qt::MatchContains);
        QVERIFY(eng >= 0);
        // Choosing the country is not an edit of the history: the Undo below takes back the mark,
        // not the choice.
        country->setCurrentIndex(eng);
        QCOMPARE(w.SelectedCountryTag(), QStringLiteral("ENG"));
        // The researched list shown is England's, which has no marks.
        QVERIFY(s->schedule->researched().empty());
        HistoryAction(w, "actUndo")->trigger();
        QCOMPARE(w.SelectedCountryTag(), QStringLiteral("ENG"));
        // The GER value is cleared though ENG is shown, and the list shown stays empty.
        QCOMPARE(s->home.StoredValue(QStringLiteral("ScheduleResearched/GER")), QString());
        QVERIFY(s->schedule->researched().empty());
        HistoryAction(w, "actRedo")->trigger();
        QCOMPARE(s->home.StoredValue(QStringLiteral("ScheduleResearched/GER")), QStringLiteral("5030"));
        QCOMPARE(w.SelectedCountryTag(), QStringLiteral("ENG"));
    }
};

QTEST_MAIN(UndoHistoryTest)
#include "test_undo_history.moc"
