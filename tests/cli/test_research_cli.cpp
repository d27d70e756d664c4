// The `days` and `rank` commands run on a small game folder made for each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"

namespace vra {
namespace {

using json = nlohmann::json;
using testing::CrLf;
using testing::RunResult;
using testing::TempFolder;

// The technology Field Gun (5030, 1938) and a one-component technology (5040)
// at the end of the catalogue; four German teams and one English one; USA has
// none; blueprint bonus 2.0 and early-research penalty -0.001.
class ResearchCommands : public ::testing::Test {
protected:
    // Writes a complete small game folder with CRLF line ends before each test. Tests that need
    // other data overwrite single files through dir_ afterwards.
    void SetUp() override {
        // Language 0 selects the English column of text.csv; MonthNamesFollowTheGameLanguage
        // writes 1 and gets the German names.
        dir_.Write("settings.cfg", CrLf({"# language", "0"}));
        // Keys map to one name per language column. The non-ASCII names are single bytes here, and
        // the tests expect them back in the output as the escaped characters they compare with.
        dir_.Write(
            "config/text.csv",
            CrLf({"# Key;English;Deutsch;", "JANUARY;January;Januar;", "FEBRUARY;February;Februar;",
                  "MARCH;March;M\xe4rz;", "APRIL;April;April;", "MAY;May;Mai;", "JUNE;June;Juni;", "JULY;July;Juli;",
                  "AUGUST;August;August;", "SEPTEMBER;September;September;", "OCTOBER;October;Oktober;",
                  "NOVEMBER;November;November;", "DECEMBER;December;Dezember;", "GER;Germany;Deutschland;",
                  "ENG;United Kingdom;Vereinigtes K\xf6nigreich;", "USA;United States;Vereinigte Staaten;",
                  "TECH_CAT;Infantry;Infanterie;", "TECH_5030;Field Gun;Feldkanone;"}));
        dir_.Write("db/country.csv", CrLf({"Country;Capital;", "GER;1;", "ENG;2;", "USA;3;"}));
        // Field Gun's five components have difficulties 4, 4, 5, 3 and 6. Only Fire control has
        // double_time, and DaysJsonWithBreakdown expects it at 200 points against 100 for each of
        // the others.
        dir_.Write("db/tech/infantry.txt", CrLf({"technology = {",
                                                 "\tname = TECH_CAT",
                                                 "\tapplication = {",
                                                 "\t\tid = 5030",
                                                 "\t\tname = TECH_5030",
                                                 "\t\tyear = 1938",
                                                 "\t\tcomponent = {",
                                                 "\t\t\tid = 5031",
                                                 "\t\t\tname = \"Barrel\"",
                                                 "\t\t\ttype = artillery",
                                                 "\t\t\tdifficulty = 4",
                                                 "\t\t}",
                                                 "\t\tcomponent = {",
                                                 "\t\t\tid = 5032",
                                                 "\t\t\tname = \"Carriage\"",
                                                 "\t\t\ttype = mechanics",
                                                 "\t\t\tdifficulty = 4",
                                                 "\t\t}",
                                                 "\t\tcomponent = {",
                                                 "\t\t\tid = 5033",
                                                 "\t\t\tname = \"Propellant\"",
                                                 "\t\t\ttype = chemistry",
                                                 "\t\t\tdifficulty = 5",
                                                 "\t\t}",
                                                 "\t\tcomponent = {",
                                                 "\t\t\tid = 5034",
                                                 "\t\t\tname = \"Fire control\"",
                                                 "\t\t\ttype = electronics",
                                                 "\t\t\tdifficulty = 3",
                                                 "\t\t\tdouble_time = yes",
                                                 "\t\t}",
                                                 "\t\tcomponent = {",
                                                 "\t\t\tid = 5035",
                                                 "\t\t\tname = \"Sights\"",
                                                 "\t\t\ttype = general_equipment",
                                                 "\t\t\tdifficulty = 6",
                                                 "\t\t}",
                                                 "\t}",
                                                 "\tapplication = {",
                                                 "\t\tid = 5040",
                                                 "\t\tname = \"Short Tech\"",
                                                 "\t\tyear = 1936",
                                                 "\t\tcomponent = {",
                                                 "\t\t\tid = 5041",
                                                 "\t\t\tname = \"Only part\"",
                                                 "\t\t\ttype = artillery",
                                                 "\t\t\tdifficulty = 3",
                                                 "\t\t}",
                                                 "\t}",
                                                 "}"}));
        // Each country line is followed by its teams. The fifth field is the start year that
        // --only-available checks (103 starts in 1938), and the fields from the seventh on are
        // specialties. Team 104 spells Artillery with a capital, yet RankJson counts three
        // specialists for it, so matching specialties ignores case.
        dir_.Write(
            "db/tech/teams/teams.csv",
            CrLf({"GER;;;;;;;;;;;x", "101;Kessler Gesch\xfctzbau;ger_kessler;5;1936;1946;artillery;mechanics;;;;x",
                  "102;Brandt & S\xf6hne;ger_brandt;9;1936;1944;artillery;mechanics;chemistry;;;x",
                  "103;Forschungsgruppe;ger_ffg;1;1938;1942;;;;;;x",
                  "104;Werk Nord;ger_nord;9;1936;1947;Artillery;mechanics;chemistry;;;x", "ENG;;;;;;;;;;;x",
                  "201;Vickers Group;eng_vickers;3;1936;1946;electronics;;;;;x"}));
        // Per the class comment, 2.0 is the blueprint bonus and -0.001 the early-research penalty.
        // DaysModifierOptions shows the first cutting 188 days to 95 and the second raising a 1937
        // start to 245.
        dir_.Write("db/misc.txt", CrLf({"research = {", "\t2.0", "\t-0.001", "}"}));
        // The third value, 0, is the default difficulty adjustment;
        // DefaultDifficultyIsTheThirdEntry checks that choice.
        dir_.Write("db/difficulty.csv",
                   CrLf({"# label;very hard;hard;normal;easy;very easy;", "research;-10;-5;0;5;10;"}));
    }

    // Runs the tool on this folder: the command word, then its arguments.
    RunResult Cli(const std::vector<std::string>& args) const {
        std::vector<std::string> all = {"--game-folder", dir_.Path()};
        all.insert(all.end(), args.begin(), args.end());
        return testing::RunCli(all);
    }

    // Adds --json and parses standard output. A nonzero status is reported, and json::parse throws
    // if the output is not JSON, which ends that test.
    json CliJson(std::vector<std::string> args) const {
        args.push_back("--json");
        const RunResult run = Cli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return json::parse(run.out);
    }

    // Asks about Field Gun for Germany from January 1, 1938. Extra options go after these, and
    // since a later option replaces an earlier one, more can override --country or --year.
    static std::vector<std::string> FieldGun(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--country", "GER",     "--tech", "5030",  "--year",
                                         "1938",      "--month", "1",      "--day", "1"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    static std::vector<std::string> Days(const std::string& team, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"days", "--team", team};
        for (auto& a : FieldGun(more)) args.push_back(a);
        return args;
    }
    // Like Days but for the rank command, which takes no --team.
    static std::vector<std::string> Rank(const std::string& rank, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"rank", "--rank", rank};
        for (auto& a : FieldGun(more)) args.push_back(a);
        return args;
    }

    // A new folder for every test, so files written in one test never reach another.
    TempFolder dir_;
};

TEST_F(ResearchCommands, DaysPrintsTheLabel) {
    const RunResult run = Cli(Days("101"));
    EXPECT_EQ(run.status, 0) << run.err;
    // Months have 30 days here: 188 = 6 x 30 + 8, so January 1 plus 188 days lands on July 9.
    EXPECT_EQ(run.out, "Finished on July 9, 1938 (188 days)\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(ResearchCommands, DaysJsonWithBreakdown) {
    // With --breakdown, the JSON has one entry per component in file order. The first two count as
    // specialist components, matching team 101's specialties, artillery and mechanics.
    const json j = CliJson(Days("101", {"--breakdown"}));
    EXPECT_EQ(j["modelDays"], 188);
    EXPECT_EQ(j["days"], 188);
    EXPECT_EQ(j["label"], "Finished on July 9, 1938 (188 days)");
    EXPECT_EQ(j["finish"], json({{"year", 1938}, {"month", 7}, {"day", 9}}));
    ASSERT_EQ(j["components"].size(), 5u);
    const int days[] = {19, 19, 42, 60, 48};
    const char* names[] = {"Barrel", "Carriage", "Propellant", "Fire control", "Sights"};
    int sum = 0;
    for (size_t i = 0; i < 5; ++i) {
        const json& c = j["components"][i];
        EXPECT_EQ(c["name"], names[i]);
        EXPECT_EQ(c["days"], days[i]);
        EXPECT_EQ(c["specialist"], i < 2);
        EXPECT_EQ(c["points"], i == 3 ? 200 : 100);
        EXPECT_EQ(c["siteBonus"], 0.0);
        sum += c["days"].get<int>();
    }
    EXPECT_EQ(j["components"][2]["type"], "chemistry");
    EXPECT_EQ(j["components"][2]["difficulty"], 5);
    EXPECT_NEAR(j["components"][0]["rate"].get<double>(), 5.55, 1e-9);
    // The component days add up to the total: 19 + 19 + 42 + 60 + 48 = 188.
    EXPECT_EQ(sum, j["modelDays"]);
}

TEST_F(ResearchCommands, DaysBreakdownTable) {
    const RunResult run = Cli(Days("101", {"--breakdown"}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    ASSERT_EQ(all.size(), 8u) << run.out;  // label, heading, five components, total
    EXPECT_EQ(all[0], "Finished on July 9, 1938 (188 days)");
    // all[5] is the fourth component, Fire control. Entry 0 is the label, 1 the heading, 2 to 6
    // the components and 7 the total, so this row shows 200 points and 60 days.
    EXPECT_NE(all[5].find("electronics"), std::string::npos);
    EXPECT_NE(all[5].find(" 200 "), std::string::npos);
    EXPECT_NE(all[5].find(" 60 "), std::string::npos);
    EXPECT_NE(all[5].find("Fire control"), std::string::npos);
    EXPECT_NE(all[7].find("188"), std::string::npos);
}

// Non-numeric values read as 0, or as below 1850 for the year. The reasons are checked in this
// order: blueprint bonus, research modifier, year below 1850, year above 999999, difficulty
// adjustment, then the day limit.
TEST_F(ResearchCommands, DaysWithoutResultSaysWhy) {
    struct Case {
        std::vector<std::string> more;
        json modelDays;
        const char* reason;
    };
    // Several causes at once: the first in the order of the table is told.
    const Case cases[] = {
        {{"--blueprint-bonus", "abc", "--research-modifier", "0", "--year", "1800"},
         nullptr,
         "the blueprint bonus is 0"},
        {{"--research-modifier", "0", "--year", "1800"}, nullptr, "the research modifier is 0"},
        {{"--research-modifier", "abc"}, nullptr, "the research modifier is 0"},
        {{"--year", "1849.9", "--difficulty-adjustment", "-1"}, nullptr, "the year is below 1850"},
        {{"--year", "abc"}, nullptr, "the year is below 1850"},
        {{"--year", "1000000", "--difficulty-adjustment", "-1"}, nullptr, "the year is above 999999"},
        {{"--year", "99999999999999"}, nullptr, "the year is above 999999"},
        {{"--difficulty-adjustment", "-1"}, nullptr, "the difficulty adjustment is -1"},
        {{"--research-modifier", "0.001"}, 10000, "the research does not finish within 9998 days"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> more = c.more;  // a later --year replaces the first
        // --breakdown is requested, yet the components stay empty whenever there is no result.
        more.push_back("--breakdown");
        const json j = CliJson(Days("101", more));
        // modelDays is null in every case but the day-limit one, which reports 10000 while days
        // stays 0.
        EXPECT_EQ(j["modelDays"], c.modelDays) << c.reason;
        EXPECT_EQ(j["days"], 0) << c.reason;
        EXPECT_EQ(j["label"], "") << c.reason;
        EXPECT_EQ(j["finish"], nullptr) << c.reason;
        EXPECT_EQ(j["components"], json::array()) << c.reason;
        EXPECT_EQ(j["reason"], c.reason);

        const RunResult run = Cli(Days("101", more));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string("No result: ") + c.reason + "\n");
        EXPECT_EQ(run.err, "");
    }
    // The year 999999 itself is accepted, and the plain query gives no reason.
    EXPECT_EQ(CliJson(Days("101", {"--year", "999999"}))["reason"], nullptr);
    EXPECT_EQ(CliJson(Days("101"))["reason"], nullptr);
}

TEST_F(ResearchCommands, DaysModifierOptions) {
    struct Case {
        std::vector<std::string> more;
        int days;
    };
    // Each case changes inputs against the 188-day base. A blueprint with bonus 1.0, the site
    // options and a late hour change nothing. Modifier 1.10 with adjustment -0.10 does not cancel
    // out and gives 191.
    const Case cases[] = {
        {{"--blueprint"}, 95},
        {{"--blueprint", "--blueprint-bonus", "1.0"}, 188},
        {{"--research-modifier", "1.10", "--difficulty-adjustment", "-0.10"}, 191},
        {{"--year", "1937"}, 245},  // the early-research penalty of db\misc.txt
        {{"--year", "1937", "--early-penalty", "0"}, 188},
        {{"--rocket-site", "3", "--nuclear-reactor", "2"}, 188},
        {{"--hour", "23"}, 188},
    };
    for (const auto& c : cases) EXPECT_EQ(CliJson(Days("101", c.more))["modelDays"], c.days) << c.more[0];
}

TEST_F(ResearchCommands, DefaultDifficultyIsTheThirdEntry) {
    // With no header line, the third value -50 becomes the default. It must match
    // --difficulty-adjustment -0.50, so the file's values are a hundred times the command-line
    // scale.
    dir_.Write("db/difficulty.csv", CrLf({"research;-10;-5;-50;5;10;"}));
    const json byDefault = CliJson(Days("101"));
    const json given = CliJson(Days("101", {"--difficulty-adjustment", "-0.50"}));
    EXPECT_EQ(byDefault["modelDays"], given["modelDays"]);
    EXPECT_GT(byDefault["modelDays"].get<int>(), 188);
}

TEST_F(ResearchCommands, MonthNamesFollowTheGameLanguage) {
    // Only the language number, with no comment line; 1 picks the German column.
    dir_.Write("settings.cfg", CrLf({"1"}));
    EXPECT_EQ(Cli(Days("101")).out, "Finished on Juli 9, 1938 (188 days)\n");
    const json j = CliJson(Days("101", {"--month", "9"}));  // ends in March 1939
    EXPECT_EQ(j["label"], "Finished on M\u00e4rz 9, 1939 (188 days)");
}

// Each fault must end with status 2, nothing on standard output and one line on standard error
// that contains the given text. Leaving out --year alone is a fault, and rank refuses --team.
TEST_F(ResearchCommands, UsageFaults) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {Days("101", {"--country", "XYZ"}), "XYZ"},
        {Days("201"), "team 201 belongs to ENG, not GER"},
        {Days("999"), "999"},
        {Days("abc"), "abc"},
        {Days("101", {"--tech", "9999"}), "9999"},
        {Days("101", {"--tech", "5031"}), "days: 5031 is a component of Field Gun (5030), not a technology"},
        {Rank("1", {"--tech", "5031"}), "rank: 5031 is a component of Field Gun (5030), not a technology"},
        {Days("101", {"--month", "13"}), "--month must be 1 to 12"},
        {Days("101", {"--month", "abc"}), "--month must be 1 to 12"},
        {Days("101", {"--day", "0"}), "--day must be 1 to 30"},
        {Days("101", {"--day", "31"}), "--day must be 1 to 30"},
        {Days("101", {"--hour", "24"}), "--hour must be 0 to 23"},
        {Days("101", {"--hour"}), "missing value for --hour"},
        {Days("101", {"--colour", "red"}), "--colour"},
        {{"days", "--team", "101", "--country", "GER", "--tech", "5030", "--month", "1", "--day", "1"}, "--year"},
        {Rank("4"), "--rank must be 1 to 3"},
        {Rank("0"), "--rank must be 1 to 3"},
        {Rank("1", {"--country", "XYZ"}), "XYZ"},
        {Rank("1", {"--team", "101"}), "--team"},
    };
    for (const auto& c : cases) {
        const RunResult run = Cli(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "") << c.named;
    }
}

// Tags in any case match, for days and for rank.
TEST_F(ResearchCommands, CountryTagIgnoresCase) {
    EXPECT_EQ(Cli(Days("101", {"--country", "ger"})).out, "Finished on July 9, 1938 (188 days)\n");
    EXPECT_EQ(CliJson(Rank("1", {"--country", "Ger"}))["performed"], true);
}

// Teams come in file order with dense ranks: 102 and 104 tie at 124 days and share rank 1, 101 at
// 188 days is rank 2 and 103 at 345 days is rank 3. The message tells of the tie, and 102, the
// earlier of the tied pair, is selected.
TEST_F(ResearchCommands, RankJson) {
    const json j = CliJson(Rank("1"));
    EXPECT_EQ(j["performed"], true);
    const json teams = j["teams"];
    ASSERT_EQ(teams.size(), 4u);
    const int ids[] = {101, 102, 103, 104};
    const int days[] = {188, 124, 345, 124};
    const int ranks[] = {2, 1, 3, 1};
    const int specialists[] = {2, 3, 0, 3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(teams[i]["id"], ids[i]);
        EXPECT_EQ(teams[i]["days"], days[i]);
        EXPECT_EQ(teams[i]["rank"], ranks[i]);
        EXPECT_EQ(teams[i]["specialists"], specialists[i]);
    }
    EXPECT_EQ(teams[1]["name"], "Brandt & S\u00f6hne");
    EXPECT_EQ(j["selectedTeamId"], 102);
    // 124 days = 4 x 30 + 4, so January 1 becomes May 5.
    EXPECT_EQ(j["message"], "Brandt & S\u00f6hne and Werk Nord will both finish researching Field Gun on May 5, 1938.");

    struct Case {
        const char* rank;
        int selected;
    };
    // Ranks 2 and 3 each select the one team that holds them and carry no message; --hour 7 does
    // not change the choice.
    for (const Case c : {Case{"2", 101}, Case{"3", 103}}) {
        const json r = CliJson(Rank(c.rank, {"--hour", "7"}));
        EXPECT_EQ(r["selectedTeamId"], c.selected) << c.rank;
        EXPECT_EQ(r["message"], nullptr) << c.rank;
    }
}

// The text output puts the message line, when there is one, before the selected team.
TEST_F(ResearchCommands, RankText) {
    const RunResult run = Cli(Rank("1"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Brandt & S\u00f6hne and Werk Nord will both finish researching Field Gun on May 5, 1938.\n"
              "Selected team: 102 Brandt & S\u00f6hne\n");
    EXPECT_EQ(Cli(Rank("2")).out, "Selected team: 101 Kessler Gesch\u00fctzbau\n");
}

// Keeping only teams active in 1937 drops 103, which leaves ranks 1 and 2, so rank 3 finds nobody.
// The reported selection, 101, is the same id as when the search does not run at all.
TEST_F(ResearchCommands, RankOnlyAvailableFiltersByStartYear) {
    const json j = CliJson(Rank("3", {"--only-available", "--year", "1937"}));
    std::vector<int> ids;
    for (const auto& t : j["teams"]) ids.push_back(t["id"]);
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 104}));  // 103 starts in 1938
    EXPECT_EQ(j["message"], "No third fastest tech team was found.");
    EXPECT_EQ(j["selectedTeamId"], 101);  // the selection does not change
    EXPECT_EQ(j["reason"], nullptr);
    EXPECT_EQ(Cli(Rank("3", {"--only-available", "--year", "1937"})).out,
              "No third fastest tech team was found.\nSelected team: unchanged\n");
}

// A year below 1850 stops the search, yet all four teams are still listed with their specialist
// counts and null days and rank. USA lists no teams and selects none.
TEST_F(ResearchCommands, RankWhenTheSearchDoesNotRun) {
    const json j = CliJson(Rank("1", {"--year", "1849"}));
    EXPECT_EQ(j["performed"], false);
    ASSERT_EQ(j["teams"].size(), 4u);
    for (const auto& t : j["teams"]) {
        EXPECT_EQ(t["days"], nullptr);
        EXPECT_EQ(t["rank"], nullptr);
    }
    EXPECT_EQ(j["teams"][1]["specialists"], 3);
    EXPECT_EQ(j["selectedTeamId"], 101);
    EXPECT_EQ(j["message"], nullptr);

    const json none = CliJson(Rank("1", {"--country", "USA"}));
    EXPECT_EQ(none["performed"], false);
    EXPECT_EQ(none["teams"], json::array());
    EXPECT_EQ(none["selectedTeamId"], nullptr);
}

TEST_F(ResearchCommands, RankNotPerformedSaysWhyAndNothingElse) {
    struct Case {
        std::vector<std::string> more;
        const char* reason;
    };
    // The first cause in this order; the research modifier and the blueprint
    // bonus do not stop the search.
    const Case cases[] = {
        {{"--country", "USA", "--year", "1800"}, "the country has no listed team"},
        {{"--year", "1849", "--difficulty-adjustment", "-1"}, "the year is below 1850"},
        {{"--year", "99999999999999", "--difficulty-adjustment", "-1"}, "the year is above 999999"},
        {{"--difficulty-adjustment", "-1", "--research-modifier", "0"}, "the difficulty adjustment is -1"},
    };
    // Both outputs give only the reason; in text that is the single "No result:" line.
    for (const auto& c : cases) {
        EXPECT_EQ(CliJson(Rank("1", c.more))["reason"], c.reason);
        const RunResult run = Cli(Rank("1", c.more));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string("No result: ") + c.reason + "\n");
    }
    const json performed = CliJson(Rank("1", {"--blueprint-bonus", "0", "--research-modifier", "0"}));
    EXPECT_EQ(performed["performed"], true);
    EXPECT_EQ(performed["reason"], nullptr);
}

TEST_F(ResearchCommands, RankWithoutTeamOfThatRankLeavesTheSelection) {
    // Germany's only team on the list when the others are not yet active.
    const std::vector<std::string> only = {"--only-available", "--year", "1936"};
    // 102 starts in 1937, so a 1936 query with --only-available keeps only 101, which takes rank
    // 1; ranks 2 and 3 then leave the selection unchanged.
    dir_.Write("db/tech/teams/teams.csv",
               CrLf({"GER;;;;;;;;;;;x", "101;Kessler;ger_kessler;5;1936;1946;artillery;mechanics;;;;x",
                     "102;Brandt;ger_brandt;9;1937;1944;artillery;;;;;x"}));
    EXPECT_EQ(Cli(Rank("1", only)).out, "Selected team: 101 Kessler\n");
    EXPECT_EQ(Cli(Rank("2", only)).out, "No second fastest tech team was found.\nSelected team: unchanged\n");
    EXPECT_EQ(Cli(Rank("3", only)).out, "No third fastest tech team was found.\nSelected team: unchanged\n");
}

// With modifier 0, every team hits the 10000-day limit seen in DaysWithoutResultSaysWhy. All four
// tie at rank 1, and the message names them in file order.
TEST_F(ResearchCommands, RankWithResearchModifierZeroNamesEveryTeam) {
    const json j = CliJson(Rank("1", {"--research-modifier", "0"}));
    EXPECT_EQ(j["performed"], true);
    for (const auto& t : j["teams"]) EXPECT_EQ(t["days"], 10000);
    // Years have 360 days: 10000 = 27 x 360 + 9 x 30 + 10, so January 1, 1938 becomes October 11,
    // 1965.
    EXPECT_EQ(j["message"],
              "Kessler Gesch\u00fctzbau, Brandt & S\u00f6hne, Forschungsgruppe, and Werk Nord will all finish "
              "researching Field Gun on October 11, 1965.");
}

// Technology 5040 is the last application in the file, so this checks that the final entry is
// read. Its one artillery component makes team 101 a specialist for it.
TEST_F(ResearchCommands, ShortTechnologyAtTheEndOfTheCatalogue) {
    const json j = CliJson({"days", "--country", "GER", "--team", "101", "--tech", "5040", "--year", "1936", "--month",
                            "1", "--day", "1", "--breakdown"});
    EXPECT_EQ(j["modelDays"], 16);  // one specialist component at 6.66 points a day
    EXPECT_EQ(j["components"].size(), 1u);
}

}  // namespace
}  // namespace vra

namespace vra {
namespace {

// A game file the tool cannot use is named on standard error; the answer
// stays as for a missing file.
TEST(CliNotes, UnusableGameFileIsNamed) {
    // A copy of the sample game gets an extra team file grown to 2 GiB with resize_file. The run
    // must still succeed and note on standard error that the file was left out for being over 64
    // MB.
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyFolder(VRA_SAMPLE_GAME, dir / "game"));
    const std::string teams = dir / "game/db/tech/teams/zz_huge.csv";
    dir.Write("game/db/tech/teams/zz_huge.csv", "");
    std::filesystem::resize_file(teams, 2LL * 1024 * 1024 * 1024);
    const auto r = testing::RunCli({"--game-folder", dir / "game", "catalogue"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("research-assistant-cli: note: the game file \"" + teams +
                         "\" was not used: it is larger than 64 MB"),
              std::string::npos)
        << r.err;
}

// Output that cannot be written (a full disk) is a failure with a word.
TEST(CliNotes, FailedOutputIsReported) {
    // Every write to /dev/full fails as out of space; the test is skipped where the device is
    // absent.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const char* command : {"catalogue", "days"}) {
        // Runs through a shell so that standard output can be redirected; days needs its full set
        // of options to reach output.
        std::string line =
            testing::Quote(VRA_CLI) + " --game-folder " + testing::Quote(VRA_SAMPLE_GAME) + " " + command;
        if (std::string(command) == "days")
            line += " --country GER --team 101 --tech 5030 --year 1938 --month 1 --day 1";
        const auto r = testing::RunCommand(line + " >/dev/full");
        // A write failure gives status 1, unlike the usage faults' 2, with its reason on standard
        // error.
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.err, "research-assistant-cli: the output could not be written: the disk is full\n") << command;
    }
}

}  // namespace
}  // namespace vra
