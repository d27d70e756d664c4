#include <gtest/gtest.h>

#include "gamedata/localisation.h"
#include "gamedata/readers.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::CrLf;
using testing::TempFolder;

TEST(LoadCountries, TagsNamesAndOrder) {
    TempFolder dir;
    dir.Write("db/country.csv", CrLf({"tag;name;", "gER;x", "END;x", "end;y", "ABCD;x", "", "no separator", "FRA;x;",
                                      "ZZA;", "AAB;", "SWE;", "NOR;", "CH;x"}));
    LocalisationTable loc;
    loc.LoadLines({"GER;Germany;", "FRA;France;", "SWE;Nordland;", "NOR;Nordland;"});
    std::vector<Country> countries = LoadCountries(dir.Game(), loc);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& c : countries) got.emplace_back(c.Tag, c.Name);
    // "tag" is a three-character tag too (the file has no comment syntax).
    // Sorted by name + tag: nameless tags by the tag alone, equal names by tag.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"AAB", ""},         {"FRA", "France"}, {"GER", "Germany"}, {"NOR", "Nordland"},
        {"SWE", "Nordland"}, {"TAG", ""},       {"ZZA", ""}};
    EXPECT_EQ(got, expected);
}

// Names and tags with the game's accented letters sort and match ignoring
// their case: "écosse" and "Égypte" both begin with É.
TEST(LoadCountries, AccentedNamesSortIgnoringCase) {
    TempFolder dir;
    dir.Write("db/country.csv", CrLf({"EGY;x", "SCO;x", "FIN;x", "\xF6st;x"}));
    LocalisationTable loc;
    loc.LoadLines({"EGY;\xC9gypte;",
                   "SCO;\xE9"
                   "cosse;",
                   "FIN;Finlande;", "\xD6ST;Ostland;"});
    std::vector<std::string> tags;
    for (const auto& c : LoadCountries(dir.Game(), loc)) tags.push_back(c.Tag + "=" + c.Name);
    const std::vector<std::string> expected = {"FIN=Finlande", "\xD6ST=Ostland",
                                               "SCO=\xE9"
                                               "cosse",
                                               "EGY=\xC9gypte"};
    EXPECT_EQ(tags, expected);
}

TEST(LoadTechTeams, WorkedExample) {
    TempFolder dir;
    dir.Write("db/tech/teams/ger.csv", CrLf({"GER;;;;;;;;;;;;", "101;Team A;pic_a;5;1936;1944;spec_a;spec_b;;;;x",
                                             "102;Team B;pic_b;0;1938;1945;spec_c;;;;;"}));
    std::vector<TechTeam> teams = LoadTechTeams(dir.Game());
    ASSERT_EQ(teams.size(), 2u);
    const TechTeam& a = teams[0];
    EXPECT_EQ(a.Id, 101);
    EXPECT_EQ(a.CountryTag, "GER");
    EXPECT_EQ(a.Name, "Team A");
    EXPECT_EQ(a.Picture, "pic_a");
    EXPECT_EQ(a.Skill, 5);
    EXPECT_EQ(a.StartYear, 1936);
    EXPECT_EQ(a.EndYear, 1944);
    EXPECT_EQ(a.Specialties, (std::array<std::string, 5>{"spec_a", "spec_b", "", "", ""}));
    const TechTeam& b = teams[1];
    EXPECT_EQ(b.Id, 102);
    EXPECT_EQ(b.Skill, 1);
    EXPECT_EQ(b.StartYear, 1938);
    EXPECT_EQ(b.EndYear, 1945);
    EXPECT_EQ(b.Specialties, (std::array<std::string, 5>{"spec_c", "", "", "", ""}));
}

TEST(LoadTechTeams, BlocksFilesAndShortLines) {
    TempFolder dir;
    dir.Write("db/tech/teams/B.csv",
              CrLf({"ita;", "7;Short;p;3;1936;1940;a;b;c;d;", "8;Full;p;-2;1936;1940;a;;;;e;", "no separator", ";;;",
                    "9;After empty tag;p;3;1936;1940;;;;;;", "10;Never read;p;3;1936;1940;;;;;;"}));
    dir.Write("db/tech/teams/a.csv", CrLf({"11;Before any tag;p;3;1936;1940;;;;;;", "GER;", "12;Skipped;p;3;;;;;;;;"}));
    dir.Write("db/tech/teams/c.csv", CrLf({" -1 ;", "13;Negative tag;p;2.5;1936.5;1940;;;;;;"}));
    std::vector<TechTeam> teams = LoadTechTeams(dir.Game());
    ASSERT_EQ(teams.size(), 2u);  // a.csv ends at its first line; B.csv reads one team
    EXPECT_EQ(teams[0].Id, 8);
    EXPECT_EQ(teams[0].CountryTag, "ita");  // as written
    EXPECT_EQ(teams[0].Skill, 1);
    EXPECT_EQ(teams[0].Specialties, (std::array<std::string, 5>{"a", "", "", "", "e"}));
    EXPECT_EQ(teams[1].Id, 13);
    EXPECT_EQ(teams[1].CountryTag, " -1 ");
    EXPECT_EQ(teams[1].Skill, 2);
    EXPECT_EQ(teams[1].StartYear, 1936);
}

// Room is taken for the teams a file can hold, not for every line: millions
// of empty lines around two teams take room for two.
TEST(LoadTechTeams, RoomForTheTeamsAFileCanHold) {
    TempFolder dir;
    const std::string blank(4'000'000, '\n');
    dir.Write("db/tech/teams/a.csv",
              blank + "GER;\r\n1;A;p;3;1936;1940;;;;;;\r\n" + blank + "2;B;p;3;1936;1940;;;;;;\r\n");
    const std::vector<TechTeam> teams = LoadTechTeams(dir.Game());
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_LE(teams.capacity(), 2u);
}

}  // namespace
}  // namespace vra
