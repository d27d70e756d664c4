// Start-up and close of the main window: saved choices restored (with their
// defaults and limits) and written back.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "support/program_runner.h"
#include "support/window_fixture.h"
#include "ui/detail_panel.h"
#include "ui/keyboard_use.h"
#include "ui/modifiers_panel.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

namespace {

// Returns an empty string when no team is selected, so a comparison fails instead of dereferencing
// null.
QString SelectedTeamName(const StartedWindow& w) {
    QListWidgetItem* item = Control<QListWidget>(*w, "lstTechTeams")->currentItem();
    return item ? item->text() : QString();
}

}  // namespace

// Each slot starts its own window and looks up controls by object name. Windows started inside a
// block are closed by CloseWindow, which writes the choices to the store.
class StartupTest : public QObject {
    Q_OBJECT

private:
    // Reached through PrepareStore, which seeds saved values before a start, StoredValue, which
    // reads what a close wrote, and settingsPath.
    TempHome home_;

private slots:
    // QTest calls init before every slot, so values stored by one slot never reach the next.
    void init() { home_.ResetStore(); }

    void freshStoreUsesTheDefaults() {
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        QCOMPARE(Control<QComboBox>(**w, "cmbCountry")->currentText(), QStringLiteral("Germany (GER)"));
        QVERIFY(Control<QCheckBox>(**w, "chkTechTeamDate")->isChecked());
        QVERIFY(!Control<QCheckBox>(**w, "chkTreeList")->isChecked());
        QVERIFY(!Control<QCheckBox>(**w, "chkBlueprint")->isChecked());
        QVERIFY(!Control<QCheckBox>(**w, "chkLoadRecent")->isChecked());
        QCOMPARE(Control<QComboBox>(**w, "cmbDifficulty")->currentIndex(), 2);
        QCOMPARE(Control<QLineEdit>(**w, "txtDifficultyAdjustment")->text(), QStringLiteral("0.00"));
        QCOMPARE(Control<QLineEdit>(**w, "txtResearchModifier")->text(), QStringLiteral("1.00"));
        QCOMPARE(Control<QLineEdit>(**w, "txtRocketSite")->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLineEdit>(**w, "txtBlueprintBonus")->text(), QStringLiteral("2.0"));
        QCOMPARE(Control<QLineEdit>(**w, "txtEarlyResearchPenalty")->text(), QStringLiteral("-0.001"));
        QCOMPARE(Control<QComboBox>(**w, "cmbHour")->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(**w, "cmbDay")->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(**w, "cmbMonth")->currentText(), QStringLiteral("January"));
        QCOMPARE((*w)->startDatePanel()->YearText(), QStringLiteral("1936"));
        QCOMPARE(Control<QComboBox>(**w, "cmbHour")->count(), 24);
        // The day box lists 30 entries even with January selected.
        QCOMPARE(Control<QComboBox>(**w, "cmbDay")->count(), 30);
        QCOMPARE(Control<QComboBox>(**w, "cmbCategory")->currentIndex(), 0);
        // The first team of Germany and the first technology of the category.
        QCOMPARE(Control<QListWidget>(**w, "lstTechTeams")->currentRow(), 0);
        QCOMPARE(Control<QListWidget>(**w, "lstTechs")->currentRow(), 0);
        QVERIFY((*w)->CurrentTechPosition() > 0);
        QVERIFY(Control<QLabel>(**w, "lblResearchFinished")->text().startsWith(QStringLiteral("Finished on ")));
        QVERIFY(Control<QPushButton>(**w, "cmdFastestTechTeam")->isEnabled());
        // The caption is compared through DisplayedCaption rather than as the label's raw text.
        QCOMPARE(ui::DisplayedCaption(Control<QLabel>(**w, "lblCountry")->text()), QStringLiteral("Country:"));
    }

    void savedPositionsAreClampedAndTextsReadAsNumbers() {
        // Out-of-range positions are clamped: hour 99 becomes 23, the last of 24, and day -5
        // becomes 0. Month 12 becomes 11, difficulty 7 becomes 4, and category 9 becomes 8.
        home_.PrepareStore({{Saved::Hour, "99"},
                            {Saved::Day, "-5"},
                            {Saved::Month, "12"},
                            {Saved::Difficulty, "7"},
                            {Saved::Category, "9"},
                            {Saved::TechTeamDate, "5"},
                            {Saved::TechTreeList, "-2"},
                            {Saved::Year, "1939.5"},
                            {Saved::RocketTest, "2.50"},
                            {Saved::NuclearReactor, "abc"},
                            {Saved::Country, "ger"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        QCOMPARE(Control<QComboBox>(**w, "cmbHour")->currentIndex(), 23);
        QCOMPARE(Control<QComboBox>(**w, "cmbDay")->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(**w, "cmbMonth")->currentIndex(), 11);
        QCOMPARE(Control<QComboBox>(**w, "cmbDifficulty")->currentIndex(), 4);
        QCOMPARE(Control<QComboBox>(**w, "cmbCategory")->currentIndex(), 8);
        // A stored "5" still checks the box, while "-2" leaves the tree box unchecked.
        QVERIFY(Control<QCheckBox>(**w, "chkTechTeamDate")->isChecked());
        QVERIFY(!Control<QCheckBox>(**w, "chkTreeList")->isChecked());
        // The year text is kept as written, decimal included.
        QCOMPARE((*w)->startDatePanel()->YearText(), QStringLiteral("1939.5"));
        // Numeric texts are read as numbers: "2.50" comes back as "2.5", and "abc" as "0".
        QCOMPARE(Control<QLineEdit>(**w, "txtRocketSite")->text(), QStringLiteral("2.5"));
        QCOMPARE(Control<QLineEdit>(**w, "txtNuclearReactor")->text(), QStringLiteral("0"));
        // The lower-case tag "ger" still selects GER.
        QCOMPARE((*w)->teamPanel()->SelectedCountryTag(), QStringLiteral("GER"));
    }

    void unknownSavedCountryAndYearTextFallBack() {
        home_.PrepareStore({{Saved::Country, "XYZ"}, {Saved::Year, "abc"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        // An unknown tag selects the first country, and an unreadable year becomes "0".
        QCOMPARE(Control<QComboBox>(**w, "cmbCountry")->currentIndex(), 0);
        QCOMPARE((*w)->startDatePanel()->YearText(), QStringLiteral("0"));
        // A year below 1850 gives no result.
        QCOMPARE(Control<QLabel>(**w, "lblResearchFinished")->text(), QString());
        QCOMPARE((*w)->LastResultDays(), 0);
    }

    void savedTeamAndTechnologyAreSelected() {
        // The team is found by its id 103, and the technology by id 5030 within category 4.
        home_.PrepareStore({{Saved::Country, "GER"},
                            {Saved::TechTeam, "103"},
                            {Saved::Category, "4"},
                            {Saved::Tech, "5030"},
                            {Saved::Year, "1938"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        QCOMPARE(SelectedTeamName(*w), QStringLiteral("Französische Forschungsgruppe"));
        QCOMPARE(Control<QListWidget>(**w, "lstTechs")->currentItem()->text(), QStringLiteral("Field Gun"));
        // The catalogue entry at the current position carries the saved id, not just a matching
        // name.
        QCOMPARE((*w)->catalogue().TechAt((*w)->CurrentTechPosition()).Id, 5030);
        QCOMPARE(Control<QLabel>(**w, "lblTech")->text(), QStringLiteral("Field Gun"));
    }

    void unknownSavedIdsKeepTheFirstEntries() {
        home_.PrepareStore({{Saved::TechTeam, "9999"}, {Saved::Category, "4"}, {Saved::Tech, "123456"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        // In list mode, unknown ids fall back to row 0 and a current technology still exists.
        QCOMPARE(Control<QListWidget>(**w, "lstTechTeams")->currentRow(), 0);
        QCOMPARE(Control<QListWidget>(**w, "lstTechs")->currentRow(), 0);
        QVERIFY((*w)->CurrentTechPosition() > 0);
    }

    void treeModeWithUnknownTechnologyHasNoCurrentTechnology() {
        // With the tree shown, the same unknown technology leaves no current technology and no
        // result, unlike list mode in the slot above.
        home_.PrepareStore({{Saved::TechTreeList, "1"}, {Saved::Category, "4"}, {Saved::Tech, "123456"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        QVERIFY(Control<QTreeWidget>(**w, "tvwTechs")->isVisibleTo((*w)->clientArea()));
        QVERIFY(!Control<QListWidget>(**w, "lstTechs")->isVisibleTo((*w)->clientArea()));
        QCOMPARE((*w)->CurrentTechPosition(), 0);
        QCOMPARE(Control<QLabel>(**w, "lblResearchFinished")->text(), QString());
    }

    void treeModeRestoresTheSavedTechnology() {
        home_.PrepareStore(
            {{Saved::TechTreeList, "1"}, {Saved::Category, "4"}, {Saved::Tech, "5030"}, {Saved::Year, "1938"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        // The tree restores a known technology by id, as the list does.
        QCOMPARE((*w)->catalogue().TechAt((*w)->CurrentTechPosition()).Id, 5030);
        QCOMPARE(Control<QTreeWidget>(**w, "tvwTechs")->currentItem()->text(0), QStringLiteral("Field Gun"));
        QVERIFY(Control<QLabel>(**w, "lblResearchFinished")->text().startsWith(QStringLiteral("Finished on ")));
    }

    void savedTeamMinusOneSelectsTheFirstTeam() {
        // A stored -1, as written when a country has no teams, selects the first team.
        home_.PrepareStore({{Saved::TechTeam, "-1"}});
        auto w = StartWindow(SampleGame());
        QVERIFY(w);
        QCOMPARE(Control<QListWidget>(**w, "lstTechTeams")->currentRow(), 0);
    }

    void closeWritesTheChoices() {
        {
            auto w = StartWindow(SampleGame());
            QVERIFY(w);
            // Selecting research entries 0 and 1 is what the store records as Research "6" below.
            Control<QListWidget>(**w, "lstTechResearchMod")->item(0)->setSelected(true);
            Control<QListWidget>(**w, "lstTechResearchMod")->item(1)->setSelected(true);
            // CloseWindow writes the store, and the block ends the window before the stored values
            // are read.
            CloseWindow(*w);
        }
        QCOMPARE(home_.StoredValue(Saved::Country), QStringLiteral("GER"));
        QCOMPARE(home_.StoredValue(Saved::Research), QStringLiteral("6"));
        // 101 is the team at row 0, selected by default for Germany.
        QCOMPARE(home_.StoredValue(Saved::TechTeam), QStringLiteral("101"));
        QCOMPARE(home_.StoredValue(Saved::Year), QStringLiteral("1936"));
        QCOMPARE(home_.StoredValue(Saved::TechTeamDate), QStringLiteral("1"));
        QCOMPARE(home_.StoredValue(Saved::LoadMostRecentSavegame), QStringLiteral("0"));
        // Research 6 restores exactly entries 0 and 1.
        auto again = StartWindow(SampleGame());
        QVERIFY(again);
        QCOMPARE((*again)->modifiersPanel()->SelectedResearchEntries(), (QList<int>{0, 1}));
        // Those two entries raise the modifier from the default 1.00 to 1.15.
        QCOMPARE(Control<QLineEdit>(**again, "txtResearchModifier")->text(), QStringLiteral("1.15"));
    }

    void closeWithNoTeamWritesMinusOne() {
        {
            auto w = StartWindow(SampleGame());
            QVERIFY(w);
            // The United States have no teams.
            QComboBox* countries = Control<QComboBox>(**w, "cmbCountry");
            // The United States are found by the tag ending their entry.
            countries->setCurrentIndex(countries->findText(QStringLiteral("(USA)"), Qt::MatchEndsWith));
            QCOMPARE(Control<QListWidget>(**w, "lstTechTeams")->count(), 0);
            // With an empty team list the fastest-team button is disabled, and the close writes
            // -1.
            QVERIFY(!Control<QPushButton>(**w, "cmdFastestTechTeam")->isEnabled());
            CloseWindow(*w);
        }
        QCOMPARE(home_.StoredValue(Saved::TechTeam), QStringLiteral("-1"));
        QCOMPARE(home_.StoredValue(Saved::Country), QStringLiteral("USA"));
    }

    void everyValueSurvivesARestart() {
        // The choices are taken just before closing, to compare them with the store and with a
        // restart.
        platform::SavedChoices written;
        {
            auto w = StartWindow(SampleGame());
            QVERIFY(w);
            Control<QComboBox>(**w, "cmbCountry")
                ->setCurrentIndex(
                    Control<QComboBox>(**w, "cmbCountry")->findText(QStringLiteral("(ENG)"), Qt::MatchEndsWith));
            Control<QCheckBox>(**w, "chkTechTeamDate")->setChecked(false);
            Control<QListWidget>(**w, "lstTechTeams")->setCurrentRow(1);
            Control<QComboBox>(**w, "cmbCategory")->setCurrentIndex(3);
            Control<QListWidget>(**w, "lstTechs")->setCurrentRow(1);
            Control<QCheckBox>(**w, "chkTreeList")->setChecked(true);
            Control<QCheckBox>(**w, "chkBlueprint")->setChecked(true);
            Control<QLineEdit>(**w, "txtRocketSite")->setText(QStringLiteral("3"));
            Control<QLineEdit>(**w, "txtNuclearReactor")->setText(QStringLiteral("2"));
            Control<QComboBox>(**w, "cmbDifficulty")->setCurrentIndex(4);
            Control<QListWidget>(**w, "lstTechResearchMod")->item(2)->setSelected(true);
            Control<QComboBox>(**w, "cmbHour")->setCurrentIndex(7);
            Control<QComboBox>(**w, "cmbDay")->setCurrentIndex(14);
            Control<QComboBox>(**w, "cmbMonth")->setCurrentIndex(5);
            (*w)->startDatePanel()->SetYearText(QStringLiteral("1940"));
            Control<QCheckBox>(**w, "chkLoadRecent")->setChecked(true);
            written = (*w)->CurrentChoices();
            CloseWindow(*w);
        }
        // The cast pairs each index with the Saved value of the same number, so every stored value
        // is checked.
        for (size_t i = 0; i < platform::kSavedChoices.size(); ++i) {
            QCOMPARE(home_.StoredValue(static_cast<platform::Saved>(i)), written.values[i]);
        }
        // LoadMostRecentSavegame would replace the date: switch it off for the comparison.
        home_.PrepareStore({{Saved::LoadMostRecentSavegame, "0"}});
        auto again = StartWindow(SampleGame());
        QVERIFY(again);
        platform::SavedChoices restored = (*again)->CurrentChoices();
        // The written copy is patched the same way as the store, so that only real losses fail the
        // comparison.
        written.Set(Saved::LoadMostRecentSavegame, QStringLiteral("0"));
        for (size_t i = 0; i < platform::kSavedChoices.size(); ++i) {
            QCOMPARE(restored.values[i], written.values[i]);
        }
    }

    void newestSavedGameDateAtStartup() {
        QTemporaryDir dir;
        // The sample game is copied so that the file times and the deletion below leave the shared
        // sample untouched.
        const QString game = dir.path() + QStringLiteral("/game");
        QVERIFY(CopyFolder(SampleGame(), game));
        const QString saves = game + QStringLiteral("/scenarios/save games/");
        // A file must be open for setFileTime. A failed QVERIFY here returns only from the lambda,
        // but the test is still recorded as failed.
        auto setTime = [](const QString& path, const QDateTime& t) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(t, QFileDevice::FileModificationTime));
        };
        setTime(saves + QStringLiteral("Quicksave.eug"), QDateTime::currentDateTime());
        // Quicksave is set thirty days newer than Autumn campaign, so it is the newest saved game.
        setTime(saves + QStringLiteral("Autumn campaign.eug"), QDateTime::currentDateTime().addDays(-30));

        // With LoadMostRecentSavegame at 1, the newest saved game's date replaces the stored 1945
        // and month 3.
        home_.PrepareStore({{Saved::LoadMostRecentSavegame, "1"}, {Saved::Year, "1945"}, {Saved::Month, "3"}});
        auto w = StartWindow(game);
        QVERIFY(w);
        // Quicksave: 10 May 1940, hour 5.
        QCOMPARE((*w)->startDatePanel()->YearText(), QStringLiteral("1940"));
        // Index 4 is May, day index 9 is the 10th, and hour index 5 is hour 5.
        QCOMPARE(Control<QComboBox>(**w, "cmbMonth")->currentIndex(), 4);
        QCOMPARE(Control<QComboBox>(**w, "cmbDay")->currentIndex(), 9);
        QCOMPARE(Control<QComboBox>(**w, "cmbHour")->currentIndex(), 5);

        // Without saved games the saved date stays.
        QDir(saves).removeRecursively();
        auto w2 = StartWindow(game);
        QVERIFY(w2);
        QCOMPARE((*w2)->startDatePanel()->YearText(), QStringLiteral("1945"));
        QCOMPARE(Control<QComboBox>(**w2, "cmbMonth")->currentIndex(), 3);
    }

    // A folder that gives no country and no technology is refused at the
    // start: the choices made with a good one stay as they are.
    void brokenFolderKeepsTheSavedChoices() {
        QTemporaryDir dir;
        // The db folder holds only a text file, so nothing is read from it and StartWindow gives
        // no window.
        QVERIFY(WriteFile(dir.path() + QStringLiteral("/db/readme.txt"), "nothing here"));
        home_.PrepareStore({{Saved::Country, "ENG"}, {Saved::TechTeam, "202"}, {Saved::Tech, "5030"}});
        QVERIFY(!StartWindow(dir.path()));
        QCOMPARE(home_.StoredValue(Saved::Country), QStringLiteral("ENG"));
        QCOMPARE(home_.StoredValue(Saved::TechTeam), QStringLiteral("202"));
        QCOMPARE(home_.StoredValue(Saved::Tech), QStringLiteral("5030"));
    }

    void screenshotAndDumpLeaveTheStoreAlone() {
        home_.PrepareStore({{Saved::Country, "ENG"}});
        const QByteArray before = testing::FileBytes(home_.settingsPath());
        // The store must exist and hold data, or the byte-for-byte comparison at the end would
        // prove nothing.
        QVERIFY(!before.isEmpty());
        QTemporaryDir out;
        // The store of this test's home, as the window program finds it.
        const testing::ProgramRun p =
            testing::RunProgram(QStringLiteral(VRA_APP),
                                {QStringLiteral("--game-folder"), SampleGame(), QStringLiteral("--screenshot"),
                                 out.path() + QStringLiteral("/w.png"), QStringLiteral("--dump-state"),
                                 out.path() + QStringLiteral("/w.json")},
                                QString());
        QVERIFY(p.finished);
        QCOMPARE(p.exitCode, 0);
        QVERIFY(QFile::exists(out.path() + QStringLiteral("/w.png")));
        QVERIFY(QFile::exists(out.path() + QStringLiteral("/w.json")));
        // The settings file must be byte-for-byte as before the run.
        QCOMPARE(testing::FileBytes(home_.settingsPath()), before);
    }
};

// QTEST_MAIN creates the application and runs each private slot in order, calling init before each
// one.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
