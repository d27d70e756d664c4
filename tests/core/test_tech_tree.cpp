#include <gtest/gtest.h>

#include "gamedata/tech_tree.h"

namespace vra {
namespace {

TechEntry Tech(int id, int required, const char* category = "Land") {
    TechEntry t;
    t.Id = id;
    t.RequiredId = required;
    t.Category = category;
    return t;
}

TechEntry Component(int id) {
    TechEntry t;
    t.Id = id;
    t.IsComponent = true;
    t.Category = "Land";
    return t;
}

// Rows 10, 16, 22, 28, 34 of a catalogue (component rows between them):
// 16 requires 10, 22 and 28 require 16, 34 requires row 5 of another category.
std::vector<TechEntry> WorkedCatalogue() {
    std::vector<TechEntry> techs;
    for (int i = 1; i <= 40; ++i) techs.push_back(Component(1000 + i));
    techs[4] = Tech(500, 0, "Air");  // row 5
    techs[9] = Tech(100, 0);         // row 10
    techs[15] = Tech(160, 100);      // row 16
    techs[21] = Tech(220, 160);      // row 22
    techs[27] = Tech(280, 160);      // row 28
    techs[33] = Tech(340, 500);      // row 34
    return techs;
}

TEST(TechTree, WorkedExample) {
    const auto rows = BuildTechBrowserRows(WorkedCatalogue(), "land");
    ASSERT_EQ(rows.size(), 5u);
    const int expectPosition[] = {10, 16, 22, 28, 34};
    const bool expectRoot[] = {true, false, false, false, true};
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].position, expectPosition[k]);
        EXPECT_EQ(rows[k].root, expectRoot[k]) << "row " << rows[k].position;
    }
}

TEST(TechTree, EdgeCases) {
    auto techs = WorkedCatalogue();
    // The first listed tech is a root whatever it requires.
    techs[9].RequiredId = 160;
    // A component row between the root and the previous tech counts.
    techs[33].RequiredId = 1012;  // component at row 12, between root 10 and previous 28
    auto rows = BuildTechBrowserRows(techs, "LAND");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].root);
    EXPECT_FALSE(rows[4].root);

    // Requiring a tech of an earlier group starts a new root.
    techs[33].RequiredId = 0;
    techs[39] = Tech(400, 340);  // row 40 child of root 34
    techs[35] = Tech(360, 100);  // row 36 requires row 10, before the current root 34
    rows = BuildTechBrowserRows(techs, "Land");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[5].position, 36);
    EXPECT_TRUE(rows[5].root);
    EXPECT_EQ(rows[6].position, 40);
    EXPECT_TRUE(rows[6].root);  // 340 lies before the new root 36
}

TEST(TechTree, NoMatchingCategoryGivesNothing) {
    EXPECT_TRUE(BuildTechBrowserRows(WorkedCatalogue(), "Naval").empty());
}

}  // namespace
}  // namespace vra
