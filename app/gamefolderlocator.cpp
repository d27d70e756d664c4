#include "app/gamefolderlocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/settingsstore.h"
#include "app/steamlibraries.h"
#include "gamedata/gamefolder.h"

namespace vra::app {

namespace {

const QString kPickerTitle = QStringLiteral("Select the Valdmark II folder:");

// A saved path may end in the Windows separator "\"; the folder is the same.
bool Exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(WithSeparator(path)); }

}  // namespace

QString WithSeparator(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
    // A path saved on Windows ends in "\": the separator is "/" here.
    if (path.endsWith(QLatin1Char('\\'))) return path.left(path.size() - 1) + QLatin1Char('/');
    return path + QLatin1Char('/');
}

GameFolder GameFolderOf(const QString& folder) { return GameFolder(QFile::encodeName(folder).toStdString()); }

QString GameFolderProblem(const QString& path) {
    const QString folder = WithSeparator(path);
    if (!QFileInfo(folder).isDir()) {
        return QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder));
    }
    const GameFolder game = GameFolderOf(folder);
    if (game.FolderExists("db") || game.FolderExists("config")) return QString();
    return QStringLiteral("The folder \"%1\" does not hold the Valdmark II game files: "
                          "it has no \"db\" folder and no \"config\" folder.")
        .arg(QDir::toNativeSeparators(folder));
}

QStringList DefaultGameFolders() {
    const QString base = QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Brightmoor/");
    return {base + QStringLiteral("Valdmark 2"), base + QStringLiteral("Valdmark II")};
}

QString GameFolderLocator::Locate(SettingsStore& store, const QString& commandLineFolder, QString* problem) {
    if (!commandLineFolder.isEmpty()) {
        const QString why = GameFolderProblem(commandLineFolder);
        if (problem) *problem = why;
        return why.isEmpty() ? WithSeparator(commandLineFolder) : QString();
    }

    // The saved path, when it names an existing game folder. A saved path that
    // exists but holds no game files is reported, and kept until a valid
    // folder is chosen.
    const QString saved = store.ReadGamePath();
    QString pendingMessage;
    if (Exists(saved)) {
        const QString why = GameFolderProblem(saved);
        if (why.isEmpty()) return WithSeparator(saved);
        pendingMessage = why;
    } else {
        for (const QString& folder : DefaultGameFolders()) {
            if (Exists(folder) && GameFolderProblem(folder).isEmpty()) return WithSeparator(folder);
        }
        // A copy in a Steam library or a Proton prefix (not stored either).
        const QStringList steam = SteamGameFolders(QDir::homePath());
        if (!steam.isEmpty()) return WithSeparator(steam.first());
    }

    for (;;) {
        if (!pendingMessage.isEmpty()) {
            if (!askChooseAgain || !askChooseAgain(pendingMessage)) return QString();
        }
        const QString chosen = browseForFolder ? browseForFolder(kPickerTitle) : QString();
        if (chosen.isEmpty()) {
            pendingMessage = QStringLiteral("No game folder was chosen. The Valdmark II Research Assistant "
                                            "needs the folder in which Valdmark II is installed.");
            if (!browseForFolder) return QString();
            continue;
        }
        const QString why = GameFolderProblem(chosen);
        if (!why.isEmpty()) {
            pendingMessage = why;
            continue;
        }
        store.WriteGamePath(chosen);
        store.Flush();
        return WithSeparator(chosen);
    }
}

}  // namespace vra::app
