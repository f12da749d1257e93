// One refresh of the eyedropper's preview: sampling the point (5 x 5 average) and drawing
// the box off-screen, on a full-HD desktop, at ratio 1 and on a doubled-density screen.

#include "DesktopGrab.h"
#include "PickerPreview.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

namespace {

TDesktopGrab FullHdDesktop(qreal ratio)
{
    const QSize device(qRound(1920 * ratio), qRound(1080 * ratio));
    QImage image(device, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    return TDesktopGrab({TMonitorGrab{QRect(0, 0, 1920, 1080), image, ratio}});
}

void BM_EyeDropRefresh(benchmark::State& state)
{
    EnsureApplication();
    const qreal ratio = state.range(0);
    const TDesktopGrab grab = FullHdDesktop(ratio);
    TPreviewInput in;
    in.Grab = &grab;
    in.SampleWidth = 5;
    QImage image;
    int x = 0;
    for (auto _ : state) {
        in.Cursor = QPoint(x, 540);
        in.Current = grab.Sample(in.Cursor, in.SampleWidth, in.Current);
        DrawPickerPreview(image, in, ratio);
        benchmark::DoNotOptimize(image.constBits());
        x = (x + 7) % 1920;
    }
}
BENCHMARK(BM_EyeDropRefresh)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
