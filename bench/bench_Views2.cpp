// Painting costs of the variations grid, test patterns, web-safe picker, blend grid and
// colour buttons at their page sizes.

#include "AdvSwatchGrid.h"
#include "Blend.h"
#include "ColorPck.h"
#include "ColorSwatchButton.h"
#include "ColorVariations.h"
#include "SwatchGrid.h"
#include "TestPattern.h"

#include "BenchApplication.h"
#include "PaintLoop.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The Variations page: 16 palette colours x 16 steps, outlined, a row selected; each
// iteration changes the kind, so every cell is computed anew.
void BM_VariationsFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TColorVariations v;
    v.resize(550, 325);
    v.SetOutline(true);
    v.SetMaxSwatches(16);
    v.SetSteps(16);
    for (int i = 0; i < 16; ++i)
        v.AddColor(RGB(i * 15, 200 - i * 10, 60 + i * 5));
    PaintLoop(state, v, [&](int i) { v.SetVariationType(static_cast<TVariationType>(i % VariationTypeCount)); });
}
BENCHMARK(BM_VariationsFullPaint)->Unit(benchmark::kMillisecond);

// One test pattern of the page, cycling through the layouts (each rebuilds its regions).
void BM_TestPatternFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TTestPattern t;
    t.resize(270, 170);
    t.SetBorder(true);
    t.SetRegionOutline(true);
    PaintLoop(state, t, [&](int i) { t.SetTestPattern(1 + i % TTestPattern::LayoutCount); });
}
BENCHMARK(BM_TestPatternFullPaint)->Unit(benchmark::kMillisecond);

void BM_WebSafePickerFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TColorPicker p;
    p.SetColumns(6);
    p.SetRows(1);
    p.SetShowFixedColors(true);
    PaintLoop(state, p);
}
BENCHMARK(BM_WebSafePickerFullPaint)->Unit(benchmark::kMillisecond);

// The Blend page at its fullest: 256 colours, 16 x 16 cells, blended anew each time.
void BM_BlendGridFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TAdvSwatchGrid g;
    g.resize(558, 324);
    g.SetColCount(16);
    g.SetDefaultColWidth(34);
    g.SetDefaultRowHeight(20);
    g.SetCell3D(false);
    g.SetCellSpace(1);
    PaintLoop(state, g, [&](int i) {
        BlendColors(g.Colors(), RGB(255, 0, 0), RGB(0, i % 256, 255), bpCounterClockwise, 256, true);
        g.UpdateGridSize(false);
    });
}
BENCHMARK(BM_BlendGridFullPaint)->Unit(benchmark::kMillisecond);

void BM_OpenPreviewFullPaint(benchmark::State& state)
{
    EnsureApplication();
    TSwatchGrid g;
    g.resize(200, 157);
    for (int i = 0; i < 16; ++i)
        g.AddColor(RGB(i * 16, 128, 255 - i * 16));
    PaintLoop(state, g);
}
BENCHMARK(BM_OpenPreviewFullPaint)->Unit(benchmark::kMillisecond);

void BM_SwatchButtonPaint(benchmark::State& state)
{
    EnsureApplication();
    TColorSwatchButton b;
    b.resize(25, 25);
    PaintLoop(state, b, [&](int i) { b.SetSelectionColor(i % 2 ? RGB(255, 0, 0) : clBtnFace); });
}
BENCHMARK(BM_SwatchButtonPaint)->Unit(benchmark::kMillisecond);

} // namespace
