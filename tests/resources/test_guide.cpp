// The player's guide as the window will show it: built in as a resource,
// readable by QTextBrowser's HTML support, self-contained (no script, no
// picture, no link outside itself), and every link inside it leads somewhere.
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTextFrame>
#include <QtTest>

class TestGuide : public QObject {
    Q_OBJECT

private:
    static QString GuideText() {
        QFile file(QStringLiteral(":/guide/guide.en.html"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(guide); }

    void isBuiltInAndRendered() {
        const QString html = GuideText();
        QVERIFY2(!html.isEmpty(), "the guide resource is missing");
        QTextDocument document;
        document.setHtml(html);
        QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Research Assistant Guide"));
        const QString text = document.toPlainText();
        // The parts of the window and the research terms it explains.
        for (const char* words :
             {"Country and team", "Start date", "Detail panel", "Modifiers", "Find Fastest Tech Team",
              "Match Research Finished Date", "Compare Teams", "Research Plan", "Research Schedule",
              "Component type and difficulty", "Double time", "Specialist", "Base rate",
              "Blueprint and blueprint bonus", "Early-research penalty", "Difficulty adjustment", "Research modifier",
              "Rocket test site and nuclear reactor", "30 days"})
            QVERIFY2(text.contains(QLatin1String(words)), words);
        QVERIFY2(!text.contains(QLatin1Char('<')), "a tag was shown as text");
        QVERIFY2(!text.contains(QLatin1Char('&')), "an entity was shown as text");
    }

    void isSelfContained() {
        const QString html = GuideText();
        for (const char* forbidden : {"<script", "<img", "<link", "<iframe", "<object",
                                      "src=", "http:", "https:", "url(", "@import", "javascript:"})
            QVERIFY2(!html.contains(QLatin1String(forbidden), Qt::CaseInsensitive), forbidden);
        QSet<QString> anchors;
        for (const auto& m : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
            anchors.insert(m.captured(1));
        int links = 0;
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
        const QSet<QString> empty = {QStringLiteral("meta"), QStringLiteral("br"), QStringLiteral("hr"),
                                     QStringLiteral("!doctype")};
        QStringList open;
        for (const auto& m : QRegularExpression(QStringLiteral("<(/?)([!a-zA-Z0-9]+)")).globalMatch(html)) {
            const QString name = m.captured(2).toLower();
            if (empty.contains(name)) continue;
            if (m.captured(1).isEmpty()) {
                open.append(name);
            } else {
                QVERIFY2(!open.isEmpty() && open.last() == name,
                         qPrintable(QStringLiteral("</%1> closes <%2>").arg(name, open.value(open.size() - 1))));
                open.removeLast();
            }
        }
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestGuide)
#include "test_guide.moc"
