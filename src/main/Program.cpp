// Program entry of tintora.

#include "Application.h"
#include "CommandLine.h"
#include "InstanceGuard.h"
#include "MainBus.h"
#include "MainForm.h"
#include "MessageBus.h"
#include "ProgramStart.h"

#include <QLabel>

#include <memory>

int main(int argc, char** argv)
{
    PreferX11OnWayland();
    TApplication app(argc, argv);
    // A second copy asks the running one to come forward and ends before it has a window.
    const std::unique_ptr<TInstanceGuard> guard = StartGuard(TintoraInstance, "tintora");
    if (!guard)
        return 0;
    const TCommandLine cmd = ParseCommandLine(app.arguments().mid(1));

    std::unique_ptr<QLabel> splash;
    if (!cmd.Quiet) {
        splash = std::make_unique<QLabel>(QStringLiteral("<h2>Tintora</h2><p>%1</p>").arg(VersionText(ProgramVersion())),
            nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        splash->setAlignment(Qt::AlignCenter);
        splash->resize(320, 160);
        splash->show();
        splash->repaint();
    }

    TfrmMain frmMain;
    AttachMainBus(frmMain, guard->TakeBus());
    frmMain.show();
    frmMain.OpenCommandLine(app.arguments().mid(1));
    app.processEvents();
    splash.reset();
    return app.exec();
}
