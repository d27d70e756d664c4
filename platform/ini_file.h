// The settings file in the INI form that QSettings reads and writes
// (QSettings(path, QSettings::IniFormat)), kept as its bytes: values of other
// tools, comments and the order of the lines stay exactly as they are; only
// the values the program sets or removes change.
//
// The form: a key "Software/Korvenne/Valdmark 2/path" lives in the section of
// its first part, "[Software]", as "Korvenne\Valdmark%202\path=..."; keys
// escape everything but letters, digits, "_", "-" and "." as %XX (or %UXXXX),
// values escape control characters, quotes and backslashes, are quoted when
// they hold "," ";" "=" or start or end with a blank, and a text starting with
// "@" is written "@@...". The file is read by the same rules QSettings reads
// it with, including what makes it report a format error.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vra::platform {

class IniFile {
public:
    explicit IniFile(const QByteArray& bytes = QByteArray());

    // The file has a section header without "]", which QSettings reports as
    // a format error as soon as it opens the file.
    bool Damaged() const { return damaged_; }

    // The value of the key as plain text; nothing when the key is missing or
    // its value is not a text (a list, a number block such as @Variant(...)).
    std::optional<QString> Text(const QString& key) const;
    // The same, but a list ("5030,9030" written by hand) as its items joined
    // with ",".
    std::optional<QString> TextOrList(const QString& key) const;
    // Sets the key to the text (in place when it exists, else at the end of
    // its section, which is added when missing). Other copies of the key go.
    void SetText(const QString& key, const QString& text);
    void Remove(const QString& key);
    // Writes section headers without "]" properly and drops the lines that
    // are neither "key=value" nor a comment (QSettings, which skips them,
    // reports them as a format error once it reads the section).
    void Tidy();

    QByteArray Bytes() const;

    // The escaping rules, exposed for the tests.
    static QByteArray EscapedKey(const QString& key);
    static QByteArray EscapedText(const QString& text);

private:
    struct Line {
        QByteArray gap;   // blanks, line ends and comment lines before it
        QByteArray text;  // the line itself (without its line end)
        enum Kind { Section, Entry, Broken } kind = Broken;
        QString section;           // the section it belongs to ("" for [General]), as a key prefix with "/"
        QString key;               // Entry: the full key
        qsizetype keyEnd = 0;      // Entry: end of the key's bytes in text
        qsizetype valueStart = 0;  // Entry: start of the value's bytes in text
    };
    void Parse(const QByteArray& bytes);
    void RemoveAt(qsizetype index);

    QList<Line> lines_;
    QByteArray tail_;     // what follows the last line
    QByteArray openEnd_;  // what closes a last line left open (a quote, a "\" at the end)
    bool damaged_ = false;
};

}  // namespace vra::platform
