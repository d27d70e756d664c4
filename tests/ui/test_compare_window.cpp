// The Compare Teams window: every listed team side by side, the breakdown of
// the selected team's result, and how both follow the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "platform/settings_store.h"
#include "research/ranking.h"
#include "support/window_fixture.h"
#include "ui/compare_window.h"
#include "ui/detail_panel.h"
#include "ui/main_window.h"
#include "ui/modifiers_panel.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"

using vra::test::Control;
using vra::ui::CompareWindow;
using vra::ui::frmMain;

namespace {

const QString kKessler = QStringLiteral("Kessler Gesch\u00fctzbau");
const QString kGroessenhain = QStringLiteral("Luftfahrtinstitut Gr\u00f6\u00dfenhain");

// The number of days in the result label ("Finished on July 9, 1938 (188 days)"), -1 without one.
int LabelDays(const QString& label) {
    // Matches the parenthesised day count only at the end of the label. An empty label, or one
    // without a count, gives -1.
    const auto match = QRegularExpression(QStringLiteral("\\((\\d+) days\\)$")).match(label);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

// Each test calls Start itself. cleanup destroys the window and then the store, and forgets the
// compare window.
class CompareWindowTest : public QObject {
    Q_OBJECT

private:
    vra::test::TempHome home_;  // HOME and the settings store of this test
    std::unique_ptr<vra::platform::SettingsStore> store_;
    std::unique_ptr<frmMain> main_;
    // Not owned by the test: it is found as a child of main_ and goes away with it, so cleanup
    // only clears the pointer.
    CompareWindow* compare_ = nullptr;

    // Starts the main window on a game folder with GER team 101 and technology
    // 5030 "Field Gun" (infantry) chosen, from 1 January 1938.
    void Start(const QString& folder) {
        // Removes the settings file so that choices from a previous test do not carry over.
        home_.ResetStore();
        const vra::platform::SavedChoices choices = vra::test::WorkedChoices();
        auto opened = vra::test::StartWindow(folder, {.choices = &choices, .savesOnClose = false});
        QVERIFY(opened);
        // Takes the store and the window out of the returned StartedWindow, which is destroyed at
        // the end of Start.
        store_ = std::move(opened->store);
        main_ = std::move(opened->window);
        // Collects information messages in messages_, which the ranking test reads.
        main_->showInformation = [this](const QString& text) { messages_ << text; };
        // Guards the starting point every test relies on: Field Gun selected, with Kessler as the
        // team.
        QCOMPARE(main_->catalogue().TechAt(main_->CurrentTechPosition()).Id, 5030);
        QCOMPARE(Control<QListWidget>(*main_, "lstTechTeams")->currentItem()->text(), kKessler);
        // Made when first opened.
        QVERIFY(!main_->findChild<CompareWindow*>());
    }

    void OpenCompareWindow() {
        // Looked up in the View menu first, then anywhere in the window.
        QAction* open = main_->viewMenu()->findChild<QAction*>(QStringLiteral("actCompareTeams"));
        if (!open) open = main_->findChild<QAction*>(QStringLiteral("actCompareTeams"));
        QVERIFY(open);
        open->trigger();
        compare_ = main_->findChild<CompareWindow*>();
        QVERIFY(compare_);
        QVERIFY(compare_->isVisible());
        // Opening again shows the same window.
        open->trigger();
        QCOMPARE(main_->findChildren<CompareWindow*>().size(), 1);
    }

    vra::ui::TeamPanel* team() const { return main_->teamPanel(); }
    vra::ui::ModifiersPanel* modifiers() const { return main_->modifiersPanel(); }
    QTableWidget* teams() const { return compare_->tblTeams; }
    QTableWidget* breakdown() const { return compare_->tblBreakdown; }
    QString resultLabel() const { return Control<QLabel>(*main_, "lblResearchFinished")->text(); }

    // Text of a cell in the teams table, or an empty string when the cell has no item.
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = teams()->item(row, column);
        return item ? item->text() : QString();
    }
    // Missing items read as empty strings, which keeps one entry per row.
    QStringList Column(QTableWidget* table, int column) const {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return texts;
    }
    // Row of the team in the table's current order, or -1 when absent. Rows move when the table is
    // sorted.
    int RowOfTeam(const QString& name) const { return Column(teams(), CompareWindow::kTeamColumn).indexOf(name); }

    QStringList messages_;

private slots:
    // The window is destroyed before the store it was built on.
    void cleanup() {
        main_.reset();
        store_.reset();
        compare_ = nullptr;
        messages_.clear();
    }

    // The action must sit in the View menu with the text Compare Teams and the shortcut Ctrl+T. It
    // must open a separate non-modal window and leave the client area at its fixed size.
    void opensFromViewMenuWithoutResizingTheMainWindow() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        main_->show();
        const QSize before = main_->clientArea()->size();
        QAction* open = main_->findChild<QAction*>(QStringLiteral("actCompareTeams"));
        QVERIFY(open);
        QVERIFY(main_->viewMenu()->actions().contains(open));
        QCOMPARE(open->text().remove(QLatin1Char('&')), QStringLiteral("Compare Teams"));
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        OpenCompareWindow();
        QVERIFY(compare_->isWindow());
        QVERIFY(!compare_->isModal());
        QCOMPARE(before, QSize(frmMain::kClientWidth, frmMain::kClientHeight));
        QCOMPARE(main_->clientArea()->size(), before);
    }

    // The worked example of the research model, component by component.
    void breakdownOfTheWorkedExample() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        // Confirms the neutral inputs the worked example assumes before the breakdown is read.
        QCOMPARE(Control<QLineEdit>(*main_, "txtResearchModifier")->text(), QStringLiteral("1.00"));
        QCOMPARE(Control<QLineEdit>(*main_, "txtDifficultyAdjustment")->text(), QStringLiteral("0.00"));
        QCOMPARE(Control<QLineEdit>(*main_, "txtEarlyResearchPenalty")->text(), QStringLiteral("-0.001"));
        QVERIFY(!Control<QCheckBox>(*main_, "chkBlueprint")->isChecked());
        QCOMPARE(Control<QLineEdit>(*main_, "txtRocketSite")->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLineEdit>(*main_, "txtNuclearReactor")->text(), QStringLiteral("0"));
        OpenCompareWindow();

        QCOMPARE(resultLabel(), QStringLiteral("Finished on July 9, 1938 (188 days)"));
        // Five component rows and a Total row. The component days 19 + 19 + 42 + 60 + 48 add up to
        // the total of 188.
        QCOMPARE(breakdown()->rowCount(), 6);
        QCOMPARE(Column(breakdown(), CompareWindow::kComponentDaysColumn),
                 QStringList({"19", "19", "42", "60", "48", "188"}));
        QStringList types;
        // The type column gives the type key as its tooltip, read here for the five component
        // rows.
        for (int row = 0; row < 5; ++row) types << breakdown()->item(row, CompareWindow::kTypeColumn)->toolTip();
        QCOMPARE(types, QStringList({"artillery", "mechanics", "chemistry", "electronics", "general_equipment"}));
        QCOMPARE(Column(breakdown(), CompareWindow::kDifficultyColumn).mid(0, 5),
                 QStringList({"4", "4", "5", "3", "6"}));
        QCOMPARE(Column(breakdown(), CompareWindow::kPointsColumn).mid(0, 5),
                 QStringList({"100", "100", "100", "200", "100"}));
        QCOMPARE(Column(breakdown(), CompareWindow::kSpecialistColumn).mid(0, 5),
                 QStringList({"yes", "yes", "no", "no", "no"}));
        QCOMPARE(Column(breakdown(), CompareWindow::kSiteBonusColumn).mid(0, 5),
                 QStringList({"0", "0", "0", "0", "0"}));
        // Specialist components show a rate of 5.55, against 2.1 to 3.36 for the others.
        QCOMPARE(Column(breakdown(), CompareWindow::kRateColumn).mid(0, 5),
                 QStringList({"5.55", "5.55", "2.4", "3.36", "2.1"}));
        QCOMPARE(breakdown()->item(5, CompareWindow::kComponentColumn)->text(), QStringLiteral("Total"));
        // The Total row must agree with the number in the main window's result label.
        QCOMPARE(breakdown()->item(5, CompareWindow::kComponentDaysColumn)->text().toInt(), LabelDays(resultLabel()));
        // The breakdown caption begins with the selected team's name.
        QVERIFY(compare_->lblBreakdown->text().startsWith(kKessler));

        // The team's own row: marked, with the label's date.
        const int row = RowOfTeam(kKessler);
        QVERIFY(row >= 0);
        // A non-empty mark cell identifies the selected team, and the loop below checks that every
        // other row's mark is empty.
        QVERIFY(!Cell(row, CompareWindow::kMarkColumn).isEmpty());
        QCOMPARE(Cell(row, CompareWindow::kSkillColumn), QStringLiteral("5"));
        QCOMPARE(Cell(row, CompareWindow::kSpecialistsColumn), QStringLiteral("2"));
        QCOMPARE(Cell(row, CompareWindow::kDaysColumn), QStringLiteral("188"));
        QCOMPARE(Cell(row, CompareWindow::kFinishColumn), QStringLiteral("July 9, 1938"));
        for (int other = 0; other < teams()->rowCount(); ++other)
            if (other != row) QVERIFY(Cell(other, CompareWindow::kMarkColumn).isEmpty());

        // The blueprint variant: the breakdown still adds up to the label.
        Control<QCheckBox>(*main_, "chkBlueprint")->click();
        QCOMPARE(LabelDays(resultLabel()), 95);
        int sum = 0;
        for (int k = 0; k < 5; ++k) sum += breakdown()->item(k, CompareWindow::kComponentDaysColumn)->text().toInt();
        QCOMPARE(sum, 95);
        QCOMPARE(breakdown()->item(5, CompareWindow::kComponentDaysColumn)->text(), QStringLiteral("95"));
    }

    // Every listed team gets a row; ranks are distinct day counts with ties
    // sharing a rank, exactly as the fastest-team buttons rank them.
    void ranksWithTiesMatchTheFastestTeamSearch() {
        // Three more German teams: one as fast as Kessler, two as fast as
        // Größenhain (skill 7, no specialty the Field Gun needs).
        QTemporaryDir game;
        // Works on a copy of the sample game, so the appended teams stay out of the shared folder.
        QVERIFY(vra::test::CopyFolder(QStringLiteral(VRA_SAMPLE_GAME), game.path()));
        QFile teamsFile(game.filePath(QStringLiteral("db/tech/teams/teams_ger.csv")));
        QVERIFY(teamsFile.open(QIODevice::Append));
        // Appends three teams in the game's semicolon and CR LF format. Team 108 matches Kessler
        // with a 5 and the artillery and mechanics specialties; 109 and 110 have a 7 and
        // specialties the Field Gun does not use.
        teamsFile.write(
            "108;Kessler Zweigwerk;ger_kessler;5;1936;1946;mechanics;artillery;;;;x\r\n"
            "109;Flugwerk Ost;ger_groessenhain;7;1936;1947;aeronautics;;;;;x\r\n"
            "110;Flugwerk West;ger_groessenhain;7;1936;1947;piloting;;;;;x\r\n");
        teamsFile.close();
        Start(game.path());
        OpenCompareWindow();

        const std::vector<int> listed = main_->ListedTeamPositions();
        QCOMPARE(teams()->rowCount(), int(listed.size()));
        QCOMPARE(listed.size(), size_t(9));  // 1938: 105 is not yet available

        // Sorted by days, ties in list order.
        std::vector<std::pair<int, int>> shown;  // days, list row
        // Pairs each row's days with its position in the main window's team list. A sorted list of
        // pairs checks ascending days and list order within ties at once.
        for (int row = 0; row < teams()->rowCount(); ++row)
            shown.emplace_back(Cell(row, CompareWindow::kDaysColumn).toInt(), compare_->ListRowOfTableRow(row));
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));

        // Collects the list rows of every table row showing the rank, sorted so they compare with
        // the search's tied positions.
        const auto rowsOfRank = [&](int rank) {
            std::vector<int> listRows;
            for (int row = 0; row < teams()->rowCount(); ++row)
                if (Cell(row, CompareWindow::kRankColumn).toInt() == rank)
                    listRows.push_back(compare_->ListRowOfTableRow(row));
            std::sort(listRows.begin(), listRows.end());
            return listRows;
        };
        // Brandt & Söhne alone, then Kessler and its second works, then Größenhain's three.
        QCOMPARE(rowsOfRank(1), std::vector<int>({1}));
        QCOMPARE(rowsOfRank(2), std::vector<int>({0, 6}));
        QCOMPARE(rowsOfRank(3), std::vector<int>({3, 7, 8}));

        for (int rank = 1; rank <= 3; ++rank) {
            // The main window's fastest-team search, run on the same inputs and listed teams, must
            // tie exactly the teams the table ranks together.
            const vra::FastestTeamSearch search =
                vra::SearchFastestTeam(main_->catalogue(), main_->CurrentInputs(), listed, rank);
            QVERIFY(search.performed);
            QCOMPARE(rowsOfRank(rank), search.outcome.tiedListPositions);

            // The button selects the first team of that rank; the table marks it.
            messages_.clear();
            // messages_ was cleared, so only what this search reports is checked.
            main_->FindFastestTeam(rank);
            const int selected = Control<QListWidget>(*main_, "lstTechTeams")->currentRow();
            QCOMPARE(selected, *search.outcome.selectListPosition);
            int marked = -1;
            for (int row = 0; row < teams()->rowCount(); ++row)
                if (!Cell(row, CompareWindow::kMarkColumn).isEmpty()) marked = compare_->ListRowOfTableRow(row);
            QCOMPARE(marked, selected);
            // The table row of the selected team, taken from the order recorded before the loop,
            // so its rank cell can be read.
            const int markedRow =
                std::find_if(shown.begin(), shown.end(), [&](auto p) { return p.second == selected; }) - shown.begin();
            QCOMPARE(Cell(markedRow, CompareWindow::kRankColumn).toInt(), rank);
            // A tie names the same teams the table ranks together.
            QCOMPARE(messages_.isEmpty(), search.outcome.tiedListPositions.size() == 1);
            // The name of each tied team, as the main list shows it, must appear somewhere in the
            // joined messages.
            if (search.outcome.tiedListPositions.size() > 1)
                for (int listRow : search.outcome.tiedListPositions)
                    QVERIFY(messages_.join(QString()).contains(
                        Control<QListWidget>(*main_, "lstTechTeams")->item(listRow)->text()));
        }
    }

    // Skill, finish date and team name each sort in their own way, and the chosen order survives a
    // refill.
    void sortableByAnyColumnNumerically() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        OpenCompareWindow();
        Control<QLineEdit>(*main_, "txtResearchModifier")
            ->setText(QStringLiteral("0.25"));  // some teams past 1000 days
        QVERIFY(teams()->rowCount() >= 5);
        // Reads a column as integers; text that is not a number reads as 0.
        const auto numbers = [&](int column) {
            std::vector<int> values;
            for (const QString& text : Column(teams(), column)) values.push_back(text.toInt());
            return values;
        };
        // Sorted by skill descending, the column read in reverse must be ascending.
        teams()->sortByColumn(CompareWindow::kSkillColumn, Qt::DescendingOrder);
        const std::vector<int> skills = numbers(CompareWindow::kSkillColumn);
        QVERIFY(std::is_sorted(skills.rbegin(), skills.rend()));
        // The date column sorts by the days, not by the month's name.
        teams()->sortByColumn(CompareWindow::kFinishColumn, Qt::AscendingOrder);
        const std::vector<int> days = numbers(CompareWindow::kDaysColumn);
        QVERIFY(std::is_sorted(days.begin(), days.end()));
        QVERIFY(days.front() < 1000 && days.back() >= 1000);  // a lexical sort would put "1..." first
        teams()->sortByColumn(CompareWindow::kTeamColumn, Qt::AscendingOrder);
        QStringList names = Column(teams(), CompareWindow::kTeamColumn);
        QStringList sorted = names;
        // The expected order compares names without regard to letter case.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(names, sorted);
        // The order chosen survives the next recalculation.
        Control<QLineEdit>(*main_, "txtRocketSite")->setText(QStringLiteral("1"));
        QCOMPARE(Column(teams(), CompareWindow::kTeamColumn), sorted);
    }

    // A click in the table must select that team in the main window's list, update its label and
    // result, move the mark and switch the breakdown to it.
    void clickingARowSelectsThatTeamInTheMainWindow() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        main_->show();
        OpenCompareWindow();
        const int row = RowOfTeam(kGroessenhain);
        QVERIFY(row >= 0);
        const QString days = Cell(row, CompareWindow::kDaysColumn);
        // Clicks the centre of the team-name cell, as a user would.
        const QRect cell = teams()->visualItemRect(teams()->item(row, CompareWindow::kTeamColumn));
        QTest::mouseClick(teams()->viewport(), Qt::LeftButton, {}, cell.center());

        // QTRY_COMPARE waits for the selection to reach the main window's list.
        QTRY_COMPARE(Control<QListWidget>(*main_, "lstTechTeams")->currentItem()->text(), kGroessenhain);
        QCOMPARE(Control<QLabel>(*main_, "lblTechTeam")->text(), kGroessenhain);
        // The main label's days must equal the clicked row's days, and the breakdown total must
        // agree.
        QCOMPARE(QString::number(LabelDays(resultLabel())), days);
        const int marked = RowOfTeam(kGroessenhain);
        QVERIFY(!Cell(marked, CompareWindow::kMarkColumn).isEmpty());
        QVERIFY(Cell(RowOfTeam(kKessler), CompareWindow::kMarkColumn).isEmpty());
        QVERIFY(compare_->lblBreakdown->text().startsWith(kGroessenhain));
        QCOMPARE(breakdown()->item(5, CompareWindow::kComponentDaysColumn)->text(), days);
    }

    // The table follows the main window while shown, and does nothing while hidden.
    void followsModifierChangesWhileShown() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        OpenCompareWindow();
        // The result is 188 days at modifier 1.00 and difficulty 0.00; 1.10 with -0.10 gives 191.
        QCOMPARE(Cell(RowOfTeam(kKessler), CompareWindow::kDaysColumn), QStringLiteral("188"));
        Control<QLineEdit>(*main_, "txtResearchModifier")->setText(QStringLiteral("1.10"));
        Control<QLineEdit>(*main_, "txtDifficultyAdjustment")->setText(QStringLiteral("-0.10"));
        QCOMPARE(Cell(RowOfTeam(kKessler), CompareWindow::kDaysColumn), QStringLiteral("191"));
        QCOMPARE(breakdown()->item(5, CompareWindow::kComponentDaysColumn)->text(), QStringLiteral("191"));

        // While the window is hidden, changes recompute the main result to 188, but the table
        // keeps its last value. Showing the window again refreshes it.
        compare_->hide();
        Control<QLineEdit>(*main_, "txtResearchModifier")->setText(QStringLiteral("1.00"));
        Control<QLineEdit>(*main_, "txtDifficultyAdjustment")->setText(QStringLiteral("0.00"));
        QCOMPARE(LabelDays(resultLabel()), 188);
        QCOMPARE(Cell(RowOfTeam(kKessler), CompareWindow::kDaysColumn), QStringLiteral("191"));  // untouched
        compare_->show();
        QCOMPARE(Cell(RowOfTeam(kKessler), CompareWindow::kDaysColumn), QStringLiteral("188"));
    }

    // Teams past the day limit read "does not finish" and stay at the bottom.
    void teamsThatDoNotFinishSortLast() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        OpenCompareWindow();
        // A research modifier that leaves only the fastest teams inside the limit.
        Control<QLineEdit>(*main_, "txtResearchModifier")->setText(QStringLiteral("0.025"));
        // The row count n is kept, since rows stay even when their teams stop finishing.
        const int n = teams()->rowCount();
        QVERIFY(n >= 5);
        // True for each table row whose finish cell shows a date rather than "does not finish".
        const auto finishing = [&] {
            std::vector<bool> rows;
            for (int row = 0; row < n; ++row)
                rows.push_back(Cell(row, CompareWindow::kFinishColumn) != QStringLiteral("does not finish"));
            return rows;
        };
        std::vector<bool> f = finishing();
        QVERIFY(std::count(f.begin(), f.end(), true) >= 1);
        QVERIFY(std::count(f.begin(), f.end(), false) >= 1);
        // Sorted when read in reverse means every finishing row comes before every non-finishing
        // one.
        QVERIFY(std::is_sorted(f.rbegin(), f.rend()));  // finishing rows first
        // The bottom placement must hold in both directions for the days column and the name
        // column.
        for (int column : {int(CompareWindow::kDaysColumn), int(CompareWindow::kTeamColumn)}) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                teams()->sortByColumn(column, order);
                f = finishing();
                QVERIFY2(std::is_sorted(f.rbegin(), f.rend()), qPrintable(QString::number(column)));
            }
        }
        teams()->sortByColumn(CompareWindow::kDaysColumn, Qt::AscendingOrder);
        for (int row = 0; row < n; ++row)
            if (!f[size_t(row)]) QCOMPARE(Cell(row, CompareWindow::kDaysColumn), QStringLiteral("\u2013"));

        // Nobody finishes: every team still has a row, all tied at rank 1;
        // the selected team's breakdown says it does not finish.
        Control<QLineEdit>(*main_, "txtResearchModifier")->setText(QStringLiteral("0.0001"));
        QCOMPARE(teams()->rowCount(), n);
        // The result label is empty when the selected team does not finish.
        QCOMPARE(resultLabel(), QString());
        for (int row = 0; row < n; ++row) {
            QCOMPARE(Cell(row, CompareWindow::kFinishColumn), QStringLiteral("does not finish"));
            QCOMPARE(Cell(row, CompareWindow::kRankColumn), QStringLiteral("1"));
        }
        QCOMPARE(breakdown()->item(breakdown()->rowCount() - 1, CompareWindow::kComponentDaysColumn)->text(),
                 QStringLiteral("does not finish"));
        // The first component's cell ends with "(unfinished)".
        QVERIFY(
            breakdown()->item(0, CompareWindow::kComponentDaysColumn)->text().endsWith(QStringLiteral("(unfinished)")));
    }

    // Each cause of an empty table gets its own note, checked in turn: the year, the team filter,
    // a zero modifier and a country without teams.
    void emptyTableWithAReasonWhenNothingCanBeCompared() {
        Start(QStringLiteral(VRA_SAMPLE_GAME));
        OpenCompareWindow();
        QVERIFY(teams()->rowCount() > 0);
        // The note stays hidden while teams can be compared.
        QVERIFY(!compare_->lblCompareNote->isVisible());

        // With every team listed, a year before 1850 is the reason (with the
        // list filtered by that year no team would be listed).
        Control<QCheckBox>(*main_, "chkTechTeamDate")->setChecked(false);
        // Year 1849 with the date filter off lists every team, but no result can be computed, so
        // the note names 1850.
        main_->startDatePanel()->SetYearText(QStringLiteral("1849"));
        QCOMPARE(teams()->rowCount(), 0);
        QCOMPARE(breakdown()->rowCount(), 0);
        QVERIFY(compare_->lblCompareNote->isVisible());
        QVERIFY(compare_->lblCompareNote->text().contains(QStringLiteral("1850")));
        Control<QCheckBox>(*main_, "chkTechTeamDate")->setChecked(true);

        // With the list filtered by the year no team is listed, which is told
        // first; with every team listed the year is the reason.
        main_->startDatePanel()->SetYearText(QStringLiteral("1000000"));
        QCOMPARE(teams()->rowCount(), 0);
        QVERIFY(compare_->lblCompareNote->text().contains(QStringLiteral("no tech team")));
        Control<QCheckBox>(*main_, "chkTechTeamDate")->setChecked(false);
        // With the filter off, the note for year 1000000 names 999999 as the reason.
        QVERIFY(compare_->lblCompareNote->text().contains(QStringLiteral("999999")));
        Control<QCheckBox>(*main_, "chkTechTeamDate")->setChecked(true);

        main_->startDatePanel()->SetYearText(QStringLiteral("1938"));
        QVERIFY(teams()->rowCount() > 0);
        // A research modifier of 0 empties the table, and the note names the modifier.
        Control<QLineEdit>(*main_, "txtResearchModifier")->setText(QStringLiteral("0"));
        QCOMPARE(teams()->rowCount(), 0);
        QVERIFY(compare_->lblCompareNote->text().contains(QStringLiteral("research modifier")));
        Control<QLineEdit>(*main_, "txtResearchModifier")->setText(QStringLiteral("1.00"));

        // A country without teams: the refill runs no recalculation.
        const int usa = Control<QComboBox>(*main_, "cmbCountry")->findText(QStringLiteral("(USA)"), Qt::MatchEndsWith);
        QVERIFY(usa >= 0);
        Control<QComboBox>(*main_, "cmbCountry")->setCurrentIndex(usa);
        QCOMPARE(Control<QListWidget>(*main_, "lstTechTeams")->count(), 0);
        // The row count is polled, so a refill that comes after the country change returns is
        // still seen.
        QTRY_COMPARE(teams()->rowCount(), 0);
        QVERIFY(compare_->lblCompareNote->text().contains(QStringLiteral("no tech team")));
        QCOMPARE(breakdown()->rowCount(), 0);
    }
};

// Creates the application and runs each private slot as a test, with cleanup after each.
QTEST_MAIN(CompareWindowTest)
#include "test_compare_window.moc"
