// The composer on a real display with its web-engine pane: every installed template is
// shown (the blog also with protanopia simulated), and the pictures taken of the screen
// show the page colours that the composer wrote.

#include "ComposerModel.h"
#include "TestMain.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The colour a slot is written with for the installed template `name`.
TColor PageColor(const QString& name, const QString& slot, TColorVisionType vision)
{
    TComposerModel model;
    for (const TTemplateInfo& info : ScanTemplates(testsupport::BinDir() + "/Templates"))
        if (info.DisplayName == name)
            model.LoadTemplate(info);
    model.Vision = vision;
    return model.WrittenColor(slot).value_or(0x1000000);
}

bool Near(QRgb pixel, TColor c)
{
    return std::abs(qRed(pixel) - GetRValue(c)) <= 2 && std::abs(qGreen(pixel) - GetGValue(c)) <= 2
        && std::abs(qBlue(pixel) - GetBValue(c)) <= 2;
}

} // namespace

class TestComposerProgram : public QObject {
    Q_OBJECT
private slots:
    void templatesOnScreen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        if (!QFile::exists(testsupport::BinDir() + "/plugins/libtintora_webpane.so"))
            QSKIP("the web-engine pane is not built");
        QTemporaryDir dir;
        QProcess xvfb;
        const QString displayFile = dir.filePath("display");
        xvfb.start("sh", {"-c", QString("exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>'%1'").arg(displayFile)});
        QVERIFY(xvfb.waitForStarted());
        QString display;
        QTRY_VERIFY_WITH_TIMEOUT((display = [&] {
            QFile f(displayFile);
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
        }()).size() > 0, 10000);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", ":" + display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        if (env.contains("ASAN_OPTIONS")) {
            // Under the address sanitizer: the web engine's own code frees one of its objects
            // through a pointer of another size when a page closes (in the library, not here),
            // and the GL driver is unloaded before the leak check, which then cannot tell whose
            // its blocks are; the page is drawn without the GL driver there.
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":new_delete_type_mismatch=0");
            env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
            env.insert("QT_QUICK_BACKEND", "software");
        }
        QProcess shots;
        shots.setProcessEnvironment(env);
        shots.start(QCoreApplication::applicationDirPath() + "/tintora-composer-shots", {dir.path()});
        QVERIFY(shots.waitForFinished(240000));
        const QString out = QString::fromLocal8Bit(shots.readAllStandardOutput());
        xvfb.terminate();
        xvfb.waitForFinished();
        QVERIFY2(shots.exitCode() == 0, qPrintable(out + QString::fromLocal8Bit(shots.readAllStandardError()).right(2000)));
        qInfo("%s", qPrintable(out.trimmed()));
        QVERIFY(out.contains("web engine before opening: not loaded"));

        // A point in the page's top bar of each: blog masthead, company header.
        const QImage blog(dir.filePath("template-0.png"));
        const QImage blogSim(dir.filePath("template-0-protanopia.png"));
        const QImage company(dir.filePath("template-1.png"));
        QVERIFY(!blog.isNull() && !blogSim.isNull() && !company.isNull() && QFile::exists(dir.filePath("template-2.png")));
        const QPoint bar(1000, 60);
        QVERIFY(Near(blog.pixel(bar), PageColor("Blog Article", "masthead_bg", cvtNorm)));
        QVERIFY(Near(blogSim.pixel(bar), PageColor("Blog Article", "masthead_bg", cvtProt)));
        QVERIFY(!Near(blogSim.pixel(bar), PageColor("Blog Article", "masthead_bg", cvtNorm)));
        QVERIFY(Near(company.pixel(bar), PageColor("Company Home Page", "header_bg", cvtNorm)));
    }
};

TINTORA_TEST_MAIN(TestComposerProgram)
#include "tst_ComposerProgram.moc"
