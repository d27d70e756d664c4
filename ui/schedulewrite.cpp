/*
 * Replaces a file's contents without leaving a half-written result. The bytes go to a hidden
 * temporary file that mkstemp makes beside the target. That file gets the target's permissions, is
 * written in full, synced and closed, and is then renamed over the target, after which the folder
 * is synced. A step that fails up to and including the rename removes the temporary file and
 * reports the system's error text.
 */
#include "ui/schedulewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vra::ui {

namespace {

QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Loops because write may take only part of the buffer; an interrupted call is retried, and a
// write of zero bytes is reported as EIO so the loop cannot spin.
bool WriteAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

bool WriteFileChecked(const QString& path, const QByteArray& bytes, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (target.isDir()) return fail(QStringLiteral("it is a folder"));
    // The temporary file sits in the target's own folder so that the rename stays on one file
    // system; mkstemp replaces the six X's with a unique suffix.
    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return fail(SystemError(errno));
    const QByteArray temporary = pattern;
    auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(SystemError(code));
    };

    // The new file gets the permissions of the one it replaces, or the
    // ordinary ones a new file gets (mkstemp makes it private).
    mode_t mode = 0;
    struct stat old {};
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and put back at once; with a
        // mask of 022 the new file gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return abandon(errno);

    if (!WriteAll(fd, bytes.constData(), bytes.size())) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    // After close the descriptor is gone whatever the result, so only the temporary file is
    // removed here.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(SystemError(code));
    }
    if (::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(SystemError(code));
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace vra::ui
