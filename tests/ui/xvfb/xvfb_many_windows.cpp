// Real windows under Xvfb, driven with xdotool and told apart by window id:
//  - two windows on one store: the year changed in one and a modifier in the
//    other, closed in both orders; the file holds both changes;
//  - SIGTERM while a dialog of a running session is open (the folder dialog,
//    the question before adding a technology to the plan twice): the program
//    ends as Quit does, status 0, with the choices made before it saved;
//  - closing the window while the schedule window computes: the program
//    ends (its test's time limit guards against a hang; the close is timed
//    by hand, not here).
//
//   xvfb_many_windows APP GAME_FOLDER
//
// Exits 0 when all held, 1 when not, and 77 (with a word on standard output)
// when xvfb-run, xauth or xdotool is not installed.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "support/program_runner.h"
#include "xvfb_tools.h"

using namespace vra::xvfb;

namespace {

// Anchored on both ends, so WaitForNew matches only main windows, not a dialog or the window whose
// title begins "Research Schedule".
const QString kWindowName = QStringLiteral("^Valdmark II Research Assistant$");
// Prefix of every setting this test prepares or reads; Stored and the prepared values append a
// name to it, as in kKey + "Year".
const QString kKey = QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/");

// Until the process has ended (a zombie until its runner collects it).
void WaitForEnd(int pid) {
    // Polls at most 300 times, 100 ms apart, so it gives up after about 30 seconds and returns as
    // if the process had ended; the caller goes on either way.
    for (int i = 0; i < 300; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A stat file that cannot be opened means the process is already gone.
        if (!stat.open(QIODevice::ReadOnly)) return;
        const QByteArray text = stat.readAll();
        // The state letter comes after the ")" that closes the command name and one space; the
        // last ")" is taken because the name itself may hold one. "Z" (zombie) counts as ended,
        // since the runner collects it only later.
        const qsizetype paren = text.lastIndexOf(')');
        if (paren < 0 || text.mid(paren + 2, 1) == "Z") return;
        QThread::msleep(100);
    }
}

// A new QSettings each call, so it reads what the programs wrote after they ended; a missing key
// gives an empty string, which fails the comparisons.
QString Stored(const QString& settingsPath, const char* name) {
    return QSettings(settingsPath, QSettings::IniFormat).value(kKey + QLatin1String(name)).toString();
}

// The callback gets the started program's pid, which WaitForEnd and kill use; the 40-second limit
// ends a hung program, so each RunProgram returns.
vra::testing::ProcessOptions WindowOptions(std::function<void(int)> whenStarted) {
    vra::testing::ProcessOptions options;
    options.forwardOutput = true;
    options.timeoutMs = 40000;
    options.whenStarted = std::move(whenStarted);
    return options;
}

// The second program is started from inside the first one's start callback, so both windows are up
// at once and the inner callback does all the typing. With yearFirst the year window quits there
// and is waited for before the modifier window quits; otherwise the year window quits only after
// the inner RunProgram has returned. The checks then ask the one file to hold both 1945 and 25.
void TwoWindows(const QString& app, const QString& game, const QJsonObject& layout, const QString& settingsPath,
                bool yearFirst) {
    const QString order =
        yearFirst ? QStringLiteral("year window closed first") : QStringLiteral("modifier window closed first");
    QFile::remove(settingsPath);
    {
        QSettings prepared(settingsPath, QSettings::IniFormat);
        // Stored as 1938 first, so a saved 1945 can only come from the typing.
        prepared.setValue(kKey + QStringLiteral("Year"), QStringLiteral("1938"));
    }
    const Xdotool xdo;
    const QStringList arguments{QStringLiteral("--game-folder"), game};
    vra::testing::ProgramRun modifierRun;
    QString yearId;
    const vra::testing::ProgramRun yearRun = vra::testing::RunProgram(
        app, arguments, WindowOptions([&](int yearPid) {
            yearId = xdo.WaitForNew(kWindowName, {});
            // With no window found nothing is typed, and the checks below fail with what the file
            // holds.
            if (yearId.isEmpty()) return;
            modifierRun = vra::testing::RunProgram(app, arguments, WindowOptions([&](int) {
                                                       // yearId is passed as already seen, so the match is
                                                       // the second program's window and not the first one
                                                       // again.
                                                       const QString modifierId = xdo.WaitForNew(kWindowName, {yearId});
                                                       if (modifierId.isEmpty()) return;
                                                       xdo.Focus(yearId);
                                                       xdo.ClickAt(yearId, layout, "cmbYear");
                                                       xdo.Key("ctrl+a");
                                                       xdo.Type("1945");
                                                       xdo.Focus(modifierId);
                                                       xdo.ClickAt(modifierId, layout, "txtRocketSite");
                                                       xdo.Key("ctrl+a");
                                                       xdo.Type("25");
                                                       if (yearFirst) {
                                                           xdo.Focus(yearId);
                                                           xdo.Key("ctrl+q");
                                                           WaitForEnd(yearPid);
                                                       }
                                                       xdo.Focus(modifierId);
                                                       xdo.Key("ctrl+q");
                                                   }));
            if (!yearFirst) {
                xdo.Focus(yearId);
                xdo.Key("ctrl+q");
            }
        }));
    Check(yearRun.finished && !yearRun.crashed && yearRun.exitCode == 0,
          order + QStringLiteral(": the year window ended normally"));
    Check(modifierRun.finished && !modifierRun.crashed && modifierRun.exitCode == 0,
          order + QStringLiteral(": the modifier window ended normally"));
    Check(Stored(settingsPath, "Year") == QStringLiteral("1945"),
          order + QStringLiteral(": the year 1945 is saved (\"%1\")").arg(Stored(settingsPath, "Year")));
    // The rocket site box is saved under the name "RocketTest".
    Check(Stored(settingsPath, "RocketTest") == QStringLiteral("25"),
          order + QStringLiteral(": the rocket site 25 is saved (\"%1\")").arg(Stored(settingsPath, "RocketTest")));
}

// Types the year 1941, lists every visible window (the pattern "." matches any title), presses the
// keys, and takes any window not in that list as the dialog. The program must then end on SIGTERM
// with status 0 and 1941 saved.
void SignalInADialog(const QString& app, const QString& game, const QJsonObject& layout, const QString& settingsPath,
                     const QString& what, const std::vector<const char*>& keys) {
    QFile::remove(settingsPath);
    const Xdotool xdo;
    bool dialogShown = false;
    const vra::testing::ProgramRun run =
        vra::testing::RunProgram(app, {QStringLiteral("--game-folder"), game}, WindowOptions([&](int pid) {
                                     const QString id = xdo.WaitForNew(kWindowName, {});
                                     if (id.isEmpty()) return;
                                     xdo.Focus(id);
                                     xdo.ClickAt(id, layout, "cmbYear");
                                     xdo.Key("ctrl+a");
                                     xdo.Type("1941");
                                     const QStringList before = xdo.Visible(QStringLiteral("."));
                                     for (const char* key : keys) xdo.Key(key);
                                     dialogShown = !xdo.WaitForNew(QStringLiteral("."), before).isEmpty();
                                     ::kill(pid, SIGTERM);
                                 }));
    Check(dialogShown, what + QStringLiteral(": the dialog opened"));
    Check(run.finished && !run.crashed && run.exitCode == 0,
          what + QStringLiteral(": SIGTERM in it ends the program with status 0 (%1)").arg(run.exitCode));
    Check(Stored(settingsPath, "Year") == QStringLiteral("1941"),
          what + QStringLiteral(": the year typed before is saved (\"%1\")").arg(Stored(settingsPath, "Year")));
}

// Only the goals and two slots are prepared, so a saved year of 1936 comes from the program, not
// from the file. Ctrl+Shift+S opens the schedule window; focus goes back to the main window before
// Ctrl+Q.
void CloseWhileTheScheduleComputes(const QString& app, const QString& game, const QString& settingsPath,
                                   const QString& goals) {
    QFile::remove(settingsPath);
    {
        QSettings prepared(settingsPath, QSettings::IniFormat);
        prepared.setValue(kKey + QStringLiteral("ScheduleGoals"), goals);
        prepared.setValue(kKey + QStringLiteral("ScheduleSlots"), QStringLiteral("2"));
    }
    const Xdotool xdo;
    const vra::testing::ProgramRun run =
        vra::testing::RunProgram(app, {QStringLiteral("--game-folder"), game}, WindowOptions([&](int) {
                                     const QString id = xdo.WaitForNew(kWindowName, {});
                                     if (id.isEmpty()) return;
                                     xdo.Focus(id);
                                     xdo.Key("ctrl+shift+s");
                                     // The result is not checked: if no schedule window appears,
                                     // the close still happens once the wait returns.
                                     xdo.WaitForNew(QStringLiteral("^Research Schedule"), {});
                                     xdo.Focus(id);
                                     xdo.Key("ctrl+q");
                                 }));
    Check(run.finished && !run.crashed && run.exitCode == 0,
          QStringLiteral("closed while the schedule computes, the program ends normally"));
    Check(Stored(settingsPath, "Year") == QStringLiteral("1936"), QStringLiteral("and saves the choices"));
}

// Inside the X server that xvfb-run started.
int Session(const QString& app, const QString& game) {
    QTemporaryDir home;
    // Every scenario removes or rewrites this file first, so none depends on what an earlier one
    // saved.
    const QString settingsPath = home.filePath(QStringLiteral("config/valdmark2-research-assistant/settings.ini"));

    // Where the controls lie, as this X server lays the window out.
    const QJsonObject layout = UseHomeAndReadLayout(home, app, game);
    // Without the layout no click position is known, so no scenario runs.
    if (layout.isEmpty()) return 1;

    TwoWindows(app, game, layout, settingsPath, true);
    TwoWindows(app, game, layout, settingsPath, false);
    SignalInADialog(app, game, layout, settingsPath, QStringLiteral("the folder dialog"), {"ctrl+o"});
    // The second Ctrl+P adds the same technology again, which raises the question dialog.
    SignalInADialog(app, game, layout, settingsPath, QStringLiteral("the add-it-twice question"), {"ctrl+p", "ctrl+p"});
    // Every application of the sample game a goal: a schedule of a second or so.
    QStringList goals;
    QDir techs(game + QStringLiteral("/db/tech"));
    // A file that cannot be opened is skipped; i + 1 < size ensures a header on the last line is
    // ignored.
    for (const QString& name : techs.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile f(techs.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // The goal is the trimmed next line without its first five characters; a trimmed line
            // "abcd 42" would give "42".
            if (lines[i].trimmed() == "application = {") goals << QString::fromLatin1(lines[i + 1].trimmed().mid(5));
        }
    }
    // More than 20 goals keep the schedule computing long enough for Ctrl+Q to arrive during the
    // computation.
    Check(goals.size() > 20, QStringLiteral("%1 goals read from the sample game").arg(goals.size()));
    // The goals are joined with commas, the form in which ScheduleGoals is stored.
    CloseWhileTheScheduleComputes(app, game, settingsPath, goals.join(QLatin1Char(',')));
    return Failures() == 0 ? 0 : 1;
}

}  // namespace

// RunUnderXvfb runs Session inside the X server and returns its status.
int main(int argc, char* argv[]) { return RunUnderXvfb(argc, argv, Session); }
