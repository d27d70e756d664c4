// What the window keeps between runs beside the sixteen choices, and what it
// tells: the texts typed into four modifier boxes and the research entries,
// per game folder; why no result is shown; a folder whose files give no
// country or no technology refused; the open folder in the status bar.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include "platform/game_folder_locator.h"
#include "platform/recent_folders.h"
#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/menu_commands.h"
#include "ui/modifiers_panel.h"
#include "ui/start_date_panel.h"

using namespace vra;
using namespace vra::test;

namespace {

// The window shown and active, so that clicks give the focus as they do to a person.
void ShowActive(ui::frmMain& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Types over what a box holds as a person does: a click, Ctrl+A, then the
// keys, each to the widget that has the focus.
void TypeInto(ui::frmMain& w, const char* box, const QString& text) {
    QWidget* control = Control(w, QLatin1String(box));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
    QCOMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

QString TextOf(const QWidget* control) {
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return qobject_cast<const QLineEdit*>(control)->text();
}

struct TypedText {
    const char* box;
    const char* text;
};
constexpr TypedText kTyped[] = {{"txtResearchModifier", "1.7"},
                                {"txtBlueprintBonus", "3.5"},
                                {"txtEarlyResearchPenalty", "0"},
                                {"txtDifficultyAdjustment", "-0.33"}};

QString Reason(const ui::frmMain& w) { return Control<QLabel>(w, "lblNoResultReason")->text(); }
bool ReasonShown(const ui::frmMain& w) { return Control<QLabel>(w, "lblNoResultReason")->isVisibleTo(&w); }

}  // namespace

class WindowStateTest : public WindowTestCase {
    Q_OBJECT

private slots:
    // The player's texts come back in the same folder with the same result,
    // over what the difficulty, the list and misc.txt give; another folder
    // keeps its own.
    void typedTextsComeBackPerFolder() {
        ShowActive(W());
        for (const TypedText& t : kTyped) TypeInto(W(), t.box, QLatin1String(t.text));
        const int days = W().LastResultDays();
        QVERIFY(days > 0);
        CloseWindow(*w_);
        w_.reset();

        auto again = StartWindow(SampleGame());
        QVERIFY(again);
        for (const TypedText& t : kTyped) QCOMPARE(Control<QLineEdit>(**again, t.box)->text(), QLatin1String(t.text));
        QCOMPARE((*again)->LastResultDays(), days);
        // The sixteen keep their meaning: the difficulty is its position.
        QCOMPARE(home_.StoredValue(Saved::Difficulty),
                 QString::number(Control<QComboBox>(**again, "cmbDifficulty")->currentIndex()));
        const QString key = platform::FolderValueName(Saved::ResearchModifierText, SampleGame());
        QCOMPARE(home_.StoredValue(key), QStringLiteral("1.7"));
        again.reset();

        // A copy of the game in another folder shows what its files give.
        const QString copy = home_.filePath(QStringLiteral("Valdmark copy"));
        QVERIFY(CopyFolder(SampleGame(), copy));
        auto other = StartWindow(copy);
        QVERIFY(other);
        QCOMPARE(Control<QLineEdit>(**other, "txtBlueprintBonus")->text(), QStringLiteral("2.0"));
        QCOMPARE(Control<QLineEdit>(**other, "txtResearchModifier")->text(), QStringLiteral("1.00"));
    }

    // The "Research" value is the selection of the folder last saved: another
    // folder started from the command line does not take it by position, the
    // saved folder does, and a folder's own selection wins over it.
    void researchEntriesPerFolder() {
        w_.reset();
        const QString copy = home_.filePath(QStringLiteral("Valdmark copy"));
        QVERIFY(CopyFolder(SampleGame(), copy));
        home_.PrepareStore({{Saved::Research, "6"}});
        {
            QSettings s(home_.settingsPath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/path"), copy);
        }
        auto sample = StartWindow(SampleGame());
        QVERIFY(sample);
        QCOMPARE((*sample)->modifiersPanel()->SelectedResearchEntries(), QList<int>());
        sample.reset();
        auto saved = StartWindow(copy);
        QVERIFY(saved);
        QCOMPARE((*saved)->modifiersPanel()->SelectedResearchEntries(), (QList<int>{0, 1}));
        (*saved)->modifiersPanel()->SelectResearchEntries({2});
        CloseWindow(*saved);
        saved.reset();
        QCOMPARE(home_.StoredValue(platform::FolderValueName(Saved::ResearchEntries, copy)), QStringLiteral("0,1,2"));
        auto back = StartWindow(copy);
        QVERIFY(back);
        QCOMPARE((*back)->modifiersPanel()->SelectedResearchEntries(), (QList<int>{0, 1, 2}));
    }

    // A game path saved on Windows ends in "\": it still names the folder
    // last closed, whose selection "Research" holds.
    void researchEntriesOfAPathSavedOnWindows() {
        w_.reset();
        home_.PrepareStore({{Saved::Research, "6"}});
        {
            QSettings s(home_.settingsPath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/path"), SampleGame() + QLatin1Char('\\'));
        }
        auto window = StartWindow(SampleGame());
        QVERIFY(window);
        QCOMPARE((*window)->modifiersPanel()->SelectedResearchEntries(), (QList<int>{0, 1}));
    }

    // While the result is withdrawn, its place says why, and the status bar
    // too; with the result back both are gone.
    void emptyResultExplained_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("year 1849") << "cmbYear"
                                   << "1849"
                                   << "The start year must be 1850 or later.";
        QTest::newRow("year 1000000") << "cmbYear"
                                      << "1000000"
                                      << "The start year must be 999999 or earlier.";
        QTest::newRow("difficulty -1") << "txtDifficultyAdjustment"
                                       << "-1"
                                       << "A difficulty adjustment of -1 stops all research.";
        QTest::newRow("blueprint bonus 0") << "txtBlueprintBonus"
                                           << "0"
                                           << "The blueprint bonus must not be 0.";
    }
    void emptyResultExplained() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        ShowActive(W());
        QVERIFY(!ReasonShown(W()));
        QCOMPARE(W().StatusText(), QString());
        const QString before = TextOf(Control(W(), box));
        TypeInto(W(), qPrintable(box), text);
        QCOMPARE(W().LastResultDays(), 0);
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(), QString());
        QVERIFY(ReasonShown(W()));
        QCOMPARE(Reason(W()), reason);
        QCOMPARE(Control(W(), "lblNoResultReason")->geometry(), Control(W(), "lblResearchFinished")->geometry());
        QCOMPARE(W().StatusText(), reason);
        TypeInto(W(), qPrintable(box), before);
        QVERIFY(W().LastResultDays() > 0);
        QVERIFY(!ReasonShown(W()));
        QCOMPARE(W().StatusText(), QString());
    }

    // "Match Research Finished Date" from December 30, 999999 would start in
    // the year 1000000: the start stays and the status bar says why.
    void matchStopsAtTheYearLimit() {
        // Every team listed, whatever the year.
        Control<QCheckBox>(W(), "chkTechTeamDate")->setChecked(false);
        auto* day = Control<QComboBox>(W(), "cmbDay");
        auto* month = Control<QComboBox>(W(), "cmbMonth");
        day->setCurrentIndex(29);
        month->setCurrentIndex(11);
        W().startDatePanel()->SetYearText(QStringLiteral("999999"));
        QVERIFY(W().LastResultDays() > 0);
        auto* match = Control<QPushButton>(W(), "cmdMatchFinish");
        QVERIFY(match->isEnabled());
        QTest::mouseClick(match, Qt::LeftButton);
        QCOMPARE(W().startDatePanel()->YearText(), QStringLiteral("999999"));
        QCOMPARE(day->currentIndex(), 29);
        QCOMPARE(month->currentIndex(), 11);
        QVERIFY(W().StatusText().contains(QStringLiteral("999999")));
        QVERIFY(W().LastResultDays() > 0);
        QVERIFY(match->isEnabled());
    }

    // A folder whose files give no country or no technology is refused with
    // what it lacks; the open folder, its result and the recent folders stay.
    void folderWithoutCatalogueRefused_data() {
        QTest::addColumn<bool>("withCountries");
        QTest::addColumn<QString>("lacks");
        QTest::newRow("empty db") << false
                                  << "no countries found in %1/db/country.csv; no technologies found in %1/db/tech";
        QTest::newRow("countries only") << true << "no technologies found in %1/db/tech";
    }
    void folderWithoutCatalogueRefused() {
        QFETCH(bool, withCountries);
        QFETCH(QString, lacks);
        const QString folder = home_.filePath(QStringLiteral("not quite"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/db")));
        if (withCountries) QVERIFY(WriteFile(folder + QStringLiteral("/db/country.csv"), CrLf({"GER;x", "FRA;x"})));
        ui::MenuCommands& menu = *W().menuCommands();
        QString shown;
        menu.showWarning = [&](const QString& t) { shown = t; };
        W().ShowStatus(QStringLiteral("Selected Team 8"));
        menu.browseForFolder = [&] { return folder; };
        menu.actOpenGameFolder->trigger();
        QCOMPARE(shown, QStringLiteral("The folder \"%1\" cannot be opened as a Valdmark II game: %2.")
                            .arg(folder, lacks.arg(folder)));
        QCOMPARE(QString::fromStdString(W().catalogue().Folder.Root()), SampleGame() + QLatin1Char('/'));
        QCOMPARE(W().LastResultDays(), 188);
        QVERIFY(platform::ReadRecentFolders(*w_->store).isEmpty());
        QCOMPARE(W().gameFolderField()->text(), QDir(SampleGame()).dirName());
        // From the command line: one line and status 2.
        testing::ProcessOptions options;
        options.set = {{"QT_QPA_PLATFORM", "offscreen"}};
        const testing::ProgramRun run = testing::RunProgram(
            QStringLiteral(VRA_APP),
            {QStringLiteral("--game-folder"), folder, QStringLiteral("--dump-state"), home_.filePath("s.json")},
            options);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.standardError.count("research-assistant:"), 1);
        QVERIFY2(run.standardError.contains(lacks.arg(folder).toUtf8()), run.standardError.constData());
    }

    // At the start, a saved folder whose files give no technology is told and
    // another one asked for; the window opens on the one chosen.
    void refusedSavedFolderAsksForAnother() {
        w_.reset();
        const QString folder = home_.filePath(QStringLiteral("empty db"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/db")));
        {
            QSettings s(home_.settingsPath(), QSettings::IniFormat);
            s.setValue(QStringLiteral("Software/Korvenne/Valdmark 2/path"), folder);
        }
        platform::SettingsStore store;
        ui::frmMain window(store);
        window.SetWritesSettingsOnClose(false);
        platform::GameFolderLocator locator;
        QStringList told;
        locator.askChooseAgain = [&](const QString& message) {
            told << message;
            return true;
        };
        locator.browseForFolder = [](const QString&) { return SampleGame(); };
        QVERIFY(window.Form_Load(locator));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("no technologies found in %1/db/tech").arg(folder)),
                 qPrintable(told.first()));
        QCOMPARE(window.gameFolderField()->text(), QDir(SampleGame()).dirName());
        QVERIFY(window.LastResultDays() > 0);
    }

    // A folder the start-up's picker chose and the window refused is not
    // kept as the game folder when the user gives up.
    void refusedPickedFolderIsNotKept() {
        w_.reset();
        const QString folder = home_.filePath(QStringLiteral("empty db"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/db")));
        platform::SettingsStore store;
        ui::frmMain window(store);
        window.SetWritesSettingsOnClose(false);
        platform::GameFolderLocator locator;
        QStringList told;
        locator.askChooseAgain = [&](const QString& message) {
            told << message;
            return false;
        };
        locator.browseForFolder = [&](const QString&) { return folder; };
        QString problem;
        QVERIFY(!window.Form_Load(locator, QString(), &problem));
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(QStringLiteral("no technologies found")));
        QCOMPARE(platform::SettingsStore().ReadGamePath(), QString());
    }

    // Every folder switch clears the last folder's message; the status bar's
    // field names the open folder, its path in the tooltip.
    void statusBarNamesTheFolder() {
        const QString copy = home_.filePath(QStringLiteral("Valdmark modded"));
        QVERIFY(CopyFolder(SampleGame(), copy));
        QCOMPARE(W().gameFolderField()->text(), QDir(SampleGame()).dirName());
        QCOMPARE(W().gameFolderField()->toolTip(), SampleGame());
        W().ShowStatus(QStringLiteral("Selected Team 8 Müller: the fastest tech team (12 days)."));
        QVERIFY(W().menuCommands()->OpenGameFolder(copy));
        QCOMPARE(W().StatusText(), QString());
        QCOMPARE(W().gameFolderField()->text(), QStringLiteral("Valdmark modded"));
        QCOMPARE(W().gameFolderField()->toolTip(), copy);
        QCOMPARE(W().windowTitle(), QStringLiteral("Valdmark II Research Assistant"));
    }
};

QTEST_MAIN(WindowStateTest)
#include "test_window_state.moc"
