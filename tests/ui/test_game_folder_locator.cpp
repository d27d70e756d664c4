// Finding the game folder: the saved path, the default folders, the folder
// picker (cancelled, or given a folder without game files) and the folder
// given on the command line; what of it is stored.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "platform/game_folder_locator.h"
#include "platform/settings_store.h"
#include "support/window_fixture.h"

using namespace vra;
using namespace vra::platform;

// Each slot runs against a temporary home whose store is cleared first. The folder picker and the
// ask-again prompt are replaced by lambdas, so the test supplies every answer.
class GameFolderLocatorTest : public QObject {
    Q_OBJECT

private:
    test::TempHome home_;

    // Creates the folder together with a sub-folder named by sub, "db" unless given. The tests
    // treat such a folder as holding game files.
    static void MakeGameFolder(const QString& path, const char* sub = "db") {
        QVERIFY(QDir().mkpath(path + QLatin1Char('/') + QLatin1String(sub)));
    }

private slots:
    // Clears the store before every slot, so a path saved by one slot never reaches the next.
    void init() { home_.ResetStore(); }

    // Stores the path bare, with "/", and with "\\" in turn. Each is found without opening the
    // picker and comes back with one "/" at the end, so v2 + "\\" is returned as v2 + "/". The
    // store keeps the text as written.
    void savedPathIsUsedAsItIs() {
        QTemporaryDir games;
        const QString v2 = games.path() + QStringLiteral("/V2");
        // A folder holding only "Config" still counts as a game folder.
        MakeGameFolder(v2, "Config");  // letter case ignored
        for (const QString& saved : {v2, v2 + QLatin1Char('/'), v2 + QLatin1Char('\\')}) {
            home_.ResetStore();
            SettingsStore store;
            store.WriteGamePath(saved);
            store.Flush();
            GameFolderLocator locator;
            int picks = 0;
            locator.browseForFolder = [&](const QString&) {
                ++picks;
                return QString();
            };
            const QString found = locator.Locate(store);
            QCOMPARE(picks, 0);
            QCOMPARE(found, v2 + QLatin1Char('/'));
            QCOMPARE(SettingsStore().ReadGamePath(), saved);  // not rewritten
        }
    }

    // With nothing saved, the folder under the home's .wine tree is found without asking and is
    // not stored. Removing .wine afterwards keeps later slots from finding it.
    void defaultFolderIsTriedAndNotWritten() {
        const QString second = home_.path() + QStringLiteral("/.wine/drive_c/Program Files/Brightmoor/Valdmark II");
        MakeGameFolder(second);
        SettingsStore store;
        GameFolderLocator locator;
        QCOMPARE(locator.Locate(store), second + QLatin1Char('/'));
        QCOMPARE(SettingsStore().ReadGamePath(), QString());
        QDir(home_.path() + QStringLiteral("/.wine")).removeRecursively();
    }

    // The picker's folder is returned with a trailing "/" and stored at once without it. The
    // picker is shown the title asking for the game folder.
    void pickerChoiceIsStoredAtOnce() {
        QTemporaryDir games;
        MakeGameFolder(games.path());
        SettingsStore store;
        GameFolderLocator locator;
        QString title;
        locator.browseForFolder = [&](const QString& t) {
            title = t;
            return games.path();
        };
        QCOMPARE(locator.Locate(store), games.path() + QLatin1Char('/'));
        QCOMPARE(title, QStringLiteral("Select the Valdmark II folder:"));
        QCOMPARE(SettingsStore().ReadGamePath(), games.path());
    }

    // A cancelled picker and a folder without "db" each bring a message and a new pick while
    // askChooseAgain returns true. The third answer is accepted and stored.
    void cancelledPickerAndFolderWithoutGameFilesAreRefused() {
        QTemporaryDir games;
        const QString empty = games.path() + QStringLiteral("/empty");
        QDir().mkpath(empty);
        const QString good = games.path() + QStringLiteral("/good");
        MakeGameFolder(good);

        SettingsStore store;
        GameFolderLocator locator;
        QStringList answers{QString(), empty, good};  // cancel, a folder without game files, then a good one
        QStringList messages;
        locator.browseForFolder = [&](const QString&) { return answers.takeFirst(); };
        locator.askChooseAgain = [&](const QString& m) {
            messages << m;
            return true;
        };
        QCOMPARE(locator.Locate(store), good + QLatin1Char('/'));
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0].contains(QStringLiteral("No game folder was chosen")));
        // The second message names the missing "db" sub-folder in quotes.
        QVERIFY(messages[1].contains(QStringLiteral("\"db\"")));
        QCOMPARE(SettingsStore().ReadGamePath(), good);

        // Quitting stores nothing: the saved path stays as it was.
        home_.ResetStore();
        SettingsStore store2;
        store2.WriteGamePath(empty);  // exists, but holds no game files
        store2.Flush();
        // Cancelling and then declining to choose again returns an empty path. The saved path is
        // kept, even though it points at a folder without game files.
        GameFolderLocator quitter;
        quitter.browseForFolder = [&](const QString&) { return QString(); };
        quitter.askChooseAgain = [&](const QString&) { return false; };
        QCOMPARE(quitter.Locate(store2), QString());
        QCOMPARE(SettingsStore().ReadGamePath(), empty);
    }

    // A folder given on the command line is returned with a trailing "/", leaves the problem text
    // empty, and is not stored.
    void commandLineFolderWinsAndIsNotStored() {
        QTemporaryDir games;
        MakeGameFolder(games.path());
        SettingsStore store;
        GameFolderLocator locator;
        QString problem;
        QCOMPARE(locator.Locate(store, games.path(), &problem), games.path() + QLatin1Char('/'));
        QVERIFY(problem.isEmpty());
        QCOMPARE(SettingsStore().ReadGamePath(), QString());
        // The same problem string is reused. For a folder that does not exist, the result is empty
        // and the text says "does not exist".
        QCOMPARE(locator.Locate(store, games.path() + QStringLiteral("/nowhere"), &problem), QString());
        QVERIFY(problem.contains(QStringLiteral("does not exist")));
    }
};

QTEST_MAIN(GameFolderLocatorTest)
#include "test_game_folder_locator.moc"
