#include "ui/main_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>

#include "platform/schedule_store.h"
#include "platform/settings_store.h"
#include "ui/compare_window.h"
#include "ui/find_popup.h"
#include "ui/guide_window.h"
#include "ui/main_window.h"
#include "ui/menu_commands.h"
#include "ui/research_session.h"
#include "ui/schedule_window.h"

namespace vra::ui {

namespace {

QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut, const char* objectName = nullptr) {
    QAction* action = menu->addAction(text);
    if (objectName) action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    return action;
}

void ShowAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// "Add Goal" and "Mark as Researched" over an entry of the list or tree.
void ShowTechMenu(ResearchSession& session, platform::SettingsStore& store, int techPosition, QWidget* view,
                  const QPoint& globalAt) {
    const int techId = session.catalogue().TechIdAt(techPosition);
    if (techId == 0) return;
    ScheduleWindow* existing = FindScheduleWindow(*session.window());
    QMenu menu(view);
    QAction* goal = menu.addAction(QStringLiteral("Add &Goal"));
    goal->setEnabled(!existing || !existing->IsGoal(techId));
    if (existing && !goal->isEnabled()) goal->setText(QStringLiteral("Goal Added"));
    QAction* researched = menu.addAction(QStringLiteral("Mark as &Researched"));
    researched->setCheckable(true);
    researched->setChecked(
        existing ? existing->IsResearched(techId)
                 : std::ranges::count(platform::ReadResearched(store, session.SelectedCountryTag()), techId) > 0);
    QAction* chosen = menu.exec(globalAt);
    if (chosen == goal) {
        ScheduleWindowOf(session, store)->AddGoalAndTell(techId);
    } else if (chosen == researched) {
        ScheduleWindowOf(session, store)->SetResearchedAndTell(techId, researched->isChecked());
    }
}

}  // namespace

QString AboutText() {
    return QCoreApplication::translate("frmMain",
                                       "<b>Valdmark II Research Assistant</b><p>Version %1</p><p>When does a research "
                                       "team finish a technology? Reads the game's own files; writes only its "
                                       "settings.</p>")
        .arg(QStringLiteral(VRA_PROGRAM_VERSION));
}

MainMenus BuildMainMenus(frmMain& main, MenuCommands& commands, platform::SettingsStore& store) {
    ResearchSession& session = main.session();
    MainMenus menus;
    QMenuBar* bar = main.menuBar();
    menus.file = bar->addMenu(QStringLiteral("&File"));
    menus.edit = bar->addMenu(QCoreApplication::translate("frmMain", "&Edit"));
    menus.edit->setObjectName(QStringLiteral("menuEdit"));
    // "W": "E" and "V" are the edit menu's and the date filter's.
    menus.view = bar->addMenu(QStringLiteral("Vie&w"));
    menus.plan = bar->addMenu(QStringLiteral("&Plan"));
    menus.help = bar->addMenu(QStringLiteral("&Help"));

    // --- File ---
    commands.actOpenGameFolder = new QAction(QStringLiteral("&Open Game Folder..."), &commands);
    commands.actOpenGameFolder->setShortcut(QKeySequence::Open);
    menus.file->addAction(commands.actOpenGameFolder);
    commands.mnuRecentFolders = new QMenu(QStringLiteral("&Recent Folders"), menus.file);
    menus.file->addMenu(commands.mnuRecentFolders);
    menus.file->addSeparator();
    // Ctrl+Q on every platform (some platforms' themes give no quit key).
    QAction* quit = AddAction(menus.file, QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), "actQuit");
    QObject::connect(commands.actOpenGameFolder, &QAction::triggered, &commands,
                     [&commands] { commands.BrowseAndOpen(); });
    QObject::connect(commands.mnuRecentFolders, &QMenu::aboutToShow, &commands,
                     [&commands] { commands.FillRecentFolders(); });
    // Ctrl+Q quits from every window of the program.
    quit->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QAction::triggered, &main, &QWidget::close);
    commands.FillRecentFolders();

    // --- Edit --- (Ctrl+C stays the text boxes' own copy)
    QAction* find =
        AddAction(menus.edit, QCoreApplication::translate("frmMain", "&Find..."), QKeySequence::Find, "actFind");
    QObject::connect(find, &QAction::triggered, &main, [&main] { main.findPopup()->Open(); });
    menus.edit->addSeparator();
    QAction* copyResult = AddAction(menus.edit, QCoreApplication::translate("frmMain", "&Copy Result"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "actCopyResult");
    QObject::connect(copyResult, &QAction::triggered, &main, &frmMain::CopyResult);
    for (auto signal : {&ResearchSession::resultRecalculated, &ResearchSession::gameLoaded}) {
        QObject::connect(&session, signal, copyResult,
                         [&session, copyResult] { copyResult->setEnabled(session.LastResultDays() > 0); });
    }
    copyResult->setEnabled(false);

    // --- View ---
    QAction* compare =
        AddAction(menus.view, QStringLiteral("&Compare Teams"), QKeySequence(Qt::CTRL | Qt::Key_T), "actCompareTeams");
    QObject::connect(compare, &QAction::triggered, &session, [&session] { ShowAndRaise(CompareWindowOf(session)); });

    // --- Plan ---
    commands.actAddToPlan = AddAction(menus.plan, QStringLiteral("&Add to Plan"), QKeySequence(Qt::CTRL | Qt::Key_P));
    commands.actAddToPlan->setEnabled(false);  // offered while a result is shown
    commands.actShowPlan =
        AddAction(menus.plan, QStringLiteral("&Research Plan..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    menus.plan->addSeparator();
    QAction* addGoal =
        AddAction(menus.plan, QStringLiteral("Add &Goal"), QKeySequence(Qt::CTRL | Qt::Key_G), "actAddGoal");
    QAction* schedule = AddAction(menus.plan, QStringLiteral("Research &Schedule..."),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "actResearchSchedule");
    QObject::connect(commands.actAddToPlan, &QAction::triggered, &main, &frmMain::AddToPlan);
    QObject::connect(commands.actShowPlan, &QAction::triggered, &commands, [&commands] { commands.ShowPlan(); });
    QObject::connect(addGoal, &QAction::triggered, &session, [&session, &store] {
        if (session.CurrentTechPosition() > 0)
            ScheduleWindowOf(session, store)
                ->AddGoalAndTell(session.catalogue().TechIdAt(session.CurrentTechPosition()));
    });
    QObject::connect(schedule, &QAction::triggered, &session,
                     [&session, &store] { ShowAndRaise(ScheduleWindowOf(session, store)); });
    // "Add Goal" needs a technology shown.
    for (auto signal : {&ResearchSession::resultRecalculated, &ResearchSession::gameLoaded}) {
        QObject::connect(&session, signal, addGoal,
                         [&session, addGoal] { addGoal->setEnabled(session.CurrentTechPosition() > 0); });
    }
    addGoal->setEnabled(false);

    // --- Help ---
    QAction* guide =
        AddAction(menus.help, QCoreApplication::translate("frmMain", "&Guide"), QKeySequence::HelpContents, "actGuide");
    QObject::connect(guide, &QAction::triggered, &main, [&main] { ShowGuide(&main); });
    QAction* about = menus.help->addAction(QStringLiteral("&About"));
    QObject::connect(about, &QAction::triggered, &main, [&main] {
        QMessageBox::about(&main, QStringLiteral("Valdmark II Research Assistant"), AboutText());
    });

    // The technology menu of the list and tree.
    QObject::connect(&session, &ResearchSession::techMenuRequested, &session,
                     [&session, &store](int techPosition, QWidget* view, const QPoint& globalAt) {
                         ShowTechMenu(session, store, techPosition, view, globalAt);
                     });
    return menus;
}

}  // namespace vra::ui
