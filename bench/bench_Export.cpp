// Each export of a 16-colour palette, written to a file as the dialog writes it.

#include "ExportFormats.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Label text needs a GUI application; the benchmarks run without a display.
void EnsureGuiApplication()
{
    // An existing application of any kind is reused, since Qt allows only one application object
    // per process.
    if (QCoreApplication::instance())
        return;
    // A platform the caller has already chosen is kept; otherwise "offscreen" lets QApplication
    // start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QApplication requires them to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "tintora-bench";
    static char* argv[] = {name, nullptr};
    // The static unique_ptr keeps the application alive until the process exits.
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
}

// format, graphic format, file name
struct TBenchExport {
    int Format;
    int Graphic;
    const char* File;
};

// Each entry is one benchmark case, and state.range(0) indexes into this table. Graphic 0 marks
// the formats that are not swatch images.
constexpr TBenchExport Exports[] = {
    {efPhotoshopPalette, 0, "p.aco"}, {efColorTable, 0, "p.act"}, {efPaintShopPalette, 0, "p.pal"},
    {efIllustratorPalette, 0, "p.ai"}, {efTextSpecSheet, 0, "p.txt"}, {efStyleSheet, 0, "p.css"},
    {efHTMLSpecSheet, 0, "p.htm"}, {efSwatches, sfGIF, "p.gif"}, {efSwatches, sfBMP, "p.bmp"},
    {efSwatches, sfJPEG, "p.jpg"}, {efSwatches, sfPNG, "p.png"}, {efSwatches, sfWMF, "p.wmf"},
    {efSwatches, sfEMF, "p.emf"},
};

void BM_Export16(benchmark::State& state)
{
    EnsureGuiApplication();
    const TBenchExport& e = Exports[state.range(0)];
    state.SetLabel(e.File);
    TRichColorList colors;
    for (int i = 0; i < 16; ++i)
        colors.AddColor(RGB(i * 16, 255 - i * 12, (i * 37) % 256));
    QTemporaryDir dir;
    TExportOptions o;
    o.Format = e.Format;
    // Entries with Graphic 0 still get sfGIF, so the option always holds a graphic format.
    o.Graphic = e.Graphic ? e.Graphic : sfGIF;
    // The configuration folder is located relative to the directory of the benchmark executable.
    o.ConfigFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Configuration");
    const QString file = dir.filePath(QString::fromLatin1(e.File));
    for (auto _ : state)
        ExportColors(file, colors, o);
}
// DenseRange registers one case for each table entry, from 0 to the table size minus 1, so adding
// an entry adds a case.
BENCHMARK(BM_Export16)->DenseRange(0, static_cast<int>(std::size(Exports)) - 1)->Unit(benchmark::kMillisecond);

} // namespace
