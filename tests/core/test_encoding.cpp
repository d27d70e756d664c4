/*
 * Checks the two-way conversion between the game's Windows-1252 bytes and UTF-8: known letters,
 * bytes with no counterpart (which become a replacement sequence or "?"), and a round trip over
 * every single byte.
 */
#include <gtest/gtest.h>

#include "gamedata/encoding.h"

namespace vra {
namespace {

TEST(Encoding, Cp1252ToUtf8) {
    EXPECT_EQ(Cp1252ToUtf8("Plain"), "Plain");
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \xD7 \x80"), "Caf\xC3\xA9 \xC3\x97 \xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8("\x8A\x9F"), "\xC5\xA0\xC5\xB8");
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");  // unassigned
    EXPECT_EQ(Cp1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Encoding, Utf8ToCp1252) {
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC \xC5\xB8"), "Caf\xE9 \x80 \x9F");
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");        // not in the code page
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!");  // four bytes
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");              // cut short
    EXPECT_EQ(Utf8ToCp1252("\xBF"
                           "b"),
              "?b");  // stray continuation byte
    // Every byte except the five skipped must come back unchanged. 0x81, one of those five, turns
    // into a replacement sequence rather than itself, as the first test shows.
    for (int b = 0; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
    }
}

}  // namespace
}  // namespace vra
