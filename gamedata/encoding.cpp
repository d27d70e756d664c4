/*
 * Converts text between the game's Windows-1252 bytes and UTF-8. Bytes below 0x80 pass through
 * unchanged in both directions. Bytes 0xA0..0xFF equal their own code points, and only 0x80..0x9F
 * go through kHigh. The reverse direction scans that table and writes "?" for characters the code
 * page lacks and for broken UTF-8 sequences.
 */
#include "gamedata/encoding.h"

#include <cstdint>

namespace vra {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252 (0xFFFD: unassigned).
constexpr char32_t kHigh[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Writes one to three bytes, since callers pass only table entries or single bytes, all below
// 0x10000. For example, 0xE9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// U+FFFD is tested before the scan; otherwise it would match an unassigned table slot and come
// back as that slot's byte, such as 0x81.
char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    if (cp == 0xFFFD) return '?';
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // A quarter extra, since each high byte grows to two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else if (b < 0xA0) {
            AppendUtf8(out, kHigh[b - 0x80]);
        } else {
            // For 0xA0..0xFF the byte's value is its code point.
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // The lead byte gives the number of continuation bytes and the payload bits to start from.
        int extra = 0;
        char32_t cp = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out.push_back('?');  // a stray continuation byte or an invalid lead
            ++i;
            continue;
        }
        bool valid = true;
        size_t j = i + 1;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        if (!valid) {
            out.push_back('?');
            // j always lies past i, so decoding resumes at the byte that broke the sequence and
            // reads it again as a lead. For example, "\xC3A" gives "?A".
            i = j > i + 1 ? j : i + 1;
            continue;
        }
        // Four-byte sequences decode above 0xFFFF and become "?".
        out.push_back(ToCp1252(cp));
        i = j;
    }
    return out;
}

}  // namespace vra
