// The Valdmark II Research Assistant: start-up, command line, and the window.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/catalogue_prefetch.h"
#include "app/desktop_identity.h"
#include "app/display.h"
#include "app/translations.h"
#include "platform/game_folder_locator.h"
#include "platform/languages.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "ui/folder_picker.h"
#include "ui/main_window.h"
#include "ui/png_writer.h"
#include "ui/schedule_window.h"
#include "ui/state_dump.h"
#include "ui/visible_check_boxes.h"
#include "ui/window_layout.h"

namespace {

void PrintError(const QString& text) {
    std::fprintf(stderr, "research-assistant: %s\n", vra::platform::OneLine(text).toLocal8Bit().constData());
}

// Drawing offscreen, the toolkit remarks that it cannot pass size hints to a
// window system it does not have; that is no news to the user.
QtMessageHandler toolkitMessages = nullptr;
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (toolkitMessages) {
        toolkitMessages(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// The value of --game-folder as the raw bytes given (the decoded arguments
// lose bytes that are not UTF-8); empty when the option is not given.
QString RawGameFolder(int argc, char* argv[], const QString& parsed) {
    QString raw;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") break;
        if ((arg == "--game-folder" || arg == "-game-folder") && i + 1 < argc) {
            raw = vra::platform::PathFromBytes(QByteArray(argv[++i]));
        } else if (arg.startsWith("--game-folder=")) {
            raw = vra::platform::PathFromBytes(arg.mid(14));
        }
    }
    return raw.isEmpty() ? parsed : raw;
}

// SIGTERM, SIGHUP and SIGINT (logging out, kill, Ctrl+C in the terminal) end
// the program as its user would, whatever dialog is open: during the
// start-up as the folder picker's Cancel, in the session as Quit (the choices
// are saved). The dialogs open then are dismissed as with Escape, and so is
// any dialog that opens after that. The handler only writes the signal's
// number into a pipe; the event loop (a dialog's too) reads it.
int signalPipe[2] = {-1, -1};
bool quitSignalled = false;

extern "C" void OnQuitSignal(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    (void)!::write(signalPipe[1], &number, 1);
    errno = saved;
}

void DismissDialog(QDialog* dialog) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &escape);
    if (dialog->isVisible()) dialog->reject();
}

// Dismisses every dialog shown once a quit signal came.
class DialogDismisser : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (quitSignalled && event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                QMetaObject::invokeMethod(
                    dialog, [dialog] { DismissDialog(dialog); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// onSignal runs in the event loop once per burst of signals.
void HandleQuitSignals(QObject* owner, std::function<void()> onSignal) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [onSignal = std::move(onSignal)] {
        char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1) {
        }
        const bool first = !quitSignalled;
        quitSignalled = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) DismissDialog(dialog);
        }
        if (first) onSignal();
    });
    qApp->installEventFilter(new DialogDismisser(owner));
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

int Run(int argc, char* argv[]);

}  // namespace

int main(int argc, char* argv[]) {
    // The last resort: anything thrown and not handled (memory running out,
    // a fault of the program) ends it with a word and status 1, not an abort.
    std::set_terminate([] {
        std::fprintf(stderr, "research-assistant: stopped by an unexpected error\n");
        std::_Exit(1);
    });
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "research-assistant: stopped: not enough memory\n");
    } catch (const std::exception& e) {
        PrintError(QStringLiteral("stopped by an unexpected error: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        std::fprintf(stderr, "research-assistant: stopped by an unexpected error\n");
    }
    return 1;
}

namespace {

int Run(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Valdmark II Research Assistant"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Valdmark II Research Assistant: when does a research team finish a technology?\n"
                       "Settings are kept in %1")
            .arg(vra::platform::SettingsFilePath()));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption folderOption(
        QStringLiteral("game-folder"),
        QStringLiteral("Read the game from DIR instead of the saved or default folder (not saved)."),
        QStringLiteral("DIR"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Start up, save a picture of the window as a PNG file, and exit without saving settings."),
        QStringLiteral("FILE.png"));
    const QCommandLineOption dumpOption(
        QStringLiteral("dump-state"),
        QStringLiteral("Start up, write every control's state as JSON, and exit without saving settings."),
        QStringLiteral("FILE.json"));
    const QCommandLineOption dumpAtExitOption(
        QStringLiteral("dump-state-at-exit"),
        QStringLiteral("Open the window as usual; when it is closed, write every control's state as JSON "
                       "(settings are saved as usual)."),
        QStringLiteral("FILE.json"));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Show the window in the language CODE (%1; en for English) instead of the locale's.")
            .arg(vra::platform::AvailableLanguages().join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    parser.addOption(folderOption);
    parser.addOption(screenshotOption);
    parser.addOption(dumpOption);
    parser.addOption(dumpAtExitOption);
    parser.addOption(languageOption);

    // Read once before the toolkit starts, which needs a display: help and
    // version need none, and pictures and state dumps are drawn offscreen
    // when there is none. The toolkit's own options ("-platform") are not
    // known here; the full reading follows once the application exists.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.parse(arguments);
    if (parser.isSet(helpOption) || parser.isSet(versionOption) || parser.isSet(QStringLiteral("help-all"))) {
        QCoreApplication core(argc, argv);
        if (parser.isSet(versionOption)) parser.showVersion();  // these print and exit
        if (parser.isSet(helpOption)) parser.showHelp();
        parser.process(core);
    }
    const bool needsScreen = parser.value(screenshotOption).isEmpty() && parser.value(dumpOption).isEmpty();
    if (vra::app::ChooseDisplay(needsScreen, argc, argv) == vra::app::DisplayChoice::None) {
        std::fprintf(stderr, "%s\n", vra::app::kNoDisplayMessage);
        return 2;
    }

    QApplication app(argc, argv);
    parser.process(app);
    vra::platform::SettingsStore store;
    // --language, else the language chosen in View > Language, else the locale's.
    const QString language = parser.value(languageOption);
    vra::app::InstallTranslations(app, language.isEmpty() ? vra::platform::SavedLanguage(store) : language);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        toolkitMessages = qInstallMessageHandler(QuietOffscreenMessages);
    }

    const QString gameFolder = RawGameFolder(argc, argv, parser.value(folderOption));
    const QString screenshot = parser.value(screenshotOption);
    const QString dump = parser.value(dumpOption);
    const bool interactive = screenshot.isEmpty() && dump.isEmpty();
    vra::app::ApplyDesktopIdentity(/*windowIcon=*/interactive);

    // Menus and message boxes in the main window's font; text fields made
    // before their window's font reaches them need no other font either.
    QApplication::setFont(vra::ui::DialogFont(QApplication::font()));
    vra::ui::UseVisibleCheckBoxes();

#ifdef __GLIBC__
    // One heap for both threads: what the reading thread frees is used again
    // by the window instead of staying aside in a heap of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
    // The folder the start-up will take when no one has to choose it: its
    // files are read while the window is being built.
    // The folder is searched for once: the start-up below takes this result,
    // and only goes on to the picker when nothing was found.
    vra::app::CataloguePrefetch prefetch;
    vra::platform::GameFolderLocator locator;
    {
        const QString likely = locator.Locate(store, gameFolder);
        if (!likely.isEmpty()) prefetch.Start(likely);
    }
    vra::ui::frmMain window(store);
    window.SetCatalogueReadAhead([&prefetch](const QString& folder) { return prefetch.Take(folder); });

    bool sessionStarted = false;
    auto quit = [&window] {
        // No one may be there to click a message box away.
        window.reportSaveProblem = [](const QString& text) { PrintError(text); };
        window.close();
        QApplication::quit();
    };
    if (interactive) {
        // A signal in the start-up cancels the folder picker (and the
        // question after it); once the window is up it quits.
        HandleQuitSignals(&window, [&] {
            if (sessionStarted) quit();
        });
        locator.browseForFolder = [&window](const QString& title) {
            return quitSignalled ? QString() : vra::platform::BrowseForFolder(&window, title);
        };
        locator.askChooseAgain = [&window](const QString& message) {
            return !quitSignalled && vra::platform::AskChooseFolderAgain(&window, message);
        };
    }
    QString problem;
    if (!window.Form_Load(locator, gameFolder, &problem)) {
        if (problem.isEmpty()) problem = QStringLiteral("No Valdmark II game folder was found.");
        PrintError(problem);
        return 2;
    }

    if (!interactive) {
        // The picture is rendered straight from the widgets: the window is
        // laid out as when shown, without being drawn on a screen first.
        window.SetWritesSettingsOnClose(false);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        int status = 0;
        // The schedule of stored goals is part of the state.
        if (vra::ui::ScheduleWindow* schedule = vra::ui::FindScheduleWindow(window)) {
            if (!schedule->WaitUntilIdle()) PrintError(QStringLiteral("the research schedule took too long"));
        }
        QString why;
        if (!screenshot.isEmpty() && !vra::ui::WritePng(window.grab().toImage(), screenshot, &why)) {
            PrintError(QStringLiteral("the picture could not be saved: %1").arg(why));
            status = 1;
        }
        if (!dump.isEmpty() && !vra::ui::WriteWindowState(window, dump, &why)) {
            PrintError(QStringLiteral("the window state could not be saved: %1").arg(why));
            status = 1;
        }
        return status;
    }

    // What a person's session left on the screen, for tests that drive the
    // window with real input events.
    const QString dumpAtExit = parser.value(dumpAtExitOption);
    bool dumpFailed = false;
    if (!dumpAtExit.isEmpty()) {
        QObject::connect(&window, &vra::ui::frmMain::closing, &window, [&] {
            if (!vra::ui::WriteWindowState(window, dumpAtExit)) {
                PrintError(QStringLiteral("cannot write %1").arg(dumpAtExit));
                dumpFailed = true;
            }
        });
    }
    // A session's windows come back where they were left, the secondary
    // windows that were open with them.
    window.RestoreWindowPlace();
    window.show();
    window.ReopenSecondaryWindows();
    sessionStarted = true;
    if (quitSignalled) quit();  // came while the game was being read: the window closes at once
    const int status = quitSignalled ? 0 : QApplication::exec();
    // A research schedule still being computed was cancelled when the window
    // closed; its thread stops at its next check, so taking the window apart
    // waits no longer than that.
    return status != 0 ? status : (dumpFailed ? 1 : 0);
}

}  // namespace
