// Where a player's copy of the game may live on Linux beside the Wine prefix:
// the Steam libraries (the two usual Steam folders and every library their
// libraryfolders.vdf lists) and the Proton prefixes inside them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vra::platform {

// The "path" entries of a libraryfolders.vdf text, in file order. Also takes
// the older form in which a library is a numbered entry holding its path.
// A broken or truncated text gives what could be read before the fault.
QStringList LibraryPathsFromVdf(const QByteArray& text);

// The Steam library folders (each holding "steamapps") under the home folder:
// ~/.steam/steam, ~/.local/share/Steam and the libraries their
// libraryfolders.vdf lists; existing ones only, each once. A vdf file over
// kMaxVdfBytes, or one that is no regular file, is not read (with a note on
// standard error).
inline constexpr qint64 kMaxVdfBytes = 16LL * 1024 * 1024;
QStringList SteamLibraries(const QString& home);

// The folder holds "db/tech" and "config" (letter case ignored).
bool HoldsGameFiles(const QString& folder);

// Folders holding the game's files, in the order they are tried: for each
// library its steamapps/common/* folders, then the game folders inside its
// Proton prefixes (steamapps/compatdata/*/pfx/drive_c: "Program Files" and
// "Program Files (x86)" with Brightmoor/Valdmark 2 and Brightmoor/Valdmark II
// first, then any folder one or two levels down from drive_c).
// With most >= 0 the search stops once that many were found.
QStringList SteamGameFolders(const QString& home, int most = -1);

}  // namespace vra::platform
