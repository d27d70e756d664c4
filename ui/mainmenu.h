// The main window's menu bar: File (open another game folder, the recent
// folders, exit) and Plan (add the current research to the plan, show the
// plan). It sits above the client area, which keeps its size.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace vra::app {
class SettingsStore;
}

namespace vra::ui {

class frmMain;
class PlanWindow;

class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(frmMain& main, app::SettingsStore& store);

    QMenu* mnuFile;
    QAction* actOpenGameFolder;
    QMenu* mnuRecentFolders;
    QMenu* mnuPlan;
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

    // Asks for a folder; empty when cancelled (tests replace it).
    std::function<QString()> browseForFolder;
    // Shows a warning (tests replace it to capture the text).
    std::function<void(const QString&)> showWarning;

private:
    void FillRecentFolders();
    QString CurrentFolder() const;

    frmMain& main_;
    app::SettingsStore& store_;
    PlanWindow* plan_ = nullptr;
};

}  // namespace vra::ui
