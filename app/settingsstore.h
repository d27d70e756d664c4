// The settings store: named text values under a key path, kept between runs in
// an INI file ($XDG_CONFIG_HOME/valdmark2-research-assistant/settings.ini, else
// ~/.config/...). A value's key is its key path with "/" for "\" followed by
// the value name, e.g. "Software/Korvenne/Valdmark 2/Research Assistant/Country".
//
// Nothing here reports an error: a store that cannot be read gives defaults, a
// write that fails changes nothing. Writing goes through a temporary file, so
// a crash while writing never leaves a half-written store.
#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace vra::app {

// The two key paths the program uses (first part "Software").
inline const QString kFirstPart = QStringLiteral("Software");
inline const QString kSettingsSubPath = QStringLiteral("Korvenne\\Valdmark 2\\Research Assistant");
inline const QString kGameSubPath = QStringLiteral("Korvenne\\Valdmark 2");

// Location of the store file.
QString SettingsFilePath();

class SettingsStore {
public:
    explicit SettingsStore(const QString& filePath = SettingsFilePath());
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text, or defaultText when the value is missing, empty or not a
    // plain string. A text with a NUL reads as the text before it.
    QString ReadSetting(const QString& valueName, const QString& firstPart, const QString& subPath,
                        const QString& defaultText = QString()) const;
    // Removes the value, then stores the text.
    void WriteSetting(const QString& valueName, const QString& text, const QString& firstPart,
                      const QString& subPath);
    void DeleteSettingValue(const QString& valueName, const QString& firstPart, const QString& subPath);
    // Writes pending values to the file now (through a temporary file).
    // Returns false when the file could not be written; the old file stays.
    bool Flush();

    // Shortcuts for the program's own key and the game's key.
    QString Read(const QString& valueName, const QString& defaultText = QString()) const {
        return ReadSetting(valueName, kFirstPart, kSettingsSubPath, defaultText);
    }
    void Write(const QString& valueName, const QString& text) {
        WriteSetting(valueName, text, kFirstPart, kSettingsSubPath);
    }
    QString ReadGamePath() const { return ReadSetting(QStringLiteral("path"), kFirstPart, kGameSubPath); }
    void WriteGamePath(const QString& path) { WriteSetting(QStringLiteral("path"), path, kFirstPart, kGameSubPath); }

    // A value of the program's key that holds items separated by ",": the
    // stored text, where an INI file written by hand without quotes holds the
    // items as a list, they are joined with "," again. Anything else reads as
    // the empty text.
    QString ReadCommaSeparated(const QString& valueName) const;

    const QString& FilePath() const { return filePath_; }

    // The key under which a value is kept in the file.
    static QString KeyOf(const QString& valueName, const QString& firstPart, const QString& subPath);

private:
    QString QueryStringValue(const QString& key) const;
    QSettings& Settings() const;

    QString filePath_;
    mutable std::unique_ptr<QSettings> settings_;
    mutable bool damaged_ = false;  // the file could not be parsed: it reads as empty
};

}  // namespace vra::app
