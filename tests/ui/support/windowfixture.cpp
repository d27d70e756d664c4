/*
 * Gives window tests a temporary home whose settings file can be wiped, seeded and read back
 * through QSettings in INI form. It also writes fixture files and starts the main window on a
 * settings store at that file. The window's information messages are collected in a list rather
 * than shown.
 */
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "app/gamefolderlocator.h"

namespace vra::test {

// Sets both variables for the whole process while this object lives; the temporary folder itself
// goes away with dir_.
TempHome::TempHome() {
    qputenv("HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/config")).toLocal8Bit());
}

QString TempHome::settingsPath() const { return app::SettingsFilePath(); }

void TempHome::ResetStore() const { QFile::remove(settingsPath()); }

void TempHome::PrepareStore(const QMap<QString, QString>& values) const {
    QSettings s(settingsPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        s.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/") + it.key(), it.value());
    }
    // sync puts the values on disk before the window or StoredValue opens the same file.
    s.sync();
}

QString TempHome::StoredValue(const QString& name) const {
    QSettings s(settingsPath(), QSettings::IniFormat);
    return s.value(QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/") + name).toString();
}

QString SampleGame() { return QStringLiteral(VRA_SAMPLE_GAME); }

void WriteFile(const QString& root, const QString& relative, const QByteArray& content) {
    const QString path = root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure QVERIFY2 records the path and returns from this void helper, so nothing is
    // written.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

QByteArray CrLf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// Returns null after logging Form_Load's problem. The store is made first because the window is
// built on it.
std::unique_ptr<StartedWindow> StartWindow(const TempHome& home, const QString& gameFolder) {
    auto started = std::make_unique<StartedWindow>();
    started->store = std::make_unique<app::SettingsStore>(home.settingsPath());
    started->window = std::make_unique<ui::frmMain>(*started->store);
    // The raw pointer stays valid for the callback's life, since the window is owned by the same
    // StartedWindow.
    StartedWindow* raw = started.get();
    started->window->showInformation = [raw](const QString& text) { raw->messages.append(text); };
    app::GameFolderLocator locator;
    QString problem;
    if (!started->window->Form_Load(locator, gameFolder, &problem)) {
        qWarning("start-up failed: %s", qPrintable(problem));
        return nullptr;
    }
    return started;
}

void CloseWindow(StartedWindow& started) { started.window->close(); }

}  // namespace vra::test
