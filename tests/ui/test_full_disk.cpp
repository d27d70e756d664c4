// Saving on a disk that is really full: a small tmpfs filled to leave a few
// KB. Closing the window, Add to Plan, a CSV export and a screenshot each
// leave the old file byte for byte as it was, leave no temporary file behind,
// and say why in words. Mounting needs root (as in CI); elsewhere the tests
// are skipped with a word.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "platform/saved_choices.h"
#include "support/program_runner.h"
#include "support/window_fixture.h"
#include "ui/menu_commands.h"
#include "ui/modifiers_panel.h"
#include "ui/plan_window.h"

using namespace vra;
using vra::testing::FileBytes;

namespace {

const QString kSample = QStringLiteral(VRA_SAMPLE_GAME);

// A tmpfs of its own for one test, unmounted at the end.
class SmallDisk {
public:
    SmallDisk() {
        QByteArray path = QDir::tempPath().toUtf8() + "/vra-full-disk-XXXXXX";
        if (!::mkdtemp(path.data())) return;
        path_ = QString::fromUtf8(path);
        mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.toUtf8().constData(), MNT_DETACH);
        if (!path_.isEmpty()) ::rmdir(path_.toUtf8().constData());
    }
    bool Mounted() const { return mounted_; }
    QString path() const { return path_; }
    QString File(const QString& name) const { return path_ + QLatin1Char('/') + name; }

    // Fills the disk so that only about `bytes` stay free.
    bool FillLeaving(qint64 bytes) const {
        struct statvfs vfs {};
        if (::statvfs(path_.toUtf8().constData(), &vfs) != 0) return false;
        const qint64 free = static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
        QFile filler(File(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly)) return false;
        const qint64 size = std::max<qint64>(0, free - bytes);
        return filler.write(QByteArray(size, 'x')) == size && filler.flush();
    }
    // The names in the disk's top folder and the store's folder (temporary
    // files would show here).
    QStringList Names() const {
        QStringList names = QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& n : QDir(path_ + QStringLiteral("/valdmark2-research-assistant"))
                                    .entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            names << QStringLiteral("valdmark2-research-assistant/") + n;
        }
        return names;
    }

private:
    QString path_;
    bool mounted_ = false;
};

#define REQUIRE_MOUNTED(disk) \
    if (!(disk).Mounted()) QSKIP("mounting a small tmpfs is not allowed here (it needs root): skipped")

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT

private:
    // A store on the small disk holding the worked example's choices and a
    // large value of another tool, so that a new copy cannot fit; then a
    // window started on it and the disk filled.
    std::unique_ptr<test::StartedWindow> StartOnFullDisk(const SmallDisk& disk) {
        qputenv("XDG_CONFIG_HOME", disk.path().toUtf8());
        {
            platform::SettingsStore store;
            platform::WriteSavedChoices(store, test::WorkedChoices());
        }
        {
            QSettings other(platform::SettingsFilePath(), QSettings::IniFormat);
            other.setValue(QStringLiteral("Other Tool/Notes"), QString(64 * 1024, QLatin1Char('n')));
        }
        auto w = test::StartWindow(kSample, {.savesOnClose = false});
        if (!w || !disk.FillLeaving(8 * 1024)) return nullptr;
        return w;
    }

private slots:
    void closingKeepsTheStoreAndSaysWhy() {
        SmallDisk disk;
        REQUIRE_MOUNTED(disk);
        auto w = StartOnFullDisk(disk);
        QVERIFY(w);
        const QString file = platform::SettingsFilePath();
        const QByteArray before = FileBytes(file);
        const QStringList names = disk.Names();
        QStringList messages;
        w->window->reportSaveProblem = [&](const QString& text) { messages << text; };
        w->window->SetWritesSettingsOnClose(true);
        w->window->show();
        // A choice changed, then File > Quit.
        test::Control<QCheckBox>(*w->window, "chkBlueprint")->click();
        QVERIFY(w->window->close());
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Your choices could not be saved: the disk is full (%1)").arg(file)});
        QCOMPARE(FileBytes(file), before);
        QCOMPARE(disk.Names(), names);
    }

    void addToPlanKeepsTheStoreAndSaysWhy() {
        SmallDisk disk;
        REQUIRE_MOUNTED(disk);
        auto w = StartOnFullDisk(disk);
        QVERIFY(w);
        const QString file = platform::SettingsFilePath();
        const QByteArray before = FileBytes(file);
        ui::PlanWindow* plan = w->window->menuCommands()->planWindow();
        QStringList warnings;
        plan->showWarning = [&](const QString& text) { warnings << text; };
        QVERIFY(w->window->menuCommands()->actAddToPlan->isEnabled());
        w->window->menuCommands()->actAddToPlan->trigger();
        QCOMPARE(warnings, QStringList{QStringLiteral("The research plan could not be saved: the disk is full (%1). "
                                                      "It stays in this window.")
                                           .arg(file)});
        QCOMPARE(plan->plan().steps.size(), size_t{1});  // kept in the window
        QCOMPARE(FileBytes(file), before);
    }

    void csvExportKeepsTheOldExportAndSaysWhy() {
        SmallDisk disk;
        REQUIRE_MOUNTED(disk);
        qputenv("XDG_CONFIG_HOME", (disk.path() + QStringLiteral("/elsewhere")).toUtf8());
        auto w = test::StartWindow(kSample, {.savesOnClose = false});
        QVERIFY(w);
        ui::PlanWindow* plan = w->window->menuCommands()->planWindow();
        QStringList warnings;
        plan->showWarning = [&](const QString& text) { warnings << text; };
        plan->askQuestion = [](const QString&) { return true; };  // the same technology three times
        for (int i = 0; i < 3; ++i) w->window->menuCommands()->actAddToPlan->trigger();
        QVERIFY(warnings.isEmpty());
        const QString csv = disk.File(QStringLiteral("plan.csv"));
        const QByteArray old = "an export of last week\n";
        QVERIFY(test::WriteFile(csv, old));
        QVERIFY(disk.FillLeaving(0));
        plan->askCsvPath = [&] { return csv; };
        plan->cmdExport->click();
        QCOMPARE(warnings, QStringList{QStringLiteral("The research plan could not be exported: the disk is full "
                                                      "(%1). The plan itself is unchanged; choose another place.")
                                           .arg(csv)});
        QCOMPARE(FileBytes(csv), old);
    }

    void screenshotKeepsTheOldPictureAndSaysWhy() {
        SmallDisk disk;
        REQUIRE_MOUNTED(disk);
        const QString png = disk.File(QStringLiteral("window.png"));
        const QByteArray old = "\x89PNG an older picture";
        QVERIFY(test::WriteFile(png, old));
        QVERIFY(disk.FillLeaving(8 * 1024));  // the picture needs more
        QTemporaryDir config;
        const vra::testing::ProgramRun run = vra::testing::RunProgram(
            QStringLiteral(VRA_APP), {QStringLiteral("--game-folder"), kSample, QStringLiteral("--screenshot"), png},
            config.path());
        QVERIFY(run.finished && !run.crashed);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.contains(
                     QStringLiteral("research-assistant: the picture could not be saved: the disk is full (%1)\n")
                         .arg(png)
                         .toUtf8()),
                 run.standardError.constData());
        QCOMPARE(FileBytes(png), old);
    }
};

QTEST_MAIN(FullDiskTest)
#include "test_full_disk.moc"
