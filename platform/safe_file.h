// Files the program writes (its settings, exported plans, screenshots) and the
// small files of its own it reads, handled so that nothing is lost and nothing
// blocks:
//
// - A write either completes (every byte written and checked, flushed to the
//   disk) and then replaces the old file in one step, or leaves the old file
//   byte for byte as it was and says why in words. A symlink's target is
//   replaced and the link kept. Anything but a regular file (a pipe, a device,
//   a folder) is never written through or replaced.
// - A read opens only regular files (a pipe or a device would block or never
//   end) and refuses files above a size limit before reading them.
#pragma once

#include <QByteArray>
#include <QString>

namespace vra::platform {

// A path's bytes as text that gives back exactly those bytes: UTF-8 as it is,
// each byte that is not part of valid UTF-8 as the lone surrogate U+DC80 +
// byte. So a folder whose name is not UTF-8 (a copy from an old system) can
// be opened like any other.
QString PathFromBytes(const QByteArray& bytes);
QByteArray PathBytes(const QString& path);
// The path is plain text (no byte kept as a lone surrogate): it can be saved
// in the settings.
bool IsTextPath(const QString& path);

// Why a file could not be written or read, in words ("the disk is full").
QString ProblemInWords(int error);

// A path as one line of text: control characters (a newline in a file name)
// are shown escaped ("\n", "\x01"), so that a message stays on one line.
QString OneLine(const QString& text);

// Writes `bytes` as the whole new content of `path` (see above). Returns an
// empty text on success, otherwise the reason followed by the path in
// parentheses, ready to follow "could not be saved: " ("the disk is full
// (/home/anna/plan.csv)").
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

enum class ReadResult { Read, Missing, NotRegular, TooLarge, Unreadable };

// Reads a whole regular file of at most `limit` bytes into *bytes. Missing:
// nothing of that name; NotRegular: a pipe, socket, device or folder (never
// opened in a way that could block); TooLarge: over the limit (not read);
// Unreadable: no permission or a read error. *why gets the reason in words.
ReadResult ReadRegularFile(const QString& path, qint64 limit, QByteArray* bytes, QString* why = nullptr);

// The file a path finally names when its symlinks are followed (the path
// itself when it is no symlink; a missing target is named all the same).
QString FinalTarget(const QString& path);

}  // namespace vra::platform
