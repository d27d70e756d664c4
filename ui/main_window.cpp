#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "platform/game_folder_locator.h"
#include "platform/settings_store.h"
#include "research/date_match.h"
#include "research/finish_date.h"
#include "research/ranking.h"
#include "ui/compare_window.h"
#include "ui/detail_panel.h"
#include "ui/find_popup.h"
#include "ui/game_text.h"
#include "ui/keyboard_use.h"
#include "ui/main_menus.h"
#include "ui/menu_commands.h"
#include "ui/modifiers_panel.h"
#include "ui/plan_window.h"
#include "ui/research_session.h"
#include "ui/schedule_window.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"
#include "ui/whole_frames.h"
#include "ui/window_layout.h"

namespace vra::ui {

using platform::Saved;

namespace {

const QString kTitle = QStringLiteral("Valdmark II Research Assistant");

QPushButton* SearchButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setEnabled(false);
    return b;
}

// The main window as the secondary windows see it: its queries and commands,
// and its signals passed on.
class MainWindowSession final : public ResearchSession {
public:
    explicit MainWindowSession(frmMain& main) : ResearchSession(&main), main_(main) {
        connect(&main, &frmMain::resultRecalculated, this, &ResearchSession::resultRecalculated);
        connect(&main, &frmMain::gameLoaded, this, &ResearchSession::gameLoaded);
        connect(&main, &frmMain::closing, this, &ResearchSession::closing);
        connect(&main, &frmMain::gameUnloading, this, &ResearchSession::gameUnloading);
        connect(&main, &frmMain::countryChanged, this, &ResearchSession::countryChanged);
        connect(&main, &frmMain::teamListChanged, this, &ResearchSession::teamListChanged);
        connect(&main, &frmMain::techMenuRequested, this, &ResearchSession::techMenuRequested);
    }

    QWidget* window() const override { return &main_; }
    const Catalogue& catalogue() const override { return main_.catalogue(); }
    vra::RecalcInputs CurrentInputs() const override { return main_.CurrentInputs(); }
    const vra::RecalcResult& LastResult() const override { return main_.LastResult(); }
    int LastResultDays() const override { return main_.LastResultDays(); }
    int CurrentTechPosition() const override { return main_.CurrentTechPosition(); }
    std::vector<int> ListedTeamPositions() const override { return main_.ListedTeamPositions(); }
    int SelectedTeamRow() const override { return main_.SelectedTeamRow(); }
    int SelectedTeamPosition() const override { return main_.SelectedTeamPosition(); }
    QString SelectedCountryTag() const override { return main_.SelectedCountryTag(); }
    QStringList CategoryNames() const override { return main_.CategoryNames(); }
    QString DateFilterCaption() const override { return main_.DateFilterCaption(); }
    std::array<std::string, 12> MonthNamesShown() const override { return main_.MonthNamesShown(); }

    void Recalculate() override { main_.Recalculate(); }
    void SelectTeamRow(int row) override { main_.SelectTeamRow(row); }
    bool ShowTeamAndTechnology(int teamId, int techPosition) override {
        return main_.ShowTeamAndTechnology(teamId, techPosition);
    }
    void MatchFinishDate() override { main_.MatchFinishDate(); }
    void ShowStatus(const QString& text) override { main_.ShowStatus(text); }

private:
    frmMain& main_;
};

}  // namespace

// Holds Busy for its lifetime and gives back what was there before, also when
// a step returns early.
class frmMain::BusyScope {
public:
    explicit BusyScope(frmMain& window) : window_(window), before_(window.busy_) { window_.busy_ = true; }
    ~BusyScope() { window_.busy_ = before_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    frmMain& window_;
    bool before_;
};

// One change of the user's, with the handlers it runs nested inside it:
// every handler still runs at once, but the recalculations they ask for run
// once, when the outermost handler returns, on the inputs as they are then.
class frmMain::UserChange {
public:
    explicit UserChange(frmMain& window) : window_(window) { ++window_.changeDepth_; }
    ~UserChange() {
        if (--window_.changeDepth_ > 0 || !window_.recalculationDue_) return;
        window_.recalculationDue_ = false;
        window_.RunModel();
        // A refill that followed the last recalculation asked for sets the
        // buttons after it, as it would have without the wait.
        if (window_.buttonsAfterRecalculation_) window_.SetCommandButtonsEnabled(*window_.buttonsAfterRecalculation_);
        window_.buttonsAfterRecalculation_.reset();
    }
    UserChange(const UserChange&) = delete;
    UserChange& operator=(const UserChange&) = delete;

private:
    frmMain& window_;
};

frmMain::frmMain(platform::SettingsStore& store, QWidget* parent) : QMainWindow(parent), store_(store) {
    setWindowTitle(kTitle);
    // The layout is in pixels at 96 dots per inch.
    setFont(DialogFont(font()));
    session_ = new MainWindowSession(*this);

    client_ = new QWidget(this);
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);

    // Created back to front: the start-date frame first (the team panel puts
    // its date filter into it), the pictures before what is drawn over them.
    startDate_ = new StartDatePanel(catalogue_, controls_, client_);
    team_ = new TeamPanel(catalogue_, controls_, client_, startDate_->Frame());
    detail_ = new TechDetailPanel(catalogue_, controls_, client_);
    modifiers_ = new ModifiersPanel(catalogue_, controls_, client_);
    browser_ = new TechBrowser(catalogue_, controls_, client_);
    cmdFastestTechTeam = SearchButton(QString(), client_);
    cmdSecondFastestTechTeam = SearchButton(QStringLiteral("Find Second Fastest Tech Team"), client_);
    cmdThirdFastestTechTeam = SearchButton(QStringLiteral("Find Third Fastest Tech Team"), client_);
    startDate_->SetMatchEnabled(false);
    RegisterControl(QStringLiteral("cmdFastestTechTeam"), cmdFastestTechTeam);
    RegisterControl(QStringLiteral("cmdSecondFastestTechTeam"), cmdSecondFastestTechTeam);
    RegisterControl(QStringLiteral("cmdThirdFastestTechTeam"), cmdThirdFastestTechTeam);
    connect(cmdFastestTechTeam, &QPushButton::clicked, this, [this] { FindFastestTeam(1); });
    connect(cmdSecondFastestTechTeam, &QPushButton::clicked, this, [this] { FindFastestTeam(2); });
    connect(cmdThirdFastestTechTeam, &QPushButton::clicked, this, [this] { FindFastestTeam(3); });
    ConnectPanels();

    ApplyWindowLayout(*this);
    KeepFramesWhole(client_);
    // Game folders and the research plan.
    commands_ = new MenuCommands(catalogue_, store_, this, [this] { return new PlanWindow(*session_, store_); });
    const MainMenus menus = BuildMainMenus(*this, *commands_, store_);
    fileMenu_ = menus.file;
    editMenu_ = menus.edit;
    viewMenu_ = menus.view;
    planMenu_ = menus.plan;
    helpMenu_ = menus.help;
    connect(commands_, &MenuCommands::gameFolderChosen, this, &frmMain::SwitchGameFolder);
    // "Add to Plan" needs a result, like "Match Research Finished Date".
    for (auto signal : {&frmMain::resultRecalculated, &frmMain::gameLoaded}) {
        connect(this, signal, commands_, [this] { commands_->SetResultShown(lastResultDays_ > 0); });
    }
    ApplyKeyboardUse(*this);

    // The status bar, below the client area, says what silent commands did.
    // The window keeps its size: the client area is fixed, and the window
    // is as large as menu bar, client area and status bar together.
    statusBar()->setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MakeScheduleWindowForStoredGoals(*session_, store_);
    showInformation = [this](const QString& text) { QMessageBox::information(this, kTitle, text); };
    reportSaveProblem = [this](const QString& text) { QMessageBox::warning(this, kTitle, text); };
}

frmMain::~frmMain() { emit gameUnloading(); }

void frmMain::ConnectPanels() {
    connect(team_, &TeamPanel::countryChosen, this, &frmMain::OnCountryChosen);
    connect(team_, &TeamPanel::teamChosen, this, &frmMain::OnTeamChosen);
    connect(team_, &TeamPanel::dateFilterClicked, this, &frmMain::OnDateFilterClicked);
    connect(startDate_, &StartDatePanel::dateChanged, this, &frmMain::OnDateChanged);
    connect(startDate_, &StartDatePanel::yearChanged, this, &frmMain::OnYearChanged);
    connect(startDate_, &StartDatePanel::startEntryChosen, this, &frmMain::OnStartEntryChosen);
    connect(startDate_, &StartDatePanel::matchFinishClicked, this, &frmMain::MatchFinishDate);
    connect(modifiers_, &ModifiersPanel::modifierChanged, this, &frmMain::OnModifierChanged);
    connect(browser_, &TechBrowser::categoryChosen, this, &frmMain::OnCategoryChosen);
    connect(browser_, &TechBrowser::categoryBackgroundChosen, detail_, &TechDetailPanel::SetCategoryBackground);
    connect(browser_, &TechBrowser::techChosen, this, &frmMain::OnTechChosen);
    connect(browser_, &TechBrowser::techMenuRequested, this, &frmMain::techMenuRequested);
}

void frmMain::ShowStatus(const QString& text) { statusBar()->showMessage(text); }

QString frmMain::StatusText() const { return statusBar()->currentMessage(); }

bool frmMain::Form_Load(platform::GameFolderLocator& locator, const QString& gameFolderOverride, QString* problem) {
    const platform::SavedChoices saved = platform::ReadSavedChoices(store_);
    const QString folder = locator.Locate(store_, gameFolderOverride, problem);
    if (folder.isEmpty()) return false;
    RunStartup(folder, saved);
    return true;
}

void frmMain::SwitchGameFolder(const QString& folder) {
    // The choices made so far come back wherever the other folder has them.
    RunStartup(folder, CurrentChoices());
}

// The start-up fills the window from the game folder. The order matters: the
// lists are filled before the saved choices that select in them, the
// catalogue is read before anything shows its texts, and the research
// constants keep the values shown where misc.txt has none. Filling runs the
// controls' handlers at once; Busy keeps the expensive ones (recalculation,
// team-list refill, category click) quiet until everything is in place, and
// the saved category, team and technology are restored after it, so that
// restoring them computes the first result.
void frmMain::RunStartup(const QString& folder, const platform::SavedChoices& saved) {
    savedAtStartup_ = saved;
    emit gameUnloading();
    {
        const BusyScope busy(*this);
        ClearForStartup();
        ApplySavedChoicesEarly(saved);
        FillStartDateLists(saved);
        ReadGameFolder(folder);
        FillMonthList(saved);
        FillDifficulties();
        ShowCountryCaption();
        ReadResearchConstants();
        RestoreDifficulty(saved);
        PrepareTechBrowser();
        FillCountries(saved);
        ReadResearchWord();
        modifiers_->AddTechEntries(researchWord_);
        LoadMostRecentStartDate();
        modifiers_->AddMinisterEntries(researchWord_);
        FillResearchEntries(saved);
    }
    {
        const UserChange restoring(*this);
        RestoreCategory(saved);
        RefillTeamList();
        RestoreTeam(saved);
        RestoreTech(saved);
    }
    TellFileProblems();
    emit gameLoaded();
}

void frmMain::ClearForStartup() {
    currentTechPosition_ = 0;
    lastResultDays_ = 0;
    lastResult_ = vra::RecalcResult{};
    startDate_->ClearLists();
    modifiers_->ClearLists();
    browser_->ClearLists();
    team_->ClearLists();
    detail_->Clear();
    SetCommandButtonsEnabled(false);
    emit teamListChanged();
}

void frmMain::FillStartDateLists(const platform::SavedChoices& saved) { startDate_->FillHourAndDayLists(saved); }

// settings.cfg, the localisation and the catalogue: read ahead while the
// window was being built when the folder was known then, read here otherwise.
void frmMain::ReadGameFolder(const QString& folder) {
    std::optional<vra::Catalogue> readAhead = readAhead_ ? readAhead_(folder) : std::nullopt;
    catalogue_ = readAhead ? std::move(*readAhead) : vra::LoadCatalogue(platform::GameFolderOf(folder));
}

void frmMain::FillMonthList(const platform::SavedChoices& saved) { startDate_->FillMonthList(saved); }

void frmMain::FillDifficulties() { modifiers_->FillDifficulties(); }

void frmMain::ShowCountryCaption() {
    team_->SetCountryCaption(FromGame(catalogue_.Localise("EYR_COUNTRY", true)) + QLatin1Char(':'));
}

// db\misc.txt, which keeps the values shown where it has none.
void frmMain::ReadResearchConstants() {
    const vra::ModifierTexts shown = modifiers_->Texts();
    vra::MiscResearch misc;
    misc.BlueprintBonus = shown.blueprintBonus;
    misc.EarlyResearchPenalty = shown.earlyResearchPenalty;
    {
        vra::FileProblemLog problems;
        catalogue_.Misc = vra::LoadMiscResearch(catalogue_.Folder, misc);
        for (const vra::FileProblem& p : problems.Problems()) {
            const bool known = std::any_of(catalogue_.Problems.begin(), catalogue_.Problems.end(),
                                           [&p](const vra::FileProblem& q) { return q.path == p.path; });
            if (!known) catalogue_.Problems.push_back(p);
        }
    }
    modifiers_->ShowResearchConstants(catalogue_.Misc);
}

void frmMain::RestoreDifficulty(const platform::SavedChoices& saved) { modifiers_->RestoreDifficulty(saved); }

void frmMain::PrepareTechBrowser() {
    browser_->PrepareTechBrowser();
    AssignLocalisedAccessKeys(*this);
}

void frmMain::FillCountries(const platform::SavedChoices& saved) { team_->FillCountries(saved); }

void frmMain::ReadResearchWord() { researchWord_ = catalogue_.Localise("RESEARCH_IRO", false); }

void frmMain::LoadMostRecentStartDate() { startDate_->LoadMostRecentStartDate(); }

void frmMain::FillResearchEntries(const platform::SavedChoices& saved) { modifiers_->RestoreResearchEntries(saved); }

void frmMain::RestoreCategory(const platform::SavedChoices& saved) { browser_->RestoreCategory(saved); }

void frmMain::RestoreTeam(const platform::SavedChoices& saved) {
    const int savedTeam = saved.Number(Saved::TechTeam);
    if (savedTeam > 0) SelectTeamById(savedTeam);
}

// The saved technology, or the first of the category when none was saved.
void frmMain::RestoreTech(const platform::SavedChoices& saved) {
    const int row = browser_->RowOfSavedTech(saved.Number(Saved::Tech));
    if (row < 0) return;
    // Set first: in tree mode the list's handler does not show it.
    currentTechPosition_ = browser_->TechPositionAtRow(row);
    browser_->SelectTechRow(row);
    browser_->SelectNodeOf(currentTechPosition_);
    if (browser_->TreeShown()) ShowTechDetail();
}

// The panels' saved values that stand before their lists are filled (Busy
// keeps the handlers they run quiet).
void frmMain::ApplySavedChoicesEarly(const platform::SavedChoices& saved) {
    modifiers_->ApplySaved(saved);
    startDate_->ApplySaved(saved);
    team_->ApplySaved(saved);
    browser_->ApplySaved(saved);
}

platform::SavedChoices frmMain::CurrentChoices() const {
    platform::SavedChoices c;
    team_->SaveTo(c);
    browser_->SaveTo(c);
    modifiers_->SaveTo(c);
    startDate_->SaveTo(c);
    c.Set(Saved::Tech,
          currentTechPosition_ > 0 ? QString::number(catalogue_.TechAt(currentTechPosition_).Id) : QStringLiteral("0"));
    // A game folder that gave no countries or no technologies (a broken or
    // half-copied folder) does not wipe the choices made with a good one.
    if (catalogue_.Countries.empty()) {
        c.Set(Saved::Country, savedAtStartup_.Get(Saved::Country));
        c.Set(Saved::TechTeam, savedAtStartup_.Get(Saved::TechTeam));
    }
    if (catalogue_.Techs.empty()) c.Set(Saved::Tech, savedAtStartup_.Get(Saved::Tech));
    return c;
}

bool frmMain::Form_Unload() {
    if (unloaded_) return true;
    unloaded_ = true;
    QString problem;
    if (platform::WriteSavedChoices(store_, CurrentChoices(), &problem)) return true;
    if (reportSaveProblem) reportSaveProblem(QStringLiteral("Your choices could not be saved: ") + problem);
    return false;
}

void frmMain::TellFileProblems() {
    QStringList lines;
    for (const vra::FileProblem& problem : catalogue_.Problems) {
        if (toldProblems_.contains(problem.path)) continue;
        toldProblems_.insert(problem.path);
        QString line = QString::fromLocal8Bit(vra::DescribeFileProblem(problem));
        std::fprintf(stderr, "research-assistant: note: %s\n", line.toLocal8Bit().constData());
        line[0] = line[0].toUpper();
        lines << line;
    }
    if (lines.isEmpty()) return;
    ShowStatus(lines.size() == 1 ? lines.first()
                                 : lines.first() + QStringLiteral(" (and %1 more game files)").arg(lines.size() - 1));
    statusBar()->setToolTip(lines.join(QLatin1Char('\n')));
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (writeOnClose_) Form_Unload();
    emit closing();
    event->accept();
}

void frmMain::changeEvent(QEvent* event) {
    // The window gaining or losing the focus makes the start-date list stale
    // (a list of the window opening or closing is not that).
    if (event->type() == QEvent::ActivationChange && !QApplication::activePopupWidget()) {
        startDate_->MarkStartListStale();
    }
    QMainWindow::changeEvent(event);
}

std::array<std::string, 12> frmMain::MonthNamesShown() const {
    std::array<std::string, 12> names = vra::MonthNames(catalogue_.Localisation);
    const QStringList shown = startDate_->MonthNames();
    for (int i = 0; i < 12 && i < shown.size(); ++i) names[static_cast<size_t>(i)] = ToGame(shown[i]);
    return names;
}

vra::RecalcInputs frmMain::CurrentInputs() const {
    vra::RecalcInputs in;
    in.techPosition = currentTechPosition_;
    const int team = team_->SelectedTeamPosition();
    if (team > 0) in.teamPosition = team;
    in.modifiers = modifiers_->Texts();
    const StartDateSelection date = startDate_->StartDate();
    in.dayPosition = date.dayPosition;
    in.monthPosition = date.monthPosition;
    in.hourPosition = date.hourPosition;
    in.yearText = ToGame(date.yearText);
    return in;
}

QString frmMain::SelectedTeamName() const { return team_->SelectedTeamName(); }

QString frmMain::TechShownName() const { return detail_->TechName(); }

QString frmMain::StartDateText() const { return startDate_->StartDateText(); }

QString frmMain::SelectedCountryTag() const { return team_->SelectedCountryTag(); }

int frmMain::SelectedTeamRow() const { return team_->SelectedTeamRow(); }

int frmMain::SelectedTeamPosition() const { return team_->SelectedTeamPosition(); }

std::vector<int> frmMain::ListedTeamPositions() const { return team_->ListedTeamPositions(); }

QStringList frmMain::CategoryNames() const { return browser_->CategoryNames(); }

QString frmMain::DateFilterCaption() const { return team_->DateFilterCaption(); }

// --- what the panels report ---

void frmMain::OnCountryChosen(const QString&) {
    const UserChange change(*this);
    emit countryChanged();
    RefillTeamList();
}

void frmMain::OnTeamChosen(int) {
    const UserChange change(*this);
    if (team_->ShowTeam(currentTechPosition_)) Recalculate();
}

void frmMain::OnDateFilterClicked(bool) {
    const UserChange change(*this);
    if (team_->HasCountries()) RefillTeamList();
}

void frmMain::OnDateChanged(const StartDateSelection&) {
    const UserChange change(*this);
    Recalculate();
}

// The year recalculates first, then refreshes the team list when it is
// filtered by date; the refill's selection asks for the recalculation again,
// which runs once, after both.
void frmMain::OnYearChanged(const QString&) {
    const UserChange change(*this);
    Recalculate();
    if (team_->HasCountries() && team_->FilteredByDate()) RefillTeamList();
}

void frmMain::OnStartEntryChosen(int position) {
    const UserChange change(*this);
    startDate_->ChooseStartEntry(position);
}

void frmMain::OnModifierChanged(const vra::ModifierTexts&) {
    const UserChange change(*this);
    Recalculate();
}

void frmMain::OnCategoryChosen(int) {
    if (busy_) return;
    const UserChange change(*this);
    browser_->FillTechBrowser();
}

void frmMain::OnTechChosen(int techPosition) {
    const UserChange change(*this);
    currentTechPosition_ = techPosition;
    ShowTechDetail();
}

// --- the window's own procedures ---

void frmMain::RefillTeamList() {
    if (busy_) return;
    const int previous = team_->SelectedTeamPosition();
    team_->ClearTeamList();
    detail_->SetResultText(QString());
    const int year = vra::ReadWholeNumber(ToGame(startDate_->StartDate().yearText));
    const bool listed = team_->ListTeams(previous, year);
    // No team listed, no result: the days go with the label, so that nothing
    // goes on using a result that is no longer shown.
    if (!listed) Recalculate();
    // Enabled whenever a team is listed, even when its recalculation gave no
    // result: the searches and the match check their own conditions.
    SetCommandButtonsAfterRefill(listed);
    emit teamListChanged();
}

// Shows the technology at CurrentTechPosition; then, when a team is selected,
// marks the specialties it needs and recalculates.
void frmMain::ShowTechDetail() {
    if (!detail_->ShowTech(currentTechPosition_)) return;
    if (team_->SelectedTeamPosition() <= 0) return;
    team_->RefreshSpecialties(currentTechPosition_);
    Recalculate();
}

void frmMain::Recalculate() {
    if (busy_) return;
    if (changeDepth_ > 0) {
        recalculationDue_ = true;
        buttonsAfterRecalculation_.reset();
        return;
    }
    RunModel();
}

void frmMain::RunModel() {
    ++modelRuns_;
    const vra::RecalcResult r = vra::ComputeFinish(catalogue_, CurrentInputs(), MonthNamesShown());
    lastResultDays_ = r.lastResultDays;
    lastResult_ = r;
    detail_->SetResultText(FromGame(r.label));
    SetCommandButtonsEnabled(r.buttonsEnabled);
    emit resultRecalculated();
}

void frmMain::SetCommandButtonsEnabled(bool enabled) {
    startDate_->SetMatchEnabled(enabled);
    cmdFastestTechTeam->setEnabled(enabled);
    cmdSecondFastestTechTeam->setEnabled(enabled);
    cmdThirdFastestTechTeam->setEnabled(enabled);
}

void frmMain::SetCommandButtonsAfterRefill(bool enabled) {
    SetCommandButtonsEnabled(enabled);
    if (recalculationDue_) buttonsAfterRecalculation_ = enabled;
}

// The commands below may come from any window: each is one change, so that
// it runs the model at most once and shows no result in between.

void frmMain::SelectTeamRow(int row) {
    const UserChange change(*this);
    team_->SelectTeamRow(row);
}

bool frmMain::SelectTeamById(int teamId) {
    const UserChange change(*this);
    const int row = team_->RowOfTeamId(teamId);
    if (row < 0) return false;
    team_->SelectTeamRow(row);
    return true;
}

// Choosing another category first shows that category's first technology;
// inside the one change nothing is computed for it.
void frmMain::ShowTechnology(int techPosition) {
    const UserChange change(*this);
    const TechEntry* tech = catalogue_.FindTechAt(techPosition);
    if (!tech) return;
    const int category = browser_->CategoryPosition(tech->Category);
    if (category >= 0 && browser_->ChosenCategory() != category) browser_->ChooseCategory(category);
    browser_->SelectTech(techPosition);
    // A tree node selected already is shown by clicking it.
    if (browser_->TreeShown() && currentTechPosition_ != techPosition) browser_->ClickNode(techPosition);
}

bool frmMain::ShowTeamAndTechnology(int teamId, int techPosition) {
    const UserChange change(*this);
    const bool listed = SelectTeamById(teamId);
    ShowTechnology(techPosition);
    return listed;
}

void frmMain::ChooseCountry(int countryPosition) {
    const UserChange change(*this);
    team_->ChooseCountryAt(countryPosition);
}

FindPopup* frmMain::findPopup() {
    if (!find_) find_ = new FindPopup(*this);
    return find_;
}

QString frmMain::ResultAsText() const {
    if (lastResultDays_ <= 0) return QString();
    return tr("%1, %2, starting %3: %4")
        .arg(SelectedTeamName(), TechShownName(), StartDateText(), FromGame(lastResult_.label));
}

void frmMain::CopyResult() {
    const QString text = ResultAsText();
    if (text.isEmpty()) {
        ShowStatus(tr("There is no result to copy."));
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    ShowStatus(tr("Copied the result as text: %1").arg(text));
}

void frmMain::FindFastestTeam(int rank) {
    if (!browser_->HasSelectedTechRow()) return;
    const std::vector<int> listed = ListedTeamPositions();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const vra::FastestTeamSearch search =
        vra::SearchFastestTeam(catalogue_, CurrentInputs(), listed, rank, MonthNamesShown());
    if (search.performed && search.outcome.selectListPosition) {
        const int row = *search.outcome.selectListPosition;
        const bool alreadySelected = row == team_->SelectedTeamRow();
        {
            const UserChange change(*this);
            team_->SelectTeamRow(row);
        }
        // The status bar says what was found, also when it is the team
        // already selected (nothing changes on screen then).
        const QString teamName = team_->TeamNameAtRow(row);
        const QString which = rank == 1   ? QStringLiteral("fastest")
                              : rank == 2 ? QStringLiteral("second fastest")
                                          : QStringLiteral("third fastest");
        const QString what = QStringLiteral("the %1 tech team (%2 days)")
                                 .arg(which)
                                 .arg(search.outcome.rankDays.value_or(lastResultDays_));
        ShowStatus(alreadySelected ? QStringLiteral("%1 is already selected: %2.").arg(teamName, what)
                                   : QStringLiteral("Selected %1: %2.").arg(teamName, what));
    }
    QApplication::restoreOverrideCursor();
    if (search.performed && !search.outcome.message.empty() && showInformation) {
        showInformation(FromGame(search.outcome.message));
    }
}

// The result shown is computed first; the step and the start date's move to
// its finish are then one change.
void frmMain::AddToPlan() {
    Recalculate();
    // What is added, read before the start date moves on.
    const QString teamName = SelectedTeamName();
    const QString techName = TechShownName();
    bool added = false;
    {
        const UserChange change(*this);
        added = commands_->planWindow()->AddCurrentStep();
    }
    if (!added) {
        ShowStatus(QStringLiteral("Nothing was added to the plan."));
        return;
    }
    ShowStatus(QStringLiteral("Added %1 by %2 to the plan. The start date moved to %3, where the plan ends.")
                   .arg(techName, teamName, StartDateText()));
}

void frmMain::MatchFinishDate() {
    const UserChange change(*this);
    {
        const BusyScope busy(*this);
        const StartDateSelection date = startDate_->StartDate();
        const vra::MatchedStart m =
            vra::MatchFinishDate(date.dayPosition, date.monthPosition, ToGame(date.yearText), lastResultDays_);
        startDate_->SetStartDate(m.dayPosition, m.monthPosition, FromGame(m.yearText));
    }
    Recalculate();
}

}  // namespace vra::ui
