#pragma once
// The main window's copy and export commands: the copy/export dialog ("Export",
// "Copy special...") with the window's colour provider, and the copy commands of the
// palette, the matching swatches and the status bar.
//
// The provider answers each source kind through a registered function, so a page that
// offers colours (variations, blender, test patterns) adds itself with SetSourceProvider.

#include "ColorSource.h"
#include "ColorTypes.h"
#include "RichColor.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QAction;
class TfrmCopySpecial;
class TfrmMain;

class TCopyExportCommands : public QObject {
    Q_OBJECT
public:
    using TSourceProvider = std::function<void(TSourceInfo& source, TRichColorList& colors)>;

    explicit TCopyExportCommands(TfrmMain& form);
    ~TCopyExportCommands() override;

    // The command of `name` (atnFileExport, atnEditCopySpecial, atnPaletteCopyColorValue,
    // atnPaletteCopySwatch, atnPaletteCopyAllSwatces, atnSwatchesCopyColorValue,
    // atnSwatchesCopySwatch, atnSwatchesCopyBitmap, atnStatusBarCopySwatch); nullptr for others.
    QAction* Action(const char* name) const;
    // Enables the commands by their availability rules.
    void UpdateActions();

    // The colours of a source, as the dialog receives them.
    void GetColors(TSourceInfo& source, TRichColorList& colors);
    void SetSourceProvider(int kind, TSourceProvider provider);

    // "Export" (export mode) and "Copy special..." (copy mode).
    void RunCopySpecial(bool exporting);
    // A single swatch (SwatchSize, ShowSwatchLabel, SwatchLabelFormat) on the clipboard.
    void CopySwatch(TColor c);
    // All palette swatches as one strip.
    void CopyAllSwatches();
    // The matching swatches' picture as a bitmap.
    void CopyFormulaBitmap();

    // Whether the old-style metafile picture goes with copied pictures.
    bool AddMetafilePicture = true;
    // Replaces showing the dialog (tests): receives the prepared dialog, returns its result.
    std::function<int(TfrmCopySpecial& dialog)> DialogHook;

private:
    void AddAction(const char* name, const char* caption, std::function<void()> run);
    void InsertIntoPaletteMenu();
    void Run(const std::function<void()>& command);

    TfrmMain& F;
    std::map<int, TSourceProvider> FProviders;
    std::map<QString, QAction*> FActions;
};
