// The fuzz targets' own checks run on inputs made from the sample game and on
// the inputs the fuzzers found faults with (tests/data/fuzz-regressions/TARGET/,
// one file each).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/reader_checks.h"
#include "support/files.h"

namespace vra {
namespace {

namespace fs = std::filesystem;

using testing::ReadFile;

std::string Join(std::initializer_list<const char*> sampleFiles) {
    std::string out;
    for (const char* file : sampleFiles) {
        if (!out.empty()) out += fuzz::kFileSeparator;
        out += ReadFile(fs::path(VRA_SAMPLE_GAME) / file);
    }
    return out;
}

// The checks hold for inputs made from the sample game, and for every input
// a fuzzer once stopped on (none so far; a new finding goes into
// tests/data/fuzz-regressions/TARGET/ once its fault is mended).
TEST(FuzzRegressions, ChecksHoldForSampleGameAndSavedInputs) {
    fuzz::ScratchFolder scratch;
    EXPECT_TRUE(fuzz::CheckLocalisation(scratch, Join({"config/text.csv"})));
    EXPECT_TRUE(
        fuzz::CheckTechs(scratch, Join({"config/tech_names.csv", "db/tech/armor_tech.txt", "db/tech/naval_tech.txt"})));
    EXPECT_TRUE(fuzz::CheckCountriesAndTeams(
        scratch, Join({"config/world.csv", "db/country.csv", "db/tech/teams/teams_ger.csv"})));
    EXPECT_TRUE(fuzz::CheckConstants(scratch, Join({"settings.cfg", "db/misc.txt", "db/difficulty.csv"})));
    EXPECT_TRUE(fuzz::CheckStartDate(scratch, Join({"config/text.csv", "scenarios/1938_thaw.eug"})));

    const fs::path saved = fs::path(VRA_TEST_DATA) / "fuzz-regressions";
    for (const fuzz::ReaderCheck& reader : fuzz::kReaderChecks) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(saved / reader.target, ec)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_TRUE(reader.check(scratch, ReadFile(entry.path())));
        }
    }
}

}  // namespace
}  // namespace vra
