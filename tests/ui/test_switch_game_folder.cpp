// "Open Game Folder..." and the recent folders: switching between the sample
// game and a modded copy at run time keeps the choices the other folder has.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/game_folder_locator.h"
#include "platform/recent_folders.h"
#include "support/window_fixture.h"
#include "ui/menu_commands.h"
#include "ui/modifiers_panel.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

namespace {

const QString kSample = QStringLiteral(VRA_SAMPLE_GAME);

// The line of team `id` removed from a team file (Windows-1252, CR LF).
QByteArray WithoutTeam(const QByteArray& file, const QByteArray& id) {
    QList<QByteArray> kept;
    for (const QByteArray& line : file.split('\n')) {
        if (!line.startsWith(id + ';')) kept << line;
    }
    return kept.join('\n');
}

int TeamId(const ui::frmMain& w) {
    const int p = w.teamPanel()->SelectedTeamPosition();
    return p > 0 ? w.catalogue().TeamAt(p).Id : 0;
}

int TechId(const ui::frmMain& w) {
    return w.CurrentTechPosition() > 0 ? w.catalogue().TechAt(w.CurrentTechPosition()).Id : 0;
}

}  // namespace

class SwitchGameFolderTest : public QObject {
    Q_OBJECT

private slots:
    void switchesKeepingChoicesThatStillExist();
    void folderWithoutGameFilesChangesNothing();

private:
    QString modded_;
};

void SwitchGameFolderTest::switchesKeepingChoicesThatStillExist() {
    TempHome root;
    // A modded copy: team 101 is gone, one technology is renamed.
    modded_ = root.filePath(QStringLiteral("Valdmark 2 modded"));
    QVERIFY(CopyFolder(kSample, modded_));
    const QString teams = modded_ + QStringLiteral("/db/tech/teams/teams_ger.csv");
    QFile in(teams);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray original = in.readAll();
    in.close();
    QVERIFY(WriteFile(teams, WithoutTeam(original, "101")));

    platform::SavedChoices choices = WorkedChoices();
    choices.Set(Saved::Difficulty, QStringLiteral("3"));
    choices.Set(Saved::Blueprint, QStringLiteral("1"));
    choices.Set(Saved::Research, QStringLiteral("2"));
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::frmMain& w = *o->window;
    ui::MenuCommands& menu = *w.menuCommands();
    QCOMPARE(TeamId(w), 101);
    QCOMPARE(TechId(w), 5030);
    const int countries = Control<QComboBox>(w, "cmbCountry")->count();
    const int researchEntries = Control<QListWidget>(w, "lstTechResearchMod")->count();

    // The menu bar holds the command; the client area keeps its size.
    QCOMPARE(w.fileMenu()->actions().first(), menu.actOpenGameFolder);
    QVERIFY(w.fileMenu()->actions().contains(menu.mnuRecentFolders->menuAction()));
    QCOMPARE(menu.actOpenGameFolder->text(), QStringLiteral("&Open Game Folder..."));
    QCOMPARE(w.clientArea()->size(), QSize(837, 679));

    menu.browseForFolder = [&] { return modded_; };
    menu.actOpenGameFolder->trigger();

    QCOMPARE(QString::fromStdString(w.catalogue().Folder.Root()), modded_ + QLatin1Char('/'));
    // The lists were filled once, not appended to.
    QCOMPARE(Control<QComboBox>(w, "cmbCountry")->count(), countries);
    QCOMPARE(Control<QListWidget>(w, "lstTechResearchMod")->count(), researchEntries);
    QCOMPARE(Control<QComboBox>(w, "cmbDay")->count(), 30);
    QCOMPARE(Control<QComboBox>(w, "cmbMonth")->count(), 12);
    QCOMPARE(Control<QComboBox>(w, "cmbCategory")->count(), 9);
    // Kept: country, category, technology, date, modifiers. Team 101 is gone:
    // the refilled list starts on its first team, as at any start.
    QCOMPARE(w.teamPanel()->SelectedCountryTag(), QStringLiteral("GER"));
    QCOMPARE(Control<QComboBox>(w, "cmbCategory")->currentIndex(), 4);
    QCOMPARE(TechId(w), 5030);
    QCOMPARE(w.teamPanel()->RowOfTeamId(101), -1);
    QCOMPARE(w.teamPanel()->RowOfTeamId(102), 0);
    QCOMPARE(TeamId(w), 102);
    QCOMPARE(Control<QComboBox>(w, "cmbDifficulty")->currentIndex(), 3);
    QVERIFY(Control<QCheckBox>(w, "chkBlueprint")->isChecked());
    QCOMPARE(w.modifiersPanel()->SelectedResearchEntries(), QList<int>{0});
    QCOMPARE(w.startDatePanel()->YearText(), QStringLiteral("1938"));
    QVERIFY(w.LastResultDays() > 0);

    // Remembered as the saved path and the first recent folder.
    QCOMPARE(o->store->ReadGamePath(), modded_);
    QCOMPARE(platform::ReadRecentFolders(*o->store), (QStringList{modded_, kSample}));
    emit menu.mnuRecentFolders->aboutToShow();
    const QList<QAction*> recent = menu.mnuRecentFolders->actions();
    QCOMPARE(recent.size(), 2);
    QVERIFY(recent[0]->isChecked());
    QVERIFY(!recent[1]->isChecked());

    // One click back to the original: team 102 chosen in the copy stays chosen.
    recent[1]->trigger();
    QCOMPARE(QString::fromStdString(w.catalogue().Folder.Root()), kSample + QLatin1Char('/'));
    QCOMPARE(TeamId(w), 102);
    QCOMPARE(TechId(w), 5030);
    QVERIFY(w.teamPanel()->RowOfTeamId(101) >= 0);
    QVERIFY(w.LastResultDays() > 0);
    QCOMPARE(o->store->ReadGamePath(), kSample);
    QCOMPARE(platform::ReadRecentFolders(*o->store), (QStringList{kSample, modded_}));
    QCOMPARE(Control<QComboBox>(w, "cmbCountry")->count(), countries);
}

void SwitchGameFolderTest::folderWithoutGameFilesChangesNothing() {
    TempHome root;
    const platform::SavedChoices choices = WorkedChoices();
    auto o = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(o);
    ui::MenuCommands& menu = *o->window->menuCommands();
    QString shown;
    menu.showWarning = [&](const QString& t) { shown = t; };
    const QString empty = root.filePath(QStringLiteral("not a game"));
    QDir().mkpath(empty);
    QVERIFY(!menu.OpenGameFolder(empty));
    QCOMPARE(shown, platform::GameFolderProblem(empty));
    QCOMPARE(QString::fromStdString(o->window->catalogue().Folder.Root()), kSample + QLatin1Char('/'));
    QCOMPARE(o->window->LastResultDays(), 188);
    QVERIFY(o->store->ReadGamePath().isEmpty());
    QVERIFY(platform::ReadRecentFolders(*o->store).isEmpty());
    // A cancelled picker does nothing at all.
    shown.clear();
    menu.browseForFolder = [] { return QString(); };
    menu.actOpenGameFolder->trigger();
    QVERIFY(shown.isEmpty());
    QCOMPARE(o->window->LastResultDays(), 188);
}

QTEST_MAIN(SwitchGameFolderTest)
#include "test_switch_game_folder.moc"
