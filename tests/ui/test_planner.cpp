// Modifiers, start date, the fastest-team search, the date match and the
// window's layout.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/windowfixture.h"
#include "ui/detailpanel.h"
#include "ui/keyfilters.h"
#include "ui/modifierspanel.h"
#include "ui/startdatepanel.h"
#include "ui/statedump.h"
#include "ui/teampanel.h"
#include "ui/techbrowser.h"

using namespace vra;
using namespace vra::test;

namespace {

// Sets the box to start, puts the cursor at the given position or, when cursor is negative, after
// the last character, then sends each key through the box's event filters. It returns the text
// left afterwards, so a rejected key shows up as a missing character.
QString Typed(QLineEdit* box, const QString& start, const QString& keys, int cursor = -1) {
    box->setText(start);
    // The default -1 puts the cursor at start.size(): for start "5", the cursor is 1, so a typed
    // "-" lands after the digit rather than before it.
    box->setCursorPosition(cursor < 0 ? static_cast<int>(start.size()) : cursor);
    QTest::keyClicks(box, keys);
    return box->text();
}

// A small game: one technology and teams of chosen skills, so that the
// fastest-team search meets ties. Skill 9 beats skill 5 beats skill 1.
QString RankingGame(const QString& root, const QList<QPair<QString, int>>& teams) {
    // Month names give the finish-date label its wording, and the technology and country names
    // give the list entries their text.
    WriteFile(root, QStringLiteral("config/text.csv"),
              CrLf({"JANUARY;January;", "FEBRUARY;February;", "MARCH;March;", "APRIL;April;", "MAY;May;",
                    "JUNE;June;", "JULY;July;", "AUGUST;August;", "SEPTEMBER;September;", "OCTOBER;October;",
                    "NOVEMBER;November;", "DECEMBER;December;", "TECH_INFANTRY_NAME;Infantry;", "GER;Germany;"}));
    WriteFile(root, QStringLiteral("db/country.csv"), CrLf({"GER;x;"}));
    // The game has one technology with one application (id 10) and five components, difficulties
    // 4, 4, 5, 3 and 6, so only the teams' skills differ between runs.
    WriteFile(root, QStringLiteral("db/tech/infantry.txt"),
              CrLf({"technology = {", "name = TECH_INFANTRY_NAME", "application = {", "id = 10",
                    "name = \"Field Gun\"", "year = 1938", "component = {", "id = 11", "type = artillery",
                    "difficulty = 4", "}", "component = {", "id = 12", "type = mechanics", "difficulty = 4", "}",
                    "component = {", "id = 13", "type = chemistry", "difficulty = 5", "}", "component = {",
                    "id = 14", "type = electronics", "difficulty = 3", "}", "component = {", "id = 15",
                    "type = general_equipment", "difficulty = 6", "}", "}", "}"}));
    // This opening row comes ahead of the team rows.
    QByteArray teamFile = "GER;;;;;;;;;;;;\r\n";
    // Ids follow the order of the list passed in, so earlier entries get lower ids and appear
    // first in the team list. The tie tests rely on that order.
    int id = 1;
    for (const auto& [name, skill] : teams) {
        // Each row holds the id, the name, a picture field, the skill and the years 1930 and 1950.
        // With the year 1938, all four teams are listed, as fastestTeamsWithTies checks.
        teamFile += QStringLiteral("%1;%2;pic;%3;1930;1950;;;;;;\r\n").arg(id++).arg(name).arg(skill).toUtf8();
    }
    WriteFile(root, QStringLiteral("db/tech/teams/teams.csv"), teamFile);
    // The root is returned so that a caller can pass it straight to StartWindow.
    return root;
}

}  // namespace

// Every slot runs against a window freshly started by init and destroyed by cleanup. Slots that
// need another game replace w_ themselves.
class PlannerTest : public QObject {
    Q_OBJECT

private:
    // The settings store that each window reads its starting choices from. init clears it before
    // every slot.
    TempHome home_;
    // Owns the running window. It is reset before a new window is started, so only one exists at a
    // time.
    std::unique_ptr<StartedWindow> w_;
    // Dereferences twice without a check, so it needs w_ non-null. init verifies that before any
    // slot runs.
    ui::frmMain& W() { return **w_; }

private slots:
    void init() {
        home_.ResetStore();
        // These choices start the window at the 188-day result that matchFinishDate and
        // difficultySetsTheAdjustment take as their baseline.
        home_.PrepareStore({{"Year", "1938"}, {"TechTeam", "101"}, {"Category", "4"}, {"Tech", "5030"}});
        w_ = StartWindow(home_, SampleGame());
        QVERIFY(w_);
    }
    // Destroying the window here keeps each slot's changes from reaching the next slot.
    void cleanup() { w_.reset(); }

    void keyFilterTable() {
        using ui::KeyFilterKind;
        // A cursor of -1 means "after the last character" (see Typed).
        struct Case {
            KeyFilterKind kind;
            const char* start;
            int cursor;
            const char* keys;
            const char* expect;
        };
        // Decimal keeps one point ("1.2.3" gives "1.23"), accepts a minus only at position 0, even
        // before an existing minus ("-5" with cursor 0 gives "--5"), and drops commas, letters and
        // spaces. Digits drops points and minus signs.
        const Case cases[] = {
            {KeyFilterKind::Decimal, "", -1, "1.2.3", "1.23"},
            {KeyFilterKind::Decimal, "5", -1, "-", "5"},
            {KeyFilterKind::Decimal, "-5", 0, "-", "--5"},
            {KeyFilterKind::Decimal, "", -1, "1,5", "15"},
            {KeyFilterKind::Decimal, "", -1, "a b", ""},
            {KeyFilterKind::Digits, "", -1, "2.5", "25"},
            {KeyFilterKind::Digits, "", -1, "-3", "3"},
        };
        for (const Case& c : cases) {
            // Each case gets a new box so that filters from earlier cases never pile up on one
            // widget.
            QLineEdit box;
            ui::InstallKeyFilter(&box, c.kind);
            QCOMPARE(Typed(&box, QLatin1String(c.start), QLatin1String(c.keys), c.cursor), QLatin1String(c.expect));
        }
        // Backspace deletes as usual.
        QLineEdit box;
        ui::InstallKeyFilter(&box, KeyFilterKind::Digits);
        box.setText(QStringLiteral("123"));
        box.setCursorPosition(3);
        // Editing keys must pass the filter: Backspace at the end of "123" leaves "12".
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("12"));
        // The window's boxes carry the filters.
        QCOMPARE(Typed(W().modifiersPanel()->txtRocketSite, QString(), QStringLiteral("2.5")), QStringLiteral("25"));
        // The blueprint bonus box behaves as Decimal, while the rocket site box above drops the
        // point as Digits does.
        QCOMPARE(Typed(W().modifiersPanel()->txtBlueprintBonus, QString(), QStringLiteral("1.2.3")),
                 QStringLiteral("1.23"));
        // The year box: the keys reach the combo box, which has the focus.
        QComboBox* year = W().startDatePanel()->cmbYear;
        // The window must be shown and active, or the mouse click below would not move the focus.
        W().show();
        QVERIFY(QTest::qWaitForWindowActive(&W()));
        year->setEditText(QStringLiteral("193"));
        // Clicking two pixels from the right edge puts the text cursor after "193", so typed keys
        // append.
        QTest::mouseClick(year->lineEdit(), Qt::LeftButton, {}, QPoint(year->lineEdit()->width() - 2, 5));
        // The focus goes to the combo box itself, not to its line edit. That is why the keys are
        // sent to the focus widget.
        QCOMPARE(QApplication::focusWidget(), year);
        // The "x" is filtered out and the "9" is appended, giving "1939".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x9"));
        QCOMPARE(year->currentText(), QStringLiteral("1939"));
    }

    void difficultySetsTheAdjustment() {
        auto* m = W().modifiersPanel();
        // The adjustment shown is the difficulty's percentage divided by 100 with two decimals:
        // -10 gives "-0.10".
        m->cmbDifficulty->setCurrentIndex(0);  // -10 in the sample game
        QCOMPARE(m->txtDifficultyAdjustment->text(), QStringLiteral("-0.10"));
        m->cmbDifficulty->setCurrentIndex(4);
        QCOMPARE(m->txtDifficultyAdjustment->text(), QStringLiteral("0.10"));
        // A positive adjustment speeds research, so the recalculated result falls below the
        // starting 188 days.
        QVERIFY(W().LastResultDays() < 188);  // recalculated, faster
    }

    void researchModifierFromTheList() {
        auto* m = W().modifiersPanel();
        QListWidget* list = m->lstTechResearchMod;
        QCOMPARE(list->item(0)->text(), QStringLiteral("Research Institutes (+5% research)"));
        // The modifier is 1 plus the sum of the selected entries' percentages: +10 gives 1.10, and
        // adding +5 gives 1.15.
        list->item(1)->setSelected(true);  // +10
        QCOMPARE(m->txtResearchModifier->text(), QStringLiteral("1.10"));
        list->item(0)->setSelected(true);  // +5
        QCOMPARE(m->txtResearchModifier->text(), QStringLiteral("1.15"));
        list->item(1)->setSelected(false);
        list->item(0)->setSelected(false);
        QCOMPARE(m->txtResearchModifier->text(), QStringLiteral("1.00"));
        // Ministers add nothing; a typed value stays until the count changes.
        m->txtResearchModifier->setText(QStringLiteral("1.3"));
        // A change in the selection rewrites the box from the selection, so the typed 1.3 is lost.
        // The last entry adds nothing, giving 1.00.
        list->item(list->count() - 1)->setSelected(true);
        QCOMPARE(m->txtResearchModifier->text(), QStringLiteral("1.00"));
        // Eleven entries in all, the three research entries coming first.
        QCOMPARE(list->count(), 3 + 8);
    }

    void scenarioAndSavedGameChooser() {
        const QString saves = SampleGame() + QStringLiteral("/scenarios/save games/");
        {
            // Opening for ReadWrite creates the file if it is missing, and the modification times
            // set here decide the order of saved games. The block closes both files before the
            // list is read.
            QFile a(saves + QStringLiteral("Quicksave.eug"));
            QVERIFY(a.open(QIODevice::ReadWrite));
            QVERIFY(a.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
            QFile b(saves + QStringLiteral("Autumn campaign.eug"));
            QVERIFY(b.open(QIODevice::ReadWrite));
            QVERIFY(b.setFileTime(QDateTime::currentDateTime().addDays(-10), QFileDevice::FileModificationTime));
        }
        auto* s = W().startDatePanel();
        ui::ScenarioComboBox* chooser = s->cmbScenarioStart;
        // The chooser stays empty until it is about to drop down.
        QCOMPARE(chooser->count(), 0);
        emit chooser->aboutToDropDown();
        // Scenarios come first, then saved games, newest first: Quicksave (now) before Autumn
        // campaign (10 days old).
        const QStringList expected{QStringLiteral("1936 - Prelude"), QStringLiteral("1938 - The Spring Thaw"),
                                   QStringLiteral("1941 - Summer of Steel"), QStringLiteral("Quicksave.eug"),
                                   QStringLiteral("Autumn campaign.eug")};
        QStringList items;
        for (int i = 0; i < chooser->count(); ++i) items << chooser->itemText(i);
        QCOMPARE(items, expected);
        // Filling the list selects nothing, so no start date changes until the user picks one.
        QCOMPARE(chooser->currentIndex(), -1);

        chooser->setCurrentIndex(1);  // the 1938 scenario: 15 March, hour 6
        QCOMPARE(s->YearText(), QStringLiteral("1938"));
        // Month and day indexes count from zero: index 2 is March and index 14 is the 15th.
        QCOMPARE(s->cmbMonth->currentIndex(), 2);
        QCOMPARE(s->cmbDay->currentIndex(), 14);
        QCOMPARE(s->cmbHour->currentIndex(), 6);

        // Index 3 is Quicksave.eug. Its start date is read from the file when chosen, giving May
        // (index 4) 1940.
        chooser->setCurrentIndex(3);  // the newest saved game, read now
        QCOMPARE(s->YearText(), QStringLiteral("1940"));
        QCOMPARE(s->cmbMonth->currentIndex(), 4);

        // A second drop-down without a focus change does not refill.
        QVERIFY(!s->ScenarioListStale);
        // The list is not stale, so this drop-down keeps the items and the selection at index 3.
        emit chooser->aboutToDropDown();
        QCOMPARE(chooser->currentIndex(), 3);
    }

    void deletedSavedGameMarksTheListStale() {
        QTemporaryDir dir;
        const QString game = dir.path();
        // A bare game with only a country list and one saved game, so the chooser holds exactly
        // one item.
        WriteFile(game, QStringLiteral("db/country.csv"), CrLf({"GER;x;"}));
        WriteFile(game, QStringLiteral("scenarios/save games/a.eug"),
                  CrLf({"globaldata = {", "startdate = {", "year = 1939", "month = june", "day = 3", "}", "}"}));
        // The old window is destroyed before the new one starts.
        w_.reset();
        w_ = StartWindow(home_, game);
        QVERIFY(w_);
        auto* s = W().startDatePanel();
        emit s->cmbScenarioStart->aboutToDropDown();
        QCOMPARE(s->cmbScenarioStart->count(), 1);
        // The file disappears after the list was filled, so choosing the item reads a missing
        // file.
        QVERIFY(QFile::remove(game + QStringLiteral("/scenarios/save games/a.eug")));
        s->cmbScenarioStart->setCurrentIndex(0);
        // A failed read leaves year "0" with the first day and month and marks the list stale.
        QCOMPARE(s->YearText(), QStringLiteral("0"));
        QCOMPARE(s->cmbDay->currentIndex(), 0);
        QCOMPARE(s->cmbMonth->currentIndex(), 0);
        QVERIFY(s->ScenarioListStale);
        // Because the list is stale, this drop-down refills it from disk and finds no saved game.
        emit s->cmbScenarioStart->aboutToDropDown();
        QCOMPARE(s->cmbScenarioStart->count(), 0);
    }

    void yearBoxRefreshesTheFilteredTeams() {
        auto* list = W().teamPanel()->lstTechTeams;
        const int before = list->count();
        // With the date filter on, changing the year refills the team list, so the count changes.
        W().startDatePanel()->SetYearText(QStringLiteral("1942"));
        QVERIFY(list->count() != before);
        // With the filter off the list stays.
        W().teamPanel()->chkTechTeamDate->setChecked(false);
        // With the filter off, a new year leaves the list as it is.
        const int all = list->count();
        W().startDatePanel()->SetYearText(QStringLiteral("1938"));
        QCOMPARE(list->count(), all);
    }

    void yearAboveTheHighestGivesNoResult() {
        W().show();
        W().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&W()));
        QLineEdit* year = W().startDatePanel()->cmbYear->lineEdit();
        QPushButton* buttons[] = {W().startDatePanel()->cmdMatchFinish, W().cmdFastestTechTeam,
                                  W().cmdSecondFastestTechTeam, W().cmdThirdFastestTechTeam};
        QLabel* label = W().detailPanel()->lblResearchFinished;
        // Clicks into the year box, selects all with Ctrl+A and types the digits over it, checking
        // that the box took them all.
        auto typeYear = [&](const char* digits) {
            QTest::mouseClick(year, Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(digits));
            QCOMPARE(W().startDatePanel()->YearText(), QLatin1String(digits));
        };
        // Every team listed whatever the year, so that only the year decides.
        W().teamPanel()->chkTechTeamDate->setChecked(false);
        // First pass with the date filter off, second pass with it on. The last line of the body
        // switches it on.
        for (bool filtered : {false, true}) {
            typeYear("999999");
            // 999999 still gives a result in the unfiltered pass: the label ends with that year
            // and 188 days.
            if (!filtered) QVERIFY(label->text().endsWith(QStringLiteral(", 999999 (188 days)")));
            // One year more gives no result: an empty label, zero days, and all four command
            // buttons disabled.
            typeYear("1000000");
            QCOMPARE(label->text(), QString());
            QCOMPARE(W().LastResultDays(), 0);
            for (QPushButton* b : buttons) QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            // A year far beyond int range likewise gives no result and leaves the buttons
            // disabled.
            typeYear("99999999999999");
            QCOMPARE(label->text(), QString());
            for (QPushButton* b : buttons) QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            // Returning to 1938 brings a result back, so the empty state never lingers.
            typeYear("1938");
            QVERIFY(label->text().startsWith(QStringLiteral("Finished on ")));
            W().teamPanel()->chkTechTeamDate->setChecked(true);
        }
    }

    void matchFinishDate() {
        // Hour index 7 is set so that the match below can be seen to keep the hour.
        W().startDatePanel()->cmbHour->setCurrentIndex(7);
        QCOMPARE(W().detailPanel()->lblResearchFinished->text(), QStringLiteral("Finished on July 9, 1938 (188 days)"));
        // The match copies the finish date into the start date: July (index 6), day 9 (index 8),
        // 1938, with the hour unchanged.
        QTest::mouseClick(W().startDatePanel()->cmdMatchFinish, Qt::LeftButton);
        QCOMPARE(W().startDatePanel()->cmbDay->currentIndex(), 8);
        QCOMPARE(W().startDatePanel()->cmbMonth->currentIndex(), 6);
        QCOMPARE(W().startDatePanel()->YearText(), QStringLiteral("1938"));
        QCOMPARE(W().startDatePanel()->cmbHour->currentIndex(), 7);
        // The technology's year has begun: no early penalty, the same 188 days.
        QCOMPARE(W().detailPanel()->lblResearchFinished->text(),
                 QStringLiteral("Finished on January 17, 1939 (188 days)"));
    }

    void fastestTeamsWithTies() {
        QTemporaryDir dir;
        RankingGame(dir.path(), {{QStringLiteral("Team A"), 5}, {QStringLiteral("Team B"), 9},
                                 {QStringLiteral("Team C"), 9}, {QStringLiteral("Team D"), 1}});
        // This store names no team or technology, so the window opens on whatever the game's data
        // gives first.
        home_.ResetStore();
        home_.PrepareStore({{"Year", "1938"}, {"Category", "4"}});
        w_.reset();
        w_ = StartWindow(home_, dir.path());
        QVERIFY(w_);
        QListWidget* teams = W().teamPanel()->lstTechTeams;
        // All four teams are listed in 1938, since each team's years span 1930 to 1950.
        QCOMPARE(teams->count(), 4);

        QTest::mouseClick(W().cmdFastestTechTeam, Qt::LeftButton);
        // Team B and Team C share skill 9. The earlier row, Team B, is chosen, and one message
        // names both.
        QCOMPARE(teams->currentItem()->text(), QStringLiteral("Team B"));
        QCOMPARE(w_->messages.size(), 1);
        const QString label = W().detailPanel()->lblResearchFinished->text();
        // "Finished on " is 12 characters, so for "Finished on July 9, 1938 (188 days)" this takes
        // "July 9, 1938".
        const QString date = label.mid(12, label.indexOf(QStringLiteral(" (")) - 12);
        QCOMPARE(w_->messages.last(),
                 QStringLiteral("Team B and Team C will both finish researching Field Gun on %1.").arg(date));

        QTest::mouseClick(W().cmdSecondFastestTechTeam, Qt::LeftButton);
        // Second fastest skips Team C, which ties Team B, and goes to Team A with skill 5. A
        // single team adds no message.
        QCOMPARE(teams->currentItem()->text(), QStringLiteral("Team A"));
        QCOMPARE(w_->messages.size(), 1);  // one team: no message

        QTest::mouseClick(W().cmdThirdFastestTechTeam, Qt::LeftButton);
        // Third fastest is Team D, skill 1.
        QCOMPARE(teams->currentItem()->text(), QStringLiteral("Team D"));
        QCOMPARE(w_->messages.size(), 1);
    }

    void fastestTeamsAllTied() {
        QTemporaryDir dir;
        RankingGame(dir.path(), {{QStringLiteral("Team A"), 5}, {QStringLiteral("Team B"), 5},
                                 {QStringLiteral("Team C"), 5}});
        home_.ResetStore();
        home_.PrepareStore({{"Year", "1938"}, {"Category", "4"}});
        w_.reset();
        w_ = StartWindow(home_, dir.path());
        QVERIFY(w_);
        // Row 2 is selected first so that the test can check the failed search leaves the
        // selection alone.
        W().teamPanel()->lstTechTeams->setCurrentRow(2);
        QTest::mouseClick(W().cmdSecondFastestTechTeam, Qt::LeftButton);
        // With every team tied there is no second fastest: a message is shown and row 2 stays
        // selected.
        QCOMPARE(w_->messages, QStringList{QStringLiteral("No second fastest tech team was found.")});
        QCOMPARE(W().teamPanel()->lstTechTeams->currentRow(), 2);
        QTest::mouseClick(W().cmdFastestTechTeam, Qt::LeftButton);
        // The fastest search names all three with "and" before the last, then selects the first
        // row.
        QVERIFY(w_->messages.last().startsWith(QStringLiteral("Team A, Team B, and Team C will all finish researching Field Gun on ")));
        QCOMPARE(W().teamPanel()->lstTechTeams->currentRow(), 0);
    }

    void everyControlAtItsPlace() {
        struct Place {
            const char* name;
            int x, y, w, h;
        };
        // Client-area coordinates; controls in a frame at frame position + their own.
        const Place places[] = {
            {"fraStartDate", 8, 136, 293, 187},       {"fraModifiers", 432, 318, 397, 331},
            {"imgTechTeamBackground", 4, 4, 297, 122}, {"imgTechTeam", 12, 12, 105, 105},
            {"lblTechTeam", 124, 12, 169, 33},         {"lblTechTeamSkill", 124, 48, 129, 17},
            {"imgSpecialties(1)", 124, 64, 24, 24},    {"lblSpecialties(5)", 252, 64, 24, 24},
            {"cmdFastestTechTeam", 32, 332, 177, 25},  {"cmdSecondFastestTechTeam", 224, 332, 177, 25},
            {"cmdThirdFastestTechTeam", 128, 366, 177, 25}, {"lblCountry", 8, 400, 129, 17},
            {"cmbCountry", 8, 416, 193, 21},           {"lblTechTeams", 8, 444, 129, 17},
            {"lstTechTeams", 8, 460, 193, 212},        {"lblCategory", 208, 400, 129, 17},
            {"cmbCategory", 208, 416, 217, 21},        {"lblTechs", 208, 444, 129, 17},
            {"lstTechs", 208, 460, 217, 212},          {"tvwTechs", 208, 460, 217, 212},
            {"chkTreeList", 432, 656, 165, 17},        {"imgTechBackground", 308, 4, 521, 305},
            {"lblTech", 320, 16, 369, 41},             {"lblResearchFinished", 330, 80, 273, 17},
            {"lblHistoricalYear", 330, 115, 129, 17},  {"timgTechDetail", 612, 66, 210, 162},
            {"timgTechDetailBackground", 688, 14, 134, 283},
            {"lblComponentDifficulty(1)", 316, 142, 14, 17}, {"imgComponent(3)", 334, 200, 24, 24},
            {"lblComponent(3)", 334, 200, 24, 24},     {"lblComponentName(5)", 362, 270, 327, 17},
            {"lblHour", 24, 160, 41, 17},              {"cmbHour", 24, 176, 41, 21},
            {"lblDay", 72, 160, 41, 17},               {"cmbDay", 72, 176, 41, 21},
            {"lblMonth", 120, 160, 41, 17},            {"cmbMonth", 120, 176, 97, 21},
            {"lblYear", 224, 160, 41, 17},             {"cmbYear", 224, 176, 65, 21},
            {"chkTechTeamDate", 24, 202, 235, 17},     {"lblScenarioStart", 24, 224, 241, 17},
            {"cmbScenarioStart", 24, 240, 265, 21},    {"chkLoadRecent", 24, 264, 267, 13},
            {"cmdMatchFinish", 64, 286, 177, 25},      {"chkBlueprint", 448, 342, 113, 17},
            {"lblBlueprintBonus", 588, 342, 81, 17},   {"txtBlueprintBonus", 688, 338, 55, 19},
            {"lblDifficultyAdjustment", 448, 366, 105, 17}, {"txtDifficultyAdjustment", 588, 362, 53, 19},
            {"cmbDifficulty", 648, 362, 97, 21},       {"lblEarlyResearchPenalty", 448, 390, 113, 17},
            {"txtEarlyResearchPenalty", 588, 386, 53, 19}, {"lblRocketSite", 448, 414, 113, 17},
            {"txtRocketSite", 588, 410, 53, 19},       {"lblNuclearReactor", 448, 438, 113, 17},
            {"txtNuclearReactor", 588, 434, 53, 19},   {"lblResearchModifier", 448, 462, 113, 17},
            {"txtResearchModifier", 588, 458, 53, 19}, {"lstTechResearchMod", 448, 484, 369, 154},
        };
        // The dump maps each control's name to its geometry, text, visibility and selection.
        const QJsonObject state = ui::DumpWindowState(W());
        for (const Place& p : places) {
            const QJsonObject c = state.value(QLatin1String(p.name)).toObject();
            // A control missing from the dump fails with its own name, not with a wrong rectangle.
            QVERIFY2(!c.isEmpty(), p.name);
            QCOMPARE(QRect(c["x"].toInt(), c["y"].toInt(), c["width"].toInt(), c["height"].toInt()),
                     QRect(p.x, p.y, p.w, p.h));
        }
        QCOMPARE(W().clientArea()->size(), QSize(837, 679));
        QCOMPARE(state["lblComponentName(5)"].toObject()["text"].toString(), QStringLiteral("Zünder & Züge"));
        // The list and the tree share one rectangle, so which one is visible matters. At start the
        // list is shown.
        QCOMPARE(state["lstTechs"].toObject()["visible"].toBool(), true);
        QCOMPARE(state["tvwTechs"].toObject()["visible"].toBool(), false);
        // No research entry is selected at start, which is why the modifier starts at 1.00.
        QCOMPARE(state["lstTechResearchMod"].toObject()["selected"].toArray().size(), 0);
        QCOMPARE(W().windowTitle(), QStringLiteral("Valdmark II Research Assistant"));
        QVERIFY(W().detailPanel()->lblTech->font().bold());
        QVERIFY(W().teamPanel()->lblTechTeam->font().bold());
        QVERIFY(W().detailPanel()->lblResearchFinished->font().bold());
        // Every picture of the window lies on the client area.
        const QImage shot = W().clientArea()->grab().toImage();
        // The grabbed picture is exactly the client area's size, 837 by 679.
        QCOMPARE(shot.size(), QSize(837, 679));
    }
};

// Creates the application object that the window and the QTest input simulation need, then runs
// each slot between init and cleanup.
QTEST_MAIN(PlannerTest)
#include "test_planner.moc"
