// The commands of the game folder and the research plan in the main window's
// menus: File gets "Open Game Folder..." and "Recent Folders" (above "Quit"),
// Plan gets "Add to Plan" and "Research Plan...".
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
    // The commands go into the window's File menu (before the commands it
    // has) and Plan menu; createPlanWindow makes the plan window on first use.
    MenuCommands(const Catalogue& catalogue, platform::SettingsStore& store, QWidget* window, QMenu* fileMenu,
                 QMenu* planMenu, std::function<PlanWindow*()> createPlanWindow);

    QAction* actOpenGameFolder;
    QMenu* mnuRecentFolders;
    QAction* actAddToPlan;
    QAction* actShowPlan;

    // Reads the game in `folder`, keeping the current choices where the folder
    // has them, and remembers it as the saved "path" and first recent folder.
    // A folder without the game's files changes nothing: the reason goes to
    // showWarning and the result is false.
    bool OpenGameFolder(const QString& folder);
    // The plan window, created on first use.
    PlanWindow* planWindow();
    void ShowPlan();
    // "Add to Plan" is offered while a result is shown.
    void SetResultShown(bool shown);

    // Asks for a folder; empty when cancelled (tests replace it).
    std::function<QString()> browseForFolder;
    // Shows a warning (tests replace it to capture the text).
    std::function<void(const QString&)> showWarning;

signals:
    // A folder with the game's files was chosen: the window reads it (the
    // folder ends in a separator).
    void gameFolderChosen(const QString& folder);
    // "Add to Plan" was chosen.
    void addToPlanChosen();

private:
    void FillRecentFolders();
    QString CurrentFolder() const;

    const Catalogue& catalogue_;
    platform::SettingsStore& store_;
    QWidget* window_;
    std::function<PlanWindow*()> createPlanWindow_;
    PlanWindow* plan_ = nullptr;
};

}  // namespace vra::ui
