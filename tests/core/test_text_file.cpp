/*
 * Checks the shared readers of game files. ReadTextLines, LineReader and ForEachLine all split
 * lines the same way: CR LF, CR alone or LF alone each end one line. A final break leaves a
 * trailing empty line. ReadTextLines reads in 255-byte blocks and can stop after the block in
 * which its line limit was reached. Paths that cannot be read give a single empty line and a false
 * flag. The last tests check which files are refused, how FileProblemLog records them and how
 * DescribeFileProblem words them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "formats/core_english.h"
#include "gamedata/text_file.h"
#include "support/files.h"

namespace vra {
namespace {

using testing::TempFolder;
using Lines = std::vector<std::string>;

struct LineCase {
    const char* name;
    std::string bytes;
    Lines expected;
};

// An empty file gives one empty line, and LF followed by CR counts as two breaks. x254 puts a CR
// in the last byte of the first 255-byte block. Its LF then arrives in the next block and must
// still pair with it.
std::vector<LineCase> LineEndCases() {
    const std::string x254(254, 'x');
    return {
        {"empty file", "", {""}},
        {"CR LF with a final break", "a\r\nb\r\n", {"a", "b", ""}},
        {"CR LF without a final break", "a\r\nb", {"a", "b"}},
        {"LF alone", "a\nb\n", {"a", "b", ""}},
        {"CR alone", "a\rb", {"a", "b"}},
        {"CR CR", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty CR LF line", "a\r\n\r\nb", {"a", "", "b"}},
        {"CR LF split by the block boundary", x254 + "\r\ny", {x254, "y"}},
        {"CR alone at the block boundary", x254 + "\rz", {x254, "z"}},
        {"NUL bytes are kept", std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},
    };
}

TEST(ReadTextLines, LineEnds) {
    TempFolder dir;
    for (const auto& c : LineEndCases()) {
        bool ok = false;
        EXPECT_EQ(ReadTextLines(dir.Write("f.txt", c.bytes), 0, &ok), c.expected) << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
}

// With a limit of 10, the first block holds 42 six-byte lines (252 bytes) plus "L04", and reading
// stops there, leaving that line cut. With a limit of 50, two blocks give 510 / 6 = 85 whole lines
// plus the empty line after the last break. A limit of 0, or one larger than the file, reads all
// 300 lines plus the trailing empty line.
TEST(ReadTextLines, LimitStopsAfterTheBlockThatReachedIt) {
    // 300 lines of 6 bytes: a block of 255 bytes holds 42 whole lines.
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        char line[8];
        std::snprintf(line, sizeof line, "L%03d\r\n", i);
        bytes += line;
    }
    TempFolder dir;
    std::string path = dir.Write("f.txt", bytes);

    Lines first = ReadTextLines(path, 10);
    ASSERT_EQ(first.size(), 43u);
    EXPECT_EQ(first[41], "L041");
    EXPECT_EQ(first[42], "L04");  // cut at the block boundary

    Lines second = ReadTextLines(path, 50);  // needs a second block
    ASSERT_EQ(second.size(), 86u);
    EXPECT_EQ(second[84], "L084");
    EXPECT_EQ(second[85], "");

    EXPECT_EQ(ReadTextLines(path, 0).size(), 301u);
    EXPECT_EQ(ReadTextLines(path, 100000).size(), 301u);
}

// A missing file, a folder, a symlink loop, a named pipe and an empty path each give one empty
// line and set ok to false. ReadWholeFile returns false for each and leaves content empty, even
// though it held three bytes beforehand.
TEST(ReadTextLines, UnreadableFilesReadAsEmpty) {
    TempFolder dir;
    dir.MakeFolder("folder");
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // opening it would block
    for (std::string path : {dir / "missing.txt", dir / "folder", dir / "loop", dir / "pipe", std::string()}) {
        bool ok = true;
        EXPECT_EQ(ReadTextLines(path, 0, &ok), Lines{""}) << path;
        EXPECT_FALSE(ok) << path;
        FileContent content{std::make_unique<char[]>(3), 3};  // something held before
        EXPECT_FALSE(ReadWholeFile(path, content)) << path;
        EXPECT_EQ(content.View(), "");
    }
}

// The NUL and the byte above 0x7F come through unchanged. The second read into the same content
// replaces the 100006 bytes of the first.
TEST(ReadWholeFile, GivesEveryByte) {
    TempFolder dir;
    const std::string bytes = std::string("a\r\n\0b\xE9", 6) + std::string(100000, 'x');
    dir.Write("big.txt", bytes);
    dir.Write("empty.txt", "");
    FileContent content;
    ASSERT_TRUE(ReadWholeFile(dir / "big.txt", content));
    EXPECT_EQ(content.View(), bytes);
    ASSERT_TRUE(ReadWholeFile(dir / "empty.txt", content));
    EXPECT_EQ(content.View(), "");
}

// Copies each view into a string before asking the reader for the next line.
Lines ReadAll(LineReader& reader) {
    Lines lines;
    std::string_view line;
    while (reader.Next(line)) lines.emplace_back(line);
    return lines;
}

// The line reader gives the lines of ReadTextLines, whatever its buffer size:
// breaks split across refills, lines longer than the buffer, one reader for
// file after file.
TEST(LineReader, FollowsTheSameRulesAcrossItsBuffer) {
    // The fixed seed makes the file the same on every run. Every hundredth line can be up to 4999
    // bytes, much longer than the small buffers. The expected lines come from ReadTextLines
    // itself.
    TempFolder dir;
    std::mt19937 random(11);
    std::string mixed;
    const char* const breaks[] = {"\r\n", "\n", "\r", "\r\r", "\n\r"};
    for (int i = 0; i < 3000; ++i) {
        mixed += std::string(random() % (i % 100 == 0 ? 5000 : 40), static_cast<char>('a' + i % 26));
        mixed += breaks[random() % 5];
    }
    std::vector<LineCase> cases = LineEndCases();
    cases.push_back({"mixed breaks, long lines", mixed, ReadTextLines(dir.Write("mixed.txt", mixed))});
    // Buffers of 1 to 7 bytes force breaks and lines to be split across refills.
    for (size_t bufferSize : {1, 2, 3, 7, 4096, 65536}) {
        LineReader reader(bufferSize);
        for (const auto& c : cases) {
            // One reader is reopened for each file, so nothing may be left over from the previous
            // file.
            ASSERT_TRUE(reader.Open(dir.Write("f.txt", c.bytes)));
            EXPECT_EQ(ReadAll(reader), c.expected) << c.name << ", buffer " << bufferSize;
            EXPECT_TRUE(reader.Ok());
        }
        // Anything else than a readable file gives no lines.
        EXPECT_FALSE(reader.Open(dir.Path()));
        EXPECT_EQ(ReadAll(reader), Lines{});
        EXPECT_FALSE(reader.Open(dir / "missing.txt"));
        EXPECT_EQ(ReadAll(reader), Lines{});
    }
}

// Works on text in memory. The final CR LF still yields a trailing empty line.
TEST(ForEachLine, FollowsTheSameRules) {
    Lines seen;
    ForEachLine("a\r\nb\nc\rd\r\n", [&](std::string_view line) { seen.emplace_back(line); });
    EXPECT_EQ(seen, (Lines{"a", "b", "c", "d", ""}));
}

}  // namespace
}  // namespace vra

namespace vra {
namespace {

// Files that exist but cannot be used: every reader refuses them unread and
// they are named once; a missing file is not named.
TEST(FileProblems, RefusedUnreadAndNamedOnce) {
    // The huge file is sparse and the limit file is one byte over kMaxGameFileBytes, so both are
    // refused as TooLarge. A missing file is refused but never recorded.
    testing::TempFolder dir;
    const std::string huge = dir.Write("huge.txt", "");
    std::filesystem::resize_file(huge, 2LL * 1024 * 1024 * 1024);  // sparse: no disk used
    const std::string limit = dir.Write("limit.txt", "");
    std::filesystem::resize_file(limit, kMaxGameFileBytes + 1);
    const std::string utf16 = dir.Write("utf16.csv", std::string("\xFF\xFE"
                                                                 "a\0;\0",
                                                                 6));
    const std::string pipe = dir / "pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string folder = dir / "folder.csv";
    std::filesystem::create_directory(folder);
    const std::string good = dir.Write("good.csv", "a;b\r\n");

    FileProblemLog log;
    // All three readers are tried on each path, yet the expected list has each problem once, in
    // path order. Only the good file reads, as "a;b" followed by an empty line.
    for (const std::string& path : {huge, limit, utf16, pipe, folder, good, dir / "missing.csv"}) {
        bool ok = true;
        EXPECT_EQ(ReadTextLines(path, 0, &ok).size(), path == good ? 2u : 1u) << path;
        EXPECT_EQ(ok, path == good) << path;
        FileContent content;
        EXPECT_EQ(ReadWholeFile(path, content), path == good) << path;
        LineReader reader;
        EXPECT_EQ(reader.Open(path), path == good) << path;
    }
    const std::vector<FileProblem> expected = {
        {huge, FileProblemKind::TooLarge, 0, FileKind::Other},
        {limit, FileProblemKind::TooLarge, 0, FileKind::Other},
        {utf16, FileProblemKind::Utf16, 0, FileKind::Other},
        {pipe, FileProblemKind::NotRegular, 0, FileKind::NamedPipe},
        {folder, FileProblemKind::NotRegular, 0, FileKind::Folder},
    };
    ASSERT_EQ(log.Problems().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.Problems()[i], expected[i]) << expected[i].path;
    // As the tool tells them.
    EXPECT_EQ(
        DescribeFileProblem(expected[0]),
        "the game file \"" + huge + "\" was not used: it is larger than 64 MB (the game's own files are a few MB)");
    // A line break inside the path is written as the two characters \n, so the message stays on
    // one line. The errno EACCES is reported as the text "permission was denied".
    EXPECT_EQ(DescribeFileProblem({"/games/a\nb.csv", FileProblemKind::NotRegular, 0, FileKind::Folder}),
              "the game file \"/games/a\\nb.csv\" was not used: it is a folder, not a regular file");
    EXPECT_EQ(DescribeFileProblem({"/g/x", FileProblemKind::Unreadable, EACCES, FileKind::Other}),
              "the game file \"/g/x\" was not used: it could not be read (permission was denied)");
}

// Tab, CR, LF and other bytes below space, and 0x7F, are written as escapes or lowercase \xNN.
// Bytes above 0x7F, such as 0xE9, are kept as they are.
TEST(OneLine, ControlCharactersAreWrittenOut) {
    EXPECT_EQ(OneLine("a\nb\rc\td\x01"
                      "e\x7f f\xe9"),
              "a\\nb\\rc\\td\\x01e\\x7f f\xe9");
}

}  // namespace
}  // namespace vra
