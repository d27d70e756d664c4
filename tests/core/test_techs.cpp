/*
 * Checks how LoadTechs turns the .txt files under db/tech of a game folder into rows of TechEntry.
 * The files are read line by line as key = value pairs. An application line starts a technology
 * row and a component line starts a component row, in file order. Later keys fill in the last row,
 * and a file's name line gives the category of its rows, looked up in the localisation table. The
 * last row and the last technology id carry over from one file to the next, so a file's opening
 * keys can still change the previous file's row.
 */
#include <gtest/gtest.h>

#include "gamedata/localisation.h"
#include "gamedata/readers.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::CrLf;
using testing::TempFolder;

// The file keys used below are mapped to display text through semicolon-separated lines. A name
// that is not a key, such as "Alpha", is kept as written.
LocalisationTable Names() {
    LocalisationTable loc;
    loc.LoadLines({"TECH_CAT_X;Infantry;", "TECH_APP_A;Rifles;", "TECH_CMP_B;Bolt action;"});
    return loc;
}

// One application with two components gives three rows: the technology first, then its components.
// The components take the technology's category. The research_mod command sets ResearchMod only on
// the technology, leaving the component at 0.
TEST(LoadTechs, WorkedExample) {
    TempFolder dir;
    dir.Write("db/tech/infantry.txt", CrLf({"# tech file comment",
                                            "technology = {",
                                            "\tname = TECH_CAT_X",
                                            "\tapplication = {",
                                            "\t\tid = 110",
                                            "\t\tname = TECH_APP_A",
                                            "\t\tyear = 1936",
                                            "\t\tcomponent = {",
                                            "\t\t\tid = 111",
                                            "\t\t\tname = \"Alpha\"",
                                            "\t\t\ttype = spec_a",
                                            "\t\t\tdifficulty = 4",
                                            "\t\t}",
                                            "\t\tcomponent = {",
                                            "\t\t\tid = 112",
                                            "\t\t\tname = TECH_CMP_B",
                                            "\t\t\ttype = spec_b",
                                            "\t\t\tdifficulty = 5",
                                            "\t\t\tdouble_time = yes",
                                            "\t\t}",
                                            "\t\trequired = { 100 }",
                                            "\t\teffects = {",
                                            "\t\t\tcommand = { type = research_mod value = 5 }",
                                            "\t\t}",
                                            "\t}"}));
    std::vector<TechEntry> techs = LoadTechs(dir.Game(), Names());
    ASSERT_EQ(techs.size(), 3u);
    const TechEntry& tech = techs[0];
    EXPECT_FALSE(tech.IsComponent);
    EXPECT_EQ(tech.Id, 110);
    EXPECT_EQ(tech.Category, "Infantry");
    EXPECT_EQ(tech.Name, "Rifles");
    EXPECT_EQ(tech.Year, 1936);
    EXPECT_EQ(tech.RequiredId, 100);
    EXPECT_EQ(tech.ResearchMod, 5);
    EXPECT_EQ(tech.ComponentType, "");

    const TechEntry& alpha = techs[1];
    EXPECT_TRUE(alpha.IsComponent);
    EXPECT_EQ(alpha.Id, 111);
    EXPECT_EQ(alpha.Name, "Alpha");
    EXPECT_EQ(alpha.Category, "Infantry");
    EXPECT_EQ(alpha.ComponentType, "spec_a");
    EXPECT_EQ(alpha.Difficulty, 4);
    EXPECT_FALSE(alpha.DoubleTime);

    const TechEntry& bolt = techs[2];
    EXPECT_EQ(bolt.Id, 112);
    EXPECT_EQ(bolt.Name, "Bolt action");
    EXPECT_EQ(bolt.ComponentType, "spec_b");
    EXPECT_EQ(bolt.Difficulty, 5);
    EXPECT_TRUE(bolt.DoubleTime);
    EXPECT_EQ(bolt.ResearchMod, 0);
}

// Puts a quoted name line ahead of the body, so every row read gets the category "Cat". Lines end
// in CR LF, as in the game's files.
std::vector<TechEntry> ReadOneFile(const std::string& body) {
    TempFolder dir;
    dir.Write("db/tech/a.txt", "name = \"Cat\"\r\n" + body);
    return LoadTechs(dir.Game(), Names());
}

// Keys match in any case, and blanks or tabs around the first '=' are trimmed. The value is
// everything after that first '=', with its quotes removed, so "A = B" stays whole. "= 7" has an
// empty key and "nothing here" has no '='. Neither changes the row.
TEST(LoadTechs, KeyIsTheTextBeforeTheFirstEquals) {
    auto techs = ReadOneFile(CrLf({"application = {", "id=5", "YEAR  = 1937", "Difficulty\t=\t3", "name=\"A = B\"",
                                   "type=t1", "type = t2", "double_time = no", "= 7", "nothing here"}));
    ASSERT_EQ(techs.size(), 1u);
    EXPECT_EQ(techs[0].Id, 5);
    EXPECT_EQ(techs[0].Year, 1937);
    EXPECT_EQ(techs[0].Difficulty, 3);
    EXPECT_EQ(techs[0].Name, "A = B");
    EXPECT_EQ(techs[0].ComponentType, "t1");  // a second type does not replace the first
    EXPECT_TRUE(techs[0].DoubleTime);         // the value is not examined
    EXPECT_EQ(techs[0].Category, "Cat");
}

// Numbers are read as decimals and rounded half to even, so 2.5 gives 2 and 1936.5 gives 1936.
// Text that is not a number gives 0.
TEST(LoadTechs, NumbersAreRoundedHalvesToEven) {
    auto techs = ReadOneFile(CrLf({"application = {", "id = 2.5", "year = 1936.5", "difficulty = abc"}));
    ASSERT_EQ(techs.size(), 1u);
    EXPECT_EQ(techs[0].Id, 2);
    EXPECT_EQ(techs[0].Year, 1936);
    EXPECT_EQ(techs[0].Difficulty, 0);
}

// The cases show the rule. The kept id is the previous technology's id when the list holds it,
// otherwise the last number read. With no earlier technology it is the first number. Reading stops
// at a token that is not a number, and a list with no opening brace gives 0.
TEST(LoadTechs, RequiredListChoice) {
    struct Case {
        const char* list;
        int previousId;  // 0: this is the first tech
        int expected;
    };
    const Case cases[] = {
        {"{ 100 200 }", 200, 200},
        {"{ 100 200 }", 999, 200},
        {"{ 100 300 }", 100, 100},
        {"{ 100 300 }", 999, 300},
        {"{ 100 300 }", 0, 100},
        {"{  100   300 }", 999, 300},  // runs of blanks
        {"{\t100\t300\t}", 999, 300},
        {"{ 100 300", 999, 300},  // not closed: ends at the line's end
        {"{ }", 999, 0},
        {"{ 0 100 }", 999, 0},
        {"{ 100 x 300 }", 999, 100},
        {"100 200", 999, 0},  // no brace: not a list
    };
    for (const auto& c : cases) {
        std::string body;
        // The optional earlier application is closed with "}" before the row under test starts.
        if (c.previousId) body += CrLf({"application = {", ("id = " + std::to_string(c.previousId)).c_str(), "}"});
        body += CrLf({"application = {", "id = 1"});
        body += std::string("required = ") + c.list + "\r\n";
        auto techs = ReadOneFile(body);
        ASSERT_FALSE(techs.empty());
        EXPECT_EQ(techs.back().RequiredId, c.expected) << c.list << " after " << c.previousId;
    }
}

// The list keeps up to at least 1000 entries. Every seventh entry is 1 and the others are 100 + i,
// so index 6 (i = 7) is 1 and index 999 (i = 1000) is 1100. The empty expected vector of that case
// goes unused, because the branch below checks it instead.
TEST(LoadTechs, RequiredIdsKeepTheWholeListInFileOrder) {
    std::string thousand = "{";
    for (int i = 1; i <= 1000; ++i) thousand += " " + std::to_string(i % 7 == 0 ? 1 : 100 + i);
    thousand += " }";
    struct Case {
        std::string list;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"{ 300 100 200 }", {300, 100, 200}},
        {"{ 100 100 1 }", {100, 100, 1}},  // repeats and the technology itself, as written
        {"{ }", {}},
        {"{ 100 x 300 }", {100}},  // the list ends where a number does not follow
        {thousand, {}},
    };
    for (const auto& c : cases) {
        auto techs = ReadOneFile(CrLf({"application = {", "id = 1"}) + "required = " + c.list + "\r\n");
        ASSERT_FALSE(techs.empty());
        if (c.list == thousand) {
            ASSERT_EQ(techs.back().RequiredIds.size(), 1000u);
            EXPECT_EQ(techs.back().RequiredIds[6], 1);
            EXPECT_EQ(techs.back().RequiredIds[999], 1100);
        } else {
            EXPECT_EQ(techs.back().RequiredIds, c.expected) << c.list;
        }
    }
    // A later `required` line replaces the list, as it does the kept id.
    auto techs = ReadOneFile(CrLf({"application = {", "id = 1", "required = { 5 6 }", "required = { 7 }"}));
    EXPECT_EQ(techs.back().RequiredIds, std::vector<int>{7});
}

TEST(LoadTechs, ResearchModOnlyFromCommandLines) {
    struct Case {
        const char* line;
        int expected;
    };
    const Case cases[] = {
        {"command = { type = research_mod value = 5 }", 5},
        {"command = { type = RESEARCH_MOD value=7 }", 7},
        {"command = { type = research_mod value = -2.5 }", -2},
        {"command = { type = research_mod }", 0},
        // Without "value": the number after the line's first "=" (from its second character on).
        {"command = 3 { type = research_mod }", 3},
        {"command\t=\t4 research_mod", 4},
        // "value" with no "=" after it: the number from the second character after the word.
        {"command = { type = research_mod value 9 }", 9},
        {"command = { type = other value = 5 }", 0},
        {"effects = { command = { type = research_mod value = 5 } }", 0},
    };
    for (const auto& c : cases) {
        // The line comes after a component row, yet the value lands on the technology read before
        // it.
        auto techs = ReadOneFile(CrLf({"application = {", "component = {", c.line}));
        ASSERT_EQ(techs.size(), 2u);
        EXPECT_EQ(techs[0].ResearchMod, c.expected) << c.line;  // always the tech, never the component
        EXPECT_EQ(techs[1].ResearchMod, 0);
    }
    // A later command line naming research_mod always sets the value again,
    // also when it has no "value" (it does not keep the earlier 5).
    for (const auto& [later, expected] :
         {std::pair{"command = { type = research_mod }", 0}, std::pair{"command = 2 research_mod", 2},
          std::pair{"command = { type = other value = 8 }", 5}}) {
        // A later research_mod line replaces 5, even with 0. A command naming another type leaves
        // 5 in place.
        auto techs = ReadOneFile(CrLf({"application = {", "command = { type = research_mod value = 5 }", later}));
        ASSERT_EQ(techs.size(), 1u);
        EXPECT_EQ(techs[0].ResearchMod, expected) << later;
    }
    // Spread over several lines: the command line itself does not name research_mod.
    auto spread = ReadOneFile(CrLf({"application = {", "command = {", "type = research_mod", "value = 5", "}"}));
    EXPECT_EQ(spread[0].ResearchMod, 0);
}

// Text after '#' is ignored, and the name key matches in any case and after leading blanks. A file
// with no category line gives no rows, because the category is not carried over from the previous
// file. As file c shows, a key like file_name_of_cat is also taken as the category, and every
// double quote is removed from its value.
TEST(LoadTechs, CategoryLineAndFilesWithoutOne) {
    TempFolder dir;
    dir.Write("db/tech/a.txt", CrLf({"# name = COMMENTED", "technology = { # name", "  NAME = TECH_CAT_X",
                                     "application = {", "id = 1"}));
    dir.Write("db/tech/b.txt", CrLf({"application = {", "id = 2"}));  // no name: no rows
    dir.Write("db/tech/c.txt", CrLf({"file_name_of_cat = \"Quoted \"\"Cat\"", "application = {", "id = 3"}));
    auto techs = LoadTechs(dir.Game(), Names());
    ASSERT_EQ(techs.size(), 2u);
    EXPECT_EQ(techs[0].Category, "Infantry");
    EXPECT_EQ(techs[1].Category, "Quoted Cat");
    EXPECT_EQ(techs[1].Id, 3);
}

TEST(LoadTechs, StateCarriesAcrossFiles) {
    TempFolder dir;
    dir.Write("db/tech/A.txt", CrLf({"name = \"First\"", "application = {", "id = 10", "component = {"}));
    // Keys before this file's first row still belong to the last row of A.
    dir.Write("db/tech/b.txt",
              CrLf({"name = \"Second\"", "difficulty = 9", "application = {", "id = 20", "required = { 5 10 15 }"}));
    // Only files directly in db/tech are read, so this file in a subfolder gives no rows.
    dir.Write("db/tech/teams/x.txt", "name = \"Not a tech file\"\r\napplication = {\r\n");  // a folder: not listed
    auto techs = LoadTechs(dir.Game(), Names());
    ASSERT_EQ(techs.size(), 3u);
    EXPECT_EQ(techs[1].Difficulty, 9);
    EXPECT_EQ(techs[1].Category, "First");
    EXPECT_EQ(techs[2].Category, "Second");
    // Rows are [tech 10, its component, tech 20]. The required rule compares against the last
    // technology id, which came from file A.
    EXPECT_EQ(techs[2].RequiredId, 10);  // tech 10 of the previous file was read just before

    // Keys before any row at all are dropped.
    TempFolder empty;
    // Keys that come before the first application or component line have no row to fill in, so
    // they are dropped.
    empty.Write("db/tech/a.txt",
                CrLf({"name = \"X\"", "id = 4", "required = { 1 }", "command = research_mod value = 3"}));
    EXPECT_TRUE(LoadTechs(empty.Game(), Names()).empty());
}

}  // namespace
}  // namespace vra
