/*
 * Builds and fills a non-modal window with two read-only tables: one row per team the main window
 * lists, and the per-component breakdown of the selected team's latest result. All data comes from
 * the ResearchSession. FillTeams reads the current inputs, the listed team positions and the last
 * result, asks CompareUnavailable whether a comparison can be made and CompareListedTeams for the
 * rows. FillBreakdown reads the last result's breakdown. Refresh must run FillTeams first, because
 * FillBreakdown reads the comparable_ flag that FillTeams sets. Session signals refresh the window
 * only while it is shown, and a clicked row is handed back to the session only after the click's
 * handling has returned.
 */
#include "ui/compare_window.h"

#include <QAction>
#include <QFont>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "gamedata/catalogue.h"
#include "gamedata/game_folder.h"
#include "research/finish_date.h"
#include "research/model.h"
#include "research/team_comparison.h"
#include "ui/artwork.h"
#include "ui/core_wording.h"
#include "ui/game_text.h"
#include "ui/keyboard_use.h"
#include "ui/research_session.h"

namespace vra::ui {

namespace {

// Data roles stored on every team cell, so a cell can be sorted and mapped back to its team even
// after sorting has moved its row.
constexpr int kSortKeyRole = Qt::UserRole;       // number (double) or text to sort by
constexpr int kListRowRole = Qt::UserRole + 1;   // row of the team in lstTechTeams
constexpr int kFinishesRole = Qt::UserRole + 2;  // the team finishes within the day limit
// The team's catalogue position, kept so a delayed click can check that the list row still holds
// the same team.
constexpr int kTeamPositionRole = Qt::UserRole + 3;

const QString kSelectedMark = QStringLiteral("\u25B6");

// A cell of the team table. Numbers sort as numbers, names case-insensitively;
// teams that do not finish stay at the bottom in either order, and equal keys
// keep the order of lstTechTeams.
class TeamCell : public QTableWidgetItem {
public:
    // Every cell of a row carries the same list row, finish flag and team position, so any
    // column's cell can be compared with another or looked up. The cells can be selected but never
    // edited.
    TeamCell(const QString& text, const QVariant& sortKey, const TeamComparison& row) : QTableWidgetItem(text) {
        setData(kSortKeyRole, sortKey);
        setData(kListRowRole, row.listRow);
        setData(kFinishesRole, row.finishes);
        setData(kTeamPositionRole, row.teamPosition);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // Qt sorts in descending order by calling this with the operands swapped, so the finish flag
    // and the list-row tie break flip with the header's order. In both orders this keeps
    // non-finishing teams below finishing ones. For example, take a finishing team A and a
    // non-finishing team B. Ascending, A<B returns true, so A is placed above B. Descending, Qt
    // asks B<A, which returns otherFinishes (true), so A counts as greater and is again placed
    // first.
    bool operator<(const QTableWidgetItem& other) const override {
        const QTableWidget* table = tableWidget();
        const bool ascending = !table || table->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        const bool finishes = data(kFinishesRole).toBool();
        const bool otherFinishes = other.data(kFinishesRole).toBool();
        if (finishes != otherFinishes) return ascending ? finishes : otherFinishes;
        const QVariant a = data(kSortKeyRole);
        const QVariant b = other.data(kSortKeyRole);
        int order = 0;
        // The type of this cell's key picks the comparison. Text keys (team names) compare without
        // regard to case. All other keys (rank, skill, specialists, days, the mark's 0 or 1) are
        // read as doubles.
        if (a.typeId() == QMetaType::QString) {
            order = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
        } else {
            const double x = a.toDouble(), y = b.toDouble();
            // Three-way result from the two doubles; 0 means the keys are equal and the list row
            // decides.
            order = x < y ? -1 : (x > y ? 1 : 0);
        }
        if (order != 0) return order < 0;
        const int row = data(kListRowRole).toInt();
        const int otherRow = other.data(kListRowRole).toInt();
        // The list row is reversed in descending order because Qt swaps the operands there. Equal
        // keys therefore always keep the order of lstTechTeams, whichever way the column is
        // sorted.
        return ascending ? row < otherRow : row > otherRow;
    }
};

// Breakdown cell: enabled but not selectable or editable, text aligned as asked (left by default).
QTableWidgetItem* PlainCell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

const Qt::Alignment kNumberAlignment = Qt::AlignRight | Qt::AlignVCenter;

// New tables start with no rows and are read-only, with single whole-row selection and a fixed
// 20-pixel row height. The breakdown's fixed height in the constructor depends on that row height.
QTableWidget* NewTable(QWidget* parent, const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setHighlightSections(false);
    return table;
}

}  // namespace

// The parent is the main window, with the Qt::Window flag. The compare window is therefore its own
// top-level window, is destroyed with the main window, and is the direct child that
// CompareWindowOf finds.
CompareWindow::CompareWindow(ResearchSession& session) : QWidget(session.window(), Qt::Window), session_(session) {
    setObjectName(QStringLiteral("frmCompareTeams"));
    setWindowTitle(tr("Compare Teams"));
    setFont(session.window()->font());  // a window does not take its parent's font by itself

    lblCompareTitle = new QLabel(this);
    QFont titleFont = lblCompareTitle->font();
    titleFont.setBold(true);
    lblCompareTitle->setFont(titleFont);
    lblCompareTitle->setTextFormat(Qt::PlainText);
    lblCompareNote = new QLabel(this);
    lblCompareNote->setTextFormat(Qt::PlainText);
    lblCompareNote->setWordWrap(true);
    // The note stays hidden until FillTeams finds a reason why no comparison can be made.
    lblCompareNote->hide();

    // The header labels must follow the TeamColumn order; the empty first label is the mark
    // column.
    tblTeams = NewTable(
        this, {QString(), tr("Rank"), tr("Team"), tr("Skill"), tr("Specialist for"), tr("Days"), tr("Finishes on")});
    tblTeams->setObjectName(QStringLiteral("tblTeams"));
    tblTeams->horizontalHeaderItem(kMarkColumn)->setToolTip(tr("The team selected in the main window"));
    tblTeams->horizontalHeaderItem(kRankColumn)->setToolTip(tr("Teams that need the same number of days share a rank"));
    tblTeams->horizontalHeaderItem(kSpecialistsColumn)
        ->setToolTip(tr("How many of the technology's components the team is a specialist for"));
    QHeaderView* header = tblTeams->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kTeamColumn, QHeaderView::Stretch);
    // The indicator is set before sorting is switched on, so the first fill sorts by days, fewest
    // first, until the user clicks another header.
    header->setSortIndicator(kDaysColumn, Qt::AscendingOrder);
    tblTeams->setSortingEnabled(true);
    tblTeams->setToolTip(tr("Click a team to select it in the main window"));

    lblBreakdown = new QLabel(this);
    lblBreakdown->setTextFormat(Qt::PlainText);
    lblBreakdown->setFont(titleFont);
    tblBreakdown = NewTable(this, {tr("Component"), tr("Type"), tr("Difficulty"), tr("Points"), tr("Specialist"),
                                   tr("Site bonus"), tr("Base rate"), tr("Days")});
    tblBreakdown->setObjectName(QStringLiteral("tblBreakdown"));
    // The breakdown only shows numbers; it takes neither selection nor keyboard focus.
    tblBreakdown->setSelectionMode(QAbstractItemView::NoSelection);
    tblBreakdown->setFocusPolicy(Qt::NoFocus);
    tblBreakdown->horizontalHeaderItem(kSiteBonusColumn)
        ->setToolTip(tr("Skill added by a rocket test site or a nuclear reactor"));
    tblBreakdown->horizontalHeaderItem(kRateColumn)
        ->setToolTip(tr("Points a day before the research modifier, difficulty, blueprint and "
                        "early-research factors"));
    QHeaderView* breakdownHeader = tblBreakdown->horizontalHeader();
    breakdownHeader->setSectionResizeMode(QHeaderView::ResizeToContents);
    breakdownHeader->setSectionResizeMode(kComponentColumn, QHeaderView::Stretch);
    // Five components and the total, without a scroll bar.
    const int rowsHigh = 6 * tblBreakdown->verticalHeader()->defaultSectionSize();
    // With the 20-pixel rows set by NewTable, this gives 6 × 20 = 120 pixels for the rows, plus
    // the header's height, plus the frame on both sides.
    tblBreakdown->setFixedHeight(rowsHigh + breakdownHeader->sizeHint().height() + 2 * tblBreakdown->frameWidth());
    tblBreakdown->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCompareTitle);
    layout->addWidget(lblCompareNote);
    layout->addWidget(tblTeams, 1);
    layout->addSpacing(6);
    layout->addWidget(lblBreakdown);
    layout->addWidget(tblBreakdown);
    resize(680, 440);
    CloseOnEscape(this);

    // Zero-interval single-shot timer: several signals in one pass of the event loop lead to a
    // single Refresh once control returns to the loop. Refresh stops the timer, so a direct
    // refresh cancels a pending one.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, [this] {
        // A hidden window skips the work; showEvent refreshes anyway when it appears.
        if (isVisible()) Refresh();
    });

    // A recalculation refreshes at once, while a game load or a team-list refill only schedules a
    // refresh.
    connect(&session_, &ResearchSession::resultRecalculated, this, &CompareWindow::OnResultRecalculated);
    connect(&session_, &ResearchSession::gameLoaded, this, &CompareWindow::ScheduleRefresh);
    // A refill that leaves the team list empty runs no recalculation.
    connect(&session_, &ResearchSession::teamListChanged, this, &CompareWindow::ScheduleRefresh);
    // Qt passes the row's current position in the sorted table; OnTeamCellClicked maps it through
    // the stored roles.
    connect(tblTeams, &QTableWidget::cellClicked, this, [this](int row, int) { OnTeamCellClicked(row); });
}

void CompareWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Signals are ignored while the window is hidden, so each showing rebuilds both tables.
    Refresh();
}

void CompareWindow::OnResultRecalculated() {
    if (isVisible()) Refresh();
}

void CompareWindow::ScheduleRefresh() {
    if (isVisible()) refreshTimer_->start();
}

// Reads the list row from the team-name cell; an empty table or an out-of-range row has no item
// and gives -1.
int CompareWindow::ListRowOfTableRow(int tableRow) const {
    const QTableWidgetItem* item = tblTeams->item(tableRow, kTeamColumn);
    return item ? item->data(kListRowRole).toInt() : -1;
}

// The roles are copied now, because the rebuild that selecting causes deletes this item.
void CompareWindow::OnTeamCellClicked(int tableRow) {
    const QTableWidgetItem* item = tblTeams->item(tableRow, kTeamColumn);
    if (!item) return;
    const int listRow = item->data(kListRowRole).toInt();
    const int teamPosition = item->data(kTeamPositionRole).toInt();
    // Selecting recalculates, which rebuilds this table: leave the click's
    // handling first.
    QTimer::singleShot(0, this, [this, listRow, teamPosition] {
        // The list is read again when the delayed call runs; the checks below drop the click if
        // that row no longer exists or holds another team.
        const std::vector<int> listed = session_.ListedTeamPositions();
        if (listRow < 0 || listRow >= static_cast<int>(listed.size())) return;
        if (listed[static_cast<size_t>(listRow)] != teamPosition) return;  // the list changed meanwhile
        // Selecting makes the session recalculate, which reaches this window again through
        // resultRecalculated.
        session_.SelectTeamRow(listRow);
    });
}

// Stopping the timer first prevents a second, redundant rebuild after this one.
void CompareWindow::Refresh() {
    refreshTimer_->stop();
    FillTeams();
    FillBreakdown();
}

void CompareWindow::FillTeams() {
    const Catalogue& cat = session_.catalogue();
    const RecalcInputs inputs = session_.CurrentInputs();
    const std::vector<int> listed = session_.ListedTeamPositions();
    const MonthNameList months = session_.MonthNamesShown();

    // Sorting is off while the cells are inserted. With sorting on, each setItem could move its
    // row at once, and the later cells of a row would land in other rows.
    tblTeams->setSortingEnabled(false);
    tblTeams->clearContents();
    tblTeams->setRowCount(0);

    const TechEntry* tech = TechnologyAt(cat, inputs.techPosition);
    // The start date goes into the title only when the day and month positions are valid and the
    // year is accepted. Otherwise the title is just the technology's name, or "No technology".
    if (tech && DatePositionsValid(inputs) && YearAccepted(inputs.yearText)) {
        lblCompareTitle->setText(CoreWording::ResearchStarting(FromGame(tech->Name), StartDate(inputs), months));
    } else {
        lblCompareTitle->setText(tech ? FromGame(tech->Name) : tr("No technology"));
    }

    // A non-empty block means no comparison: the note explains why and the table stays empty.
    // Sorting is switched back on before returning, so the header keeps its sorting state.
    const std::optional<CompareBlock> block =
        CompareUnavailable(cat, inputs, static_cast<int>(listed.size()), session_.LastResult());
    lblCompareNote->setText(block ? CoreWording::CompareBlockText(*block) : QString());
    lblCompareNote->setVisible(block.has_value());
    comparable_ = !block;
    if (!comparable_) {
        tblTeams->setSortingEnabled(true);
        return;
    }

    const int selectedRow = session_.SelectedTeamRow();
    const std::vector<TeamComparison> rows = CompareListedTeams(cat, inputs, listed, selectedRow);
    tblTeams->setRowCount(static_cast<int>(rows.size()));
    QFont bold = tblTeams->font();
    bold.setBold(true);
    for (size_t i = 0; i < rows.size(); ++i) {
        const TeamComparison& r = rows[i];
        const int row = static_cast<int>(i);
        // A non-finishing team shows a dash for its days, but its cells still sort by r.days. The
        // finish flag keeps it at the bottom either way.
        const QString days = r.finishes ? QString::number(r.days) : QStringLiteral("\u2013");
        const QString finish = r.finishes ? CoreWording::Date(r.finish, months) : tr("does not finish");
        // The cells must follow the TeamColumn order. The mark column sorts by 0 for the selected
        // team and 1 for the others, so ascending order puts it first. The finish column sorts by
        // days, not by the date's text.
        std::array<TeamCell*, kTeamColumnCount> cells{
            new TeamCell(r.selected ? kSelectedMark : QString(), r.selected ? 0 : 1, r),
            new TeamCell(QString::number(r.rank), r.rank, r),
            new TeamCell(FromGame(r.name), FromGame(r.name), r),
            new TeamCell(QString::number(r.skill), r.skill, r),
            new TeamCell(QString::number(r.specialists), r.specialists, r),
            new TeamCell(days, r.days, r),
            new TeamCell(finish, r.days, r)};
        for (int column = 0; column < kTeamColumnCount; ++column) {
            TeamCell* cell = cells[static_cast<size_t>(column)];
            if (column == kTeamColumn || column == kFinishColumn)
                cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            else if (column == kMarkColumn)
                cell->setTextAlignment(Qt::AlignCenter);
            else
                cell->setTextAlignment(kNumberAlignment);
            if (r.selected) cell->setFont(bold);
            // The red is derived from the table's own base colour, so it stays readable on light
            // and dark palettes.
            if (!r.finishes) cell->setForeground(WarningTextColour(tblTeams->palette().color(QPalette::Base)));
            tblTeams->setItem(row, column, cell);
        }
    }
    // Turning sorting back on sorts once by whatever column and order the header shows, which may
    // be the user's choice.
    tblTeams->setSortingEnabled(true);  // sorts by the header's column and order

    // Sorting has moved rows, so the selected team is found by its stored list row. If no row
    // matches, for example with no team selected, nothing is selected.
    for (int row = 0; row < tblTeams->rowCount(); ++row) {
        if (ListRowOfTableRow(row) == selectedRow) {
            tblTeams->selectRow(row);
            break;
        }
    }
}

// Without a comparison, a selected team (position above 0), a model result or a breakdown
// component, only the plain "Breakdown" heading is shown.
void CompareWindow::FillBreakdown() {
    const Catalogue& cat = session_.catalogue();
    const RecalcResult& result = session_.LastResult();
    tblBreakdown->clearContents();
    tblBreakdown->setRowCount(0);

    const int team = session_.SelectedTeamPosition();
    if (!comparable_ || team <= 0 || !result.modelDays || result.breakdown.count == 0) {
        lblBreakdown->setText(tr("Breakdown"));
        return;
    }
    const QString teamName = FromGame(cat.TeamAt(team).Name);
    // When the model finishes, the heading shows the finish date, with a default date if none is
    // stored, and lastResultDays fills the plural %n.
    if (Finishes(*result.modelDays)) {
        //: %1 is a research team, %2 its result ("Finished on ...").
        lblBreakdown->setText(
            tr("%1: %2").arg(teamName, CoreWording::ResultLine(result.finish.value_or(GameDate{}),
                                                               result.lastResultDays, session_.MonthNamesShown())));
    } else {
        // kDayLimit fills both the %n and the plural form.
        lblBreakdown->setText(tr("%1: does not finish within %n days", nullptr, kDayLimit).arg(teamName));
    }

    // The table gets one row per line, and the last line is taken as the total and drawn in bold.
    const std::vector<CoreWording::BreakdownLine> lines = CoreWording::BreakdownLines(result.breakdown);
    tblBreakdown->setRowCount(static_cast<int>(lines.size()));
    QFont bold = tblBreakdown->font();
    bold.setBold(true);
    for (size_t i = 0; i < lines.size(); ++i) {
        const CoreWording::BreakdownLine& l = lines[i];
        const int row = static_cast<int>(i);
        const bool total = i + 1 == lines.size();
        QTableWidgetItem* type = PlainCell(QString());
        if (!l.type.empty()) {
            // The type's shown name is the catalogue's localised text under "RT_" plus the
            // upper-cased type, or the raw type when that lookup is empty. The raw type stays in
            // the tooltip. The icon uses the plain "1" key; a type outside the icon set gives
            // nullptr and the cell shows no icon.
            const std::string localised = cat.Localise("RT_" + UpperCase(l.type), false);
            type->setText(FromGame(localised.empty() ? l.type : localised));
            type->setToolTip(FromGame(l.type));
            if (const QPixmap* icon = ComponentIcon(l.type + "1")) type->setIcon(QIcon(*icon));
        }
        // The cells must follow the BreakdownColumn order; the numbers are right-aligned and the
        // specialist's yes/no is centred.
        std::array<QTableWidgetItem*, kBreakdownColumnCount> cells{PlainCell(l.name),
                                                                   type,
                                                                   PlainCell(l.difficulty, kNumberAlignment),
                                                                   PlainCell(l.points, kNumberAlignment),
                                                                   PlainCell(l.specialist, Qt::AlignCenter),
                                                                   PlainCell(l.siteBonus, kNumberAlignment),
                                                                   PlainCell(l.rate, kNumberAlignment),
                                                                   PlainCell(l.days, kNumberAlignment)};
        for (int column = 0; column < kBreakdownColumnCount; ++column) {
            if (total) cells[static_cast<size_t>(column)]->setFont(bold);
            tblBreakdown->setItem(row, column, cells[static_cast<size_t>(column)]);
        }
    }
}

// Only direct children of the main window are searched. The constructor makes the window such a
// child, so every later call returns the same window instead of creating another.
CompareWindow* CompareWindowOf(ResearchSession& session) {
    auto* window = session.window()->findChild<CompareWindow*>(QString(), Qt::FindDirectChildrenOnly);
    return window ? window : new CompareWindow(session);
}

}  // namespace vra::ui
