// The main window at its default size, in English, on the sample game, as
// --dump-state writes it: every named control's class, place, text, items
// and state, compared with the dumps kept beside this test (golden/). A
// caption, place or list that changes without meaning to shows here. New
// entries and new members may appear; what the kept dump has must stay.
//
// To take a deliberate change into the kept dumps, run this program with
// VRA_WRITE_GOLDEN=1 and read the difference before committing it.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/program_runner.h"
#include "support/window_fixture.h"

using namespace vra::testing;

namespace {

const QString kGoldenDir = QStringLiteral(VRA_GOLDEN_DIR);

QJsonObject ReadJson(const QString& path) { return QJsonDocument::fromJson(FileBytes(path)).object(); }

// The dump of the window started with these stored values (none: a fresh
// store), in English.
using StoredValues = QList<QPair<vra::platform::Saved, QString>>;

QJsonObject DumpWith(const QTemporaryDir& config, const StoredValues& storedValues) {
    if (!storedValues.isEmpty()) {
        QSettings s(SettingsFileUnder(config.path()), QSettings::IniFormat);
        for (const auto& [value, text] : storedValues) s.setValue(StoreKey(value), text);
        s.sync();
    }
    const QString dump = config.filePath(QStringLiteral("state.json"));
    ProcessOptions options;
    options.set = {{"XDG_CONFIG_HOME", QFile::encodeName(config.path()).toStdString()},
                   {"QT_QPA_PLATFORM", "offscreen"},
                   {"LANGUAGE", "en"},
                   {"LC_ALL", "C.UTF-8"}};
    const ProgramRun run = RunProgram(
        QStringLiteral(VRA_APP),
        {QStringLiteral("--game-folder"), vra::test::SampleGame(), QStringLiteral("--dump-state"), dump}, options);
    if (!run.finished || run.exitCode != 0) {
        qWarning("%s", run.standardError.constData());
        return {};
    }
    return ReadJson(dump);
}

}  // namespace

Q_DECLARE_METATYPE(StoredValues)

class GoldenDumpTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsKept_data() {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<StoredValues>("stored");
        QTest::newRow("fresh store") << QStringLiteral("fresh_store.json") << StoredValues();
        // The worked example with a result shown, the tree and some modifiers.
        using vra::platform::Saved;
        QTest::newRow("worked example, tree, modifiers")
            << QStringLiteral("worked_example.json")
            << StoredValues{{Saved::Year, "1938"},  {Saved::TechTeam, "101"},   {Saved::Category, "4"},
                            {Saved::Tech, "5030"},  {Saved::TechTreeList, "1"}, {Saved::Blueprint, "1"},
                            {Saved::Research, "6"}, {Saved::Difficulty, "3"}};
    }

    void sameAsKept() {
        QFETCH(QString, golden);
        QFETCH(StoredValues, stored);
        QTemporaryDir config;
        const QJsonObject now = DumpWith(config, stored);
        QVERIFY(!now.isEmpty());
        const QString keptPath = kGoldenDir + QLatin1Char('/') + golden;
        if (qEnvironmentVariableIsSet("VRA_WRITE_GOLDEN")) {
            QVERIFY(vra::test::WriteFile(keptPath, QJsonDocument(now).toJson(QJsonDocument::Indented)));
            QSKIP("kept dump written");
        }
        const QJsonObject kept = ReadJson(keptPath);
        QVERIFY2(kept.size() > 50, qPrintable(keptPath));
        QStringList differences;
        for (auto entry = kept.begin(); entry != kept.end(); ++entry) {
            if (!now.contains(entry.key())) {
                differences << entry.key() + QStringLiteral(": missing");
                continue;
            }
            if (!entry.value().isObject()) {
                if (now.value(entry.key()) != entry.value()) differences << entry.key();
                continue;
            }
            const QJsonObject was = entry.value().toObject();
            const QJsonObject is = now.value(entry.key()).toObject();
            for (auto member = was.begin(); member != was.end(); ++member) {
                if (is.value(member.key()) != member.value()) {
                    differences << entry.key() + QLatin1Char('.') + member.key() + QStringLiteral(": was ") +
                                       QString::fromUtf8(QJsonDocument(QJsonObject{{"v", member.value()}})
                                                             .toJson(QJsonDocument::Compact)) +
                                       QStringLiteral(", is ") +
                                       QString::fromUtf8(QJsonDocument(QJsonObject{{"v", is.value(member.key())}})
                                                             .toJson(QJsonDocument::Compact));
                }
            }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(GoldenDumpTest)
#include "test_golden_dump.moc"
