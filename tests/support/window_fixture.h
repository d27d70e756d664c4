// Helpers of the window tests: a private configuration folder, a prepared
// settings store, fixture game folders, and a main window started on them.
#pragma once

#include <QByteArray>
#include <QListWidget>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/catalogue_prefetch.h"
#include "game_date_text.h"
#include "platform/saved_choices.h"
#include "platform/settings_store.h"
#include "program_runner.h"
#include "ui/main_window.h"

namespace vra {

// A game date in a failed QCOMPARE.
inline char* toString(const GameDate& d) { return QTest::toString(GameDateText(d).c_str()); }

}  // namespace vra

namespace vra::test {

// The one temporary home of the window tests: points HOME at a fresh folder
// and XDG_CONFIG_HOME at its "config" folder for the test program, so the
// store is path()/config/valdmark2-research-assistant/settings.ini.
class TempHome {
public:
    TempHome();
    QString path() const { return dir_.path(); }
    // A path inside the home ("mnt/SteamLibrary").
    QString filePath(const QString& relative) const { return dir_.filePath(relative); }
    QString settingsPath() const;
    // Removes the settings file (a fresh store).
    void ResetStore() const;
    // Writes saved values into the file, as another tool would.
    void PrepareStore(std::initializer_list<std::pair<platform::Saved, QString>> values) const;
    // Writes values of the program's key by their names (values the window
    // keeps outside the saved choices, such as the schedule's).
    void PrepareStore(const QMap<QString, QString>& values) const;
    // Reads a saved value from the file, as another tool would.
    QString StoredValue(platform::Saved value) const;
    // Reads a value of the program's key by its name (the schedule's).
    QString StoredValue(const QString& valueName) const;

private:
    QTemporaryDir dir_;
};

using platform::NameOf;
using platform::Saved;
using testing::StoreKey;

QString SampleGame();

// The one file writer of the window tests: writes bytes as given (a text
// file's Windows-1252 bytes), creating its folders and replacing what was
// there; false when it cannot be written in full.
bool WriteFile(const QString& path, const QByteArray& bytes);
// Lines joined with CR LF (the game's own line ends).
QByteArray CrLf(std::initializer_list<const char*> lines);

// A store (at the settings file of the home in use) and a main window that
// has run its start-up on a game folder given like --game-folder (so "path"
// is not written).
struct StartedWindow {
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<ui::frmMain> window;
    QStringList messages;  // information messages shown
    ui::frmMain* operator->() const { return window.get(); }
    ui::frmMain& operator*() const { return *window; }
};
struct WindowOptions {
    // Written to the store before the start-up, when given.
    const platform::SavedChoices* choices = nullptr;
    // Files read ahead for the start-up, when given.
    app::CataloguePrefetch* prefetch = nullptr;
    // Whether closing the window writes the store.
    bool savesOnClose = true;
};
// The one way the tests start a main window; nothing when the start-up
// failed (the user chose to quit).
std::unique_ptr<StartedWindow> StartWindow(const QString& gameFolder, const WindowOptions& options = {});
// The store of `home` made fresh with the sample game's worked example
// chosen (1938, team 101, infantry, technology 5030), and a window started
// on the sample game with it.
std::unique_ptr<StartedWindow> StartWorkedExample(const TempHome& home);

// A control of the window by the name scripts and the dump know it by
// ("lstTechTeams"), through the window's named-control registry; the test
// program stops with a word when there is none of that name and class.
template <class Widget = QWidget>
Widget* Control(const ui::frmMain& window, const QString& name) {
    Widget* control = window.control<Widget>(name);
    if (!control) qFatal("no control \"%s\" of that class", qPrintable(name));
    return control;
}
// One control of a row of five, by its 0-based index ("imgSpecialties(1)"
// for index 0).
template <class Widget = QWidget>
Widget* Control(const ui::frmMain& window, const QString& name, int index) {
    return Control<Widget>(window, QStringLiteral("%1(%2)").arg(name).arg(index + 1));
}

// Selects, as a user's click would, the team or the technology of that name
// (the technology within the category at that position).
void SelectTeam(ui::frmMain& window, const QString& name);
void SelectTech(ui::frmMain& window, int category, const QString& name);

// The texts of a list's rows, top to bottom.
QStringList ListTexts(const QListWidget* list);

// The widget with the keyboard focus: where a person's keys go.
QWidget* Focus();
// A left click where a person would click: on the widget under that point of
// the control (the line edit of an editable combo box, a list's viewport), a
// third of the way in when no point is given.
void Click(QWidget* control, QPoint at = QPoint(-1, -1), Qt::KeyboardModifiers modifiers = {});
// A click on a list's entry.
void ClickRow(QListWidget* list, int row);

// Closes the window as the user would (writes the store).
void CloseWindow(StartedWindow& started);

// Copies a folder with everything in it; false when a file cannot be copied.
bool CopyFolder(const QString& from, const QString& to);

// The sample game's worked example: GER, team 101, infantry, technology
// 5030, start 1 January 1938 (188 days).
platform::SavedChoices WorkedChoices();

}  // namespace vra::test
