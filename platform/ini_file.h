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
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vra::platform {

class IniFile {
public:
    explicit IniFile(const QByteArray& bytes = QByteArray());

    // The file has a section header without "]", which QSettings reports as
    // a format error as soon as it opens the file.
    bool Damaged() const { return damaged_; }
    // A line of the file as read goes on past a line end (in quotes, or
    // after a "\"): only then can a line the program changes or adds be
    // read as part of another.
    bool SpansLines() const { return spansLines_; }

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
    // Writes section headers without "]" properly, so that QSettings does
    // not report the file as damaged. Every other line stays as it is: lines
    // without "=" (QSettings skips them), comments and blank lines.
    void Tidy();

    QByteArray Bytes() const;

    // The escaping rules, exposed for the tests.
    static QByteArray EscapedKey(const QString& key);
    static QByteArray EscapedText(const QString& text);

private:
    // A line is kept as where its bytes lie in the file read, so that a large
    // file costs no copy per line; a line the program changed or added holds
    // its own bytes in owned_. Every step (reading, finding a key, changing
    // it, writing out) takes time in proportion to the file, not its square.
    // Lines without "=" are no lines here: like comments and blank lines they
    // belong to the gap before the next line (or to the tail), untouched.
    struct Line {
        qsizetype start =
            0;           // a line of the file: where its text starts; an added line: the line of the file it follows
        int length = 0;  // a line of the file: the length of its text, without its line end
        int keyEnd = 0;  // Entry: end of the key's bytes in the text
        int valueStart = 0;  // Entry: start of the value's bytes in the text
        int section = 0;     // index in sections_ (a header: the section it opens)
        int owned = -1;      // index in owned_ when the line holds its own bytes
        enum Kind : unsigned char { Section, Entry, Broken } kind = Broken;  // Broken: a header without "]"
        bool removed = false;
    };
    struct OwnedBytes {
        QByteArray gap;
        QByteArray text;
    };
    void Parse(const QByteArray& bytes);
    QByteArrayView Gap(const Line& line) const;
    QByteArrayView TextOf(const Line& line) const;
    void Own(qsizetype index);
    QString KeyOf(const Line& line) const;
    // The live entries of the key, the last in the file first.
    std::vector<qsizetype> Entries(const QString& key) const;
    qsizetype FindLast(const QString& key) const;  // the last entry of the key, or -1
    qsizetype Position(qsizetype index) const;     // where a line lies in the file, for comparing
    // Keys are indexed by their hash, a section at a time, when a key the
    // section can hold is first looked for.
    void Index(qsizetype index) const;
    void IndexSectionsOf(const QString& key) const;
    void RemoveAt(qsizetype index);
    // The lines in the order they are written out.
    template <typename F>
    void ForEachInOrder(F&& f) const;
    qsizetype NextInOrder(qsizetype index) const;  // -1: the tail follows
    qsizetype LastOfSection(int section) const;    // last line of the section that is not broken, or -1
    void InsertAfter(qsizetype after, Line line, OwnedBytes bytes);
    int SectionId(const QString& section);

    QByteArray source_;
    std::vector<Line> lines_;  // the file's lines in order, then the added ones
    qsizetype fileLines_ = 0;  // how many of lines_ are the file's
    std::vector<OwnedBytes> owned_;
    std::unordered_map<qsizetype, std::vector<qsizetype>> addedAfter_;  // line of the file -> added lines after it
    mutable std::unordered_map<quint64, qsizetype> lastWithHash_;       // key hash -> last entry indexed with it
    mutable std::vector<qsizetype> previousSameHash_;  // per line: the entry indexed before it with its hash
    mutable std::vector<bool> sectionIndexed_;
    std::vector<qsizetype> lastOfSection_;  // per section: its last line that is not broken (-1: none)
    QHash<QString, int> sectionIds_;
    QStringList sections_;  // as key prefixes with "/" ("" for [General])
    std::vector<qsizetype> brokenHeaders_;
    QByteArray lineEnd_ = "\n";  // the file's own line end
    QByteArray tail_;            // what follows the last line
    QByteArray openEnd_;         // what closes a last line left open (a quote, a "\" at the end)
    bool damaged_ = false;
    bool spansLines_ = false;
};

}  // namespace vra::platform
