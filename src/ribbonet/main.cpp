// Program entry of ribbonet, the floating palette bar.

#include "BusFolder.h"
#include "InstanceGuard.h"
#include "MessageBus.h"
#include "Palette.h"
#include "ProgramStart.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    PreferX11OnWayland();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ribbonet"));
    app.setOrganizationName(QStringLiteral("Brightvale"));
    app.setApplicationVersion(QStringLiteral(TINTORA_VERSION));
    TInstanceGuard guard(RibbonetInstance, BusFolderPath());
    QString busMessage;
    if (guard.Acquire(&busMessage) == TInstanceGuard::igSecond)
        return 0;
    if (!busMessage.isEmpty())
        std::fprintf(stderr, "ribbonet: %s\n", qPrintable(busMessage));
    TfrmPalette frmPalette(guard.TakeBus());
    frmPalette.setAttribute(Qt::WA_QuitOnClose);
    frmPalette.show();
    return app.exec();
}
