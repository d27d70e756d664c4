// The game's files read ahead while the window is built: the start-up takes
// them only for the folder they were read from, and only once, and the window
// comes up exactly as when it reads the folder itself.
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "app/catalogue_prefetch.h"
#include "platform/game_folder_locator.h"
#include "support/window_fixture.h"
#include "ui/state_dump.h"

using namespace vra;
using namespace vra::test;

namespace {

// The sample folder with a trailing separator, the form in which Start and Take are given
// throughout.
const QString kSample = platform::WithSeparator(QStringLiteral(VRA_SAMPLE_GAME));

// Serialises the window's dumped state as compact JSON, so two windows compare as one byte string.
QByteArray StateOf(const std::unique_ptr<StartedWindow>& w) {
    return QJsonDocument(ui::DumpWindowState(*w->window)).toJson(QJsonDocument::Compact);
}

}  // namespace

class CataloguePrefetchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { home_ = std::make_unique<TempHome>(); }
    void givesTheFolderItReadOnce();
    void windowComesUpAsWhenReadingItself();
    void filesOfAnotherFolderAreNotUsed();

private:
    std::unique_ptr<TempHome> home_;
};

void CataloguePrefetchTest::givesTheFolderItReadOnce() {
    app::CataloguePrefetch prefetch;
    QVERIFY(!prefetch.Take(kSample));  // nothing started
    prefetch.Start(kSample);
    // A longer folder that only begins with the started one does not match, and the later Take
    // shows it does not use up the result.
    QVERIFY(!prefetch.Take(kSample + QStringLiteral("elsewhere/")));
    const std::optional<Catalogue> read = prefetch.Take(kSample);
    QVERIFY(read);
    // The reference catalogue is read directly from the same folder. The prefetched one must agree
    // on root, language, counts and a localised name.
    const Catalogue direct = LoadCatalogue(platform::GameFolderOf(kSample));
    QCOMPARE(read->Folder.Root(), direct.Folder.Root());
    QCOMPARE(read->LanguageIndex(), direct.LanguageIndex());
    QCOMPARE(read->Countries.size(), direct.Countries.size());
    QVERIFY(!read->Techs.empty());
    QCOMPARE(read->Techs.size(), direct.Techs.size());
    QCOMPARE(read->TechTeams.size(), direct.TechTeams.size());
    QCOMPARE(read->Localise("EYR_COUNTRY", true), direct.Localise("EYR_COUNTRY", true));
    QVERIFY(!prefetch.Take(kSample));  // taken
}

void CataloguePrefetchTest::windowComesUpAsWhenReadingItself() {
    const platform::SavedChoices choices = WorkedChoices();
    // The reference window reads the folder itself, with the same saved choices and nothing
    // written on close.
    const auto reading = StartWindow(kSample, {.choices = &choices, .savesOnClose = false});
    QVERIFY(reading);

    app::CataloguePrefetch prefetch;
    prefetch.Start(kSample);
    const auto readAhead = StartWindow(kSample, {.choices = &choices, .prefetch = &prefetch, .savesOnClose = false});
    QVERIFY(readAhead);
    QVERIFY(!prefetch.Take(kSample));  // the start-up took it
    // 188 days is the worked example's result for these saved choices.
    QCOMPARE(readAhead->window->LastResultDays(), 188);
    QCOMPARE(StateOf(readAhead), StateOf(reading));
}

void CataloguePrefetchTest::filesOfAnotherFolderAreNotUsed() {
    // A copy of the game whose localisation names Germany differently.
    QTemporaryDir dir;
    const QString copy = platform::WithSeparator(dir.path() + QStringLiteral("/copy"));
    QVERIFY(CopyFolder(QStringLiteral(VRA_SAMPLE_GAME), copy));
    // Overwrites a localisation line in the copy, so its catalogue can be told apart from the
    // sample's.
    QVERIFY(WriteFile(copy + QStringLiteral("config/a_first.csv"), QByteArray("GER;Elsewhere;\r\n")));
    QCOMPARE(LoadCatalogue(platform::GameFolderOf(copy)).Localise("GER", false), std::string("Elsewhere"));

    const platform::SavedChoices choices = WorkedChoices();
    app::CataloguePrefetch prefetch;
    prefetch.Start(copy);
    // Started on the sample while the prefetch holds the copy. Its state must match a window that
    // read the sample itself.
    const auto w = StartWindow(kSample, {.choices = &choices, .prefetch = &prefetch, .savesOnClose = false});
    QVERIFY(w);
    QCOMPARE(StateOf(w), StateOf(StartWindow(kSample, {.choices = &choices, .savesOnClose = false})));
    QVERIFY(prefetch.Take(copy));  // still there: not the folder started on
}

QTEST_MAIN(CataloguePrefetchTest)
#include "test_catalogue_prefetch.moc"
