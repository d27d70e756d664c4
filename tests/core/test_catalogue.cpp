/*
 * Loads a small game folder through LoadCatalogue and checks that every part is read. The language
 * index from settings.cfg picks which text column names countries, categories, scenarios and
 * months. An empty folder gives an empty catalogue, with default misc values and keys standing for
 * their own text.
 */
#include <gtest/gtest.h>

#include "gamedata/catalogue.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::CrLf;
using testing::TempFolder;

TEST(LoadCatalogue, ReadsEverythingInTheLanguageOfSettings) {
    TempFolder dir;
    // Index 1 picks the second text column, the German one here.
    dir.Write("settings.cfg", "1\r\n");
    dir.Write("config/text.csv", CrLf({"GER;Germany;Deutschland;", "TECH_CAT;Infantry;Infanterie;",
                                       "MARCH;March;M\xE4rz;", "SCEN;Storm;Sturm;"}));
    dir.Write("db/country.csv", CrLf({"GER;1;"}));
    // The application and its component become two rows, reached by 1-based position.
    dir.Write("db/tech/a.txt", CrLf({"name = TECH_CAT", "application = {", "id = 1", "component = {", "id = 2"}));
    dir.Write("db/tech/teams/ger.csv", CrLf({"GER;", "1;T;p;3;1936;1940;a;;;;;"}));
    dir.Write("db/misc.txt", CrLf({"research", "3", "0.5"}));
    dir.Write("db/difficulty.csv", CrLf({"research;1;2;3;4;5;"}));
    dir.Write("scenarios/a.eug", CrLf({"name = SCEN"}));

    Catalogue c = LoadCatalogue(dir.Game());
    EXPECT_EQ(c.LanguageIndex(), 1);
    ASSERT_EQ(c.Countries.size(), 1u);
    EXPECT_EQ(c.Countries[0].Name, "Deutschland");
    ASSERT_EQ(c.Techs.size(), 2u);
    EXPECT_EQ(c.TechAt(1).Category, "Infanterie");
    EXPECT_EQ(c.TechAt(2).Id, 2);
    ASSERT_EQ(c.TechTeams.size(), 1u);
    EXPECT_EQ(c.TeamAt(1).CountryTag, "GER");
    // The bonus 3 is kept as the text 3.0.
    EXPECT_EQ(c.Misc.BlueprintBonus, "3.0");
    EXPECT_EQ(c.Misc.EarlyResearchPenalty, "0.5");
    EXPECT_EQ(c.DifficultyResearch, (std::array<double, 5>{1, 2, 3, 4, 5}));
    ASSERT_EQ(c.Scenarios.size(), 1u);
    EXPECT_EQ(c.Scenarios[0].Name, "Sturm");

    auto months = MonthNames(c.Localisation);
    EXPECT_EQ(months[2], "M\xE4rz");
    // JANUARY has no row, so its key stands as the name.
    EXPECT_EQ(months[0], "JANUARY");
}

TEST(LoadCatalogue, EmptyFolderGivesAnEmptyCatalogue) {
    TempFolder dir;
    Catalogue c = LoadCatalogue(dir.Game());
    EXPECT_EQ(c.LanguageIndex(), 0);
    EXPECT_TRUE(c.Countries.empty());
    EXPECT_TRUE(c.Techs.empty());
    EXPECT_TRUE(c.TechTeams.empty());
    EXPECT_TRUE(c.Scenarios.empty());
    EXPECT_EQ(c.Misc.BlueprintBonus, "2.0");
    EXPECT_EQ(c.Misc.EarlyResearchPenalty, "0.0015");
    EXPECT_EQ(c.Localise("GER", true), "GER");
}

}  // namespace
}  // namespace vra
