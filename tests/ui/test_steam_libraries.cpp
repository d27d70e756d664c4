// Finding the game in Steam libraries and Proton prefixes under a temporary HOME.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/game_folder_locator.h"
#include "platform/settings_store.h"
#include "platform/steam_libraries.h"
#include "support/window_fixture.h"

using namespace vra::platform;
using vra::test::WriteFile;

namespace {

// A folder with the two game folders the search looks for, in the letter case given.
void MakeGame(const QString& folder, const QString& db = QStringLiteral("db/tech"),
              const QString& config = QStringLiteral("config")) {
    QDir().mkpath(folder + QLatin1Char('/') + db);
    QDir().mkpath(folder + QLatin1Char('/') + config);
}

}  // namespace

class SteamLibrariesTest : public QObject {
    Q_OBJECT

private slots:
    void vdfPaths_data();
    void vdfPaths();
    void findsGamesInLibrariesAndPrefixes();
    void locatorUsesSteamAfterTheWineDefaults();
    void brokenLibraryListDoesNotStopTheSearch();
};

void SteamLibrariesTest::vdfPaths_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("current form")
        << QByteArray(
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
               "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
               "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n")
        << QStringList{"/home/p/.local/share/Steam", "/mnt/games/SteamLibrary"};
    QTest::newRow("older form")
        << QByteArray(
               "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
               "\t\"1\"\t\t\"/mnt/old library\"\n}\n")
        << QStringList{"/mnt/old library"};
    QTest::newRow("escapes, comments, CR LF")
        << QByteArray("// written by hand\r\n\"libraryfolders\" {\r\n \"0\" { \"PATH\" \"/a \\\"b\\\"\\\\c\" } }\r\n")
        << QStringList{"/a \"b\"\\c"};
    QTest::newRow("truncated inside a string")
        << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/x\" } \"1\" { \"path\" \"/mnt/ha")
        << QStringList{"/x", "/mnt/ha"};
    QTest::newRow("unbalanced braces") << QByteArray("}}} \"libraryfolders\" { { \"path\" \"/y\" }}}}} \"path\"")
                                       << QStringList{"/y"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\"\x01{{\"path\"\x00", 11) << QStringList{};
    QTest::newRow("empty path ignored") << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"\" } }")
                                        << QStringList{};
}

void SteamLibrariesTest::vdfPaths() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, paths);
    QCOMPARE(LibraryPathsFromVdf(text), paths);
}

void SteamLibrariesTest::findsGamesInLibrariesAndPrefixes() {
    vra::test::TempHome root;
    const QString home = root.path();
    const QString steam = home + QStringLiteral("/.local/share/Steam");
    const QString other = root.filePath(QStringLiteral("mnt/SteamLibrary"));

    // ~/.steam/steam is a link to the main library, as Steam makes it.
    QDir().mkpath(home + QStringLiteral("/.steam"));
    QDir().mkpath(steam + QStringLiteral("/steamapps/common"));
    QVERIFY(QFile::link(steam, home + QStringLiteral("/.steam/steam")));
    // A copy from Windows in other letter case, and folders that are not the game.
    MakeGame(steam + QStringLiteral("/steamapps/common/Valdmark II"), QStringLiteral("DB/Tech"),
             QStringLiteral("Config"));
    MakeGame(steam + QStringLiteral("/steamapps/common/Other Game"), QStringLiteral("db"));  // no db/tech
    QDir().mkpath(steam + QStringLiteral("/steamapps/common/Empty"));
    QVERIFY(WriteFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
                      "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(steam) +
                          "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(other) +
                          "\"\n\t}\n\t\"2\"\n\t{\n\t\t\"path\"\t\t\"/nowhere/at/all\"\n\t}\n}\n"));

    // Proton prefixes in the second library: the installer's folder, and a copy elsewhere.
    const QString prefixes = other + QStringLiteral("/steamapps/compatdata");
    MakeGame(prefixes + QStringLiteral("/2001/pfx/drive_c/Program Files/Brightmoor/Valdmark 2"));
    MakeGame(prefixes + QStringLiteral("/2001/pfx/drive_c/Program Files/Aardvark/Not It"), QStringLiteral("db"));
    MakeGame(prefixes + QStringLiteral("/3002/pfx/drive_c/Games/V2 modded"));
    MakeGame(prefixes + QStringLiteral("/3002/pfx/drive_c/windows/system32/fake"));  // Windows' own: not searched
    QDir().mkpath(prefixes + QStringLiteral("/4003"));                               // a prefix not made yet

    QCOMPARE(SteamLibraries(home), (QStringList{home + QStringLiteral("/.steam/steam"), other}));
    const QStringList expected{
        home + QStringLiteral("/.steam/steam/steamapps/common/Valdmark II"),
        prefixes + QStringLiteral("/2001/pfx/drive_c/Program Files/Brightmoor/Valdmark 2"),
        prefixes + QStringLiteral("/3002/pfx/drive_c/Games/V2 modded"),
    };
    QCOMPARE(SteamGameFolders(home), expected);
    // The start-up takes the first and stops searching there.
    QCOMPARE(SteamGameFolders(home, 1), expected.mid(0, 1));
    QVERIFY(HoldsGameFiles(expected[0]));
    QVERIFY(!HoldsGameFiles(steam + QStringLiteral("/steamapps/common/Other Game")));
}

void SteamLibrariesTest::locatorUsesSteamAfterTheWineDefaults() {
    vra::test::TempHome root;
    const QString home = root.path();
    const QString steamGame = home + QStringLiteral("/.local/share/Steam/steamapps/common/Valdmark 2");
    MakeGame(steamGame);

    SettingsStore store;
    GameFolderLocator locator;
    int picked = 0;
    locator.browseForFolder = [&](const QString&) {
        ++picked;
        return QString();
    };
    QCOMPARE(locator.Locate(store), steamGame + QLatin1Char('/'));
    QCOMPARE(picked, 0);
    QVERIFY(store.ReadGamePath().isEmpty());  // found, not stored

    // The Wine prefix's default folder comes first (at the next start: a
    // locator searches once, and a second call gives what it found then).
    const QString wine = home + QStringLiteral("/.wine/drive_c/Program Files/Brightmoor/Valdmark II");
    MakeGame(wine);
    QCOMPARE(locator.Locate(store), steamGame + QLatin1Char('/'));
    QCOMPARE(GameFolderLocator().Locate(store), wine + QLatin1Char('/'));
}

void SteamLibrariesTest::brokenLibraryListDoesNotStopTheSearch() {
    vra::test::TempHome root;
    const QString home = root.path();
    const QString steam = home + QStringLiteral("/.steam/steam");
    MakeGame(steam + QStringLiteral("/steamapps/common/Valdmark 2"));
    // A folder where the file should be, and a broken file in the other place.
    QDir().mkpath(steam + QStringLiteral("/steamapps/libraryfolders.vdf"));
    QVERIFY(WriteFile(steam + QStringLiteral("/config/libraryfolders.vdf"), "\"libraryfolders\" { \"0\" { \"path"));
    QCOMPARE(SteamGameFolders(home), QStringList{steam + QStringLiteral("/steamapps/common/Valdmark 2")});
}

QTEST_GUILESS_MAIN(SteamLibrariesTest)
#include "test_steam_libraries.moc"
