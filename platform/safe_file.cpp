/*
 * Moves paths between Qt text and the bytes that system calls take, and reads and writes files
 * with plain POSIX calls. Bytes that are not valid UTF-8 become single characters U+DC80..U+DCFF
 * and turn back into the same bytes, so any path survives the round trip. WriteFileAtomically
 * follows links to the real file, writes a hidden temporary beside it, flushes it and renames it
 * over the target; ReadRegularFile reads only regular files up to a size limit.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "gamedata/text_file.h"

namespace vra::platform {

namespace {

// Paths reach the system calls as the bytes PathBytes gives, so a byte kept as U+DC80..U+DCFF
// reaches the file system unchanged.
QByteArray Encoded(const QString& path) { return PathBytes(path); }

QString WithPath(const QString& reason, const QString& path) {
    return reason + QStringLiteral(" (") + OneLine(path) + QLatin1Char(')');
}

// "name" gives ".", "/name" gives "/", and "/a/b/name" gives "/a/b".
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

// write() of everything, retried after interruptions and short writes.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (done == 0) {  // no progress and no reason: treat as a full disk
            errno = ENOSPC;
            return false;
        }
        data += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// A temporary file beside the target, created with the permissions a new file
// gets (the umask applies); its name in *name.
int CreateTemporary(const QByteArray& target, QByteArray* name) {
    // The counter is shared by every call in the process and is atomic, so two threads never build
    // the same name; the pid keeps processes apart.
    static std::atomic<unsigned> counter{0};
    const QByteArray folder = FolderOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    // The temporary sits in the target's folder, so the later rename stays on one file system; the
    // leading dot hides it from plain listings.
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = folder + "/." + base + ".tmp-" + QByteArray::number(static_cast<qint64>(::getpid())) + '-' +
                QByteArray::number(counter++);
        // O_EXCL never reuses a file already there; only EEXIST leads to another name, and any
        // other error returns -1 at once with errno set.
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

// Decodes UTF-8 by hand so that no byte is lost: "caf\xC3\xA9" gives "café" (C3 & 0x1F = 0x03, A9
// & 0x3F = 0x29, 0x03 << 6 | 0x29 = 0xE9), while "a\xFFb" gives 'a', U+DCFF, 'b'.
QString PathFromBytes(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte fixes the length of the sequence: 1 for ASCII, 2, 3 or 4 by its high bits,
        // and 0 for a byte that cannot start one.
        int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        char32_t code = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            valid = (s[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        static const char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            // An ASCII byte is always valid, so an invalid byte is at least 0x80 and lands in
            // U+DC80..U+DCFF, the range PathBytes turns back into bytes; only this one byte is
            // consumed, so the bytes after it are decoded afresh.
            out += QChar(static_cast<char16_t>(0xDC00 + c));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

// The inverse of PathFromBytes: for any bytes b, PathBytes(PathFromBytes(b)) equals b, while real
// characters are encoded as UTF-8.
QByteArray PathBytes(const QString& path) {
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        char32_t code = path.at(i).unicode();
        if (code >= 0xDC80 && code <= 0xDCFF) {  // a byte kept as it was
            out += static_cast<char>(code - 0xDC00);
            continue;
        }
        if (QChar::isHighSurrogate(code) && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), path.at(i + 1).unicode());
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // A lone surrogate outside the kept-byte range has no UTF-8 form and is written as
            // U+FFFD.
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

bool IsTextPath(const QString& path) {
    for (const QChar c : path) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) return false;
    }
    return true;
}

// Maps errno values to short lowercase phrases; an error that is not listed falls back to the
// system's own message, lowercased to match.
QString ProblemInWords(int error) {
    switch (error) {
        case ENOSPC:
            return QCoreApplication::translate("SafeFile", "the disk is full");
#ifdef EDQUOT
        case EDQUOT:
            return QCoreApplication::translate("SafeFile", "the disk quota is used up");
#endif
        case EFBIG:
            return QCoreApplication::translate("SafeFile", "the file would be larger than the system allows");
        case EROFS:
            return QCoreApplication::translate("SafeFile", "the disk is read-only");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("SafeFile", "permission was denied");
        case ENOENT:
            return QCoreApplication::translate("SafeFile", "the folder does not exist");
        case ENOTDIR:
            return QCoreApplication::translate("SafeFile", "a part of the path is not a folder");
        case EISDIR:
            return QCoreApplication::translate("SafeFile", "it is a folder");
        case ELOOP:
            return QCoreApplication::translate("SafeFile", "it is a symbolic link that leads to itself");
        case ENAMETOOLONG:
            return QCoreApplication::translate("SafeFile", "the path is too long");
        case EIO:
            return QCoreApplication::translate("SafeFile", "the disk reported an input/output error");
        default:
            return QString::fromLocal8Bit(std::strerror(error)).toLower();
    }
}

QString OneLine(const QString& text) {
    // Control characters are ASCII, so the rule on the text's UTF-8 bytes is
    // the rule on its characters.
    return QString::fromStdString(vra::OneLine(text.toStdString()));
}

// Follows a chain of symbolic links, for at most 40 hops so that a loop ends, and returns the path
// it ends at. Writing then replaces the file the link points to and leaves the link itself in
// place; a link to a missing file gives that missing path.
QString FinalTarget(const QString& path) {
    QByteArray current = Encoded(path);
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        QByteArray link(4096, '\0');
        const ssize_t n = ::readlink(current.constData(), link.data(), static_cast<size_t>(link.size()));
        // A result that fills the whole buffer may have been cut short, so the walk stops there
        // and keeps the path it has reached.
        if (n <= 0 || n >= link.size()) break;
        link.truncate(n);
        // A relative link is read against the folder of the link: /home/u/s pointing to conf/s
        // gives /home/u/conf/s.
        current = link.startsWith('/') ? link : FolderOf(current) + '/' + link;
    }
    return PathFromBytes(current);
}

// Returns the empty text on success, otherwise a reason naming the given path; the new bytes go to
// a temporary file, which replaces the target only after it is flushed.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray target = Encoded(FinalTarget(path));
    struct stat old {};
    const bool exists = ::lstat(target.constData(), &old) == 0;
    // Only a missing file may be created; any other lstat failure, such as permission denied on
    // the folder, is reported.
    if (!exists && errno != ENOENT) return WithPath(ProblemInWords(errno), path);
    if (exists && !S_ISREG(old.st_mode)) {
        return WithPath(S_ISDIR(old.st_mode) ? ProblemInWords(EISDIR)
                                             : QCoreApplication::translate("SafeFile", "it is not a regular file"),
                        path);
    }

    QByteArray temporary;
    const int fd = CreateTemporary(target, &temporary);
    if (fd < 0) return WithPath(ProblemInWords(errno), path);
    auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return WithPath(ProblemInWords(error), path);
    };
    if (!WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (exists) {
        // The replacement keeps the old file's permissions (and, for root,
        // its owner), so that a store shared with other tools stays theirs.
        (void)::fchmod(fd, old.st_mode & 07777);
        if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
    }
    // Some file systems report a full disk only when the data is flushed.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (::close(fd) != 0) return fail(errno);
    // rename replaces the target in one step, so a reader sees either the old file or the new one.
    if (::rename(temporary.constData(), target.constData()) != 0) return fail(errno);
    // The new name on the disk as well (a failure here loses nothing: the
    // data is written and named).
    const int folder = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return QString();
}

// *bytes stays empty on any failure; *why, when given, gets the reason, and the empty text after a
// successful read.
ReadResult ReadRegularFile(const QString& path, qint64 limit, QByteArray* bytes, QString* why) {
    bytes->clear();
    auto result = [why](ReadResult r, const QString& text) {
        if (why) *why = text;
        return r;
    };
    const QByteArray name = Encoded(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result(ReadResult::Missing, QCoreApplication::translate("SafeFile", "it does not exist"));
        return result(ReadResult::Unreadable, ProblemInWords(errno));
    }
    // Names the kind of file that was found; if st still reads as regular after fstat failed, the
    // text is "not a regular file".
    auto notRegular = [&](const struct stat& s) {
        const QString text = S_ISDIR(s.st_mode)    ? QCoreApplication::translate("SafeFile", "it is a folder")
                             : S_ISFIFO(s.st_mode) ? QCoreApplication::translate("SafeFile", "it is a named pipe")
                             : S_ISSOCK(s.st_mode) ? QCoreApplication::translate("SafeFile", "it is a socket")
                             : S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode)
                                 ? QCoreApplication::translate("SafeFile", "it is a device")
                             : S_ISREG(s.st_mode) ? QCoreApplication::translate("SafeFile", "not a regular file")
                                                  : QCoreApplication::translate("SafeFile", "it is not a regular file");
        return result(ReadResult::NotRegular, text);
    };
    if (!S_ISREG(st.st_mode)) return notRegular(st);
    auto tooLarge = [&] {
        return result(ReadResult::TooLarge,
                      QCoreApplication::translate("SafeFile", "it is larger than %1 MB").arg(limit / (1024 * 1024)));
    };
    if (st.st_size > limit) return tooLarge();

    // Non-blocking, so that a pipe put in its place meanwhile cannot block.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return result(ReadResult::Unreadable, ProblemInWords(errno));
    // The type is checked again on the open descriptor, since the path may have been replaced
    // between stat and open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(st);
    }
    QByteArray data;
    // The buffer is one byte more than the expected size (or the limit), so reading exactly
    // st_size bytes still leaves room to notice a file that grew.
    data.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, limit)) + 1);
    qsizetype total = 0;
    for (;;) {
        // A full buffer doubles, up to limit + 1, and reading stops once more than limit bytes are
        // in. A 3-byte file with a 10 MB limit gets a 4-byte buffer, reads 3 bytes, then reads 0
        // and ends.
        if (total == data.size()) {
            if (total > limit) break;
            data.resize(static_cast<qsizetype>(std::min<qint64>(2 * total, limit + 1)));
        }
        const ssize_t got = ::read(fd, data.data() + total, static_cast<size_t>(data.size() - total));
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return result(ReadResult::Unreadable, ProblemInWords(error));
        }
        if (got == 0) break;
        total += got;
    }
    ::close(fd);
    if (total > limit) return tooLarge();  // grew while being read
    data.truncate(total);
    *bytes = data;
    return result(ReadResult::Read, QString());
}

}  // namespace vra::platform
