// Case-insensitive comparisons and the small text helpers of the readers.
#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"

namespace vra {

uint64_t UpperBytesOfWord(uint64_t word) {
    uint64_t upper = 0;
    for (int shift = 56; shift >= 0; shift -= 8) upper |= uint64_t{kUpperBytes[(word >> shift) & 0xFF]} << shift;
    return upper;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (UpperChar(a[i]) != UpperChar(b[i])) return false;
    }
    return true;
}

// Compares the upper-cased bytes as unsigned values; the localisation sort and
// its lookup use this same order. Eight bytes at a time: past the end of the
// shorter text its word reads zero, which never sorts it after the longer
// one; when all words agree the lengths decide.
int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i += 8) {
        const uint64_t x = UpperWord(a, i), y = UpperWord(b, i);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = UpperChar(c);
    return out;
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerChar(c);
    return out;
}

std::string_view TrimView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlankOrTab(s[b])) ++b;
    while (e > b && IsBlankOrTab(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string TrimBlanks(std::string_view s) { return std::string(TrimView(s)); }

size_t FindNoCase(std::string_view text, std::string_view word, size_t from) {
    if (word.empty()) return from <= text.size() ? from : std::string_view::npos;
    if (text.size() < word.size()) return std::string_view::npos;
    const char first = UpperChar(word[0]);
    for (size_t i = from; i + word.size() <= text.size(); ++i) {
        if (UpperChar(text[i]) != first) continue;
        if (EqualsNoCase(text.substr(i, word.size()), word)) return i;
    }
    return std::string_view::npos;
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t next = line.find(separator, start);
        if (next == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, next - start));
        start = next + 1;
    }
}

std::string RemoveChar(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char x : text) {
        if (x != c) out.push_back(x);
    }
    return out;
}

}  // namespace vra
