// Painting costs of the colour views at their main-window sizes.

#include "ColorSelector.h"
#include "ColorSwatches.h"
#include "ColorWheel.h"
#include "SwatchPalette.h"

#include "BenchApplication.h"
#include "PaintLoop.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The first build for a size also computes the angle of every disc pixel.
void BM_WheelImageFirstBuild(benchmark::State& state)
{
    EnsureApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto wheel = std::make_unique<TColorWheel>();
        wheel->resize(225, 225);
        state.ResumeTiming();
        wheel->RebuildImage();
    }
}
BENCHMARK(BM_WheelImageFirstBuild)->Unit(benchmark::kMillisecond);

// Later rebuilds (brightness, mode, angle, direction changes) reuse the angles.
void BM_WheelImageRebuild(benchmark::State& state)
{
    EnsureApplication();
    TColorWheel wheel;
    wheel.resize(225, 225);
    wheel.RebuildImage();
    int i = 0;
    for (auto _ : state) {
        wheel.SetBrightness(0.5 + (i++ % 2) * 0.25);
        wheel.RebuildImage();
    }
}
BENCHMARK(BM_WheelImageRebuild)->Unit(benchmark::kMillisecond);

// A brightness change: the disc is rebuilt and everything repainted.
void BM_WheelFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TColorWheel wheel;
    wheel.resize(225, 225);
    wheel.SetSaturation(0.6);
    PaintLoop(state, wheel, [&](int i) { wheel.SetBrightness(0.5 + (i % 2) * 0.25); });
}
BENCHMARK(BM_WheelFullPaint)->Unit(benchmark::kMillisecond);

// A drag step: hue and saturation from the pointer, markers over the cached disc.
void BM_WheelDragRepaint(benchmark::State& state)
{
    EnsureApplication();
    TColorWheel wheel;
    wheel.resize(225, 225);
    wheel.RebuildImage();
    PaintLoop(state, wheel, [&](int i) { wheel.SetFromPoint(40 + i % 150, 60 + (i * 7) % 120); });
}
BENCHMARK(BM_WheelDragRepaint)->Unit(benchmark::kMillisecond);

// A new base colour: the gradient is rebuilt and repainted.
void BM_SelectorFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TColorSelector selector;
    selector.resize(31, 235);
    selector.SetGradientType(gtHSB_S);
    PaintLoop(state, selector, [&](int i) { selector.SetColorHSB(i % 360, 0.7, 0.9); });
}
BENCHMARK(BM_SelectorFullPaint)->Unit(benchmark::kMillisecond);

void BM_SwatchesFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TColorSwatches swatches;
    swatches.resize(225, 225);
    swatches.SetSwatchCount(12);
    swatches.SetOutline(true);
    swatches.SetTransferMode(true);
    PaintLoop(state, swatches, [&](int i) { swatches.SetHSB(i % 360, 0.8, 0.9); });
}
BENCHMARK(BM_SwatchesFullPaint)->Unit(benchmark::kMillisecond);

void BM_PaletteFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TSwatchPalette palette;
    palette.resize(566, 30);
    palette.SetSpaceWidth(8);
    palette.SetMaxSwatches(16);
    for (int i = 0; i < 16; ++i)
        palette.AddColor(RGB(i * 15, 255 - i * 15, 128));
    palette.SetSelectedSwatch(3);
    PaintLoop(state, palette);
}
BENCHMARK(BM_PaletteFullPaint)->Unit(benchmark::kMillisecond);

} // namespace
