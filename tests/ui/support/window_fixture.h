// Helpers for the window tests: a private HOME and configuration folder,
// copies of the sample game folder, and a main window opened on a folder.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/settingsstore.h"
#include "ui/frmMain.h"

namespace vra::testsupport {

// Points HOME and XDG_CONFIG_HOME at fresh folders inside `root` (call
// before creating a store).
void UseFreshHome(const QTemporaryDir& root);

// Copies a folder with everything in it; false when a file cannot be copied.
bool CopyFolder(const QString& from, const QString& to);

// Writes a text file (Windows-1252 bytes as given), creating its folders.
bool WriteFile(const QString& path, const QByteArray& bytes);

// A store and a main window that has run its start-up on `folder` (given
// like --game-folder, so "path" is not written). Closing does not save.
struct OpenWindow {
    std::unique_ptr<app::SettingsStore> store;
    std::unique_ptr<ui::frmMain> window;
    bool loaded = false;
};
OpenWindow OpenOn(const QString& folder, const app::SavedChoices* choices = nullptr);

// The sample game's worked example: GER, team 101, infantry, technology
// 5030, start 1 January 1938 (188 days).
app::SavedChoices WorkedChoices();

}  // namespace vra::testsupport
