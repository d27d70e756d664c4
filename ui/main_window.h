// The main window: owner of the catalogue and of the window state (Busy,
// CurrentTechPosition, LastResultDays, the result shown), and the start-up and
// close sequences. Each panel lives in its own files and reports what the user
// did through signals; this class wires them and runs the recalculation.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/catalogue.h"
#include "platform/saved_choices.h"
#include "research/finish_date.h"
#include "ui/named_controls.h"
#include "ui/start_date_panel.h"

class QLabel;
class QMenu;
class QUndoStack;
class QPushButton;
class QGroupBox;

namespace vra::platform {
class SettingsStore;
class GameFolderLocator;
}  // namespace vra::platform

namespace vra::ui {

class TeamPanel;
class FindPopup;
class MenuCommands;
class TechBrowser;
class TechDetailPanel;
class ModifiersPanel;
class StartDatePanel;
class ResearchSession;
struct ModifierEdit;
struct StartDateSelection;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 837;
    static constexpr int kClientHeight = 679;

    explicit frmMain(platform::SettingsStore& store, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence. Returns false when no game folder was found and
    // the user chose to quit; *problem then says why.
    bool Form_Load(platform::GameFolderLocator& locator, const QString& gameFolderOverride = QString(),
                   QString* problem = nullptr);
    // Reads the game in another folder, keeping the current choices wherever
    // they still exist. A folder whose files give no country or no technology
    // is refused: the window stays as it is and the result says why (empty
    // when the folder was opened).
    QString SwitchGameFolder(const QString& folder);
    // Puts the window where it was left and gives it the size it had (the
    // start-up of a session; pictures and state dumps keep the default size).
    void RestoreWindowPlace();
    // Opens the secondary windows that were open when the window was last
    // closed.
    void ReopenSecondaryWindows();
    // The secondary windows that are shown: the name a state dump gives each
    // ("frmCompare", "frmPlan", "frmSchedule") and the window.
    std::vector<std::pair<QString, QWidget*>> OpenSecondaryWindows() const;
    // The permanent status-bar field that names the open game folder.
    QLabel* gameFolderField() const { return sbGameFolder_; }
    // Writes the sixteen choices to the store (the close handler does this
    // unless writing was switched off, as for screenshots and state dumps).
    // When the store cannot be written, reportSaveProblem tells the user why.
    // False when the choices could not be saved.
    bool Form_Unload();
    // Tells the user that the choices could not be saved: a message box
    // (standard error when the program closes on a signal; tests capture it).
    std::function<void(const QString&)> reportSaveProblem;
    void SetWritesSettingsOnClose(bool on) { writeOnClose_ = on; }
    // Files read ahead for the start-up: given a folder, what was read of it
    // ahead (once), or nothing, in which case the start-up reads the folder.
    using CatalogueReadAhead = std::function<std::optional<Catalogue>(const QString& folder)>;
    void SetCatalogueReadAhead(CatalogueReadAhead readAhead) { readAhead_ = std::move(readAhead); }

    // The saved values as they would be written now.
    platform::SavedChoices CurrentChoices() const;
    // The language chosen in View > Language ("System": the locale's, "en",
    // "de", ...), saved with the other choices; it applies at the next start.
    QString LanguageChoice() const;
    void SetLanguageChoice(const QString& language) { languageChoice_ = language; }

    // --- window state (the window's handlers change it) ---
    // True while the start-up or the finish-date match fills the controls:
    // the recalculation, the team-list refill and the category click return
    // at once then.
    bool Busy() const { return busy_; }
    // Position in Techs of the technology shown, 0 = none.
    int CurrentTechPosition() const { return currentTechPosition_; }
    // Days of the result shown, 0 = none.
    int LastResultDays() const { return lastResultDays_; }
    const Catalogue& catalogue() const { return catalogue_; }
    std::array<std::string, 12> MonthNamesShown() const;
    // The window's inputs of a recalculation, read from its controls.
    vra::RecalcInputs CurrentInputs() const;
    // The result of the latest recalculation (with its breakdown).
    const vra::RecalcResult& LastResult() const { return lastResult_; }
    // How many recalculations have computed a result since the window was
    // created (those muted by Busy or joined into one change's are not).
    int ModelRuns() const { return modelRuns_; }
    // TechTeams positions of the listed teams, in list order.
    std::vector<int> ListedTeamPositions() const;
    // Row of the selected entry of the team list, -1 when none.
    int SelectedTeamRow() const;
    // Position in TechTeams of the selected team, 0 when none.
    int SelectedTeamPosition() const;
    // Name of the selected team as listed, empty when none.
    QString SelectedTeamName() const;
    // Name of the technology shown, empty when none.
    QString TechShownName() const;
    // The start date as shown: month name, day, year ("July 9, 1938").
    QString StartDateText() const;
    // Tag of the chosen country ("GER"), empty when none.
    QString SelectedCountryTag() const;
    // The names of the technology categories, in the category chooser's order.
    QStringList CategoryNames() const;
    // Caption of the check box that lists only the teams of the start year.
    QString DateFilterCaption() const;

    // --- commands (each runs as the user's matching click would) ---
    // Computes and shows the result of the inputs the controls hold. Does
    // nothing while Busy; inside the handlers of one user's change it runs
    // once, when the outermost handler returns.
    void Recalculate();
    void FindFastestTeam(int rank);
    void MatchFinishDate();
    // "Add to Plan": adds the shown result to the plan and says so in the
    // status bar.
    void AddToPlan();
    // Selects the team-list entry at `row` (its handler runs also when the
    // entry was selected already).
    void SelectTeamRow(int row);
    // Selects the listed team of this id; false when it is not listed.
    bool SelectTeamById(int teamId);
    // Shows the technology at this position in Techs: its category is chosen
    // when another one is, then its entry in the list or tree.
    void ShowTechnology(int techPosition);
    // Selects the listed team of this id, then shows the technology, as one
    // change (one recalculation). False when the team is not listed; the
    // technology is shown all the same.
    bool ShowTeamAndTechnology(int teamId, int techPosition);
    // Chooses the country at this position in Countries (its teams are listed).
    void ChooseCountry(int countryPosition);
    // "Copy Result": the result shown, with its team, technology and start
    // date, to the clipboard as text ("Kessler Geschützbau, Interceptor
    // Doctrine, starting January 1, 1936: Finished on June 13, 1936 (162
    // days)"); the status bar says what was copied. Empty without a result.
    QString ResultAsText() const;
    void CopyResult();
    // Shows an information message (tests replace it to capture the text).
    std::function<void(const QString&)> showInformation;
    // Says what a command did, in the status bar below the client area.
    void ShowStatus(const QString& text);
    QString StatusText() const;
    // The session's undo history (every window's edits).
    QUndoStack& history() const { return *history_; }
    // Edit > Undo and Redo: typing in a modifier box not yet finished
    // becomes an edit first.
    void Undo();
    void Redo();
    void FinishPendingEdits();

    // --- panels and controls ---
    QWidget* clientArea() const { return client_; }
    // The menus of the menu bar, above the client area: "File", "Edit", "View",
    // "Plan", "Help". Extra windows add their commands to them.
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* planMenu() const { return planMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }
    TeamPanel* teamPanel() const { return team_; }
    TechBrowser* techBrowser() const { return browser_; }
    TechDetailPanel* detailPanel() const { return detail_; }
    ModifiersPanel* modifiersPanel() const { return modifiers_; }
    StartDatePanel* startDatePanel() const { return startDate_; }
    MenuCommands* menuCommands() const { return commands_; }
    // The search popup of Edit > Find... (Ctrl+F), made on first use.
    FindPopup* findPopup();
    // What the secondary windows see of this window: its queries, commands
    // and signals.
    ResearchSession& session() const { return *session_; }

    // Every named control, by its name ("lstTechTeams", "lblComponentName(1)").
    void RegisterControl(const QString& name, QWidget* widget) { controls_.Register(name, widget); }
    const QMap<QString, QWidget*>& controls() const { return controls_.all(); }
    QWidget* control(const QString& name) const { return controls_.value(name); }
    template <class Widget>
    Widget* control(const QString& name) const {
        return qobject_cast<Widget*>(controls_.value(name));
    }

signals:
    // After every recalculation that ran (not while Busy).
    void resultRecalculated();
    // After the start-up sequence has read a game folder and filled the window.
    void gameLoaded();
    // The window is closing (after the choices were written, when they are).
    void closing();
    // Before the catalogue is replaced (the start-up reads a game folder) or
    // destroyed (the window closes for good): work that reads it stops.
    void gameUnloading();
    // Another country was chosen (before its teams are listed).
    void countryChanged();
    // The team list was emptied or filled again; a refill that lists no team
    // runs no recalculation.
    void teamListChanged();
    // The user asked for the technology menu at `globalAt` over the entry of
    // the technology at `techPosition` in the list or tree `view`.
    void techMenuRequested(int techPosition, QWidget* view, const QPoint& globalAt);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class BusyScope;
    class UserChange;
    // The start date with what a command that moves it changes along: the
    // chooser's entry shown and the selected team (the team list follows a
    // year when it lists the teams of the start year).
    struct DateState {
        StartDateSelection date;
        int startEntry = -1;
        int teamId = 0;
        bool operator==(const DateState&) const = default;
    };
    DateState CurrentDateState(int startEntry) const;
    // Records the start date's move from `before` to where it is now as an
    // edit; `quiet` dates are set back under Busy, as the match sets them.
    void RecordDateEdit(const QString& name, const DateState& before, bool quiet);
    void RestoreDateState(const DateState& state, bool quiet);
    void RecordModifierEdit(const QString& name, const ModifierEdit& edit);

    // The start-up sequence for a located folder (every step but the location).
    // carriedEntries: the texts of the research entries to select when the
    // folder has no selection of its own kept (nothing: the saved "Research"
    // value's positions).
    void RunStartup(const QString& folder, Catalogue&& read, platform::SavedChoices saved,
                    const std::optional<QStringList>& carriedEntries);
    // The catalogue of a folder: read ahead while the window was built, or read now.
    Catalogue ReadCatalogueOf(const QString& folder);
    // Its steps, in their order.
    void ClearForStartup();
    void ApplySavedChoicesEarly(const platform::SavedChoices& saved);
    void FillStartDateLists(const platform::SavedChoices& saved);
    void TakeGameFolder(const QString& folder, Catalogue&& read);
    void FillMonthList(const platform::SavedChoices& saved);
    void FillDifficulties();
    void ShowCountryCaption();
    void ReadResearchConstants();
    void RestoreDifficulty(const platform::SavedChoices& saved);
    void PrepareTechBrowser();
    void FillCountries(const platform::SavedChoices& saved);
    void ReadResearchWord();
    void FillResearchEntries(const platform::SavedChoices& saved, const std::optional<QStringList>& carriedEntries);
    void LoadMostRecentStartDate();
    void RestoreCategory(const platform::SavedChoices& saved);
    void RestoreTeam(const platform::SavedChoices& saved);
    void RestoreTech(const platform::SavedChoices& saved);
    // Names each game file that could not be used, once: in the status bar
    // and on standard error.
    void TellFileProblems();

    void ConnectPanels();
    // What the panels report the user did.
    void OnCountryChosen(const QString& tag);
    void OnTeamChosen(int teamPosition);
    void OnDateFilterClicked(bool filtered);
    void OnDateChanged(const StartDateSelection& date);
    void OnYearChanged(const QString& yearText);
    void OnStartEntryChosen(int position);
    void OnModifierChanged(const vra::ModifierTexts& texts);
    void OnCategoryChosen(int position);
    void OnTechChosen(int techPosition);

    void RefillTeamList();
    void ShowTechDetail();
    void SetCommandButtonsEnabled(bool enabled);
    // The refill's own setting of the buttons, which stands after the
    // recalculation its selection ran.
    void SetCommandButtonsAfterRefill(bool enabled);
    void RunModel();
    // Shows why the result is withdrawn (empty: it is not) beside the result
    // and in the status bar.
    void ShowNoResultReason(const QString& reason);

    platform::SettingsStore& store_;
    CatalogueReadAhead readAhead_;
    Catalogue catalogue_;
    QWidget* client_ = nullptr;
    TeamPanel* team_ = nullptr;
    TechBrowser* browser_ = nullptr;
    TechDetailPanel* detail_ = nullptr;
    ModifiersPanel* modifiers_ = nullptr;
    StartDatePanel* startDate_ = nullptr;
    MenuCommands* commands_ = nullptr;
    ResearchSession* session_ = nullptr;
    QPushButton* cmdFastestTechTeam = nullptr;
    QPushButton* cmdSecondFastestTechTeam = nullptr;
    QPushButton* cmdThirdFastestTechTeam = nullptr;
    NamedControls controls_;
    QUndoStack* history_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    FindPopup* find_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* planMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    vra::RecalcResult lastResult_;
    int modelRuns_ = 0;
    bool busy_ = false;
    int currentTechPosition_ = 0;
    int lastResultDays_ = 0;
    std::string researchWord_;  // Localise("RESEARCH_IRO", false)
    // Handlers of one user's change running (nested); the recalculations they
    // ask for run once, when the outermost returns.
    int changeDepth_ = 0;
    bool recalculationDue_ = false;
    std::optional<bool> buttonsAfterRecalculation_;
    platform::SavedChoices savedAtStartup_;  // what the start-up restored
    std::optional<QString> languageChoice_;  // chosen in this run
    bool writeOnClose_ = true;
    bool unloaded_ = false;
    std::set<std::string> toldProblems_;  // paths of the game files already named
    QLabel* sbGameFolder_ = nullptr;
    QString folder_;               // the open game folder, without its separator at the end
    bool restoresPlaces_ = false;  // a session's window: the places of the windows are kept
    QString noResultReason_;
    // The secondary windows put where they were left when first shown.
    std::set<QWidget*> placedWindows_;
};

}  // namespace vra::ui
