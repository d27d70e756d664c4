// Small line-scanning helpers shared by the readers of the game's files.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

inline char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Eight bytes as one number, the first byte highest (the compiler turns this
// into one load and a byte swap).
inline uint64_t BigEndianWord(const char* p) {
    unsigned char b[8];
    std::memcpy(b, p, 8);
    return uint64_t{b[0]} << 56 | uint64_t{b[1]} << 48 | uint64_t{b[2]} << 40 | uint64_t{b[3]} << 32 |
           uint64_t{b[4]} << 24 | uint64_t{b[5]} << 16 | uint64_t{b[6]} << 8 | uint64_t{b[7]};
}

// The eight bytes of a text from `pos` on (zero past its end), letters
// upper-cased, as one number whose order is that of the bytes read as
// unsigned: eight steps of CompareNoCase at once.
inline uint64_t UpperWord(std::string_view text, size_t pos) {
    uint64_t word = 0;
    if (pos + 8 <= text.size()) {
        word = BigEndianWord(text.data() + pos);
    } else if (pos < text.size() && text.size() >= 8) {
        // The text's last eight bytes, shifted up so that zeros follow its end.
        word = BigEndianWord(text.data() + text.size() - 8) << (8 * (pos + 8 - text.size()));
    } else {
        for (size_t i = pos; i < text.size(); ++i) word |= uint64_t{static_cast<unsigned char>(text[i])} << (56 - 8 * (i - pos));
    }
    // 'a'..'z' lose 0x20 in every byte at once; bytes from 0x80 up stay as
    // they are. No sum below carries into the next byte.
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    const uint64_t low7 = word & (0x7F * kOnes);
    const uint64_t fromA = low7 + (0x80 - 'a') * kOnes;     // high bit set where >= 'a'
    const uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kOnes;  // high bit set where > 'z'
    const uint64_t lower = fromA & ~pastZ & ~word & (0x80 * kOnes);
    return word - (lower >> 2);
}

// The line up to its first "#" (the comment character of the game's files).
inline std::string_view CutComment(std::string_view line) {
    size_t hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

// The text without blanks and tabs at both ends, as a view.
std::string_view TrimView(std::string_view s);

// True when the text holds nothing but blanks and tabs (or nothing at all).
inline bool IsBlankText(std::string_view s) { return TrimView(s).empty(); }

// Position of `word` in `text` ignoring the case of ASCII letters, from `from`.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from = 0);
inline bool ContainsNoCase(std::string_view text, std::string_view word) {
    return FindNoCase(text, word) != std::string_view::npos;
}

// The ";"-separated fields of a line, as views into it (no trimming).
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ';');

// The text with every occurrence of `c` removed.
std::string RemoveChar(std::string_view text, char c);

}  // namespace vra
