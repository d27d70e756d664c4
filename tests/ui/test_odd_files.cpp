// The window program with odd files around it: a settings file that is a
// pipe or leads to one, a lock that is a folder, a pipe or another
// computer's, huge sparse game files under an address-space limit, a game
// folder whose path is not UTF-8, and the signals of a logout or a kill. The
// ctest time limit guards against a hang; nothing here times the program.
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QThread>
#include <QtTest>

#include "support/program_runner.h"
#include "support/window_fixture.h"

using vra::testing::FileBytes;
using vra::testing::ProgramRun;
using vra::testing::RunProgram;
using vra::testing::SettingsFileUnder;

namespace {

const QString kSample = QStringLiteral(VRA_SAMPLE_GAME);

bool MakeFifo(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool IsFifo(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Starts the window on the sample game, waits until it is up, sends the
// signal and waits for the end.
ProgramRun RunAndSignal(const QString& configHome, int signal) {
    vra::testing::ProcessOptions options;
    options.set = {{"XDG_CONFIG_HOME", QFile::encodeName(configHome).toStdString()}, {"QT_QPA_PLATFORM", "offscreen"}};
    options.timeoutMs = 60000;
    options.whenStarted = [signal](int pid) {
        vra::testing::WaitUntilItCatches(pid, signal);
        ::kill(static_cast<pid_t>(pid), signal);
    };
    return RunProgram(QStringLiteral(VRA_APP), {QStringLiteral("--game-folder"), kSample}, options);
}

// Runs a shell command line (for arguments and limits QProcess cannot give).
ProgramRun RunShell(const QString& script, const QString& configHome) {
    return RunProgram(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script, QStringLiteral(VRA_APP)}, configHome);
}

}  // namespace

class OddFilesTest : public QObject {
    Q_OBJECT

private slots:
    void settingsFileThatIsAPipe() {
        QTemporaryDir config;
        const QString file = SettingsFileUnder(config.path());
        QVERIFY(MakeFifo(file));
        const ProgramRun run = RunProgram(QStringLiteral(VRA_APP),
                                          {QStringLiteral("--game-folder"), kSample, QStringLiteral("--dump-state"),
                                           config.filePath(QStringLiteral("state.json"))},
                                          config.path());
        QVERIFY2(run.finished && !run.crashed && run.exitCode == 0, run.standardError.constData());
        QVERIFY2(run.standardError.contains("is not used (it is a named pipe)"), run.standardError.constData());
        QVERIFY(IsFifo(file));
    }

    // Closed by a signal, the window saves as Quit does; what keeps it from
    // saving goes to standard error. A pipe, or a link to one, is never
    // written through or replaced.
    void signalSavesTheChoices_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("odd");  // what stands where the store or its lock would be
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("SIGTERM") << int(SIGTERM) << QString() << QByteArray();
        QTest::newRow("SIGHUP") << int(SIGHUP) << QString() << QByteArray();
        QTest::newRow("SIGINT") << int(SIGINT) << QString() << QByteArray();
        QTest::newRow("lock is a folder") << int(SIGTERM) << QStringLiteral("lock folder")
                                          << QByteArray("is not a regular file; the choices are saved without it");
        QTest::newRow("lock is a pipe") << int(SIGTERM) << QStringLiteral("lock pipe")
                                        << QByteArray("is not a regular file; the choices are saved without it");
        QTest::newRow("lock of another computer") << int(SIGTERM) << QStringLiteral("lock foreign") << QByteArray();
        QTest::newRow("store leads to a pipe") << int(SIGTERM) << QStringLiteral("store link to pipe")
                                               << QByteArray("Your choices could not be saved: it is a named pipe");
    }

    void signalSavesTheChoices() {
        QFETCH(int, signal);
        QFETCH(QString, odd);
        QFETCH(QByteArray, said);
        QTemporaryDir config;
        const QString file = SettingsFileUnder(config.path());
        const QString lock = file + QStringLiteral(".lock");
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (odd == QStringLiteral("lock folder")) QVERIFY(QDir().mkpath(lock));
        if (odd == QStringLiteral("lock pipe")) QVERIFY(MakeFifo(lock));
        if (odd == QStringLiteral("lock foreign")) {
            QVERIFY(vra::test::WriteFile(lock, "4242\nresearch-assistant\nanother-computer.example\n"));
        }
        const QString pipe = config.filePath(QStringLiteral("pipe"));
        if (odd == QStringLiteral("store link to pipe")) {
            QVERIFY(MakeFifo(pipe));
            QVERIFY(QFile::link(pipe, file));
        }

        const ProgramRun run = RunAndSignal(config.path(), signal);
        QVERIFY2(run.finished && !run.crashed, run.standardError.constData());
        QCOMPARE(run.exitCode, 0);
        if (!said.isEmpty()) QVERIFY2(run.standardError.contains(said), run.standardError.constData());
        if (odd == QStringLiteral("store link to pipe")) {
            QVERIFY(QFileInfo(file).isSymLink());
            QVERIFY(IsFifo(pipe));
            return;
        }
        const QByteArray saved = FileBytes(file);
        QVERIFY2(saved.contains("Research%20Assistant\\Country=GER\n"), saved.constData());
        QVERIFY(saved.contains("Research%20Assistant\\TechTeamDate=1\n"));
        if (odd == QStringLiteral("lock foreign")) QVERIFY(!QFileInfo::exists(lock));
    }

    // 2 GB game files (sparse: no disk used) under a 1.5 GB address-space
    // limit: refused unread and named, and the start goes on.
    void hugeGameFilesUnderAnAddressLimit() {
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("game"));
        QVERIFY(vra::test::CopyFolder(kSample, game));
        const QStringList huge = {QStringLiteral("db/tech/zz_huge.txt"), QStringLiteral("db/tech/teams/zz_huge.csv"),
                                  QStringLiteral("scenarios/zz_huge.eug"), QStringLiteral("config/zz_huge.csv")};
        for (const QString& name : huge) {
            QFile f(game + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(2LL * 1024 * 1024 * 1024));
        }
        const ProgramRun run =
            RunShell(QStringLiteral("ulimit -v 1500000 && exec \"$0\" --game-folder '%1' --dump-state '%2'")
                         .arg(game, root.filePath(QStringLiteral("state.json"))),
                     root.path());
        QVERIFY2(run.finished && !run.crashed, run.standardError.constData());
        QCOMPARE(run.exitCode, 0);
        for (const QString& name : huge) {
            const QByteArray line = ("the game file \"" + game + QLatin1Char('/') + name +
                                     QStringLiteral("\" was not used: it is larger than 64 MB"))
                                        .toUtf8();
            QVERIFY2(run.standardError.contains(line), run.standardError.constData());
        }
        QVERIFY(FileBytes(root.filePath(QStringLiteral("state.json"))).contains("Germany (GER)"));
    }

    // A game folder whose path is not UTF-8 opens in the window as in the tool.
    void gameFolderWithANonUtf8Path() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path()) + "/caf\xe9 \xff";
        QVERIFY(::symlink(QFile::encodeName(kSample).constData(), folder.constData()) == 0);
        const ProgramRun run =
            RunShell(QStringLiteral("exec \"$0\" --game-folder \"$(printf '%1/caf\\351 \\377')\" --dump-state '%2'")
                         .arg(root.path(), root.filePath(QStringLiteral("state.json"))),
                     root.path());
        QVERIFY2(run.finished && !run.crashed && run.exitCode == 0, run.standardError.constData());
        QVERIFY(FileBytes(root.filePath(QStringLiteral("state.json"))).contains("Germany (GER)"));
    }

    // A game file the program cannot use is named in the status bar.
    void unusableGameFileIsNamedInTheStatusBar() {
        vra::test::TempHome root;
        const QString game = root.filePath(QStringLiteral("game"));
        QVERIFY(vra::test::CopyFolder(kSample, game));
        QVERIFY(QFile::remove(game + QStringLiteral("/db/difficulty.csv")));
        QVERIFY(MakeFifo(game + QStringLiteral("/db/difficulty.csv")));
        const auto w = vra::test::StartWindow(game, {.savesOnClose = false});
        QVERIFY(w);
        const QString shown = w->window->statusBar()->currentMessage();
        QCOMPARE(shown, QStringLiteral("The game file \"%1/db/difficulty.csv\" was not used: it is a named pipe, "
                                       "not a regular file")
                            .arg(game));
    }
};

QTEST_MAIN(OddFilesTest)
#include "test_odd_files.moc"
