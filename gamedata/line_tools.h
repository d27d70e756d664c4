// Small line-scanning helpers shared by the readers of the game's files.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Letter case in Windows-1252, the game's code page: a..z; the accented
// letters \xE0..\xFE, whose capitals lie 0x20 below them (but \xF7 "÷" and
// \xD7 "×" are no letters); and the pairs \x9A/\x8A (š Š), \x9C/\x8C (œ Œ),
// \x9E/\x8E (ž Ž), \xFF/\x9F (ÿ Ÿ). "ß" has no capital of its own.
constexpr unsigned char UpperByte(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A:
            return 0x8A;
        case 0x9C:
            return 0x8C;
        case 0x9E:
            return 0x8E;
        case 0xFF:
            return 0x9F;
        default:
            return c;
    }
}
constexpr unsigned char LowerByte(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

// The two as tables of all 256 bytes, the way every comparison reads them.
template <unsigned char (*Map)(unsigned char)>
constexpr std::array<unsigned char, 256> ByteTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<size_t>(c)] = Map(static_cast<unsigned char>(c));
    return table;
}
inline constexpr std::array<unsigned char, 256> kUpperBytes = ByteTable<UpperByte>();
inline constexpr std::array<unsigned char, 256> kLowerBytes = ByteTable<LowerByte>();

inline char UpperChar(char c) { return static_cast<char>(kUpperBytes[static_cast<unsigned char>(c)]); }
inline char LowerChar(char c) { return static_cast<char>(kLowerBytes[static_cast<unsigned char>(c)]); }

// Eight bytes as one number, the first byte highest (the compiler turns this
// into one load and a byte swap).
inline uint64_t BigEndianWord(const char* p) {
    unsigned char b[8];
    std::memcpy(b, p, 8);
    return uint64_t{b[0]} << 56 | uint64_t{b[1]} << 48 | uint64_t{b[2]} << 40 | uint64_t{b[3]} << 32 |
           uint64_t{b[4]} << 24 | uint64_t{b[5]} << 16 | uint64_t{b[6]} << 8 | uint64_t{b[7]};
}

// Each of the eight bytes of a word upper-cased (UpperChar).
uint64_t UpperBytesOfWord(uint64_t word);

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
        for (size_t i = pos; i < text.size(); ++i)
            word |= uint64_t{static_cast<unsigned char>(text[i])} << (56 - 8 * (i - pos));
    }
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    // A byte from 0x80 up (an accented letter, say): byte by byte.
    if (word & (0x80 * kOnes)) [[unlikely]]
        return UpperBytesOfWord(word);
    // Plain ASCII: 'a'..'z' lose 0x20 in every byte at once. No sum below
    // carries into the next byte.
    const uint64_t low7 = word & (0x7F * kOnes);
    const uint64_t fromA = low7 + (0x80 - 'a') * kOnes;      // high bit set where >= 'a'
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

// Position of `word` in `text` ignoring letter case (UpperChar), from `from`.
size_t FindNoCase(std::string_view text, std::string_view word, size_t from = 0);
inline bool ContainsNoCase(std::string_view text, std::string_view word) {
    return FindNoCase(text, word) != std::string_view::npos;
}

// The ";"-separated fields of a line, as views into it (no trimming).
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ';');

// The text with every occurrence of `c` removed.
std::string RemoveChar(std::string_view text, char c);

}  // namespace vra
