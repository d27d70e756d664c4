// The tool's --help, each command's --help and --version: they need no game
// folder, and they list what the commands accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"

namespace vra {
namespace {

using testing::RunCli;
using testing::RunResult;

// True when part occurs anywhere in text; an empty part always counts as found, since find of an
// empty string returns 0.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Help, ToolListsEveryCommandAndOption) {
    // Both the long and the short flag must pass the same checks: status 0, nothing on standard
    // error and every required part.
    for (const char* flag : {"--help", "-h"}) {
        const RunResult r = RunCli({flag});
        EXPECT_EQ(r.status, 0) << flag;
        EXPECT_EQ(r.err, "");
        // rfind from position 0 can only match at the start, so the output must begin with the
        // usage line, not merely contain it.
        EXPECT_EQ(r.out.rfind("Usage: research-assistant-cli --game-folder DIR COMMAND", 0), 0u) << r.out;
        for (const char* part : {"catalogue", "countries", "days", "rank", "--game-folder DIR", "--version"})
            EXPECT_TRUE(Has(r.out, part)) << part;
    }
}

TEST(Help, EachCommandListsItsOptionsWithRangesAndDefaults) {
    struct Case {
        const char* command;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"days",
         {"Usage: research-assistant-cli --game-folder DIR days --country TAG --team ID", "--team ID", "--month M",
          "1 to 12", "--day D", "1 to 30", "--hour H", "0 to 23 (default 0)", "1850 to 999999",
          "--research-modifier TEXT", "(default 1.00)", "--breakdown", "--json", "--help"}},
        {"rank",
         {"Usage: research-assistant-cli --game-folder DIR rank", "--rank R", "1 fastest, 2 second, 3",
          "--only-available", "--difficulty-adjustment TEXT", "--json"}},
        {"catalogue", {"Usage: research-assistant-cli --game-folder DIR catalogue", "JSON", "--help"}},
        {"countries", {"Usage: research-assistant-cli --game-folder DIR countries", "--help"}},
    };
    for (const Case& c : cases) {
        const RunResult r = RunCli({c.command, "--help"});
        EXPECT_EQ(r.status, 0) << c.command << r.err;
        EXPECT_EQ(r.err, "") << c.command;
        for (const std::string& part : c.parts) EXPECT_TRUE(Has(r.out, part)) << c.command << ": " << part;
        // Each line, measured up to its newline, must be at most 79 characters. The text must also
        // end in a newline: otherwise find returns npos for the last line and its length check
        // fails.
        for (size_t start = 0; start < r.out.size();) {  // fits a terminal of 80 columns
            const size_t end = r.out.find('\n', start);
            EXPECT_LE(end - start, 79u) << r.out.substr(start, end - start);
            start = end + 1;
        }
        // The same after the command's other options and with a game folder.
        EXPECT_EQ(RunCli({"--game-folder", "/nonexistent", c.command, "--json", "--help"}).out, r.out);
    }
    // Catches every command printing one shared text, which the checks on parts alone would let
    // pass.
    EXPECT_NE(RunCli({"days", "--help"}).out, RunCli({"rank", "--help"}).out);
}

TEST(Help, VersionIsTheProjectsVersion) {
    const RunResult r = RunCli({"--version"});
    EXPECT_EQ(r.status, 0);
    // Only the first line is compared to the version; the rest must still carry the licence line.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), std::string("research-assistant-cli ") + VRA_VERSION);
    EXPECT_TRUE(Has(r.out, "GPL version 3 or later"));
}

TEST(Help, UnknownCommandHelpIsAUsageFault) {
    const RunResult r = RunCli({"dump", "--help"});
    // Status 2 marks a usage fault, as in the other command-line tests, and the message goes only
    // to standard error.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "research-assistant-cli: unknown command dump (see --help)\n");
}

}  // namespace
}  // namespace vra
