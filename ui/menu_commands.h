// The commands of the game folder and the research plan behind the main
// window's menus ("Open Game Folder...", "Recent Folders", "Add to Plan",
// "Research Plan..."); the menus and their actions are built with the rest of
// the menu bar (ui/main_menus.cpp).
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "gamedata/catalogue.h"

class QAction;
class QMenu;
class QWidget;

namespace vra::platform {
class SettingsStore;
}

namespace vra::ui {

class PlanWindow;

class MenuCommands : public QObject {
    Q_OBJECT

public:
    // createPlanWindow makes the plan window on first use.
    MenuCommands(const Catalogue& catalogue, platform::SettingsStore& store, QWidget* window,
                 std::function<PlanWindow*()> createPlanWindow);

    // The actions of these commands (set when the menu bar is built).
    QAction* actOpenGameFolder = nullptr;
    QMenu* mnuRecentFolders = nullptr;
    QAction* actAddToPlan = nullptr;
    QAction* actCopyResult = nullptr;
    QAction* actShowPlan = nullptr;

    // "Open Game Folder...": asks for a folder, then opens it.
    void BrowseAndOpen();
    // Lists the recent folders in their menu, the current one checked.
    void FillRecentFolders();

    // Reads the game in `folder`, keeping the current choices where the folder
    // has them, and remembers it as the saved "path" and first recent folder.
    // A folder without the game's files, or one the window refuses, changes
    // nothing: the reason goes to showWarning and the result is false.
    bool OpenGameFolder(const QString& folder);
    // The plan window, created on first use.
    PlanWindow* planWindow();
    void ShowPlan();
    // "Add to Plan" and "Copy Result" are offered while a result is shown.
    void SetResultShown(bool shown);

    // Asks for a folder; empty when cancelled (tests replace it).
    std::function<QString()> browseForFolder;
    // Shows a warning (tests replace it to capture the text).
    std::function<void(const QString&)> showWarning;
    // The window reads the game in a folder with the game's files (ending in
    // a separator); empty when it did, else why it refused the folder.
    std::function<QString(const QString& folder)> openGameFolder;

private:
    QString CurrentFolder() const;

    const Catalogue& catalogue_;
    platform::SettingsStore& store_;
    QWidget* window_;
    std::function<PlanWindow*()> createPlanWindow_;
    PlanWindow* plan_ = nullptr;
};

}  // namespace vra::ui
