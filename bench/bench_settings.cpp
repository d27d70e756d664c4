// Saving the settings store: a store at the size limit (64 MB) made of
// "key=value" lines each followed by a line without "=", and the 100,000
// such pairs (3.2 MB) that once took two minutes to close. Each save writes
// the window's sixteen choices into the file (read again, merged, written
// out in full and flushed to the disk); the start-up's reading of the store
// is not timed. Target: under 2 s at 64 MB.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "platform/saved_choices.h"
#include "platform/settings_store.h"

namespace {

// Line pairs up to the size or the count given, whichever comes first.
QByteArray BrokenStore(qint64 bytes, int pairs) {
    QByteArray content = "[Tool]\n";
    content.reserve(bytes);
    for (int i = 0; i < pairs && content.size() + 64 < bytes; ++i) {
        content += "key" + QByteArray::number(i) + "=value\nno equals sign here\n";
    }
    return content;
}

void SaveChoices(benchmark::State& state, qint64 bytes, int pairs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(BrokenStore(bytes, pairs)) < 0) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    int year = 1936;
    for (auto _ : state) {
        // The start-up's reading is not timed: the close is.
        state.PauseTiming();
        vra::platform::SettingsStore store(path);
        vra::platform::SavedChoices choices = vra::platform::ReadSavedChoices(store);
        choices.Set(vra::platform::Saved::Year,
                    QString::number(++year));  // a changed value, so that the file is written
        state.ResumeTiming();
        if (!vra::platform::WriteSavedChoices(store, choices)) state.SkipWithError("the store was not saved");
    }
    state.counters["MB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
}

void BM_SaveBrokenStoreAtSizeLimit(benchmark::State& state) {
    SaveChoices(state, vra::platform::SettingsStore::kSizeLimit - 1024, INT_MAX);
}
BENCHMARK(BM_SaveBrokenStoreAtSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveBrokenStoreOf100000Pairs(benchmark::State& state) {
    SaveChoices(state, vra::platform::SettingsStore::kSizeLimit, 100000);
}
BENCHMARK(BM_SaveBrokenStoreOf100000Pairs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
