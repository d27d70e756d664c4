#include "ui/png_writer.h"

#include <zlib.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "platform/safe_file.h"

namespace vra::ui {

namespace {

std::array<unsigned char, 4> BigEndian(uint32_t value) {
    return {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
            static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
}

// Rows [first, last) of the image as PNG rows with the "up" filter (filter
// byte 2, then each byte minus the one above it), deflated without a zlib
// header or trailer. The part holding the last row closes the stream; the
// other ends on a byte boundary without closing it, so that the parts can
// follow each other in one stream.
struct Part {
    std::unique_ptr<unsigned char[]> data;  // not cleared: deflate fills it
    size_t size = 0;
    uLong adler = 1;  // Adler-32 of the filtered rows
    size_t length = 0;
    bool ok = false;
};

Part DeflateRows(const QImage& image, int first, int last, bool closesStream) {
    Part part;
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -12, 5, Z_DEFAULT_STRATEGY) != Z_OK) return part;
    const int width = image.width();
    const size_t rgbBytes = 3 * static_cast<size_t>(width), rowBytes = 1 + rgbBytes;
    // Room for everything deflate can make of the rows, and for the flush.
    const size_t capacity = deflateBound(&z, static_cast<uLong>(rowBytes * static_cast<size_t>(last - first))) + 64;
    part.data.reset(new unsigned char[capacity]);
    z.next_out = part.data.get();
    z.avail_out = static_cast<uInt>(capacity);

    constexpr int kRowsAtOnce = 16;
    std::vector<unsigned char> rows(rowBytes * kRowsAtOnce), above(rgbBytes, 0), current(rgbBytes);
    auto rgbOf = [&image, width](int y, std::vector<unsigned char>& rgb) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            rgb[3 * static_cast<size_t>(x)] = static_cast<unsigned char>(qRed(pixels[x]));
            rgb[3 * static_cast<size_t>(x) + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            rgb[3 * static_cast<size_t>(x) + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    };
    if (first > 0) rgbOf(first - 1, above);

    bool ok = true, end = false;
    for (int y = first; ok && !end;) {
        const int count = std::min(kRowsAtOnce, last - y);
        for (int r = 0; r < count; ++r) {
            rgbOf(y + r, current);
            unsigned char* row = rows.data() + rowBytes * static_cast<size_t>(r);
            row[0] = 2;
            for (size_t i = 0; i < rgbBytes; ++i) row[1 + i] = static_cast<unsigned char>(current[i] - above[i]);
            above.swap(current);
        }
        y += count;
        end = y >= last;
        const size_t bytes = rowBytes * static_cast<size_t>(count);
        part.adler = adler32(part.adler, rows.data(), static_cast<uInt>(bytes));
        part.length += bytes;
        z.next_in = rows.data();
        z.avail_in = static_cast<uInt>(bytes);
        const int flush = end ? (closesStream ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        const int result = deflate(&z, flush);
        ok = z.avail_in == 0 && (flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK || result == Z_BUF_ERROR);
    }
    part.size = capacity - z.avail_out;
    part.ok = ok;
    deflateEnd(&z);
    return part;
}

// Writes PNG chunks into the file's bytes, keeping the CRC of the chunk being
// written.
class ChunkWriter {
public:
    explicit ChunkWriter(QByteArray& out) : out_(out) {}
    void Begin(const char (&type)[5], uint32_t length) {
        Put(BigEndian(length).data(), 4, false);
        crc_ = crc32(0, nullptr, 0);
        Put(reinterpret_cast<const unsigned char*>(type), 4);
    }
    void Put(const unsigned char* data, size_t size, bool counted = true) {
        if (size == 0) return;
        if (counted) crc_ = crc32(crc_, data, static_cast<uInt>(size));
        out_.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    void End() { Put(BigEndian(static_cast<uint32_t>(crc_)).data(), 4, false); }

private:
    QByteArray& out_;
    uLong crc_ = 0;
};

}  // namespace

bool WritePng(const QImage& source, const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (source.isNull()) return fail(QCoreApplication::translate("PngWriter", "the picture is empty"));
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32 ||
                                 source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int height = image.height(), middle = height / 2;
    // The lower half on a second thread while this one does the upper half.
    auto lowerHalf =
        std::async(std::launch::async, [&image, middle, height] { return DeflateRows(image, middle, height, true); });
    const Part upper = DeflateRows(image, 0, middle, false);
    const Part lower = lowerHalf.get();
    if (!upper.ok || !lower.ok)
        return fail(QCoreApplication::translate("PngWriter", "the picture could not be compressed"));

    QByteArray png;
    png.reserve(static_cast<qsizetype>(upper.size + lower.size + 128));
    ChunkWriter out(png);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.Put(kSignature, sizeof kSignature, false);

    std::array<unsigned char, 13> header{};
    const auto w = BigEndian(static_cast<uint32_t>(image.width())), h = BigEndian(static_cast<uint32_t>(height));
    std::copy(w.begin(), w.end(), header.begin());
    std::copy(h.begin(), h.end(), header.begin() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    out.Begin("IHDR", header.size());
    out.Put(header.data(), header.size());
    out.End();

    // One zlib stream: its header (deflate, 32 KB window, fastest level), the
    // two halves, and the Adler-32 of all the rows.
    static const unsigned char kZlibHeader[2] = {0x78, 0x01};
    const auto adler =
        BigEndian(static_cast<uint32_t>(adler32_combine(upper.adler, lower.adler, static_cast<z_off_t>(lower.length))));
    out.Begin("IDAT", static_cast<uint32_t>(sizeof kZlibHeader + upper.size + lower.size + adler.size()));
    out.Put(kZlibHeader, sizeof kZlibHeader);
    out.Put(upper.data.get(), upper.size);
    out.Put(lower.data.get(), lower.size);
    out.Put(adler.data(), adler.size());
    out.End();

    out.Begin("IEND", 0);
    out.End();
    // Written whole or not at all: an old picture stays when the disk is full.
    const QString problem = platform::WriteFileAtomically(path, png);
    if (!problem.isEmpty()) return fail(problem);
    return true;
}

}  // namespace vra::ui
