// How the program shows itself to the desktop: the application id that names
// its .desktop file (and the Wayland app id), and the window icon drawn by
// desktop/make-icon.py, which the install puts into the hicolor theme.
#pragma once

#include <QString>

namespace vra::app {

inline const QString kDesktopId = QStringLiteral("io.github.valdmark2.ResearchAssistant");

// Sets the desktop file name and, with windowIcon, the icon of every window
// (a run that only renders a screenshot needs none). Call once the
// QApplication exists.
void ApplyDesktopIdentity(bool windowIcon = true);

}  // namespace vra::app
