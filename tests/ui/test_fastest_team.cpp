// The fastest, second and third fastest team buttons on a small game whose
// teams tie: the team selected and the message naming the tied teams.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/detail_panel.h"
#include "ui/team_panel.h"

using namespace vra;
using namespace vra::test;

namespace {

// A small game: one technology and teams of chosen skills, so that the
// fastest-team search meets ties. Skill 9 beats skill 5 beats skill 1.
QString RankingGame(const QString& root, const QList<QPair<QString, int>>& teams) {
    // Writes the text table with the month names and the names used below, each line ended by
    // CrLf. Each later write runs only while all earlier ones succeeded, so one failure leaves
    // written false.
    bool written =
        WriteFile(root + QStringLiteral("/config/text.csv"),
                  CrLf({"JANUARY;January;", "FEBRUARY;February;", "MARCH;March;", "APRIL;April;", "MAY;May;",
                        "JUNE;June;", "JULY;July;", "AUGUST;August;", "SEPTEMBER;September;", "OCTOBER;October;",
                        "NOVEMBER;November;", "DECEMBER;December;", "TECH_INFANTRY_NAME;Infantry;", "GER;Germany;"}));
    // One country, GER, whose tag also heads the team file.
    written = written && WriteFile(root + QStringLiteral("/db/country.csv"), CrLf({"GER;x;"}));
    // Writes one technology with one application, Field Gun of 1938 with id 10. It has five
    // components of difficulty 4, 4, 5, 3 and 6. Every team researches the same components, so
    // only the skill column tells the teams apart.
    written = written && WriteFile(root + QStringLiteral("/db/tech/infantry.txt"), CrLf({"technology = {",
                                                                                         "name = TECH_INFANTRY_NAME",
                                                                                         "application = {",
                                                                                         "id = 10",
                                                                                         "name = \"Field Gun\"",
                                                                                         "year = 1938",
                                                                                         "component = {",
                                                                                         "id = 11",
                                                                                         "type = artillery",
                                                                                         "difficulty = 4",
                                                                                         "}",
                                                                                         "component = {",
                                                                                         "id = 12",
                                                                                         "type = mechanics",
                                                                                         "difficulty = 4",
                                                                                         "}",
                                                                                         "component = {",
                                                                                         "id = 13",
                                                                                         "type = chemistry",
                                                                                         "difficulty = 5",
                                                                                         "}",
                                                                                         "component = {",
                                                                                         "id = 14",
                                                                                         "type = electronics",
                                                                                         "difficulty = 3",
                                                                                         "}",
                                                                                         "component = {",
                                                                                         "id = 15",
                                                                                         "type = general_equipment",
                                                                                         "difficulty = 6",
                                                                                         "}",
                                                                                         "}",
                                                                                         "}"}));
    // The team file opens with a GER line of empty fields. Ids count from 1 in the given order, so
    // Team A is 1. Each row holds the id, the name, "pic", the skill, then 1930 and 1950 and empty
    // fields, ended by CR LF.
    QByteArray teamFile = "GER;;;;;;;;;;;;\r\n";
    int id = 1;
    for (const auto& [name, skill] : teams) {
        teamFile += QStringLiteral("%1;%2;pic;%3;1930;1950;;;;;;\r\n").arg(id++).arg(name).arg(skill).toUtf8();
    }
    // Writes the team table last. Its result joins the chain, so the root is returned only when
    // all four files were written.
    written = written && WriteFile(root + QStringLiteral("/db/tech/teams/teams.csv"), teamFile);
    // An unwritten game starts no window, and the test says so.
    return written ? root : QString();
}

}  // namespace

// Nothing overrides StartTestWindow here. Each slot builds its own game in a temporary folder and
// replaces w_ itself.
class FastestTeamTest : public WindowTestCase {
    Q_OBJECT

private slots:
    // With skills 5, 9, 9 and 1, Teams B and C tie for fastest, A is second and D third. Fastest
    // selects Team B, the first of the tie in list order, and posts one message that names both
    // teams and the date taken from the result label.
    void fastestTeamsWithTies() {
        QTemporaryDir dir;
        RankingGame(dir.path(), {{QStringLiteral("Team A"), 5},
                                 {QStringLiteral("Team B"), 9},
                                 {QStringLiteral("Team C"), 9},
                                 {QStringLiteral("Team D"), 1}});
        // Clears the stored choices, then stores year 1938 and category "4" so the window started
        // on this game opens with a technology to rank teams for.
        home_.ResetStore();
        home_.PrepareStore({{Saved::Year, "1938"}, {Saved::Category, "4"}});
        // Destroys the fixture's window before the new one starts, so only one window exists at a
        // time.
        w_.reset();
        w_ = StartWindow(dir.path());
        QVERIFY(w_);
        QListWidget* teams = Control<QListWidget>(W(), "lstTechTeams");
        // All four rows come from the written teams.csv.
        QCOMPARE(teams->count(), 4);

        QTest::mouseClick(Control<QPushButton>(W(), "cmdFastestTechTeam"), Qt::LeftButton);
        QCOMPARE(teams->currentItem()->text(), QStringLiteral("Team B"));
        QCOMPARE(w_->messages.size(), 1);
        const QString label = Control<QLabel>(W(), "lblResearchFinished")->text();
        // The label reads "Finished on <date> (<n> days)", and "Finished on " is 12 characters
        // long. The date therefore runs from index 12 up to " (". For example, "Finished on July
        // 9, 1938 (188 days)" gives "July 9, 1938".
        const QString date = label.mid(12, label.indexOf(QStringLiteral(" (")) - 12);
        QCOMPARE(w_->messages.last(),
                 QStringLiteral("Team B and Team C will both finish researching Field Gun on %1.").arg(date));

        // Team A alone has skill 5, so second fastest selects it without a message and the count
        // stays at 1.
        QTest::mouseClick(Control<QPushButton>(W(), "cmdSecondFastestTechTeam"), Qt::LeftButton);
        QCOMPARE(teams->currentItem()->text(), QStringLiteral("Team A"));
        QCOMPARE(w_->messages.size(), 1);  // one team: no message

        // Team D, with skill 1, has the third finish date, and again no message is added.
        QTest::mouseClick(Control<QPushButton>(W(), "cmdThirdFastestTechTeam"), Qt::LeftButton);
        QCOMPARE(teams->currentItem()->text(), QStringLiteral("Team D"));
        QCOMPARE(w_->messages.size(), 1);
    }

    // Three teams of equal skill share one finish date, so no second fastest exists. That button
    // leaves the selection on row 2 and says so. Fastest then selects row 0 and names all three
    // teams, joined with a serial comma.
    void fastestTeamsAllTied() {
        QTemporaryDir dir;
        RankingGame(dir.path(),
                    {{QStringLiteral("Team A"), 5}, {QStringLiteral("Team B"), 5}, {QStringLiteral("Team C"), 5}});
        home_.ResetStore();
        home_.PrepareStore({{Saved::Year, "1938"}, {Saved::Category, "4"}});
        w_.reset();
        w_ = StartWindow(dir.path());
        QVERIFY(w_);
        Control<QListWidget>(W(), "lstTechTeams")->setCurrentRow(2);
        QTest::mouseClick(Control<QPushButton>(W(), "cmdSecondFastestTechTeam"), Qt::LeftButton);
        QCOMPARE(w_->messages, QStringList{QStringLiteral("No second fastest tech team was found.")});
        QCOMPARE(Control<QListWidget>(W(), "lstTechTeams")->currentRow(), 2);
        QTest::mouseClick(Control<QPushButton>(W(), "cmdFastestTechTeam"), Qt::LeftButton);
        QVERIFY(w_->messages.last().startsWith(
            QStringLiteral("Team A, Team B, and Team C will all finish researching Field Gun on ")));
        QCOMPARE(Control<QListWidget>(W(), "lstTechTeams")->currentRow(), 0);
    }
};

QTEST_MAIN(FastestTeamTest)
#include "test_fastest_team.moc"
