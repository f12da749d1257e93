/*
 * Builds the main window's copy and export commands as named actions on the form and answers the
 * copy/export dialog's requests for colours. Every action runs through Run, which turns a
 * std::exception into a message. Colours come from a map of providers keyed by source kind: the
 * constructor fills the palette, base colour, formula and web-safe kinds, and any other kind
 * answers only once a page registers it with SetSourceProvider. The three palette copy commands
 * are also placed in the palette strip's context menu, and each opening of that menu refreshes
 * which commands are enabled.
 */
#include "CopyExportCommands.h"

#include "ClipboardContent.h"
#include "ColorSwatches.h"
#include "CopyExportDialog.h"
#include "MainForm.h"
#include "MatchingPage.h"
#include "Polygon.h"
#include "SwatchPalette.h"
#include "WebColorSource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>

namespace {

// The dialog's sources in the main window, in order: name, kind, sub.
struct TMainSource {
    // The caption shown in the dialog, the source kind the providers are keyed by, and a
    // sub-number that goes with it: the test pattern number, or 1 for the web-safe colours.
    const char* Name;
    int Kind;
    int Sub;
};
// The dialog lists its sources in this order.
constexpr TMainSource MainSources[] = {
    {"Color Palette", skPalette, 0},
    {"Base Color", skBaseColor, 0},
    {"Color Formula", skFormula, 0},
    {"Color Variations", skVariations, 0},
    {"Color Blender", skBlender, 0},
    {"Test Pattern 1", skTestPattern, 1},
    {"Test Pattern 2", skTestPattern, 2},
    {"Test Pattern 3", skTestPattern, 3},
    {"Test Pattern 4", skTestPattern, 4},
    {"Web Safe Colors", skWebSafe, 1},
};

} // namespace

TCopyExportCommands::TCopyExportCommands(TfrmMain& form)
    : F(form)
{
    // Both commands open the same dialog; only the mode and the export folder handling differ.
    AddAction("atnFileExport", "Export", [this] { RunCopySpecial(true); });
    AddAction("atnEditCopySpecial", "Copy special...", [this] { RunCopySpecial(false); });
    AddAction("atnPaletteCopyColorValue", "Copy Color Value", [this] {
        if (const TRichColor* s = F.SwatchPalette->Swatch(F.SwatchPalette->SelectedSwatch()))
            F.CopyColorValue(s->Color());
    });
    AddAction("atnPaletteCopySwatch", "Copy Swatch", [this] {
        if (const TRichColor* s = F.SwatchPalette->Swatch(F.SwatchPalette->SelectedSwatch()))
            CopySwatch(s->Color());
    });
    AddAction("atnPaletteCopyAllSwatces", "Copy All Swatces", [this] { CopyAllSwatches(); });
    AddAction("atnSwatchesCopyColorValue", "Copy Color Value", [this] {
        if (F.Matching()->ColorSwatches->SelectedIndex() >= 0)
            F.CopyColorValue(F.Matching()->ColorSwatches->SwatchColor(F.Matching()->ColorSwatches->SelectedIndex()));
    });
    AddAction("atnSwatchesCopySwatch", "Copy Swatch", [this] {
        if (F.Matching()->ColorSwatches->SelectedIndex() >= 0)
            CopySwatch(F.Matching()->ColorSwatches->SwatchColor(F.Matching()->ColorSwatches->SelectedIndex()));
    });
    AddAction("atnSwatchesCopyBitmap", "Copy Formula as Bitmap", [this] { CopyFormulaBitmap(); });
    AddAction("atnStatusBarCopySwatch", "Copy Swatch", [this] { CopySwatch(F.BaseColor()); });

    // Captions count from 1: the first swatch is "Palette Color 1".
    FProviders[skPalette] = [this](TSourceInfo&, TRichColorList& colors) {
        const TRichColorList& palette = F.SwatchPalette->Colors();
        for (int i = 0; i < palette.Count(); ++i)
            colors.AddColor(palette.Items(i)->Color())->Caption = QStringLiteral("Palette Color %1").arg(i + 1);
    };
    FProviders[skBaseColor] = [this](TSourceInfo&, TRichColorList& colors) { colors.AddColor(F.BaseColor()); };
    FProviders[skFormula] = [this](TSourceInfo&, TRichColorList& colors) {
        TColorSwatches* swatches = F.Matching()->ColorSwatches;
        const int n = swatches->Swatches().Count();
        for (int i = 0; i < n; ++i)
            colors.AddColor(swatches->SwatchColor(i));
    };
    // The sub-number registered for the source reaches FillWebColors as source.Param.
    FProviders[skWebSafe] = [](TSourceInfo& source, TRichColorList& colors) { FillWebColors(source.Param, colors); };

    // This must come after the actions are created, since the menu insertion looks them up by
    // name.
    InsertIntoPaletteMenu();
}

TCopyExportCommands::~TCopyExportCommands() = default;

void TCopyExportCommands::AddAction(const char* name, const char* caption, std::function<void()> run)
{
    // The action belongs to the form and is added to it; its name is the key in FActions, so a
    // repeated name would replace the earlier map entry.
    auto* action = new QAction(QString::fromLatin1(caption), &F);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] { Run(run); });
    F.addAction(action);
    FActions[QString::fromLatin1(name)] = action;
}

QAction* TCopyExportCommands::Action(const char* name) const
{
    // An unknown name gives nullptr; UpdateActions and InsertIntoPaletteMenu rely on the names the
    // constructor registered.
    const auto it = FActions.find(QString::fromLatin1(name));
    return it == FActions.end() ? nullptr : it->second;
}

void TCopyExportCommands::InsertIntoPaletteMenu()
{
    // The palette strip's menu: "... Clear from Current Color, -, the copy commands, -, Sort Colors ...".
    auto* menu = F.findChild<QMenu*>(QStringLiteral("popPalette"));
    if (!menu)
        return;
    // The first entry with a submenu marks the insertion point; when there is none, before stays
    // null and Qt appends the commands at the end.
    QAction* before = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu()) {
            before = a;
            break;
        }
    menu->insertActions(before, {Action("atnPaletteCopyColorValue"), Action("atnPaletteCopySwatch"),
                                    Action("atnPaletteCopyAllSwatces")});
    // Inserted after the copy commands, so the separator lands between them and the submenu.
    menu->insertSeparator(before);
    // Availability is refreshed each time this menu opens; when the menu is not found, nothing is
    // connected here.
    connect(menu, &QMenu::aboutToShow, this, &TCopyExportCommands::UpdateActions);
}

void TCopyExportCommands::UpdateActions()
{
    // With no swatch selected, Swatch returns null and both single-swatch commands are disabled,
    // while "Copy All Swatces" depends only on the palette count.
    const bool selected = F.SwatchPalette->Swatch(F.SwatchPalette->SelectedSwatch()) != nullptr;
    Action("atnPaletteCopyColorValue")->setEnabled(selected);
    Action("atnPaletteCopySwatch")->setEnabled(selected);
    Action("atnPaletteCopyAllSwatces")->setEnabled(F.SwatchPalette->Count() > 0);
    const bool matching = F.Matching()->ColorSwatches->SelectedIndex() >= 0;
    Action("atnSwatchesCopyColorValue")->setEnabled(matching);
    Action("atnSwatchesCopySwatch")->setEnabled(matching);
}

void TCopyExportCommands::Run(const std::function<void()>& command)
{
    // Only std::exception is caught; its text is shown as a message and the command is not
    // retried.
    try {
        command();
    } catch (const std::exception& e) {
        F.ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TCopyExportCommands::SetSourceProvider(int kind, TSourceProvider provider)
{
    FProviders[kind] = std::move(provider);
}

void TCopyExportCommands::GetColors(TSourceInfo& source, TRichColorList& colors)
{
    const auto it = FProviders.find(source.Kind);
    // A kind with no provider, or with an empty function, leaves colors unchanged.
    if (it != FProviders.end() && it->second)
        it->second(source, colors);
}

void TCopyExportCommands::RunCopySpecial(bool exporting)
{
    TfrmCopySpecial dialog(&F);
    dialog.OnGetColors = [this](TfrmCopySpecial*, TSourceInfo& source, TRichColorList& colors) {
        GetColors(source, colors);
    };
    dialog.SetMode(exporting ? TfrmCopySpecial::mdExport : TfrmCopySpecial::mdCopy);
    if (exporting) {
        dialog.TemplateFolder = F.ConfigDir;
        if (!F.Options.FilePathExport.isEmpty())
            dialog.ExportFolder = F.Options.FilePathExport;
    }
    dialog.ClearSources();
    for (const TMainSource& s : MainSources)
        dialog.AddSource(QString::fromLatin1(s.Name), s.Kind, s.Sub);
    // A stored size of 0 means no options are stored yet, so the dialog keeps its own size,
    // spacing and columns.
    if (F.CopySwatchOptions[0] > 0) {
        dialog.SetSwatchSize(F.CopySwatchOptions[0]);
        dialog.SetSwatchSpace(F.CopySwatchOptions[1]);
        dialog.SetSwatchColumns(F.CopySwatchOptions[2]);
    }
    dialog.AddMetafilePicture = AddMetafilePicture;
    const int result = DialogHook ? DialogHook(dialog) : dialog.exec();
    // The export folder is remembered only after an accepted export, while the swatch options are
    // stored back whatever the dialog's result.
    if (exporting && result == QDialog::Accepted)
        F.Options.FilePathExport = dialog.ExportFolder;
    F.CopySwatchOptions[0] = dialog.SwatchSize();
    F.CopySwatchOptions[1] = dialog.SwatchSpace();
    F.CopySwatchOptions[2] = dialog.SwatchColumns();
}

void TCopyExportCommands::CopySwatch(TColor c)
{
    PutOnClipboard(SwatchMimeData(c, F.Options.SwatchSize, F.Options.ShowSwatchLabel, F.Options.SwatchLabelFormat, AddMetafilePicture));
}

void TCopyExportCommands::CopyAllSwatches()
{
    // With an empty palette the clipboard is left as it was.
    if (F.SwatchPalette->Count() == 0)
        return;
    PutOnClipboard(SwatchStripMimeData(F.SwatchPalette->Colors(), F.Options.SwatchSize, F.Options.ShowSwatchLabel, F.Options.SwatchLabelFormat,
        AddMetafilePicture));
}

void TCopyExportCommands::CopyFormulaBitmap()
{
    // The picture has the widget's current size and is painted by the swatches control itself.
    QImage picture(F.Matching()->ColorSwatches->size(), QImage::Format_RGB32);
    F.Matching()->ColorSwatches->DrawTo(picture);
    QApplication::clipboard()->setImage(picture);
}
