// The settings store under faults: a damaged store file reads as defaults and
// never stops the start; a write that fails leaves the previous file as it
// was, and the window still closes normally.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <random>

#include "platform/game_folder_locator.h"
#include "platform/saved_choices.h"
#include "platform/settings_store.h"
#include "support/program_runner.h"
#include "support/window_fixture.h"
#include "ui/main_window.h"

using vra::platform::NameOf;
using vra::platform::Saved;
using vra::platform::SettingsStore;
using vra::test::WriteFile;
using vra::testing::FileBytes;
using vra::testing::ProgramRun;
using vra::testing::RunProgram;
using vra::testing::SettingsFileUnder;
using vra::testing::StoreKey;

namespace {

// A store file as an earlier run left it, written by QSettings itself.
void PrepareGoodStore(const QString& path) {
    // Writes through QSettings in INI form to the given path, so the file has exactly the form
    // QSettings itself produces.
    QSettings prepared(path, QSettings::IniFormat);
    prepared.setValue(StoreKey(Saved::Country), QStringLiteral("FRA"));
    prepared.setValue(StoreKey(Saved::Difficulty), QStringLiteral("3"));
    prepared.sync();
    // A failing QCOMPARE here returns only from this helper, not from the calling test function.
    QCOMPARE(prepared.status(), QSettings::NoError);
}

// The fixed seed gives the same bytes on every run. With withEquals false, every '=' drawn is
// drawn again, so the junk holds no '=' at all.
QByteArray Junk(int size, bool withEquals) {
    std::mt19937 random(1941);
    QByteArray out(size, '\0');
    for (char& c : out) {
        do c = static_cast<char>(random());
        while (!withEquals && c == '=');
    }
    return out;
}

// Makes every file write of this process beyond `bytes` fail (as a full disk
// would) until destroyed; works for root, whom permissions do not stop.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first. A write past RLIMIT_FSIZE would otherwise end the process by that
    // signal. With the signal ignored, the write fails with an error instead.
    explicit FileSizeLimit(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is changed and the hard limit is kept, so the limit can be lowered
        // without privileges and restored afterwards.
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        // If setrlimit fails, Active stays false and the test stops on it.
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the saved limit first, and the signal disposition after it.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
    bool active_ = false;
};

// Runs the start-up on the sample game with the store, then closes the
// window as a user would (which writes the choices). The messages shown on
// closing go to *messages.
void StartAndClose(SettingsStore& store, QStringList* messages = nullptr) {
    // reportSaveProblem is replaced so that the texts shown on closing are collected instead of
    // displayed. With messages null, they are dropped.
    vra::ui::frmMain window(store);
    window.reportSaveProblem = [messages](const QString& text) {
        if (messages) *messages << text;
    };
    vra::platform::GameFolderLocator locator;
    QString problem;
    // Form_Load fills problem on failure, and the text is printed with the failed check.
    QVERIFY2(window.Form_Load(locator, QStringLiteral(VRA_SAMPLE_GAME), &problem), qPrintable(problem));
    window.show();
    // close() returns true only if the window accepted the close; closing writes the choices.
    QVERIFY(window.close());
}

}  // namespace

class SettingsFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs file contents with whether every choice must read as its default. Rows marked
    // false need only non-empty values.
    void damagedFileReadsAsDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("allDefaults");  // every choice reads as its default
        // The Country key as it appears in the file, with spaces escaped as %20 and backslash
        // separators.
        const QByteArray countryKey = "Korvenne\\Valdmark%202\\Research%20Assistant\\Country";
        QTest::newRow("binary junk") << Junk(64 * 1024, false) << true;
        QTest::newRow("binary junk with equals signs") << Junk(64 * 1024, true) << false;
        // The section header lacks its closing bracket.
        QTest::newRow("unterminated section") << QByteArray("[Software\n" + countryKey + "=FRA\n") << true;
        // A single value of 1 << 20 = 1,048,576 'A' bytes.
        QTest::newRow("value of 1 MB") << QByteArray("[Software]\n" + countryKey + "=" + QByteArray(1 << 20, 'A') +
                                                     "\n")
                                       << false;
        // Country appears three times over two [Software] sections. The check below accepts any of
        // the three values.
        QTest::newRow("duplicate keys") << QByteArray("[Software]\n" + countryKey + "=FRA\n" + countryKey +
                                                      "=ENG\n[Software]\n" + countryKey + "=ITA\n")
                                        << false;
        // The numbers are far outside the range of int and of double.
        QTest::newRow("numbers out of range")
            << QByteArray(
                   "[Software]\nKorvenne\\Valdmark%202\\Research%20Assistant\\Research=1e300\n"
                   "Korvenne\\Valdmark%202\\Research%20Assistant\\Year=-1e308\n"
                   "Korvenne\\Valdmark%202\\Research%20Assistant\\TechTeam=99999999999999999999\n")
            << false;
    }

    void damagedFileReadsAsDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(bool, allDefaults);
        // A fresh temporary folder is used for each data row and removed when the row ends.
        QTemporaryDir config;
        const QString file = SettingsFileUnder(config.path());
        // The content is written raw, bypassing QSettings.
        QVERIFY(WriteFile(file, content));

        {
            // The store lives in its own block, so it is gone before the program runs on the same
            // file.
            SettingsStore store(file);
            const vra::platform::SavedChoices choices = vra::platform::ReadSavedChoices(store);
            for (size_t i = 0; i < vra::platform::kSavedChoices.size(); ++i) {
                const QString value = choices.values[i];
                // Whatever the damage, no choice may read as empty.
                QVERIFY(!value.isEmpty());
                if (allDefaults) QCOMPARE(value, QString::fromLatin1(vra::platform::kSavedChoices[i].defaultText));
            }
            if (QTest::currentDataTag() == QByteArray("duplicate keys")) {
                QVERIFY(QStringList({"FRA", "ENG", "ITA"}).contains(choices.Get(Saved::Country)));
            }
        }

        // The program starts on it and leaves it as it was.
        const ProgramRun run =
            RunProgram(QStringLiteral(VRA_APP),
                       {QStringLiteral("--game-folder"), QStringLiteral(VRA_SAMPLE_GAME),
                        QStringLiteral("--dump-state"), config.filePath(QStringLiteral("state.json"))},
                       config.path());
        // The program's standard error is printed if it crashed or did not finish.
        QVERIFY2(run.finished && !run.crashed, run.standardError.constData());
        QVERIFY2(run.exitCode == 0, run.standardError.constData());
        // Starting alone must leave the damaged file byte for byte as it was.
        QCOMPARE(FileBytes(file), content);

        // Closing the window replaces the damaged file with the current choices.
        SettingsStore store(file);
        StartAndClose(store);
        const QByteArray after = FileBytes(file);
        QVERIFY(after != content);
        // The damaged contents never held a Category key, so its presence shows the close wrote
        // the choices.
        QVERIFY(after.contains("Research%20Assistant\\Category="));
    }

    void failedWriteKeepsThePreviousFile() {
        QTemporaryDir config;
        const QString file = SettingsFileUnder(config.path());
        PrepareGoodStore(file);
        const QByteArray before = FileBytes(file);

        SettingsStore store(file);
        // The value written by PrepareGoodStore is read back before the limit is set.
        QCOMPARE(store.Read(NameOf(Saved::Country)), QStringLiteral("FRA"));
        {
            // A 16-byte limit makes writing the store file fail. The limit is lifted when this
            // block ends, before the file is checked on disk.
            FileSizeLimit limit(16);
            QVERIFY(limit.Active());
            store.Write(NameOf(Saved::Country), QStringLiteral("ENG"));
            QString problem;
            QVERIFY(!store.Flush(&problem));
            // Flush reports the failure with a text that names the file.
            QCOMPARE(problem, QStringLiteral("the file would be larger than the system allows (%1)").arg(file));
            // The window closes normally although its choices cannot be
            // written, and says so once.
            QStringList messages;
            StartAndClose(store, &messages);
            // Exactly one message is expected: the fixed prefix followed by the same problem text
            // Flush gave.
            QCOMPARE(messages, QStringList{QStringLiteral("Your choices could not be saved: ") + problem});
        }
        QCOMPARE(FileBytes(file), before);
        // Hidden files are listed too, so a leftover temporary file of any name would fail this
        // check.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("settings.ini")});  // no temporary file left behind
        // The kept bytes still hold FRA, so the ENG written under the limit never reached the
        // file.
        QVERIFY(before.contains("Country=FRA"));
    }

    void configurationFolderThatIsAFile() {
        QTemporaryDir config;
        // A plain file takes the configuration folder's name, so the folder cannot be created.
        const QString blocker = config.filePath(QStringLiteral("valdmark2-research-assistant"));
        QVERIFY(WriteFile(blocker, "a file where the configuration folder should be\n"));
        const QByteArray before = FileBytes(blocker);

        SettingsStore store(SettingsFileUnder(config.path()));
        // With nothing readable, Read returns the default passed to it.
        QCOMPARE(store.Read(NameOf(Saved::Country), QStringLiteral("GER")), QStringLiteral("GER"));
        store.Write(NameOf(Saved::Country), QStringLiteral("ENG"));
        // Flush fails because the folder cannot be made under that name.
        QVERIFY(!store.Flush());
        QStringList messages;
        StartAndClose(store, &messages);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(
                     QStringLiteral("Your choices could not be saved: a part of the path is not a folder")),
                 qPrintable(messages[0]));
        // The blocking file is left untouched.
        QCOMPARE(FileBytes(blocker), before);

        const ProgramRun run =
            RunProgram(QStringLiteral(VRA_APP),
                       {QStringLiteral("--game-folder"), QStringLiteral(VRA_SAMPLE_GAME),
                        QStringLiteral("--dump-state"), config.filePath(QStringLiteral("state.json"))},
                       config.path());
        // The program must still start and exit with code 0 although its configuration cannot be
        // written.
        QVERIFY2(run.finished && !run.crashed && run.exitCode == 0, run.standardError.constData());
        QCOMPARE(FileBytes(blocker), before);
    }
};

QTEST_MAIN(SettingsFaultsTest)
#include "test_settings_faults.moc"
