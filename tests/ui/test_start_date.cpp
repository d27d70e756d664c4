// The start date: the scenario and saved-game chooser, the year box and the
// team list it filters, years beyond the calendar, and matching the start to
// the finish date.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/detail_panel.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"

using namespace vra;
using namespace vra::test;

class StartDateTest : public WindowTestCase {
    Q_OBJECT

private slots:
    // Quicksave is given the current time and Autumn campaign a time ten days earlier, so their
    // order in the list below is fixed by age. The inner block closes both files before the window
    // reads the folder, and each file is opened first because setFileTime works only on an open
    // file.
    void scenarioAndSavedGameChooser() {
        const QString saves = SampleGame() + QStringLiteral("/scenarios/save games/");
        {
            QFile a(saves + QStringLiteral("Quicksave.eug"));
            QVERIFY(a.open(QIODevice::ReadWrite));
            QVERIFY(a.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
            QFile b(saves + QStringLiteral("Autumn campaign.eug"));
            QVERIFY(b.open(QIODevice::ReadWrite));
            QVERIFY(b.setFileTime(QDateTime::currentDateTime().addDays(-10), QFileDevice::FileModificationTime));
        }
        auto* s = W().startDatePanel();
        ui::ScenarioComboBox* chooser = Control<ui::ScenarioComboBox>(W(), "cmbScenarioStart");
        // The chooser starts empty and is filled only when aboutToDropDown is emitted, which this
        // test does directly instead of opening the list.
        QCOMPARE(chooser->count(), 0);
        emit chooser->aboutToDropDown();
        // Scenarios come first, then saved games from newest to oldest, which puts Quicksave ahead
        // of Autumn campaign because of the times set above.
        const QStringList expected{QStringLiteral("1936 - Prelude"), QStringLiteral("1938 - The Spring Thaw"),
                                   QStringLiteral("1941 - Summer of Steel"), QStringLiteral("Quicksave.eug"),
                                   QStringLiteral("Autumn campaign.eug")};
        QStringList items;
        for (int i = 0; i < chooser->count(); ++i) items << chooser->itemText(i);
        QCOMPARE(items, expected);
        // Filling selects nothing, so no date is applied until an entry is chosen.
        QCOMPARE(chooser->currentIndex(), -1);

        chooser->setCurrentIndex(1);  // the 1938 scenario: 15 March, hour 6
        // Month and day boxes are zero-based: month index 2 is March and day index 14 is the 15th.
        // Hour index 6 is hour 6, since the hour box starts at 0.
        QCOMPARE(s->YearText(), QStringLiteral("1938"));
        QCOMPARE(Control<QComboBox>(W(), "cmbMonth")->currentIndex(), 2);
        QCOMPARE(Control<QComboBox>(W(), "cmbDay")->currentIndex(), 14);
        QCOMPARE(Control<QComboBox>(W(), "cmbHour")->currentIndex(), 6);

        chooser->setCurrentIndex(3);  // the newest saved game, read now
        // Month index 4 is May.
        QCOMPARE(s->YearText(), QStringLiteral("1940"));
        QCOMPARE(Control<QComboBox>(W(), "cmbMonth")->currentIndex(), 4);

        // A second drop-down without a focus change does not refill.
        QVERIFY(!s->StartListStale());
        emit chooser->aboutToDropDown();
        QCOMPARE(chooser->currentIndex(), 3);
    }

    void deletedSavedGameMarksTheListStale() {
        // A minimal game folder: one country line, the sample's tech folder, and one saved game
        // dated 3 June 1939.
        QTemporaryDir dir;
        const QString game = dir.path();
        QVERIFY(WriteFile(game + QStringLiteral("/db/country.csv"), CrLf({"GER;x;"})));
        // A technology: a folder without one is not opened.
        QVERIFY(CopyFolder(SampleGame() + QStringLiteral("/db/tech"), game + QStringLiteral("/db/tech")));
        QVERIFY(
            WriteFile(game + QStringLiteral("/scenarios/save games/a.eug"),
                      CrLf({"globaldata = {", "startdate = {", "year = 1939", "month = june", "day = 3", "}", "}"})));
        // The fixture's window is destroyed before a new one is started on the temporary folder.
        w_.reset();
        w_ = StartWindow(game);
        QVERIFY(w_);
        auto* s = W().startDatePanel();
        emit Control<ui::ScenarioComboBox>(W(), "cmbScenarioStart")->aboutToDropDown();
        // The folder has no scenarios, so the saved game is the only entry.
        QCOMPARE(Control<QComboBox>(W(), "cmbScenarioStart")->count(), 1);
        // The file is removed after listing, so choosing its entry finds nothing to read.
        QVERIFY(QFile::remove(game + QStringLiteral("/scenarios/save games/a.eug")));
        Control<QComboBox>(W(), "cmbScenarioStart")->setCurrentIndex(0);
        // With the file gone, the date falls back to year "0" and the first day and month instead
        // of 3 June 1939.
        QCOMPARE(s->YearText(), QStringLiteral("0"));
        QCOMPARE(Control<QComboBox>(W(), "cmbDay")->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(W(), "cmbMonth")->currentIndex(), 0);
        // The failed read marks the list stale, so the next drop-down refills it and finds it
        // empty.
        QVERIFY(s->StartListStale());
        emit Control<ui::ScenarioComboBox>(W(), "cmbScenarioStart")->aboutToDropDown();
        QCOMPARE(Control<QComboBox>(W(), "cmbScenarioStart")->count(), 0);
    }

    void yearBoxRefreshesTheFilteredTeams() {
        auto* list = Control<QListWidget>(W(), "lstTechTeams");
        // The date filter is on by default, so the team list depends on the year typed.
        const int before = list->count();
        W().startDatePanel()->SetYearText(QStringLiteral("1942"));
        QVERIFY(list->count() != before);
        // With the filter off the list stays.
        Control<QCheckBox>(W(), "chkTechTeamDate")->setChecked(false);
        const int all = list->count();
        W().startDatePanel()->SetYearText(QStringLiteral("1938"));
        QCOMPARE(list->count(), all);
    }

    // The window is shown and made active so that the mouse click and key events below reach the
    // year box's line edit.
    void yearAboveTheHighestGivesNoResult() {
        W().show();
        W().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&W()));
        QLineEdit* year = Control<QComboBox>(W(), "cmbYear")->lineEdit();
        QPushButton* buttons[] = {Control<QPushButton>(W(), "cmdMatchFinish"),
                                  Control<QPushButton>(W(), "cmdFastestTechTeam"),
                                  Control<QPushButton>(W(), "cmdSecondFastestTechTeam"),
                                  Control<QPushButton>(W(), "cmdThirdFastestTechTeam")};
        QLabel* label = Control<QLabel>(W(), "lblResearchFinished");
        // Clicking focuses the line edit, and Ctrl+A selects its text so that the typed digits
        // replace it. The year text is then checked to be exactly those digits.
        auto typeYear = [&](const char* digits) {
            QTest::mouseClick(year, Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(digits));
            QCOMPARE(W().startDatePanel()->YearText(), QLatin1String(digits));
        };
        // Every team listed whatever the year, so that only the year decides.
        Control<QCheckBox>(W(), "chkTechTeamDate")->setChecked(false);
        for (bool filtered : {false, true}) {
            typeYear("999999");
            // 999999 is still accepted and gives 188 days. This ending is checked only in the
            // unfiltered pass.
            if (!filtered) QVERIFY(label->text().endsWith(QStringLiteral(", 999999 (188 days)")));
            // One more digit crosses the limit: an empty label, zero days, and all four buttons
            // disabled. QVERIFY2 names the button that fails.
            typeYear("1000000");
            QCOMPARE(label->text(), QString());
            QCOMPARE(W().LastResultDays(), 0);
            for (QPushButton* b : buttons) QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            // A year far beyond the int range gives the same empty result.
            typeYear("99999999999999");
            QCOMPARE(label->text(), QString());
            for (QPushButton* b : buttons) QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            // Returning to 1938 brings a result back, which shows the empty state does not stick.
            typeYear("1938");
            QVERIFY(label->text().startsWith(QStringLiteral("Finished on ")));
            Control<QCheckBox>(W(), "chkTechTeamDate")->setChecked(true);
        }
    }

    void matchFinishDate() {
        // Changing only the hour still leaves the finish at 188 days.
        Control<QComboBox>(W(), "cmbHour")->setCurrentIndex(7);
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(),
                 QStringLiteral("Finished on July 9, 1938 (188 days)"));
        // The start is moved to the shown finish: day index 8 is the 9th, month index 6 is July,
        // the year stays 1938, and the hour keeps 7.
        QTest::mouseClick(Control<QPushButton>(W(), "cmdMatchFinish"), Qt::LeftButton);
        QCOMPARE(Control<QComboBox>(W(), "cmbDay")->currentIndex(), 8);
        QCOMPARE(Control<QComboBox>(W(), "cmbMonth")->currentIndex(), 6);
        QCOMPARE(W().startDatePanel()->YearText(), QStringLiteral("1938"));
        QCOMPARE(Control<QComboBox>(W(), "cmbHour")->currentIndex(), 7);
        // The technology's year has begun: no early penalty, the same 188 days.
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(),
                 QStringLiteral("Finished on January 17, 1939 (188 days)"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in declaration order.
QTEST_MAIN(StartDateTest)
#include "test_start_date.moc"
