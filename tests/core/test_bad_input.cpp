// Every reader against files it cannot make sense of: nothing may crash, hang
// or read past its data, and each gives what its missing-file case gives, or
// the little that can be read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "gamedata/localisation.h"
#include "gamedata/numbers.h"
#include "gamedata/readers.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::TempFolder;

// The eight kinds of file each reader faces, in the order of each case's expected row; kKinds
// counts them and sizes both arrays.
enum Kind { kMissing, kFolder, kEmpty, kJunk, kHugeLine, kOverflow, kMissingFields, kNul, kKinds };
const char* const kKindNames[kKinds] = {"missing",    "folder",   "empty",          "junk",
                                        "50 MB line", "overflow", "missing fields", "NUL"};

// One reader under test: the file it reads, a summary that runs the reader and flattens its result
// into a string, the file contents used for the overflow, missing-fields and NUL kinds, and one
// expected summary per Kind.
struct ReaderCase {
    const char* reader;
    const char* file;  // relative to the game folder
    std::function<std::string(const GameFolder&, const std::string& file)> summary;
    std::string overflow, missingFields, nul;
    std::array<std::string, kKinds> expected;  // "*": anything (the summary checks its own invariants)
};

// A literal with its NUL bytes kept.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
    // N - 1 drops only the literal's closing NUL. Building the string from a plain char pointer
    // would stop at the first embedded NUL.
    return std::string(text, N - 1);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    // Parts are separated by | with none before the first, so an empty part shows as two bars in a
    // row.
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
    return out;
}

// A table with nothing loaded, for the readers that take one.
LocalisationTable EmptyTable() { return LocalisationTable(); }

std::string Junk() {
    // Random bytes, heavy in the characters the readers look for.
    const std::string alphabet = Bytes("\r\n;={}#\"\t 0123456789-.eresearchnameapplicationcomponentid\0\xFF\x81");
    // A fixed seed gives the same 64 KiB of junk on every run, so a failure repeats.
    std::mt19937 random(1936);
    std::string out(64 * 1024, ' ');
    // Each byte is picked from the alphabet, with NUL and high bytes included.
    for (char& c : out) c = alphabet[random() % alphabet.size()];
    return out;
}

const std::vector<ReaderCase>& Cases() {
    // Built once and kept for the whole run.
    static const std::vector<ReaderCase> cases = {
        {"LoadLanguage",
         "settings.cfg",
         [](const GameFolder& game, const std::string&) {
             // 3 is what comes back when no number can be read: the missing, folder, empty and
             // comment-only files all give it. The expected row also shows a too-large number held
             // at 7, and the NUL file read as the 2 before its NUL.
             int index = LoadLanguage(game, 3);
             EXPECT_TRUE(index >= 0 && index <= 7);
             return IntText(index);
         },
         "4294967296\r\n",
         "# nothing but a comment\r\n",
         Bytes("2\0x"),
         {"3", "3", "3", "*", "0", "7", "3", "2"}},
        {"LocalisationTable",
         "config/a.csv",
         [](const GameFolder& game, const std::string&) {
             LocalisationTable table;
             table.Load(game);
             // The flag decides what a key with no row gives: with true the key itself (KEY_A),
             // with false an empty string (KEY_B). The third part is the length of RESEARCH, which
             // in the huge-line case matches the line's lower-case research key and is 50 * 1024 *
             // 1024 = 52428800 nines long.
             return table.Localise("KEY_A", true) + "|" + table.Localise("KEY_B", false) + "|" +
                    IntText(static_cast<long long>(table.Localise("RESEARCH", false).size()));
         },
         "KEY_A;32768;\r\n",
         "KEY_A\r\nKEY_B;\r\n",
         Bytes("KEY_A;a\0b;\r\nKEY_B;c;"),
         {"KEY_A||0", "KEY_A||0", "KEY_A||0", "*", "KEY_A||52428800", "32768||0", "KEY_A||0", Bytes("a\0b|c|0")}},
        {"LoadCountries",
         "db/country.csv",
         [](const GameFolder& game, const std::string&) {
             auto countries = LoadCountries(game, EmptyTable());
             // Any country that is read must have a three-character tag.
             for (const auto& c : countries) EXPECT_EQ(c.Tag.size(), 3u);
             // The missing-fields file shows that a row without ; is skipped, so only FRA is read.
             // The NUL row is kept, with its tag upper-cased around the NUL byte.
             return IntText(static_cast<long long>(countries.size())) + ":" +
                    (countries.empty() ? "" : countries[0].Tag);
         },
         [] {
             // 70000 rows, which is above 65535; the expected row keeps all of them.
             std::string many;
             for (int i = 0; i < 70000; ++i) many += "GER;\r\n";
             return many;
         }(),
         "GER\r\nFRA;\r\n",
         Bytes("G\0r;"),
         {"0:", "0:", "0:", "*", "0:", "70000:GER", "1:FRA", Bytes("1:G\0R")}},
        {"LoadTechs",
         "db/tech/a.txt",
         [](const GameFolder& game, const std::string&) {
             // The file has no enclosing technology block, yet the expected rows show one entry
             // read. Overflowing id and difficulty are held at the int limits, year 70000 is kept,
             // empty fields read as 0, and the NUL stops the id at 5.
             auto techs = LoadTechs(game, EmptyTable());
             if (techs.empty()) return std::string("0:");
             const auto& t = techs[0];
             return IntText(static_cast<long long>(techs.size())) + ":" +
                    Join({IntText(t.Id), IntText(t.Year), IntText(t.Difficulty)});
         },
         "name = \"C\"\r\napplication = {\r\nid = 99999999999\r\nyear = 70000\r\ndifficulty = -99999999999\r\n",
         "name = \r\napplication = {\r\nid =\r\nyear\r\n",
         Bytes("name = \"C\"\r\napplication = {\r\nid = 5\0 6\r\n"),
         {"0:", "0:", "0:", "*", "0:", "1:2147483647|70000|-2147483648", "1:0|0|0", "1:5|0|0"}},
        {"LoadTechTeams",
         "db/tech/teams/a.csv",
         [](const GameFolder& game, const std::string&) {
             // Teams read from any file must have a skill of at least 1 and a positive id.
             auto teams = LoadTechTeams(game);
             for (const auto& t : teams) {
                 EXPECT_GE(t.Skill, 1);
                 EXPECT_GT(t.Id, 0);
             }
             if (teams.empty()) return std::string("0:");
             // In the expected rows, a skill or end year beyond the int range is held at
             // 2147483647 and a negative start year is kept. The missing-fields row, which stops
             // after its specialties, gives no team.
             const auto& t = teams[0];
             return IntText(static_cast<long long>(teams.size())) + ":" +
                    Join({IntText(t.Id), IntText(t.Skill), IntText(t.StartYear), IntText(t.EndYear)});
         },
         "GER;\r\n70000;T;p;99999999999;-99999;1e10;;;;;;",
         "GER;\r\n5;T;p;3;1936;1940;a;b;",
         Bytes("GER;\r\n5;T\0;p;3;1936;1940;;;;;;"),
         {"0:", "0:", "0:", "*", "0:", "1:70000|2147483647|-99999|2147483647", "0:", "1:5|3|1936|1940"}},
        {"LoadMiscResearch",
         "db/misc.txt",
         [](const GameFolder& game, const std::string&) {
             // With nothing readable the defaults 2.0 and 0.0015 come back. The expected rows show
             // the bonus written with a decimal point and 1e400 read as 0. In the NUL file, the
             // NUL line is read as a bonus of 0 and the next line, 2, as the penalty.
             MiscResearch misc = LoadMiscResearch(game);
             return misc.BlueprintBonus + "|" + misc.EarlyResearchPenalty;
         },
         "research\r\n99999999999\r\n1e400\r\n",
         "research\r\n",
         Bytes("research\r\n\0\r\n2\r\n"),
         {"2.0|0.0015", "2.0|0.0015", "2.0|0.0015", "*", "2.0|0.0015", "99999999999.0|0", "2.0|0.0015", "0.0|2"}},
        {"LoadDifficulty",
         "db/difficulty.csv",
         [](const GameFolder& game, const std::string&) {
             std::vector<std::string> parts;
             // Every value must be finite, whatever the file holds. The expected rows show 1e400,
             // -1e400, empty fields and x read as 0, and a row of one value filled out with zeros
             // to five.
             for (double v : LoadDifficulty(game)) {
                 EXPECT_TRUE(std::isfinite(v));
                 parts.push_back(ShortestDecimal(v));
             }
             return Join(parts);
         },
         "research;1e400;-1e400;99999999999;;x;",
         "research;5;",
         Bytes("research;\0;2;3;4;5;"),
         {"0|0|0|0|0", "0|0|0|0|0", "0|0|0|0|0", "*", "0|0|0|0|0", "0|0|99999999999|0|0", "5|0|0|0|0", "0|2|3|4|5"}},
        {"ReadStartInfo",
         "scenarios/x.eug",
         [](const GameFolder& game, const std::string& file) {
             bool missing = false;
             // missing is set only when the file cannot be opened: the missing file and the folder
             // give 1, the empty file 0.
             ScenarioEntry e = ReadStartInfo(game.Resolve(file), EmptyTable(), &missing);
             // Month, day and hour count from 0 and must stay in range. The overflow row shows a
             // day of 99999 held at 29 and an hour of -99999 held at 0.
             EXPECT_TRUE(e.Day >= 0 && e.Day <= 29 && e.Hour >= 0 && e.Hour <= 23 && e.Month >= 0 && e.Month <= 11);
             return Join(
                 {e.Name, IntText(e.Year), IntText(e.Month), IntText(e.Day), IntText(e.Hour), IntText(missing)});
         },
         "name = SCEN\r\nglobaldata = {\r\nstartdate = {\r\nyear = 99999999999\r\nday = 99999\r\nhour = -99999\r\n",
         "name =\r\nday\r\nmonth = \r\n=\r\n",
         Bytes("name = A\0B\r\nday = \0 5"),
         {"|0|0|0|0|1", "|0|0|0|0|1", "|0|0|0|0|0", "*", "|0|0|0|0|0", "SCEN|2147483647|0|29|0|0", "|0|0|0|0|0",
          Bytes("A\0B|0|0|0|0|0")}},
    };
    return cases;
}

TEST(BadInput, EveryReaderSurvivesEveryKindOfFile) {
    // One 50 MB line, shared by every reader through a symbolic link.
    TempFolder shared;
    // 50 MB of nines between a research key and an opening brace.
    std::string huge = "research;" + std::string(50u * 1024 * 1024, '9') + ";name = {";
    const std::string hugePath = shared.Write("huge.txt", huge);
    // The 50 MB string is released once written, so it is not held for the rest of the test.
    huge.clear();
    huge.shrink_to_fit();
    const std::string junk = Junk();

    // Every reader is run against every kind of file, each pair in a fresh folder.
    for (const ReaderCase& c : Cases()) {
        for (int kind = 0; kind < kKinds; ++kind) {
            TempFolder dir;
            switch (kind) {
                case kMissing:
                    // Nothing is written, so the file is absent.
                    break;
                case kFolder:
                    // A directory stands where the file should be.
                    dir.MakeFolder(c.file);
                    break;
                case kEmpty:
                    dir.Write(c.file, "");
                    break;
                case kJunk:
                    dir.Write(c.file, junk);
                    break;
                case kHugeLine: {
                    std::filesystem::path link = dir / c.file;
                    // create_symlink makes no parent folders, so they are made first.
                    std::filesystem::create_directories(link.parent_path());
                    std::filesystem::create_symlink(hugePath, link);
                    break;
                }
                case kOverflow:
                    dir.Write(c.file, c.overflow);
                    break;
                case kMissingFields:
                    dir.Write(c.file, c.missingFields);
                    break;
                case kNul:
                    dir.Write(c.file, c.nul);
                    break;
            }
            // The summary's own checks run for every kind, also where the expected row holds *.
            std::string got = c.summary(dir.Game(), c.file);
            if (c.expected[static_cast<size_t>(kind)] != "*") {
                EXPECT_EQ(got, c.expected[static_cast<size_t>(kind)]) << c.reader << " / " << kKindNames[kind];
            }
        }
    }
}

}  // namespace
}  // namespace vra
