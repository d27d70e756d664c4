// The window under a real X server: started in Xvfb, clicked and typed into
// with real X input events (xdotool), closed with Ctrl+Q, and checked through
// the state it writes when it closes (--dump-state-at-exit) and the settings
// it saves. This covers the whole road of a key from the X server to the key
// filters, which tests that send Qt events never take.
//
//   xvfb_session APP GAME_FOLDER
//
// Exits 0 when the window showed what was typed, 1 when not, and 77 (with a
// word on standard output) when xvfb-run or xdotool is not installed.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "support/program_runner.h"
#include "xvfb_tools.h"

using namespace vra::xvfb;

using vra::platform::Saved;
using vra::testing::StoreKey;

namespace {

// Inside the X server that xvfb-run started.
int Session(const QString& app, const QString& game) {
    QTemporaryDir home;
    const Xdotool xdo;
    // Where the controls lie, as this X server lays the window out.
    const QJsonObject layout = UseHomeAndReadLayout(home, app, game);
    if (layout.isEmpty()) return 1;

    const QString sessionPath = home.filePath(QStringLiteral("session.json"));
    // The window runs while the session types into it; it ends on Ctrl+Q.
    bool typed = false;
    const vra::testing::ProcessOptions windowOptions = DriveMainWindow(xdo, 30000, [&](int, const QString& id) {
        auto clickAt = [&](const char* control) { xdo.ClickAt(id, layout, control); };
        auto key = [&](const char* keys) { xdo.Key(keys); };
        auto type = [&](const char* text) { xdo.Type(text); };
        xdo.Focus(id);
        clickAt("cmbYear");
        key("ctrl+a");
        type("19x3.9");
        clickAt("txtRocketSite");
        key("ctrl+a");
        type("2");
        key("alt+period");
        type("5");
        clickAt("txtBlueprintBonus");
        key("ctrl+a");
        type("1.");
        key("alt+period");
        type("-5");
        key("ctrl+q");
        typed = true;
    });
    const vra::testing::ProgramRun window = vra::testing::RunProgram(
        app, {QStringLiteral("--game-folder"), game, QStringLiteral("--dump-state-at-exit"), sessionPath},
        windowOptions);
    if (!typed) return 1;
    if (!window.finished) {
        Fail(QStringLiteral("the window did not close on Ctrl+Q"));
        return 1;
    }
    Check(!window.crashed && window.exitCode == 0, QStringLiteral("the window ended normally"));
    const QJsonObject session = ReadJson(sessionPath);
    Check(!session.isEmpty(), QStringLiteral("state written when the window closed"));
    Check(Text(session, "cmbYear") == QStringLiteral("1939"),
          QStringLiteral("year box shows 1939 after typing 19x3.9 (shows \"%1\")").arg(Text(session, "cmbYear")));
    Check(Text(session, "txtRocketSite") == QStringLiteral("25"),
          QStringLiteral("rocket site box shows 25 after 2, Alt+., 5 (shows \"%1\")")
              .arg(Text(session, "txtRocketSite")));
    Check(Text(session, "txtBlueprintBonus") == QStringLiteral("1.5"),
          QStringLiteral("blueprint bonus shows 1.5 after 1., Alt+., -5 (shows \"%1\")")
              .arg(Text(session, "txtBlueprintBonus")));
    const QJsonObject win = session[QStringLiteral("frmMain")].toObject();
    Check(win[QStringLiteral("width")].toInt() == 837 && win[QStringLiteral("height")].toInt() == 679,
          QStringLiteral("client area 837 x 679"));
    Check(win[QStringLiteral("clientY")].toInt() > 0 &&
              win[QStringLiteral("windowHeight")].toInt() > win[QStringLiteral("clientY")].toInt() + 679,
          QStringLiteral("client area between menu bar and status bar"));
    const QSettings saved(home.filePath(QStringLiteral("config/valdmark2-research-assistant/settings.ini")),
                          QSettings::IniFormat);
    Check(saved.value(StoreKey(Saved::Year)).toString() == QStringLiteral("1939"),
          QStringLiteral("settings saved as usual"));
    return Failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) { return RunUnderXvfb(argc, argv, Session); }
