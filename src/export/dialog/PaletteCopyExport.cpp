/*
 * Opens the copy-special dialog with one palette source whose colours come from the request's
 * Colors callback each time the dialog asks for them. The request also sets copy or export mode,
 * the template folder for export, optional centring on the primary screen, and whether its Run
 * callback or a modal exec runs the dialog.
 */
#include "PaletteCopyExport.h"

#include "ColorSource.h"
#include "CopyExportDialog.h"

#include <QGuiApplication>
#include <QScreen>

void RunPaletteCopySpecial(QWidget* parent, const TPaletteCopySpecial& request)
{
    TfrmCopySpecial dialog(parent);
    dialog.ClearSources();
    dialog.AddSource(QStringLiteral("Color Palette"), skPalette, 0);
    // The lambda holds the request by reference, which is sound because the dialog is a local that
    // is destroyed before this function returns.
    dialog.OnGetColors = [&request](TfrmCopySpecial*, TSourceInfo&, TRichColorList& colors) {
        for (TColor c : request.Colors())
            colors.AddColor(c);
    };
    dialog.AddMetafilePicture = true;
    dialog.SetMode(request.Exporting ? TfrmCopySpecial::mdExport : TfrmCopySpecial::mdCopy);
    if (request.Exporting)
        dialog.TemplateFolder = request.TemplateFolder;
    if (request.CentreOnScreen) {
        // Shown first, so that it has its final size.
        dialog.show();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = dialog.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            dialog.move(frame.topLeft());
        }
    }
    if (request.Run)
        request.Run(dialog);
    else
        dialog.exec();
}
