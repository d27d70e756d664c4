/*
 * Checks how scenario files are read. ReadStartInfo scans the top of one .eug file for its name
 * and start date, and turns the name key into display text through a LocalisationTable.
 * ListScenarios gathers the named scenarios of a game folder, and ListSavedGames orders the saved
 * games by modification time. Each test writes real files into a TempFolder, with CRLF line ends
 * built by CrLf.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "gamedata/localisation.h"
#include "gamedata/readers.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::CrLf;
using testing::TempFolder;

LocalisationTable Names() {
    LocalisationTable loc;
    // Each line gives a key and its text separated by semicolons. ReadStartInfo looks names up
    // here, so SCEN_X reads as "The Storm".
    loc.LoadLines({"SCEN_X;The Storm;", "SCEN_Y;Quiet Year;"});
    return loc;
}

ScenarioEntry Read(const std::string& content, bool* missing = nullptr) {
    TempFolder dir;
    // The folder lives only for this call, and the entry is returned after the file is read.
    return ReadStartInfo(dir.Write("s.eug", content), Names(), missing);
}

TEST(ReadStartInfo, WorkedExample) {
    // Starts true so the test shows the reader clears the flag for a file that exists.
    bool missing = true;
    ScenarioEntry e = Read(
        CrLf({"name = SCEN_X", "globaldata = {", "startdate = {", "year = 1938", "month = march", "day = 14",
              "hour = 6", "}", "enddate = {", "year = 1947", "month = december", "}", "rules = {", "}", "day = 3"}),
        &missing);
    EXPECT_FALSE(missing);
    EXPECT_EQ(e.Name, "The Storm");
    EXPECT_EQ(e.Year, 1938);
    // Months count from 0, so march gives 2. The later "day = 3" after the rules block is not
    // read, which leaves day 14.
    EXPECT_EQ(e.Month, 2);
    EXPECT_EQ(e.Day, 14);
    EXPECT_EQ(e.Hour, 6);
}

TEST(ReadStartInfo, Rules) {
    struct Case {
        const char* what;
        std::string content;
        ScenarioEntry expected;  // Name, Hour, Day, Month, Year
    };
    // Expected values follow the order Name, Hour, Day, Month, Year. 1936 appears where globaldata
    // is seen but no start year is taken after it, and 0 appears where no globaldata is seen.
    const Case cases[] = {
        {"startdate before globaldata: its year is ignored",
         CrLf({"name = SCEN_Y", "startdate = {", "year = 1940", "month = JANUARY", "day = 2", "}", "globaldata = {"}),
         {"Quiet Year", 0, 2, 0, 1936}},
        {"clamped day and hour", CrLf({"name=SCEN_Y", "day = -3", "hour = 25"}), {"Quiet Year", 23, 0, 0, 0}},
        {"day beyond the month", CrLf({"name = SCEN_Y", "day = 31", "hour = 2.5"}), {"Quiet Year", 2, 29, 0, 0}},
        {"month with a brace on its line",
         CrLf({"name = SCEN_Y", "month = may", "month = january }"}),
         {"Quiet Year", 0, 0, 4, 0}},
        {"only the first name; quotes removed",
         CrLf({"name = \"SCEN_X\"", "name = SCEN_Y"}),
         {"The Storm", 0, 0, 0, 0}},
        {"quoted text that is no key", CrLf({"name = \" My game \""}), {"My game", 0, 0, 0, 0}},
        {"technology = no drops the name",
         CrLf({"name = SCEN_X", "globaldata = {", "technology = NO", "startdate = {", "year = 1940"}),
         {"", 0, 0, 0, 1936}},
        {"technology with another value", CrLf({"name = SCEN_X", "technology = {"}), {"The Storm", 0, 0, 0, 0}},
        {"a brace before the rules does not stop",
         CrLf({"globaldata = {", "startdate = {", "}", "}", "year = 1941", "rules = {", " } ", "year = 1942",
               "name = SCEN_X"}),
         {"", 0, 0, 0, 1941}},
        {"tabs, comments and key lengths",
         CrLf({"\tname\t=\tSCEN_X # the name", "# day = 5", "dd = 7", "globaldata = {", "startdate = {",
               "\tyear = 1939", "yearyearyear = 1", "}"}),
         {"The Storm", 0, 0, 0, 1939}},
    };
    // Each field is compared on its own, so a failure names both the field and the case.
    for (const auto& c : cases) {
        ScenarioEntry e = Read(c.content);
        EXPECT_EQ(e.Name, c.expected.Name) << c.what;
        EXPECT_EQ(e.Hour, c.expected.Hour) << c.what;
        EXPECT_EQ(e.Day, c.expected.Day) << c.what;
        EXPECT_EQ(e.Month, c.expected.Month) << c.what;
        EXPECT_EQ(e.Year, c.expected.Year) << c.what;
    }
}

TEST(ReadStartInfo, OnlyTheHeadOfTheFileIsRead) {
    std::string content = "name = SCEN_X\r\n";
    for (int i = 0; i < 200; ++i) content += "x\r\n";
    content += "hour = 5\r\n";
    // 200 filler lines push "hour" past the part of the file that is read, so Hour stays 0.
    EXPECT_EQ(Read(content).Hour, 0);
    std::string early = "name = SCEN_X\r\n";
    for (int i = 0; i < 120; ++i) early += "x\r\n";
    early += "hour = 5\r\n";
    // After only 120 filler lines, "hour" is still within the part read, so it reads 5.
    EXPECT_EQ(Read(early).Hour, 5);
}

TEST(ReadStartInfo, MissingFileMarksTheListStale) {
    TempFolder dir;
    dir.MakeFolder("folder.eug");
    // A path that does not exist and a folder whose name ends in .eug both count as missing and
    // give an empty entry.
    for (std::string path : {dir / "gone.eug", dir / "folder.eug"}) {
        bool missing = false;
        ScenarioEntry e = ReadStartInfo(path, Names(), &missing);
        EXPECT_TRUE(missing) << path;
        EXPECT_EQ(e.Name, "");
        EXPECT_EQ(e.Year, 0);
    }
}

TEST(ListScenarios, NamedFilesInNameOrder) {
    TempFolder dir;
    // The upper-case extension is still taken as a scenario.
    dir.Write("Scenarios/b.EUG", CrLf({"name = SCEN_Y", "globaldata = {"}));
    dir.Write("Scenarios/A.eug", CrLf({"name = SCEN_X", "hour = 4"}));
    dir.Write("Scenarios/c.eug", CrLf({"globaldata = {"}));               // no name: left out
    dir.Write("Scenarios/d.eug", CrLf({"name = X", "technology = no"}));  // left out
    dir.Write("Scenarios/e.txt", CrLf({"name = SCEN_X"}));
    dir.Write("Scenarios/save games/s.eug", CrLf({"name = SCEN_X"}));
    // Only A.eug and b.EUG qualify: c.eug has no name, d.eug sets technology = no, e.txt has
    // another extension, and files under save games are not scenarios.
    std::vector<ScenarioEntry> list = ListScenarios(dir.Game(), Names());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "The Storm");
    EXPECT_EQ(list[0].Hour, 4);
    EXPECT_EQ(list[1].Name, "Quiet Year");
    // b.EUG has a globaldata block but no start date, so its year reads 1936.
    EXPECT_EQ(list[1].Year, 1936);

    TempFolder none;
    EXPECT_TRUE(ListScenarios(none.Game(), Names()).empty());
    // An empty game folder gives two empty lists.
    EXPECT_TRUE(ListSavedGames(none.Game()).empty());
}

TEST(ListSavedGames, NewestFirstStableForEqualTimes) {
    TempFolder dir;
    namespace fs = std::filesystem;
    // Times are set a day in the past, so each file's hour offset stays before now.
    auto base = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // B.eug and a.eug share a time, to test the order of a tie. e.txt is the newest file, but it
    // is left out because it is not an .eug file.
    const std::pair<const char*, int> files[] = {{"d.eug", 1}, {"B.eug", 2}, {"a.eug", 2}, {"c.eug", 3}, {"e.txt", 9}};
    for (const auto& [name, hours] : files) {
        std::string path = dir.Write(std::string("scenarios/save games/") + name, "x");
        fs::last_write_time(path, base + std::chrono::hours(hours));
    }
    std::vector<std::string> names;
    for (const auto& saved : ListSavedGames(dir.Game())) names.push_back(saved.FileName);
    // Newest first, and the tied pair comes out as a.eug then B.eug.
    EXPECT_EQ(names, (std::vector<std::string>{"c.eug", "a.eug", "B.eug", "d.eug"}));
    auto list = ListSavedGames(dir.Game());
    // Modified is compared as a count of nanoseconds: c.eug (hour 3) minus d.eug (hour 1) is two
    // hours.
    EXPECT_EQ(list[0].Modified - list[3].Modified, std::chrono::nanoseconds(std::chrono::hours(2)).count());
}

}  // namespace
}  // namespace vra
