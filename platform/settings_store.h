// The settings store: named text values under a key path, kept between runs in
// an INI file ($XDG_CONFIG_HOME/valdmark2-research-assistant/settings.ini, else
// ~/.config/...). A value's key is its key path with "/" for "\" followed by
// the value name, e.g. "Software/Korvenne/Valdmark 2/Research Assistant/Country".
//
// The file is in the INI form QSettings reads (ini_file.h), so other tools keep
// reading and preparing it; entries of other tools are kept as they are.
//
// A store that cannot be read gives defaults. The file is opened only when it
// is a regular file (a symlink to one is fine): a pipe, a device, a folder or
// a file over 64 MB reads as empty, with a note on standard error, and is
// never written. Writing checks every step (every byte written, flushed to
// the disk) before the new file replaces the old one in one step, so a full
// disk leaves the old file byte for byte as it was; Flush() then says why.
// The lock beside the file (settings.ini.lock, as QSettings takes it) is
// waited for about a second at most.
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace vra::platform {

// The two key paths the program uses (first part "Software").
inline const QString kFirstPart = QStringLiteral("Software");
inline const QString kSettingsSubPath = QStringLiteral("Korvenne\\Valdmark 2\\Research Assistant");
inline const QString kGameSubPath = QStringLiteral("Korvenne\\Valdmark 2");

// Location of the store file.
QString SettingsFilePath();

// A part of a value's name made of any text (a folder's path, a country's
// tag): ASCII letters, digits, "_" and "-" (and "." where `keepDots`) as they
// are, every other byte of the text's UTF-8 as "%XX".
QString EscapedNamePart(const QString& text, bool keepDots);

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
    void WriteSetting(const QString& valueName, const QString& text, const QString& firstPart, const QString& subPath);
    void DeleteSettingValue(const QString& valueName, const QString& firstPart, const QString& subPath);
    // Writes pending values to the file now, merged into the file as it is on
    // disk then (read again under the lock): only the values that differ from
    // their baseline (the value as this run read it, or as it last wrote it),
    // so that a value another window changed meanwhile is not overwritten
    // with a stale copy. Other values and other tools' lines stay as they
    // are. Returns false when the file
    // could not be written (the old file stays as it was, and the values stay
    // pending); *problem then gets the reason with the path ("the disk is
    // full (/home/anna/.config/.../settings.ini)").
    bool Flush(QString* problem = nullptr);

    // Shortcuts for the program's own key and the game's key.
    QString Read(const QString& valueName, const QString& defaultText = QString()) const {
        return ReadSetting(valueName, kFirstPart, kSettingsSubPath, defaultText);
    }
    void Write(const QString& valueName, const QString& text) {
        WriteSetting(valueName, text, kFirstPart, kSettingsSubPath);
    }
    QString ReadGamePath() const { return ReadSetting(QStringLiteral("path"), kFirstPart, kGameSubPath); }
    void WriteGamePath(const QString& path) { WriteSetting(QStringLiteral("path"), path, kFirstPart, kGameSubPath); }
    void DeleteGamePath() { DeleteSettingValue(QStringLiteral("path"), kFirstPart, kGameSubPath); }

    // A value of the program's key that holds items separated by ",": the
    // stored text, where an INI file written by hand without quotes holds the
    // items as a list, they are joined with "," again. Anything else reads as
    // the empty text.
    QString ReadCommaSeparated(const QString& valueName) const;

    const QString& FilePath() const { return filePath_; }

    // The key under which a value is kept in the file.
    static QString KeyOf(const QString& valueName, const QString& firstPart, const QString& subPath);

    // The largest store file that is read.
    static constexpr qint64 kSizeLimit = 64LL * 1024 * 1024;

private:
    QString QueryStringValue(const QString& key) const;
    bool Pending(const QString& key) const;
    // Records that the run set (text) or removed (nothing) the value.
    void NoteChange(const QString& key, std::optional<QString> text);
    // Notes the text read as the value's baseline (unless the run has
    // changed the value since) and returns it.
    QString Seen(const QString& key, const QString& text) const;
    const IniFile& File() const;

    QString filePath_;
    mutable std::optional<IniFile> file_;  // as read, with the pending changes
    mutable bool damaged_ = false;         // the file could not be parsed: it reads as empty
    mutable QString unusable_;             // why the file is neither read nor written (empty: it is used)
    // Values set (text) or removed (nothing) since the last write: each once,
    // with what the run last gave it, in the order they were first changed.
    std::vector<std::pair<QString, std::optional<QString>>> pending_;
    // Per value, its baseline: as this run read it, then as it last wrote it.
    // Only values that differ from it are written.
    mutable QHash<QString, QString> baseline_;
};

}  // namespace vra::platform
