// Loading the game's bitmaps into picture controls.
#pragma once

#include <string>

class QLabel;

namespace vra {
class GameFolder;
}

namespace vra::ui {

// Relative path of a team's picture; empty when the name is not a plain file
// name (a name with a path in it never reaches outside the pictures folder).
std::string TeamPicturePath(const std::string& picture);

// Shows the picture file `relative` of the game folder in the label; when it
// does not exist, the file `fallbackRelative`; when neither exists, or the file
// cannot be read as a picture, the label keeps what it shows. With
// transparentGreen, pure green (0, 255, 0) pixels are not drawn.
// Returns true when a picture was loaded.
bool LoadGamePicture(QLabel* target, const GameFolder& folder, const std::string& relative,
                     const std::string& fallbackRelative, bool transparentGreen);

}  // namespace vra::ui
