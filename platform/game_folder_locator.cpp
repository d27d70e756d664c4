#include "platform/game_folder_locator.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "gamedata/game_folder.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "platform/steam_libraries.h"

namespace vra::platform {

namespace {

QString PickerTitle() { return QCoreApplication::translate("GameFolderLocator", "Select the Valdmark II folder:"); }

// A saved path may end in the Windows separator "\"; the folder is the same.
bool Exists(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(PathBytes(WithSeparator(path)).constData(), &st) == 0;
}

}  // namespace

QString WithSeparator(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
    // A path saved on Windows ends in "\": the separator is "/" here.
    if (path.endsWith(QLatin1Char('\\'))) return path.left(path.size() - 1) + QLatin1Char('/');
    return path + QLatin1Char('/');
}

QString WithoutSeparator(QString path) {
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))) path.chop(1);
    return path;
}

GameFolder GameFolderOf(const QString& folder) { return GameFolder(PathBytes(folder).toStdString()); }

QString GameFolderProblem(const QString& path) {
    const QString folder = WithSeparator(path);
    switch (CheckGameFolder(PathBytes(folder).toStdString())) {
        case GameFolderCheck::Usable:
            return QString();
        case GameFolderCheck::NotAFolder:
            return QCoreApplication::translate("GameFolderLocator", "The folder \"%1\" does not exist.")
                .arg(OneLine(QDir::toNativeSeparators(folder)));
        case GameFolderCheck::NoGameFiles:
            break;
    }
    return QCoreApplication::translate("GameFolderLocator",
                                       "The folder \"%1\" does not hold the Valdmark II game files: it has no "
                                       "\"db\" folder and no \"config\" folder.")
        .arg(OneLine(QDir::toNativeSeparators(folder)));
}

QStringList DefaultGameFolders() {
    const QString base = QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Brightmoor/");
    return {base + QStringLiteral("Valdmark 2"), base + QStringLiteral("Valdmark II")};
}

QString GameFolderLocator::Search(SettingsStore& store, QString* pendingMessage) {
    // The saved path, when it names an existing game folder. A saved path that
    // exists but holds no game files is reported, and kept until a valid
    // folder is chosen.
    const QString saved = store.ReadGamePath();
    if (Exists(saved)) {
        const QString why = GameFolderProblem(saved);
        if (why.isEmpty()) return WithSeparator(saved);
        *pendingMessage = why;
        return QString();
    }
    for (const QString& folder : DefaultGameFolders()) {
        if (Exists(folder) && GameFolderProblem(folder).isEmpty()) return WithSeparator(folder);
    }
    // A copy in a Steam library or a Proton prefix (not stored either): the
    // first one found.
    const QStringList steam = SteamGameFolders(QDir::homePath(), 1);
    return steam.isEmpty() ? QString() : WithSeparator(steam.first());
}

void GameFolderLocator::Refuse(const QString& why) {
    searched_ = true;
    found_.clear();
    searchMessage_ = why;
}

QString GameFolderLocator::Locate(SettingsStore& store, const QString& commandLineFolder, QString* problem) {
    if (!commandLineFolder.isEmpty()) {
        const QString why = GameFolderProblem(commandLineFolder);
        if (problem) *problem = why;
        return why.isEmpty() ? WithSeparator(commandLineFolder) : QString();
    }

    // The search runs once per locator: a second call (the start-up after
    // the read-ahead) takes its result.
    if (!searched_) {
        searched_ = true;
        found_ = Search(store, &searchMessage_);
    }
    if (!found_.isEmpty()) return found_;
    QString pendingMessage = searchMessage_;

    for (;;) {
        if (!pendingMessage.isEmpty()) {
            if (!askChooseAgain || !askChooseAgain(pendingMessage)) return QString();
        }
        const QString chosen = browseForFolder ? browseForFolder(PickerTitle()) : QString();
        if (chosen.isEmpty()) {
            pendingMessage = QCoreApplication::translate("GameFolderLocator",
                                                         "No game folder was chosen. The Valdmark II Research "
                                                         "Assistant needs the folder in which Valdmark II is "
                                                         "installed.");
            if (!browseForFolder) return QString();
            continue;
        }
        const QString why = GameFolderProblem(chosen);
        if (!why.isEmpty()) {
            pendingMessage = why;
            continue;
        }
        if (IsTextPath(chosen)) {
            store.WriteGamePath(chosen);
            store.Flush();  // a failure is told when the window closes (the value stays pending)
        }
        found_ = WithSeparator(chosen);
        return found_;
    }
}

}  // namespace vra::platform
