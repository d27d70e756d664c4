// The Valdmark II Research Assistant: start-up, command line, and the window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/catalogueprefetch.h"
#include "app/desktopidentity.h"
#include "app/folderpicker.h"
#include "app/gamefolderlocator.h"
#include "app/settingsstore.h"
#include "ui/frmMain.h"
#include "ui/pngwriter.h"
#include "ui/schedulewindow.h"
#include "ui/statedump.h"
#include "ui/windowlayout.h"

namespace {

void PrintError(const QString& text) {
    std::fprintf(stderr, "research-assistant: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdmark II Research Assistant"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION_TEXT));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Valdmark II Research Assistant: when does a research team finish a technology?\n"
        "Settings are kept in %1").arg(vra::app::SettingsFilePath()));
    parser.addHelpOption();
    parser.addVersionOption();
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
    parser.addOption(folderOption);
    parser.addOption(screenshotOption);
    parser.addOption(dumpOption);
    parser.process(app);

    const QString screenshot = parser.value(screenshotOption);
    const QString dump = parser.value(dumpOption);
    const bool interactive = screenshot.isEmpty() && dump.isEmpty();
    vra::app::ApplyDesktopIdentity(/*windowIcon=*/interactive);

    // Menus and message boxes in the main window's font; text fields made
    // before their window's font reaches them need no other font either.
    QApplication::setFont(vra::ui::DialogFont(QApplication::font()));

    vra::app::SettingsStore store;
#ifdef __GLIBC__
    // One heap for both threads: what the reading thread frees is used again
    // by the window instead of staying aside in a heap of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
    // The folder the start-up will take when no one has to choose it: its
    // files are read while the window is being built.
    vra::app::CataloguePrefetch prefetch;
    {
        vra::app::GameFolderLocator withoutAsking;
        const QString likely = withoutAsking.Locate(store, parser.value(folderOption));
        if (!likely.isEmpty()) prefetch.Start(likely);
    }
    vra::ui::frmMain window(store);
    window.SetCataloguePrefetch(&prefetch);

    vra::app::GameFolderLocator locator;
    if (interactive) {
        locator.browseForFolder = [&window](const QString& title) {
            return vra::app::BrowseForFolder(&window, title);
        };
        locator.askChooseAgain = [&window](const QString& message) {
            return vra::app::AskChooseFolderAgain(&window, message);
        };
    }
    QString problem;
    if (!window.Form_Load(locator, parser.value(folderOption), &problem)) {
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
            PrintError(QStringLiteral("cannot write %1: %2").arg(screenshot, why));
            status = 1;
        }
        if (!dump.isEmpty() && !vra::ui::WriteWindowState(window, dump)) {
            PrintError(QStringLiteral("cannot write %1").arg(dump));
            status = 1;
        }
        return status;
    }

    window.show();
    return QApplication::exec();
}
