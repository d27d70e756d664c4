// The settings store as several windows and other tools share it: each run
// writes only what it changed, merged into the file as it is on disk then;
// hand-written files keep every byte but the changed values; a large store of
// lines without "=" is saved in time in proportion to its size.
#include <QFile>
#include <QTest>

#include "platform/plan_store.h"
#include "platform/saved_choices.h"
#include "platform/schedule_store.h"
#include "platform/settings_store.h"
#include "support/window_fixture.h"

using namespace vra;
using namespace vra::platform;

namespace {

const QByteArray kKey = "Korvenne\\Valdmark%202\\Research%20Assistant\\";

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class SettingsMergeTest : public QObject {
    Q_OBJECT

private:
    test::TempHome home_;

private slots:
    void init() { home_.ResetStore(); }

    // Two windows started on the same store: each closes writing all its
    // choices, and neither loses the other's change, in either order.
    void twoWindowsKeepEachOthersChanges_data() {
        QTest::addColumn<bool>("yearFirst");
        QTest::newRow("year window closed first") << true;
        QTest::newRow("modifier window closed first") << false;
    }

    void twoWindowsKeepEachOthersChanges() {
        QFETCH(bool, yearFirst);
        home_.PrepareStore(
            {{QStringLiteral("Year"), QStringLiteral("1938")}, {QStringLiteral("Country"), QStringLiteral("FRA")}});
        SettingsStore yearStore, modifierStore;
        SavedChoices yearChoices = ReadSavedChoices(yearStore);
        SavedChoices modifierChoices = ReadSavedChoices(modifierStore);
        ScheduleChoices yearSchedule = ReadScheduleChoices(yearStore);
        ScheduleChoices modifierSchedule = ReadScheduleChoices(modifierStore);
        yearChoices.Set(vra::platform::Saved::Year, QStringLiteral("1945"));
        modifierChoices.Set(vra::platform::Saved::RocketTest, QStringLiteral("25"));
        // Written at each change: a schedule value changed in each window.
        yearSchedule.slotCount = 5;
        QVERIFY(WriteScheduleChoices(yearStore, yearSchedule));
        modifierSchedule.goals = {5030, 9030};
        QVERIFY(WriteScheduleChoices(modifierStore, modifierSchedule));

        if (yearFirst) {
            QVERIFY(WriteSavedChoices(yearStore, yearChoices));
            QVERIFY(WriteSavedChoices(modifierStore, modifierChoices));
        } else {
            QVERIFY(WriteSavedChoices(modifierStore, modifierChoices));
            QVERIFY(WriteSavedChoices(yearStore, yearChoices));
        }
        QCOMPARE(home_.StoredValue(QStringLiteral("Year")), QStringLiteral("1945"));
        QCOMPARE(home_.StoredValue(QStringLiteral("RocketTest")), QStringLiteral("25"));
        QCOMPARE(home_.StoredValue(QStringLiteral("Country")), QStringLiteral("FRA"));
        const ScheduleChoices stored = ReadScheduleChoices(SettingsStore());
        QCOMPARE(stored.slotCount, 5);
        QCOMPARE(stored.goals, (std::vector<int>{5030, 9030}));

        // A value changed in both: the later write wins; and a value changed
        // back to what the run first read is written too.
        yearChoices.Set(vra::platform::Saved::Year, QStringLiteral("1950"));
        QVERIFY(WriteSavedChoices(yearStore, yearChoices));
        modifierChoices.Set(vra::platform::Saved::Year, QStringLiteral("1939"));
        QVERIFY(WriteSavedChoices(modifierStore, modifierChoices));
        QCOMPARE(home_.StoredValue(QStringLiteral("Year")), QStringLiteral("1939"));
        yearChoices.Set(vra::platform::Saved::Year, QStringLiteral("1945"));
        QVERIFY(WriteSavedChoices(yearStore, yearChoices));
        QCOMPARE(home_.StoredValue(QStringLiteral("Year")), QStringLiteral("1945"));
    }

    // A fresh store gets every value at the first close, defaults included,
    // and a later run that leaves a default as it is does not undo a change
    // made meanwhile.
    void firstCloseWritesEveryValue() {
        SettingsStore first, second;
        SavedChoices a = ReadSavedChoices(first);
        const SavedChoices b = ReadSavedChoices(second);
        a.Set(vra::platform::Saved::Year, QStringLiteral("1940"));
        QVERIFY(WriteSavedChoices(first, a));
        QVERIFY(WriteSavedChoices(second, b));
        for (const SavedChoice& choice : kSavedChoices) QVERIFY(!home_.StoredValue(choice.name).isEmpty());
        QCOMPARE(home_.StoredValue(QStringLiteral("Year")), QStringLiteral("1940"));
    }

    // A file that reads as damaged (and so as defaults) gets every value the
    // run writes, its defaults too: the run could not see what it held.
    void damagedFileGetsEveryValue() {
        QVERIFY(test::WriteFile(SettingsFilePath(), "[Software\n" + kKey + "Country=FRA\n"));
        {
            SettingsStore store;
            QVERIFY(WriteSavedChoices(store, ReadSavedChoices(store)));
        }
        QCOMPARE(home_.StoredValue(QStringLiteral("Country")), QStringLiteral("GER"));
    }

    // Hand-written files: every byte stays but those of the changed value;
    // lines the program adds take the file's own line end.
    void handWrittenFilesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");  // after Country is set to ENG
        const QByteArray k = kKey;
        QTest::newRow("comments, stray words, blank lines")
            << "; first\n# hash comment\n\n[Software]\nstray word\n" + k + "Country=FRA\n\n;; last\n"
            << "; first\n# hash comment\n\n[Software]\nstray word\n" + k + "Country=ENG\n\n;; last\n";
        QTest::newRow("CR LF, value in place") << "[Software]\r\n" + k + "Country=FRA\r\nword\r\n"
                                               << "[Software]\r\n" + k + "Country=ENG\r\nword\r\n";
        QTest::newRow("CR LF, value added to its section")
            << QByteArray("[Software]\r\nKorvenne\\Other=1\r\nword\r\n")
            << "[Software]\r\nKorvenne\\Other=1\r\n" + k + "Country=ENG\r\nword\r\n";
        QTest::newRow("CR LF, section added")
            << QByteArray("[Other]\r\nx=1\r\n") << "[Other]\r\nx=1\r\n\r\n[Software]\r\n" + k + "Country=ENG\r\n";
        QTest::newRow("no final newline, value in place") << "[Software]\n" + k + "Country=FRA"
                                                          << "[Software]\n" + k + "Country=ENG";
        QTest::newRow("no final newline, section added")
            << QByteArray("[Other]\nx=1") << "[Other]\nx=1\n\n[Software]\n" + k + "Country=ENG\n";
        QTest::newRow("a second copy of the value goes")
            << "[Software]\n" + k + "Country=FRA\n; note\n" + k + "Country=ITA\n"
            << "[Software]\n; note\n" + k + "Country=ENG\n";
        QTest::newRow("header without its bracket") << "[Software\n" + k + "Country=FRA\nword\n"
                                                    << "[Software]\n" + k + "Country=ENG\nword\n";
        QTest::newRow("byte order mark, tabs and blanks")
            << "\xef\xbb\xbf[Software]\n\t" + k + "Country = FRA\n  # x \n"
            << "\xef\xbb\xbf[Software]\n\t" + k + "Country = ENG\n  # x \n";
        QTest::newRow("a line without \"=\" left open at the end")
            << QByteArray("stray \"quote\n") << "stray \"quote\n\"\n\n[Software]\n" + k + "Country=ENG\n";
        QTest::newRow("a line carried on past the last line end")
            << QByteArray("[Other]\nx=1\\\r\n") << "[Other]\nx=1\\\r\n\n\n[Software]\n" + k + "Country=ENG\n";
        QTest::newRow("only garbage") << QByteArray("junk\r\nmore junk")
                                      << "junk\r\nmore junk\r\n\r\n[Software]\r\n" + k + "Country=ENG\r\n";
    }

    void handWrittenFilesKeepTheirBytes() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QVERIFY(test::WriteFile(SettingsFilePath(), content));
        {
            SettingsStore store;
            store.Write(QStringLiteral("Country"), QStringLiteral("ENG"));
            QVERIFY(store.Flush());
        }
        QCOMPARE(FileBytes(SettingsFilePath()), expected);
        // Saved again unchanged, it stays as it is.
        {
            SettingsStore store;
            QCOMPARE(store.Read(QStringLiteral("Country")), QStringLiteral("ENG"));
            store.Write(QStringLiteral("Country"), QStringLiteral("ENG"));
            QVERIFY(store.Flush());
        }
        QCOMPARE(FileBytes(SettingsFilePath()), expected);
    }

    // 100,000 values each followed by a line without "=": the window's close
    // (all its choices, the plan) keeps every line and ends in bounded time
    // (its test has a time limit).
    void largeBrokenStoreCloses() {
        QByteArray content = "[Tool]\n";
        for (int i = 0; i < 100000; ++i) content += "key" + QByteArray::number(i) + "=value\nno equals sign here\n";
        QVERIFY(test::WriteFile(SettingsFilePath(), content));
        {
            SettingsStore store;
            SavedChoices choices = ReadSavedChoices(store);
            choices.Set(vra::platform::Saved::Year, QStringLiteral("1941"));
            QVERIFY(WriteSavedChoices(store, choices));
            QVERIFY(WriteSavedPlan(store, vra::ResearchPlan{}));
        }
        const QByteArray after = FileBytes(SettingsFilePath());
        QVERIFY(after.startsWith(content));
        QCOMPARE(home_.StoredValue(QStringLiteral("Year")), QStringLiteral("1941"));
    }
};

QTEST_MAIN(SettingsMergeTest)
#include "test_settings_merge.moc"
