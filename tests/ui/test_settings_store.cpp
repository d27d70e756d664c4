// The settings store: where it lies, the form of its keys, what it reads from
// damaged or hand-edited files, and what it keeps of other tools.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include "platform/saved_choices.h"
#include "platform/settings_store.h"
#include "support/window_fixture.h"

using namespace vra;
using namespace vra::platform;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    test::TempHome home_;

private slots:
    // Each test starts from a reset store, so no test reads values left by another.
    void init() { home_.ResetStore(); }

    void locationAndKeyForm() {
        // The store file lies in config/valdmark2-research-assistant/settings.ini under the test's
        // home path.
        QCOMPARE(SettingsFilePath(),
                 home_.path() + QStringLiteral("/config/valdmark2-research-assistant/settings.ini"));
        // KeyOf joins a value name with a first part and a sub path. For Country, the result must
        // equal the key the test helper builds.
        QCOMPARE(SettingsStore::KeyOf(QStringLiteral("Country"), kFirstPart, kSettingsSubPath),
                 test::StoreKey(Saved::Country));
        // The game path sits under a different sub path, with '/' separators and its spaces kept
        // in the key form.
        QCOMPARE(SettingsStore::KeyOf(QStringLiteral("path"), kFirstPart, kGameSubPath),
                 QStringLiteral("Software/Korvenne/Valdmark 2/path"));
    }

    void freshStoreGivesDefaults() {
        // With nothing stored, every choice equals its defaultText and the game path is an empty
        // QString.
        SettingsStore store;
        const SavedChoices c = ReadSavedChoices(store);
        for (size_t i = 0; i < kSavedChoices.size(); ++i) {
            QCOMPARE(c.values[i], QString::fromLatin1(kSavedChoices[i].defaultText));
        }
        QCOMPARE(store.ReadGamePath(), QString());
    }

    void emptyTypedAndNulValues() {
        {
            // In its own block so that the QSettings object is destroyed, writing the file, before
            // the store reads it.
            QSettings s(SettingsFilePath(), QSettings::IniFormat);
            s.setValue(test::StoreKey(Saved::Country), QString());
            s.setValue(test::StoreKey(Saved::Hour), 7);                     // a number, not text
            s.setValue(test::StoreKey(Saved::Day), QStringList{"1", "2"});  // a list
            s.setValue(test::StoreKey(Saved::Year), QStringLiteral("1938\u0000junk"));
        }
        SettingsStore store;
        // An empty stored text reads as the default passed in.
        QCOMPARE(store.Read(NameOf(Saved::Country), QStringLiteral("GER")), QStringLiteral("GER"));
        // A value stored as a list reads as the default "0".
        QCOMPARE(store.Read(NameOf(Saved::Day), QStringLiteral("0")), QStringLiteral("0"));
        // Text holding a NUL reads only up to it, giving "1938".
        QCOMPARE(store.Read(NameOf(Saved::Year), QStringLiteral("1936")), QStringLiteral("1938"));
    }

    // The values kept per game folder sit under the folder's escaped path,
    // so that no path reaches into another key; they round-trip, and another
    // folder reads none of them.
    void valuesKeptPerFolder() {
        const QString folder = QStringLiteral("/home/anna/Valdmark 2/");
        // The trailing slash is dropped, and each '/' and space is percent-encoded, so the whole
        // path becomes a single key part.
        QCOMPARE(vra::platform::FolderValueName(Saved::ResearchModifierText, folder),
                 QStringLiteral("Folder/%2Fhome%2Fanna%2FValdmark%202/ResearchModifier"));
        // '=' and ';' are encoded as well, and ä as its two UTF-8 bytes, %C3%A4.
        QCOMPARE(vra::platform::FolderValueName(Saved::ResearchEntries, QStringLiteral("/a/b=c;ä")),
                 QStringLiteral("Folder/%2Fa%2Fb%3Dc%3B%C3%A4/ResearchEntries"));
        {
            SettingsStore store;
            SavedChoices c = ReadSavedChoices(store);
            // Setting folder makes WriteSavedChoices put the per-folder values under this folder's
            // key.
            c.folder = folder;
            c.Set(Saved::BlueprintBonusText, QStringLiteral("3.5"));
            c.Set(Saved::ResearchEntries, vra::platform::ResearchEntriesText({0, 4}));
            QVERIFY(WriteSavedChoices(store, c));
        }
        SettingsStore store;
        SavedChoices here = ReadSavedChoices(store);
        // The folder is read back without its trailing slash and still finds the values, so the
        // trailing slash does not change the key.
        vra::platform::ReadFolderChoices(store, QStringLiteral("/home/anna/Valdmark 2"), here);
        QCOMPARE(here.Get(Saved::BlueprintBonusText), QStringLiteral("3.5"));
        QCOMPARE(vra::platform::ResearchEntriesFromText(here.Get(Saved::ResearchEntries), 5), (QList<int>{0, 4}));
        // With only 3 entries, position 4 is out of range and dropped, leaving {0}.
        QCOMPARE(vra::platform::ResearchEntriesFromText(here.Get(Saved::ResearchEntries), 3), (QList<int>{0}));
        SavedChoices other = ReadSavedChoices(store);
        vra::platform::ReadFolderChoices(store, QStringLiteral("/home/anna/Valdmark 2 modded"), other);
        // A different folder, even one sharing a prefix, reads none of these values.
        QCOMPARE(other.Get(Saved::BlueprintBonusText), QString());
        QVERIFY(!vra::platform::ResearchEntriesFromText(other.Get(Saved::ResearchEntries), 5));
        // "none" is a selection of nothing; a damaged text is none at all.
        QCOMPARE(vra::platform::ResearchEntriesFromText(vra::platform::ResearchEntriesText({}), 5), QList<int>());
        QVERIFY(!vra::platform::ResearchEntriesFromText(QStringLiteral("1,x"), 5));
    }

    void writeReplacesAndRoundTrips() {
        {
            SettingsStore store;
            SavedChoices c = ReadSavedChoices(store);
            c.Set(Saved::Country, QStringLiteral("ENG"));
            // A comma and non-ASCII text must survive the round trip.
            c.Set(Saved::Year, QStringLiteral("19,40 ä"));
            WriteSavedChoices(store, c);
        }
        SettingsStore store;
        QCOMPARE(store.Read(NameOf(Saved::Country)), QStringLiteral("ENG"));
        QCOMPARE(store.Read(NameOf(Saved::Year)), QStringLiteral("19,40 ä"));
        // A choice never set is written too, here as "1".
        QCOMPARE(home_.StoredValue(Saved::TechTeamDate), QStringLiteral("1"));
    }

    // The file stays in the form QSettings reads: what the store writes,
    // QSettings reads back exactly, and the other way round.
    void textsRoundTripThroughQSettings_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("GER");
        QTest::newRow("comma, semicolon, equals") << QStringLiteral("a,b;c=d");
        QTest::newRow("blanks at the ends") << QStringLiteral("  1936 ");
        QTest::newRow("quotes and backslashes") << QStringLiteral("C:\\Games\\\"V2\"\\");
        QTest::newRow("line breaks") << QStringLiteral("/games/a\n/games/b\r\n");
        // Control characters are followed by characters that are hex digits (1, b, 9), so any
        // escape written for them must not take those digits in.
        QTest::newRow("control characters before hex digits") << QStringLiteral(
            "x\u0001"
            "1\u0007b\u007f\t9");
        // A leading '@' is how QSettings marks typed values, so such text must come back as plain
        // text rather than a variant.
        QTest::newRow("at sign") << QStringLiteral("@Variant(abc)");
        QTest::newRow("double at sign") << QStringLiteral("@@x");
        QTest::newRow("non-ASCII") << QStringLiteral("Fran\u00e7ais \u65e5\u672c \U0001F600");
        QTest::newRow("comment sign first") << QStringLiteral(";not a comment");
        QTest::newRow("section sign first") << QStringLiteral("[Software]");
        QTest::newRow("plan text") << QStringLiteral("v1;101:5030;102:5040");
    }

    void textsRoundTripThroughQSettings() {
        QFETCH(QString, text);
        const QString key = test::StoreKey(Saved::Year);
        {
            SettingsStore store;
            store.Write(NameOf(Saved::Year), text);
            // The store writes, and QSettings reads back below.
            QVERIFY(store.Flush());
        }
        {
            // QSettings keeps what it read of a path while the file's size and
            // time stay the same, which two rows written within one second can
            // share: each row reads a copy of its own.
            static int row = 0;
            // A static counter gives each row a copy of its own name; any leftover copy is removed
            // first.
            const QString copy = SettingsFilePath() + QStringLiteral(".row%1.ini").arg(++row);
            QFile::remove(copy);
            QVERIFY(QFile::copy(SettingsFilePath(), copy));
            QSettings s(copy, QSettings::IniFormat);
            QCOMPARE(s.status(), QSettings::NoError);
            // The value must come back as a QString, not reinterpreted as a number or other type.
            QCOMPARE(s.value(key).typeId(), QMetaType::QString);
            QCOMPARE(s.value(key).toString(), text);
            // The copy must hold only this one key, with nothing else written.
            QCOMPARE(s.allKeys(), QStringList{key});
        }
        // The other direction: QSettings writes and the store reads.
        home_.ResetStore();
        {
            QSettings s(SettingsFilePath(), QSettings::IniFormat);
            s.setValue(key, text);
        }
        QCOMPARE(SettingsStore().Read(NameOf(Saved::Year)), text);
    }

    // Keys of other tools, of every kind QSettings writes, stay as they were,
    // line for line, when the store writes its own values.
    void otherToolsKeysAreKept() {
        const QString path = SettingsFilePath();
        {
            QSettings s(path, QSettings::IniFormat);
            // Covers keys at the top level and in a group named General.
            s.setValue(QStringLiteral("top"), QStringLiteral("v"));
            s.setValue(QStringLiteral("General/x"), QStringLiteral("g"));
            s.setValue(QStringLiteral("Other Tool/List"), QStringList{QStringLiteral("a"), QStringLiteral("b,c")});
            // Bytes and a QSize are stored by QSettings in its own typed forms.
            s.setValue(QStringLiteral("Other Tool/Bytes"), QByteArray("\x01\xff", 2));
            s.setValue(QStringLiteral("Other Tool/Size"), QSize(3, 4));
            // A number under the same prefix as the game keys, in another sub-group.
            s.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/Other/Value"), 42);
            s.setValue(test::StoreKey(Saved::Country), QStringLiteral("FRA"));
        }
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The raw file lines before the store writes, used for the line-for-line check.
        const QList<QByteArray> before = raw.readAll().split('\n');
        raw.close();
        // Every key and value QSettings sees before the store writes.
        QMap<QString, QVariant> others;
        {
            QSettings s(path, QSettings::IniFormat);
            for (const QString& k : s.allKeys()) others.insert(k, s.value(k));
        }
        {
            SettingsStore store;
            QCOMPARE(store.Read(NameOf(Saved::Country)), QStringLiteral("FRA"));
            store.Write(NameOf(Saved::Country), QStringLiteral("ENG"));
            store.WriteGamePath(QStringLiteral("/games/v2"));
            store.Write(QStringLiteral("Plan"), QStringLiteral("v1;1:2"));
            QVERIFY(store.Flush());
        }
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QList<QByteArray> after = raw.readAll().split('\n');
        for (const QByteArray& line : before) {
            // Every earlier line not naming Country must still appear unchanged.
            if (!line.contains(NameOf(Saved::Country).toLatin1())) QVERIFY2(after.contains(line), line.constData());
        }
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.status(), QSettings::NoError);
        for (auto it = others.cbegin(); it != others.cend(); ++it) {
            // Country is skipped because it was changed on purpose.
            if (it.key() == test::StoreKey(Saved::Country)) continue;
            QCOMPARE(s.value(it.key()), it.value());
        }
        QCOMPARE(s.value(test::StoreKey(Saved::Country)).toString(), QStringLiteral("ENG"));
        QCOMPARE(s.value(QStringLiteral("Software/Korvenne/Valdmark 2/path")).toString(), QStringLiteral("/games/v2"));
        QCOMPARE(s.value(test::StoreKey(QStringLiteral("Plan"))).toString(), QStringLiteral("v1;1:2"));
        // Exactly two keys are new, the game path and Plan; Country already existed.
        QCOMPARE(s.allKeys().size(), others.size() + 2);
    }

    // Damaged last lines (a quote left open, a "\" at the very end) do not
    // swallow what the store adds after them.
    void valuesAddedAfterAnOpenLastLine_data() {
        QTest::addColumn<QByteArray>("content");
        // The header opens a quote that is never closed.
        QTest::newRow("open quote in a section header") << QByteArray("[Tool]\nx=1\n[Sof=\"h%20A\\Cat[G]o\n");
        QTest::newRow("open quote in a value") << QByteArray("[Tool]\nx=\"abc\n");
        // The file ends on a backslash, which would carry the line on.
        QTest::newRow("backslash at the end") << QByteArray("[Tool]\nx=abc\\");
        QTest::newRow("no line end at the end") << QByteArray("[Software]\nKorvenne\\Other=1");
    }

    void valuesAddedAfterAnOpenLastLine() {
        QFETCH(QByteArray, content);
        QVERIFY(test::WriteFile(SettingsFilePath(), content));
        {
            SettingsStore store;
            store.Write(NameOf(Saved::Country), QStringLiteral("ENG"));
            QVERIFY(store.Flush());
        }
        // The store and QSettings must both find ENG, so the added line was not taken into the
        // damaged line before it.
        QCOMPARE(SettingsStore().Read(NameOf(Saved::Country)), QStringLiteral("ENG"));
        QSettings s(SettingsFilePath(), QSettings::IniFormat);
        QCOMPARE(s.value(test::StoreKey(Saved::Country)).toString(), QStringLiteral("ENG"));
    }

    // A symlinked store: the file it points to is replaced, the link stays.
    void symlinkedStoreKeepsItsLink() {
        const QString path = SettingsFilePath();
        // The link goes where the store file belongs, so its folder is made first. The target is
        // removed, so the link starts out dangling.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString target = home_.path() + QStringLiteral("/dotfiles-settings.ini");
        QFile::remove(target);
        // QFile::link creates the link at path, pointing to target.
        QVERIFY(QFile::link(target, path));
        SettingsStore store;
        store.Write(NameOf(Saved::Country), QStringLiteral("ITA"));
        QVERIFY(store.Flush());
        // The store wrote through the link: path is still a link, and the target holds the value.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QSettings(target, QSettings::IniFormat).value(test::StoreKey(Saved::Country)).toString(),
                 QStringLiteral("ITA"));
        QFile::remove(path);
        QFile::remove(target);
    }

    void damagedFileReadsAsDefaults() {
        QByteArray junk;
        // Fixed bytes from a simple formula, the same on every run.
        for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>((i * 7919) % 256));
        QVERIFY(test::WriteFile(SettingsFilePath(), junk));
        SettingsStore store;
        const SavedChoices c = ReadSavedChoices(store);
        // Unreadable contents give the defaults GER and 1936.
        QCOMPARE(c.Get(Saved::Country), QStringLiteral("GER"));
        QCOMPARE(c.Get(Saved::Year), QStringLiteral("1936"));
    }

    void researchBitSet() {
        // Entry i is bit i + 1: {0, 1} gives 2 + 4 = 6, and {0, 2} gives 2 + 8 = 10.
        QCOMPARE(EncodeResearchSelection({0, 1}), 6LL);
        QCOMPARE(EncodeResearchSelection({0, 2}), 10LL);
        // Decoding returns the entries highest first: 6 gives {1, 0}, and 10 gives {2, 0}. The
        // second argument is how many entries the list has.
        QCOMPARE(DecodeResearchSelection(6, 10), (QList<int>{1, 0}));
        QCOMPARE(DecodeResearchSelection(10, 10), (QList<int>{2, 0}));
        // Entries the list does not have are skipped; 1 is never used.
        QCOMPARE(DecodeResearchSelection(8 + 2 + 1, 2), (QList<int>{0}));
        // Entries beyond position 21 come back as well.
        QCOMPARE(DecodeResearchSelection(EncodeResearchSelection({0, 25}), 30), (QList<int>{25, 0}));
        // A negative number selects nothing.
        QCOMPARE(DecodeResearchSelection(-6, 10), QList<int>{});
    }

    // The stored text is a number rounded to a whole one, halves to even,
    // before its bits are read.
    void researchValueIsRoundedFirst() {
        // Each text is rounded first, halves to even, and the result is decoded as bits. Results
        // below 2, negative, too large or not numbers select nothing.
        const std::pair<const char*, QList<int>> cases[] = {
            {"5.6", {1, 0}},                                // 6
            {"6.4", {1, 0}},                                // 6
            {"6.5", {1, 0}},                                // 6: the even neighbour
            {"9.5", {2, 0}},                                // 10
            {"10.5", {2, 0}},                               // 10
            {"1.5", {0}},                                   // 2
            {" 4e0", {1}},                                  // 4
            {"0.4", {}},      {"-5.6", {}}, {"1e300", {}},  // beyond any selection: nothing
            {"abc", {}},
        };
        for (const auto& [text, expected] : cases) {
            // A fresh SavedChoices for each case, so no earlier Research text carries over.
            SavedChoices c;
            c.Set(Saved::Research, QString::fromLatin1(text));
            // Compared with == so that the failing text can be printed.
            QVERIFY2(c.ResearchSelection(10) == expected, text);
        }
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
