/*
 * Checks the readers for three game constants: the language number in settings.cfg, the research
 * bonus and penalty in db/misc.txt, and the research row of db/difficulty.csv. Each case writes
 * its file into a fresh TempFolder, so no case sees another case's file.
 */
#include <gtest/gtest.h>

#include "gamedata/readers.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::CrLf;
using testing::TempFolder;

// The first line that is neither blank nor a comment is read as a number, rounded half to even
// (2.5 gives 2, 3.5 gives 4) and held within 0..7. Text that is not a number reads as 0, while an
// empty file, a file of only comments, or no file at all gives the fallback.
TEST(LoadLanguage, FirstNonEmptyLineClamped) {
    const std::pair<std::string, int> cases[] = {
        {CrLf({"# language", "2"}), 2},
        {"9", 7},
        {"-1", 0},
        {"2.5", 2},
        {"3.5", 4},
        {CrLf({"", "  \t# indented comment", "5 # five", "6"}), 5},
        {"x", 0},
        {"", 4},
        {CrLf({"# only comments"}), 4},
    };
    for (const auto& [content, expected] : cases) {
        TempFolder dir;
        dir.Write("settings.cfg", content);
        EXPECT_EQ(LoadLanguage(dir.Game(), 4), expected) << content;
    }
    TempFolder none;
    EXPECT_EQ(LoadLanguage(none.Game(), 3), 3);
}

// The values are the two lines after the first line naming research outside a comment. The bonus
// is shown with one decimal (1.25 becomes 1.3, 1.5e1 becomes 15.0), and the penalty keeps its
// leading number as written. A missing value keeps its default: 2.0 and 0.0015, unless the caller
// passes others.
TEST(LoadMiscResearch, ResearchSectionValues) {
    struct Case {
        std::string content;
        std::string bonus, penalty;
    };
    const Case cases[] = {
        {CrLf({"research", "10", "10"}), "10.0", "10"},
        {CrLf({"# misc", "Research = {", "0.5", "", "research_speed", "0.0025 # penalty", "99"}), "0.5", "0.0025"},
        {CrLf({"research", "1.25", "-1.25"}), "1.3", "-1.25"},
        {CrLf({"research", "1.5e1", "1,5"}), "15.0", "1"},
        {CrLf({"research", "abc", "\t"}), "0.0", "0.0015"},  // a line of blanks is no value
        {CrLf({"3", "4", "# research only in a comment"}), "2.0", "0.0015"},
        {CrLf({"research", "3"}), "3.0", "0.0015"},
        {"", "2.0", "0.0015"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("db/misc.txt", c.content);
        MiscResearch misc = LoadMiscResearch(dir.Game());
        EXPECT_EQ(misc.BlueprintBonus, c.bonus) << c.content;
        EXPECT_EQ(misc.EarlyResearchPenalty, c.penalty) << c.content;
    }
    TempFolder dir;
    dir.Write("db/misc.txt", "nothing here");
    MiscResearch kept = LoadMiscResearch(dir.Game(), MiscResearch{"7.5", "1"});
    EXPECT_EQ(kept.BlueprintBonus, "7.5");
    EXPECT_EQ(kept.EarlyResearchPenalty, "1");
}

// Only the first research line outside a comment counts, and its five columns after the label are
// read, missing ones as 0. Without such a line the fallback array comes back whole.
TEST(LoadDifficulty, ResearchLine) {
    using Values = std::array<double, 5>;
    const std::pair<std::string, Values> cases[] = {
        {CrLf({"# research in a comment;1;1;1;1;1;", "combat;9;9;9;9;9;", "Research speed;-50;-25;0;25;50;x;"}),
         {-50, -25, 0, 25, 50}},
        {CrLf({"research;1.5;2;3;4;5"}), {1.5, 2, 3, 4, 5}},                // last column without its ";"
        {CrLf({"research;1;2;", "research;9;9;9;9;9;"}), {1, 2, 0, 0, 0}},  // only the first research line
        {CrLf({"nothing"}), {7, 7, 7, 7, 7}},
    };
    for (const auto& [content, expected] : cases) {
        TempFolder dir;
        dir.Write("db/difficulty.csv", content);
        EXPECT_EQ(LoadDifficulty(dir.Game(), Values{7, 7, 7, 7, 7}), expected) << content;
    }
}

}  // namespace
}  // namespace vra
