/*
 * Times the colour conversions one call at a time: RGB to HSB and back, RGB to HSL ranges,
 * variation colours, and hex text parsed back to a colour. Each loop steps its input so that
 * successive calls see different values.
 */
#include "ColorText.h"
#include "HSLUtils.h"
#include "Variation.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ColorToHSB(benchmark::State& state)
{
    TColor c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColorToHSB(c));
        // Adding 0x010307 and masking to 24 bits walks through varied red, green and blue values.
        // For example, 0xFFFFFF + 0x010307 = 0x1010306, which masks to 0x010306.
        c = (c + 0x010307) & 0xFFFFFF;
    }
}
BENCHMARK(BM_ColorToHSB);

void BM_HSBToColor(benchmark::State& state)
{
    double h = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HSBToColor(h, 0.7, 0.9));
        h = h >= 359 ? 0 : h + 0.37;
    }
}
BENCHMARK(BM_HSBToColor);

void BM_ColorToHSLRange(benchmark::State& state)
{
    TColor c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColorToHSLRange(c));
        c = (c + 0x010307) & 0xFFFFFF;
    }
}
BENCHMARK(BM_ColorToHSLRange);

void BM_VariationColor(benchmark::State& state)
{
    TColor c = 0;
    int kind = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VariationColor(c, static_cast<TVariationType>(kind), 0.3));
        c = (c + 0x010307) & 0xFFFFFF;
        kind = (kind + 1) % VariationTypeCount;
    }
}
BENCHMARK(BM_VariationColor);

void BM_HexRoundTrip(benchmark::State& state)
{
    TColor c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HexToColor(HexValueText(c, true), 0));
        c = (c + 0x010307) & 0xFFFFFF;
    }
}
BENCHMARK(BM_HexRoundTrip);

} // namespace
