// The main window's menu bar, built in one place: every menu and action in
// order, with its object name, caption, shortcut and the command it gives;
// and the technology menu of the tech browser's list and tree.
#pragma once

#include <QString>

class QMenu;

namespace vra::platform {
class SettingsStore;
}

namespace vra::ui {

class frmMain;
class MenuCommands;

struct MainMenus {
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QMenu* view = nullptr;
    QMenu* plan = nullptr;
    QMenu* help = nullptr;
};

// Fills the window's menu bar: File (Open Game Folder..., Recent Folders,
// Quit), Edit (Undo, Redo: of the session's history, from every window; Find...; Copy Result), View (Compare
// Teams), Plan (Add to Plan, Research Plan..., Add Goal, Research Schedule...), Help (Guide, About). The commands of
// the game folder and the plan are `commands`'; the others are the window's and its session's.
MainMenus BuildMainMenus(frmMain& main, MenuCommands& commands, platform::SettingsStore& store);

// The text of Help > About, with the program's version.
QString AboutText();

}  // namespace vra::ui
