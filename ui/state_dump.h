// A JSON account of every named control of the main window, for checks and
// documentation: class, place in the client area, visibility, text, items.
#pragma once

#include <QJsonObject>
#include <QString>

namespace vra::ui {

class frmMain;

QJsonObject DumpWindowState(const frmMain& window);
// Writes the dump to a file; false when it cannot be written.
bool WriteWindowState(const frmMain& window, const QString& path, QString* problem = nullptr);

}  // namespace vra::ui
