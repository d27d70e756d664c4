// What the secondary windows (Compare Teams, Research Plan, Research Schedule)
// see of the research the user is doing in the main window: the choices and
// the result shown, the commands that change them (each one user change, so
// that the model runs at most once), and the signals that say something
// changed. The main window offers it; tests offer a small one of their own.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "gamedata/catalogue.h"
#include "research/finish_date.h"

class QPoint;
class QUndoStack;
class QWidget;

namespace vra::ui {

class ResearchSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The window the secondary windows belong to (their parent, whose font
    // they take, and over which their questions appear).
    virtual QWidget* window() const = 0;

    // --- queries ---
    // The game read, with its technologies and teams.
    virtual const Catalogue& catalogue() const = 0;
    // The inputs of a recalculation as the choices stand now.
    virtual vra::RecalcInputs CurrentInputs() const = 0;
    // The result of the latest recalculation (with its breakdown).
    virtual const vra::RecalcResult& LastResult() const = 0;
    // Days of the result shown, 0 = none.
    virtual int LastResultDays() const = 0;
    // Position in Techs of the technology shown, 0 = none.
    virtual int CurrentTechPosition() const = 0;
    // TechTeams positions of the listed teams, in list order.
    virtual std::vector<int> ListedTeamPositions() const = 0;
    // Row of the selected entry of the team list, -1 when none.
    virtual int SelectedTeamRow() const = 0;
    // Position in TechTeams of the selected team, 0 when none.
    virtual int SelectedTeamPosition() const = 0;
    // Tag of the chosen country ("GER"), empty when none.
    virtual QString SelectedCountryTag() const = 0;
    // The names of the technology categories, in the category chooser's order.
    virtual QStringList CategoryNames() const = 0;
    // Caption of the check box that lists only the teams of the start year.
    virtual QString DateFilterCaption() const = 0;
    // The month names dates are shown with.
    virtual std::array<std::string, 12> MonthNamesShown() const = 0;
    // The session's one undo history: every window records its edits here
    // (ui/edit_history.h), and Undo and Redo work from every window.
    virtual QUndoStack& history() const = 0;

    // --- commands (each runs as the user's matching click would) ---
    // Computes the result of the current choices (once per user change).
    virtual void Recalculate() = 0;
    // Selects the team-list entry at `row`.
    virtual void SelectTeamRow(int row) = 0;
    // Selects the listed team of this id, then shows the technology, as one
    // change. False when the team is not listed; the technology is shown all
    // the same.
    virtual bool ShowTeamAndTechnology(int teamId, int techPosition) = 0;
    // Moves the start date to the finish date of the result shown.
    virtual void MatchFinishDate() = 0;
    // Says what a command did, in the main window's status bar.
    virtual void ShowStatus(const QString& text) = 0;

signals:
    // After every recalculation that ran.
    void resultRecalculated();
    // After a game folder was read and the choices filled.
    void gameLoaded();
    // The main window is closing.
    void closing();
    // Before the catalogue is replaced or destroyed: work that reads it stops.
    void gameUnloading();
    // Another country was chosen (before its teams are listed).
    void countryChanged();
    // The team list was emptied or filled again.
    void teamListChanged();
    // The user asked for the technology menu at `globalAt` over the entry of
    // the technology at `techPosition` in the list or tree `view`.
    void techMenuRequested(int techPosition, QWidget* view, const QPoint& globalAt);
};

}  // namespace vra::ui
