// The window's heaviest handlers on a full-size game folder: a category change
// (list and tree filled, first technology shown and recalculated), a country
// change (team list refilled, first team shown) and a fastest-team search.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

#include "game_folder_generator.h"
#include "platform/gamefolderlocator.h"
#include "platform/settingsstore.h"
#include "ui/frmMain.h"
#include "ui/teampanel.h"
#include "ui/techbrowser.h"

namespace {

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<vra::platform::SettingsStore> store;
    std::unique_ptr<vra::ui::frmMain> window;

    Window() {
        const QString game = dir.path() + QStringLiteral("/game");
        vra::bench::WriteGameFolder(game.toStdString());
        store = std::make_unique<vra::platform::SettingsStore>(dir.path() + QStringLiteral("/settings.ini"));
        window = std::make_unique<vra::ui::frmMain>(*store);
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
    QComboBox* categories = Shared().window->techBrowser()->cmbCategory;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % categories->count();
        categories->setCurrentIndex(next);
    }
    state.counters["techs listed"] = Shared().window->techBrowser()->lstTechs->count();
}
BENCHMARK(BM_CategoryChange)->Unit(benchmark::kMillisecond);

void BM_CategoryChangeTree(benchmark::State& state) {
    auto* browser = Shared().window->techBrowser();
    browser->chkTreeList->setChecked(true);
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % browser->cmbCategory->count();
        browser->cmbCategory->setCurrentIndex(next);
    }
    browser->chkTreeList->setChecked(false);
}
BENCHMARK(BM_CategoryChangeTree)->Unit(benchmark::kMillisecond);

void BM_CountryChange(benchmark::State& state) {
    auto* team = Shared().window->teamPanel();
    team->chkTechTeamDate->setChecked(false);
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % team->cmbCountry->count();
        team->cmbCountry->setCurrentIndex(next);
    }
    state.counters["teams listed"] = team->lstTechTeams->count();
}
BENCHMARK(BM_CountryChange)->Unit(benchmark::kMillisecond);

void BM_FastestTeamSearch(benchmark::State& state) {
    auto& w = *Shared().window;
    for (auto _ : state) w.FindFastestTeam(1);
    state.counters["teams ranked"] = w.teamPanel()->lstTechTeams->count();
}
BENCHMARK(BM_FastestTeamSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    shared = std::make_unique<Window>();
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
