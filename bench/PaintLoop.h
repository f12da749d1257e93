#pragma once
// The loop of the paint benchmarks: each iteration lets `change` alter the view (it gets
// the iteration's number) and then paints the whole view into one image.

#include <QImage>

#include <benchmark/benchmark.h>

template <typename TView, typename TChange>
void PaintLoop(benchmark::State& state, TView& view, TChange change)
{
    QImage image;
    int i = 0;
    for (auto _ : state) {
        change(i++);
        view.DrawTo(image);
    }
}

template <typename TView>
void PaintLoop(benchmark::State& state, TView& view)
{
    PaintLoop(state, view, [](int) {});
}
