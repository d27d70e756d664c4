// The "Compare Teams" window: every team the main window lists, side by side
// for the current technology, start date and modifiers, and below them the
// per-component breakdown of the selected team's result. Non-modal; it follows
// each recalculation of the main window while it is shown.
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;
class QTimer;

namespace vra::ui {

class ResearchSession;

class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // Columns of the team table.
    enum TeamColumn {
        kMarkColumn,
        kRankColumn,
        kTeamColumn,
        kSkillColumn,
        kSpecialistsColumn,
        kDaysColumn,
        kFinishColumn,
        kTeamColumnCount
    };
    // Columns of the breakdown table.
    enum BreakdownColumn {
        kComponentColumn,
        kTypeColumn,
        kDifficultyColumn,
        kPointsColumn,
        kSpecialistColumn,
        kSiteBonusColumn,
        kRateColumn,
        kComponentDaysColumn,
        kBreakdownColumnCount
    };

    explicit CompareWindow(ResearchSession& session);

    QLabel* lblCompareTitle;  // technology and start date
    QLabel* lblCompareNote;   // why the table is empty, when it is
    QTableWidget* tblTeams;
    QLabel* lblBreakdown;  // whose breakdown, and the result
    QTableWidget* tblBreakdown;

    // Rebuilds both tables from the session's inputs and latest result.
    void Refresh();
    // The lstTechTeams row a table row stands for (-1 for no such row).
    int ListRowOfTableRow(int tableRow) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnResultRecalculated();
    void ScheduleRefresh();
    void OnTeamCellClicked(int tableRow);
    void FillTeams();
    void FillBreakdown();

    ResearchSession& session_;
    bool comparable_ = false;         // the tables show the teams
    QTimer* refreshTimer_ = nullptr;  // a refresh after the team list changed
};

// The session's Compare Teams window, made on first use ("Compare Teams").
CompareWindow* CompareWindowOf(ResearchSession& session);

}  // namespace vra::ui
