// The window's own pictures: the component-type icon set, the two panel
// backgrounds, and the loading of game bitmaps with pure green as transparent.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/window_fixture.h"
#include "ui/artwork.h"

using namespace vra::ui;

namespace {

// The 33 component types of the game's technology files.
const std::vector<std::string> kGameTypes = {"aeronautics",
                                             "aircraft_testing",
                                             "artillery",
                                             "bomber_tactics",
                                             "carrier_tactics",
                                             "centralized_execution",
                                             "chemistry",
                                             "combined_arms_focus",
                                             "decentralized_execution",
                                             "electronics",
                                             "fighter_tactics",
                                             "general_equipment",
                                             "individual_courage",
                                             "industrial_engineering",
                                             "infantry_focus",
                                             "large_taskforce_tactics",
                                             "large_unit_tactics",
                                             "management",
                                             "mathematics",
                                             "mechanics",
                                             "naval_artillery",
                                             "naval_engineering",
                                             "naval_training",
                                             "nuclear_engineering",
                                             "nuclear_physics",
                                             "piloting",
                                             "rocketry",
                                             "seamanship",
                                             "small_taskforce_tactics",
                                             "small_unit_tactics",
                                             "submarine_tactics",
                                             "technical_efficiency",
                                             "training"};

// Converts to ARGB32 so that pixel() reports alpha as well as colour. An unknown key gives a null
// QImage instead of dereferencing a null pointer.
QImage IconImage(const std::string& key) {
    const QPixmap* icon = ComponentIcon(key);
    return icon ? icon->toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// This is an exact match including full opacity, so nearly green (0,254,0) or translucent green
// does not count.
bool IsPureGreen(QRgb c) { return c == qRgba(0, 255, 0, 255); }

// A bottom-up BMP file of width x height pixels, 24 bits or 8 bits (with a
// palette of the distinct colours) a pixel.
QByteArray Bmp(const std::vector<std::vector<QRgb>>& rows, int depth) {
    // rows must hold at least one row, and every row must have the first row's width. Row 0 is the
    // top of the picture.
    const int h = int(rows.size()), w = int(rows[0].size());
    std::vector<QRgb> palette;
    // For 8 bits, each distinct colour is collected once in first-seen order. A pixel's byte is
    // later its index here, so at most 256 colours fit.
    if (depth == 8)
        for (const auto& row : rows)
            for (QRgb c : row)
                if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    // Each stored row is padded to a multiple of 4 bytes. For width 3, 24 bits gives (72 + 31) /
    // 32 * 4 = 12 bytes (9 of pixels, 3 of padding), and 8 bits gives (24 + 31) / 32 * 4 = 4
    // bytes.
    const int stride = ((w * depth + 31) / 32) * 4;
    const int paletteBytes = depth == 8 ? 4 * 256 : 0;
    // Pixel data follows the 14-byte file header, the 40-byte info header and, for 8 bits, a full
    // palette of 256 entries of 4 bytes each. That puts it at byte 1078, or at byte 54 for 24
    // bits.
    const int offset = 14 + 40 + paletteBytes;
    QByteArray out;
    // Both writers emit the least significant byte first, the byte order of BMP fields.
    auto u16 = [&](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    // The file header holds the signature, the total file size, two reserved zero fields and the
    // offset of the pixel data.
    out.append("BM");
    u32(offset + stride * h);
    u16(0);
    u16(0);
    u32(offset);
    // The info header holds its own size, the width, a positive height (rows stored bottom-up),
    // one plane, the bit depth, no compression, the pixel data size, the resolution, the palette
    // count and zero important colours.
    u32(40);
    u32(w);
    u32(h);
    u16(1);
    u16(depth);
    u32(0);
    u32(stride * h);
    u32(2835);
    u32(2835);
    u32(depth == 8 ? 256 : 0);
    u32(0);
    if (depth == 8)
        for (int i = 0; i < 256; ++i) {
            // Unused palette entries are black. Each entry is written blue, green, red, then a
            // zero byte.
            const QRgb c = i < int(palette.size()) ? palette[i] : 0;
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append('\0');
        }
    // A positive height means the bottom row comes first in the file, so rows are written from
    // last to first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray line;
        for (QRgb c : rows[y]) {
            if (depth == 24) {
                line.append(char(qBlue(c)));
                line.append(char(qGreen(c)));
                line.append(char(qRed(c)));
            } else {
                // The byte is the colour's index in the palette built above, which holds every
                // colour of rows.
                line.append(char(std::find(palette.begin(), palette.end(), c) - palette.begin()));
            }
        }
        // Zero bytes pad the row up to the stride computed above.
        line.append(QByteArray(stride - line.size(), '\0'));
        out.append(line);
    }
    return out;
}

}  // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    // Checks the type list, in order, against the game's 33 types, then checks that forms 1 and 2
    // of each exist at 24 x 24 pixels.
    void holdsTwoIconsForEachGameType() {
        QCOMPARE(ComponentTypeNames().size(), kGameTypes.size());
        for (std::size_t i = 0; i < kGameTypes.size(); ++i)
            QCOMPARE(std::string(ComponentTypeNames()[i]), kGameTypes[i]);
        for (const std::string& type : kGameTypes)
            for (const char* form : {"1", "2"}) {
                // The key is the type name with the form digit appended, e.g. "artillery" + "1"
                // gives "artillery1".
                const QPixmap* icon = ComponentIcon(type + form);
                QVERIFY2(icon, (type + form).c_str());
                QCOMPARE(icon->size(), QSize(24, 24));
            }
        // Asking twice gives the same cached picture.
        QCOMPARE(ComponentIcon("rocketry1"), ComponentIcon("rocketry1"));
    }

    // Keys are matched exactly. Letter case, surrounding blanks, a missing or out-of-range form
    // digit and unknown types all give no icon.
    void unknownKeysGiveNoIcon_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "";
        QTest::newRow("empty type, plain") << "1";
        QTest::newRow("type without form") << "artillery";
        QTest::newRow("capital first letter") << "Artillery1";
        QTest::newRow("all capitals") << "ARTILLERY2";
        QTest::newRow("form 3") << "artillery3";
        QTest::newRow("form 0") << "artillery0";
        QTest::newRow("leading blank") << " artillery1";
        QTest::newRow("trailing blank") << "artillery1 ";
        QTest::newRow("type not in the game") << "cavalry1";
    }
    // ComponentIcon must return null here rather than any fallback picture.
    void unknownKeysGiveNoIcon() {
        QFETCH(QString, key);
        QCOMPARE(ComponentIcon(key.toStdString()), nullptr);
    }

    // The lit form (2) of every type equals the plain form (1) except for a 2-pixel border of pure
    // green. Because the plain icon never uses pure green anywhere, the frame is told apart from
    // the icon.
    void litFormIsThePlainIconInAGreenFrame() {
        for (const std::string& type : kGameTypes) {
            const QImage plain = IconImage(type + "1"), lit = IconImage(type + "2");
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    // The frame covers columns and rows 0-1 and 22-23 of the 24-pixel icon, which
                    // leaves the inner 20 x 20 pixels shared.
                    const bool frame = x < 2 || y < 2 || x >= 22 || y >= 22;
                    QVERIFY2(!IsPureGreen(plain.pixel(x, y)), type.c_str());
                    if (frame)
                        QVERIFY2(IsPureGreen(lit.pixel(x, y)), type.c_str());
                    else
                        QCOMPARE(lit.pixel(x, y), plain.pixel(x, y));
                }
        }
    }

    // At least 10 opaque white pixels form the symbol. The top-left pixel is fully transparent,
    // and the middle of the top edge is dark in all three channels.
    void plainIconsHaveAFrameAndAWhiteSymbol() {
        for (const std::string& type : kGameTypes) {
            const QImage icon = IconImage(type + "1");
            int white = 0;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x)
                    if (icon.pixel(x, y) == qRgba(255, 255, 255, 255)) ++white;
            QVERIFY2(white >= 10, type.c_str());
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);  // rounded corner
            const QRgb edge = icon.pixel(12, 0);    // dark frame
            QVERIFY2(qRed(edge) < 60 && qGreen(edge) < 60 && qBlue(edge) < 60, type.c_str());
        }
    }

    // Compares every pair of the 33 types, 528 pairs, so no two types may share a plain icon.
    void everyTypeHasItsOwnIcon() {
        for (std::size_t a = 0; a < kGameTypes.size(); ++a)
            for (std::size_t b = a + 1; b < kGameTypes.size(); ++b)
                QVERIFY2(IconImage(kGameTypes[a] + "1") != IconImage(kGameTypes[b] + "1"),
                         (kGameTypes[a] + " / " + kGameTypes[b]).c_str());
    }

    // The technology background is 393 x 305 and is sampled at its centre and its left edge. The
    // team background is 274 x 121.
    void backgroundsHaveTheirSizes() {
        const QImage tech = TechBackgroundPicture().toImage();
        QCOMPARE(tech.size(), QSize(393, 305));
        // Dark green inside, a light frame at the edge.
        const QRgb inside = tech.pixel(200, 150), edge = tech.pixel(0, 150);
        QVERIFY(qGreen(inside) > qRed(inside) && qGreen(inside) > qBlue(inside));
        QVERIFY(qGreen(inside) < 100);
        QVERIFY(qGray(edge) > 150);
        QCOMPARE(TeamBackgroundPicture().size(), QSize(274, 121));
    }

    // Runs the transparency test once for each bit depth that Bmp writes.
    void greenBecomesTransparent_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("24 bits") << 24;
        QTest::newRow("8 bits with palette") << 8;
    }
    void greenBecomesTransparent() {
        QFETCH(int, depth);
        QTemporaryDir dir;
        // Near green differs by one in the green channel, which tests the exact-match rule. Red is
        // an ordinary opaque colour.
        const QRgb green = qRgb(0, 255, 0), nearGreen = qRgb(0, 254, 0), red = qRgb(200, 0, 0);
        const QString path = dir.filePath(QStringLiteral("7.bmp"));
        // The 3 x 2 picture has green, red, near green in the top row and red, green, green in the
        // bottom row. With 8 bits these are three palette entries.
        QVERIFY(vra::test::WriteFile(path, Bmp({{green, red, nearGreen}, {red, green, green}}, depth)));
        bool ok = false;
        const QImage image = LoadTransparentPicture(path, &ok).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(ok);
        QCOMPARE(image.size(), QSize(3, 2));
        // Pixels (0,0), (1,1) and (2,1) were pure green and must read as fully transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(2, 1)), 0);
        QCOMPARE(image.pixel(1, 0), qRgba(200, 0, 0, 255));
        QCOMPARE(image.pixel(2, 0), qRgba(0, 254, 0, 255));  // only pure green
        // The plain loader keeps the green.
        QCOMPARE(LoadPicture(path, &ok).toImage().pixel(0, 0), qRgba(0, 255, 0, 255));
        QVERIFY(ok);
    }

    // Three files no loader can decode: no bytes, plain text, and the first 20 bytes of a valid
    // bitmap.
    void unreadableFilesAreReported_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture\r\n");
        // 20 bytes hold the 14-byte file header and only 6 of the 40 info header bytes.
        QTest::newRow("bitmap header only") << Bmp({{qRgb(1, 2, 3), qRgb(4, 5, 6)}}, 24).left(20);
    }
    void unreadableFilesAreReported() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.bmp"));
        QVERIFY(vra::test::WriteFile(path, bytes));
        // ok starts true, so the check shows that the loader itself sets it to false.
        bool ok = true;
        QVERIFY(LoadTransparentPicture(path, &ok).isNull());
        QVERIFY(!ok);
        // Reset before the second loader for the same reason.
        ok = true;
        QVERIFY(LoadPicture(path, &ok).isNull());
        QVERIFY(!ok);
    }

    void missingFileOrFolderIsReported() {
        QTemporaryDir dir;
        // A folder named like a bitmap, so a matching name alone cannot make the load succeed.
        QVERIFY(QDir(dir.path()).mkdir("folder.bmp"));
        for (const QString& name : {QString("missing.bmp"), QString("folder.bmp")}) {
            bool ok = true;
            QVERIFY(LoadTransparentPicture(dir.filePath(name), &ok).isNull());
            QVERIFY(!ok);
        }
    }
};

// Creates the application the pixmaps need and runs each private slot as a test.
QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
