// The window in German and in French: its own captions, menus and buttons in
// that language, the game's own names as the game gives them, and every
// caption within its control's rectangle at the default size (the English
// run too, whose layout stays as it is). The state dump of the program
// started with LANGUAGE=de and LANGUAGE=fr shows the same.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>

#include "app/translations.h"
#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/guide_window.h"
#include "ui/keyboard_use.h"
#include "ui/main_window_controls.h"
#include "ui/state_dump.h"

using namespace vra;
using namespace vra::test;
using namespace vra::testing;

namespace {

// Captions the window sets itself (not the game), by control.
const char* const kOwnCaptions[] = {"cmdFastestTechTeam",
                                    "cmdSecondFastestTechTeam",
                                    "cmdThirdFastestTechTeam",
                                    "lblTechTeams",
                                    "lblHour",
                                    "lblDay",
                                    "lblMonth",
                                    "lblYear",
                                    "chkTechTeamDate",
                                    "lblScenarioStart",
                                    "chkLoadRecent",
                                    "cmdMatchFinish",
                                    "chkBlueprint",
                                    "lblBlueprintBonus",
                                    "lblDifficultyAdjustment",
                                    "lblEarlyResearchPenalty",
                                    "lblRocketSite",
                                    "lblNuclearReactor",
                                    "lblResearchModifier",
                                    "chkTreeList",
                                    "fraStartDate",
                                    "fraModifiers"};

// The width a caption needs inside its control, and the width it has there.
struct Fit {
    int needed = 0;
    int room = 0;
};

Fit FitOf(const QWidget* w) {
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->buddy() ? ui::DisplayedCaption(label->text()) : label->text();
        if (label->wordWrap()) return {label->heightForWidth(label->contentsRect().width()), label->height()};
        return {fm.horizontalAdvance(text), label->contentsRect().width()};
    }
    if (auto* check = qobject_cast<const QCheckBox*>(w)) return {check->sizeHint().width(), check->width()};
    // A button's size hint is its caption with the style's margins around it.
    if (auto* button = qobject_cast<const QPushButton*>(w)) return {button->sizeHint().width(), button->width()};
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
        return {fm.horizontalAdvance(ui::DisplayedCaption(frame->title())) + 16, frame->width()};
    }
    return {};
}

QString CaptionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
    return {};
}

// Every caption of a window's labels, buttons, check boxes and frames that
// does not fit its control: "name: needs N, has M".
QStringList Clipped(const QList<QWidget*>& widgets) {
    QStringList clipped;
    for (const QWidget* w : widgets) {
        if (!w->isVisible() || CaptionOf(w).isEmpty()) continue;
        const Fit fit = FitOf(w);
        if (fit.needed > fit.room) {
            clipped << QStringLiteral("%1 \"%2\": needs %3, has %4")
                           .arg(w->objectName(), CaptionOf(w))
                           .arg(fit.needed)
                           .arg(fit.room);
        }
    }
    return clipped;
}

// The letter after a single "&" of a caption (upper case), or a null QChar.
QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

QStringList MenuTitles(const ui::frmMain& window) {
    QStringList titles;
    for (const QAction* a : window.menuBar()->actions()) titles << ui::DisplayedCaption(a->text());
    return titles;
}

QAction* ActionOf(const ui::frmMain& window, const QKeySequence& shortcut) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->shortcut() == shortcut) return a;
    qFatal("no action of that shortcut");
}

// The state dump of the program started with LANGUAGE=language on the
// sample game, with the store of `home`.
QJsonObject DumpIn(const QString& language, const TempHome& home, const QStringList& more = {}) {
    const QString dump = home.filePath(QStringLiteral("state-%1.json").arg(language));
    ProcessOptions options;
    options.set = {{"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))).toStdString()},
                   {"QT_QPA_PLATFORM", "offscreen"},
                   {"LANGUAGE", language.toStdString()},
                   {"LC_ALL", "C.UTF-8"}};
    const ProgramRun run = RunProgram(
        QStringLiteral(VRA_APP),
        QStringList{QStringLiteral("--game-folder"), SampleGame(), QStringLiteral("--dump-state"), dump} + more,
        options);
    if (!run.finished || run.exitCode != 0) {
        qWarning("%s", run.standardError.constData());
        return {};
    }
    QFile file(dump);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    TempHome home_;

    // The window started in `language` ("en": no catalogue).
    std::unique_ptr<StartedWindow> StartIn(const QString& language, QTranslator** installed) {
        *installed = language == QLatin1String("en") ? nullptr : app::LoadCatalogue(language, this);
        if (language != QLatin1String("en") && !*installed) qFatal("no catalogue of %s", qPrintable(language));
        if (*installed) QCoreApplication::installTranslator(*installed);
        home_.ResetStore();
        auto w = StartWorkedExample(home_);
        if (w) (*w)->show();
        return w;
    }

private slots:
    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }
    // Nothing clipped at the default size, in the main window and in the
    // three other windows; the main window's access keys stay one per
    // control; its own captions and menus are translated.
    void captionsFitTheirControls() {
        QFETCH(QString, language);
        QTranslator* catalogue = nullptr;
        auto w = StartIn(language, &catalogue);
        QVERIFY(w);
        QList<QWidget*> controls;
        // Alt and a letter: a menu of the menu bar or one control, never two.
        QSet<QChar> keys;
        for (const QAction* a : (*w)->menuBar()->actions()) keys.insert(AccessKey(a->text()));
        QCOMPARE(keys.size(), 5);
        for (const ui::ControlEntry& entry : ui::MainWindowControls()) {
            QWidget* control = (*w)->control(entry.name);
            QVERIFY2(control, qPrintable(entry.name));
            controls << control;
            const QString caption = CaptionOf(control);
            if (qobject_cast<QGroupBox*>(control) || caption.isEmpty()) continue;
            const QChar key = AccessKey(caption);
            if (key.isNull()) continue;
            QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("access key %1 twice (%2)").arg(key, caption)));
            keys.insert(key);
        }
        const QStringList clipped = Clipped(controls);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));

        ActionOf(**w, QKeySequence(Qt::CTRL | Qt::Key_T))->trigger();  // Compare Teams
        ActionOf(**w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P))->trigger();
        ActionOf(**w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))->trigger();
        for (const char* name : {"frmCompareTeams", "frmPlan", "frmSchedule"}) {
            auto* window = (*w)->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(window && window->isVisible(), name);
            QTest::qWait(0);
            // To look at the windows: VRA_SCREENSHOT_DIR=/tmp/shots test_languages
            if (const QString dir = qEnvironmentVariable("VRA_SCREENSHOT_DIR"); !dir.isEmpty()) {
                window->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, QLatin1String(name), language));
                if (window == window->window() && qstrcmp(name, "frmSchedule") == 0)
                    (*w)->grab().save(QStringLiteral("%1/frmMain-%2.png").arg(dir, language));
            }
            const QStringList clippedThere = Clipped(window->findChildren<QWidget*>());
            QVERIFY2(clippedThere.isEmpty(), qPrintable(clippedThere.join(QStringLiteral("; "))));
        }

        const QMap<QString, QStringList> menus{{"en", {"File", "Edit", "View", "Plan", "Help"}},
                                               {"de", {"Datei", "Bearbeiten", "Ansicht", "Planung", "Hilfe"}},
                                               {"fr", {"Fichier", "Édition", "Affichage", "Plan", "Aide"}}};
        QCOMPARE(MenuTitles(**w), menus[language]);
        CloseWindow(*w);
        if (catalogue) QCoreApplication::removeTranslator(catalogue);
    }

    // In German: the result line carries the date in German order with the
    // game's month name; a withdrawn result says why in German, in its place
    // and in the status bar; F1 shows the German guide.
    void germanResultReasonAndGuide() {
        QTranslator* catalogue = nullptr;
        auto w = StartIn(QStringLiteral("de"), &catalogue);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(&**w));
        const QString result = qobject_cast<QLabel*>((*w)->control(QStringLiteral("lblResearchFinished")))->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^Abgeschlossen am \\d+\\. \\S+ 19\\d\\d \\(\\d+ Tage?\\)$"))
                     .match(result)
                     .hasMatch(),
                 qPrintable(result));

        QWidget* year = (*w)->control(QStringLiteral("cmbYear"));
        QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(5, year->height() / 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1849"));
        auto* reason = qobject_cast<QLabel*>((*w)->control(QStringLiteral("lblNoResultReason")));
        QVERIFY(reason && reason->isVisibleTo(&**w));
        QCOMPARE(reason->text(), QStringLiteral("Das Startjahr muss 1850 oder später sein."));
        QCOMPARE((*w)->StatusText(), reason->text());
        QVERIFY(Clipped({reason}).isEmpty());

        QCOMPARE(ui::GuideResource(), QStringLiteral(":/guide/guide.de.html"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* guide = (*w)->findChild<QWidget*>(QStringLiteral("frmGuide"));
        QVERIFY(guide && guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Research Assistant – Anleitung"));
        const QString text = guide->findChild<QTextBrowser*>(QStringLiteral("txtGuide"))->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Forschungszeitplan")) && text.contains(QStringLiteral("Spezialgebiet")),
                 qPrintable(text.left(200)));
        guide->close();
        CloseWindow(*w);
        QCoreApplication::removeTranslator(catalogue);
        // Without a catalogue the guide is the English one.
        QCOMPARE(ui::GuideResource(), QStringLiteral(":/guide/guide.en.html"));
    }

    // The program started with LANGUAGE=de or fr: its own captions in that
    // language, the game's names (countries, teams, technologies, months,
    // difficulty levels) and the numbers in the boxes exactly as in English.
    void dumpInGermanAndFrench() {
        home_.ResetStore();
        const QJsonObject english = DumpIn(QStringLiteral("en"), home_);
        QVERIFY(!english.isEmpty());
        struct Expected {
            const char* language;
            QMap<QString, QString> texts;
        };
        const Expected expected[] = {
            {"de",
             {{"lblHour", "Std.:"},
              {"lblYear", "Jahr:"},
              {"fraStartDate", "Startdatum:"},
              {"fraModifiers", "Modifikatoren:"},
              {"cmdFastestTechTeam", "Schnellstes Team finden"},
              {"chkBlueprint", "Mit Blaupause"}}},
            {"fr",
             {{"lblHour", "Heure :"},
              {"lblYear", "Année :"},
              {"fraStartDate", "Date de début :"},
              {"fraModifiers", "Modificateurs :"},
              {"cmdFastestTechTeam", "Équipe la plus rapide"},
              {"chkBlueprint", "Plan technique"}}},
        };
        for (const Expected& e : expected) {
            const QJsonObject dump = DumpIn(QLatin1String(e.language), home_);
            QVERIFY2(!dump.isEmpty(), e.language);
            for (auto it = e.texts.begin(); it != e.texts.end(); ++it)
                QCOMPARE(dump[it.key()].toObject()[QStringLiteral("text")].toString(), it.value());
            for (const char* name : kOwnCaptions) {
                QVERIFY2(dump[QLatin1String(name)].toObject()[QStringLiteral("text")] !=
                             english[QLatin1String(name)].toObject()[QStringLiteral("text")],
                         name);
            }
            for (const char* name :
                 {"cmbCountry", "lstTechTeams", "cmbCategory", "lstTechs", "tvwTechs", "cmbMonth", "cmbDifficulty",
                  "lstTechResearchMod", "lblTech", "lblCountry", "lblCategory", "lblComponentName(1)", "frmMain",
                  // numbers keep "." as their decimal mark
                  "txtBlueprintBonus", "txtResearchModifier", "txtEarlyResearchPenalty"}) {
                const QJsonObject in = dump[QLatin1String(name)].toObject();
                const QJsonObject en = english[QLatin1String(name)].toObject();
                QCOMPARE(in[QStringLiteral("items")], en[QStringLiteral("items")]);
                QCOMPARE(in[QStringLiteral("text")], en[QStringLiteral("text")]);
            }
        }
    }

    // View > Language: "System" until the player chooses; the choice is
    // saved and speaks from the next start, over the locale; --language
    // still overrides it.
    void languageMenuChoiceAppliesAtTheNextStart() {
        home_.ResetStore();
        {
            auto w = StartWorkedExample(home_);
            QVERIFY(w);
            auto* menu = (*w)->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
            QVERIFY(menu);
            emit menu->aboutToShow();
            QStringList names;
            QAction* german = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                names << a->text();
                if (a->data().toString() == QLatin1String("de")) german = a;
            }
            QCOMPARE(names, (QStringList{"System", "English", "Deutsch", "Français"}));
            QVERIFY(menu->actions().first()->isChecked());
            QVERIFY(german);
            german->trigger();
            QCOMPARE((*w)->StatusText(), QStringLiteral("The language you chose applies from the next start."));
            QCOMPARE(MenuTitles(**w).first(), QStringLiteral("File"));  // not before the next start
            CloseWindow(*w);
        }
        QCOMPARE(home_.StoredValue(Saved::Language), QStringLiteral("de"));
        QCOMPARE(DumpIn(QStringLiteral("en"), home_)[QStringLiteral("lblYear")].toObject()[QStringLiteral("text")],
                 QJsonValue(QStringLiteral("Jahr:")));
        QCOMPARE(DumpIn(QStringLiteral("de"), home_,
                        {QStringLiteral("--language"), QStringLiteral("en")})[QStringLiteral("lblYear")]
                     .toObject()[QStringLiteral("text")],
                 QJsonValue(QStringLiteral("Year:")));
        home_.PrepareStore({{Saved::Language, QStringLiteral("System")}});
        QCOMPARE(DumpIn(QStringLiteral("fr"), home_)[QStringLiteral("lblYear")].toObject()[QStringLiteral("text")],
                 QJsonValue(QStringLiteral("Année :")));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
