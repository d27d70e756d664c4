/*
 * Window-test helpers on Qt file classes: a fresh HOME and configuration folder, folder copying,
 * file writing, and a main window opened on a folder with saving on close turned off. UseFreshHome
 * must run before OpenOn builds its store, so the store lands in the fresh folder.
 */
#include "support/window_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "app/gamefolderlocator.h"

namespace vra::testsupport {

void UseFreshHome(const QTemporaryDir& root) {
    QDir(root.path()).mkpath(QStringLiteral("home"));
    QDir(root.path()).mkpath(QStringLiteral("config"));
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
}

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    // Hidden entries are included and . and .. skipped; a folder comes before its contents, so
    // parents exist before files are copied into them. QFile::copy does not overwrite, so a file
    // already at the target fails the copy.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // True only when every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

OpenWindow OpenOn(const QString& folder, const app::SavedChoices* choices) {
    OpenWindow w;
    w.store = std::make_unique<app::SettingsStore>();
    if (choices) app::WriteSavedChoices(*w.store, *choices);
    w.window = std::make_unique<ui::frmMain>(*w.store);
    w.window->SetWritesSettingsOnClose(false);
    app::GameFolderLocator locator;
    // loaded keeps Form_Load's result; the window is returned either way.
    w.loaded = w.window->Form_Load(locator, folder);
    return w;
}

app::SavedChoices WorkedChoices() {
    app::SavedChoices c;
    // Every value starts as its default text before the worked example's five are set.
    for (size_t i = 0; i < app::kSavedChoices.size(); ++i) {
        c.values[i] = QString::fromLatin1(app::kSavedChoices[i].defaultText);
    }
    c.Set("Country", QStringLiteral("GER"));
    c.Set("TechTeam", QStringLiteral("101"));
    c.Set("Category", QStringLiteral("4"));
    c.Set("Tech", QStringLiteral("5030"));
    c.Set("Year", QStringLiteral("1938"));
    return c;
}

}  // namespace vra::testsupport
