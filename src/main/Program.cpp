// Program entry of tintora.

#include "Application.h"
#include "CommandLine.h"
#include "FontWarmup.h"
#include "FormulaPreload.h"
#include "InstanceGuard.h"
#include "MainBus.h"
#include "MainForm.h"
#include "MessageBus.h"
#include "ProgramStart.h"
#include "SplashAbout.h"
#include "TipOfDay.h"

#include <memory>

int main(int argc, char** argv)
{
    PreferX11OnWayland();
    TFontWarmup fonts;
    // What start-up reads besides the display is read while the application connects to it.
    TApplication::SetIdentity();
    TFormulaPreload formulas;
    TApplication app(argc, argv);
    // A second copy asks the running one to come forward and ends before it has a window.
    const std::unique_ptr<TInstanceGuard> guard = StartGuard(TintoraInstance, "tintora");
    if (!guard)
        return 0;
    const TCommandLine cmd = ParseCommandLine(app.arguments().mid(1));
    fonts.Wait();

    std::unique_ptr<TfrmSplashAbout> splash;
    if (!cmd.Quiet) {
        splash = std::make_unique<TfrmSplashAbout>(TfrmSplashAbout::smSplash);
        splash->ShowSplash();
    }

    TfrmMain frmMain(nullptr, &formulas);
    AttachMainBus(frmMain, guard->TakeBus());
    frmMain.show();
    StartTipOfTheDayTimer(frmMain);
    frmMain.OpenCommandLine(app.arguments().mid(1));
    app.processEvents();
    // The splash stays a moment longer without holding the window up.
    if (splash)
        splash->FinishSplash();
    return app.exec();
}
