// The support the other tests stand on: a process run that misread how a
// program ended, or a copy that left files out, would let faults pass.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/process.h"

namespace vra::testing {
namespace {

namespace fs = std::filesystem;

TEST(RunProcess, HowTheProgramEnded) {
    struct Case {
        const char* what;
        std::string script;
        int status;
        int signal;
        std::string out, err;
    };
    // Each script runs under /bin/sh, so status is the shell's value: a shell that signals itself
    // reports 128 + SIGTERM. The megabyte case writes 3,000,000 bytes to each stream, more than a
    // pipe usually buffers, so it ends only if both outputs are drained while the program runs;
    // "cat; echo done" ends only because its input is empty.
    const Case cases[] = {
        {"exit status", "exit 3", 3, 0, "", ""},
        {"both outputs kept apart", "printf out; printf err >&2", 0, 0, "out", "err"},
        {"ended by a signal", "kill -TERM $$", 128 + SIGTERM, SIGTERM, "", ""},
        {"input is empty", "cat; echo done", 0, 0, "done\n", ""},
        {"megabytes on both outputs", "head -c 3000000 /dev/zero; head -c 3000000 /dev/zero >&2", 0, 0,
         std::string(3000000, '\0'), std::string(3000000, '\0')},
    };
    for (const Case& c : cases) {
        const RunResult r = RunCommand(c.script);
        EXPECT_TRUE(r.started && r.finished) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.signal, c.signal) << c.what;
        EXPECT_EQ(r.Crashed(), c.signal != 0) << c.what;
        // Compared with == rather than EXPECT_EQ so a mismatch prints only the sizes, not
        // megabytes of zero bytes.
        EXPECT_TRUE(r.out == c.out) << c.what << ": " << r.out.size() << " bytes";
        EXPECT_TRUE(r.err == c.err) << c.what << ": " << r.err.size() << " bytes";
    }
}

TEST(RunProcess, EnvironmentSetAndRemoved) {
    ::setenv("VRA_SUPPORT_KEPT", "kept", 1);
    ::setenv("VRA_SUPPORT_GONE", "there", 1);
    ProcessOptions options;
    // VRA_SUPPORT_KEPT is set in this process and replaced in the options; grep -c printing 1
    // shows only one entry of it reached the child.
    options.set = {{"VRA_SUPPORT_SET", "a b"}, {"VRA_SUPPORT_KEPT", "replaced"}};
    options.removed = {"VRA_SUPPORT_GONE"};
    // ${VRA_SUPPORT_GONE-unset} prints "unset" only when the variable is absent, not merely empty,
    // so it checks the removal itself.
    const RunResult r = RunCommand(
        "echo \"$VRA_SUPPORT_SET|$VRA_SUPPORT_KEPT|${VRA_SUPPORT_GONE-unset}\"; env | grep -c VRA_SUPPORT_KEPT",
        options);
    EXPECT_EQ(r.out, "a b|replaced|unset\n1\n");
}

TEST(RunProcess, TimeLimitKillsAndSaysSo) {
    ProcessOptions options;
    options.timeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    // exec makes sleep take the shell's place, leaving one process for the limit to kill; status
    // stays -1 because no end was seen, and 20 seconds stays well under sleep's 30.
    const RunResult r = RunCommand("exec sleep 30", options);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.status, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(RunProcess, WhenStartedActsOnTheRunningProgram) {
    ProcessOptions options;
    int seen = 0;
    options.whenStarted = [&](int pid) {
        seen = pid;
        ::kill(pid, SIGKILL);
    };
    // The callback kills the program before its output is read, so the run counts as finished with
    // SIGKILL rather than as timed out.
    const RunResult r = RunProcess({"sleep", "30"}, options);
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.signal, SIGKILL);
}

TEST(RunProcess, ProgramThatCannotRunIsNotStarted) {
    // A path that does not exist: neither started nor finished.
    const RunResult r = RunProcess({"/nonexistent/program"});
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.finished);
}

TEST(Files, WriteReadAndCopy) {
    TempFolder dir;
    ASSERT_FALSE(dir.Path().empty());
    // Folders made on the way; bytes kept as they are.
    const std::string bytes("a\r\nb\0\xE9", 6);
    ASSERT_TRUE(WriteFile(dir / "from/deep/er/file.txt", bytes));
    ASSERT_TRUE(WriteFile(dir / "from/.hidden", "h"));
    EXPECT_EQ(ReadFile(dir / "from/deep/er/file.txt"), bytes);
    EXPECT_EQ(ReadFile(dir / "missing"), "");
    // A file where a folder should be: false.
    EXPECT_FALSE(WriteFile(dir / "from/.hidden/inside", "x"));

    // Everything copied, hidden files and empty folders too; a file already
    // there is replaced.
    fs::create_directories(dir / "from/empty");
    // The target already holds .hidden with "old", so the copy must replace it.
    ASSERT_TRUE(WriteFile(dir / "to/.hidden", "old"));
    ASSERT_TRUE(CopyFolder(dir / "from", dir / "to"));
    EXPECT_EQ(ReadFile(dir / "to/deep/er/file.txt"), bytes);
    EXPECT_EQ(ReadFile(dir / "to/.hidden"), "h");
    EXPECT_TRUE(fs::is_directory(dir / "to/empty"));
    // A source folder that does not exist makes the copy fail.
    EXPECT_FALSE(CopyFolder(dir / "nowhere", dir / "to2"));
}

TEST(Files, TempFolderIsRemovedWithItsFiles) {
    std::string path;
    {
        TempFolder dir;
        path = dir.Path();
        dir.Write("a/b.txt", "x");
        EXPECT_TRUE(fs::exists(path + "/a/b.txt"));
    }
    // Leaving the scope removed the folder together with the nested file written through Write.
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace vra::testing
