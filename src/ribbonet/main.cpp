// Program entry of ribbonet, the floating palette bar.

#include "InstanceGuard.h"
#include "MessageBus.h"
#include "Palette.h"
#include "ProgramStart.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    // Runs before the QApplication object is constructed.
    PreferX11OnWayland();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ribbonet"));
    app.setOrganizationName(QStringLiteral("Brightvale"));
    app.setApplicationVersion(QStringLiteral(TINTORA_VERSION));
    const std::unique_ptr<TInstanceGuard> guard = StartGuard(RibbonetInstance, "ribbonet");
    // With no guard returned, the program exits quietly with status 0.
    if (!guard)
        return 0;
    // The guard is declared first, so it outlives the form that takes its bus.
    TfrmPalette frmPalette(guard->TakeBus());
    // Closing the bar ends app.exec() and the program.
    frmPalette.setAttribute(Qt::WA_QuitOnClose);
    frmPalette.show();
    return app.exec();
}
