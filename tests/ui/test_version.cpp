// The window program's --version: the version of the build, without a window.
#include <QTest>

#include "support/program_runner.h"

class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void versionIsTheProjectsVersion() {
        // Runs the program with --version and no input, waiting at most 30000 ms for it to end.
        const vra::testing::ProgramRun program =
            vra::testing::RunProgram(QStringLiteral(VRA_APP), {QStringLiteral("--version")}, QString(), 30000);
        QVERIFY(program.finished);
        QVERIFY(!program.crashed);
        QCOMPARE(program.exitCode, 0);
        const QString line = QString::fromUtf8(program.standardOutput).trimmed();
        // Output is trimmed first; the one line must end with a space and the build's version, and
        // hold no inner line break.
        QVERIFY2(line.endsWith(QStringLiteral(" " VRA_VERSION)), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(VersionTest)
#include "test_version.moc"
