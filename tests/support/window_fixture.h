// Helpers of the window tests: a private configuration folder, a prepared
// settings store, fixture game folders, and a main window started on them.
#pragma once

#include <QByteArray>
#include <QListWidget>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/catalogue_prefetch.h"
#include "game_date_text.h"
#include "platform/settings_store.h"
#include "ui/main_window.h"

namespace vra {

// A game date in a failed QCOMPARE.
inline char* toString(const GameDate& d) { return QTest::toString(GameDateText(d).c_str()); }

}  // namespace vra

namespace vra::test {

// Points HOME and XDG_CONFIG_HOME at a temporary folder for the test program.
class TempHome {
public:
    TempHome();
    QString path() const { return dir_.path(); }
    QString settingsPath() const;
    // Removes the settings file (a fresh store).
    void ResetStore() const;
    // Writes values of the program's key ("Country" -> "GER").
    void PrepareStore(const QMap<QString, QString>& values) const;
    // Reads a value of the program's key from the file, as another tool would.
    QString StoredValue(const QString& name) const;

private:
    QTemporaryDir dir_;
};

QString SampleGame();

// Writes a file under root (folders created); text is written as given.
void WriteFile(const QString& root, const QString& relative, const QByteArray& content);
// Lines joined with CR LF (the game's own line ends).
QByteArray CrLf(std::initializer_list<const char*> lines);

// A window started on a game folder with the store of `home`.
struct StartedWindow {
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<ui::frmMain> window;
    QStringList messages;  // information messages shown
    ui::frmMain* operator->() const { return window.get(); }
    ui::frmMain& operator*() const { return *window; }
};
std::unique_ptr<StartedWindow> StartWindow(const TempHome& home, const QString& gameFolder);
// The store of `home` made fresh with the sample game's worked example
// chosen (1938, team 101, infantry, technology 5030), and a window started
// on the sample game with it.
std::unique_ptr<StartedWindow> StartWorkedExample(const TempHome& home);

// Selects, as a user's click would, the team or the technology of that name
// (the technology within the category at that position).
void SelectTeam(ui::frmMain& window, const QString& name);
void SelectTech(ui::frmMain& window, int category, const QString& name);

// The texts of a list's rows, top to bottom.
QStringList ListTexts(const QListWidget* list);

// Closes the window as the user would (writes the store).
void CloseWindow(StartedWindow& started);

// Points HOME and XDG_CONFIG_HOME at fresh folders inside `root` (call
// before creating a store).
void UseFreshHome(const QTemporaryDir& root);

// Copies a folder with everything in it; false when a file cannot be copied.
bool CopyFolder(const QString& from, const QString& to);

// Writes a text file (Windows-1252 bytes as given), creating its folders.
bool WriteFile(const QString& path, const QByteArray& bytes);

// A store and a main window that has run its start-up on `folder` (given
// like --game-folder, so "path" is not written), with files read ahead by
// `prefetch` when given. Closing does not save.
struct OpenWindow {
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<ui::frmMain> window;
    bool loaded = false;
};
OpenWindow OpenOn(const QString& folder, const platform::SavedChoices* choices = nullptr,
                  app::CataloguePrefetch* prefetch = nullptr);

// The sample game's worked example: GER, team 101, infantry, technology
// 5030, start 1 January 1938 (188 days).
platform::SavedChoices WorkedChoices();

}  // namespace vra::test
