#include <gtest/gtest.h>

#include <random>

#include "gamedata/game_folder.h"
#include "gamedata/localisation.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::CrLf;
using testing::TempFolder;

TEST(LocalisationBucket, FirstTwoCharacters) {
    const std::pair<const char*, int> cases[] = {
        {"AA", 1},   {"az", 26},  {"A_X", 27},  {"A", 27},   {"BA", 28}, {"AB_X", 2},
        {"ZZ", 701}, {"Z1", 702}, {"1AB", 703}, {"_x", 703}, {"", 703},  {"\xC9T", 703},
    };
    for (const auto& [text, bucket] : cases) EXPECT_EQ(LocalisationBucket(text), bucket) << text;
}

TEST(Localise, ColumnsAndMissingKeys) {
    LocalisationTable table;
    table.LoadLines({"AB;Text;More;", "A_X;under a;", "1936_X;digits;", "#AB_C;comment;", "", "Q;one char;",
                     "ABC;no end", "ab_short;only;"});
    EXPECT_EQ(table.Localise("ab", false), "Text");
    EXPECT_EQ(table.Localise("Ab", true), "Text");
    EXPECT_EQ(table.Localise("a_x", false), "under a");
    EXPECT_EQ(table.Localise("1936_x", false), "digits");
    EXPECT_EQ(table.BucketCount(27), 1);
    EXPECT_EQ(table.BucketCount(2), 3);
    EXPECT_EQ(table.BucketCount(703), 1);

    // Missing: the key in its own case, or the empty text.
    EXPECT_EQ(table.Localise("Ab_missing", true), "Ab_missing");
    EXPECT_EQ(table.Localise("Ab_missing", false), "");
    EXPECT_EQ(table.Localise("Q", true), "Q");  // one character: never found
    EXPECT_EQ(table.Localise("Q", false), "");
    EXPECT_EQ(table.Localise("#AB_C", true), "#AB_C");  // comment lines are not filed
    EXPECT_EQ(table.Localise("AB ", true), "AB ");      // blanks are part of the key
    EXPECT_EQ(table.Localise("AB;Text", true), "AB;Text");
    EXPECT_EQ(table.Localise("ABC", true), "");  // found, but its field has no ";"

    // The language is chosen before loading; the table keeps that column.
    table.SetLanguageIndex(1);
    EXPECT_EQ(table.Localise("AB", false), "Text");
    table.LoadLines({"AB;Text;More;", "ab_short;only;"});
    EXPECT_EQ(table.Localise("AB", false), "More");
    EXPECT_EQ(table.Localise("ab_short", true), "");  // the line has no such column
}

TEST(Localise, SingleLineBucketAndPrefixNeighbours) {
    LocalisationTable table;
    table.LoadLines({"KE;one;"});
    EXPECT_EQ(table.Localise("ke", false), "one");
    EXPECT_EQ(table.Localise("kex", false), "");
    table.LoadLines({"KEY1;a;", "KEY;b;", "KEY_2;c;", "KEYA;d;", "key;dup;"});
    EXPECT_EQ(table.Localise("key1", false), "a");
    EXPECT_EQ(table.Localise("KEY_2", false), "c");
    EXPECT_EQ(table.Localise("keya", false), "d");
    EXPECT_EQ(table.Localise("KEY", false), "b");  // of duplicate keys, the one filed first
    EXPECT_EQ(table.Localise("KE", false), "");
}

// Keys with the game's accented letters are found in any letter case, also
// where the letter lies beyond the first eight bytes.
TEST(Localise, AccentedLettersInEitherCase) {
    LocalisationTable table;
    table.LoadLines({"\xC9TAT;State;", "EYR_\xC9L\xC8VE;Pupil;", "TECH_CMP_\xD6L;Oil;", "TECH_CMP_\x8A;Esh;",
                     "TECH_CMP_OZ;Oz;", "TECH_CMP_\xDF;Sharp s;"});
    EXPECT_EQ(table.Localise("\xE9tat", false), "State");
    EXPECT_EQ(table.Localise("eyr_\xE9l\xE8ve", false), "Pupil");
    EXPECT_EQ(table.Localise("tech_cmp_\xF6l", false), "Oil");
    EXPECT_EQ(table.Localise("tech_cmp_\x9A", false), "Esh");
    EXPECT_EQ(table.Localise("TECH_CMP_oz", false), "Oz");
    EXPECT_EQ(table.Localise("tech_cmp_\xDF", false), "Sharp s");
    EXPECT_EQ(table.Localise("TECH_CMP_SS", false), "");
    EXPECT_EQ(table.Localise("\xE9tat_x", true), "\xE9tat_x");
}

// Every key of a large shuffled table is found by the binary search after the
// bucket sort, whatever its case and characters.
TEST(Localise, FindsEveryKeyOfAShuffledTable) {
    std::mt19937 random(7);
    const std::string alphabet = "ABCXYZabcxyz_019;:[]\xE9\xC9\xF6\xD6\x9A\x8A\xFF\x9F\xD7\xF7\xDF";
    std::vector<std::string> keys, lines;
    for (int i = 0; i < 5000; ++i) {
        std::string key;
        int length = 2 + static_cast<int>(random() % 8);
        for (int k = 0; k < length; ++k) {
            char c = alphabet[random() % alphabet.size()];
            key.push_back(c == ';' ? '-' : c);
        }
        key += std::to_string(i);  // unique
        keys.push_back(key);
        lines.push_back(key + ";t" + std::to_string(i) + ";");
    }
    std::shuffle(lines.begin(), lines.end(), random);
    LocalisationTable table;
    table.LoadLines(lines);
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string key = keys[i];
        if (i % 3 == 1) key = UpperCase(key);
        if (i % 3 == 2) key = LowerCase(key);
        ASSERT_EQ(table.Localise(key, false), "t" + std::to_string(i)) << keys[i];
    }
}

// Keys that share a long start (as TECH_CMP_1001, TECH_CMP_1002...) in every
// letter case, some ending within the shared start's next eight bytes, some
// prefixes of others, some of more than four lookup words: the sort must
// still order them for the binary search, the lookup must find each.
TEST(Localise, FindsKeysSharingALongStart) {
    std::mt19937 random(3);
    std::vector<std::string> keys, lines;
    for (int i = 0; i < 3000; ++i) {
        std::string key = (i % 2 ? "tech_cmp_" : "TECH_CMP_") + std::to_string(i);
        if (i % 7 == 0) key = "TECH_" + std::to_string(i);
        if (i % 11 == 0) key = "Tech_cmp_" + std::to_string(i) + "_DESC";
        if (i % 13 == 0) key = "TECH_CMP_" + std::to_string(i) + "_a_key_of_more_than_32_letters";
        keys.push_back(key);
        lines.push_back(key + ";t" + std::to_string(i) + ";");
    }
    std::shuffle(lines.begin(), lines.end(), random);
    LocalisationTable table;
    table.LoadLines(lines);
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(table.Localise(UpperCase(keys[i]), false), "t" + std::to_string(i)) << keys[i];
    }
    EXPECT_EQ(table.Localise("TECH_CMP_", false), "");
    EXPECT_EQ(table.Localise("TECH_CMP_3000", false), "");
}

TEST(LocalisationTable, LoadsEveryConfigFileAndItsLineEnds) {
    TempFolder dir;
    dir.Write("config/a.csv", CrLf({"#header;x;", "JANUARY;Januar;", "", "GER;Deutschland;"}));
    dir.Write("config/B.CSV", "FE_DIFFI5;Sehr leicht;\nTECH_X;Tech \xE9;");  // LF only, no final break
    dir.Write("config/old.txt", "IGNORED;x;\r\n");
    GameFolder game = dir.Game();
    LocalisationTable table;
    table.SetLanguageIndex(0);
    table.Load(game);
    EXPECT_EQ(table.Localise("january", false), "Januar");
    EXPECT_EQ(table.Localise("GER", false), "Deutschland");
    EXPECT_EQ(table.Localise("fe_diffi5", false), "Sehr leicht");
    EXPECT_EQ(table.Localise("TECH_X", false), "Tech \xE9");
    EXPECT_EQ(table.Localise("IGNORED", false), "");

    // Loading again replaces the content; the language stays.
    table.SetLanguageIndex(3);
    table.Load(GameFolder(dir / "nothing"));
    EXPECT_EQ(table.Localise("GER", true), "GER");
    EXPECT_EQ(table.LanguageIndex(), 3);
}

}  // namespace
}  // namespace vra
