/*
 * Draws the program's pictures in code and loads picture files. Each component type in kTypes gets
 * a 24 x 24 icon: a blue or red-brown rounded square with its two letters in a small bitmap font,
 * plus a lit copy with a green border. Two textured backgrounds are drawn from a fixed seed, so
 * they come out the same every time. All drawn pictures are kept as pixmaps in one cache object
 * parented to the application, so the accessors give null or empty pictures until a
 * QCoreApplication exists.
 */
#include "ui/artwork.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cstdint>
#include <unordered_map>

#include "platform/safe_file.h"

namespace vra::ui {
namespace {

// ---------------------------------------------------------------------------
// The component types: name, the two letters of its symbol, and whether it is
// a field of science and engineering (blue) or of tactics and training
// (red-brown).
// ---------------------------------------------------------------------------

struct TypeLook {
    std::string_view name;
    // Two letters plus the terminating zero that DrawLetters stops at.
    char letters[3];
    bool science;
};

// Kept in name order, which ComponentTypeNames passes on; every letter used here has a glyph in
// Glyph, and the count 33 is repeated in ComponentTypeNames' array type.
constexpr std::array<TypeLook, 33> kTypes = {{
    {"aeronautics", "AE", true},
    {"aircraft_testing", "AT", true},
    {"artillery", "AR", true},
    {"bomber_tactics", "BT", false},
    {"carrier_tactics", "CT", false},
    {"centralized_execution", "CE", false},
    {"chemistry", "CH", true},
    {"combined_arms_focus", "CA", false},
    {"decentralized_execution", "DE", false},
    {"electronics", "EL", true},
    {"fighter_tactics", "FT", false},
    {"general_equipment", "GE", true},
    {"individual_courage", "IC", false},
    {"industrial_engineering", "IE", true},
    {"infantry_focus", "IF", false},
    {"large_taskforce_tactics", "LT", false},
    {"large_unit_tactics", "LU", false},
    {"management", "MG", true},
    {"mathematics", "MA", true},
    {"mechanics", "ME", true},
    {"naval_artillery", "NA", true},
    {"naval_engineering", "NE", true},
    {"naval_training", "NT", false},
    {"nuclear_engineering", "NR", true},
    {"nuclear_physics", "NP", true},
    {"piloting", "PI", false},
    {"rocketry", "RO", true},
    {"seamanship", "SE", false},
    {"small_taskforce_tactics", "ST", false},
    {"small_unit_tactics", "SU", false},
    {"submarine_tactics", "SB", false},
    {"technical_efficiency", "TE", true},
    {"training", "TR", false},
}};

// A 5 x 7 pixel font for the capital letters of the symbols: one row a byte,
// the five low bits from left (bit 4) to right (bit 0).
const std::uint8_t* Glyph(char c) {
    static constexpr std::uint8_t kA[7] = {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11};
    static constexpr std::uint8_t kB[7] = {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E};
    static constexpr std::uint8_t kC[7] = {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E};
    static constexpr std::uint8_t kD[7] = {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E};
    static constexpr std::uint8_t kE[7] = {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F};
    static constexpr std::uint8_t kF[7] = {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10};
    static constexpr std::uint8_t kG[7] = {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F};
    static constexpr std::uint8_t kH[7] = {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11};
    static constexpr std::uint8_t kI[7] = {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E};
    static constexpr std::uint8_t kL[7] = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F};
    static constexpr std::uint8_t kM[7] = {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11};
    static constexpr std::uint8_t kN[7] = {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11};
    static constexpr std::uint8_t kO[7] = {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E};
    static constexpr std::uint8_t kP[7] = {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10};
    static constexpr std::uint8_t kR[7] = {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11};
    static constexpr std::uint8_t kS[7] = {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E};
    static constexpr std::uint8_t kT[7] = {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04};
    static constexpr std::uint8_t kU[7] = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E};
    // Only letters the symbols use have a glyph; any other character gives nullptr, and
    // DrawLetters leaves that place blank.
    switch (c) {
        case 'A':
            return kA;
        case 'B':
            return kB;
        case 'C':
            return kC;
        case 'D':
            return kD;
        case 'E':
            return kE;
        case 'F':
            return kF;
        case 'G':
            return kG;
        case 'H':
            return kH;
        case 'I':
            return kI;
        case 'L':
            return kL;
        case 'M':
            return kM;
        case 'N':
            return kN;
        case 'O':
            return kO;
        case 'P':
            return kP;
        case 'R':
            return kR;
        case 'S':
            return kS;
        case 'T':
            return kT;
        case 'U':
            return kU;
        default:
            return nullptr;
    }
}

constexpr int kIconSize = 24;
const QColor kGreen(0, 255, 0);

void DrawLetters(QPainter& p, const char* letters, int x, int y, const QColor& colour) {
    // Each letter takes 6 columns, 5 of glyph and 1 of gap, so two letters span 11.
    for (; *letters; ++letters, x += 6) {
        const std::uint8_t* rows = Glyph(*letters);
        if (!rows) continue;
        // The mask 0x10 >> c walks a row from bit 4 (column 0) to bit 0 (column 4); each set bit
        // paints one pixel.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c)
                if (rows[r] & (0x10 >> c)) p.fillRect(x + c, y + r, 1, 1, colour);
    }
}

QImage PlainIcon(const TypeLook& look) {
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The square is antialiased, and the 0.5 offset puts the 1-pixel pen on pixel centres so the
    // outline stays inside the image.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor base = look.science ? QColor(44, 84, 168) : QColor(140, 62, 40);
    QLinearGradient fill(0, 0, 0, kIconSize);
    fill.setColorAt(0.0, base.lighter(135));
    fill.setColorAt(1.0, base.darker(125));
    p.setBrush(fill);
    p.setPen(QPen(QColor(24, 24, 32), 1.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, kIconSize - 1.0, kIconSize - 1.0), 4.0, 4.0);
    // Letters are drawn without antialiasing so each glyph pixel stays sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Two letters of 5 x 7 pixels, one pixel apart, centred, with a shadow.
    const int x = (kIconSize - 11) / 2 + 1, y = (kIconSize - 7) / 2;
    // Worked example: x = (24 - 11) / 2 + 1 = 7 and y = (24 - 7) / 2 = 8, so the letters cover
    // columns 7 to 11 and 13 to 17 and rows 8 to 14; the shadow is drawn first, one pixel down and
    // right, and the white letters go over it.
    DrawLetters(p, look.letters, x + 1, y + 1, QColor(0, 0, 0, 140));
    DrawLetters(p, look.letters, x, y, Qt::white);
    return image;
}

QImage LitIcon(const QImage& plain) {
    QImage image = plain.copy();
    QPainter p(&image);
    // Source mode writes the green in directly, replacing the pixels, transparent corners
    // included, instead of blending over them; each edge gets a 2-pixel band.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, kIconSize, 2, kGreen);
    p.fillRect(0, kIconSize - 2, kIconSize, 2, kGreen);
    p.fillRect(0, 0, 2, kIconSize, kGreen);
    p.fillRect(kIconSize - 2, 0, 2, kIconSize, kGreen);
    return image;
}

// A small, repeatable pseudo-random sequence for the textures, so every run
// draws the same pictures.
struct Grain {
    // Fixed seed: every Grain starts the same sequence, so a picture drawn twice is identical.
    std::uint32_t state = 0x2545F491u;
    int Next(int range) {  // 0 .. range - 1
        state = state * 1664525u + 1013904223u;
        // A linear congruential step that wraps modulo 2^32 through unsigned arithmetic; the upper
        // bits are used because the low bits of such a generator repeat with short periods. range
        // must be positive; for example, Next(9) gives 0 to 8.
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(range));
    }
};

// Clamps a channel to 0..255 so that shading, grain and weave stay within qRgb's byte fields.
int Limit(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

QImage DrawTechBackground() {
    const int w = kTechBackgroundWidth, h = kTechBackgroundHeight;
    QImage image(w, h, QImage::Format_RGB32);
    Grain grain;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Example: shade is 10 on row 0 and falls to 10 - 13 = -3 on the last row whenever h is at
        // least 14.
        const int shade = 10 - (y * 14) / h;  // a little lighter at the top
        for (int x = 0; x < w; ++x) {
            // Dark green cloth: a fine weave plus grain.
            const int weave = ((x + y) % 6 == 0 || (x - y + 600) % 6 == 0) ? 6 : 0;
            // g lies in -4..4. Green takes the full shade, grain and weave, while red and blue
            // take half of each, so the cloth stays green; weave adds 6 on two sets of diagonal
            // lines spaced every 6 pixels.
            const int g = grain.Next(9) - 4;
            line[x] = qRgb(Limit(18 + shade / 2 + g / 2 + weave / 2), Limit(52 + shade + g + weave),
                           Limit(30 + shade / 2 + g / 2 + weave / 2));
        }
    }
    QPainter p(&image);
    p.setPen(QColor(176, 208, 170));
    // A light outer line and a dark inner line give a one-pixel bevel along the image's edge.
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(8, 28, 14));
    p.drawRect(1, 1, w - 3, h - 3);
    return image;
}

QImage DrawTeamBackground() {
    const int w = kTeamBackgroundWidth, h = kTeamBackgroundHeight;
    QImage image(w, h, QImage::Format_RGB32);
    Grain grain;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // shade falls from 18 on the top row, and the same grain is added to all three channels,
        // so they all shift together.
        const int shade = 18 - (y * 30) / h;
        for (int x = 0; x < w; ++x) {
            const int g = grain.Next(7) - 3;
            line[x] = qRgb(Limit(206 + shade + g), Limit(198 + shade + g), Limit(172 + shade + g));
        }
    }
    QPainter p(&image);
    // Outer frame.
    p.setPen(QColor(246, 240, 220));
    // Light on the top and left and dark on the right and bottom gives a raised edge.
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor(120, 110, 86));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
    // The picture is shown stretched over a 297 x 122 rectangle: the portrait
    // frame and the slots are drawn in that rectangle's pixels, so that they
    // sit under the portrait and the icons.
    p.scale(static_cast<double>(w) / 297.0, static_cast<double>(h) / 122.0);
    // Sunken frame around the 105 x 105 portrait at 8, 8.
    p.setPen(QColor(120, 110, 86));
    // Dark on the top and left and light on the bottom and right, the reverse of the outer frame,
    // so the portrait area looks sunken; lines at 6 and 114 enclose the fill from 7 to 113, around
    // the portrait's 8 to 112.
    p.drawLine(6, 6, 114, 6);
    p.drawLine(6, 6, 6, 114);
    p.setPen(QColor(246, 240, 220));
    p.drawLine(114, 6, 114, 114);
    p.drawLine(6, 114, 114, 114);
    p.fillRect(7, 7, 107, 107, QColor(150, 140, 116));
    // Slots for the five 24 x 24 specialty icons at 120 + 32 k, 60.
    for (int k = 0; k < 5; ++k) {
        // Slots start at 120, 152, 184, 216 and 248 in the 297 x 122 space; each fill covers the
        // icon plus one pixel around it, and the outline sits one pixel further out.
        const int x = 120 + 32 * k;
        p.fillRect(x - 1, 59, 26, 26, QColor(176, 166, 138));
        p.setPen(QColor(130, 120, 96));
        p.drawRect(x - 2, 58, 27, 27);
    }
    return image;
}

// The drawn pictures, kept as children of the application object so that they
// are released while the window system still exists.
class ArtworkCache : public QObject {
public:
    // Parented to the application object, which deletes it, and every pixmap it holds, when the
    // application itself is destroyed.
    explicit ArtworkCache(QObject* parent) : QObject(parent) {}

    // A type's two icons are drawn the first time either is asked for.
    const QPixmap* Icon(const std::string& key) {
        auto found = icons_.find(key);
        if (found != icons_.end()) return &found->second;
        // A key is a type name followed by 1 for the plain icon or 2 for the lit one. For example,
        // artillery2 looks up artillery, draws both icons and returns the lit one.
        if (key.size() < 2 || (key.back() != '1' && key.back() != '2')) return nullptr;
        const std::string_view type(key.data(), key.size() - 1);
        // Unknown names cache nothing, so each later request for them searches kTypes again.
        for (const TypeLook& look : kTypes) {
            if (look.name != type) continue;
            const QImage plain = PlainIcon(look);
            const std::string name(look.name);
            icons_.emplace(name + "1", QPixmap::fromImage(plain));
            icons_.emplace(name + "2", QPixmap::fromImage(LitIcon(plain)));
            // Returned pointers stay valid as more icons are added, because unordered_map
            // insertion keeps references to existing elements; they last as long as the cache.
            return &icons_.find(key)->second;
        }
        return nullptr;
    }
    QPixmap TechBackground() {
        // Drawn on the first call only; later calls return the cached pixmap.
        if (techBackground_.isNull()) techBackground_ = QPixmap::fromImage(DrawTechBackground());
        return techBackground_;
    }
    QPixmap TeamBackground() {
        if (teamBackground_.isNull()) teamBackground_ = QPixmap::fromImage(DrawTeamBackground());
        return teamBackground_;
    }

private:
    std::unordered_map<std::string, QPixmap> icons_;
    QPixmap techBackground_;
    QPixmap teamBackground_;
};

ArtworkCache* Cache() {
    // QPointer turns null when the application deletes the cache, so a later application object
    // gets a fresh cache.
    static QPointer<ArtworkCache> cache;
    if (!cache) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return nullptr;
        cache = new ArtworkCache(app);
    }
    return cache.data();
}

}  // namespace

const std::array<std::string_view, 33>& ComponentTypeNames() {
    // Built once from kTypes in the same order; the views refer to the string literals in kTypes,
    // so they stay valid for the whole run.
    static const std::array<std::string_view, 33> names = [] {
        std::array<std::string_view, 33> result{};
        for (std::size_t i = 0; i < kTypes.size(); ++i) result[i] = kTypes[i].name;
        return result;
    }();
    return names;
}

const QPixmap* ComponentIcon(const std::string& key) {
    ArtworkCache* cache = Cache();
    return cache ? cache->Icon(key) : nullptr;
}

QPixmap TechBackgroundPicture() {
    ArtworkCache* cache = Cache();
    return cache ? cache->TechBackground() : QPixmap();
}

QPixmap TeamBackgroundPicture() {
    ArtworkCache* cache = Cache();
    return cache ? cache->TeamBackground() : QPixmap();
}

namespace {

QImage ReadImage(const QString& path, bool* ok) {
    // Only a regular file of a sane size is read (a pipe would block).
    QByteArray bytes;
    // Any result other than ReadResult::Read, including a file over 64 MiB, gives a null image
    // with ok set false.
    if (platform::ReadRegularFile(path, 64LL * 1024 * 1024, &bytes) != platform::ReadResult::Read) {
        if (ok) *ok = false;
        return QImage();
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The format is taken from the bytes, because the buffer carries no file name.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (ok) *ok = !image.isNull();
    return image;
}

}  // namespace

QPixmap LoadTransparentPicture(const QString& path, bool* ok) {
    QImage image = ReadImage(path, ok);
    if (image.isNull()) return QPixmap();
    // Converted to non-premultiplied ARGB32 so a pixel's alpha can be cleared without touching the
    // other channels.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb green = 0xFF000000u | kTransparentRgb;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha is forced to full before the comparison, so any pixel matching kTransparentRgb in
        // its colour channels is matched whatever its alpha, and becomes fully transparent black.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == green) line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

QPixmap LoadPicture(const QString& path, bool* ok) {
    QImage image = ReadImage(path, ok);
    if (image.isNull()) return QPixmap();
    return QPixmap::fromImage(image);
}

QColor WarningTextColour(const QColor& base) {
    // Light red on a dark base and dark red on a light one; for example, a base of lightness 40
    // gives (255, 138, 128).
    return base.lightness() < 128 ? QColor(255, 138, 128) : QColor(160, 32, 32);
}

}  // namespace vra::ui
