// The command-line tool on broken game folders: every one ends in bounded
// time without a crash, and either prints the catalogue it could read or
// refuses the folder with a one-line message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/hostile_folders.h"
#include "support/process.h"

namespace vra {
namespace {

namespace hostile = testing::hostile;
using Json = nlohmann::json;

// The tool's catalogue command under a time limit of a minute (past it the
// run is not finished, status -1).
testing::RunResult Catalogue(const hostile::fs::path& folder) {
    testing::ProcessOptions options;
    options.timeoutMs = 60000;
    return testing::RunProcess({VRA_CLI, "--game-folder", folder.string(), "catalogue"}, options);
}

// Parses without exceptions. Invalid JSON, including strings that are not UTF-8, gives a discarded
// value. That value is reported and still returned, so the caller's later checks fail instead of
// ending the run.
Json CatalogueOf(const testing::RunResult& run) {
    Json json = Json::parse(run.out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << "not valid JSON (UTF-8): " << run.out.substr(0, 200);
    return json;
}

// The parameter is an index into hostile::Cases(), so each case gets its own test instance.
class HostileFolder : public ::testing::TestWithParam<size_t> {};

TEST_P(HostileFolder, EndsCleanly) {
    const hostile::Case& c = hostile::Cases()[GetParam()];
    hostile::Folder game;
    // Each instance builds its own folder from the sample game, so no case sees another's changes.
    c.make(game.Path(), VRA_SAMPLE_GAME);
    const testing::RunResult run = Catalogue(game.Path());
    // The case name, the run time and standard error are attached to every failure below.
    SCOPED_TRACE(c.name + " (" + std::to_string(run.milliseconds) + " ms): " + run.err);
    // A refused folder must give status 2 and an empty standard output, and its one-line message
    // must mention the missing db and config.
    if (c.notAGameFolder) {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        // One line that says what is missing.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_NE(run.err.find("neither db nor config"), std::string::npos);
        return;
    }
    // ASSERT stops here, so the output of a failed run is never parsed as a catalogue.
    ASSERT_EQ(run.status, 0);
    Json json = CatalogueOf(run);
    ASSERT_TRUE(json.is_object());
    // All five lists must be present as arrays, even when the folder yields nothing for them.
    for (const char* member : {"countries", "techs", "teams", "scenarios", "savedGames"}) {
        EXPECT_TRUE(json[member].is_array()) << member;
    }
}

// One instance per case index. The name generator keeps only letters and digits, so the case
// "LF-only line ends" runs as Cases/HostileFolder.EndsCleanly/LFonlylineends.
INSTANTIATE_TEST_SUITE_P(Cases, HostileFolder, ::testing::Range<size_t>(0, hostile::Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (char ch : hostile::Cases()[info.param].name) {
                                 // The cast keeps bytes above 127 from reaching isalnum as
                                 // negative values.
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

// What a case reads, for cases whose outcome is known exactly.
Json CatalogueOfCase(const std::string& name) {
    // The first case with exactly this name is built and run, and its status must be 0.
    for (const hostile::Case& c : hostile::Cases()) {
        if (c.name != name) continue;
        hostile::Folder game;
        c.make(game.Path(), VRA_SAMPLE_GAME);
        const testing::RunResult run = Catalogue(game.Path());
        EXPECT_EQ(run.status, 0) << run.err;
        return CatalogueOf(run);
    }
    // An unknown name fails the test and yields a null value, so the caller's comparisons fail
    // too.
    ADD_FAILURE() << "no case " << name;
    return {};
}

// Everything but the saved games, whose order follows the files' times.
Json WithoutSavedGames(Json json) {
    json.erase("savedGames");
    return json;
}

TEST(HostileFolderContent, LfOnlyAndCrOnlyFilesReadLikeCrLf) {
    hostile::Folder game;
    hostile::CopySample(game.Path(), VRA_SAMPLE_GAME);
    // The unchanged sample is the reference; the ASSERT keeps an empty read from matching
    // trivially.
    Json crlf = WithoutSavedGames(CatalogueOf(Catalogue(game.Path())));
    ASSERT_FALSE(crlf["techs"].empty());
    EXPECT_EQ(WithoutSavedGames(CatalogueOfCase("LF-only line ends")), crlf);
    EXPECT_EQ(WithoutSavedGames(CatalogueOfCase("CR-only line ends")), crlf);
}

TEST(HostileFolderContent, TeamLinesWithTooFewFieldsAreSkipped) {
    Json json = CatalogueOfCase("team file with short lines");
    std::vector<int> ids;
    for (const Json& team : json["teams"]) {
        int id = team["id"];
        // Only ids above 900 are collected, and the case must leave exactly 905 among them.
        if (id > 900) ids.push_back(id);
    }
    EXPECT_EQ(ids, std::vector<int>{905});
}

TEST(HostileFolderContent, FileNamesThatAreNotUtf8AreShownAsWindows1252) {
    Json json = CatalogueOfCase("file names that are not UTF-8");
    std::vector<std::string> saved;
    for (const Json& s : json["savedGames"]) saved.push_back(s["fileName"]);
    // The saved game must be listed under the UTF-8 name given here.
    EXPECT_NE(std::find(saved.begin(), saved.end(), "caf\xC3\xA9.eug"), saved.end());
}

TEST(HostileFolderContent, HugeEugFilesLeaveTheOtherScenariosListed) {
    hostile::Folder sample;
    hostile::CopySample(sample.Path(), VRA_SAMPLE_GAME);
    const Json plain = CatalogueOf(Catalogue(sample.Path()));
    const Json json = CatalogueOfCase(".eug files of 10 MB without line breaks");
    // Every scenario of the untouched sample must still appear, compared as whole JSON values.
    for (const Json& scenario : plain["scenarios"]) {
        EXPECT_NE(std::find(json["scenarios"].begin(), json["scenarios"].end(), scenario), json["scenarios"].end())
            << scenario.dump();
    }
    // Exactly one more saved game is listed than in the sample.
    EXPECT_EQ(json["savedGames"].size(), plain["savedGames"].size() + 1);
}

}  // namespace
}  // namespace vra
