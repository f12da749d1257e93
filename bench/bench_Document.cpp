// Reading and writing the document files at their real sizes: a full palette and a full
// undo history of 200 snapshots of 16 colours.

#include "ColorHistory.h"
#include "SchemeFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

std::vector<TColor> Palette16(int seed)
{
    std::vector<TColor> colors;
    for (int i = 0; i < 16; ++i)
        colors.push_back(RGB(seed + i * 13, seed * 7 + i, 255 - i * 11));
    return colors;
}

void BM_SchemeRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("p.tsc"));
    // The file is written once before timing, so only the reading is measured.
    WriteScheme(name, Palette16(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadScheme(name));
}
BENCHMARK(BM_SchemeRead);

void BM_HistoryFullRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("History.chf"));
    TColorHistory history;
    // The undo steps are set to 200 before any entries are added, matching the 200 snapshots built
    // below.
    history.SetUndoSteps(200);
    for (int s = 0; s < 200; ++s) {
        TRichColorList* entry = history.NewEntry();
        for (TColor c : Palette16(s))
            entry->AddColor(c);
    }
    for (auto _ : state) {
        // Each iteration both saves and loads the whole history, so the time covers both
        // directions.
        history.SaveToFile(name);
        benchmark::DoNotOptimize(history.LoadFromFile(name));
    }
}
BENCHMARK(BM_HistoryFullRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
