// What the window keeps and tells, under a real X server: enlarged with the
// X server's own resize, the lists take the room and the other controls
// stay; the texts typed into four modifier boxes, the window's size and the
// open Compare window come back at the next start with the same result; a
// year before 1850 says why there is no result; a folder with an empty "db"
// picked with Open Game Folder is refused, the open folder stays and the
// refused one joins no list. Every check reads the state the window wrote
// when it closed (--dump-state-at-exit) or the settings it saved.
//
//   xvfb_window_state APP GAME_FOLDER
//
// Exits 0 when all held, 1 when not, 77 (with a word) without xvfb-run or
// xdotool.

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "support/program_runner.h"
#include "xvfb_tools.h"

using namespace vra::xvfb;

namespace {

const QString kTitle = QStringLiteral("^Valdmark II Research Assistant$");

QRect RectOf(const QJsonObject& dump, const char* control) {
    const QJsonObject c = dump[QLatin1String(control)].toObject();
    return {c[QStringLiteral("x")].toInt(), c[QStringLiteral("y")].toInt(), c[QStringLiteral("width")].toInt(),
            c[QStringLiteral("height")].toInt()};
}

QString Show(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int Member(const QJsonObject& dump, const char* entry, const char* member) {
    return dump[QLatin1String(entry)].toObject()[QLatin1String(member)].toInt();
}

// Runs the window on `game` until `drive` has pressed Ctrl+Q, and gives the
// state it wrote when it closed (empty, with a word, when it did not close).
QJsonObject RunWindow(const QTemporaryDir& home, const QString& app, const QString& game, const char* name,
                      const std::function<void(const Xdotool&, const QString& id)>& drive) {
    const Xdotool xdo;
    const QString dumpPath = home.filePath(QLatin1String(name));
    QFile::remove(dumpPath);
    bool driven = false;
    const vra::testing::ProcessOptions options = DriveMainWindow(xdo, 40000, [&](int, const QString& id) {
        // Without a window manager a window reopened over this one stays on top.
        Run(xdo.Path(), {QStringLiteral("windowraise"), id});
        xdo.Focus(id);
        drive(xdo, id);
        xdo.Focus(id);
        xdo.Key("ctrl+q");
        driven = true;
    });
    const vra::testing::ProgramRun run = vra::testing::RunProgram(
        app, {QStringLiteral("--game-folder"), game, QStringLiteral("--dump-state-at-exit"), dumpPath}, options);
    if (!driven || !run.finished || run.crashed || run.exitCode != 0) {
        Fail(QStringLiteral("the window of %1 did not end normally on Ctrl+Q").arg(QLatin1String(name)));
        return {};
    }
    return ReadJson(dumpPath);
}

void TypeInto(const Xdotool& xdo, const QString& id, const QJsonObject& layout, const char* control, const char* text) {
    xdo.ClickAt(id, layout, control);
    xdo.Key("ctrl+a");
    xdo.Type(text);
}

int Session(const QString& app, const QString& game) {
    QTemporaryDir home;
    const QJsonObject layout = UseHomeAndReadLayout(home, app, game);
    if (layout.isEmpty()) return 1;
    const Xdotool xdo;

    // 1. The four texts typed, the window enlarged, Compare Teams opened.
    const QJsonObject first = RunWindow(home, app, game, "first.json", [&](const Xdotool& x, const QString& id) {
        TypeInto(x, id, layout, "txtResearchModifier", "1.7");
        TypeInto(x, id, layout, "txtBlueprintBonus", "3.5");
        TypeInto(x, id, layout, "txtEarlyResearchPenalty", "0");
        TypeInto(x, id, layout, "txtDifficultyAdjustment", "-0.33");
        Run(x.Path(), {QStringLiteral("windowsize"), QStringLiteral("--sync"), id, QStringLiteral("1100"),
                       QStringLiteral("900")});
        x.Key("ctrl+t");
        const QString compare = x.WaitForNew(QStringLiteral("Compare"), {});
        if (!compare.isEmpty()) {
            Run(x.Path(), {QStringLiteral("windowmove"), QStringLiteral("--sync"), compare, QStringLiteral("420"),
                           QStringLiteral("150")});
        }
        QThread::msleep(300);
    });
    if (first.isEmpty()) return 1;
    const int extraWidth = Member(first, "frmMain", "width") - 837;
    const int extraHeight = Member(first, "frmMain", "height") - 679;
    Check(Member(first, "frmMain", "windowWidth") == 1100 && extraWidth == 263 && extraHeight > 150,
          QStringLiteral("the window took the size the X server gave it (client area %1 x %2)")
              .arg(837 + extraWidth)
              .arg(679 + extraHeight));
    // The lists grew, what lies right of and below them moved, the rest stayed.
    const struct {
        const char* name;
        int dx, dy, dw, dh;
    } moves[] = {
        {"lstTechTeams", 0, 0, 0, extraHeight},
        {"lstTechs", 0, 0, extraWidth, extraHeight},
        {"lstTechResearchMod", extraWidth, 0, 0, extraHeight},
        {"fraModifiers", extraWidth, 0, 0, extraHeight},
        {"imgTechBackground", 0, 0, extraWidth, 0},
        {"timgTechDetail", extraWidth, 0, 0, 0},
        {"chkTreeList", extraWidth, extraHeight, 0, 0},
        {"txtResearchModifier", extraWidth, 0, 0, 0},
        {"cmbYear", 0, 0, 0, 0},
        {"cmdFastestTechTeam", 0, 0, 0, 0},
        {"lblResearchFinished", 0, 0, 0, 0},
        {"lblTechTeam", 0, 0, 0, 0},
    };
    for (const auto& m : moves) {
        const QRect before = RectOf(layout, m.name);
        const QRect expected = before.adjusted(m.dx, m.dy, m.dx + m.dw, m.dy + m.dh);
        Check(RectOf(first, m.name) == expected,
              QStringLiteral("%1 at %2 (is at %3)")
                  .arg(QLatin1String(m.name), Show(expected), Show(RectOf(first, m.name))));
    }
    Check(first.contains(QStringLiteral("frmCompare")), QStringLiteral("the dump names the open Compare window"));
    const QString result = Text(first, "lblResearchFinished");
    Check(result.startsWith(QStringLiteral("Finished on")), QStringLiteral("a result with the typed texts: ") + result);

    // 2. The next start: the same texts, result, size and Compare window.
    const QJsonObject second =
        RunWindow(home, app, game, "second.json", [](const Xdotool&, const QString&) { QThread::msleep(300); });
    if (second.isEmpty()) return 1;
    const struct {
        const char* box;
        const char* text;
    } texts[] = {{"txtResearchModifier", "1.7"},
                 {"txtBlueprintBonus", "3.5"},
                 {"txtEarlyResearchPenalty", "0"},
                 {"txtDifficultyAdjustment", "-0.33"}};
    for (const auto& t : texts) {
        Check(Text(first, t.box) == QLatin1String(t.text) && Text(second, t.box) == QLatin1String(t.text),
              QStringLiteral("%1 typed and kept as \"%2\" (was \"%3\", came back as \"%4\")")
                  .arg(QLatin1String(t.box), QLatin1String(t.text), Text(first, t.box), Text(second, t.box)));
    }
    Check(Text(second, "lblResearchFinished") == result,
          QStringLiteral("the same result at the next start: ") + Text(second, "lblResearchFinished"));
    Check(Member(second, "frmMain", "width") == 837 + extraWidth &&
              Member(second, "frmMain", "height") == 679 + extraHeight,
          QStringLiteral("the window came back at its size"));
    const QJsonObject compareBefore = first[QStringLiteral("frmCompare")].toObject();
    const QJsonObject compareAfter = second[QStringLiteral("frmCompare")].toObject();
    Check(compareBefore[QStringLiteral("x")].toInt() == 420 && compareBefore[QStringLiteral("y")].toInt() == 150 &&
              compareAfter == compareBefore,
          QStringLiteral("Compare Teams opened again where it was left (at %1,%2)")
              .arg(compareAfter[QStringLiteral("x")].toInt())
              .arg(compareAfter[QStringLiteral("y")].toInt()));

    // 3. The year 1849, then a folder with an empty db/ picked with Open Game Folder.
    const QString empty = home.filePath(QStringLiteral("Valdmark empty"));
    QDir().mkpath(empty + QStringLiteral("/db"));
    bool told = false;
    const QJsonObject third = RunWindow(home, app, game, "third.json", [&](const Xdotool& x, const QString& id) {
        TypeInto(x, id, second, "cmbYear", "1849");
        QThread::msleep(300);
        x.Key("ctrl+o");
        const QString picker = x.WaitForNew(QStringLiteral("Select the Valdmark II folder"), {});
        if (picker.isEmpty()) return;
        QThread::msleep(300);
        x.Type(empty.toUtf8().constData());
        // The first Return may only take the completer's proposal.
        for (int i = 0; i < 3 && x.Visible(QStringLiteral("Select the Valdmark II folder")).contains(picker); ++i) {
            QThread::msleep(300);
            x.Key("Return");
        }
        // The refusal, a message box over the window.
        const QString box = x.WaitForNew(kTitle, {id});
        told = !box.isEmpty();
        if (told) x.Focus(box);
        x.Key("Return");
        for (int i = 0; i < 20 && x.Visible(kTitle).contains(box); ++i) QThread::msleep(100);
    });
    if (third.isEmpty()) return 1;
    Check(told, QStringLiteral("the refused folder was told in a message box"));
    const QJsonObject folderField = third[QStringLiteral("sbGameFolder")].toObject();
    Check(folderField[QStringLiteral("text")].toString() == QDir(game).dirName(),
          QStringLiteral("the open folder stayed: ") + folderField[QStringLiteral("text")].toString());
    const QSettings saved(home.filePath(QStringLiteral("config/valdmark2-research-assistant/settings.ini")),
                          QSettings::IniFormat);
    const QString recent =
        saved.value(QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/RecentFolders")).toString();
    Check(!recent.contains(QStringLiteral("Valdmark empty")),
          QStringLiteral("the refused folder is not among the recent folders (\"%1\")").arg(recent));
    const QJsonObject reason = third[QStringLiteral("lblNoResultReason")].toObject();
    Check(reason[QStringLiteral("visible")].toBool() &&
              reason[QStringLiteral("text")].toString() == QStringLiteral("The start year must be 1850 or later."),
          QStringLiteral("the year 1849 (the box shows \"%1\") is told: \"%2\"")
              .arg(Text(third, "cmbYear"), reason[QStringLiteral("text")].toString()));
    Check(Text(third, "lblResearchFinished").isEmpty(), QStringLiteral("the result label is empty"));
    Check(third[QStringLiteral("frmMain")].toObject()[QStringLiteral("statusText")].toString() ==
              QStringLiteral("The start year must be 1850 or later."),
          QStringLiteral("the status bar says it too"));
    return Failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) { return RunUnderXvfb(argc, argv, Session); }
