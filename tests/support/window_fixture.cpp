/*
 * Implements the window-test helpers. TempHome points HOME and XDG_CONFIG_HOME into a
 * QTemporaryDir and reads or writes that settings file with QSettings under the keys StoreKey
 * gives. StartWindow builds a SettingsStore, writes any given choices into it, builds frmMain on
 * it and runs Form_Load; StartWorkedExample resets and fills the file first, so the store is made
 * after the values are on disk. The rest drives controls as a user would and wraps the std::string
 * file helpers for QString paths.
 */
#include "window_fixture.h"

#include <QApplication>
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

// Changes this process's environment, so it reaches stores made after construction and the child
// processes that inherit it; dir_ already exists here, being a member.
TempHome::TempHome() {
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
}

QString TempHome::settingsPath() const { return platform::SettingsFilePath(); }

// Removing the file gives a fresh store; a file that is not there is not an error.
void TempHome::ResetStore() const { QFile::remove(settingsPath()); }

void TempHome::PrepareStore(std::initializer_list<std::pair<platform::Saved, QString>> values) const {
    QMap<QString, QString> named;
    // Saved values become their names so both overloads write through the same key; a Saved listed
    // twice keeps the last text, as QMap::insert replaces.
    for (const auto& [value, text] : values) named.insert(platform::NameOf(value), text);
    PrepareStore(named);
}

void TempHome::PrepareStore(const QMap<QString, QString>& values) const {
    QSettings s(settingsPath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) s.setValue(StoreKey(it.key()), it.value());
    // sync puts the values on disk before returning, so a store opened afterwards reads them.
    s.sync();
}

QString TempHome::StoredValue(platform::Saved value) const { return StoredValue(platform::NameOf(value)); }

QString TempHome::StoredValue(const QString& valueName) const {
    QSettings s(settingsPath(), QSettings::IniFormat);
    return s.value(StoreKey(valueName)).toString();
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
    // Choices go into the store before the window is built on it.
    if (options.choices) platform::WriteSavedChoices(*started->store, *options.choices);
    started->window = std::make_unique<ui::frmMain>(*started->store);
    started->window->SetWritesSettingsOnClose(options.savesOnClose);
    if (app::CataloguePrefetch* prefetch = options.prefetch) {
        started->window->SetCatalogueReadAhead([prefetch](const QString& f) { return prefetch->Take(f); });
    }
    // raw points into the object the unique_ptr owns; the lambda lives in the window, which that
    // object also owns, so the pointer never outlives its target.
    StartedWindow* raw = started.get();
    started->window->showInformation = [raw](const QString& text) { raw->messages.append(text); };
    platform::GameFolderLocator locator;
    QString problem;
    // On failure the problem is logged and the whole StartedWindow, window and store included, is
    // destroyed as null is returned.
    if (!started->window->Form_Load(locator, gameFolder, &problem)) {
        qWarning("start-up failed: %s", qPrintable(problem));
        return nullptr;
    }
    return started;
}

std::unique_ptr<StartedWindow> StartWorkedExample(const TempHome& home) {
    home.ResetStore();
    home.PrepareStore({{Saved::Year, "1938"}, {Saved::TechTeam, "101"}, {Saved::Category, "4"}, {Saved::Tech, "5030"}});
    return StartWindow(SampleGame());
}

void SelectTeam(ui::frmMain& window, const QString& name) {
    QListWidget* list = Control<QListWidget>(window, "lstTechTeams");
    const auto found = list->findItems(name, Qt::MatchExactly);
    // QVERIFY2 fails the test and returns from this helper only; the caller carries on unless it
    // checks for the failure.
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.first());
}

void SelectTech(ui::frmMain& window, int category, const QString& name) {
    // The category is set before the search, so the technology list is looked up after the change.
    Control<QComboBox>(window, "cmbCategory")->setCurrentIndex(category);
    QListWidget* list = Control<QListWidget>(window, "lstTechs");
    const auto found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.first());
}

void CloseWindow(StartedWindow& started) { started.window->close(); }

bool CopyFolder(const QString& from, const QString& to) {
    return testing::CopyFolder(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString());
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // A string_view with the explicit size keeps NUL bytes inside the data.
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    return testing::WriteFile(QFile::encodeName(path).toStdString(), text);
}

platform::SavedChoices WorkedChoices() {
    // Starting from the defaults leaves every value not set below at its default.
    platform::SavedChoices c = platform::SavedChoices::Defaults();
    c.Set(Saved::Country, QStringLiteral("GER"));
    c.Set(Saved::TechTeam, QStringLiteral("101"));
    c.Set(Saved::Category, QStringLiteral("4"));
    c.Set(Saved::Tech, QStringLiteral("5030"));
    c.Set(Saved::Year, QStringLiteral("1938"));
    return c;
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

QWidget* Focus() { return QApplication::focusWidget(); }

void Click(QWidget* control, QPoint at, Qt::KeyboardModifiers modifiers) {
    // A negative x means no point was given: a 90 by 30 control is clicked at (30, 15).
    if (at.x() < 0) at = QPoint(control->width() / 3, control->height() / 2);
    // The click goes to the child under the point, with the point mapped into that child's
    // coordinates.
    QWidget* target = control->childAt(at);
    if (!target) target = control;
    QTest::mouseClick(target, Qt::LeftButton, modifiers, target->mapFrom(control, at));
}

void ClickRow(QListWidget* list, int row) {
    // visualItemRect is in viewport coordinates; mapping to the list gives the point Click
    // expects.
    Click(list, list->viewport()->mapTo(list, list->visualItemRect(list->item(row)).center()));
}

}  // namespace vra::test
