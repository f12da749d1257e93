// The composer's page rewriting: tokenizing a template and rendering a page with its
// style sheet and pictures, as every preview refresh does.

#include "ComposerModel.h"
#include "HtmlTokenizer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// QStringLiteral accepts only a string literal, so TINTORA_SOURCE_TEMPLATES must expand to one.
QString TemplateFolder() { return QStringLiteral(TINTORA_SOURCE_TEMPLATES); }

void BM_TokenizeTemplate(benchmark::State& state)
{
    QFile f(TemplateFolder() + QStringLiteral("/Dashboard.tpl"));
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    for (auto _ : state) {
        THtmlTokenizer tokens(data);
        THtmlToken t;
        int n = 0;
        // Only the token count is kept, and passing it to DoNotOptimize keeps the tokenizing loop
        // from being dropped.
        while (tokens.Next(t))
            ++n;
        benchmark::DoNotOptimize(n);
    }
    // Setting the bytes processed lets the report show throughput in bytes of template text per
    // second.
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_TokenizeTemplate);

void BM_RenderPreview(benchmark::State& state)
{
    TComposerModel model;
    // Only the template whose display name is "Company Home Page" is loaded; if none matches, no
    // template is loaded.
    for (const TTemplateInfo& info : ScanTemplates(TemplateFolder()))
        if (info.DisplayName == QLatin1String("Company Home Page"))
            model.LoadTemplate(info);
    QTemporaryDir out;
    for (auto _ : state) {
        // Each iteration takes a fresh target in the temporary folder and deletes the page
        // afterwards, so pages do not pile up across iterations.
        const TRenderTarget target = model.NextTemporaryTarget(out.path());
        model.RenderPage(target);
        model.DeleteTemporaryPage(target);
    }
}
BENCHMARK(BM_RenderPreview);

} // namespace
