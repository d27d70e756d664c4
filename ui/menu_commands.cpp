/*
 * Carries out the folder and plan commands behind the menus. BrowseAndOpen and every recent-folder
 * action lead to OpenGameFolder, which checks the folder, asks the window through openGameFolder
 * to read it, then records folders in the settings store and rebuilds the recent-folder menu. The
 * constructor gives browseForFolder and showWarning dialog-based defaults that callers may
 * replace. The plan window comes from the factory passed in and is made only on first use.
 */
#include "ui/menu_commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>

#include "platform/game_folder_locator.h"
#include "platform/recent_folders.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "ui/folder_picker.h"
#include "ui/plan_window.h"

namespace vra::ui {

// Parented to the window, so Qt deletes these commands together with it.
MenuCommands::MenuCommands(const Catalogue& catalogue, platform::SettingsStore& store, QWidget* window,
                           std::function<PlanWindow*()> createPlanWindow)
    : QObject(window),
      catalogue_(catalogue),
      store_(store),
      window_(window),
      createPlanWindow_(std::move(createPlanWindow)) {
    browseForFolder = [this] {
        // The picker starts at the folder open now.
        return platform::BrowseForFolder(window_, tr("Select the Valdmark II folder:"), CurrentFolder());
    };
    showWarning = [this](const QString& text) {
        QMessageBox::warning(window_, QStringLiteral("Valdmark II Research Assistant"), text);
    };
}

void MenuCommands::BrowseAndOpen() {
    // A missing browser is treated like a cancelled dialog.
    const QString folder = browseForFolder ? browseForFolder() : QString();
    if (!folder.isEmpty()) OpenGameFolder(folder);
}

QString MenuCommands::CurrentFolder() const {
    const std::string& root = catalogue_.Folder.Root();
    return root.empty() ? QString()
                        : platform::WithoutSeparator(platform::PathFromBytes(QByteArray::fromStdString(root)));
}

void MenuCommands::FillRecentFolders() {
    // Nothing to fill until the menu bar has set the menu.
    if (!mnuRecentFolders) return;
    mnuRecentFolders->clear();
    const QStringList folders = platform::ReadRecentFolders(store_);
    // Both sides are cleaned so that spelling differences such as a trailing separator do not stop
    // the current folder from being checked.
    const QString current = QDir::cleanPath(CurrentFolder());
    int n = 0;
    for (const QString& folder : folders) {
        ++n;
        QString text = QDir::toNativeSeparators(folder);
        // A literal "&" in a path is doubled so it is shown rather than taken as an access key.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only the first nine entries get the access keys &1 to &9.
        if (n < 10) text = QStringLiteral("&%1 ").arg(n) + text;
        QAction* a = mnuRecentFolders->addAction(text);
        a->setData(folder);
        a->setCheckable(true);
        a->setChecked(QDir::cleanPath(folder) == current);
        // The folder is captured by value, so each action opens its own path after the loop ends.
        connect(a, &QAction::triggered, this, [this, folder] { OpenGameFolder(folder); });
    }
    if (folders.isEmpty()) mnuRecentFolders->addAction(tr("(none)"))->setEnabled(false);
}

bool MenuCommands::OpenGameFolder(const QString& chosen) {
    // The folder is checked and stored without a trailing separator; the window receives it with
    // one.
    const QString folder = platform::WithoutSeparator(chosen);
    const QString problem = platform::GameFolderProblem(folder);
    if (!problem.isEmpty()) {
        if (showWarning) showWarning(problem);
        return false;
    }
    // The folder left stays one click away.
    const QString previous = CurrentFolder();
    // With no handler set, the folder counts as accepted.
    const QString refused = openGameFolder ? openGameFolder(platform::WithSeparator(folder)) : QString();
    if (!refused.isEmpty()) {
        if (showWarning) showWarning(refused);
        return false;
    }
    if (!previous.isEmpty()) platform::RememberRecentFolder(store_, previous);
    if (platform::IsTextPath(folder)) store_.WriteGamePath(folder);
    // The new folder is remembered after the previous one, so it is the latest entry.
    platform::RememberRecentFolder(store_, folder);
    store_.Flush();
    FillRecentFolders();
    return true;
}

void MenuCommands::SetResultShown(bool shown) {
    // Actions not yet created are skipped.
    for (QAction* action : {actAddToPlan, actCopyResult}) {
        if (action) action->setEnabled(shown);
    }
}

PlanWindow* MenuCommands::planWindow() {
    if (!plan_) plan_ = createPlanWindow_();
    return plan_;
}

void MenuCommands::ShowPlan() {
    PlanWindow* w = planWindow();
    // Raising and activating brings an already open plan window to the front as well.
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace vra::ui
