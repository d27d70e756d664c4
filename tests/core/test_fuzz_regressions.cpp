// Inputs the fuzzers found faults with (tests/data/fuzz-regressions/TARGET/,
// one file each) run again through the fuzz targets' own checks, together
// with inputs made from the sample game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/reader_checks.h"

namespace vra {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Join(std::initializer_list<const char*> sampleFiles) {
    std::string out;
    for (const char* file : sampleFiles) {
        if (!out.empty()) out += fuzz::kFileSeparator;
        out += ReadFile(fs::path(VRA_SAMPLE_GAME) / file);
    }
    return out;
}

TEST(FuzzRegressions, SavedInputsPassTheirChecks) {
    const fs::path root = fs::path(VRA_TEST_DATA) / "fuzz-regressions";
    fuzz::ScratchFolder scratch;
    int inputs = 0;
    for (const fuzz::ReaderCheck& reader : fuzz::kReaderChecks) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / reader.target, ec)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_TRUE(reader.check(scratch, ReadFile(entry.path())));
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no saved inputs under " << root;
}

TEST(FuzzRegressions, SampleGameFilesPassTheChecks) {
    fuzz::ScratchFolder scratch;
    EXPECT_TRUE(fuzz::CheckLocalisation(scratch, Join({"config/text.csv"})));
    EXPECT_TRUE(fuzz::CheckTechs(scratch, Join({"config/tech_names.csv", "db/tech/armor_tech.txt", "db/tech/naval_tech.txt"})));
    EXPECT_TRUE(fuzz::CheckCountriesAndTeams(scratch, Join({"config/world.csv", "db/country.csv", "db/tech/teams/teams_ger.csv"})));
    EXPECT_TRUE(fuzz::CheckConstants(scratch, Join({"settings.cfg", "db/misc.txt", "db/difficulty.csv"})));
    EXPECT_TRUE(fuzz::CheckStartDate(scratch, Join({"config/text.csv", "scenarios/1938_thaw.eug"})));
}

}  // namespace
}  // namespace vra
