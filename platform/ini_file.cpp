/*
 * Reads and edits INI text the way QSettings parses it, while keeping every byte it does not
 * change. Parse splits the source into recorded lines (section headers, entries, and headers
 * missing their "]") held as offsets into source_; comments, blank lines and lines without "="
 * stay in the gap before the next recorded line or in tail_. Before a line is edited or removed,
 * its gap and text are copied into owned_, and new lines are hung after an anchor file line in
 * addedAfter_, so file lines keep their indexes. Lookups hash the full key and follow per-hash
 * chains built lazily for the sections a key can lie in. Bytes stitches source runs, owned bytes
 * and tail_ back together in output order.
 */
#include "platform/ini_file.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace vra::platform {

namespace {

// Blanks skipped before a logical line; line ends count as blanks, so blank lines vanish into the
// gap before the next line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The bytes ReadLine must stop at; everything else is passed over in one tight loop.
bool IsSpecial(char c) { return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\'; }
bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
int OctValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// One logical line of the file, as QSettings splits it: leading blanks and
// comment lines (";" first) are skipped; a line ends at a line end or a ";"
// outside quotes; a quoted part or a "\" before the line end carries it on.
bool ReadLine(const QByteArray& data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLen, qsizetype& equalsPos,
              bool& inQuotes) {
    // On return pos is where the next call starts, lineStart and lineLen bound the line, equalsPos
    // is the absolute offset of its first unquoted "=" or -1, and inQuotes tells whether a quote
    // was left open at its end.
    const qsizetype n = data.size();
    inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < n && IsBlank(data.at(lineStart))) ++lineStart;
    qsizetype i = lineStart;
    while (i < n) {
        char ch = data.at(i);
        // Jumps to the next special byte; reaching the end of the data finishes the line there.
        while (!IsSpecial(ch)) {
            if (++i == n) goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            // Only the first unquoted "=" splits key from value; later ones belong to the value,
            // as in "a=b=c".
            if (!inQuotes && equalsPos == -1) equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // Steps back so the line end is left out of the line and falls into the next gap.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // A "\" swallows the byte after it, and a CR LF or LF CR pair counts as one, so an
            // escaped line end continues the logical line.
            if (i < n) {
                const char c = data.at(i++);
                if (i < n) {
                    const char c2 = data.at(i);
                    if ((c == '\n' && c2 == '\r') || (c == '\r' && c2 == '\n')) ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else {  // ';'
            // A ";" first on the line makes a comment: it and the blanks after it are skipped, and
            // the line starts again after them.
            if (i == lineStart + 1) {
                while (i < n && (ch = data.at(i)) != '\n' && ch != '\r') ++i;
                while (i < n && IsBlank(data.at(i))) ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // A ";" later in the line ends it; pos stays on the ";", so the next call sees it
                // first and skips the rest as a comment (e.g. "a=1 ;note" gives "a=1 ").
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    // Zero length only when nothing but blanks and comments is left, which ends the caller's loop.
    return lineLen > 0;
}

// Undoes EscapedKey: "\" becomes "/", "%XX" gives the unit with those two hex digits and "%UXXXX"
// the one with four; e.g. "A\b%20c" becomes "A/b c".
QString UnescapedKey(const QByteArray& key) {
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        char16_t ch = decoded.at(i).unicode();
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A "%" at the very end is kept as it is.
        if (ch != '%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(i + 1) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        // Too few characters left, or digits that do not parse, keep the "%" literally and go on
        // after it.
        if (first + digits > size) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        bool ok = false;
        ch = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(ch);
        i = first + digits;
    }
    return result;
}

// Strips spaces and tabs at the end but never below limit, so characters produced by escapes (such
// as "\t") survive.
void ChopTrailingSpaces(QString& text, qsizetype limit) {
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t'))) --n;
    text.truncate(n);
}

// A value as QSettings reads it: false when it is a list ("a, b"), else the
// text with its quotes and escapes resolved. A list's items go to *items
// when it is given.
bool UnescapedValue(const QByteArray& str, QString& text, QStringList* items = nullptr) {
    // Single-letter escapes and the byte each stands for; any other character after "\" (other
    // than "x", an octal digit or a line end) yields nothing.
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false, inQuotes = false, quoted = false;
    char16_t escape = 0;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const qsizetype n = str.size();
    char ch = 0;
    text.clear();

// Unquoted spaces before a value, and after a closing quote, are dropped.
skipSpaces:
    while (i < n && ((ch = str.at(i)) == ' ' || ch == '\t')) ++i;

normal:
    // Text written so far is protected from the final chop; the limit moves up again after each
    // escape.
    chopLimit = text.size();
    while (i < n) {
        switch (str.at(i)) {
            case '\\':
                ++i;
                if (i >= n) goto end;
                ch = str.at(i++);
                for (const auto& e : kEscapes) {
                    if (ch == e[0]) {
                        text += QLatin1Char(e[1]);
                        goto normal;
                    }
                }
                // A "\x" with no hex digit after it produces nothing.
                if (ch == 'x') {
                    escape = 0;
                    if (i >= n) goto end;
                    if (IsHexDigit(static_cast<unsigned char>(str.at(i)))) goto hexEscape;
                } else if (const int o = OctValue(ch); o != -1) {
                    escape = static_cast<char16_t>(o);
                    goto octEscape;
                } else if (ch == '\n' || ch == '\r') {
                    if (i < n) {
                        const char c2 = str.at(i);
                        if ((c2 == '\n' || c2 == '\r') && c2 != ch) ++i;
                    }
                }
                chopLimit = text.size();
                break;
            case '"':
                ++i;
                quoted = true;
                // Quotes toggle; a closing quote skips the spaces after it, and any quote at all
                // keeps trailing spaces from being chopped.
                inQuotes = !inQuotes;
                if (!inQuotes) goto skipSpaces;
                break;
            case ',':
                if (!inQuotes) {
                    // A list: the program's values are never lists.
                    isList = true;
                    // Unquoted items are trimmed; e.g. "a , b" gives the items "a" and "b" and a
                    // false result.
                    if (items) items->append(quoted ? text : text.trimmed());
                    ++i;
                    text.clear();
                    quoted = false;
                    goto skipSpaces;
                }
                [[fallthrough]];
            // Copies a run up to the next "\", quote or ","; a "," inside quotes falls through
            // here and starts the run, so it is kept as text.
            default: {
                qsizetype j = i + 1;
                while (j < n && (ch = str.at(j)) != '\\' && ch != '"' && ch != ',') ++j;
                text += QString::fromUtf8(str.constData() + i, j - i);
                i = j;
            }
        }
    }
    // A value that had quotes keeps its trailing spaces.
    if (!quoted) ChopTrailingSpaces(text, chopLimit);
    goto end;

// Every hex digit that follows is taken in, however many, shifting the unit left by four bits each
// time.
hexEscape:
    if (i >= n) {
        text += QChar(escape);
        goto end;
    }
    if (const int h = HexValue(str.at(i)); h != -1) {
        escape = static_cast<char16_t>((escape << 4) + h);
        ++i;
        goto hexEscape;
    }
    text += QChar(escape);
    goto normal;

// The same for octal digits, three bits each; the first other byte ends the escape and is read
// normally.
octEscape:
    if (i >= n) {
        text += QChar(escape);
        goto end;
    }
    if (const int o = OctValue(str.at(i)); o != -1) {
        escape = static_cast<char16_t>((escape << 3) + o);
        ++i;
        goto octEscape;
    }
    text += QChar(escape);
    goto normal;

end:
    // The last item of a list is the text after its last comma.
    if (isList && items) items->append(text);
    return !isList;
}

// QSettings' reading of a text that starts with "@": typed values are not texts.
std::optional<QString> TextOf(const QString& s) {
    // "@String(x)" gives "x", "@@x" gives "@x", a typed form or "@Invalid()" gives nothing, and
    // any other text starting with "@" is kept whole.
    if (!s.startsWith(QLatin1Char('@'))) return s;
    if (s.endsWith(QLatin1Char(')'))) {
        for (const char* typed : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (s.startsWith(QLatin1String(typed))) return std::nullopt;
        }
        if (s.startsWith(QLatin1String("@String("))) return s.mid(8).chopped(1);
        if (s == QLatin1String("@Invalid()")) return std::nullopt;
    }
    if (s.startsWith(QLatin1String("@@"))) return s.mid(1);
    return s;
}

// The line end at the very front of a gap, CR LF counted as one; empty when the gap starts with
// anything else.
QByteArray LineEndAtStart(const QByteArray& gap) {
    if (gap.startsWith("\r\n")) return "\r\n";
    if (gap.startsWith('\n') || gap.startsWith('\r')) return gap.left(1);
    return QByteArray();
}

// An empty name is the General section; a section really named "general" (in any case) is written
// as "[%General]" so it is not read back as General.
QByteArray SectionHeader(const QString& section) {
    const QByteArray name = IniFile::EscapedKey(section);
    if (name.isEmpty()) return "[General]";
    if (name.compare("general", Qt::CaseInsensitive) == 0) return "[%General]";
    return '[' + name + ']';
}

}  // namespace

// Inverse of UnescapedKey: "/" becomes "\", letters, digits, "_", "-" and "." stay, other units up
// to 0xFF become "%XX" and the rest "%UXXXX", in upper-case hex; e.g. "a b/c" gives "a%20b\c".
QByteArray IniFile::EscapedKey(const QString& key) {
    QByteArray out;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

// Builds value bytes for UnescapedValue and TextOf to read: control characters, quotes and
// backslashes become escapes, and everything else is written as UTF-8.
QByteArray IniFile::EscapedText(const QString& value) {
    QString str = value;
    // A NUL inside the text makes it a "@String(...)" value, and a leading "@" is doubled, so
    // TextOf does not take the text for a typed value.
    if (str.contains(QChar(u'\0'))) {
        str = QStringLiteral("@String(") + str + QLatin1Char(')');
    } else if (str.startsWith(QLatin1Char('@'))) {
        str.prepend(QLatin1Char('@'));
    }
    QByteArray result;
    QStringEncoder toUtf8(QStringEncoder::Utf8);  // keeps surrogate pairs together
    bool needsQuotes = false, escapeNextIfDigit = false;
    for (const QChar qc : str) {
        const char16_t ch = qc.unicode();
        // ";", "," and "=" are only kept safely inside quotes here, so any of them quotes the
        // whole value.
        if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
        // After "\0" or a "\x" escape, a following hex digit would be read as part of that escape,
        // so it is written as its own "\x" escape; the flag stays set, so "ab" after "\x1" becomes
        // "\x61\x62".
        if (escapeNextIfDigit && IsHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
            case '\0':
                result += "\\0";
                escapeNextIfDigit = true;
                break;
            case '\a':
                result += "\\a";
                break;
            case '\b':
                result += "\\b";
                break;
            case '\f':
                result += "\\f";
                break;
            case '\n':
                result += "\\n";
                break;
            case '\r':
                result += "\\r";
                break;
            case '\t':
                result += "\\t";
                break;
            case '\v':
                result += "\\v";
                break;
            case '"':
            case '\\':
                result += '\\';
                result += static_cast<char>(ch);
                break;
            default:
                if (ch <= 0x1F) {
                    result += "\\x" + QByteArray::number(ch, 16);
                    escapeNextIfDigit = true;
                } else {
                    result += QByteArray(toUtf8(QStringView(&qc, 1)));
                }
        }
    }
    // Unquoted spaces at either end would be dropped on reading, so they force quotes too.
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result = '"' + result + '"';
    }
    return result;
}

IniFile::IniFile(const QByteArray& bytes) { Parse(bytes); }

namespace {

// The hash of a key, over its UTF-16 units (FNV-1a).
constexpr quint64 kHashSeed = 14695981039346656037ULL;
// FNV-1a over UTF-16 units; hashing a section name and then a key gives the same value as hashing
// the two joined, which Index relies on.
quint64 HashStep(quint64 h, char16_t unit) { return (h ^ unit) * 1099511628211ULL; }
quint64 HashOf(QStringView text, quint64 h = kHashSeed) {
    for (const QChar c : text) h = HashStep(h, c.unicode());
    return h;
}

// The file's line end, judged from its first LF: CR LF when a CR precedes it, CR alone when there
// is no LF but there is a CR, LF otherwise (an empty file included).
QByteArray OwnLineEnd(const QByteArray& data) {
    const qsizetype lf = data.indexOf('\n');
    if (lf > 0 && data.at(lf - 1) == '\r') return "\r\n";
    if (lf < 0 && data.contains('\r')) return "\r";
    return "\n";
}

// Drops one line end at the gap's end, CR LF counted as one.
void ChopLineEnd(QByteArray& gap) {
    if (gap.endsWith("\r\n")) {
        gap.chop(2);
    } else if (gap.endsWith('\n') || gap.endsWith('\r')) {
        gap.chop(1);
    }
}

bool EndsWithLineEnd(const QByteArray& gap) { return gap.endsWith('\n') || gap.endsWith('\r'); }

}  // namespace

// Ids are indexes into sections_ and lastOfSection_; a new name is appended and the loop's second
// pass returns its id. Names carry their trailing "/", and the General section is the empty name.
int IniFile::SectionId(const QString& section) {
    for (;;) {
        // Few sections: a file has a handful, and they are looked up by name.
        const auto it = sectionIds_.constFind(section);
        if (it != sectionIds_.constEnd()) return it.value();
        sectionIds_.insert(section, static_cast<int>(sections_.size()));
        sections_.append(section);
        lastOfSection_.push_back(-1);
    }
}

// Must be given an element of lines_, since its index is taken from its address; earlier lines
// keep their source start and length even when owned, so the gap's bound still holds.
QByteArrayView IniFile::Gap(const Line& line) const {
    if (line.owned >= 0) return owned_[static_cast<size_t>(line.owned)].gap;
    // A line of the file that holds no bytes of its own: its gap starts where
    // the line before it ends.
    const qsizetype index = &line - lines_.data();
    qsizetype gapStart = 0;
    if (index > 0)
        gapStart = lines_[static_cast<size_t>(index - 1)].start + lines_[static_cast<size_t>(index - 1)].length;
    return QByteArrayView(source_.constData() + gapStart, line.start - gapStart);
}

QByteArrayView IniFile::TextOf(const Line& line) const {
    if (line.owned >= 0) return owned_[static_cast<size_t>(line.owned)].text;
    return QByteArrayView(source_.constData() + line.start, line.length);
}

// Copies the line's gap and text out of source_ so they can be edited; a line is owned at most
// once and keeps its start and length, which Gap of the following file line still uses.
void IniFile::Own(qsizetype index) {
    Line& line = lines_[static_cast<size_t>(index)];
    if (line.owned >= 0) return;
    owned_.push_back({Gap(line).toByteArray(), TextOf(line).toByteArray()});
    line.owned = static_cast<int>(owned_.size() - 1);
}

// The full key as looked up: the section name with its "/" and then the unescaped key, e.g. "A/b"
// for "b" under [A].
QString IniFile::KeyOf(const Line& line) const {
    return sections_[line.section] + UnescapedKey(TextOf(line).first(line.keyEnd).toByteArray());
}

void IniFile::Index(qsizetype index) const {
    const Line& line = lines_[static_cast<size_t>(index)];
    const QByteArrayView raw = TextOf(line).first(line.keyEnd);
    quint64 h = HashOf(sections_[line.section]);
    bool plain = true;
    // Printable ASCII without "%" unescapes to itself, apart from "\" becoming "/", so it is
    // hashed byte by byte without building the string; both paths give the hash of the section
    // name followed by the unescaped key.
    for (const char c : raw) plain = plain && c >= 0x20 && c < 0x7f && c != '%';
    if (plain) {
        for (const char c : raw) h = HashStep(h, c == '\\' ? u'/' : static_cast<char16_t>(c));
    } else {
        h = HashOf(UnescapedKey(raw.toByteArray()), h);
    }
    // Grows the back-links to cover every line so far, with unlinked lines at -1.
    if (previousSameHash_.size() <= static_cast<size_t>(index)) previousSameHash_.resize(lines_.size(), -1);
    // lastWithHash_ holds the line indexed most recently for a hash, and previousSameHash_ links
    // each line to the one indexed before it; Entries walks this chain back to -1.
    auto [it, added] = lastWithHash_.try_emplace(h, index);
    if (!added) {
        previousSameHash_[static_cast<size_t>(index)] = it->second;
        it->second = index;
    }
}

void IniFile::IndexSectionsOf(const QString& key) const {
    // A key can lie in any section whose name starts it: "Software/A/b" is
    // "A\b" in [Software], and "Software\A\b" in [General].
    std::vector<int> wanted;
    // Each section is indexed at most once, and only when its name starts the key; the General
    // section, named "", matches every key and is indexed on the first lookup.
    for (int id = 0; id < sections_.size(); ++id) {
        if (static_cast<size_t>(id) < sectionIndexed_.size() && sectionIndexed_[static_cast<size_t>(id)]) continue;
        if (key.startsWith(sections_[id])) wanted.push_back(id);
    }
    if (wanted.empty()) return;
    sectionIndexed_.resize(static_cast<size_t>(sections_.size()), false);
    for (const int id : wanted) sectionIndexed_[static_cast<size_t>(id)] = true;
    // One pass over all lines, added ones included, so entries added before their section was
    // indexed are found too.
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Entry && std::find(wanted.begin(), wanted.end(), line.section) != wanted.end()) {
            Index(static_cast<qsizetype>(i));
        }
    }
}

// A sort key in output order: file line i sits at 2i, and a line added after file line a at 2a+1;
// lines added at the very front (a = -1) get -1.
qsizetype IniFile::Position(qsizetype index) const {
    // Added lines follow their anchor (in the order of addedAfter_).
    if (index < fileLines_) return 2 * index;
    const qsizetype anchor = lines_[static_cast<size_t>(index)].start;
    return 2 * anchor + 1;
}

std::vector<qsizetype> IniFile::Entries(const QString& key) const {
    IndexSectionsOf(key);
    std::vector<qsizetype> found;
    const auto it = lastWithHash_.find(HashOf(key));
    if (it == lastWithHash_.end()) return found;
    // Hashes can collide, so each line on the chain is compared by its full key; removed lines are
    // skipped.
    for (qsizetype i = it->second; i >= 0; i = previousSameHash_[static_cast<size_t>(i)]) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (!line.removed && line.kind == Line::Entry && KeyOf(line) == key) found.push_back(i);
    }
    // Sections indexed at different times leave the chain out of file order.
    std::stable_sort(found.begin(), found.end(),
                     [this](qsizetype a, qsizetype b) { return Position(a) > Position(b); });
    // The result runs from the last line in output order to the first; lines added after the same
    // anchor keep their chain order.
    return found;
}

// The entry that counts is the one furthest down the output; -1 when the key has none.
qsizetype IniFile::FindLast(const QString& key) const {
    const std::vector<qsizetype> found = Entries(key);
    return found.empty() ? -1 : found.front();
}

// Resets every piece of state, so the object holds only what the new bytes give.
void IniFile::Parse(const QByteArray& data) {
    source_ = data;
    lines_.clear();
    owned_.clear();
    addedAfter_.clear();
    lastWithHash_.clear();
    previousSameHash_.clear();
    sectionIndexed_.clear();
    lastOfSection_.clear();
    sections_.clear();
    sectionIds_.clear();
    brokenHeaders_.clear();
    damaged_ = false;
    spansLines_ = false;
    openEnd_.clear();
    lineEnd_ = OwnLineEnd(data);
    // As many lines as line ends at most (pages it does not use are never touched).
    size_t lineEnds = 1;
    for (const char *p = data.constData(), *end = p + data.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p) {
        ++lineEnds;
    }
    lines_.reserve(lineEnds);
    // Lines before any header belong to the General section, id 0.
    int current = SectionId(QString());
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;  // a UTF-8 byte order mark stays in the first gap
    qsizetype previousEnd = 0, lineStart = 0, lineLen = 0, equalsPos = -1;
    bool inQuotes = false;
    while (ReadLine(data, pos, lineStart, lineLen, equalsPos, inQuotes)) {
        // A quote left open, or a "\" as the last byte, carries the last line
        // on into whatever is added after it.
        // (A line that reaches the end of the file although the file ends in
        // a line end had that line end carried on by a "\" before it.)
        if (lineStart + lineLen == data.size()) {
            const bool carried = data.endsWith('\\') || data.endsWith('\n') || data.endsWith('\r');
            // openEnd_ holds what must come before anything appended after that line: a closing
            // quote and line end for an open quote, a line end when one was carried, nothing
            // otherwise; SetText spends it.
            openEnd_ = inQuotes ? '"' + lineEnd_ : carried ? lineEnd_ : QByteArray();
        }
        const QByteArrayView text(data.constData() + lineStart, lineLen);
        // Recorded once: whether any logical line holds a line end or leaves a quote open.
        if (!spansLines_) {
            spansLines_ = inQuotes || std::memchr(text.data(), '\n', static_cast<size_t>(lineLen)) ||
                          std::memchr(text.data(), '\r', static_cast<size_t>(lineLen));
        }
        if (equalsPos < 0 && !text.startsWith('[')) continue;  // no line here: part of the next gap
        Line line;
        line.start = lineStart;
        line.length = static_cast<int>(lineLen);
        // previousEnd follows only recorded lines, so unrecorded text after the last one ends up
        // in tail_.
        previousEnd = lineStart + lineLen;
        const auto index = static_cast<qsizetype>(lines_.size());
        if (text.startsWith('[')) {
            // Without a "]", the rest of the line is the name and the header is Broken: damaged_
            // is set, and Tidy can rewrite it later.
            const qsizetype close = text.indexOf(']');
            QByteArray name = (close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).toByteArray().trimmed();
            if (close < 0) damaged_ = true;
            QString section;
            // "[General]" in any case is the empty section, "[%General]" is a section literally
            // named "general" in whatever case it has, and other names are unescaped, e.g.
            // "[Foo%20Bar]" gives "Foo Bar/".
            if (name.compare("general", Qt::CaseInsensitive) != 0) {
                section = name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                             : UnescapedKey(name);
                section += QLatin1Char('/');
            }
            current = SectionId(section);
            line.kind = close < 0 ? Line::Broken : Line::Section;
            line.section = current;  // the section it opens, written properly or not
            if (close < 0) brokenHeaders_.push_back(index);
        } else {
            line.kind = Line::Entry;
            line.section = current;
            // Blanks around "=" are left out; keyEnd and valueStart are offsets inside the line,
            // so "a = 1" has keyEnd 1 and valueStart 4.
            qsizetype keyEnd = equalsPos - lineStart;
            while (keyEnd > 0 && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t')) --keyEnd;
            qsizetype valueStart = equalsPos - lineStart + 1;
            while (valueStart < lineLen && (text.at(valueStart) == ' ' || text.at(valueStart) == '\t')) ++valueStart;
            line.keyEnd = static_cast<int>(keyEnd);
            line.valueStart = static_cast<int>(valueStart);
        }
        lines_.push_back(line);
        // A Broken header is never recorded as its section's last line, so new keys are not placed
        // right after it.
        if (line.kind != Line::Broken) lastOfSection_[static_cast<size_t>(current)] = index;
    }
    // fileLines_ separates file lines from added ones, which always get larger indexes.
    fileLines_ = static_cast<qsizetype>(lines_.size());
    tail_ = data.mid(previousEnd);
    if (!openEnd_.isEmpty()) spansLines_ = true;
}

// Empty when the key is missing, when its value is a list, or when it is a typed value; the last
// entry of the key in output order is the one read.
std::optional<QString> IniFile::Text(const QString& key) const {
    const qsizetype i = FindLast(key);
    if (i < 0) return std::nullopt;
    const Line& line = lines_[static_cast<size_t>(i)];
    QString text;
    if (!UnescapedValue(TextOf(line).sliced(line.valueStart).toByteArray(), text)) return std::nullopt;
    return ::vra::platform::TextOf(text);
}

// Like Text, but a list comes back as its items joined by "," without spaces, e.g. "a , b" as
// "a,b".
std::optional<QString> IniFile::TextOrList(const QString& key) const {
    const qsizetype i = FindLast(key);
    if (i < 0) return std::nullopt;
    const Line& line = lines_[static_cast<size_t>(i)];
    QString text;
    QStringList items;
    if (!UnescapedValue(TextOf(line).sliced(line.valueStart).toByteArray(), text, &items)) {
        return items.join(QLatin1Char(','));
    }
    return ::vra::platform::TextOf(text);
}

// Visits every line, removed ones included, in output order: lines added at the very front (anchor
// -1), then each file line followed by the lines added after it.
template <typename F>
void IniFile::ForEachInOrder(F&& f) const {
    auto added = [&](qsizetype after) {
        const auto it = addedAfter_.find(after);
        if (it != addedAfter_.end()) {
            for (const qsizetype i : it->second) f(i);
        }
    };
    added(-1);
    for (qsizetype i = 0; i < fileLines_; ++i) {
        f(i);
        if (!addedAfter_.empty()) added(i);
    }
}

// The line after index in output order, or -1 after the last; removed lines are not skipped. An
// added line's start holds its anchor file line.
qsizetype IniFile::NextInOrder(qsizetype index) const {
    const Line& line = lines_[static_cast<size_t>(index)];
    const qsizetype anchor = index < fileLines_ ? index : line.start;
    const auto it = addedAfter_.find(anchor);
    if (it != addedAfter_.end()) {
        const std::vector<qsizetype>& after = it->second;
        if (index < fileLines_ && !after.empty()) return after.front();
        for (size_t p = 0; p + 1 < after.size(); ++p) {
            if (after[p] == index) return after[p + 1];
        }
    }
    return anchor + 1 < fileLines_ ? anchor + 1 : -1;
}

// The line after which a new entry of the section goes; -1 when the section has no usable line
// yet. The scan's result is not stored.
qsizetype IniFile::LastOfSection(int section) const {
    const qsizetype stored = lastOfSection_[static_cast<size_t>(section)];
    if (stored < 0) return -1;
    if (!lines_[static_cast<size_t>(stored)].removed) return stored;
    // Its last line went: the one before it in the file (rare, so looked for).
    qsizetype last = -1;
    ForEachInOrder([&](qsizetype i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (!line.removed && line.kind != Line::Broken && line.section == section) last = i;
    });
    return last;
}

// line.start becomes the anchor file line, shared by all lines hung after it; a line after a file
// line goes first in that anchor's list, and one after an added line goes right behind it, so the
// list stays in output order. after must be a file line or an added line.
void IniFile::InsertAfter(qsizetype after, Line line, OwnedBytes bytes) {
    const auto index = static_cast<qsizetype>(lines_.size());
    owned_.push_back(std::move(bytes));
    line.owned = static_cast<int>(owned_.size() - 1);
    line.start = after < fileLines_ ? after : lines_[static_cast<size_t>(after)].start;
    std::vector<qsizetype>& list = addedAfter_[line.start];
    if (after < fileLines_) {
        list.insert(list.begin(), index);
    } else {
        list.insert(std::find(list.begin(), list.end(), after) + 1, index);
    }
    lines_.push_back(line);
    // Only sections already indexed need the new entry in their chain now; others pick it up when
    // IndexSectionsOf first reaches them.
    if (line.kind == Line::Entry && static_cast<size_t>(line.section) < sectionIndexed_.size() &&
        sectionIndexed_[static_cast<size_t>(line.section)]) {
        Index(index);
    }
    if (line.kind != Line::Broken) lastOfSection_[static_cast<size_t>(line.section)] = index;
}

void IniFile::RemoveAt(qsizetype index) {
    // The line goes with the line end before it; what stood before it (blank
    // lines, comments) stays.
    Own(index);
    Line& line = lines_[static_cast<size_t>(index)];
    line.removed = true;
    OwnedBytes& own = owned_[static_cast<size_t>(line.owned)];
    own.text.clear();
    // E.g. in "a=1\nb=2\n", removing b empties its text and turns its gap "\n" into "", which
    // leaves "a=1\n".
    if (EndsWithLineEnd(own.gap)) {
        ChopLineEnd(own.gap);
        return;
    }
    // The first line of the file: the line end after it goes instead.
    const qsizetype next = NextInOrder(index);
    if (next >= 0) Own(next);
    QByteArray& gap = next < 0 ? tail_ : owned_[static_cast<size_t>(lines_[static_cast<size_t>(next)].owned)].gap;
    // E.g. removing a from "a=1\nb=2\n" takes the "\n" from the front of b's gap (or of tail_ when
    // a is the last line), which leaves "b=2\n".
    gap.remove(0, LineEndAtStart(gap).size());
}

void IniFile::Remove(const QString& key) {
    // Every entry that spells the key goes, not only the last.
    for (const qsizetype i : Entries(key)) RemoveAt(i);
}

// When entries exist, the last one is rewritten and the others are removed; the key's spelling and
// the blanks before the value stay as they were in the file.
void IniFile::SetText(const QString& key, const QString& text) {
    const QByteArray value = EscapedText(text);
    const std::vector<qsizetype> entries = Entries(key);
    if (!entries.empty()) {
        const qsizetype kept = entries.front();
        Own(kept);
        const Line& line = lines_[static_cast<size_t>(kept)];
        QByteArray& bytes = owned_[static_cast<size_t>(line.owned)].text;
        // Only the value part is replaced; the bytes up to valueStart stay.
        bytes = bytes.left(line.valueStart) + value;
        // Other copies of the key go.
        for (size_t i = 1; i < entries.size(); ++i) RemoveAt(entries[i]);
        return;
    }

    // The section is the part before the first "/": "A/b/c" goes under [A] as "b\c", and a key
    // without "/" goes into General.
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString sectionName = slash < 0 ? QString() : key.left(slash);
    const int section = SectionId(slash < 0 ? QString() : sectionName + QLatin1Char('/'));
    Line entry;
    entry.kind = Line::Entry;
    entry.section = section;
    OwnedBytes entryBytes;
    entryBytes.text = EscapedKey(key.mid(sections_[section].size())) + '=';
    entry.keyEnd = static_cast<int>(entryBytes.text.size() - 1);
    entry.valueStart = static_cast<int>(entryBytes.text.size());
    entryBytes.text += value;
    // This gap puts the new entry on a line of its own after its anchor.
    entryBytes.gap = lineEnd_;

    // At the end of the section's last part in the file (before the lines
    // without "=" after it).
    if (const qsizetype last = LastOfSection(section); last >= 0) {
        // When the new entry will be the last line in the output and only blanks follow, openEnd_
        // is put in front of its gap and cleared, so the open end of the file's last line is
        // finished before the new line.
        if (NextInOrder(last) < 0 && tail_.trimmed().isEmpty()) {
            entryBytes.gap.prepend(openEnd_);
            openEnd_.clear();
        }
        InsertAfter(last, entry, std::move(entryBytes));
        return;
    }
    // A section of its own at the end of the file, after a blank line.
    Line header;
    header.kind = Line::Section;
    header.section = section;
    OwnedBytes headerBytes;
    headerBytes.text = SectionHeader(sectionName);
    // A file with no lines and only blanks left gives its tail to the header as its gap unchanged;
    // otherwise the old tail, the open end, a line end if one is missing, and one blank line go
    // before the header.
    if (lines_.empty() && tail_.trimmed().isEmpty()) {
        headerBytes.gap = tail_;
    } else {
        headerBytes.gap = tail_ + openEnd_;  // the tail may hold the open line (one without "=")
        openEnd_.clear();
        if (!EndsWithLineEnd(headerBytes.gap)) headerBytes.gap += lineEnd_;
        headerBytes.gap += lineEnd_;
    }
    qsizetype last = -1;
    // The last line in output order, removed or not; -1 only when there are no lines at all.
    ForEachInOrder([&last](qsizetype i) { last = i; });
    if (last < 0) {
        // An empty file: the header is its first line.
        const auto index = static_cast<qsizetype>(lines_.size());
        owned_.push_back(std::move(headerBytes));
        header.owned = static_cast<int>(owned_.size() - 1);
        // A start of -1 anchors it before every file line, where ForEachInOrder looks first.
        header.start = -1;
        addedAfter_[-1].push_back(index);
        lines_.push_back(header);
        lastOfSection_[static_cast<size_t>(section)] = index;
        last = index;
    } else {
        InsertAfter(last, header, std::move(headerBytes));
        last = static_cast<qsizetype>(lines_.size() - 1);
    }
    InsertAfter(last, entry, std::move(entryBytes));
    // The old tail moved into the header's gap, so the file now ends with one line end.
    tail_ = lineEnd_;
}

// Rewrites each header that lacked its "]" from its section's name (trailing "/" dropped, General
// as "[General]"), and makes it the section's last line when its index is larger than the stored
// one; afterwards the file counts as undamaged.
void IniFile::Tidy() {
    for (const qsizetype i : brokenHeaders_) {
        Line& line = lines_[static_cast<size_t>(i)];
        if (line.removed || line.kind != Line::Broken) continue;
        // A header without its "]": the section it opened, written properly.
        Own(i);
        const QString& section = sections_[line.section];
        owned_[static_cast<size_t>(line.owned)].text = SectionHeader(section.chopped(section.isEmpty() ? 0 : 1));
        line.kind = Line::Section;
        qsizetype& last = lastOfSection_[static_cast<size_t>(line.section)];
        if (last < i) last = i;
    }
    brokenHeaders_.clear();
    damaged_ = false;
}

QByteArray IniFile::Bytes() const {
    QByteArray out;
    // The reserve is an estimate: the source, a guess per owned line, and the tail.
    out.reserve(source_.size() + 64 * static_cast<qsizetype>(owned_.size()) + tail_.size());
    // Lines left as they were lie one after the other in the file read: they
    // are copied in runs.
    qsizetype runStart = 0, runEnd = 0;
    // A run is [runStart, runEnd) in source_; an unowned line whose gap starts where the run ends
    // extends it, and any other line flushes the run first.
    ForEachInOrder([&](qsizetype i) {
        const Line& line = lines_[static_cast<size_t>(i)];
        const qsizetype gapStart = line.start - Gap(line).size();
        if (line.owned < 0 && gapStart == runEnd) {
            runEnd = line.start + line.length;
            return;
        }
        out.append(source_.constData() + runStart, runEnd - runStart);
        if (line.owned < 0) {
            runStart = gapStart;
            runEnd = line.start + line.length;
        } else {
            // An owned line (edited, removed or added) writes its own gap and text; the run
            // restarts empty, so the next unowned line opens a new run at its gap.
            runStart = runEnd = 0;
            out += Gap(line);
            out += TextOf(line);
        }
    });
    out.append(source_.constData() + runStart, runEnd - runStart);
    // tail_ closes the output: the bytes after the last recorded file line, or a line end after
    // lines added at the end.
    out += tail_;
    return out;
}

}  // namespace vra::platform
