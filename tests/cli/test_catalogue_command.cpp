// The command-line tool run as a user runs it, on small game folders made here.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "support/files.h"
#include "support/process.h"

namespace vra {
namespace {

using Json = nlohmann::ordered_json;
using testing::CrLf;
using testing::RunCli;
using testing::RunResult;
using testing::TempFolder;

// Writes a small game folder whose lines end in CR LF; PrintsTheWholeCatalogue checks the output
// against exactly these files.
void WriteGame(const TempFolder& dir) {
    dir.Write("settings.cfg", "# language\r\n1\r\n");
    // With language index 1, names come from the third column, so the expected output shows
    // Deutschland and Sturm.
    dir.Write("config/text.csv", CrLf({"GER;Germany;Deutschland;", "FRA;France;Frankreich;", "TECH_CAT;Inf;Infanterie;",
                                       "TECH_A;Gewehr;Gew\xE4hr \x80;", "SCEN_A;Storm;Sturm;"}));
    // Tags in lower case and the closing end row test that tags are upper-cased and the end row is
    // dropped.
    dir.Write("db/country.csv", CrLf({"ger;", "FRA;", "end;"}));
    // An application with a nested component: the output lists both under the category's name, the
    // component with its type, difficulty and double time, the application with its required id
    // and research_mod.
    dir.Write("db/tech/a.txt",
              CrLf({"name = TECH_CAT", "application = {", "id = 10", "name = TECH_A", "year = 1937", "required = { 5 }",
                    "command = { type = research_mod value = 4 }", "component = {", "id = 11", "name = \"Lauf\"",
                    "type = spec_a", "difficulty = 3", "double_time = yes"}));
    // The five specialty columns, empty ones included, appear as five strings in the expected
    // team.
    dir.Write("db/tech/teams/ger.csv", CrLf({"GER;", "7;M\xFCller;pic;0;1936;1944;spec_a;;spec_c;;;"}));
    // The expected output gives these two values as strings, 10 becoming "10.0".
    dir.Write("db/misc.txt", CrLf({"research", "10", "0.5"}));
    dir.Write("db/difficulty.csv", CrLf({"research;-50;-25;0;25;50.5;"}));
    // The expected scenario has month 2 for march.
    dir.Write("scenarios/a.eug", CrLf({"name = SCEN_A", "globaldata = {", "startdate = {", "year = 1938",
                                       "month = march", "day = 14", "hour = 6"}));
    dir.Write("scenarios/b.eug", CrLf({"globaldata = {"}));  // no name: not listed
    namespace fs = std::filesystem;
    // The modification times make new.eug the more recent save; the expected list puts it first.
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time(dir.Write("scenarios/save games/old.eug", "x"), now - std::chrono::hours(5));
    fs::last_write_time(dir.Write("scenarios/save games/new.eug", "x"), now - std::chrono::hours(1));
}

TEST(CatalogueCommand, PrintsTheWholeCatalogue) {
    TempFolder dir;
    WriteGame(dir);
    RunResult r = RunCli({"--game-folder", dir.Path(), "catalogue"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    Json j = Json::parse(r.out);

    std::vector<std::string> members;
    for (const auto& item : j.items()) members.push_back(item.key());
    // ordered_json keeps the members in output order, so this checks their order as well as their
    // names.
    EXPECT_EQ(members,
              (std::vector<std::string>{"languageIndex", "countries", "techs", "teams", "blueprintBonus",
                                        "earlyResearchPenalty", "difficultyResearch", "scenarios", "savedGames"}));
    EXPECT_EQ(j["languageIndex"], 1);
    EXPECT_EQ(j["countries"], Json::parse(R"([{"tag":"GER","name":"Deutschland"},{"tag":"FRA","name":"Frankreich"}])"));
    EXPECT_EQ(j["techs"], Json::parse(R"([
        {"index":1,"id":10,"category":"Infanterie","name":"Gewähr €","year":1937,"difficulty":0,"componentType":"",
         "isComponent":false,"doubleTime":false,"researchMod":4,"requiredId":5,
         "requiredIds":[5]},
        {"index":2,"id":11,"category":"Infanterie","name":"Lauf","year":0,"difficulty":3,"componentType":"spec_a",
         "isComponent":true,"doubleTime":true,"researchMod":0,"requiredId":0,
         "requiredIds":[]}])"));
    EXPECT_EQ(j["teams"], Json::parse(R"([{"index":1,"id":7,"name":"Müller","countryTag":"GER","picture":"pic",
        "skill":1,"startYear":1936,"endYear":1944,"specialties":["spec_a","","spec_c","",""]}])"));
    EXPECT_EQ(j["blueprintBonus"], "10.0");
    EXPECT_EQ(j["earlyResearchPenalty"], "0.5");
    EXPECT_EQ(j["difficultyResearch"], Json::parse("[-50, -25, 0, 25, 50.5]"));
    EXPECT_EQ(j["scenarios"], Json::parse(R"([{"name":"Sturm","year":1938,"month":2,"day":14,"hour":6}])"));
    EXPECT_EQ(j["savedGames"], Json::parse(R"([{"fileName":"new.eug"},{"fileName":"old.eug"}])"));
}

// An empty DB folder, in upper case, is enough for the folder to be accepted; every value then
// takes its default.
TEST(CatalogueCommand, FolderWithoutDataGivesDefaults) {
    TempFolder dir;
    dir.MakeFolder("DB");  // any letter case
    RunResult r = RunCli({"catalogue", "--game-folder", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = Json::parse(r.out);
    EXPECT_EQ(j["languageIndex"], 0);
    EXPECT_EQ(j["countries"], Json::array());
    EXPECT_EQ(j["techs"], Json::array());
    EXPECT_EQ(j["blueprintBonus"], "2.0");
    EXPECT_EQ(j["earlyResearchPenalty"], "0.0015");
    EXPECT_EQ(j["difficultyResearch"], Json::parse("[0, 0, 0, 0, 0]"));
    EXPECT_EQ(j["savedGames"], Json::array());
}

TEST(CommandLine, BadArgumentsGiveOneLineAndStatusTwo) {
    TempFolder dir;
    dir.Write("plain.txt", "x");
    dir.MakeFolder("empty");
    // A folder holding config is accepted as a game folder, so the later cases fail for their
    // arguments alone.
    dir.MakeFolder("game/config");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"no game folder", {"catalogue"}},
        {"folder missing", {"--game-folder", dir / "nothing", "catalogue"}},
        {"a file", {"--game-folder", dir / "plain.txt", "catalogue"}},
        {"not a game folder", {"--game-folder", dir / "empty", "catalogue"}},
        {"no command", {"--game-folder", dir / "game"}},
        {"unknown command", {"--game-folder", dir / "game", "dump"}},
        {"unknown option", {"--verbose", "--game-folder", dir / "game", "catalogue"}},
        {"option without its value", {"--game-folder"}},
        {"catalogue takes no arguments", {"--game-folder", dir / "game", "catalogue", "extra"}},
    };
    // Each case must exit with status 2, print nothing to standard output and write exactly one
    // line to standard error.
    for (const auto& [what, args] : cases) {
        RunResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(r.out, "") << what;
        ASSERT_FALSE(r.err.empty()) << what;
        // The only newline must be the last character.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": " << r.err;
    }
}

TEST(CountriesCommand, PrintsTheTagsOneALine) {
    TempFolder dir;
    WriteGame(dir);
    RunResult r = RunCli({"--game-folder", dir.Path(), "countries"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The catalogue's order is GER before FRA; this command sorts them.
    EXPECT_EQ(r.out, "FRA\nGER\n");  // upper case, alphabetical, without the "end" line
    // The countries command takes no arguments.
    r = RunCli({"--game-folder", dir.Path(), "countries", "GER"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
}

TEST(CatalogueCommand, SampleGameFolder) {
    // Skipped rather than failed when the sample folder does not exist.
    if (!std::filesystem::is_directory(VRA_SAMPLE_GAME)) GTEST_SKIP() << "no sample game folder yet";
    RunResult r = RunCli({"--game-folder", VRA_SAMPLE_GAME, "catalogue"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = Json::parse(r.out);
    EXPECT_FALSE(j["techs"].empty());
    EXPECT_FALSE(j["countries"].empty());
    EXPECT_FALSE(j["teams"].empty());
}

}  // namespace
}  // namespace vra
