// Undo in the Plan window under a real X server: the worked example is added
// to the plan twice (Ctrl+P, the second time said yes to), the Plan window
// opened (Ctrl+Shift+P), the selected step removed with Delete, and Ctrl+Z
// pressed there with the focus on the plan's list; after Ctrl+Q in the main
// window the saved plan holds both steps again.
//
//   xvfb_undo APP GAME_FOLDER
//
// Exits 0 when the step came back, 1 when not, and 77 (with a word) when
// xvfb-run or xdotool is not installed.
#include <signal.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "support/program_runner.h"
#include "xvfb_tools.h"

using namespace vra::xvfb;

namespace {

const QString kKey = QStringLiteral("Software/Korvenne/Valdmark 2/Research Assistant/");

// The steps of the plan as saved ("v2|start|step;step"), 0 when none.
int SavedSteps(const QString& settingsPath) {
    const QString plan = QSettings(settingsPath, QSettings::IniFormat).value(kKey + QStringLiteral("Plan")).toString();
    const qsizetype bar = plan.lastIndexOf(QLatin1Char('|'));
    if (plan.isEmpty() || bar < 0) return 0;
    return static_cast<int>(plan.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).size());
}

// Waits up to about 10 s for the saved plan to hold that many steps.
bool WaitForSteps(const QString& settingsPath, int steps) {
    for (int i = 0; i < 100; ++i) {
        if (SavedSteps(settingsPath) == steps) return true;
        QThread::msleep(100);
    }
    return false;
}

int Session(const QString& app, const QString& game) {
    QTemporaryDir home;
    const Xdotool xdo;
    if (UseHomeAndReadLayout(home, app, game).isEmpty()) return 1;
    const QString settings = home.filePath(QStringLiteral("config/valdmark2-research-assistant/settings.ini"));
    {
        // The worked example: GER, team 101, Field Gun (5030), 1 January 1938.
        QSettings store(settings, QSettings::IniFormat);
        for (const auto& [name, value] :
             {std::pair{"Country", "GER"}, std::pair{"TechTeam", "101"}, std::pair{"Category", "4"},
              std::pair{"Tech", "5030"}, std::pair{"Year", "1938"}})
            store.setValue(kKey + QLatin1String(name), QLatin1String(value));
    }

    bool typed = false;
    int stepsAfterDelete = -1;
    const vra::testing::ProcessOptions options = DriveMainWindow(xdo, 60000, [&](int pid, const QString& main) {
        xdo.Focus(main);
        xdo.Key("ctrl+p");
        if (!WaitForSteps(settings, 1)) Fail(QStringLiteral("the first Add to Plan saved no step"));
        xdo.Key("ctrl+p");  // the same technology again: the window asks first
        const QString question = xdo.WaitForNew(QStringLiteral("^Research Plan$"), {});
        if (!question.isEmpty()) xdo.Key("alt+y");
        if (!WaitForSteps(settings, 2)) Fail(QStringLiteral("the second Add to Plan saved no second step"));
        xdo.Focus(main);
        xdo.Key("ctrl+shift+p");
        const QString plan = xdo.WaitForNew(QStringLiteral("^Research Plan$"), {question});
        if (plan.isEmpty()) {
            Fail(QStringLiteral("the Plan window did not open"));
            ::kill(pid, SIGKILL);
            return;
        }
        xdo.Focus(plan);
        QThread::msleep(300);
        xdo.Key("Delete");  // the focus is on the plan's list, its last step selected
        stepsAfterDelete = WaitForSteps(settings, 1) ? 1 : SavedSteps(settings);
        xdo.Key("ctrl+z");
        WaitForSteps(settings, 2);
        xdo.Focus(main);
        QThread::msleep(300);
        xdo.Key("ctrl+q");
        typed = true;
    });
    const vra::testing::ProgramRun window =
        vra::testing::RunProgram(app, {QStringLiteral("--game-folder"), game}, options);
    if (!typed) return 1;
    Check(window.finished && !window.crashed && window.exitCode == 0, QStringLiteral("the window ended normally"));
    Check(stepsAfterDelete == 1,
          QStringLiteral("Delete in the Plan window removed a step (%1 saved)").arg(stepsAfterDelete));
    const int steps = SavedSteps(settings);
    Check(steps == 2, QStringLiteral("Ctrl+Z in the Plan window brought the step back (%1 saved)").arg(steps));
    return Failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) { return RunUnderXvfb(argc, argv, Session); }
