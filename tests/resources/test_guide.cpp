// The player's guide as the window will show it, in English, German and
// French: built in as a resource, readable by QTextBrowser's HTML support,
// self-contained (no script, no picture, no link outside itself), and every
// link inside it leads somewhere.
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTextFrame>
#include <QtTest>
#include <vector>

class TestGuide : public QObject {
    Q_OBJECT

private:
    // Reads the guide for the language of the current global data row, for example
    // ":/guide/guide.de.html" for the German row. It returns an empty string when the resource
    // cannot be opened, and isBuiltInAndRendered reports that case as missing.
    static QString GuideText() {
        QFETCH_GLOBAL(QString, language);
        QFile file(QStringLiteral(":/guide/guide.%1.html").arg(language));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

private slots:
    // Registers the compiled-in resource named guide, so the ":/guide/..." paths resolve. It runs
    // once, before any test function reads the guide.
    void initTestCase() { Q_INIT_RESOURCE(guide); }

    // Each test runs on each language's guide.
    void initTestCase_data() {
        // Rows of the global data table make QtTest run every test function once per row.
        // QFETCH_GLOBAL reads the row's language code.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

    void isBuiltInAndRendered() {
        QFETCH_GLOBAL(QString, language);
        const QString html = GuideText();
        QVERIFY2(!html.isEmpty(), "the guide resource is missing");
        // The root element must name the row's language, for example <html lang="fr"> in the
        // French row.
        QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        QTextDocument document;
        // setHtml parses with Qt's rich-text HTML subset, the same support QTextBrowser uses, so
        // what fails to parse here would also fail in the window.
        document.setHtml(html);
        // The window's title of the guide, and the parts of the window and
        // the research terms it explains, in the window's words.
        struct Words {
            const char* title;
            std::vector<const char*> words;
        };
        // Expected words per language code. The German and French lists also check a finished-date
        // sentence that the English list does not.
        const QMap<QString, Words> expected{
            {"en",
             {"Research Assistant Guide",
              {"Country and team", "Start date", "Detail panel", "Modifiers", "Find Fastest Tech Team",
               "Match Research Finished Date", "Compare Teams", "Research Plan", "Research Schedule",
               "Component type and difficulty", "Double time", "Specialist", "Base rate",
               "Blueprint and blueprint bonus", "Early-research penalty", "Difficulty adjustment", "Research modifier",
               "Rocket test site and nuclear reactor", "30 days"}}},
            {"de",
             {"Research Assistant – Anleitung",
              {"Land und Team",
               "Startdatum",
               "Detailfeld",
               "Modifikatoren",
               "Schnellstes Team finden",
               "Abschlussdatum übernehmen",
               "Teams vergleichen",
               "Forschungsplan",
               "Forschungszeitplan",
               "Komponententyp und Schwierigkeit",
               "Doppelte Dauer",
               "Spezialist",
               "Grundrate",
               "Blaupause und Blaupausenbonus",
               "Malus für frühe Forschung",
               "Schwierigkeitsanpassung",
               "Forschungsmodifikator",
               "Raketentestgelände und Kernreaktor",
               "30 Tage",
               "Abgeschlossen am 9. Juli 1938"}}},
            {"fr",
             {"Research Assistant – Guide",
              {"Pays et équipe",
               "Date de début",
               "Panneau de détail",
               "Modificateurs",
               "Équipe la plus rapide",
               "Reprendre la date de fin",
               "Comparer les équipes",
               "Plan de recherche",
               "Planning de recherche",
               "Type de composant et difficulté",
               "Durée double",
               "Spécialiste",
               "Rythme de base",
               "Plan technique et bonus de plan technique",
               "Pénalité de recherche anticipée",
               "Ajustement de difficulté",
               "Modificateur de recherche",
               "Site d'essais de fusées et réacteur nucléaire",
               "30 jours",
               "Terminée le 9 juillet 1938"}}},
        };
        // The document title comes from the HTML title element, read back through metaInformation.
        QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle), QString::fromUtf8(expected[language].title));
        const QString text = document.toPlainText();
        // Each phrase must appear in the rendered plain text, so markup splitting a phrase would
        // make it fail. The failure message is the missing phrase itself.
        for (const char* words : expected[language].words) QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // After parsing, a '<' or '&' left in the plain text means markup or an entity was escaped
        // or not recognised.
        QVERIFY2(!text.contains(QLatin1Char('<')), "a tag was shown as text");
        QVERIFY2(!text.contains(QLatin1Char('&')), "an entity was shown as text");
    }

    void isSelfContained() {
        const QString html = GuideText();
        // A case-insensitive substring search over the raw HTML, so a forbidden string fails the
        // check even inside ordinary text.
        for (const char* forbidden : {"<script", "<img", "<link", "<iframe", "<object",
                                      "src=", "http:", "https:", "url(", "@import", "javascript:"})
            QVERIFY2(!html.contains(QLatin1String(forbidden), Qt::CaseInsensitive), forbidden);
        // Only anchors written as <a name="..."> count as link targets. Other forms of target are
        // not collected.
        QSet<QString> anchors;
        for (const auto& m : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
            anchors.insert(m.captured(1));
        int links = 0;
        // Every href must be an in-page "#name" whose name was collected above. Requiring at least
        // one link keeps the check from passing on a guide with no links.
        for (const auto& m : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
            const QString target = m.captured(1);
            QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(target));
            QVERIFY2(anchors.contains(target.mid(1)), qPrintable(target));
            ++links;
        }
        QVERIFY(links > 0);
    }

    // Every element opened is closed again, in order (the elements that
    // stand alone aside).
    void isWellFormed() {
        const QString html = GuideText();
        // Elements that stand alone are skipped rather than pushed. "!doctype" can match because
        // the tag pattern allows '!'.
        const QSet<QString> empty = {QStringLiteral("meta"), QStringLiteral("br"), QStringLiteral("hr"),
                                     QStringLiteral("!doctype")};
        QStringList open;
        // Matches only the start of each tag: group 1 is "/" for a closing tag, and group 2 is the
        // name, lowercased below so that <P> and </p> match.
        for (const auto& m : QRegularExpression(QStringLiteral("<(/?)([!a-zA-Z0-9]+)")).globalMatch(html)) {
            const QString name = m.captured(2).toLower();
            if (empty.contains(name)) continue;
            if (m.captured(1).isEmpty()) {
                open.append(name);
            } else {
                // A closing tag must match the innermost open element, otherwise the message
                // reads, for example, "</p> closes <div>". open.value(-1) gives an empty name when
                // nothing is open.
                QVERIFY2(!open.isEmpty() && open.last() == name,
                         qPrintable(QStringLiteral("</%1> closes <%2>").arg(name, open.value(open.size() - 1))));
                // Reached only when the check above passed, so the list is not empty here.
                open.removeLast();
            }
        }
        // Elements still open at the end are listed innermost last.
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
