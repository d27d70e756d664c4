#include <gtest/gtest.h>

#include <random>
#include <string>

#include "gamedata/game_folder.h"
#include "gamedata/line_tools.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::TempFolder;

TEST(GameFolder, RootGetsOneSeparator) {
    EXPECT_EQ(GameFolder("/games/v2").Root(), "/games/v2/");
    EXPECT_EQ(GameFolder("/games/v2/").Root(), "/games/v2/");
    EXPECT_TRUE(GameFolder().Empty());
    EXPECT_EQ(GameFolder().Resolve("db\\country.csv"), "");
}

TEST(GameFolder, ResolvesEachComponentIgnoringCase) {
    TempFolder dir;
    dir.Write("gfx/interface/Tech_Pic.bmp", "x");
    dir.Write("DB/Tech/teams/ger.csv", "x");
    GameFolder game = dir.Game();
    EXPECT_EQ(game.Resolve("GFX\\Interface\\tech_pic.BMP"), dir / "gfx/interface/Tech_Pic.bmp");
    EXPECT_EQ(game.Resolve("db\\tech\\teams\\"), dir / "DB/Tech/teams/");
    EXPECT_EQ(game.Resolve("db/tech/TEAMS/GER.csv"), dir / "DB/Tech/teams/ger.csv");
    // Nothing matches: the rest stays as written.
    EXPECT_EQ(game.Resolve("db\\nothing\\Here.txt"), dir / "DB/nothing/Here.txt");
    EXPECT_TRUE(game.FileExists("GFX\\INTERFACE\\tech_pic.bmp"));
    EXPECT_FALSE(game.FileExists("gfx\\interface"));
    EXPECT_TRUE(game.FolderExists("gfx\\INTERFACE"));
    EXPECT_FALSE(game.FolderExists("gfx\\interface\\tech_pic.bmp"));
}

TEST(GameFolder, ExactNameWinsOverOtherCases) {
    TempFolder dir;
    dir.Write("config/a.csv", "lower");
    dir.Write("Config/a.csv", "upper");
    EXPECT_EQ(dir.Game().Resolve("Config\\a.csv"), dir / "Config/a.csv");
    EXPECT_EQ(dir.Game().Resolve("config\\a.csv"), dir / "config/a.csv");
    EXPECT_EQ(dir.Game().Resolve("CONFIG\\a.csv"), dir / "Config/a.csv");  // smallest by bytes
}

TEST(GameFolder, ListMatchesExtensionAndSortsIgnoringCase) {
    TempFolder dir;
    for (const char* name : {"b.csv", "A.CSV", "c.Csv", "a2.csv", "notes.txt", "csv", "x.csv.bak"}) {
        dir.Write(std::string("config/") + name, "x");
    }
    dir.MakeFolder("config/folder.csv");  // a folder is never listed
    std::filesystem::create_symlink(dir / "config/gone", dir / "config/dangling.csv");
    std::filesystem::create_symlink(dir / "config/b.csv", dir / "config/link.csv");
    EXPECT_EQ(dir.Game().List("CONFIG", ".csv"),
              (std::vector<std::string>{"A.CSV", "a2.csv", "b.csv", "c.Csv", "link.csv"}));
    EXPECT_TRUE(dir.Game().List("missing", ".csv").empty());
    EXPECT_TRUE(dir.Game().List("config\\b.csv", ".csv").empty());
}

TEST(GameFolder, SymlinkLoopsDoNotHang) {
    TempFolder dir;
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    std::filesystem::create_directories(dir / "sub");
    std::filesystem::create_directory_symlink(dir.Path(), dir / "sub/up");
    GameFolder game = dir.Game();
    EXPECT_FALSE(game.FileExists("loop"));
    EXPECT_FALSE(game.FolderExists("LOOP\\x"));
    EXPECT_TRUE(game.List("loop", ".csv").empty());
    EXPECT_TRUE(game.FolderExists("SUB\\up\\sub\\UP"));
}

TEST(CaseHelpers, CompareAndConvert) {
    EXPECT_TRUE(EqualsNoCase("Research_Mod", "RESEARCH_mod"));
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
    EXPECT_EQ(CompareNoCase("abc", "ABD"), -1);
    EXPECT_EQ(CompareNoCase("ABC", "abc"), 0);
    EXPECT_EQ(CompareNoCase("ab", "abc"), -1);
    EXPECT_EQ(CompareNoCase("ab;", "ab_"), -1);  // ";" sorts before "_" and the letters
    EXPECT_EQ(CompareNoCase("\xE9", "z"), 1);    // bytes above 127 after the letters
    EXPECT_EQ(UpperCase("ger\xE9"), "GER\xC9");
    EXPECT_EQ(LowerCase("ID"), "id");
}

// The letters of Windows-1252 (the game's code page) and their capitals.
TEST(CaseHelpers, WindowsLettersAndTheirCapitals) {
    const std::pair<const char*, const char*> pairs[] = {
        {"\xE9", "\xC9"},  // é É
        {"\xF6", "\xD6"},  // ö Ö
        {"\xE5", "\xC5"},  // å Å
        {"\xE0", "\xC0"},  // à À
        {"\xFE", "\xDE"},  // þ Þ
        {"\x9A", "\x8A"},  // š Š
        {"\x9C", "\x8C"},  // œ Œ
        {"\x9E", "\x8E"},  // ž Ž
        {"\xFF", "\x9F"},  // ÿ Ÿ
    };
    for (const auto& [lower, upper] : pairs) {
        EXPECT_TRUE(EqualsNoCase(lower, upper)) << lower;
        EXPECT_EQ(CompareNoCase(lower, upper), 0) << lower;
        EXPECT_EQ(UpperCase(lower), upper);
        EXPECT_EQ(LowerCase(upper), lower);
    }
    EXPECT_TRUE(EqualsNoCase("\xD6sterreich", "\xF6STERREICH"));
    // Not letters: × and ÷; ß has no capital of its own; µ, ª, º stay.
    EXPECT_FALSE(EqualsNoCase("\xD7", "\xF7"));
    for (const char* same : {"\xD7", "\xF7", "\xDF", "\xB5", "\xAA", "\xBA", "\x83"}) {
        EXPECT_EQ(UpperCase(same), same);
        EXPECT_EQ(LowerCase(same), same);
    }
    EXPECT_FALSE(EqualsNoCase("\xDF", "SS"));
    EXPECT_EQ(FindNoCase("\xC9T\xC9 vALUE", "\xE9t\xE9 value"), 0u);
    EXPECT_EQ(TrimBlanks(" \t a b \t"), "a b");
    EXPECT_EQ(TrimBlanks(" \t "), "");
}

// CompareNoCase works eight bytes at a time; it must agree with comparing
// the upper-cased bytes one by one, wherever the first difference or the end
// of the shorter text falls, also with zero bytes and bytes above 127.
TEST(CaseHelpers, CompareNoCaseMatchesByteByByte) {
    auto reference = [](const std::string& a, const std::string& b) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            auto upper = [](unsigned char c) -> unsigned char {
                if (c >= 'a' && c <= 'z') return c - 32;
                if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
                if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;
                return c == 0xFF ? 0x9F : c;
            };
            const unsigned char x = upper(static_cast<unsigned char>(a[i]));
            const unsigned char y = upper(static_cast<unsigned char>(b[i]));
            if (x != y) return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    };
    const std::string alphabet("aAzZ@[`{_;\x00\x7F\x80\xC9\xDF\xE9\xF0\xFF\x9F\x9A\x8A\xD7\xF7\xDE\xFE", 25);
    std::mt19937 random(11);
    for (int n = 0; n < 20000; ++n) {
        std::string a;
        for (size_t k = random() % 20; k > 0; --k) a.push_back(alphabet[random() % alphabet.size()]);
        // b: a copy with a few changes (case, a byte, the length), so that
        // long equal starts are common.
        std::string b = a;
        for (size_t k = random() % 3; k > 0 && !b.empty(); --k) {
            b[random() % b.size()] = alphabet[random() % alphabet.size()];
        }
        if (random() % 3 == 0) b.resize(random() % 20, alphabet[random() % alphabet.size()]);
        ASSERT_EQ(CompareNoCase(a, b), reference(a, b))
            << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
        ASSERT_EQ(CompareNoCase(b, a), reference(b, a));
    }
}

}  // namespace
}  // namespace vra
