#include "gamedata/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vra {

namespace {

constexpr size_t kBlock = 255;

thread_local FileProblemLog* activeLog = nullptr;

void Note(const std::string& path, FileProblemKind kind, int error = 0, FileKind fileKind = FileKind::Other) {
    if (activeLog) activeLog->Note(FileProblem{path, kind, error, fileKind});
}

void Unreadable(const std::string& path, int error) { Note(path, FileProblemKind::Unreadable, error); }

void NotRegular(const std::string& path, const struct stat& st) {
    const FileKind kind = S_ISDIR(st.st_mode)                          ? FileKind::Folder
                          : S_ISFIFO(st.st_mode)                       ? FileKind::NamedPipe
                          : S_ISSOCK(st.st_mode)                       ? FileKind::Socket
                          : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? FileKind::Device
                                                                       : FileKind::Other;
    Note(path, FileProblemKind::NotRegular, 0, kind);
}

void TooLarge(const std::string& path) { Note(path, FileProblemKind::TooLarge); }

// Opens a regular file for reading; -1 for anything else. A folder, a pipe or
// a device is never opened (a pipe would block), a file over the size limit
// or in UTF-16 is refused; each of these is noted, a missing file is not.
int OpenRegularFile(const std::string& path) {
    if (path.empty()) return -1;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) Unreadable(path, errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        NotRegular(path, st);
        return -1;
    }
    if (st.st_size > kMaxGameFileBytes) {
        TooLarge(path);
        return -1;
    }
    // Non-blocking, so that a pipe put in its place meanwhile cannot block.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Unreadable(path, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxGameFileBytes) {
        if (!S_ISREG(st.st_mode))
            NotRegular(path, st);
        else
            TooLarge(path);
        ::close(fd);
        return -1;
    }
    // A byte order mark of UTF-16: every other byte would be a NUL.
    unsigned char head[2] = {0, 0};
    if (::pread(fd, head, 2, 0) == 2 &&
        ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF))) {
        Note(path, FileProblemKind::Utf16);
        ::close(fd);
        return -1;
    }
    return fd;
}

// read() that retries on interruption; -1 on error, 0 at the end.
ssize_t ReadSome(int fd, char* buffer, size_t size) {
    for (;;) {
        ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

// Fills the buffer unless the file ends first (a short read would shift the
// 255-byte blocks); the byte count, or -1 on error.
ssize_t ReadFull(int fd, char* buffer, size_t size) {
    size_t total = 0;
    while (total < size) {
        ssize_t got = ReadSome(fd, buffer + total, size - total);
        if (got < 0) return -1;
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(total);
}

// Turns 255-byte blocks into lines, carrying the state of a CR that ended
// the previous block (its LF may open the next block).
class LineBuilder {
public:
    explicit LineBuilder(std::vector<std::string>& lines) : lines_(lines) { lines_.emplace_back(); }

    void AddBlock(const char* p, size_t n) {
        size_t i = 0;
        if (pendingCr_ && n > 0) {
            if (p[0] == '\n') i = 1;
            pendingCr_ = false;
        }
        size_t start = i;
        for (; i < n; ++i) {
            char c = p[i];
            if (c != '\r' && c != '\n') continue;
            lines_.back().append(p + start, i - start);
            lines_.emplace_back();
            if (c == '\r') {
                if (i + 1 < n) {
                    if (p[i + 1] == '\n') ++i;
                } else {
                    pendingCr_ = true;
                }
            }
            start = i + 1;
        }
        if (start < n) lines_.back().append(p + start, n - start);
    }

    size_t Count() const { return lines_.size(); }

private:
    std::vector<std::string>& lines_;
    bool pendingCr_ = false;
};

}  // namespace

std::string OneLine(std::string_view text) {
    std::string path;
    for (unsigned char c : text) {
        if (c == '\n') {
            path += "\\n";
        } else if (c == '\r') {
            path += "\\r";
        } else if (c == '\t') {
            path += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            static const char kHex[] = "0123456789abcdef";
            path += "\\x";
            path += kHex[c >> 4];
            path += kHex[c & 15];
        } else {
            path += static_cast<char>(c);
        }
    }
    return path;
}

FileProblemLog::FileProblemLog() : outer_(activeLog) { activeLog = this; }

FileProblemLog::~FileProblemLog() { activeLog = outer_; }

void FileProblemLog::Note(FileProblem problem) {
    for (const FileProblem& p : problems_) {
        if (p.path == problem.path) return;
    }
    problems_.push_back(std::move(problem));
}

bool ReadWholeFile(const std::string& path, FileContent& out) {
    out = FileContent{};
    int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    struct stat st {};
    size_t capacity = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 1;
    // Read straight into the block; a file that grows while being read is
    // read on to its end.
    auto block = std::unique_ptr<char[]>(new char[capacity]);  // not cleared: the file fills it
    size_t total = 0;
    bool ok = true;
    for (;;) {
        if (total > static_cast<size_t>(kMaxGameFileBytes)) {  // grew while being read
            TooLarge(path);
            ok = false;
            break;
        }
        if (total == capacity) {
            auto larger = std::unique_ptr<char[]>(new char[capacity * 2]);
            std::memcpy(larger.get(), block.get(), total);
            block = std::move(larger);
            capacity *= 2;
        }
        ssize_t got = ReadSome(fd, block.get() + total, capacity - total);
        if (got < 0) {
            Unreadable(path, errno);
            ok = false;
            break;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    ::close(fd);
    if (ok) {
        out.data = std::move(block);
        out.size = total;
    }
    return ok;
}

namespace {
constexpr size_t kUnknown = static_cast<size_t>(-1);
}

LineReader::LineReader(size_t bufferSize)
    : buffer_(new char[bufferSize > 0 ? bufferSize : 1]), capacity_(bufferSize > 0 ? bufferSize : 1) {}

LineReader::~LineReader() { Close(); }

void LineReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LineReader::Open(const std::string& path) {
    Close();
    begin_ = end_ = 0;
    cr_ = lf_ = kUnknown;
    skipLf_ = false;
    ok_ = true;
    path_ = path;
    bytesRead_ = 0;
    fd_ = OpenRegularFile(path);
    atEnd_ = finished_ = fd_ < 0;
    if (fd_ < 0) ok_ = false;
    return fd_ >= 0;
}

// Moves the unread data to the front (growing the buffer when it is full of
// one unfinished line) and reads more after it; false when nothing came.
bool LineReader::Refill() {
    if (atEnd_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    } else if (end_ == capacity_) {
        auto larger = std::unique_ptr<char[]>(new char[capacity_ * 2]);
        std::memcpy(larger.get(), buffer_.get(), end_);
        buffer_ = std::move(larger);
        capacity_ *= 2;
    }
    cr_ = lf_ = kUnknown;
    ssize_t got = ReadSome(fd_, buffer_.get() + end_, capacity_ - end_);
    if (got > 0) bytesRead_ += static_cast<size_t>(got);
    if (bytesRead_ > static_cast<size_t>(kMaxGameFileBytes)) {  // grew while being read
        TooLarge(path_);
        got = -1;
        errno = 0;
    }
    if (got <= 0) {
        if (got < 0) {
            if (errno != 0) Unreadable(path_, errno);
            ok_ = false;
        }
        atEnd_ = true;
        Close();
        return false;
    }
    end_ += static_cast<size_t>(got);
    return true;
}

bool LineReader::Next(std::string_view& line) {
    const char* data = buffer_.get();
    for (;;) {
        if (finished_) return false;
        if (skipLf_) {
            if (begin_ == end_) {
                Refill();
                data = buffer_.get();
            }
            if (begin_ < end_ && data[begin_] == '\n') ++begin_;
            skipLf_ = false;
        }
        auto find = [&](size_t& cached, char c) {
            if (cached == kUnknown || cached < begin_) {
                const void* hit = begin_ < end_ ? std::memchr(data + begin_, c, end_ - begin_) : nullptr;
                cached = hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : end_;
            }
            return cached;
        };
        const size_t cr = find(cr_, '\r'), lf = find(lf_, '\n');
        const size_t stop = cr < lf ? cr : lf;
        if (stop < end_) {
            line = std::string_view(data + begin_, stop - begin_);
            begin_ = stop + 1;
            if (data[stop] == '\r') {
                if (begin_ < end_) {
                    if (data[begin_] == '\n') ++begin_;
                } else {
                    skipLf_ = true;
                }
            }
            return true;
        }
        const bool more = Refill();
        data = buffer_.get();
        if (!more) {
            line = std::string_view(data + begin_, end_ - begin_);
            begin_ = end_;
            finished_ = true;
            return true;
        }
    }
}

std::vector<std::string> ReadTextLines(const std::string& path, int maxLines, bool* ok) {
    std::vector<std::string> lines;
    lines.reserve(400);
    if (ok) *ok = true;

    int fd = OpenRegularFile(path);
    if (fd < 0) {
        lines.emplace_back();
        if (ok) *ok = false;
        return lines;
    }

    LineBuilder builder(lines);
    // Reading happens in large chunks; the chunks are handed on in blocks of
    // 255 bytes so that the line limit is checked where the game checks it.
    constexpr size_t kChunk = kBlock * 257;
    std::string chunk(kChunk, '\0');
    bool done = false;
    size_t total = 0;
    while (!done) {
        ssize_t got = ReadFull(fd, chunk.data(), kChunk);
        if (got > 0) total += static_cast<size_t>(got);
        if (got < 0) Unreadable(path, errno);
        if (total > static_cast<size_t>(kMaxGameFileBytes)) {  // grew while being read
            TooLarge(path);
            got = -1;
        }
        if (got < 0) {
            // Unreadable half-way: what was read is lost, as for a missing file.
            lines.clear();
            lines.emplace_back();
            if (ok) *ok = false;
            break;
        }
        if (got == 0) break;
        const size_t n = static_cast<size_t>(got);
        if (maxLines <= 0) {
            builder.AddBlock(chunk.data(), n);
            continue;
        }
        for (size_t pos = 0; pos < n; pos += kBlock) {
            builder.AddBlock(chunk.data() + pos, std::min(kBlock, n - pos));
            if (builder.Count() >= static_cast<size_t>(maxLines)) {
                done = true;
                break;
            }
        }
    }
    ::close(fd);
    lines.shrink_to_fit();
    return lines;
}

}  // namespace vra
