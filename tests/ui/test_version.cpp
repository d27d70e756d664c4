// The window program's --version: the version of the build, without a window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void versionIsTheProjectsVersion() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VRA_APP), {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString line = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
        QVERIFY2(line.endsWith(QStringLiteral(" " VRA_VERSION)), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(VersionTest)
#include "test_version.moc"
