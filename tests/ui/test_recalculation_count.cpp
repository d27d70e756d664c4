// One change by the user runs the research model at most once, and the window
// ends showing the result of what its controls hold: each change is made as a
// person makes it (a click on the control, keys to the widget with the focus).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "research/finish_date.h"
#include "support/window_fixture.h"
#include "ui/game_text.h"
#include "ui/menu_commands.h"
#include "ui/plan_window.h"

using namespace vra;
using namespace vra::test;

namespace {

// Gives a combo box the focus as a click does (the click opens its list,
// Escape closes it again).
void FocusChooser(QComboBox* box) {
    Click(box);
    QTest::keyClick(Focus(), Qt::Key_Escape);
}

// Puts the text cursor of the year box before its last digit, with that digit
// selected, so that one typed key replaces it.
void SelectLastYearDigit(ui::frmMain& w) {
    Click(Control<QComboBox>(w, "cmbYear"));
    QTest::keyClick(Focus(), Qt::Key_End);
    QTest::keyClick(Focus(), Qt::Key_Left, Qt::ShiftModifier);
}

// Clicks a modifier box and types over what it holds.
void TypeOver(ui::frmMain& w, const char* box, char key) {
    Click(Control<QLineEdit>(w, box));
    QTest::keyClick(Focus(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Focus(), key);
}

struct Event {
    const char* name;
    bool filteredByDate;                        // chkTechTeamDate checked before the change
    std::function<void(ui::frmMain&)> prepare;  // not counted
    std::function<void(ui::frmMain&)> change;   // the one change that is counted
    const char* result;                         // lblResearchFinished afterwards
    int days;                                   // LastResultDays afterwards
    bool buttons;                               // the four command buttons enabled afterwards
};

void TypeNine(ui::frmMain&) { QTest::keyClick(Focus(), '9'); }
void PressDown(ui::frmMain&) { QTest::keyClick(Focus(), Qt::Key_Down); }

}  // namespace

class RecalculationCountTest : public QObject {
    Q_OBJECT

private:
    TempHome home_;

    // The worked example (Germany, team 101, Field Gun, 1938), with the team
    // list filtered by the start year or not.
    std::unique_ptr<StartedWindow> StartWorked(bool filteredByDate) {
        home_.ResetStore();
        home_.PrepareStore({{Saved::Country, "GER"},
                            {Saved::Year, "1938"},
                            {Saved::TechTeam, "101"},
                            {Saved::Category, "4"},
                            {Saved::Tech, "5030"},
                            {Saved::TechTeamDate, filteredByDate ? "1" : "0"}});
        return StartWindow(SampleGame());
    }

private slots:
    void oneUserChangeRunsTheModelAtMostOnce() {
        // Started on the worked example: Germany, team 101, Field Gun,
        // 1 January 1938, 188 days.
        const Event events[] = {
            {"a key in the year box, teams listed by date", true, SelectLastYearDigit, TypeNine,
             "Finished on July 9, 1939 (188 days)", 188, true},
            {"a key in the year box, all teams listed", false, SelectLastYearDigit, TypeNine,
             "Finished on July 9, 1939 (188 days)", 188, true},
            // No team of 1930: the list empties, and no result is left
            // standing behind the empty label.
            {"a key that empties the team list", true, SelectLastYearDigit,
             [](ui::frmMain&) { QTest::keyClick(Focus(), '0'); }, "", 0, false},
            {"a team clicked", true, nullptr,
             [](ui::frmMain& w) { ClickRow(Control<QListWidget>(w, "lstTechTeams"), 1); },
             "Finished on June 18, 1938 (167 days)", 167, true},
            {"another country", true, [](ui::frmMain& w) { FocusChooser(Control<QComboBox>(w, "cmbCountry")); },
             PressDown, "Finished on July 26, 1938 (205 days)", 205, true},
            // A country without teams: the list empties, and no result is
            // left standing behind the empty label.
            {"a country without teams", true,
             [](ui::frmMain& w) {
                 QComboBox* countries = Control<QComboBox>(w, "cmbCountry");
                 FocusChooser(countries);
                 const int usa = countries->findText(QStringLiteral("(USA)"), Qt::MatchEndsWith);
                 if (usa < 1) qFatal("the sample game lists USA first or not at all");
                 while (countries->currentIndex() < usa - 1) QTest::keyClick(Focus(), Qt::Key_Down);
                 while (countries->currentIndex() > usa - 1) QTest::keyClick(Focus(), Qt::Key_Up);
             },
             PressDown, "", 0, false},
            // Without a result the refill still enables the buttons when it
            // lists teams: they check their own conditions.
            {"another country without a result", true,
             [](ui::frmMain& w) {
                 TypeOver(w, "txtResearchModifier", '0');
                 FocusChooser(Control<QComboBox>(w, "cmbCountry"));
             },
             PressDown, "", 0, true},
            {"a key in the year box without a result", true,
             [](ui::frmMain& w) {
                 TypeOver(w, "txtResearchModifier", '0');
                 SelectLastYearDigit(w);
             },
             TypeNine, "", 0, true},
            {"a key in a modifier box", true, nullptr, [](ui::frmMain& w) { TypeOver(w, "txtRocketSite", '3'); },
             "Finished on July 9, 1938 (188 days)", 188, true},
            {"another category", true, [](ui::frmMain& w) { FocusChooser(Control<QComboBox>(w, "cmbCategory")); },
             PressDown, "Finished on June 1, 1938 (150 days)", 150, true},
            {"another difficulty", true, [](ui::frmMain& w) { FocusChooser(Control<QComboBox>(w, "cmbDifficulty")); },
             PressDown, "Finished on June 30, 1938 (179 days)", 179, true},
            {"a research entry clicked", true, nullptr,
             [](ui::frmMain& w) { ClickRow(Control<QListWidget>(w, "lstTechResearchMod"), 0); },
             "Finished on June 30, 1938 (179 days)", 179, true},
            // Hour, day, month and year copied from a scenario of 1938.
            {"a start date chosen", true, nullptr,
             [](ui::frmMain& w) {
                 Click(Control<QComboBox>(w, "cmbScenarioStart"));
                 QTest::keyClick(Focus(), Qt::Key_Down);
                 QTest::keyClick(Focus(), Qt::Key_Return);
             },
             "Finished on September 23, 1938 (188 days)", 188, true},
        };
        for (const Event& e : events) {
            const std::unique_ptr<StartedWindow> started = StartWorked(e.filteredByDate);
            QVERIFY(started);
            ui::frmMain& w = **started;
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            if (e.prepare) e.prepare(w);

            const int before = w.ModelRuns();
            e.change(w);
            const QByteArray what = QByteArray(e.name) + ": ";
            QVERIFY2(w.ModelRuns() - before == 1, what + QByteArray::number(w.ModelRuns() - before) + " model runs");
            QVERIFY2(Control<QLabel>(w, "lblResearchFinished")->text() == QString::fromUtf8(e.result),
                     what + Control<QLabel>(w, "lblResearchFinished")->text().toUtf8());
            QVERIFY2(w.LastResultDays() == e.days, what + QByteArray::number(w.LastResultDays()) + " days");
            for (const char* button :
                 {"cmdMatchFinish", "cmdFastestTechTeam", "cmdSecondFastestTechTeam", "cmdThirdFastestTechTeam"}) {
                QVERIFY2(Control<QPushButton>(w, button)->isEnabled() == e.buttons, what + button);
            }
            // "Add to Plan" needs a result, as the match does.
            QVERIFY2(w.menuCommands()->actAddToPlan->isEnabled() == (e.days > 0), what + "Add to Plan");
            // The result shown is the one of the inputs the controls hold now.
            const RecalcResult fresh = ComputeFinish(w.catalogue(), w.CurrentInputs());
            QVERIFY2(fresh.lastResultDays == w.LastResultDays(), what + "result of other inputs");
        }
    }

    // A step of the research schedule chooses a team and a technology of
    // another category: one change, one run.
    void teamAndTechnologyChosenTogetherRunTheModelOnce() {
        const std::unique_ptr<StartedWindow> started = StartWorked(false);
        QVERIFY(started);
        ui::frmMain& w = **started;
        const Catalogue& cat = w.catalogue();
        int other = 0;
        for (size_t i = 0; i < cat.Techs.size() && !other; ++i) {
            const TechEntry& t = cat.Techs[i];
            if (!t.IsComponent && t.Category != cat.TechAt(w.CurrentTechPosition()).Category) other = int(i) + 1;
        }
        QVERIFY(other > 0);
        const int before = w.ModelRuns();
        QVERIFY(w.ShowTeamAndTechnology(103, other));
        QCOMPARE(w.ModelRuns() - before, 1);
        QCOMPARE(cat.TeamAt(w.SelectedTeamPosition()).Id, 103);
        QCOMPARE(w.CurrentTechPosition(), other);
        QCOMPARE(Control<QLabel>(w, "lblTech")->text(), ui::FromGame(cat.TechAt(other).Name));
        const RecalcResult fresh = ComputeFinish(cat, w.CurrentInputs());
        QCOMPARE(w.LastResultDays(), fresh.lastResultDays);
        QVERIFY(w.LastResultDays() > 0);
    }

    // The commands the Compare, Plan and Schedule windows give the main
    // window are each one change: the model runs once, and the only result
    // shown is the one of the choices the command made (a technology of
    // another category used to show that category's first technology's
    // result on the way).
    void commandsFromOtherWindowsRunTheModelOnce() {
        const std::unique_ptr<StartedWindow> started = StartWorked(false);
        QVERIFY(started);
        ui::frmMain& w = **started;
        const Catalogue& cat = w.catalogue();
        const int fieldGun = w.CurrentTechPosition();
        int other = 0;
        for (size_t i = 0; i < cat.Techs.size() && !other; ++i) {
            const TechEntry& t = cat.Techs[i];
            if (!t.IsComponent && t.Category != cat.TechAt(fieldGun).Category) other = int(i) + 1;
        }
        QVERIFY(other > 0);
        QStringList shown;  // technology and result at every recalculation
        auto now = [&w] {
            return w.TechShownName() + QStringLiteral(": ") + Control<QLabel>(w, "lblResearchFinished")->text();
        };
        QObject::connect(&w, &ui::frmMain::resultRecalculated, &w, [&] { shown << now(); });
        const struct {
            const char* name;
            std::function<void()> run;
            int runs;
        } commands[] = {
            {"Schedule: a step's team and technology", [&] { QVERIFY(w.ShowTeamAndTechnology(103, other)); }, 1},
            {"a technology of another category", [&] { w.ShowTechnology(fieldGun); }, 1},
            {"Compare: a team's row", [&] { w.SelectTeamRow(0); }, 1},
            {"a team by its id", [&] { QVERIFY(w.SelectTeamById(103)); }, 1},
            {"the finish date matched", [&] { w.MatchFinishDate(); }, 1},
            // The result shown computed first, then the step and the move of
            // the start date as one change.
            {"Plan: Add to Plan", [&] { w.AddToPlan(); }, 2},
        };
        for (const auto& c : commands) {
            shown.clear();
            const QString techBefore = w.TechShownName();
            const int before = w.ModelRuns();
            c.run();
            QVERIFY2(w.ModelRuns() - before == c.runs, c.name);
            QVERIFY2(shown.size() == c.runs, c.name);
            QVERIFY2(shown.last() == now(), c.name);
            for (const QString& s : shown) {
                QVERIFY2(s.startsWith(w.TechShownName() + QStringLiteral(": ")), qPrintable(c.name + (": " + s)));
            }
            QVERIFY(w.LastResultDays() > 0 || techBefore.isEmpty());
        }
        QCOMPARE(w.menuCommands()->planWindow()->plan().steps.size(), size_t{1});
    }

    // While the finish-date match moves the start date, the year's handler
    // neither recalculates nor refills the team list; the match computes once.
    void matchingTheFinishDateRunsTheModelOnce() {
        const std::unique_ptr<StartedWindow> started = StartWorked(true);
        QVERIFY(started);
        ui::frmMain& w = **started;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const int before = w.ModelRuns();
        Click(Control<QPushButton>(w, "cmdMatchFinish"));
        QCOMPARE(w.ModelRuns() - before, 1);
        QVERIFY(!w.Busy());
        QCOMPARE(Control<QComboBox>(w, "cmbYear")->currentText(), QStringLiteral("1938"));
        QCOMPARE(Control<QLabel>(w, "lblResearchFinished")->text(),
                 QStringLiteral("Finished on January 17, 1939 (188 days)"));
    }
};

QTEST_MAIN(RecalculationCountTest)
#include "test_recalculation_count.moc"
