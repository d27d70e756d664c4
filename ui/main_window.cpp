#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "formats/core_english.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "platform/game_folder_locator.h"
#include "platform/languages.h"
#include "platform/settings_store.h"
#include "research/date_match.h"
#include "research/finish_date.h"
#include "research/ranking.h"
#include "research/team_comparison.h"
#include "ui/compare_window.h"
#include "ui/core_wording.h"
#include "ui/detail_panel.h"
#include "ui/edit_history.h"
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

// The secondary windows whose places are kept: the object name of each, its
// name in a state dump, the value that keeps its place and its word in
// OpenWindows.
struct SecondaryWindow {
    const char* objectName;
    const char* dumpName;
    Saved place;
    const char* openWord;
};
constexpr SecondaryWindow kSecondaryWindows[] = {
    {"frmCompareTeams", "frmCompare", Saved::CompareWindow, "Compare"},
    {"frmPlan", "frmPlan", Saved::PlanWindow, "Plan"},
    {"frmSchedule", "frmSchedule", Saved::ScheduleWindow, "Schedule"},
};

QString PlaceText(const QWidget& window) { return QString::fromLatin1(window.saveGeometry().toBase64()); }

void RestorePlace(QWidget& window, const QString& text) {
    const QByteArray place = QByteArray::fromBase64(text.toLatin1());
    if (!place.isEmpty()) window.restoreGeometry(place);
}

// The folder without its separator at the end ("/games/Valdmark 2"), also
// where a path saved on Windows ends in "\".
QString FolderPath(const QString& folder) { return platform::WithoutSeparator(QDir::cleanPath(folder)); }

// What the files of a folder lack to be a game the window can show: a
// sentence naming it, or empty.
QString CatalogueProblem(const Catalogue& catalogue, const QString& folder) {
    const QString path = FolderPath(folder);
    const bool hasTechnology =
        std::any_of(catalogue.Techs.begin(), catalogue.Techs.end(), [](const TechEntry& t) { return !t.IsComponent; });
    QStringList missing;
    if (catalogue.Countries.empty()) {
        missing << frmMain::tr("no countries found in %1")
                       .arg(QDir::toNativeSeparators(path + QStringLiteral("/db/country.csv")));
    }
    if (!hasTechnology) {
        missing << frmMain::tr("no technologies found in %1")
                       .arg(QDir::toNativeSeparators(path + QStringLiteral("/db/tech")));
    }
    if (missing.isEmpty()) return QString();
    return frmMain::tr("The folder \"%1\" cannot be opened as a Valdmark II game: %2.")
        .arg(QDir::toNativeSeparators(path), missing.join(frmMain::tr("; ")));
}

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
    QUndoStack& history() const override { return main_.history(); }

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
    history_ = new QUndoStack(this);

    // The client area is at least as large as the layout's default size; a
    // larger window gives the lists the room (ApplyWindowLayout).
    client_ = new QWidget(this);
    client_->setMinimumSize(kClientWidth, kClientHeight);
    client_->installEventFilter(this);
    setCentralWidget(client_);

    // Created back to front: the start-date frame first (the team panel puts
    // its date filter into it), the pictures before what is drawn over them.
    startDate_ = new StartDatePanel(catalogue_, controls_, client_);
    team_ = new TeamPanel(catalogue_, controls_, client_, startDate_->Frame());
    detail_ = new TechDetailPanel(catalogue_, controls_, client_);
    modifiers_ = new ModifiersPanel(catalogue_, controls_, client_);
    browser_ = new TechBrowser(catalogue_, controls_, client_);
    cmdFastestTechTeam = SearchButton(QString(), client_);
    cmdSecondFastestTechTeam = SearchButton(tr("Find Second Fastest Tech Team"), client_);
    cmdThirdFastestTechTeam = SearchButton(tr("Find Third Fastest Tech Team"), client_);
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
    commands_->openGameFolder = [this](const QString& folder) { return SwitchGameFolder(folder); };
    // "Add to Plan" and "Copy Result" need a result, like "Match Research
    // Finished Date".
    for (auto signal : {&frmMain::resultRecalculated, &frmMain::gameLoaded}) {
        connect(this, signal, commands_, [this] { commands_->SetResultShown(lastResultDays_ > 0); });
    }
    ApplyKeyboardUse(*this);

    // The status bar, below the client area, says what silent commands did;
    // its permanent field names the open game folder. The window may grow
    // and be maximised; its default size is its smallest: menu bar, client
    // area and status bar together.
    statusBar()->setSizeGripEnabled(false);
    sbGameFolder_ = new QLabel(statusBar());
    sbGameFolder_->setObjectName(QStringLiteral("sbGameFolder"));
    statusBar()->addPermanentWidget(sbGameFolder_);
    resize(minimumSizeHint());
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
    connect(modifiers_, &ModifiersPanel::edited, this, &frmMain::RecordModifierEdit);
    connect(browser_, &TechBrowser::categoryChosen, this, &frmMain::OnCategoryChosen);
    connect(browser_, &TechBrowser::categoryBackgroundChosen, detail_, &TechDetailPanel::SetCategoryBackground);
    connect(browser_, &TechBrowser::techChosen, this, &frmMain::OnTechChosen);
    connect(browser_, &TechBrowser::techMenuRequested, this, &frmMain::techMenuRequested);
}

void frmMain::ShowStatus(const QString& text) { statusBar()->showMessage(text); }

// A secondary window shown for the first time in a session goes where it
// was left.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) ApplyWindowLayout(*this);
    if (event->type() == QEvent::Show && restoresPlaces_) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && w->parentWidget() == this && !placedWindows_.contains(w)) {
            for (const SecondaryWindow& kind : kSecondaryWindows) {
                if (w->objectName() != QLatin1String(kind.objectName)) continue;
                placedWindows_.insert(w);
                RestorePlace(*w, savedAtStartup_.Get(kind.place));
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every window made over this one is watched for its first showing.
bool frmMain::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        // The secondary windows are made as windows (Qt::Window) over this one.
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child && child->isWindow()) child->installEventFilter(this);
    }
    return QMainWindow::event(event);
}

void frmMain::RestoreWindowPlace() {
    restoresPlaces_ = true;
    RestorePlace(*this, savedAtStartup_.Get(Saved::MainWindow));
}

void frmMain::ReopenSecondaryWindows() {
    const QStringList open = savedAtStartup_.Get(Saved::OpenWindows).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (open.contains(QLatin1String("Compare"))) CompareWindowOf(*session_)->show();
    if (open.contains(QLatin1String("Plan"))) commands_->planWindow()->show();
    if (open.contains(QLatin1String("Schedule"))) ScheduleWindowOf(*session_, store_)->show();
    if (!open.isEmpty()) activateWindow();
}

std::vector<std::pair<QString, QWidget*>> frmMain::OpenSecondaryWindows() const {
    std::vector<std::pair<QString, QWidget*>> open;
    for (const SecondaryWindow& kind : kSecondaryWindows) {
        auto* w = findChild<QWidget*>(QLatin1String(kind.objectName), Qt::FindDirectChildrenOnly);
        if (w && w->isVisible()) open.emplace_back(QLatin1String(kind.dumpName), w);
    }
    return open;
}

QString frmMain::StatusText() const { return statusBar()->currentMessage(); }

bool frmMain::Form_Load(platform::GameFolderLocator& locator, const QString& gameFolderOverride, QString* problem) {
    const platform::SavedChoices saved = platform::ReadSavedChoices(store_);
    // The "Research" value holds the selection of the folder last closed:
    // a folder without a selection of its own takes it only when it is that
    // folder (or none is known).
    const QString savedPath = store_.ReadGamePath();
    for (;;) {
        const QString folder = locator.Locate(store_, gameFolderOverride, problem);
        if (folder.isEmpty()) return false;
        Catalogue read = ReadCatalogueOf(folder);
        const QString refused = CatalogueProblem(read, folder);
        if (refused.isEmpty()) {
            const bool sameFolder = savedPath.isEmpty() || FolderPath(savedPath) == FolderPath(folder);
            RunStartup(folder, std::move(read), saved,
                       sameFolder ? std::nullopt : std::optional<QStringList>(QStringList()));
            return true;
        }
        if (problem) *problem = refused;
        // From the command line: the program ends with the reason. Else the
        // user is asked for another folder.
        if (!gameFolderOverride.isEmpty()) return false;
        // A refused folder the picker chose is not kept as the game folder.
        if (FolderPath(store_.ReadGamePath()) == FolderPath(folder) && FolderPath(savedPath) != FolderPath(folder)) {
            if (savedPath.isEmpty()) {
                store_.DeleteGamePath();
            } else {
                store_.WriteGamePath(savedPath);
            }
            store_.Flush();
        }
        locator.Refuse(refused);
    }
}

QString frmMain::SwitchGameFolder(const QString& folder) {
    Catalogue read = ReadCatalogueOf(folder);
    const QString refused = CatalogueProblem(read, folder);
    if (!refused.isEmpty()) return refused;
    // The folder left keeps what was typed and selected in it; the choices
    // made so far come back wherever the other folder has them, and the
    // research entries of the same name stay selected.
    const platform::SavedChoices current = CurrentChoices();
    platform::WriteFolderChoices(store_, current);
    RunStartup(folder, std::move(read), current, modifiers_->SelectedResearchTexts());
    return QString();
}

Catalogue frmMain::ReadCatalogueOf(const QString& folder) {
    std::optional<vra::Catalogue> readAhead = readAhead_ ? readAhead_(folder) : std::nullopt;
    return readAhead ? std::move(*readAhead) : vra::LoadCatalogue(platform::GameFolderOf(folder));
}

// The start-up fills the window from the game folder. The order matters: the
// lists are filled before the saved choices that select in them, the
// catalogue is read before anything shows its texts, and the research
// constants keep the values shown where misc.txt has none. Filling runs the
// controls' handlers at once; Busy keeps the expensive ones (recalculation,
// team-list refill, category click) quiet until everything is in place, and
// the saved category, team and technology are restored after it, so that
// restoring them computes the first result.
void frmMain::RunStartup(const QString& folder, Catalogue&& read, platform::SavedChoices saved,
                         const std::optional<QStringList>& carriedEntries) {
    platform::ReadFolderChoices(store_, FolderPath(folder), saved);
    savedAtStartup_ = saved;
    emit gameUnloading();
    // The last folder's messages go with it.
    statusBar()->clearMessage();
    statusBar()->setToolTip(QString());
    {
        const BusyScope busy(*this);
        ClearForStartup();
        ApplySavedChoicesEarly(saved);
        FillStartDateLists(saved);
        TakeGameFolder(folder, std::move(read));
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
        FillResearchEntries(saved, carriedEntries);
        modifiers_->RestoreTypedTexts(saved);
    }
    {
        const UserChange restoring(*this);
        RestoreCategory(saved);
        RefillTeamList();
        RestoreTeam(saved);
        RestoreTech(saved);
    }
    // The history is the session's with one game: the edits of another
    // folder's lists do not apply to this one.
    history_->clear();
    modifiers_->StartEditsFromHere();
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
    ShowNoResultReason(QString());
    SetCommandButtonsEnabled(false);
    emit teamListChanged();
}

void frmMain::FillStartDateLists(const platform::SavedChoices& saved) { startDate_->FillHourAndDayLists(saved); }

// settings.cfg, the localisation and the catalogue, read before the start-up
// (ReadCatalogueOf); the status bar names the folder.
void frmMain::TakeGameFolder(const QString& folder, Catalogue&& read) {
    catalogue_ = std::move(read);
    folder_ = FolderPath(folder);
    sbGameFolder_->setText(QFileInfo(folder_).fileName().isEmpty() ? folder_ : QFileInfo(folder_).fileName());
    sbGameFolder_->setToolTip(QDir::toNativeSeparators(folder_));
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

void frmMain::FillResearchEntries(const platform::SavedChoices& saved,
                                  const std::optional<QStringList>& carriedEntries) {
    modifiers_->RestoreResearchEntries(saved, carriedEntries);
}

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

QString frmMain::LanguageChoice() const {
    const QString saved = savedAtStartup_.Get(Saved::Language);
    return languageChoice_.value_or(saved.isEmpty() ? platform::kSystemLanguage : saved);  // "Language=" as well
}

platform::SavedChoices frmMain::CurrentChoices() const {
    platform::SavedChoices c;
    c.Set(Saved::Language, LanguageChoice());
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
    // The places of the windows and which were open, as the session left
    // them; what this run did not show keeps what it read.
    c.folder = folder_;
    c.Set(Saved::MainWindow, restoresPlaces_ ? PlaceText(*this) : savedAtStartup_.Get(Saved::MainWindow));
    QStringList open;
    for (const SecondaryWindow& kind : kSecondaryWindows) {
        auto* w = findChild<QWidget*>(QLatin1String(kind.objectName), Qt::FindDirectChildrenOnly);
        const bool placed = w && placedWindows_.contains(w);
        c.Set(kind.place, placed ? PlaceText(*w) : savedAtStartup_.Get(kind.place));
        if (w && w->isVisible()) open << QLatin1String(kind.openWord);
    }
    c.Set(Saved::OpenWindows, restoresPlaces_ ? (open.isEmpty() ? QStringLiteral("none") : open.join(QLatin1Char(',')))
                                              : savedAtStartup_.Get(Saved::OpenWindows));
    return c;
}

bool frmMain::Form_Unload() {
    if (unloaded_) return true;
    unloaded_ = true;
    QString problem;
    if (platform::WriteSavedChoices(store_, CurrentChoices(), &problem)) return true;
    //: %1 says why, with the settings file's path ("the disk is full (/home/...)").
    if (reportSaveProblem) reportSaveProblem(tr("Your choices could not be saved: %1").arg(problem));
    return false;
}

void frmMain::TellFileProblems() {
    QStringList lines;
    for (const vra::FileProblem& problem : catalogue_.Problems) {
        if (toldProblems_.contains(problem.path)) continue;
        toldProblems_.insert(problem.path);
        // The log line on standard error is the command-line tool's, for scripts.
        std::fprintf(stderr, "research-assistant: note: %s\n", vra::DescribeFileProblem(problem).c_str());
        lines << CoreWording::FileProblemSentence(problem);
    }
    if (lines.isEmpty()) return;
    //: %1 is the first problem with a game file; %n the number of further files.
    ShowStatus(lines.size() == 1
                   ? lines.first()
                   : tr("%1 (and %n more game files)", nullptr, static_cast<int>(lines.size() - 1)).arg(lines.first()));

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

// A scenario or saved game chosen by the user moves the start date: an edit.
void frmMain::OnStartEntryChosen(int position) {
    const UserChange change(*this);
    const bool edit = !busy_ && position >= 0;
    const DateState before = edit ? CurrentDateState(startDate_->PreviousStartEntry()) : DateState{};
    startDate_->ChooseStartEntry(position);
    if (edit) RecordDateEdit(tr("Choose %1").arg(startDate_->StartEntryText(position)), before, false);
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
    const vra::RecalcInputs inputs = CurrentInputs();
    const vra::RecalcResult r = vra::ComputeFinish(catalogue_, inputs);
    lastResultDays_ = r.lastResultDays;
    lastResult_ = r;
    detail_->SetResultText(r.finish ? CoreWording::ResultLine(*r.finish, r.lastResultDays, MonthNamesShown())
                                    : QString());
    const std::optional<vra::Withdrawal> why =
        vra::NoResultWithdrawal(catalogue_, inputs, static_cast<int>(team_->ListedTeamPositions().size()), r);
    ShowNoResultReason(why ? CoreWording::WithdrawalSentence(*why) : QString());
    SetCommandButtonsEnabled(r.buttonsEnabled);
    emit resultRecalculated();
}

void frmMain::ShowNoResultReason(const QString& reason) {
    detail_->SetNoResultReason(reason);
    if (!reason.isEmpty() && reason != noResultReason_) {
        ShowStatus(reason);
    } else if (reason.isEmpty() && !noResultReason_.isEmpty() && StatusText() == noResultReason_) {
        statusBar()->clearMessage();
    }
    noResultReason_ = reason;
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
    if (lastResultDays_ <= 0 || !lastResult_.finish) return QString();
    //: %1 is a research team, %2 a technology, %3 the start date, %4 the result line ("Finished on ...").
    return tr("%1, %2, starting %3: %4")
        .arg(SelectedTeamName(), TechShownName(), StartDateText(),
             CoreWording::ResultLine(*lastResult_.finish, lastResultDays_, MonthNamesShown()));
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
    const vra::RecalcInputs inputs = CurrentInputs();
    const vra::FastestTeamSearch search = vra::SearchFastestTeam(catalogue_, inputs, listed, rank);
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
        const int days = search.outcome.rankDays.value_or(lastResultDays_);
        QString text;
        if (alreadySelected) {
            text = rank == 1   ? tr("%1 is already selected: the fastest tech team (%n days).", nullptr, days)
                   : rank == 2 ? tr("%1 is already selected: the second fastest tech team (%n days).", nullptr, days)
                               : tr("%1 is already selected: the third fastest tech team (%n days).", nullptr, days);
        } else {
            text = rank == 1   ? tr("Selected %1: the fastest tech team (%n days).", nullptr, days)
                   : rank == 2 ? tr("Selected %1: the second fastest tech team (%n days).", nullptr, days)
                               : tr("Selected %1: the third fastest tech team (%n days).", nullptr, days);
        }
        ShowStatus(text.arg(teamName));
    }
    QApplication::restoreOverrideCursor();
    if (search.performed && search.outcome.message != vra::FastestTeamMessage::None && showInformation) {
        QStringList names;
        for (int position : listed) {
            const vra::TechTeam* team = catalogue_.FindTeamAt(position);
            names << (team ? FromGame(team->Name) : QString());
        }
        showInformation(CoreWording::FastestTeamMessageText(
            search.outcome, names, FromGame(catalogue_.TechAt(inputs.techPosition).Name), MonthNamesShown()));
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
        ShowStatus(tr("Nothing was added to the plan."));
        return;
    }
    //: %1 is a technology, %2 a research team, %3 a date of the game calendar.
    ShowStatus(tr("Added %1 by %2 to the plan. The start date moved to %3, where the plan ends.")
                   .arg(techName, teamName, StartDateText()));
}

void frmMain::MatchFinishDate() {
    const UserChange change(*this);
    const DateState before = CurrentDateState(startDate_->ShownStartEntry());
    {
        const BusyScope busy(*this);
        const StartDateSelection date = startDate_->StartDate();
        const vra::MatchedStart m =
            vra::MatchFinishDate(date.dayPosition, date.monthPosition, ToGame(date.yearText), lastResultDays_);
        if (m.pastYearLimit) {
            ShowStatus(
                tr("The research finishes after the year 999999, the last year the calculation takes: "
                   "the start date stays."));
            return;
        }
        startDate_->SetStartDate(m.dayPosition, m.monthPosition, FromGame(m.yearText));
    }
    Recalculate();
    RecordDateEdit(tr("Match Research Finished Date"), before, true);
}

// --- the undo history ---

void frmMain::FinishPendingEdits() { modifiers_->FinishEdit(); }

void frmMain::Undo() {
    FinishPendingEdits();
    history_->undo();
}

void frmMain::Redo() {
    FinishPendingEdits();
    history_->redo();
}

frmMain::DateState frmMain::CurrentDateState(int startEntry) const {
    const int team = team_->SelectedTeamPosition();
    return {startDate_->StartDate(), startEntry, team > 0 ? catalogue_.TeamAt(team).Id : 0};
}

void frmMain::RecordDateEdit(const QString& name, const DateState& before, bool quiet) {
    const DateState after = CurrentDateState(startDate_->ShownStartEntry());
    if (after == before) return;
    RecordEdit(*history_, name,
               [this, before, after, quiet](bool forward) { RestoreDateState(forward ? after : before, quiet); });
}

void frmMain::RestoreDateState(const DateState& state, bool quiet) {
    const UserChange change(*this);
    if (quiet) {
        const BusyScope busy(*this);
        startDate_->SetStartDate(state.date);
    } else {
        startDate_->SetStartDate(state.date);
    }
    startDate_->ShowStartEntry(state.startEntry);
    if (state.teamId > 0 && CurrentDateState(state.startEntry).teamId != state.teamId) SelectTeamById(state.teamId);
    Recalculate();
}

void frmMain::RecordModifierEdit(const QString& name, const ModifierEdit& edit) {
    if (busy_) return;
    RecordEdit(*history_, name, [this, edit](bool forward) {
        const UserChange change(*this);
        modifiers_->ApplyEdit(edit, forward);
    });
}

}  // namespace vra::ui
