// The program's desktop id and window icon, as the desktop entry names them.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QtTest>

#include "app/desktop_identity.h"

class DesktopIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void idAndIconMatchTheDesktopEntry() {
        vra::app::ApplyDesktopIdentity();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.valdmark2.ResearchAssistant"));
        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY(!icon.isNull());
        for (int size : {16, 32, 256}) QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
        // The entry installed beside the icons names the same id.
        QFile entry(QStringLiteral(VRA_SAMPLE_GAME "/../desktop/io.github.valdmark2.ResearchAssistant.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nIcon=io.github.valdmark2.ResearchAssistant\n"));
    }
};

QTEST_MAIN(DesktopIdentityTest)
#include "test_desktop_identity.moc"
