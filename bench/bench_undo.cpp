// The undo history's memory: 10,000 edits of a player's (a modifier typed, a
// plan's start date, the schedule's slots, a plan step removed or added with
// the start date's move) on the full-size game folder, and what the history
// holds of them: the heap in use with the history, less the heap in use once
// it is cleared. Target: under 10 MB for the 10,000.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>

#include "game_folder_generator.h"
#include "platform/game_folder_locator.h"
#include "platform/settings_store.h"
#include "research/plan.h"
#include "ui/main_window.h"
#include "ui/menu_commands.h"
#include "ui/modifiers_panel.h"
#include "ui/plan_window.h"
#include "ui/research_session.h"
#include "ui/schedule_window.h"

namespace {

constexpr int kEdits = 10000;
constexpr double kLimitMb = 10.0;

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_HistoryOf10000Edits(benchmark::State& state) {
    // The plan and the schedule are saved (and flushed) at every edit: in
    // memory where the machine has a RAM disk, so that the disk does not set the pace.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/bench-undo-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/bench-undo-XXXXXX"));
    const QString game = dir.path() + QStringLiteral("/game");
    vra::bench::WriteGameFolder(game.toStdString());
    vra::platform::SettingsStore store(dir.path() + QStringLiteral("/settings.ini"));
    vra::ui::frmMain window(store);
    window.SetWritesSettingsOnClose(false);
    window.showInformation = [](const QString&) {};
    vra::platform::GameFolderLocator locator;
    window.Form_Load(locator, game);
    vra::ui::PlanWindow& plan = *window.menuCommands()->planWindow();
    plan.askQuestion = [](const QString&) { return true; };
    vra::ui::ScheduleWindow& schedule = *vra::ui::ScheduleWindowOf(window.session(), store);
    QLineEdit* rocketSite = window.control<QLineEdit>(QStringLiteral("txtRocketSite"));
    for (int i = 0; i < 8; ++i) plan.AddCurrentStep();
    if (plan.plan().steps.empty()) {
        state.SkipWithError("the generated game shows no result to plan");
        return;
    }
    double megabytes = 0;
    for (auto _ : state) {
        window.history().clear();
        for (int i = 0; i < kEdits; ++i) {
            switch (i % 4) {
                case 0:  // typing in a modifier box, finished
                    rocketSite->setText(QString::number(i % 50));
                    window.modifiersPanel()->FinishEdit();
                    break;
                case 1:
                    plan.SetPlanStart(vra::GameDate{1936 + i % 10, 1 + i % 12, 1 + i % 30, i % 24});
                    break;
                case 2:
                    schedule.SetSlots(1 + i % 10);
                    break;
                default:  // a step removed, then one added (the start date moves with it)
                    if (i % 8 == 3) {
                        plan.RemoveStep(0);
                    } else {
                        plan.AddCurrentStep();
                    }
            }
        }
        const size_t with = HeapInUse();
        const int recorded = window.history().count();
        window.history().clear();
        const size_t without = HeapInUse();
        megabytes = with > without ? static_cast<double>(with - without) / 1e6 : 0.0;
        state.counters["edits recorded"] = recorded;
        state.counters["history MB"] = megabytes;
        state.counters["bytes per edit"] = recorded > 0 ? megabytes * 1e6 / recorded : 0.0;
    }
    if (megabytes >= kLimitMb) state.SkipWithError("the history of 10,000 edits takes 10 MB or more");
}
BENCHMARK(BM_HistoryOf10000Edits)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
