// Finding the game's installation folder at start-up.
//
// Order: the folder given on the command line (never stored); the saved
// "path"; the default folders inside the Wine prefix; a copy in a Steam
// library or Proton prefix (steam_libraries.h); finally the folder picker,
// whose choice is stored as "path" at once. A folder counts as the game's
// only when it holds "db" or "config". An empty path is never stored.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "gamedata/game_folder.h"

namespace vra::platform {

class SettingsStore;

// What a folder lacks to be taken as the game's: empty when it holds "db" or
// "config" (letter case ignored); otherwise a sentence for the user.
QString GameFolderProblem(const QString& folder);

// The default installation folders, in the order they are tried.
QStringList DefaultGameFolders();

class GameFolderLocator {
public:
    // Shows the folder picker with the given title; empty when cancelled.
    std::function<QString(const QString& title)> browseForFolder;
    // Tells the user a problem and asks whether to choose a folder again
    // (true) or to quit (false).
    std::function<bool(const QString& message)> askChooseAgain;

    // The game folder, ending in "/", or empty when the user chose to quit.
    // commandLineFolder, when not empty, is used as given (no picker, nothing
    // stored); *problem receives the reason when it is not a game folder.
    // The search (without the picker) runs once per locator: later calls
    // give the folder found then, or go on to the picker.
    QString Locate(SettingsStore& store, const QString& commandLineFolder = QString(), QString* problem = nullptr);

    // The folder found cannot be used (why says why): the next Locate asks
    // for another one, telling why first.
    void Refuse(const QString& why);

private:
    QString Search(SettingsStore& store, QString* pendingMessage);
    bool searched_ = false;
    QString found_;
    QString searchMessage_;
};

// The game folder as the readers name it (the path's bytes as the file
// system has them).
GameFolder GameFolderOf(const QString& folder);

// The folder path ending in "/" (a "\" at the end, as Windows writes it,
// becomes "/").
QString WithSeparator(const QString& path);
// The path without separators ("/" or a Windows "\") at its end.
QString WithoutSeparator(QString path);

}  // namespace vra::platform
