/*
 * Sets the desktop file name and, when windowIcon is true, a window icon assembled from embedded
 * PNGs in seven sizes.
 */
#include "app/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

static void LoadIconResources() { Q_INIT_RESOURCE(icons); }  // the pictures live in this static library

namespace vra::app {

void ApplyDesktopIdentity(bool windowIcon) {
    QGuiApplication::setDesktopFileName(kDesktopId);
    if (!windowIcon) return;
    // Registers the embedded pictures before the ":/icons" paths are read.
    LoadIconResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(icon);
}

}  // namespace vra::app
