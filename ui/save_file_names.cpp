#include "ui/save_file_names.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace vra::ui {

namespace {

// The first "*.ext" pattern of a filter ("CSV files (*.csv)" gives "csv"),
// empty for none.
QString FilterExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

QString WithFilterExtension(const QString& path, const QString& filter) {
    const QString extension = FilterExtension(filter);
    if (path.isEmpty() || extension.isEmpty()) return path;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) return path;  // a folder
    // ".csv" alone is a name without an extension; "plan." ends its name with a dot.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < name.size() - 1) return path;
    return path + (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + extension;
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters) {
    QFileDialog dialog(parent, caption, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the filter's extension itself (and asks before
    // replacing the file of that name) where it can.
    dialog.setDefaultSuffix(FilterExtension(filters.section(QStringLiteral(";;"), 0, 0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return WithFilterExtension(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

}  // namespace vra::ui
