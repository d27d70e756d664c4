// Reading the game's text files into lines.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vra {

// The largest game file that is read (the game's own are a few MB). A larger
// one is refused before anything of it is read, and then counts as missing.
inline constexpr long long kMaxGameFileBytes = 64LL * 1024 * 1024;

// A game file that exists but could not be used: not a regular file (a pipe,
// a device, a folder), unreadable, over kMaxGameFileBytes, or UTF-16 text
// (the game's files are Windows-1252). The readers then go on as for a
// missing file; the problem is noted so that the player can be told.
enum class FileProblemKind {
    Unreadable = 1,  // opening or reading failed: `error` (an errno value)
    NotRegular = 2,  // not a regular file: `fileKind` says what it is
    TooLarge = 3,    // larger than kMaxGameFileBytes
    Utf16 = 4,       // UTF-16 text (a byte order mark)
};

inline constexpr std::array<FileProblemKind, 4> kAllFileProblemKinds = {
    FileProblemKind::Unreadable, FileProblemKind::NotRegular, FileProblemKind::TooLarge, FileProblemKind::Utf16};

// What a file that is not a regular file is.
enum class FileKind { Folder = 1, NamedPipe = 2, Socket = 3, Device = 4, Other = 5 };

inline constexpr std::array<FileKind, 5> kAllFileKinds = {FileKind::Folder, FileKind::NamedPipe, FileKind::Socket,
                                                          FileKind::Device, FileKind::Other};

struct FileProblem {
    std::string path;  // as opened (the file system's bytes)
    FileProblemKind kind = FileProblemKind::Unreadable;
    int error = 0;                        // Unreadable: the errno value
    FileKind fileKind = FileKind::Other;  // NotRegular: what it is
    bool operator==(const FileProblem&) const = default;
};

// A text (a path) as one line: line breaks and other control characters are
// shown escaped ("\n", "\x01").
std::string OneLine(std::string_view text);

// While one exists, the file problems the readers meet on this thread are
// collected in it (each file once). Logs nest: the innermost collects.
class FileProblemLog {
public:
    FileProblemLog();
    ~FileProblemLog();
    FileProblemLog(const FileProblemLog&) = delete;
    FileProblemLog& operator=(const FileProblemLog&) = delete;
    const std::vector<FileProblem>& Problems() const { return problems_; }
    std::vector<FileProblem> Take() { return std::move(problems_); }
    void Note(FileProblem problem);

private:
    FileProblemLog* outer_;
    std::vector<FileProblem> problems_;
};

// Reads a file as 8-bit text into lines. CR LF, CR alone and LF alone each end
// a line; the text after the last line break is a line of its own (so an empty
// file gives one empty line, "a\r\nb\r\n" gives "a", "b", ""). The file is read
// in blocks of 255 bytes; with maxLines > 0 reading stops after the block in
// which the count of lines reached maxLines (so a few more lines may come and
// the last may be cut at the block boundary).
// A file that cannot be read (missing, a folder, no permission) gives one empty
// line, exactly like an empty file, and sets *ok to false when ok is given.
std::vector<std::string> ReadTextLines(const std::string& path, int maxLines = 0, bool* ok = nullptr);

// The bytes of a whole file in one block of their own (views into it stay
// valid while the block lives, also when the FileContent is moved). The block
// is not cleared before the file is read into it.
struct FileContent {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

// The whole content of a regular file into `out` (replacing it). Anything that
// is not a readable regular file (missing, a folder, a device, a symlink loop,
// no permission) leaves `out` empty and gives false.
bool ReadWholeFile(const std::string& path, FileContent& out);

// Reads regular files line by line (the line rules of ReadTextLines) through
// one buffer that is kept from file to file, so that reading many files, or a
// large one, touches little fresh memory. A line longer than the buffer grows
// it.
class LineReader {
public:
    explicit LineReader(size_t bufferSize = 64 * 1024);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Starts reading a file (closing the one read before); false, with no
    // lines to come, for anything that is not a readable regular file.
    bool Open(const std::string& path);
    // The next line, as a view valid until the next call; false after the
    // last line (the text after the last line break, possibly empty).
    bool Next(std::string_view& line);
    // False when reading failed half-way (the lines before were handed on).
    bool Ok() const { return ok_; }

private:
    bool Refill();
    void Close();
    int fd_ = -1;
    std::string path_;
    size_t bytesRead_ = 0;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_;
    size_t begin_ = 0, end_ = 0;  // unread data
    // Where the next CR and the next LF are in the data (kUnknown: not yet
    // searched; end_: none there).
    size_t cr_ = 0, lf_ = 0;
    bool atEnd_ = true;     // the file has no more bytes to give
    bool finished_ = true;  // the last line has been handed on
    bool skipLf_ = false;   // a CR ended the data: an LF opening the next is part of its break
    bool ok_ = true;
};

// Calls f(std::string_view line) for every line of `content` by the line rules
// of ReadTextLines (the views point into `content`).
template <typename F>
void ForEachLine(std::string_view content, F&& f) {
    // Two running searches, one per break character, so that both run at
    // memchr speed on files of any line-end style.
    const size_t npos = std::string_view::npos;
    const size_t n = content.size();
    auto next = [&](char c, size_t from) {
        if (from >= n) return npos;
        const void* hit = std::memchr(content.data() + from, c, n - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - content.data()) : npos;
    };
    size_t start = 0;
    size_t cr = next('\r', 0), lf = next('\n', 0);
    for (;;) {
        size_t end = cr < lf ? cr : lf;
        if (end == npos) break;
        f(content.substr(start, end - start));
        start = end + 1;
        if (content[end] == '\r' && start < n && content[start] == '\n') ++start;
        if (cr != npos && cr < start) cr = next('\r', start);
        if (lf != npos && lf < start) lf = next('\n', start);
    }
    f(content.substr(start));
}

}  // namespace vra
