// Helpers of the window tests: a private configuration folder, a prepared
// settings store, fixture game folders, and a main window started on them.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/settingsstore.h"
#include "ui/frmMain.h"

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
    std::unique_ptr<app::SettingsStore> store;
    std::unique_ptr<ui::frmMain> window;
    QStringList messages;  // information messages shown
    ui::frmMain* operator->() const { return window.get(); }
    ui::frmMain& operator*() const { return *window; }
};
std::unique_ptr<StartedWindow> StartWindow(const TempHome& home, const QString& gameFolder);

// Closes the window as the user would (writes the store).
void CloseWindow(StartedWindow& started);

}  // namespace vra::test
