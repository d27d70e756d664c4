// The window program started offscreen on broken game folders: every one
// ends in bounded time without a crash, either starting with what it could
// read (exit 0) or refusing a folder with neither db nor config, or one that
// gives no country or no technology (exit 2, one clear line), and the saved
// choices are never touched.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/hostile_folders.h"
#include "support/program_runner.h"

namespace hostile = vra::testing::hostile;
using vra::platform::Saved;
using vra::testing::FileBytes;
using vra::testing::ProgramRun;
using vra::testing::RunProgram;
using vra::testing::SettingsFileUnder;
using vra::testing::StoreKey;

class HostileFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void endsCleanly_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < hostile::Cases().size(); ++i) {
            QTest::newRow(hostile::Cases()[i].name.c_str()) << static_cast<int>(i);
        }
    }

    void endsCleanly() {
        QFETCH(int, index);
        const hostile::Case& c = hostile::Cases()[static_cast<size_t>(index)];
        hostile::Folder game;
        c.make(game.Path(), VRA_SAMPLE_GAME);

        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString settingsFile = SettingsFileUnder(config.path());
        {
            // Choices as a player's earlier run left them.
            QSettings prepared(settingsFile, QSettings::IniFormat);
            prepared.setValue(StoreKey(Saved::Country), QStringLiteral("FRA"));
            prepared.setValue(StoreKey(Saved::Category), QStringLiteral("3"));
            prepared.setValue(StoreKey(Saved::Year), QStringLiteral("1941"));
            prepared.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/path"), QStringLiteral("/games/Valdmark 2"));
            prepared.sync();
            QCOMPARE(prepared.status(), QSettings::NoError);
        }
        const QByteArray before = FileBytes(settingsFile);
        QVERIFY(!before.isEmpty());

        const QString dump = config.filePath(QStringLiteral("state.json"));
        const ProgramRun run = RunProgram(QStringLiteral(VRA_APP),
                                          {QStringLiteral("--game-folder"), QString::fromStdString(game.Path()),
                                           QStringLiteral("--dump-state"), dump},
                                          config.path());
        qInfo("%s: %lld ms", c.name.c_str(), static_cast<long long>(run.milliseconds));
        QVERIFY2(run.finished, "still running after a minute");
        QVERIFY2(!run.crashed, run.standardError.constData());
        if (c.notAGameFolder || c.noCatalogue) {
            QCOMPARE(run.exitCode, 2);
            // One line of the program's own (Qt may add notes of its own
            // about the environment) that says what is missing.
            QByteArrayList own;
            for (const QByteArray& line : run.standardError.split('\n')) {
                if (line.startsWith("research-assistant: ")) own.append(line);
            }
            QCOMPARE(own.size(), 1);
            if (c.notAGameFolder) {
                QVERIFY2(own[0].contains("\"db\"") && own[0].contains("\"config\""), own[0].constData());
            } else {
                QVERIFY2(own[0].contains("found in"), own[0].constData());
            }
        } else {
            QVERIFY2(run.exitCode == 0, run.standardError.constData());
            QFile state(dump);
            QVERIFY(state.open(QIODevice::ReadOnly));
            QVERIFY(QJsonDocument::fromJson(state.readAll()).isObject());
        }
        QCOMPARE(FileBytes(settingsFile), before);
    }
};

QTEST_GUILESS_MAIN(HostileFoldersTest)
#include "test_hostile_folders.moc"
