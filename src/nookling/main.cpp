// Program entry of nookling, the tray quick palette.

#include "InstanceGuard.h"
#include "MessageBus.h"
#include "ProgramStart.h"
#include "TrayMain.h"

#include <QApplication>
#include <QSystemTrayIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    PreferX11OnWayland();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Nookling"));
    app.setOrganizationName(QStringLiteral("Brightvale"));
    app.setApplicationVersion(QStringLiteral(TINTORA_VERSION));
    app.setQuitOnLastWindowClosed(false);
    // A second copy ends quietly; the running one does not come forward.
    const std::unique_ptr<TInstanceGuard> guard = StartGuard(NooklingInstance, "nookling");
    if (!guard)
        return 0;
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
    if (!tray)
        std::fprintf(stderr, "nookling: no system tray is available; the tray icon is not shown, "
                             "palette messages are still received\n");
    TfrmTrayMain trayMain(guard->TakeBus(), tray);
    return app.exec();
}
