/*
 * Helpers shared by the window tests that run under Xvfb. They keep one failure count, run child
 * programs with time limits, read JSON state dumps, turn a dumped control rectangle into a click
 * point, and drive X windows through xdotool. A test's main hands its session to RunUnderXvfb,
 * which re-runs the same executable under xvfb-run with --inside; the session executes only in
 * that inner run. A session calls UseHomeAndReadLayout first, because the environment it sets is
 * inherited by every later child and its layout supplies the click points.
 */
#include "xvfb_tools.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

#include "support/program_runner.h"

namespace vra::xvfb {

namespace {
// The one counter that Fail, Check and Failures share; it only grows, so one failed step anywhere
// makes the session return 1.
int failures = 0;
}

void Fail(const QString& what) {
    std::printf("FAIL: %s\n", qPrintable(what));
    // Flushed at once so the line is out before the next child program writes to the same
    // terminal.
    std::fflush(stdout);
    ++failures;
}

void Check(bool ok, const QString& what) {
    // A line is printed whether or not the check holds; only a false one is counted.
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", qPrintable(what));
    std::fflush(stdout);
    if (!ok) ++failures;
}

int Failures() { return failures; }

bool Run(const QString& program, const QStringList& arguments, QByteArray* output, int timeoutMs) {
    vra::testing::ProcessOptions options;
    options.timeoutMs = timeoutMs;
    const vra::testing::ProgramRun p = vra::testing::RunProgram(program, arguments, options);
    // A run that did not finish within timeoutMs is a failure, and output is left untouched.
    if (!p.finished) {
        Fail(QStringLiteral("%1 %2 did not finish").arg(program, arguments.join(QLatin1Char(' '))));
        return false;
    }
    // Standard output is handed back before the status is judged, so a caller still gets it from a
    // run that exited non-zero.
    if (output) *output = p.standardOutput;
    if (p.crashed || p.exitCode != 0) {
        Fail(QStringLiteral("%1 %2 failed: %3")
                 .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.standardError)));
        return false;
    }
    return true;
}

// Gives an empty object when the file cannot be opened, is not JSON, or does not hold an object at
// the top.
QJsonObject ReadJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonObject UseHomeAndReadLayout(const QTemporaryDir& home, const QString& app, const QString& game) {
    // These environment changes last for the rest of this process, so every program started later
    // in the session, the driven window included, uses this home and this X server.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    const QString layoutPath = home.filePath(QStringLiteral("layout.json"));
    // A one-shot run with --dump-state writes the layout to layoutPath and exits; it is given up
    // to 60 s.
    if (!Run(app, {QStringLiteral("--game-folder"), game, QStringLiteral("--dump-state"), layoutPath}, nullptr,
             60000)) {
        return {};
    }
    const QJsonObject layout = ReadJson(layoutPath);
    // A dump without cmbYear is treated as no dump at all.
    if (!layout.contains(QStringLiteral("cmbYear"))) {
        Fail(QStringLiteral("no state dump"));
        return {};
    }
    return layout;
}

QString Text(const QJsonObject& dump, const char* control) {
    // A missing control or a missing text field gives an empty string.
    return dump[QLatin1String(control)].toObject()[QStringLiteral("text")].toString();
}

QStringList PointOf(const QJsonObject& layout, const char* control) {
    const QJsonObject c = layout[QLatin1String(control)].toObject();
    const QJsonObject w = layout[QStringLiteral("frmMain")].toObject();
    // Example: clientX 100, x 20 and width 90 give 100 + 20 + 30 = 150; clientY 50, y 10 and
    // height 20 give 50 + 10 + 10 = 70, so the point is a third of the way across and halfway
    // down.
    const int x =
        w[QStringLiteral("clientX")].toInt() + c[QStringLiteral("x")].toInt() + c[QStringLiteral("width")].toInt() / 3;
    const int y =
        w[QStringLiteral("clientY")].toInt() + c[QStringLiteral("y")].toInt() + c[QStringLiteral("height")].toInt() / 2;
    return {QString::number(x), QString::number(y)};
}

// Empty when xdotool is not on PATH; RunUnderXvfb starts no session in that case.
Xdotool::Xdotool() : path_(QStandardPaths::findExecutable(QStringLiteral("xdotool"))) {}

QStringList Xdotool::Visible(const QString& name) const {
    vra::testing::ProcessOptions options;
    options.timeoutMs = 10000;
    // Finding none is no failure here.
    const vra::testing::ProgramRun p = vra::testing::RunProgram(
        path_, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name}, options);
    // One window id per output line, with empty lines dropped, so no match gives an empty list.
    return QString::fromLatin1(p.standardOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

vra::testing::ProcessOptions DriveMainWindow(const Xdotool& xdo, int timeoutMs,
                                             std::function<void(int pid, const QString& window)> drive) {
    vra::testing::ProcessOptions options;
    options.forwardOutput = true;
    options.timeoutMs = timeoutMs;
    // The callback holds xdo by reference, so the Xdotool must outlive the program run that uses
    // these options.
    options.whenStarted = [&xdo, drive = std::move(drive)](int pid) {
        const QString id = xdo.WaitForNew(QStringLiteral("^Valdmark II Research Assistant$"), {});
        // When the main window never shows, the run is killed at once instead of waiting out
        // timeoutMs, and drive is skipped.
        if (id.isEmpty()) {
            Fail(QStringLiteral("the main window did not show"));
            ::kill(pid, SIGKILL);
            return;
        }
        drive(pid, id);
    };
    return options;
}

QString Xdotool::WaitForNew(const QString& name, const QStringList& known) const {
    // Each poll runs xdotool under its own 10 s limit, so the whole wait can overrun 30 s by one
    // such run.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        for (const QString& id : Visible(name)) {
            // known lets a caller skip windows it has already seen with the same title, such as a
            // second dialog of one name.
            if (!known.contains(id)) return id;
        }
        QThread::msleep(100);
    }
    Fail(QStringLiteral("no new window named \"%1\" appeared").arg(name));
    return QString();
}

// The result of Run is not checked here; a failed focus is only counted.
void Xdotool::Focus(const QString& id) const {
    // No window manager: the window is given the focus as one would on a click.
    Run(path_, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
}

void Xdotool::ClickAt(const QString& id, const QJsonObject& layout, const char* control) const {
    // One xdotool call chains mousemove, which waits with --sync until the pointer is there, and a
    // left click at the PointOf point.
    Run(path_, QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("--sync")} +
                   PointOf(layout, control) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
}

void Xdotool::Key(const char* keys) const {
    Run(path_, {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), QLatin1String(keys)});
}

// The -- ends xdotool's options, so text starting with a dash, such as -0.33, is typed rather than
// parsed as an option.
void Xdotool::Type(const char* text) const {
    Run(path_, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--"),
                QLatin1String(text)});
}

int RunUnderXvfb(int argc, char* argv[], const std::function<int(const QString&, const QString&)>& session) {
    // The application object must exist before arguments() and applicationFilePath() are used.
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Inner mode: xvfb-run started this executable with --inside APP GAME, so the session runs on
    // the virtual display.
    if (args.size() == 4 && args[1] == QStringLiteral("--inside")) return session(args[2], args[3]);
    // Outer mode needs exactly APP and GAME_FOLDER; anything else is a usage error with status 2.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s APP GAME_FOLDER\n", qPrintable(args.value(0)));
        return 2;
    }
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    // A missing tool is reported as a skip with status kSkipped, not as a failure.
    if (xvfbRun.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xauth")).isEmpty()) {
        std::printf("skipped: needs xvfb-run, xauth and xdotool (Debian packages xvfb, xauth, xdotool)\n");
        return kSkipped;
    }
    vra::testing::ProcessOptions options;
    options.forwardOutput = true;
    options.timeoutMs = 170000;
    // -a lets xvfb-run pick a free display number; the whole inner session, all its windows
    // included, gets 170 s.
    const vra::testing::ProgramRun server = vra::testing::RunProgram(
        xvfbRun,
        // -noreset: the server stays up between one program's windows closing
        // and the next one's opening (a reset refuses connections meanwhile).
        {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24 -nolisten tcp -noreset"),
         QCoreApplication::applicationFilePath(), QStringLiteral("--inside"), args[1], args[2]},
        options);
    if (!server.finished) {
        std::printf("FAIL: the session under Xvfb did not end\n");
        return 1;
    }
    // A crash counts as 1; otherwise the status xvfb-run ended with is passed on.
    return server.crashed ? 1 : server.exitCode;
}

}  // namespace vra::xvfb
