// The folder picker shown when the game folder cannot be found.
#pragma once

#include <QString>

class QWidget;

namespace vra::platform {

// Shows a folder picker owned by `owner` with the given title, starting at
// `startFolder` (the home folder when it is empty or gone); the chosen
// folder's full path (no separator at the end), or empty when cancelled.
QString BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder = QString());

// Tells the user why no game folder can be used and asks whether to choose
// one again (true) or to quit (false).
bool AskChooseFolderAgain(QWidget* owner, const QString& message);

}  // namespace vra::platform
