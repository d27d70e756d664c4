#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "research/find.h"

namespace vra {
namespace {

TechEntry Row(int id, const char* name, const char* category, bool component = false) {
    TechEntry t;
    t.Id = id;
    t.Name = name;
    t.Category = category;
    t.IsComponent = component;
    return t;
}

TechTeam Team(int id, const char* name, const char* tag) {
    TechTeam t;
    t.Id = id;
    t.Name = name;
    t.CountryTag = tag;
    t.StartYear = 1930;
    t.EndYear = id == 103 ? 1937 : 1950;
    return t;
}

// Texts are Windows-1252 bytes, as the catalogue holds them.
Catalogue Sample() {
    Catalogue c;
    c.Techs = {
        Row(1010, "Shotgun Drill", "Infantry"),             // 1
        Row(1011, "Gun component", "Infantry", true),       // 2: a component, never found
        Row(2010, "Z\xFCnder", "Artillery"),                // 3: Zünder
        Row(2020, "Field Gun", "Artillery"),                // 4
        Row(3010, "Gun Sight", "Naval"),                    // 5
        Row(3020, "\x8Akoda Works", "Industry"),            // 6: Škoda
        Row(3030, "Gun", "Naval"),                          // 7
        Row(3040, "\xC6ther Radio (Gun-laying)", "Naval"),  // 8: Æther
    };
    c.TechTeams = {
        Team(90, "Vickers", "ENG"),              // 1
        Team(101, "Krupp", "GER"),               // 2
        Team(102, "M\xFCller Gunworks", "GER"),  // 3: Müller
        Team(103, "Rheinmetall", "GER"),         // 4: gone by 1937
        Team(1010, "Schneider", "FRA"),          // 5
    };
    c.Countries = {{"ENG", "England"}, {"FRA", "France"}, {"GER", "Germany"}, {"GUN", ""}};
    return c;
}

struct Expect {
    FoundKind kind;
    int position;
    MatchQuality quality;
    MatchedField field = MatchedField::Name;
};

std::string Describe(const std::vector<FoundItem>& items) {
    std::string s;
    for (const auto& i : items)
        s += "(" + std::to_string(static_cast<int>(i.kind)) + " " + std::to_string(i.position) + " q" +
             std::to_string(static_cast<int>(i.quality)) + " f" + std::to_string(static_cast<int>(i.field)) + ") ";
    return s;
}

TEST(FindInCatalogue, MatchesAndOrder) {
    using K = FoundKind;
    using Q = MatchQuality;
    using F = MatchedField;
    const Catalogue c = Sample();
    struct Case {
        const char* text;
        const char* country;
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        // The game's letter case in Windows-1252: ü/Ü, š/Š, æ/Æ.
        {"z\xFCnder", "", {{K::Technology, 3, Q::Whole}}},
        {"Z\xDCNDER", "", {{K::Technology, 3, Q::Whole}}},
        {"\x9AKODA", "", {{K::Technology, 6, Q::Prefix}}},
        {"\xE6th", "", {{K::Technology, 8, Q::Prefix}}},
        {"m\xDCller", "GER", {{K::Team, 3, Q::Prefix}}},
        {"zunder", "", {}},  // no accent folding: u is not ü
        // Whole, then prefix, then a word's start, then inside; technologies
        // before teams before countries; then catalogue order. Components and
        // the teams of other countries are never found; a tag matches only
        // from its start.
        {"gun",
         "GER",
         {{K::Technology, 7, Q::Whole},
          {K::Country, 4, Q::Whole, F::Tag},
          {K::Technology, 5, Q::Prefix},
          {K::Technology, 4, Q::WordStart},
          {K::Technology, 8, Q::WordStart},
          {K::Team, 3, Q::WordStart},
          {K::Technology, 1, Q::Inside}}},
        // Teams by id (whole or its start) and by name; a country by tag or name.
        {"101", "GER", {{K::Team, 2, Q::Whole, F::Id}}},
        {"10", "GER", {{K::Team, 2, Q::Prefix, F::Id}, {K::Team, 3, Q::Prefix, F::Id}, {K::Team, 4, Q::Prefix, F::Id}}},
        {"10", "", {}},
        {"1010", "FRA", {{K::Team, 5, Q::Whole, F::Id}}},  // technology ids are not searched
        {"krupp", "FRA", {}},
        {"ger", "", {{K::Country, 3, Q::Whole, F::Tag}}},
        {"fr", "", {{K::Country, 2, Q::Prefix}}},  // as good by name as by tag: the name
        {"many", "", {{K::Country, 3, Q::Inside}}},
        // "ER" inside a tag does not count.
        {"er",
         "GER",
         {{K::Technology, 3, Q::Inside},
          {K::Technology, 8, Q::Inside},
          {K::Team, 3, Q::Inside},
          {K::Country, 3, Q::Inside}}},
        // Blanks at both ends are ignored; a blank or empty text finds nothing.
        {"  field gun\t", "", {{K::Technology, 4, Q::Whole}}},
        {"", "GER", {}},
        {" \t ", "GER", {}},
    };
    for (const auto& cs : cases) {
        const auto found = FindInCatalogue(c, FindQuery{cs.text, cs.country});
        SCOPED_TRACE(std::string("text \"") + cs.text + "\", found " + Describe(found));
        ASSERT_EQ(found.size(), cs.expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].kind, cs.expected[i].kind) << i;
            EXPECT_EQ(found[i].position, cs.expected[i].position) << i;
            EXPECT_EQ(found[i].quality, cs.expected[i].quality) << i;
            EXPECT_EQ(found[i].field, cs.expected[i].field) << i;
        }
    }
}

TEST(FindInCatalogue, IdsAndWhereTheMatchLies) {
    const Catalogue c = Sample();
    auto found = FindInCatalogue(c, FindQuery{" gun-lay", ""});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, 3040);
    EXPECT_EQ(c.TechAt(found[0].position).Category, "Naval");
    EXPECT_EQ(found[0].matchStart, 13u);
    EXPECT_EQ(found[0].matchLength, 7u);

    found = FindInCatalogue(c, FindQuery{"krupp", "ger"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, 101);
    EXPECT_EQ(found[0].matchStart, 0u);
}

TEST(FindInCatalogue, LimitKeepsTheBestAndOnlyAvailableTeams) {
    const Catalogue c = Sample();
    FindQuery q{"gun", "GER"};
    q.limit = 2;
    auto found = FindInCatalogue(c, q);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].position, 7);
    EXPECT_EQ(found[1].kind, FoundKind::Country);
    q.limit = 0;
    EXPECT_TRUE(FindInCatalogue(c, q).empty());

    FindQuery teams{"10", "GER"};
    teams.onlyAvailableTeams = true;
    teams.year = 1938;
    found = FindInCatalogue(c, teams);
    ASSERT_EQ(found.size(), 2u);  // Rheinmetall (103) is gone by 1938
    EXPECT_EQ(found[0].id, 101);
    EXPECT_EQ(found[1].id, 102);
}

}  // namespace
}  // namespace vra
