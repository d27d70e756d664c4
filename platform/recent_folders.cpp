/*
 * Keeps a short list of recently opened folders as one store value, one folder a line. Each folder
 * is normalised both on reading and on remembering, so that spellings differing in separators, "."
 * parts or a trailing slash collapse into one entry.
 */
#include "platform/recent_folders.h"

#include <QDir>
#include <cstdio>

#include "platform/safe_file.h"
#include "platform/settings_store.h"

namespace vra::platform {

namespace {

QString Normalised(const QString& folder) {
    // "/games//x/./" becomes "/games/x"; a lone "/" keeps its slash because the loop stops at size
    // 1.
    QString f = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f;
}

}  // namespace

QStringList ReadRecentFolders(const SettingsStore& store) {
    QStringList folders;
    for (const QString& line : store.Read(kRecentFoldersValue).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString f = Normalised(line);
        // Reading also drops duplicates and stops at kMaxRecentFolders, so a value with repeated
        // or extra lines still reads as a clean list.
        if (!f.isEmpty() && !folders.contains(f) && folders.size() < kMaxRecentFolders) folders << f;
    }
    return folders;
}

void RememberRecentFolder(SettingsStore& store, const QString& folder) {
    const QString f = Normalised(folder);
    if (f.isEmpty()) return;
    if (!IsTextPath(f)) {
        // The settings hold text: a path with bytes that are not UTF-8 would
        // come back as another path.
        std::fprintf(stderr,
                     "research-assistant: note: the folder \"%s\" is not kept among the recent folders: "
                     "its path is not UTF-8 text\n",
                     OneLine(f).toLocal8Bit().constData());
        return;
    }
    QStringList folders = ReadRecentFolders(store);
    // Removing every copy before prepending moves a folder already listed to the front instead of
    // listing it twice.
    folders.removeAll(f);
    folders.prepend(f);
    while (folders.size() > kMaxRecentFolders) folders.removeLast();
    store.Write(kRecentFoldersValue, folders.join(QLatin1Char('\n')));
}

}  // namespace vra::platform
