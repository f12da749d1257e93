// The three programs together on a private X server: the companions follow tintora's
// palette through the bus, also after an undo, and a second copy of any program ends with
// code 0 while the first keeps running.

#include "TestMain.h"

#include "BusFolder.h"
#include "MessageBus.h"
#include "PaletteRecord.h"
#include "ProgramRun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestPrograms : public QObject {
    Q_OBJECT
private:
    QProcess FXvfb;
    QTemporaryDir FDir;
    QProcessEnvironment FEnv;
    QString FFolder;

    void Start(TProgram& program, const char* exe, const QStringList& args = {})
    {
        program.Process.setProcessEnvironment(FEnv);
        program.Process.start(testsupport::BinDir() + QLatin1Char('/') + QLatin1String(exe), args);
        QVERIFY2(program.Process.waitForStarted(), exe);
    }
    bool Answers(const char* endpoint) { return TMessageBus::EndpointAnswers(FFolder, QLatin1String(endpoint)); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        const QString display = StartXvfb(FXvfb, FDir.filePath(QStringLiteral("display")));
        QVERIFY(!display.isEmpty());
        FEnv = ProgramEnvironment(display);
        FFolder = BusFolderPath();
        QVERIFY(EnsureBusFolder(FFolder, nullptr));
        // No tip of the day over the window the tests drive.
        QSettings(QStringLiteral("Brightvale"), QStringLiteral("Tintora2")).setValue(QStringLiteral("ShowTipOfTheDay"), 0);
    }
    void cleanupTestCase()
    {
        FXvfb.terminate();
        FXvfb.waitForFinished();
    }

    void threeProgramsShareThePalette()
    {
        TProgram nookling, tintora, ribbonet;
        Start(nookling, "nookling");
        QTRY_VERIFY_WITH_TIMEOUT(Answers("Nookling"), 20000);
        Start(tintora, "tintora", {QStringLiteral("/Quiet")});
        QTRY_VERIFY_WITH_TIMEOUT(Answers("Tintora"), 20000);
        Start(ribbonet, "ribbonet");
        QTRY_VERIFY_WITH_TIMEOUT(Answers("Ribbonet"), 20000);
        // The bar, started after tintora, got the live (empty) palette for its start request;
        // the tray program started before tintora and keeps the stored one until a change.
        QTRY_COMPARE_WITH_TIMEOUT(ribbonet.LastPalette(), QString(), 10000);
        QCOMPARE(nookling.LastPalette(), QStringLiteral("(none)"));
        // Plain Xvfb has no system tray: said once, and the program keeps serving.
        QCOMPARE(nookling.Log().count(QStringLiteral("no system tray")), 1);

        auto changePalette = [this](const std::vector<TColor>& colors) {
            return TMessageBus::SendCopyDataTo(FFolder, QStringLiteral("Tintora"), {"WM_COPYDATA", {}, PaletteCopyData(colors)});
        };
        QVERIFY(changePalette({RGB(255, 128, 0), RGB(0, 51, 204)}));
        QTRY_COMPARE_WITH_TIMEOUT(ribbonet.LastPalette(), QStringLiteral("FF8000,0033CC"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(nookling.LastPalette(), QStringLiteral("FF8000,0033CC"), 10000);
        QVERIFY(changePalette({RGB(0x11, 0x22, 0x33)}));
        QTRY_COMPARE_WITH_TIMEOUT(ribbonet.LastPalette(), QStringLiteral("112233"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(nookling.LastPalette(), QStringLiteral("112233"), 10000);

        QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Tintora"), {"TINTORA_TEST_UNDO", {}, {}}));
        QTRY_COMPARE_WITH_TIMEOUT(ribbonet.LastPalette(), QStringLiteral("FF8000,0033CC"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(nookling.LastPalette(), QStringLiteral("FF8000,0033CC"), 10000);

        // A second copy of each program ends with code 0 before it has a window; the first runs on.
        for (const char* exe : {"tintora", "ribbonet", "nookling"}) {
            TProgram second;
            Start(second, exe, {QStringLiteral("/Quiet")});
            QVERIFY2(second.Process.waitForFinished(20000), exe);
            QCOMPARE(second.Process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.Process.exitCode(), 0);
        }
        QVERIFY(tintora.Process.state() == QProcess::Running);
        QVERIFY(ribbonet.Process.state() == QProcess::Running);
        QVERIFY(nookling.Process.state() == QProcess::Running);
        QVERIFY(Answers("Tintora") && Answers("Ribbonet") && Answers("Nookling"));

        // The companions end on their messages.
        QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Ribbonet"), {"WM_TINTORA_EXIT_BAR", {}, {}}));
        QVERIFY(ribbonet.Process.waitForFinished(10000));
        QCOMPARE(ribbonet.Process.exitCode(), 0);
        QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Nookling"), {"WM_TINTORA_EXIT_TRAY", "Tintora", {}}));
        QVERIFY(nookling.Process.waitForFinished(10000));
        QCOMPARE(nookling.Process.exitCode(), 0);
        QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/autostart/tintora-nookling.desktop")));

        // A companion started again while tintora runs gets the live palette.
        TProgram again;
        Start(again, "ribbonet");
        QTRY_COMPARE_WITH_TIMEOUT(again.LastPalette(), QStringLiteral("FF8000,0033CC"), 20000);
        again.Process.terminate();
        again.Process.waitForFinished();
        tintora.Process.kill();
        tintora.Process.waitForFinished();
    }
};

TINTORA_TEST_MAIN(TestPrograms)
#include "tst_Programs.moc"
