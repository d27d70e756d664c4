// The window's own pictures, drawn by the program itself, and the loading of
// the game's bitmaps.
//
// - The component-type icons (`imlIcons`): two 24 x 24 icons for each of the
//   33 research specialties, under the keys type + "1" (plain: a white
//   symbol on a blue or red-brown rounded square with a dark frame) and
//   type + "2" (the same with a pure green frame two pixels wide, marking a
//   specialty the shown technology needs).
// - The fixed backgrounds of the detail panel (`imgTechBackground`, 393 x 305,
//   shown stretched) and of the team panel (`imgTechTeamBackground`, 274 x 121).
//
// Everything is drawn once, on first use, and kept until the application
// object goes away. A QGuiApplication must exist before any of these is used.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace vra::ui {

// The 33 component types, in the order the icon set holds them.
const std::array<std::string_view, 33>& ComponentTypeNames();

// The icon under `key` ("artillery1", "rocketry2", ...), or nullptr when the
// set has no such key. Keys are exact: "Artillery1", "artillery", "" and any
// type outside the 33 give nullptr, so the caller shows no icon.
const QPixmap* ComponentIcon(const std::string& key);

// Size of the pictures below.
inline constexpr int kTechBackgroundWidth = 393;
inline constexpr int kTechBackgroundHeight = 305;
inline constexpr int kTeamBackgroundWidth = 274;
inline constexpr int kTeamBackgroundHeight = 121;

// Dark green textured picture with a thin light frame, behind the detail panel.
QPixmap TechBackgroundPicture();
// Picture behind the team panel: a frame for the team's portrait and five
// slots for the specialty icons.
QPixmap TeamBackgroundPicture();

// Text drawn on the team panel's picture (the team's name and skill): dark
// brown on its beige, whatever the desktop's colours.
inline const QColor kTeamPanelTextColour{40, 32, 18};

// Red text of a table (a team that never finishes, a step whose team or
// technology is missing) that reads on the table's base colour, light or dark.
QColor WarningTextColour(const QColor& base);

// The colour that the game's technology pictures and category backgrounds use
// for "nothing here": red 0, green 255, blue 0.
inline constexpr unsigned kTransparentRgb = 0x00FF00;

// Loads a game bitmap with every pure green pixel made transparent. When the
// file is missing or cannot be read as a picture, *ok is false and an empty
// pixmap comes back (the caller keeps the picture it showed before).
QPixmap LoadTransparentPicture(const QString& path, bool* ok);

// Loads a game bitmap as it is (team pictures). *ok as above.
QPixmap LoadPicture(const QString& path, bool* ok);

}  // namespace vra::ui
