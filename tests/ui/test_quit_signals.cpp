// SIGTERM, SIGHUP and SIGINT while the first-run folder picker is open end
// the program as the picker's Cancel does: its line, status 2, nothing saved.
// (A signal in a dialog of a running session is tested under Xvfb, where a
// dialog can be opened as a person opens it: tests/ui/xvfb.)
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

#include "support/program_runner.h"

using vra::testing::ProgramRun;

namespace {}  // namespace

class QuitSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void signalInTheFirstRunPicker_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalInTheFirstRunPicker() {
        QFETCH(int, signal);
        // A home without the game: the start-up finds no folder and shows the picker.
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config"));
        vra::testing::ProcessOptions options;
        options.set = {{"HOME", QFile::encodeName(home.path()).toStdString()},
                       {"XDG_CONFIG_HOME", QFile::encodeName(config).toStdString()},
                       {"QT_QPA_PLATFORM", "offscreen"}};
        options.timeoutMs = 30000;
        options.whenStarted = [signal](int pid) {
            vra::testing::WaitUntilItCatches(pid, signal);
            QThread::msleep(700);  // the picker opens
            ::kill(static_cast<pid_t>(pid), signal);
        };
        const ProgramRun run = vra::testing::RunProgram(QStringLiteral(VRA_APP), {}, options);
        QVERIFY2(run.finished, "the program did not end");
        QVERIFY2(!run.crashed, run.standardError.constData());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.standardError.contains("research-assistant: No Valdmark II game folder was found.\n"),
                 run.standardError.constData());
        QVERIFY(!QFile::exists(vra::testing::SettingsFileUnder(config)));
    }
};

QTEST_MAIN(QuitSignalsTest)
#include "test_quit_signals.moc"
