// Formula files, formula evaluation, harmonies and colour-vision simulation.

#include "ColorBlindness.h"
#include "ColorFormula.h"
#include "DefaultFormulas.h"
#include "MatchingColors.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadDefaultFormulas(benchmark::State& state)
{
    // The formula data is fetched once before timing, so only the parsing is timed.
    const QByteArray data = DefaultFormulaData();
    TColorFormulaList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(list.LoadFromData(data, false));
    // Throughput is reported per byte of formula data.
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_LoadDefaultFormulas);

void BM_SaveDefaultFormulas(benchmark::State& state)
{
    TColorFormulaList list;
    // The list is filled once before timing, so only the writing is measured.
    list.LoadFromData(DefaultFormulaData(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.SaveToData());
}
BENCHMARK(BM_SaveDefaultFormulas);

// A 16-colour formula on the artistic wheel, as the swatches compute it on every paint.
void BM_FormulaColorsArtistic16(benchmark::State& state)
{
    TColorFormulaList list;
    list.LoadFromData(DefaultFormulaData(), false);
    // The formula is found by its title among the default formulas.
    TColorFormula* f = list.Items(list.IndexOfTitle(QStringLiteral("Square 2")));
    double h = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormulaColors(*f, THSB{h, 0.8, 0.9}, true));
        // The hue walks from 0 to 359 in whole degrees and then wraps, so the value after 359 is
        // 0.
        h = h >= 359 ? 0 : h + 1;
    }
}
BENCHMARK(BM_FormulaColorsArtistic16);

void BM_HarmonyArtistic24(benchmark::State& state)
{
    const TColorTransfer transfer;
    double h = 0;
    for (auto _ : state) {
        // The benchmark asks for 24 harmonies at full saturation and brightness, on the artistic
        // wheel, with a default-constructed transfer.
        benchmark::DoNotOptimize(HarmonyColors(24, THSB{h, 1, 1}, true, transfer));
        h = h >= 359 ? 0 : h + 1;
    }
}
BENCHMARK(BM_HarmonyArtistic24);

void BM_SimulateColorVision(benchmark::State& state)
{
    TColor c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SimulateColorVision(c, cvtProt));
        // This loop steps by 0x010305 instead of the 0x010307 used by the conversion benchmarks,
        // and also masks to 24 bits.
        c = (c + 0x010305) & 0xFFFFFF;
    }
}
BENCHMARK(BM_SimulateColorVision);

} // namespace
