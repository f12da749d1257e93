/*
 * Opens the colour composer as its own top-level window owned by the main form, or brings an
 * already open one forward. The main window's options go in through HandOver, and when the
 * composer closes only the eye-dropper options come back through TakeBack. Once created, the
 * composer stays tied to the main window through callbacks: it takes colours from the copy/export
 * provider, follows palette edits, writes the colours it used into the palette document and opens
 * its help topic.
 */
#include "ComposerCommand.h"
#include "HelpCommand.h"

#include "ColorComposer.h"
#include "ColorWheel.h"
#include "CopyExportCommands.h"
#include "FormulaManagerRun.h"
#include "HelpPages.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "PaletteUpdate.h"
#include "SwatchPalette.h"

#include <QDir>

namespace {

// The composer gets the main window's eye-dropper, clipboard and swatch options, the config
// folder, and the Templates folder under the program folder.
TComposerSettings HandOver(const TfrmMain& f)
{
    TComposerSettings s;
    const TMainOptions& o = f.Options;
    s.EyeDropSampleWdt = o.EyeDropSampleWdt;
    s.EyeDropZoom = o.EyeDropZoom;
    s.EyeDropStatusMode = o.EyeDropStatusMode;
    s.EyeDropHideMainWin = o.EyeDropHideMainWin;
    s.EyeDropShowOptions = o.EyeDropShowOptions;
    s.ClipBoardFormat = o.ClipBoardFormat;
    s.HexValuePrefix = o.HexValuePrefix;
    s.SwatchSize = o.SwatchSize;
    s.ShowSwatchLabel = o.ShowSwatchLabel;
    s.SwatchLabelFormat = o.SwatchLabelFormat;
    s.ConfigDir = f.ConfigDir;
    s.TemplateFolder = QDir(f.AppDir).filePath(QStringLiteral("Templates"));
    return s;
}

// Only the five eye-dropper options return; clipboard and swatch options changed in the composer
// are not written back to the main window.
void TakeBack(TfrmMain& f, const TComposerSettings& s)
{
    TMainOptions& o = f.Options;
    o.EyeDropSampleWdt = s.EyeDropSampleWdt;
    o.EyeDropZoom = s.EyeDropZoom;
    o.EyeDropStatusMode = s.EyeDropStatusMode;
    o.EyeDropHideMainWin = s.EyeDropHideMainWin;
    o.EyeDropShowOptions = s.EyeDropShowOptions;
}

} // namespace

TfrmColorComposer* ColorComposerOf(const TfrmMain& form)
{
    // A composer that has closed waits for its deletion; it no longer counts.
    for (TfrmColorComposer* c : form.findChildren<TfrmColorComposer*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->property("closed").toBool())
            return c;
    return nullptr;
}

TfrmColorComposer* RunColorComposer(TfrmMain& f)
{
    // A second call never creates a second composer: the open one is restored if minimized, then
    // raised and activated.
    if (TfrmColorComposer* open = ColorComposerOf(f)) {
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return open;
    }
    QString error;
    std::unique_ptr<TBrowserPane> pane = LoadBrowserPane(nullptr, f.AppDir, &error);
    // A missing preview pane is reported but does not stop the composer: it is still created, with
    // a null pane.
    if (!pane)
        f.ShowError(QStringLiteral("The composer's preview is not available: %1").arg(error));
    // The hook is static and is set again on each creation; it holds the form by reference.
    TfrmColorComposer::EditFormulasHook = [&f](QWidget* composer, const QString& formulaFile, TColor,
                                              std::function<void(const QString&)> onFileSaved) {
        EditComposerFormulas(f, composer, formulaFile, std::move(onFileSaved));
    };
    auto* composer = new TfrmColorComposer(HandOver(f), std::move(pane), &f);
    // With the composer as context object, Qt drops this connection when the composer is
    // destroyed.
    QObject::connect(&f.Document->Document(), &TPaletteDocument::PaletteEdited, composer,
        [composer] { composer->PaletteChanged(); });
    // Without this flag a widget parented to the form would show inside it rather than as a
    // separate window.
    composer->setWindowFlag(Qt::Window);
    composer->SetBaseColor(TfrmColorComposer::DefaultBaseColor);
    composer->OnGetColors = [&f](TSourceInfo& source, TRichColorList& colors) { f.CopyExport->GetColors(source, colors); };
    // Settings are taken back before the composer is marked closed; after that ColorComposerOf
    // skips it, so the next call creates a new composer.
    composer->OnClosed = [&f, composer] {
        TakeBack(f, composer->Settings);
        composer->setProperty("closed", true); // forgotten by the main window; it frees itself
    };
    composer->OnUsedColors = [&f](const std::vector<TColor>& colors, bool replace) {
        TPaletteDocument& doc = f.Document->Document();
        // The update object is held for the whole change to the swatch strip and the variations;
        // with replace the list swaps the palette, otherwise each colour is added in order.
        TPaletteUpdate update(f.SwatchPalette, doc.Variations);
        if (replace)
            doc.ReplaceColors(colors);
        else
            for (TColor c : colors)
                doc.AddPaletteColor(c);
    };
    composer->OnHelp = [&f] { RunHelpTopic(f, hcColorComposer); };
    composer->show();
    return composer;
}

