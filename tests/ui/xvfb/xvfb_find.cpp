// Find anything under a real X server: Ctrl+F, part of the name of a
// technology of another category, Enter; the window shows that category and
// technology when it closes (--dump-state-at-exit). Then F1 opens the guide
// and Ctrl+Q quits from the guide's window.
//
//   xvfb_find APP GAME_FOLDER
//
// Exits 0 when the window showed what was chosen, 1 when not, and 77 (with a
// word on standard output) when xvfb-run or xdotool is not installed.

#include <QTemporaryDir>
#include <QThread>

#include "support/program_runner.h"
#include "xvfb_tools.h"

using namespace vra::xvfb;

namespace {

int Session(const QString& app, const QString& game) {
    QTemporaryDir home;
    const Xdotool xdo;
    const QJsonObject layout = UseHomeAndReadLayout(home, app, game);
    if (layout.isEmpty()) return 1;
    const QString categoryBefore = Text(layout, "cmbCategory");
    Check(categoryBefore != QStringLiteral("Armor"), QStringLiteral("the window starts in another category"));

    const QString sessionPath = home.filePath(QStringLiteral("session.json"));
    bool typed = false;
    bool guideShown = false;
    const vra::testing::ProcessOptions windowOptions = DriveMainWindow(xdo, 30000, [&](int, const QString& id) {
        xdo.Focus(id);
        xdo.ClickAt(id, layout, "lstTechTeams");
        xdo.Key("ctrl+f");
        QThread::msleep(300);
        xdo.Type("tank destr");
        QThread::msleep(300);
        xdo.Key("Return");
        QThread::msleep(300);
        xdo.Key("F1");
        const QString guide = xdo.WaitForNew(QStringLiteral("^Research Assistant Guide$"), {});
        guideShown = !guide.isEmpty();
        if (guideShown) xdo.Focus(guide);
        xdo.Key("ctrl+q");
        typed = true;
    });
    const vra::testing::ProgramRun window = vra::testing::RunProgram(
        app, {QStringLiteral("--game-folder"), game, QStringLiteral("--dump-state-at-exit"), sessionPath},
        windowOptions);
    if (!typed) return 1;
    Check(guideShown, QStringLiteral("F1 opened the guide"));
    if (!window.finished) {
        Fail(QStringLiteral("the window did not close on Ctrl+Q in the guide"));
        return 1;
    }
    const QJsonObject session = ReadJson(sessionPath);
    Check(Text(session, "cmbCategory") == QStringLiteral("Armor"),
          QStringLiteral("the category is Armor (shows \"%1\")").arg(Text(session, "cmbCategory")));
    Check(Text(session, "lstTechs") == QStringLiteral("Tank Destroyer"),
          QStringLiteral("Tank Destroyer is selected (shows \"%1\")").arg(Text(session, "lstTechs")));
    const QJsonObject win = session[QStringLiteral("frmMain")].toObject();
    Check(win[QStringLiteral("width")].toInt() == 837 && win[QStringLiteral("height")].toInt() == 679,
          QStringLiteral("the client area kept its size"));
    return Failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) { return RunUnderXvfb(argc, argv, Session); }
