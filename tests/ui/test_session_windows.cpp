// The secondary windows against a small session of the test's own, without a
// main window: what they show of the session and what they ask it to do.
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/game_folder_locator.h"
#include "platform/settings_store.h"
#include "research/finish_date.h"
#include "research/plan.h"
#include "support/window_fixture.h"
#include "ui/compare_window.h"
#include "ui/game_text.h"
#include "ui/plan_window.h"
#include "ui/research_session.h"

using namespace vra;

namespace {

// The sample game's German teams, technology 5030 "Field Gun", from
// 1 January 1938, with the default modifiers; records the commands given.
class FakeSession final : public ui::ResearchSession {
public:
    // Loads the sample game's catalogue and lists the one-based position of every team whose
    // country tag is GER, in catalogue order. It then aims the inputs at technology 5030 and the
    // year text 1938. Selecting row 0 last runs a first recalculation, so LastResult is filled
    // before any window is built on the session.
    FakeSession() : catalogue_(LoadCatalogue(platform::GameFolderOf(QStringLiteral(VRA_SAMPLE_GAME)))) {
        for (int position = 1; position <= static_cast<int>(catalogue_.TechTeams.size()); ++position)
            if (catalogue_.TeamAt(position).CountryTag == "GER") listed_.push_back(position);
        inputs_.techPosition = TechPositionOfId(catalogue_, 5030);
        inputs_.yearText = "1938";
        SelectRow(0);
    }

    // window_ and history_ are mutable so that these const accessors can hand out non-const
    // references to the test's own widget and undo stack.
    QWidget* window() const override { return &window_; }
    const Catalogue& catalogue() const override { return catalogue_; }
    // Returns a copy, so a window cannot change the fake's inputs through it.
    RecalcInputs CurrentInputs() const override { return inputs_; }
    const RecalcResult& LastResult() const override { return result_; }
    // Read off the stored result, so it always reflects the most recent Recalculate.
    int LastResultDays() const override { return result_.lastResultDays; }
    int CurrentTechPosition() const override { return inputs_.techPosition; }
    std::vector<int> ListedTeamPositions() const override { return listed_; }
    int SelectedTeamRow() const override { return row_; }
    // Maps the selected row through listed_ to the team's catalogue position; the row must lie
    // within listed_.
    int SelectedTeamPosition() const override { return listed_[static_cast<size_t>(row_)]; }
    QString SelectedCountryTag() const override { return QStringLiteral("GER"); }
    QStringList CategoryNames() const override { return {}; }
    QString DateFilterCaption() const override { return QStringLiteral("Only teams of the start year"); }
    // Month names come from the catalogue's localisation, not from fixed text.
    std::array<std::string, 12> MonthNamesShown() const override { return MonthNames(catalogue_.Localisation); }
    QUndoStack& history() const override { return history_; }

    // Recomputes from the current inputs, then emits resultRecalculated, so windows connected to
    // that signal see every new result.
    void Recalculate() override {
        result_ = ComputeFinish(catalogue_, inputs_);
        emit resultRecalculated();
    }
    // Records each requested row before acting on it, so a test can check which rows a window
    // asked for, and in what order.
    void SelectTeamRow(int row) override {
        rowsSelected.push_back(row);
        SelectRow(row);
    }
    // Declines every request and reports false.
    bool ShowTeamAndTechnology(int, int) override { return false; }
    // Only counts calls; the start date is not moved, so tests check the count.
    void MatchFinishDate() override { ++finishDateMatches; }
    void ShowStatus(const QString& text) override { statusTexts << text; }

    // Gives the tests the listed positions by reference, without going through the session
    // interface.
    const std::vector<int>& listed() const { return listed_; }

    std::vector<int> rowsSelected;
    int finishDateMatches = 0;
    QStringList statusTexts;

private:
    // Shared by the constructor and SelectTeamRow. It stores the row, points the inputs at that
    // row's team and recalculates, so row, inputs and result never disagree.
    void SelectRow(int row) {
        row_ = row;
        inputs_.teamPosition = listed_[static_cast<size_t>(row)];
        Recalculate();
    }

    mutable QWidget window_;
    mutable QUndoStack history_;
    Catalogue catalogue_;
    std::vector<int> listed_;
    int row_ = 0;
    RecalcInputs inputs_;
    RecalcResult result_;
};

// Converts a team's game name to a QString so it can be compared with the text of a table cell.
QString TeamName(const Catalogue& catalogue, int position) { return ui::FromGame(catalogue.TeamAt(position).Name); }

}  // namespace

class SessionWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Clicking a team in the Compare window asks the session to select that
    // team's row; the window then marks it as the selected team.
    void compareWindowSelectsTheClickedTeam() {
        FakeSession session;
        // At least two GER teams are needed, so that one other than the selected team exists to be
        // clicked.
        QVERIFY(session.listed().size() >= 2);
        ui::CompareWindow compare(session);
        compare.show();
        // Refresh fills the title and table from the session before either is checked.
        compare.Refresh();
        QVERIFY(compare.lblCompareTitle->text().startsWith(QStringLiteral("Field Gun, research starting ")));
        // The table has one row per listed team.
        QCOMPARE(compare.tblTeams->rowCount(), static_cast<int>(session.listed().size()));

        // A team that is not the selected one.
        int tableRow = 0;
        while (compare.ListRowOfTableRow(tableRow) == session.SelectedTeamRow()) ++tableRow;
        // The test goes through ListRowOfTableRow rather than assuming that a table row equals a
        // list row.
        const int listRow = compare.ListRowOfTableRow(tableRow);
        const QString name = compare.tblTeams->item(tableRow, ui::CompareWindow::kTeamColumn)->text();
        // The clicked cell must name the team at that list row of the session.
        QCOMPARE(name, TeamName(session.catalogue(), session.listed()[static_cast<size_t>(listRow)]));

        QTableWidgetItem* cell = compare.tblTeams->item(tableRow, ui::CompareWindow::kTeamColumn);
        // The click goes to the viewport at the cell's centre, because the viewport is the widget
        // that takes the table's mouse input.
        QTest::mouseClick(compare.tblTeams->viewport(), Qt::LeftButton, {},
                          compare.tblTeams->visualItemRect(cell).center());
        // QTRY_ keeps processing events until the request arrives; exactly one selection, of that
        // row, is expected.
        QTRY_COMPARE(session.rowsSelected, std::vector<int>{listRow});

        // Waits until the table has rows before scanning it for the mark.
        QTRY_VERIFY(compare.tblTeams->rowCount() > 0);
        // Any row with a non-empty mark cell counts; if several have one, the last wins, and it
        // must be the clicked team.
        int marked = -1;
        for (int row = 0; row < compare.tblTeams->rowCount(); ++row)
            if (!compare.tblTeams->item(row, ui::CompareWindow::kMarkColumn)->text().isEmpty()) marked = row;
        QVERIFY(marked >= 0);
        QCOMPARE(compare.tblTeams->item(marked, ui::CompareWindow::kTeamColumn)->text(), name);
    }

    // "Add to Plan" through the session: the step shows the session's team and
    // technology, and the session's start date is moved to its finish.
    void planWindowAddsTheSessionsResult() {
        test::TempHome home;
        platform::SettingsStore store;
        FakeSession session;
        // A positive day count shows the constructor's recalculation found a finish.
        QVERIFY(session.LastResultDays() > 0);
        ui::PlanWindow plan(session, store);
        QVERIFY(plan.AddCurrentStep());
        QCOMPARE(plan.tblPlan->rowCount(), 1);
        QStringList cells;
        // Collects the text of every cell of row 0 that has an item, so the checks below do not
        // depend on the column order.
        for (int column = 0; column < plan.tblPlan->columnCount(); ++column)
            if (const QTableWidgetItem* item = plan.tblPlan->item(0, column)) cells << item->text();
        // On failure, the cells are printed joined by '|'.
        QVERIFY2(cells.contains(QStringLiteral("Field Gun")), qPrintable(cells.join(QLatin1Char('|'))));
        QVERIFY2(cells.contains(TeamName(session.catalogue(), session.SelectedTeamPosition())),
                 qPrintable(cells.join(QLatin1Char('|'))));
        // Adding the step must ask the session to match the finish date exactly once.
        QCOMPARE(session.finishDateMatches, 1);
    }
};

QTEST_MAIN(SessionWindowsTest)
#include "test_session_windows.moc"
