#include "PageColorSources.h"

#include "BlendPage.h"
#include "CopyExportCommands.h"
#include "MainForm.h"
#include "TestPatternsPage.h"
#include "VariationsPage.h"

#include "ColorSource.h"
#include "ColorVariations.h"
#include "TestPattern.h"

#include <algorithm>

void AddPageColorSources(TfrmMain& form)
{
    TCopyExportCommands& commands = *form.CopyExport;
    // The pages are looked up when a command asks: a page not shown yet is built then.
    TfrmMain* f = &form;
    auto variations = [f] { return static_cast<TVariationsPage*>(f->Page(TfrmMain::pgVariations)); };
    auto blend = [f] { return static_cast<TBlendPage*>(f->Page(TfrmMain::pgBlender)); };
    auto patterns = [f] { return static_cast<TTestPatternsPage*>(f->Page(TfrmMain::pgTestPatterns)); };

    // Column by column (base colours 1..n), each from step 1 to the last.
    commands.SetSourceProvider(skVariations, [variations](TSourceInfo&, TRichColorList& colors) {
        const TColorVariations* v = variations()->ColorVariations;
        for (int column = 1; column <= v->Count(); ++column)
            for (int step = 1; step <= v->Steps(); ++step)
                colors.AddColor(v->CellColor(column, step));
    });
    // Every step of the blend, duplicates kept: the dialog removes them by its own option.
    commands.SetSourceProvider(skBlender, [blend](TSourceInfo&, TRichColorList& colors) {
        for (TColor c : blend()->BlendSourceColors())
            colors.AddColor(c);
    });
    // Copies of the pattern's entries, texts included, one per region of its layout; the
    // layout number goes back into the descriptor.
    commands.SetSourceProvider(skTestPattern, [patterns](TSourceInfo& source, TRichColorList& colors) {
        if (source.Param < 1 || source.Param > TTestPatternsPage::PatternCount)
            return;
        TTestPattern* t = patterns()->TestPattern[source.Param - 1];
        const int n = std::min(t->RegionCount(), t->Count());
        for (int i = 0; i < n; ++i)
            colors.Add()->Assign(*t->Item(i));
        source.Param = t->TestPattern();
    });
}
