// Opens the composer from a main window on a real display, shows every installed template
// (the first also with protanopia simulated), writes a screenshot of each into the folder
// given as the first argument and prints one line per page: "<name> <ms> <png>". The
// first line tells how long the first opening took until its page was shown.

#include "Application.h"
#include "ColorComposer.h"
#include "ComposerCommand.h"
#include "MainForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Waits for the composer's next shown page; false on a timeout or a failed load.
bool WaitForPage(TfrmColorComposer& c, int timeoutMs = 20000)
{
    QEventLoop loop;
    bool ok = false;
    c.OnPageLoaded = [&](bool loaded) {
        ok = loaded;
        loop.quit();
    };
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    c.OnPageLoaded = nullptr;
    // Let the engine paint what it loaded.
    QEventLoop paint;
    QTimer::singleShot(400, &paint, &QEventLoop::quit);
    paint.exec();
    return ok;
}

QString Shot(TfrmColorComposer& c, const QString& folder, const QString& name)
{
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    c.screen()->grabWindow(0).save(file);
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TfrmMain main;
    main.AppDir = qEnvironmentVariable("TINTORA_BIN_DIR", QCoreApplication::applicationDirPath());
    main.show();
    // The web engine is not loaded before the composer opens.
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool engineBefore = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
    std::printf("web engine before opening: %s\n", engineBefore ? "loaded" : "not loaded");
    QElapsedTimer timer;
    timer.start();
    TfrmColorComposer* c = RunColorComposer(main);
    if (!c)
        return 1;
    const qint64 shown = timer.elapsed();
    bool ok = WaitForPage(*c);
    // The wait for the page includes 400 ms for the engine to paint it.
    std::printf("open %lld %s (window shown after %lld ms)\n", static_cast<long long>(timer.elapsed() - 400),
                ok ? "ok" : "failed", static_cast<long long>(shown));
    for (int i = 0; i < c->cbTemplates->count() && ok; ++i) {
        timer.restart();
        c->SelectTemplate(i);
        ok = WaitForPage(*c);
        const QString name = QStringLiteral("template-%1").arg(i);
        std::printf("%s %lld %s %s\n", qPrintable(name), static_cast<long long>(timer.elapsed() - 400),
                    qPrintable(Shot(*c, folder, name)), ok ? "ok" : "failed");
        if (i == 0) {
            c->SetVision(cvtProt);
            ok = WaitForPage(*c);
            std::printf("template-0-protanopia %s %s\n", qPrintable(Shot(*c, folder, "template-0-protanopia")),
                        ok ? "ok" : "failed");
            c->SetVision(cvtNorm);
            ok = ok && WaitForPage(*c);
        }
    }
    if (ok) {
        c->SetZoom(70, true);
        ok = WaitForPage(*c);
        std::printf("zoom-70 %s %s\n", qPrintable(Shot(*c, folder, "zoom-70")), ok ? "ok" : "failed");
    }
    std::fflush(stdout);
    c->close();
    return ok ? 0 : 1;
}
