/*
 * Wraps Qt's folder dialog and a warning box that asks whether to choose the game folder again or
 * quit.
 */
#include "ui/folder_picker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vra::platform {

QString BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder) {
    // An empty start folder, or one that no longer exists, falls back to the home folder.
    const QString start = !startFolder.isEmpty() && QDir(startFolder).exists() ? startFolder : QDir::homePath();
    QString path = QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

bool AskChooseFolderAgain(QWidget* owner, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Valdmark II Research Assistant"), message,
                    QMessageBox::NoButton, owner);
    QPushButton* choose =
        box.addButton(QCoreApplication::translate("FolderPicker", "Choose Folder..."), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("FolderPicker", "Quit"), QMessageBox::RejectRole);
    box.setDefaultButton(choose);
    box.exec();
    // Any outcome but the Choose Folder button, closing the box included, counts as quitting.
    return box.clickedButton() == choose;
}

}  // namespace vra::platform
