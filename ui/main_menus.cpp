/*
 * Builds the main window's menu bar and wires each action to frmMain, its ResearchSession or
 * MenuCommands. MenuCommands keeps the actions and submenu it enables or refills: game folder,
 * recent folders, copy result and plan. Enabled states follow signals: the undo stack's signals
 * for Undo and Redo, and the session's recalculation and game-load signals for Add Goal. The
 * session's techMenuRequested is answered with a popup over a list or tree entry, whose commands
 * go to the schedule window. Language choices are passed to frmMain and take effect at the next
 * start.
 */
#include "ui/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>
#include <algorithm>

#include "platform/languages.h"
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

// Creates the action inside the menu, so the menu owns it. The object name is set only when one is
// given, so Add to Plan and Research Plan have none.
QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& shortcut, const char* objectName = nullptr) {
    QAction* action = menu->addAction(text);
    if (objectName) action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    return action;
}

// Undo or Redo of the session's history: its caption names the edit ("Undo
// Remove Step 3"); its shortcut (the platform's) works in every window of the
// program, except where a text box with the focus takes it for its own typing.
QAction* HistoryAction(frmMain& main, QMenu* menu, bool undo) {
    QUndoStack& history = main.history();
    auto* action = new QAction(menu);
    action->setObjectName(QLatin1String(undo ? "actUndo" : "actRedo"));
    action->setShortcut(undo ? QKeySequence::Undo : QKeySequence::Redo);
    action->setShortcutContext(Qt::ApplicationShortcut);
    menu->addAction(action);
    // Doubles every ampersand so the edit's own text shows as typed instead of marking an access
    // key. For example, an edit named "Rename A&B" gives the caption "&Undo Rename A&&B", which
    // displays as "Undo Rename A&B".
    auto caption = [action, undo](QString edit) {
        edit.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (undo) {
            action->setText(edit.isEmpty() ? QCoreApplication::translate("MainMenus", "&Undo")
                                           : QCoreApplication::translate("MainMenus", "&Undo %1").arg(edit));
        } else {
            action->setText(edit.isEmpty() ? QCoreApplication::translate("MainMenus", "&Redo")
                                           : QCoreApplication::translate("MainMenus", "&Redo %1").arg(edit));
        }
    };
    // The stack signals only on changes, so the plain caption and the disabled state are set here
    // first.
    caption(QString());
    action->setEnabled(false);
    if (undo) {
        QObject::connect(&history, &QUndoStack::undoTextChanged, action, caption);
        QObject::connect(&history, &QUndoStack::canUndoChanged, action, &QAction::setEnabled);
        // Goes through frmMain::Undo, which finishes pending typing before undoing, instead of
        // calling the stack directly. With the window as context object, the connection ends with
        // it.
        QObject::connect(action, &QAction::triggered, &main, [&main] { main.Undo(); });
    } else {
        QObject::connect(&history, &QUndoStack::redoTextChanged, action, caption);
        QObject::connect(&history, &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
        QObject::connect(action, &QAction::triggered, &main, [&main] { main.Redo(); });
    }
    return action;
}

// Shows the window, puts it above the others and gives it the focus, so a window already open
// behind the main one comes forward.
void ShowAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// "Add Goal" and "Mark as Researched" over an entry of the list or tree.
void ShowTechMenu(ResearchSession& session, platform::SettingsStore& store, int techPosition, QWidget* view,
                  const QPoint& globalAt) {
    const int techId = session.catalogue().TechIdAt(techPosition);
    // A zero id is taken as no technology at that position, and no menu shows.
    if (techId == 0) return;
    // May be null. The menu then reads the stored researched list and makes no schedule window
    // just to show itself; ScheduleWindowOf is called only when an entry is chosen.
    ScheduleWindow* existing = FindScheduleWindow(*session.window());
    QMenu menu(view);
    QAction* goal = menu.addAction(QCoreApplication::translate("MainMenus", "Add &Goal"));
    // Add Goal is disabled, and renamed Goal Added, only when a schedule window exists and already
    // has this technology as a goal.
    goal->setEnabled(!existing || !existing->IsGoal(techId));
    if (existing && !goal->isEnabled()) goal->setText(QCoreApplication::translate("MainMenus", "Goal Added"));
    QAction* researched = menu.addAction(QCoreApplication::translate("MainMenus", "Mark as &Researched"));
    researched->setCheckable(true);
    researched->setChecked(
        existing ? existing->IsResearched(techId)
                 : std::ranges::count(platform::ReadResearched(store, session.SelectedCountryTag()), techId) > 0);
    // Blocks until the menu closes. Dismissing it returns null, which matches neither action, so
    // nothing happens.
    QAction* chosen = menu.exec(globalAt);
    if (chosen == goal) {
        ScheduleWindowOf(session, store)->AddGoalAndTell(techId);
    } else if (chosen == researched) {
        // A checkable action has already toggled when it is chosen, so isChecked gives the new
        // state: choosing a checked entry passes false.
        ScheduleWindowOf(session, store)->SetResearchedAndTell(techId, researched->isChecked());
    }
}

// View > Language: "System" (the locale's language), English and the
// languages the program has a catalogue of, each named in its own language.
// The choice is saved with the other choices and applies at the next start.
void AddLanguageMenu(frmMain& main, QMenu* view) {
    QMenu* menu = view->addMenu(QCoreApplication::translate("MainMenus", "&Language"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    // QActionGroup is exclusive by default, so at most one language stays checked.
    auto* group = new QActionGroup(menu);
    auto add = [&](const QString& text, const QString& value) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setData(value);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &main, [&main, value] {
            // Choosing the language already chosen changes nothing and shows no status.
            if (main.LanguageChoice() == value) return;
            main.SetLanguageChoice(value);
            main.ShowStatus(
                QCoreApplication::translate("MainMenus", "The language you chose applies from the next start."));
        });
    };
    //: The language of the locale (the desktop's settings).
    add(QCoreApplication::translate("MainMenus", "System"), platform::kSystemLanguage);
    menu->addSeparator();
    QStringList codes = platform::AvailableLanguages();
    codes.prepend(QStringLiteral("en"));
    for (const QString& code : codes) {
        // English by its own name, not as "American English".
        const QLocale locale(code);
        QString name = locale.language() == QLocale::English ? QLocale::languageToString(QLocale::English)
                                                             : locale.nativeLanguageName();

        // Capitalises native names that begin in lower case; for example, "français" becomes
        // "Français".
        if (!name.isEmpty()) name[0] = name[0].toUpper();
        // An empty name falls back to the code itself, so every entry has a caption.
        add(name.isEmpty() ? code : name, code);
    }
    // The checks are set at each showing rather than once. They come from LanguageChoice, which
    // falls back to the value read at startup and then to System when nothing was chosen.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&main, group] {
        for (QAction* action : group->actions()) action->setChecked(action->data().toString() == main.LanguageChoice());
    });
}

}  // namespace

// The version comes from the VRA_PROGRAM_VERSION macro as a string literal; the text is translated
// in the frmMain context.
QString AboutText() {
    return QCoreApplication::translate("frmMain",
                                       "<b>Valdmark II Research Assistant</b><p>Version %1</p><p>When does a research "
                                       "team finish a technology? Reads the game's own files; writes only its "
                                       "settings.</p>")
        .arg(QStringLiteral(VRA_PROGRAM_VERSION));
}

// Menus are added in bar order, File to Help; the menu bar owns them.
MainMenus BuildMainMenus(frmMain& main, MenuCommands& commands, platform::SettingsStore& store) {
    ResearchSession& session = main.session();
    MainMenus menus;
    QMenuBar* bar = main.menuBar();
    menus.file = bar->addMenu(QCoreApplication::translate("MainMenus", "&File"));
    menus.edit = bar->addMenu(QCoreApplication::translate("MainMenus", "&Edit"));
    menus.edit->setObjectName(QStringLiteral("menuEdit"));
    // "W": "E" and "V" are the edit menu's and the date filter's.
    menus.view = bar->addMenu(QCoreApplication::translate("MainMenus", "Vie&w"));
    menus.plan = bar->addMenu(QCoreApplication::translate("MainMenus", "&Plan"));
    menus.help = bar->addMenu(QCoreApplication::translate("MainMenus", "&Help"));

    // --- File ---
    commands.actOpenGameFolder =
        new QAction(QCoreApplication::translate("MainMenus", "&Open Game Folder..."), &commands);
    commands.actOpenGameFolder->setShortcut(QKeySequence::Open);
    menus.file->addAction(commands.actOpenGameFolder);
    // Parented to the File menu; commands fills its entries, now and before each showing.
    commands.mnuRecentFolders = new QMenu(QCoreApplication::translate("MainMenus", "&Recent Folders"), menus.file);
    menus.file->addMenu(commands.mnuRecentFolders);
    menus.file->addSeparator();
    // Ctrl+Q on every platform (some platforms' themes give no quit key).
    QAction* quit = AddAction(menus.file, QCoreApplication::translate("MainMenus", "&Quit"),
                              QKeySequence(Qt::CTRL | Qt::Key_Q), "actQuit");
    QObject::connect(commands.actOpenGameFolder, &QAction::triggered, &commands,
                     [&commands] { commands.BrowseAndOpen(); });
    QObject::connect(commands.mnuRecentFolders, &QMenu::aboutToShow, &commands,
                     [&commands] { commands.FillRecentFolders(); });
    // Ctrl+Q quits from every window of the program.
    quit->setShortcutContext(Qt::ApplicationShortcut);
    // Quit closes the main window, so it runs the same closeEvent as any other close. That event
    // writes the choices when writeOnClose_ is set and emits closing.
    QObject::connect(quit, &QAction::triggered, &main, &QWidget::close);
    // Filled once here as well, so the submenu already has its entries before it is first shown.
    commands.FillRecentFolders();

    // --- Edit ---
    HistoryAction(main, menus.edit, true);
    HistoryAction(main, menus.edit, false);
    // Typing not yet finished is an edit by the time the menu shows.
    QObject::connect(menus.edit, &QMenu::aboutToShow, &main, [&main] { main.FinishPendingEdits(); });
    menus.edit->addSeparator();
    QAction* find =
        AddAction(menus.edit, QCoreApplication::translate("MainMenus", "&Find..."), QKeySequence::Find, "actFind");
    // findPopup makes the popup on first use and reuses it afterwards.
    QObject::connect(find, &QAction::triggered, &main, [&main] { main.findPopup()->Open(); });
    menus.edit->addSeparator();
    commands.actCopyResult = AddAction(menus.edit, QCoreApplication::translate("MainMenus", "&Copy Result"),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "actCopyResult");
    QObject::connect(commands.actCopyResult, &QAction::triggered, &main, &frmMain::CopyResult);
    commands.actCopyResult->setEnabled(false);  // offered while a result is shown

    // --- View ---
    QAction* compare = AddAction(menus.view, QCoreApplication::translate("MainMenus", "&Compare Teams"),
                                 QKeySequence(Qt::CTRL | Qt::Key_T), "actCompareTeams");
    // CompareWindowOf gives the comparison window, which ShowAndRaise brings forward even when it
    // is already open.
    QObject::connect(compare, &QAction::triggered, &session, [&session] { ShowAndRaise(CompareWindowOf(session)); });
    menus.view->addSeparator();
    AddLanguageMenu(main, menus.view);

    // --- Plan ---
    commands.actAddToPlan = AddAction(menus.plan, QCoreApplication::translate("MainMenus", "&Add to Plan"),
                                      QKeySequence(Qt::CTRL | Qt::Key_P));
    commands.actAddToPlan->setEnabled(false);  // offered while a result is shown
    commands.actShowPlan = AddAction(menus.plan, QCoreApplication::translate("MainMenus", "&Research Plan..."),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    menus.plan->addSeparator();
    QAction* addGoal = AddAction(menus.plan, QCoreApplication::translate("MainMenus", "Add &Goal"),
                                 QKeySequence(Qt::CTRL | Qt::Key_G), "actAddGoal");
    QAction* schedule = AddAction(menus.plan, QCoreApplication::translate("MainMenus", "Research &Schedule..."),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "actResearchSchedule");
    // AddToPlan recalculates first, then adds the step and moves the start date as one change.
    QObject::connect(commands.actAddToPlan, &QAction::triggered, &main, &frmMain::AddToPlan);
    QObject::connect(commands.actShowPlan, &QAction::triggered, &commands, [&commands] { commands.ShowPlan(); });
    QObject::connect(addGoal, &QAction::triggered, &session, [&session, &store] {
        // Tested again here, because the action's enabled state changes only on the two signals
        // below.
        if (session.CurrentTechPosition() > 0)
            ScheduleWindowOf(session, store)
                ->AddGoalAndTell(session.catalogue().TechIdAt(session.CurrentTechPosition()));
    });
    QObject::connect(schedule, &QAction::triggered, &session,
                     [&session, &store] { ShowAndRaise(ScheduleWindowOf(session, store)); });
    // "Add Goal" needs a technology shown.
    for (auto signal : {&ResearchSession::resultRecalculated, &ResearchSession::gameLoaded}) {
        // Each signal re-reads the current position, so the state is right both after a
        // recalculation and after a game folder loads.
        QObject::connect(&session, signal, addGoal,
                         [&session, addGoal] { addGoal->setEnabled(session.CurrentTechPosition() > 0); });
    }
    addGoal->setEnabled(false);

    // --- Help ---
    QAction* guide = AddAction(menus.help, QCoreApplication::translate("MainMenus", "&Guide"),
                               QKeySequence::HelpContents, "actGuide");
    QObject::connect(guide, &QAction::triggered, &main, [&main] { ShowGuide(&main); });
    QAction* about = menus.help->addAction(QCoreApplication::translate("MainMenus", "&About"));
    QObject::connect(about, &QAction::triggered, &main, [&main] {
        // The box title is the fixed program name; only the body text is translated.
        QMessageBox::about(&main, QStringLiteral("Valdmark II Research Assistant"), AboutText());
    });

    // The technology menu of the list and tree.
    QObject::connect(&session, &ResearchSession::techMenuRequested, &session,
                     [&session, &store](int techPosition, QWidget* view, const QPoint& globalAt) {
                         // The request starts in TechBrowser and reaches the session through
                         // frmMain's signal, forwarded by MainWindowSession. The menu runs here
                         // with the position and screen point it carries.
                         ShowTechMenu(session, store, techPosition, view, globalAt);
                     });
    return menus;
}

}  // namespace vra::ui
