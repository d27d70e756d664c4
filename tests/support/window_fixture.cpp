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
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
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

QByteArray CrLf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::unique_ptr<StartedWindow> StartWindow(const QString& gameFolder, const WindowOptions& options) {
    auto started = std::make_unique<StartedWindow>();
    started->store = std::make_unique<platform::SettingsStore>();
    if (options.choices) platform::WriteSavedChoices(*started->store, *options.choices);
    started->window = std::make_unique<ui::frmMain>(*started->store);
    started->window->SetWritesSettingsOnClose(options.savesOnClose);
    if (app::CataloguePrefetch* prefetch = options.prefetch) {
        started->window->SetCatalogueReadAhead([prefetch](const QString& f) { return prefetch->Take(f); });
    }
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
    return StartWindow(SampleGame());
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

bool CopyFolder(const QString& from, const QString& to) {
    return testing::CopyFolder(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString());
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    return testing::WriteFile(QFile::encodeName(path).toStdString(), text);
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
