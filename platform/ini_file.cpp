#include "platform/ini_file.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vra::platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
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
    const qsizetype n = data.size();
    inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < n && IsBlank(data.at(lineStart))) ++lineStart;
    qsizetype i = lineStart;
    while (i < n) {
        char ch = data.at(i);
        while (!IsSpecial(ch)) {
            if (++i == n) goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1) equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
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
            if (i == lineStart + 1) {
                while (i < n && (ch = data.at(i)) != '\n' && ch != '\r') ++i;
                while (i < n && IsBlank(data.at(i))) ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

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

void ChopTrailingSpaces(QString& text, qsizetype limit) {
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t'))) --n;
    text.truncate(n);
}

// A value as QSettings reads it: false when it is a list ("a, b"), else the
// text with its quotes and escapes resolved. A list's items go to *items
// when it is given.
bool UnescapedValue(const QByteArray& str, QString& text, QStringList* items = nullptr) {
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false, inQuotes = false, quoted = false;
    char16_t escape = 0;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    const qsizetype n = str.size();
    char ch = 0;
    text.clear();

skipSpaces:
    while (i < n && ((ch = str.at(i)) == ' ' || ch == '\t')) ++i;

normal:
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
                inQuotes = !inQuotes;
                if (!inQuotes) goto skipSpaces;
                break;
            case ',':
                if (!inQuotes) {
                    // A list: the program's values are never lists.
                    isList = true;
                    if (items) items->append(quoted ? text : text.trimmed());
                    ++i;
                    text.clear();
                    quoted = false;
                    goto skipSpaces;
                }
                [[fallthrough]];
            default: {
                qsizetype j = i + 1;
                while (j < n && (ch = str.at(j)) != '\\' && ch != '"' && ch != ',') ++j;
                text += QString::fromUtf8(str.constData() + i, j - i);
                i = j;
            }
        }
    }
    if (!quoted) ChopTrailingSpaces(text, chopLimit);
    goto end;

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
    if (isList && items) items->append(text);
    return !isList;
}

// QSettings' reading of a text that starts with "@": typed values are not texts.
std::optional<QString> TextOf(const QString& s) {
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

QByteArray LineEndAtStart(const QByteArray& gap) {
    if (gap.startsWith("\r\n")) return "\r\n";
    if (gap.startsWith('\n') || gap.startsWith('\r')) return gap.left(1);
    return QByteArray();
}

QByteArray SectionHeader(const QString& section) {
    const QByteArray name = IniFile::EscapedKey(section);
    if (name.isEmpty()) return "[General]";
    if (name.compare("general", Qt::CaseInsensitive) == 0) return "[%General]";
    return '[' + name + ']';
}

}  // namespace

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

QByteArray IniFile::EscapedText(const QString& value) {
    QString str = value;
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
        if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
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
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result = '"' + result + '"';
    }
    return result;
}

IniFile::IniFile(const QByteArray& bytes) { Parse(bytes); }

void IniFile::Parse(const QByteArray& data) {
    lines_.clear();
    damaged_ = false;
    openEnd_.clear();
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;  // a UTF-8 byte order mark stays in the first gap
    qsizetype previousEnd = 0, lineStart = 0, lineLen = 0, equalsPos = -1;
    QString section;
    bool inQuotes = false;
    while (ReadLine(data, pos, lineStart, lineLen, equalsPos, inQuotes)) {
        // A quote left open, or a "\" as the last byte, carries the last line
        // on into whatever is added after it.
        if (lineStart + lineLen == data.size()) {
            openEnd_ = inQuotes ? QByteArray("\"\n") : data.endsWith('\\') ? QByteArray("\n") : QByteArray();
        }
        Line line;
        line.gap = data.mid(previousEnd, lineStart - previousEnd);
        line.text = data.mid(lineStart, lineLen);
        previousEnd = lineStart + lineLen;
        if (line.text.startsWith('[')) {
            const qsizetype close = line.text.indexOf(']');
            QByteArray name = close < 0 ? line.text.mid(1) : line.text.mid(1, close - 1);
            if (close < 0) damaged_ = true;
            name = name.trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                section = name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                             : UnescapedKey(name);
                section += QLatin1Char('/');
            }
            line.kind = close < 0 ? Line::Broken : Line::Section;
            line.section = section;
            if (close < 0) line.key = section;  // the section it opens all the same
        } else if (equalsPos < 0) {
            // Skipped, as QSettings skips it.
            line.kind = Line::Broken;
            line.section = section;
        } else {
            line.kind = Line::Entry;
            line.section = section;
            qsizetype keyEnd = equalsPos - lineStart;
            while (keyEnd > 0 && (line.text.at(keyEnd - 1) == ' ' || line.text.at(keyEnd - 1) == '\t')) --keyEnd;
            qsizetype valueStart = equalsPos - lineStart + 1;
            while (valueStart < lineLen && (line.text.at(valueStart) == ' ' || line.text.at(valueStart) == '\t')) {
                ++valueStart;
            }
            line.keyEnd = keyEnd;
            line.valueStart = valueStart;
            line.key = section + UnescapedKey(line.text.left(keyEnd));
        }
        lines_.append(line);
    }
    tail_ = data.mid(previousEnd);
}

std::optional<QString> IniFile::Text(const QString& key) const {
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        const Line& line = lines_[i];
        if (line.kind != Line::Entry || line.key != key) continue;
        QString text;
        if (!UnescapedValue(line.text.mid(line.valueStart), text)) return std::nullopt;
        return TextOf(text);
    }
    return std::nullopt;
}

std::optional<QString> IniFile::TextOrList(const QString& key) const {
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        const Line& line = lines_[i];
        if (line.kind != Line::Entry || line.key != key) continue;
        QString text;
        QStringList items;
        if (!UnescapedValue(line.text.mid(line.valueStart), text, &items)) return items.join(QLatin1Char(','));
        return TextOf(text);
    }
    return std::nullopt;
}

void IniFile::RemoveAt(qsizetype index) {
    // The line goes with its line end; what stood before it stays.
    const QByteArray gap = lines_[index].gap;
    QByteArray& next = index + 1 < lines_.size() ? lines_[index + 1].gap : tail_;
    next = gap + next.mid(LineEndAtStart(next).size());
    lines_.removeAt(index);
}

void IniFile::Remove(const QString& key) {
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        if (lines_[i].kind == Line::Entry && lines_[i].key == key) RemoveAt(i);
    }
}

void IniFile::SetText(const QString& key, const QString& text) {
    const QByteArray value = EscapedText(text);
    qsizetype kept = -1;
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        if (lines_[i].kind != Line::Entry || lines_[i].key != key) continue;
        if (kept < 0) {
            kept = i;
            Line& line = lines_[i];
            line.text = line.text.left(line.valueStart) + value;
        } else {
            RemoveAt(i);
        }
    }
    if (kept >= 0) return;

    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString sectionName = slash < 0 ? QString() : key.left(slash);
    const QString section = slash < 0 ? QString() : sectionName + QLatin1Char('/');
    Line entry;
    entry.kind = Line::Entry;
    entry.section = section;
    entry.key = key;
    entry.text = EscapedKey(key.mid(section.size())) + '=';
    entry.keyEnd = entry.text.size() - 1;
    entry.valueStart = entry.text.size();
    entry.text += value;
    entry.gap = "\n";

    // At the end of the section's last part in the file.
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        if (lines_[i].section == section && lines_[i].kind != Line::Broken) {
            if (i + 1 == lines_.size()) {
                entry.gap.prepend(openEnd_);
                openEnd_.clear();
            }
            lines_.insert(i + 1, entry);
            return;
        }
    }
    // A section of its own at the end of the file, after a blank line.
    Line header;
    header.kind = Line::Section;
    header.section = section;
    header.text = SectionHeader(sectionName);
    if (lines_.isEmpty() && tail_.trimmed().isEmpty()) {
        header.gap = tail_;
    } else {
        header.gap = openEnd_ + tail_;
        openEnd_.clear();
        if (!header.gap.endsWith('\n')) header.gap += '\n';
        header.gap += '\n';
    }
    lines_.append(header);
    lines_.append(entry);
    tail_ = "\n";
}

void IniFile::Tidy() {
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        Line& line = lines_[i];
        if (line.kind != Line::Broken) continue;
        if (line.text.startsWith('[')) {
            // A header without its "]": the section it opened, written properly.
            line.text = SectionHeader(line.section.chopped(line.section.isEmpty() ? 0 : 1));
            line.kind = Line::Section;
        } else if (!line.text.startsWith(';')) {
            RemoveAt(i);
        }
    }
    damaged_ = false;
}

QByteArray IniFile::Bytes() const {
    QByteArray out;
    for (const Line& line : lines_) out += line.gap + line.text;
    out += tail_;
    return out;
}

}  // namespace vra::platform
