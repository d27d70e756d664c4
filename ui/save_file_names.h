// Names of the files the windows export to: the file dialog's name, with the
// extension of the chosen filter added when the name has none ("myplan" with
// "CSV files (*.csv)" is written as "myplan.csv").
#pragma once

#include <QString>

class QWidget;

namespace vra::ui {

// `path` with the first extension the filter names ("*.csv") added when the
// file name has no extension of its own; as it is for a filter of every file
// ("*") and for an empty path.
QString WithFilterExtension(const QString& path, const QString& filter);

// Asks where to save (starting at `suggested`, offering the ";;"-separated
// `filters`, the first chosen); the name as WithFilterExtension makes it with
// the filter chosen, empty when cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters);

}  // namespace vra::ui
