#include "gamedata/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vra {

namespace {

constexpr size_t kBlock = 255;

// Opens a regular file for reading; -1 for anything else. The type is checked
// on the open descriptor, so a folder, a pipe or a device is never read (a
// pipe would block) and a symlink loop simply fails to open.
int OpenRegularFile(const std::string& path) {
    if (path.empty()) return -1;
    std::error_code ec;
    // Refuse pipes and devices before open() could block on them.
    if (!std::filesystem::is_regular_file(path, ec) || ec) return -1;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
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
        if (total == capacity) {
            auto larger = std::unique_ptr<char[]>(new char[capacity * 2]);
            std::memcpy(larger.get(), block.get(), total);
            block = std::move(larger);
            capacity *= 2;
        }
        ssize_t got = ReadSome(fd, block.get() + total, capacity - total);
        if (got < 0) {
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
    if (got <= 0) {
        if (got < 0) ok_ = false;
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
    while (!done) {
        ssize_t got = ReadFull(fd, chunk.data(), kChunk);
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
