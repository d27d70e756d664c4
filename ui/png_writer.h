// Writing the window's picture as a PNG file, quickly.
#pragma once

#include <QImage>
#include <QString>

namespace vra::ui {

// Writes the image as an 8-bit RGB PNG file (an alpha channel is dropped: the
// window is opaque). The rows are filtered with the PNG "up" filter, which
// turns a window's flat areas into runs of zeros, and compressed with zlib's
// fastest level, the upper and the lower half of the picture at once. The
// file is replaced whole or not at all (app/safe_file.h). False, with *error
// set to the reason and the path, when the file cannot be written.
bool WritePng(const QImage& image, const QString& path, QString* error = nullptr);

}  // namespace vra::ui
