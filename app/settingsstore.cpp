/*
 * Keeps named text values in an INI file through a QSettings object created on first use. Keys
 * join the key path and value name, with "\" turned into "/"; reads accept only plain strings, cut
 * at a NUL, and a file that failed to parse reads as empty. Writes stay pending in QSettings until
 * Flush syncs them to the file.
 */
#include "app/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace vra::app {

QString SettingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or relative XDG_CONFIG_HOME is ignored; with a home of /home/a the file is
    // /home/a/.config/valdmark2-research-assistant/settings.ini.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/valdmark2-research-assistant/settings.ini");
}

SettingsStore::SettingsStore(const QString& filePath) : filePath_(filePath) {}

SettingsStore::~SettingsStore() = default;

QSettings& SettingsStore::Settings() const {
    // Opened lazily, so a store that is never used never touches the file; damaged_ is decided by
    // this first open.
    if (!settings_) {
        settings_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
        // A file QSettings cannot parse reads as an empty store.
        damaged_ = settings_->status() != QSettings::NoError;
    }
    return *settings_;
}

QString SettingsStore::KeyOf(const QString& valueName, const QString& firstPart, const QString& subPath) {
    QString key = firstPart;
    if (!subPath.isEmpty()) key += QLatin1Char('\\') + subPath;
    key += QLatin1Char('\\') + valueName;
    // For example value "path", first part "Software" and sub-path "Korvenne\Valdmark 2" give
    // "Software/Korvenne/Valdmark 2/path".
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key;
}

QString SettingsStore::QueryStringValue(const QString& key) const {
    QSettings& s = Settings();
    // Settings() has to run before damaged_ is checked, because the first call is what sets that
    // flag.
    if (damaged_) return QString();
    const QVariant v = s.value(key);
    // Only plain text counts; lists, numbers and other typed values are missing.
    if (!v.isValid() || v.typeId() != QMetaType::QString) return QString();
    QString text = v.toString();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    return text;
}

QString SettingsStore::ReadSetting(const QString& valueName, const QString& firstPart, const QString& subPath,
                                   const QString& defaultText) const {
    const QString text = QueryStringValue(KeyOf(valueName, firstPart, subPath));
    return text.isEmpty() ? defaultText : text;
}

QString SettingsStore::ReadCommaSeparated(const QString& valueName) const {
    const QString key = KeyOf(valueName, kFirstPart, kSettingsSubPath);
    QSettings& s = Settings();
    if (damaged_) return QString();
    const QVariant v = s.value(key);
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return QueryStringValue(key);
}

void SettingsStore::DeleteSettingValue(const QString& valueName, const QString& firstPart, const QString& subPath) {
    Settings().remove(KeyOf(valueName, firstPart, subPath));
}

void SettingsStore::WriteSetting(const QString& valueName, const QString& text, const QString& firstPart,
                                 const QString& subPath) {
    DeleteSettingValue(valueName, firstPart, subPath);
    Settings().setValue(KeyOf(valueName, firstPart, subPath), text);
}

bool SettingsStore::Flush() {
    QSettings& s = Settings();
    // Makes sure the store's folder exists before sync writes the file into it.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    s.sync();
    // A write failure during sync shows up in status.
    return s.status() == QSettings::NoError;
}

}  // namespace vra::app
