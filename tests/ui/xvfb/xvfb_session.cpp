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
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "support/program_runner.h"

using vra::platform::Saved;
using vra::testing::StoreKey;

namespace {

constexpr int kSkipped = 77;
int failures = 0;

void Fail(const QString& what) {
    std::printf("FAIL: %s\n", qPrintable(what));
    ++failures;
}

void Check(bool ok, const QString& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", qPrintable(what));
    if (!ok) ++failures;
}

// Runs a program to its end; false (with a word) when it fails or hangs.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr, int timeoutMs = 30000) {
    vra::testing::ProcessOptions options;
    options.timeoutMs = timeoutMs;
    const vra::testing::ProgramRun p = vra::testing::RunProgram(program, arguments, options);
    if (!p.finished) {
        Fail(QStringLiteral("%1 %2 did not finish").arg(program, arguments.join(QLatin1Char(' '))));
        return false;
    }
    if (output) *output = p.standardOutput;
    if (p.crashed || p.exitCode != 0) {
        Fail(QStringLiteral("%1 %2 failed: %3")
                 .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.standardError)));
        return false;
    }
    return true;
}

QJsonObject ReadJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QString Text(const QJsonObject& dump, const char* control) {
    return dump[QLatin1String(control)].toObject()[QStringLiteral("text")].toString();
}

// The point inside a control, in window coordinates, a third of the way in.
QStringList PointOf(const QJsonObject& layout, const char* control) {
    const QJsonObject c = layout[QLatin1String(control)].toObject();
    const QJsonObject w = layout[QStringLiteral("frmMain")].toObject();
    const int x =
        w[QStringLiteral("clientX")].toInt() + c[QStringLiteral("x")].toInt() + c[QStringLiteral("width")].toInt() / 3;
    const int y =
        w[QStringLiteral("clientY")].toInt() + c[QStringLiteral("y")].toInt() + c[QStringLiteral("height")].toInt() / 2;
    return {QString::number(x), QString::number(y)};
}

// Inside the X server that xvfb-run started.
int Session(const QString& app, const QString& game) {
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));

    // Where the controls lie, as this X server lays the window out.
    const QString layoutPath = home.filePath(QStringLiteral("layout.json"));
    if (!Run(app, {QStringLiteral("--game-folder"), game, QStringLiteral("--dump-state"), layoutPath}, nullptr,
             60000)) {
        return 1;
    }
    const QJsonObject layout = ReadJson(layoutPath);
    if (!layout.contains(QStringLiteral("cmbYear"))) {
        Fail(QStringLiteral("no state dump"));
        return 1;
    }

    const QString sessionPath = home.filePath(QStringLiteral("session.json"));
    // The window runs while the session types into it; it ends on Ctrl+Q.
    bool typed = false;
    vra::testing::ProcessOptions windowOptions;
    windowOptions.forwardOutput = true;
    windowOptions.timeoutMs = 30000;
    windowOptions.whenStarted = [&](int pid) {
        QByteArray found;
        if (!Run(xdotool,
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^Valdmark II Research Assistant$")},
                 &found)) {
            ::kill(pid, SIGKILL);
            return;
        }
        const QString id = QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
        auto clickAt = [&](const char* control) {
            Run(xdotool,
                QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("--sync")} +
                    PointOf(layout, control) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
        };
        auto key = [&](const char* keys) {
            Run(xdotool, {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), QLatin1String(keys)});
        };
        auto type = [&](const char* text) {
            Run(xdotool, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--"),
                          QLatin1String(text)});
        };

        // No window manager: the window is given the focus as one would on a click.
        Run(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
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
    };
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
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--inside")) return Session(args[2], args[3]);
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: xvfb_session APP GAME_FOLDER\n");
        return 2;
    }
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xauth")).isEmpty()) {
        std::printf("skipped: needs xvfb-run, xauth and xdotool (Debian packages xvfb, xauth, xdotool)\n");
        return kSkipped;
    }
    vra::testing::ProcessOptions options;
    options.forwardOutput = true;
    options.timeoutMs = 170000;
    const vra::testing::ProgramRun server = vra::testing::RunProgram(
        xvfbRun,
        {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24 -nolisten tcp"),
         QCoreApplication::applicationFilePath(), QStringLiteral("--inside"), args[1], args[2]},
        options);
    if (!server.finished) {
        std::printf("FAIL: the session under Xvfb did not end\n");
        return 1;
    }
    return server.crashed ? 1 : server.exitCode;
}
