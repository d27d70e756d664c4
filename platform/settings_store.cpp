#include "platform/settings_store.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/safe_file.h"

namespace vra::platform {

QString EscapedNamePart(const QString& text, bool keepDots) {
    QString escaped;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
            (keepDots && c == '.')) {
            escaped += QLatin1Char(byte);
        } else {
            escaped += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return escaped;
}

QString SettingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/valdmark2-research-assistant/settings.ini");
}

SettingsStore::SettingsStore(const QString& filePath) : filePath_(filePath) {}

SettingsStore::~SettingsStore() = default;

namespace {

void PrintNote(const QString& text) {
    std::fprintf(stderr, "research-assistant: note: %s\n", OneLine(text).toLocal8Bit().constData());
}

// The lock QSettings takes beside the file, so that a tool writing the store
// with QSettings at the same moment does not mix its file with this one. It
// is waited for about a second; a lock still held then is stale or was left
// by another computer (a shared network home) and is taken over unless a
// live process on this one holds it. Without a lock the file is written all
// the same (a note says so): losing the lock costs less than the choices.
std::unique_ptr<QLockFile> LockStore(const QString& filePath) {
    const QString lockPath = filePath + QStringLiteral(".lock");
    struct stat st {};
    if (::lstat(PathBytes(lockPath).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        PrintNote(QStringLiteral("the settings lock \"%1\" is not a regular file; the choices are saved without it")
                      .arg(lockPath));
        return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    if (lock->tryLock(1000)) return lock;
    if (lock->error() == QLockFile::LockFailedError && lock->removeStaleLockFile() && lock->tryLock(0)) return lock;
    if (lock->error() == QLockFile::LockFailedError) {
        PrintNote(QStringLiteral("the settings lock \"%1\" is held by another program; the choices are saved "
                                 "without it")
                      .arg(lockPath));
    }
    return nullptr;
}

}  // namespace

const IniFile& SettingsStore::File() const {
    if (!file_) {
        QByteArray bytes;
        QString why;
        const ReadResult read = ReadRegularFile(filePath_, kSizeLimit, &bytes, &why);
        if (read == ReadResult::NotRegular || read == ReadResult::TooLarge || read == ReadResult::Unreadable) {
            unusable_ = why;
            PrintNote(QStringLiteral("the settings file \"%1\" is not used (%2); the choices start from their "
                                     "defaults and are not saved")
                          .arg(filePath_, why));
        }
        file_.emplace(bytes);
        // A file QSettings would report as damaged reads as an empty store.
        damaged_ = file_->Damaged();
    }
    return *file_;
}

QString SettingsStore::KeyOf(const QString& valueName, const QString& firstPart, const QString& subPath) {
    QString key = firstPart;
    if (!subPath.isEmpty()) key += QLatin1Char('\\') + subPath;
    key += QLatin1Char('\\') + valueName;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key;
}

QString SettingsStore::QueryStringValue(const QString& key) const {
    const IniFile& file = File();
    // Only plain text counts; lists and typed values are missing.
    std::optional<QString> text = file.Text(key);
    if (damaged_ && !Pending(key)) return QString();
    if (!text) return QString();
    const qsizetype nul = text->indexOf(QChar(u'\0'));
    if (nul >= 0) text->truncate(nul);
    return *text;
}

QString SettingsStore::ReadSetting(const QString& valueName, const QString& firstPart, const QString& subPath,
                                   const QString& defaultText) const {
    const QString key = KeyOf(valueName, firstPart, subPath);
    const QString text = QueryStringValue(key);
    return Seen(key, text.isEmpty() ? defaultText : text);
}

QString SettingsStore::ReadCommaSeparated(const QString& valueName) const {
    const QString key = KeyOf(valueName, kFirstPart, kSettingsSubPath);
    const IniFile& file = File();
    if (damaged_ && !Pending(key)) return Seen(key, QString());
    return Seen(key, file.TextOrList(key).value_or(QString()));
}

bool SettingsStore::Pending(const QString& key) const {
    return std::any_of(pending_.begin(), pending_.end(), [&key](const auto& change) { return change.first == key; });
}

void SettingsStore::NoteChange(const QString& key, std::optional<QString> text) {
    for (auto& change : pending_) {
        if (change.first == key) {
            change.second = std::move(text);
            return;
        }
    }
    pending_.emplace_back(key, std::move(text));
}

QString SettingsStore::Seen(const QString& key, const QString& text) const {
    // What the run read of a value it has not changed since is its baseline.
    if (!Pending(key)) baseline_.insert(key, text);
    return text;
}

void SettingsStore::DeleteSettingValue(const QString& valueName, const QString& firstPart, const QString& subPath) {
    const QString key = KeyOf(valueName, firstPart, subPath);
    File();
    if (!baseline_.contains(key)) baseline_.insert(key, QueryStringValue(key));
    file_->Remove(key);
    NoteChange(key, std::nullopt);
}

void SettingsStore::WriteSetting(const QString& valueName, const QString& text, const QString& firstPart,
                                 const QString& subPath) {
    const QString key = KeyOf(valueName, firstPart, subPath);
    File();
    if (!baseline_.contains(key)) baseline_.insert(key, QueryStringValue(key));
    file_->SetText(key, text);
    NoteChange(key, text);
}

bool SettingsStore::Flush(QString* problem) {
    auto fail = [problem](const QString& why) {
        if (problem) *problem = why;
        return false;
    };
    File();
    if (pending_.empty()) return true;  // nothing to save
    const QString where = QStringLiteral(" (") + OneLine(filePath_) + QLatin1Char(')');
    if (!unusable_.isEmpty()) return fail(unusable_ + where);
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    const std::unique_ptr<QLockFile> lock = LockStore(filePath_);

    // The file as it is now (another tool may have written it since it was
    // read), with this run's changes applied.
    QByteArray bytes;
    QString why;
    const ReadResult read = ReadRegularFile(filePath_, kSizeLimit, &bytes, &why);
    if (read != ReadResult::Read && read != ReadResult::Missing) return fail(why + where);
    IniFile current(bytes);
    current.Tidy();
    // A value the run left as it found it is not written (another window may
    // have changed it since), unless the file does not hold it at all. A file
    // that read as damaged gets every value: the run could not see what it held.
    std::vector<std::pair<QString, std::optional<QString>>> changes = pending_;
    std::erase_if(changes, [this, &current](const auto& change) {
        const auto baseline = baseline_.constFind(change.first);
        return !damaged_ && change.second && baseline != baseline_.constEnd() && *baseline == *change.second &&
               current.Text(change.first);
    });
    for (const auto& [key, value] : changes) {
        if (value) {
            current.SetText(key, *value);
        } else {
            current.Remove(key);
        }
    }
    const bool spans = current.SpansLines();
    const QByteArray updated = current.Bytes();
    // What is written must read back as set (a line of the file that goes on
    // past its line end might otherwise swallow the lines added after it).
    const IniFile check(spans ? updated : QByteArray());
    for (const auto& [key, value] : changes) {
        if (!spans) break;
        if (check.Text(key) != (value ? current.Text(key) : std::nullopt) || (value && !check.Text(key))) {
            return fail(
                QCoreApplication::translate("SettingsStore", "the file is damaged in a way that would hide them") +
                where);
        }
    }
    if (read == ReadResult::Missing || updated != bytes) {
        const QString failure = WriteFileAtomically(filePath_, updated);
        if (!failure.isEmpty()) return fail(failure);
    }
    // What this run wrote is the baseline of its next writes.
    for (const auto& [key, value] : changes) baseline_.insert(key, value.value_or(QString()));
    file_ = std::move(current);
    damaged_ = false;
    pending_.clear();
    return true;
}

}  // namespace vra::platform
