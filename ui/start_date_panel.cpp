/*
 * Builds the start-date group, with hour, day, month and year choosers, a chooser of scenarios and
 * saved games, a load-at-startup check box and the match-finish button, and registers each control
 * by name. It then turns the controls' changes into signals. The start chooser lists the
 * catalogue's scenarios first and the game folder's saved games after them, so a position below
 * the scenario count is a scenario and any other is that saved game's position plus the count. The
 * list is marked stale by clearing, by loading at startup, by focus changes outside its own list
 * and by a missing saved game, and a stale list is refilled just before it drops down.
 * ChooseStartEntry copies an entry's date into the choosers, while ApplySaved, SaveTo and the Fill
 * methods move the choices to and from the stored settings.
 */
#include "ui/start_date_panel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "research/calendar.h"
#include "ui/core_wording.h"
#include "ui/game_text.h"
#include "ui/key_filters.h"
#include "ui/named_controls.h"

namespace vra::ui {

// Day position 0 is day 1 and hour positions equal the hour, which is how StartDate and the stored
// choices read them.
void FillHourAndDayChoosers(QComboBox* hour, QComboBox* day) {
    for (int h = 0; h <= 23; ++h) hour->addItem(QString::number(h));
    for (int d = 1; d <= kDaysPerMonth; ++d) day->addItem(QString::number(d));
}

// Editable so any year can be typed, but typed text is never added as an item, no completer fills
// it in from the listed years, and keys are limited to digits.
void SetUpYearChooser(QComboBox* year) {
    year->setEditable(true);
    year->setInsertPolicy(QComboBox::NoInsert);
    year->setCompleter(nullptr);
    for (int y = 1936; y <= 1947; ++y) year->addItem(QString::number(y));
    InstallKeyFilter(year, KeyFilterKind::Digits);
}

// Emits before the list opens so that a stale list is refilled in time to be shown.
void ScenarioComboBox::showPopup() {
    emit aboutToDropDown();
    QComboBox::showPopup();
}

StartDatePanel::StartDatePanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client)
    : QObject(client), catalogue_(catalogue) {
    fraStartDate = new QGroupBox(tr("Start Date:"), client);
    QWidget* f = fraStartDate;
    lblHour = new QLabel(f);
    cmbHour = new QComboBox(f);
    lblDay = new QLabel(f);
    cmbDay = new QComboBox(f);
    lblMonth = new QLabel(f);
    cmbMonth = new QComboBox(f);
    lblYear = new QLabel(f);
    cmbYear = new QComboBox(f);
    SetUpYearChooser(cmbYear);
    lblScenarioStart = new QLabel(f);
    cmbScenarioStart = new ScenarioComboBox(f);
    chkLoadRecent = new QCheckBox(tr("Load date from most recent saved game at startup"), f);
    cmdMatchFinish = new QPushButton(f);

    controls.Register(QStringLiteral("fraStartDate"), fraStartDate);
    controls.Register(QStringLiteral("lblHour"), lblHour);
    controls.Register(QStringLiteral("cmbHour"), cmbHour);
    controls.Register(QStringLiteral("lblDay"), lblDay);
    controls.Register(QStringLiteral("cmbDay"), cmbDay);
    controls.Register(QStringLiteral("lblMonth"), lblMonth);
    controls.Register(QStringLiteral("cmbMonth"), cmbMonth);
    controls.Register(QStringLiteral("lblYear"), lblYear);
    controls.Register(QStringLiteral("cmbYear"), cmbYear);
    controls.Register(QStringLiteral("lblScenarioStart"), lblScenarioStart);
    controls.Register(QStringLiteral("cmbScenarioStart"), cmbScenarioStart);
    controls.Register(QStringLiteral("chkLoadRecent"), chkLoadRecent);
    controls.Register(QStringLiteral("cmdMatchFinish"), cmdMatchFinish);

    for (QComboBox* list : {cmbHour, cmbDay, cmbMonth}) {
        // Any hour, day or month change emits the whole selection; the year is free text and is
        // passed on as typed.
        connect(list, &QComboBox::currentIndexChanged, this, [this](int) { emit dateChanged(StartDate()); });
    }
    connect(cmbYear, &QComboBox::editTextChanged, this, [this](const QString& text) { emit yearChanged(text); });

    // The chooser's Click: a change of selection from code or by the user;
    // a user choosing the entry already chosen counts as well.
    connect(cmbScenarioStart, &QComboBox::currentIndexChanged, this, [this](int position) {
        chooserChanged_ = true;
        previousEntry_ = shownEntry_;
        shownEntry_ = position;
        emit startEntryChosen(position);
    });
    // Qt also emits activated after a user's choice. When currentIndexChanged has already emitted
    // for that choice, the flag stops a second emission. When the user picks the entry already
    // shown, so the index does not change, this is the only emission.
    connect(cmbScenarioStart, &QComboBox::activated, this, [this](int position) {
        if (!chooserChanged_) {
            previousEntry_ = position;
            emit startEntryChosen(position);
        }
        chooserChanged_ = false;
    });
    connect(cmbScenarioStart, &ScenarioComboBox::aboutToDropDown, this, [this] {
        // Cleared so that an index change made from code, which sets the flag without an activated
        // to follow, does not swallow the user's next choice.
        chooserChanged_ = false;
        if (scenarioListStale_) {
            FillStartList();
            scenarioListStale_ = false;
        }
    });
    cmbScenarioStart->installEventFilter(this);
    connect(cmdMatchFinish, &QPushButton::clicked, this, [this] { emit matchFinishClicked(); });
}

bool StartDatePanel::eventFilter(QObject* watched, QEvent* event) {
    // The chooser's own list opening and closing moves the focus to the list
    // and back: that is not the focus leaving the chooser.
    if (watched == cmbScenarioStart && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The chooser's own list is recognised by the popup focus reason or by the active popup
        // being that list's window. Any other focus change marks the list stale so the next
        // drop-down re-reads the saved games, and the event is always passed on.
        const bool ownList = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason ||
                             (QApplication::activePopupWidget() &&
                              QApplication::activePopupWidget() == cmbScenarioStart->view()->window());
        if (!ownList) scenarioListStale_ = true;
    }
    return QObject::eventFilter(watched, event);
}

QString StartDatePanel::YearText() const { return cmbYear->currentText(); }

void StartDatePanel::SetYearText(const QString& text) { cmbYear->setEditText(text); }

void StartDatePanel::ClearLists() {
    // Signals are blocked so that clearing emits no date or entry change; the year text is left as
    // it is.
    for (QComboBox* list : {cmbHour, cmbDay, cmbMonth, static_cast<QComboBox*>(cmbScenarioStart)}) {
        const QSignalBlocker block(list);
        list->clear();
    }
    savedGames_.clear();
    scenarioListStale_ = true;
    shownEntry_ = previousEntry_ = -1;
}

StartDateSelection StartDatePanel::StartDate() const {
    return {cmbHour->currentIndex(), cmbDay->currentIndex(), cmbMonth->currentIndex(), YearText()};
}

void StartDatePanel::SetStartDate(int dayPosition, int monthPosition, const QString& yearText) {
    cmbDay->setCurrentIndex(dayPosition);
    cmbMonth->setCurrentIndex(monthPosition);
    SetYearText(yearText);
}

void StartDatePanel::SetStartDate(const StartDateSelection& date) {
    cmbHour->setCurrentIndex(date.hourPosition);
    SetStartDate(date.dayPosition, date.monthPosition, date.yearText);
}

int StartDatePanel::ShownStartEntry() const { return cmbScenarioStart->currentIndex(); }

// A position past the end shows no entry; with signals blocked, no startEntryChosen is emitted and
// no date is copied.
void StartDatePanel::ShowStartEntry(int position) {
    const QSignalBlocker block(cmbScenarioStart);
    cmbScenarioStart->setCurrentIndex(position < cmbScenarioStart->count() ? position : -1);
    shownEntry_ = cmbScenarioStart->currentIndex();
}

QString StartDatePanel::StartEntryText(int position) const { return cmbScenarioStart->itemText(position); }

QString StartDatePanel::StartDateText() const {
    return CoreWording::Date(cmbMonth->currentText(), cmbDay->currentText(), YearText());
}

QStringList StartDatePanel::MonthNames() const {
    QStringList names;
    for (int i = 0; i < cmbMonth->count(); ++i) names << cmbMonth->itemText(i);
    return names;
}

void StartDatePanel::ApplySaved(const platform::SavedChoices& saved) {
    using platform::Saved;
    SetYearText(QString::fromStdString(vra::ShortestDecimal(saved.Real(Saved::Year))));
    // The stored number is clamped to 0..1, so 5 checks the box and -3 leaves it clear.
    chkLoadRecent->setChecked(vra::Clamp(saved.Number(Saved::LoadMostRecentSavegame), 0, 1) == 1);
}

void StartDatePanel::SaveTo(platform::SavedChoices& saved) const {
    using platform::Saved;
    // Positions are stored, not values, to match what FillHourAndDayLists and FillMonthList read
    // back; the year is stored as typed.
    saved.Set(Saved::Hour, QString::number(cmbHour->currentIndex()));
    saved.Set(Saved::Day, QString::number(cmbDay->currentIndex()));
    saved.Set(Saved::Month, QString::number(cmbMonth->currentIndex()));
    saved.Set(Saved::Year, YearText());
    saved.Set(Saved::LoadMostRecentSavegame, chkLoadRecent->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void StartDatePanel::FillHourAndDayLists(const platform::SavedChoices& saved) {
    FillHourAndDayChoosers(cmbHour, cmbDay);
    cmbHour->setCurrentIndex(vra::Clamp(saved.Number(platform::Saved::Hour), 0, 23));
    // Out-of-range stored positions are clamped: a stored day of 45 selects position 29, the
    // thirtieth day.
    cmbDay->setCurrentIndex(vra::Clamp(saved.Number(platform::Saved::Day), 0, 29));
}

void StartDatePanel::FillMonthList(const platform::SavedChoices& saved) {
    for (const std::string& name : vra::MonthNames(catalogue_.Localisation)) cmbMonth->addItem(FromGame(name));
    cmbMonth->setCurrentIndex(vra::Clamp(saved.Number(platform::Saved::Month), 0, 11));
}

// Marks the list stale even when the box is clear. When the box is checked, the list is filled and
// position scenarioCount, the first saved game listed, is selected. Signals are not blocked here,
// so the chooser's handler emits startEntryChosen if the position changed.
void StartDatePanel::LoadMostRecentStartDate() {
    scenarioListStale_ = true;
    if (!chkLoadRecent->isChecked()) return;
    FillStartList();
    if (!savedGames_.empty()) cmbScenarioStart->setCurrentIndex(static_cast<int>(catalogue_.Scenarios.size()));
}

void StartDatePanel::SetMatchEnabled(bool enabled) { cmdMatchFinish->setEnabled(enabled); }

QWidget* StartDatePanel::Frame() const { return fraStartDate; }

void StartDatePanel::FillStartList() {
    const auto& cat = catalogue_;
    const int scenarioCount = static_cast<int>(cat.Scenarios.size());
    // The entry chosen before stays shown when it is listed again, without
    // its date being copied once more.
    const int chosen = cmbScenarioStart->currentIndex();
    // chosenGame is only read when chosen is a saved game's position. With 3 scenarios and chosen
    // 4, the file of saved game 1 is remembered. If that file is listed again as saved game 0 the
    // chooser shows 3, and if it is gone nothing is shown.
    const size_t chosenGame = static_cast<size_t>(chosen - scenarioCount);
    const bool chosenScenario = chosen >= 0 && chosen < scenarioCount;
    const std::string chosenFile =
        chosen >= scenarioCount && chosenGame < savedGames_.size() ? savedGames_[chosenGame].FileName : std::string();

    const QSignalBlocker block(cmbScenarioStart);
    cmbScenarioStart->clear();
    for (const auto& s : cat.Scenarios) cmbScenarioStart->addItem(FromGame(s.Name));
    savedGames_ = vra::ListSavedGames(cat.Folder);
    for (const auto& g : savedGames_) cmbScenarioStart->addItem(FromGame(g.FileName));
    int shown = chosenScenario ? chosen : -1;
    for (size_t g = 0; shown < 0 && !chosenFile.empty() && g < savedGames_.size(); ++g) {
        if (savedGames_[g].FileName == chosenFile) shown = scenarioCount + static_cast<int>(g);
    }
    cmbScenarioStart->setCurrentIndex(shown);
    shownEntry_ = shown;
}

// Negative positions and saved-game positions past the list do nothing. A saved game is read from
// the game folder's save games, and a missing one marks the list stale so the next drop-down
// re-reads the folder. The entry's hour, day and month are taken as positions, and these setters
// are not blocked, so dateChanged and yearChanged may follow.
void StartDatePanel::ChooseStartEntry(int position) {
    if (position < 0) return;
    const auto& cat = catalogue_;
    const int scenarioCount = static_cast<int>(cat.Scenarios.size());
    vra::ScenarioEntry s;
    if (position < scenarioCount) {
        s = cat.Scenarios[static_cast<size_t>(position)];
    } else {
        const size_t g = static_cast<size_t>(position - scenarioCount);
        if (g >= savedGames_.size()) return;
        bool missing = false;
        s = vra::ReadStartInfo(cat.Folder.Resolve("scenarios\\save games\\" + savedGames_[g].FileName),
                               cat.Localisation, &missing);
        if (missing) scenarioListStale_ = true;
    }
    cmbHour->setCurrentIndex(s.Hour);
    cmbDay->setCurrentIndex(s.Day);
    cmbMonth->setCurrentIndex(s.Month);
    SetYearText(QString::number(s.Year));
}

}  // namespace vra::ui
