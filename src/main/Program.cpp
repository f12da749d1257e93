// Program entry of tintora.

#include "CommandLine.h"
#include "MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brightvale"));
    QApplication::setApplicationName(QStringLiteral("Tintora2"));
    QApplication::setApplicationVersion(QStringLiteral(TINTORA_VERSION));

    const TCommandLine cmd = ParseCommandLine(app.arguments().mid(1));

    std::unique_ptr<QLabel> splash;
    if (!cmd.Quiet) {
        splash = std::make_unique<QLabel>(QStringLiteral("Tintora %1").arg(QStringLiteral(TINTORA_VERSION)),
            nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        splash->setAlignment(Qt::AlignCenter);
        splash->resize(320, 160);
        splash->show();
        app.processEvents();
    }

    TfrmMain frmMain;
    frmMain.show();
    if (splash)
        QTimer::singleShot(0, splash.get(), [&splash] { splash.reset(); });
    return app.exec();
}
