#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTest>

#include "files.h"
#include "platform/game_folder_locator.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

namespace vra::test {

TempHome::TempHome() {
    qputenv("HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/config")).toLocal8Bit());
}

QString TempHome::settingsPath() const { return platform::SettingsFilePath(); }

void TempHome::ResetStore() const { QFile::remove(settingsPath()); }

void TempHome::PrepareStore(const QMap<QString, QString>& values) const {
    QSettings s(settingsPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        s.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/") + it.key(), it.value());
    }
    s.sync();
}

QString TempHome::StoredValue(const QString& name) const {
    QSettings s(settingsPath(), QSettings::IniFormat);
    return s.value(QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/") + name).toString();
}

QString SampleGame() { return QStringLiteral(VRA_SAMPLE_GAME); }

void WriteFile(const QString& root, const QString& relative, const QByteArray& content) {
    const QString path = root + QLatin1Char('/') + relative;
    QVERIFY2(WriteFile(path, content), qPrintable(path));
}

QByteArray CrLf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::unique_ptr<StartedWindow> StartWindow(const TempHome& home, const QString& gameFolder) {
    auto started = std::make_unique<StartedWindow>();
    started->store = std::make_unique<platform::SettingsStore>(home.settingsPath());
    started->window = std::make_unique<ui::frmMain>(*started->store);
    StartedWindow* raw = started.get();
    started->window->showInformation = [raw](const QString& text) { raw->messages.append(text); };
    platform::GameFolderLocator locator;
    QString problem;
    if (!started->window->Form_Load(locator, gameFolder, &problem)) {
        qWarning("start-up failed: %s", qPrintable(problem));
        return nullptr;
    }
    return started;
}

std::unique_ptr<StartedWindow> StartWorkedExample(const TempHome& home) {
    home.ResetStore();
    home.PrepareStore({{"Year", "1938"}, {"TechTeam", "101"}, {"Category", "4"}, {"Tech", "5030"}});
    return StartWindow(home, SampleGame());
}

void SelectTeam(ui::frmMain& window, const QString& name) {
    QListWidget* list = window.teamPanel()->lstTechTeams;
    const auto found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.first());
}

void SelectTech(ui::frmMain& window, int category, const QString& name) {
    window.techBrowser()->cmbCategory->setCurrentIndex(category);
    QListWidget* list = window.techBrowser()->lstTechs;
    const auto found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.first());
}

void CloseWindow(StartedWindow& started) { started.window->close(); }

void UseFreshHome(const QTemporaryDir& root) {
    QDir(root.path()).mkpath(QStringLiteral("home"));
    QDir(root.path()).mkpath(QStringLiteral("config"));
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
}

bool CopyFolder(const QString& from, const QString& to) {
    return testing::CopyFolder(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString());
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    return testing::WriteFile(QFile::encodeName(path).toStdString(), text);
}

OpenWindow OpenOn(const QString& folder, const platform::SavedChoices* choices, app::CataloguePrefetch* prefetch) {
    OpenWindow w;
    w.store = std::make_unique<platform::SettingsStore>();
    if (choices) platform::WriteSavedChoices(*w.store, *choices);
    w.window = std::make_unique<ui::frmMain>(*w.store);
    w.window->SetWritesSettingsOnClose(false);
    if (prefetch) w.window->SetCatalogueReadAhead([prefetch](const QString& f) { return prefetch->Take(f); });
    platform::GameFolderLocator locator;
    w.loaded = w.window->Form_Load(locator, folder);
    return w;
}

platform::SavedChoices WorkedChoices() {
    platform::SavedChoices c;
    for (size_t i = 0; i < platform::kSavedChoices.size(); ++i) {
        c.values[i] = QString::fromLatin1(platform::kSavedChoices[i].defaultText);
    }
    c.Set("Country", QStringLiteral("GER"));
    c.Set("TechTeam", QStringLiteral("101"));
    c.Set("Category", QStringLiteral("4"));
    c.Set("Tech", QStringLiteral("5030"));
    c.Set("Year", QStringLiteral("1938"));
    return c;
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace vra::test
