// The message bus: what a program pays at start (the guard and its endpoint) and the cost
// of the frame and record codecs. The guard's lock file is synced to disk: run with TMPDIR
// on a tmpfs (as $XDG_RUNTIME_DIR is on a desktop) to time what a program pays there.

#include "BusFolder.h"
#include "BusFrame.h"
#include "InstanceGuard.h"
#include "PaletteRecord.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_GuardAndEndpoint(benchmark::State& state)
{
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("bus"));
    for (auto _ : state) {
        TInstanceGuard guard(TintoraInstance, folder);
        benchmark::DoNotOptimize(guard.Acquire(nullptr));
    }
}
BENCHMARK(BM_GuardAndEndpoint)->Unit(benchmark::kMicrosecond);

static void BM_PaletteRecordRoundTrip(benchmark::State& state)
{
    std::vector<TColor> colors;
    for (int i = 0; i < 16; ++i)
        colors.push_back(RGB(i * 16, 255 - i * 16, i * 7));
    for (auto _ : state) {
        const QByteArray frame = EncodeFrame({"WM_COPYDATA", "Tintora", PaletteCopyData(colors)});
        TBusFrame decoded;
        qsizetype used = 0;
        DecodeFrame(frame, decoded, used);
        benchmark::DoNotOptimize(PaletteTextColors(*ReadPaletteCopyData(decoded.Payload)));
    }
}
BENCHMARK(BM_PaletteRecordRoundTrip);
