// The window's picture as a PNG file: every pixel comes back when the file is
// read, whatever the picture's size (halves of one row, odd widths) or pixel
// format, and a place that cannot be written is reported.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/png_writer.h"

class PngWriterTest : public QObject {
    Q_OBJECT

private slots:
    void everyPixelComesBack_data();
    void everyPixelComesBack();
    void unwritablePlaceIsReported();
};

void PngWriterTest::everyPixelComesBack_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::newRow("one pixel") << QSize(1, 1) << int(QImage::Format_RGB32);
    QTest::newRow("one row") << QSize(7, 1) << int(QImage::Format_RGB32);
    QTest::newRow("two rows") << QSize(3, 2) << int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("odd size") << QSize(37, 23) << int(QImage::Format_RGB888);
    QTest::newRow("window size") << QSize(837, 697) << int(QImage::Format_RGB32);
}

void PngWriterTest::everyPixelComesBack() {
    QFETCH(QSize, size);
    QFETCH(int, format);
    // Flat areas, a gradient and noise: runs, small steps and no pattern.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    {
        QPainter p(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        p.fillRect(QRect(QPoint(0, 0), size / 2), gradient);
    }
    quint32 seed = 12345;
    for (int y = size.height() / 2; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(seed >> 24, seed >> 16 & 0xFF, seed >> 8 & 0xFF));
        }
    }
    const QImage source = image.convertToFormat(static_cast<QImage::Format>(format));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.png"));
    QString error;
    QVERIFY2(vra::ui::WritePng(source, path, &error), qPrintable(error));
    const QImage read(path, "PNG");
    QVERIFY(!read.isNull());
    QCOMPARE(read.size(), size);
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
}

void PngWriterTest::unwritablePlaceIsReported() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QTemporaryDir dir;
    QString error;
    QVERIFY(!vra::ui::WritePng(image, dir.filePath(QStringLiteral("no/such/folder/x.png")), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!vra::ui::WritePng(QImage(), dir.filePath(QStringLiteral("empty.png")), &error));
}

QTEST_MAIN(PngWriterTest)
#include "test_png_writer.moc"
