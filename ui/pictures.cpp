/*
 * Builds paths to the game's team pictures and loads a game bitmap into a label, falling back to a
 * second file and leaving the label untouched on any failure.
 */
#include "ui/pictures.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

#include "gamedata/game_folder.h"
#include "platform/safe_file.h"
#include "ui/artwork.h"

namespace vra::ui {

std::string TeamPicturePath(const std::string& picture) {
    // Rejecting any slash or backslash, and the names "." and "..", keeps the result inside the
    // pics folder; "abc" gives GFX\Interface\pics\abc.bmp.
    if (picture.empty() || picture.find_first_of("/\\") != std::string::npos || picture == "." || picture == "..") {
        return std::string();
    }
    return "GFX\\Interface\\pics\\" + picture + ".bmp";
}

bool LoadGamePicture(QLabel* target, const GameFolder& folder, const std::string& relative,
                     const std::string& fallbackRelative, bool transparentGreen) {
    std::string chosen;
    if (!relative.empty() && folder.FileExists(relative))
        chosen = relative;
    else if (!fallbackRelative.empty() && folder.FileExists(fallbackRelative))
        chosen = fallbackRelative;
    if (chosen.empty()) return false;
    // The game folder resolves the relative path, and PathFromBytes turns its bytes into a QString
    // path.
    const QString path = platform::PathFromBytes(QByteArray::fromStdString(folder.Resolve(chosen)));
    bool ok = false;
    QPixmap picture;
    if (transparentGreen) {
        picture = LoadTransparentPicture(path, &ok);
    } else {
        picture = LoadPicture(path, &ok);
    }
    // A false load flag and a null pixmap both count as failure, and then the label keeps its
    // picture.
    if (!ok || picture.isNull()) return false;
    target->setPixmap(picture);
    return true;
}

}  // namespace vra::ui
