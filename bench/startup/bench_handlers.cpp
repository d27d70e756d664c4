// The window's heaviest handlers on the full-size generated game folder,
// offscreen: a category change (filling the list and the tree), a country
// change (filling the team list), and a fastest-team search. Target: under
// 16 ms each (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QFile>
#include <QTemporaryDir>

#include "app/gamefolderlocator.h"
#include "app/settingsstore.h"
#include "game_folder_generator.h"
#include "ui/frmMain.h"
#include "ui/teampanel.h"
#include "ui/techbrowser.h"

namespace {

// Set in main only once the window has loaded the generated folder; every benchmark dereferences
// it, so they all run after that point.
vra::ui::frmMain* window = nullptr;

// The generated folder names its categories TECH_CAT_0..8; the window looks
// them up by the game's own keys. This file gives those keys the same names.
bool AddWindowCategoryNames(const QString& game) {
    static const char* const keys[] = {"TECH_AD_NAME", "TECH_AIRCRAFT_NAME", "TECH_ARMOR_NAME",
                                       "TECH_INDUSTRY_NAME", "TECH_INFANTRY_NAME", "TECH_LD_NAME",
                                       "TECH_NAVAL_NAME", "TECH_ND_NAME", "TECH_SW_NAME"};
    // Written into the game's config folder; on a failed open this returns false and main exits
    // with status 1.
    QFile file(game + QStringLiteral("/config/window_categories.csv"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Nine rows of the form key;Category i; with CR LF ends, one per fixed key.
    for (int i = 0; i < 9; ++i) file.write(QByteArray(keys[i]) + ";Category " + QByteArray::number(i) + ";\r\n");
    return true;
}

void CategoryChange(benchmark::State& state, bool tree) {
    auto* browser = window->techBrowser();
    browser->chkTreeList->setChecked(tree);
    int category = 0;
    for (auto _ : state) {
        // Steps to a different index on each iteration, starting at 1, because setting the index
        // already shown emits no change and would time nothing.
        category = (category + 1) % browser->cmbCategory->count();
        browser->cmbCategory->setCurrentIndex(category);
    }
    // Records the list size after the last change.
    state.counters["techs listed"] = browser->lstTechs->count();
}
BENCHMARK_CAPTURE(CategoryChange, list, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CategoryChange, tree, true)->Unit(benchmark::kMillisecond);

void CountryChange(benchmark::State& state) {
    auto* team = window->teamPanel();
    int country = 0;
    for (auto _ : state) {
        country = (country + 1) % team->cmbCountry->count();
        team->cmbCountry->setCurrentIndex(country);
    }
    state.counters["teams listed"] = team->lstTechTeams->count();
}
BENCHMARK(CountryChange)->Unit(benchmark::kMillisecond);

void FastestTeamSearch(benchmark::State& state) {
    auto* browser = window->techBrowser();
    auto* team = window->teamPanel();
    browser->chkTreeList->setChecked(false);
    browser->cmbCategory->setCurrentIndex(0);
    // Selects the middle technology of category 0 in list mode, so the search has a technology to
    // work on.
    browser->lstTechs->setCurrentRow(browser->lstTechs->count() / 2);
    // The country with the most teams listed.
    int most = 0, best = 0;
    // Tries every country once before timing and keeps the first with the largest team list.
    for (int c = 0; c < team->cmbCountry->count(); ++c) {
        team->cmbCountry->setCurrentIndex(c);
        if (team->lstTechTeams->count() > most) most = team->lstTechTeams->count(), best = c;
    }
    team->cmbCountry->setCurrentIndex(best);
    int rank = 0;
    for (auto _ : state) {
        window->FindFastestTeam(1 + rank);
        // Ranks cycle through 1, 2 and 3.
        rank = (rank + 1) % 3;
    }
    state.counters["teams listed"] = team->lstTechTeams->count();
}
BENCHMARK(FastestTeamSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform, so no display is needed, unless the caller already chose
    // a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // Removed with its contents when main returns.
    QTemporaryDir scratch;
    const QString game = scratch.filePath(QStringLiteral("game"));
    vra::bench::WriteGameFolder(game.toStdString());
    if (!AddWindowCategoryNames(game)) return 1;
    vra::app::SettingsStore store(scratch.filePath(QStringLiteral("settings.ini")));
    vra::ui::frmMain main(store);
    // Leaves the scratch settings unwritten at close and silences information messages, so nothing
    // waits for a user.
    main.SetWritesSettingsOnClose(false);
    main.showInformation = [](const QString&) {};
    vra::app::GameFolderLocator locator;
    if (!main.Form_Load(locator, game)) return 1;
    main.show();
    QApplication::processEvents();
    window = &main;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
