// The commands of the game folder and the research plan in the main window's
// menus: File gets "Open Game Folder..." and "Recent Folders" (above "Quit"),
// Plan gets "Add to Plan" and "Research Plan...".
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace vra::platform {
class SettingsStore;
}

namespace vra::ui {

class frmMain;
class PlanWindow;

class MenuCommands : public QObject {
    Q_OBJECT

public:
    MenuCommands(frmMain& main, platform::SettingsStore& store);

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
    // "Add to Plan": adds the shown result and says so in the status bar.
    void AddToPlan();

    // Asks for a folder; empty when cancelled (tests replace it).
    std::function<QString()> browseForFolder;
    // Shows a warning (tests replace it to capture the text).
    std::function<void(const QString&)> showWarning;

private:
    void FillRecentFolders();
    QString CurrentFolder() const;

    frmMain& main_;
    platform::SettingsStore& store_;
    PlanWindow* plan_ = nullptr;
};

}  // namespace vra::ui
