// Which language the window speaks: the locale's (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), or the --language option's; English when the program
// has no catalogue for it. The environment is read once per process, so each
// case runs this program again as a child with its own environment.
#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>
#include <QtTest>

#include "app/translations.h"
#include "platform/languages.h"

namespace {

// The child's part: install the translations and print what was chosen, and
// how Qt's own "Cancel" button now reads.
int PrintChoice(int argc, char* argv[]) {
    // Child mode: this same program was started as "--print-language <option>". args.value(2) is
    // that option, an empty string when none was given.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const vra::app::LanguageChoice choice = vra::app::InstallTranslations(app, args.value(2));
    // Prints exactly three words, for example "de qt Abbrechen", which followsLocaleAndOption
    // splits on spaces.
    QTextStream(stdout) << choice.language << ' ' << (choice.qtCatalogue ? "qt" : "-") << ' '
                        << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n';
    return 0;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // The built-in catalogues, compared as an ordered list.
    void catalogues() { QCOMPARE(vra::platform::AvailableLanguages(), (QStringList{"de", "fr"})); }

    void chooseLanguage_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        // Each row gives preferences in order; the available catalogues are de and fr.
        QTest::newRow("German") << QStringList{"de_DE"} << "de";
        QTest::newRow("region and code set") << QStringList{"de_AT.UTF-8@euro"} << "de";
        QTest::newRow("BCP 47 names") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("first known wins") << QStringList{"pt-BR", "fr", "de"} << "fr";
        // English comes first in this list, so it wins even though German is available.
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("unknown") << QStringList{"xx"} << "en";
        // "C" names no language. In the POSIX row the next entry, "de", is used instead.
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("POSIX") << QStringList{"POSIX", "de"} << "de";
        QTest::newRow("none") << QStringList{} << "en";
        QTest::newRow("blank") << QStringList{""} << "en";
    }
    void chooseLanguage() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        // Tests the choice directly, in this process, without a child.
        QCOMPARE(vra::app::ChooseLanguage(wanted, {"de", "fr"}), chosen);
    }

    void followsLocaleAndOption_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=en_US.UTF-8"} << ""
                                     << "de";
        QTest::newRow("LANGUAGE=fr") << QStringList{"LANGUAGE=fr_FR", "LANG=en_US.UTF-8"} << ""
                                     << "fr";
        QTest::newRow("LANGUAGE=xx") << QStringList{"LANGUAGE=xx", "LANG=en_US.UTF-8"} << ""
                                     << "en";
        // LANGUAGE holds a colon-separated list: xx is unknown, so fr, the next entry, is chosen.
        QTest::newRow("LANGUAGE list") << QStringList{"LANGUAGE=xx:fr:de", "LANG=en_US.UTF-8"} << ""
                                       << "fr";
        QTest::newRow("LC_ALL") << QStringList{"LC_ALL=de_DE.UTF-8"} << ""
                                << "de";
        QTest::newRow("LC_MESSAGES") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=en_US.UTF-8"} << ""
                                     << "fr";
        QTest::newRow("LANG") << QStringList{"LANG=de_CH.UTF-8"} << ""
                              << "de";
        QTest::newRow("nothing set") << QStringList{} << ""
                                     << "en";
        QTest::newRow("--language fr over LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} << "fr"
                                                        << "fr";
        QTest::newRow("--language en over LANGUAGE=de") << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} << "en"
                                                        << "en";
        QTest::newRow("--language xx") << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} << "xx"
                                       << "en";
    }
    void followsLocaleAndOption() {
        QFETCH(QStringList, environment);
        QFETCH(QString, option);
        QFETCH(QString, language);
        // Starts from this process's environment and removes all four locale variables, so the
        // host's locale cannot leak in. Only the row's values are then added.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(QLatin1String(name));
        // Splits at the first '=' only: "LANGUAGE=xx:fr:de" gives the name LANGUAGE and the value
        // "xx:fr:de".
        for (const QString& pair : environment) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QProcess child;
        child.setProcessEnvironment(env);
        // Re-runs this test binary, whose main sees "--print-language" as argv[1] and goes to
        // PrintChoice. The option becomes argv[2], an empty string in rows that have none.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language"), option});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // Expects exactly three words, which the texts checked below make true, since none of them
        // contains a space.
        const QStringList words = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(' ');
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[0], language);
        // English installs nothing, so Qt's own texts stay English; another
        // language brings Qt's catalogue of it where Qt's translations are
        // installed (Debian's qt6-translations-l10n).
        if (language == QLatin1String("en")) {
            QCOMPARE(words[1], QStringLiteral("-"));
            QCOMPARE(words[2], QStringLiteral("Cancel"));
        } else if (words[1] == QLatin1String("qt")) {
            QCOMPARE(words[2],
                     language == QLatin1String("de") ? QStringLiteral("Abbrechen") : QStringLiteral("Annuler"));
        } else {
            // A warning rather than a failure, so the test still passes where Qt's catalogues are
            // absent.
            qWarning("Qt's catalogues are not installed (qt6-translations-l10n): its own buttons stay English");
        }
    }
};

int main(int argc, char* argv[]) {
    // The child-mode switch is checked before QTest sees the arguments, so QTest never parses
    // "--print-language".
    if (argc >= 2 && qstrcmp(argv[1], "--print-language") == 0) return PrintChoice(argc, argv);
    // Needed before qExec; followsLocaleAndOption also relies on it for applicationFilePath.
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_translations.moc"
