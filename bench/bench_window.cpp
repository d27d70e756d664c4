// The window's heaviest handlers on a full-size game folder: a category change
// (list and tree filled, first technology shown and recalculated), a country
// change (team list refilled, first team shown), a fastest-team search and a
// year typed with the team list filtered by it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

#include "game_folder_generator.h"
#include "platform/game_folder_locator.h"
#include "platform/settings_store.h"
#include "ui/main_window.h"
#include "ui/start_date_panel.h"
#include "ui/team_panel.h"
#include "ui/tech_browser.h"

namespace {

// Owns everything the shared window needs: the temporary folder, the settings store and the
// window. Members are destroyed in reverse order, so the window goes before the store it was
// given, and the folder is removed last.
struct Window {
    QTemporaryDir dir;
    std::unique_ptr<vra::platform::SettingsStore> store;
    std::unique_ptr<vra::ui::frmMain> window;

    Window() {
        const QString game = dir.path() + QStringLiteral("/game");
        // The generated game folder sits inside the temporary folder, so it is removed along with
        // it.
        vra::bench::WriteGameFolder(game.toStdString());
        store = std::make_unique<vra::platform::SettingsStore>(dir.path() + QStringLiteral("/settings.ini"));
        window = std::make_unique<vra::ui::frmMain>(*store);
        // Settings are not written at close, and showInformation is replaced by a handler that
        // ignores the text.
        window->SetWritesSettingsOnClose(false);
        window->showInformation = [](const QString&) {};
        vra::platform::GameFolderLocator locator;
        window->Form_Load(locator, game);
    }
};

// Made after the application object and gone before it.
std::unique_ptr<Window> shared;

Window& Shared() { return *shared; }

void BM_CategoryChange(benchmark::State& state) {
    QComboBox* categories = Shared().window->control<QComboBox>(QStringLiteral("cmbCategory"));
    int next = 0;
    for (auto _ : state) {
        // Each iteration selects the next category, wrapping to 0 after the last. With two or more
        // categories the index changes every time, and setting a different index fires the
        // window's change handler, which is what is timed.
        next = (next + 1) % categories->count();
        categories->setCurrentIndex(next);
    }
    state.counters["techs listed"] = Shared().window->control<QListWidget>(QStringLiteral("lstTechs"))->count();
}
BENCHMARK(BM_CategoryChange)->Unit(benchmark::kMillisecond);

void BM_CategoryChangeTree(benchmark::State& state) {
    auto& w = *Shared().window;
    // The tree view is switched on for this benchmark and off again after it, since the same
    // window serves every benchmark that follows.
    w.control<QCheckBox>(QStringLiteral("chkTreeList"))->setChecked(true);
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % w.control<QComboBox>(QStringLiteral("cmbCategory"))->count();
        w.control<QComboBox>(QStringLiteral("cmbCategory"))->setCurrentIndex(next);
    }
    w.control<QCheckBox>(QStringLiteral("chkTreeList"))->setChecked(false);
}
BENCHMARK(BM_CategoryChangeTree)->Unit(benchmark::kMillisecond);

void BM_CountryChange(benchmark::State& state) {
    auto& w = *Shared().window;
    // Unchecked so that the team list is not filtered by the year while countries change;
    // BM_YearChangeFiltered checks it again.
    w.control<QCheckBox>(QStringLiteral("chkTechTeamDate"))->setChecked(false);
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % w.control<QComboBox>(QStringLiteral("cmbCountry"))->count();
        w.control<QComboBox>(QStringLiteral("cmbCountry"))->setCurrentIndex(next);
    }
    state.counters["teams listed"] = w.control<QListWidget>(QStringLiteral("lstTechTeams"))->count();
}
BENCHMARK(BM_CountryChange)->Unit(benchmark::kMillisecond);

void BM_FastestTeamSearch(benchmark::State& state) {
    auto& w = *Shared().window;
    for (auto _ : state) w.FindFastestTeam(1);
    // The counter is read after the loop, so it gives the team list's length after the last
    // search.
    state.counters["teams ranked"] = w.control<QListWidget>(QStringLiteral("lstTechTeams"))->count();
}
BENCHMARK(BM_FastestTeamSearch)->Unit(benchmark::kMillisecond);

// A year typed with the team list filtered by it: the list is refilled for
// the year and the result recalculated.
void BM_YearChangeFiltered(benchmark::State& state) {
    auto& w = *Shared().window;
    w.control<QCheckBox>(QStringLiteral("chkTechTeamDate"))->setChecked(true);
    QComboBox* year = w.control<QComboBox>(QStringLiteral("cmbYear"));
    const QString years[] = {QStringLiteral("1936"), QStringLiteral("1941")};
    int next = 0;
    for (auto _ : state) {
        // Alternates between the two years so that each setEditText changes the text and the
        // handler runs.
        next = 1 - next;
        year->setEditText(years[next]);
    }
    state.counters["teams listed"] = w.control<QListWidget>(QStringLiteral("lstTechTeams"))->count();
    w.control<QCheckBox>(QStringLiteral("chkTechTeamDate"))->setChecked(false);
}
BENCHMARK(BM_YearChangeFiltered)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Built after QApplication, since widgets need it, and reset before app goes out of scope, so
    // the window never outlives the application.
    shared = std::make_unique<Window>();
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
