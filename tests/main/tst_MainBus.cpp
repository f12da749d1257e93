// The main window on the message bus: the palette push (tray first, then the bar), the
// broadcast after undo, answers to requests and the tray program's on/off messages.

#include "TestMain.h"

#include "BusFolder.h"
#include "BusPeer.h"
#include "MainBus.h"
#include "MainDocument.h"
#include "MainForm.h"
#include "PaletteDocument.h"
#include "SwatchPalette.h"

#include <QDir>
#include <QFile>

class TestMainBus : public QObject {
    Q_OBJECT
private:
    QString FFolder;
    std::unique_ptr<TfrmMain> FWindow;
    TMainBus* FBus = nullptr;

    void OpenWindow(bool trayOn)
    {
        FWindow = std::make_unique<TfrmMain>();
        FWindow->Options.EnableTrayIcon = trayOn;
        auto bus = std::make_unique<TMessageBus>(FFolder, QStringLiteral("Tintora"));
        QVERIFY(bus->Listen(nullptr));
        FBus = new TMainBus(*FWindow, std::move(bus));
        FWindow->Options.WarnNotSaved = false;
    }

private slots:
    void init()
    {
        testsupport::ForgetStoredState();
        FFolder = BusFolderPath();
        QVERIFY(EnsureBusFolder(FFolder, nullptr));
    }
    void cleanup()
    {
        FWindow.reset();
        FBus = nullptr;
    }

    void pushUndoAndRequests()
    {
        TBusLog log;
        TPeer tray(FFolder, QStringLiteral("Nookling"), &log);
        TPeer bar(FFolder, QStringLiteral("Ribbonet"), &log);
        OpenWindow(false);
        // LaunchTray with the tray program switched off tells it to close.
        QTRY_COMPARE(log.Get().size(), 2);
        QCOMPARE(tray.Received(), QStringList({"WM_TINTORA_EXIT_TRAY<Tintora"}));
        QCOMPARE(bar.Received(), QStringList({"WM_TINTORA_EXIT_TRAY<Tintora"}));

        // Every recorded change goes to the tray program first, then to the bar, and each
        // send returns only after the companion applied it.
        FWindow->SwatchPalette->AddColor(RGB(255, 128, 0));
        FWindow->SwatchPalette->AddColor(RGB(0, 51, 204));
        QCOMPARE(log.Get().mid(2), QStringList({"Nookling: palette FF8000<Tintora", "Ribbonet: palette FF8000<Tintora",
                                       "Nookling: palette FF8000,0033CC<Tintora", "Ribbonet: palette FF8000,0033CC<Tintora"}));

        // Undo rebuilds the palette silently and announces it by broadcast.
        FWindow->Document->Document().Undo();
        QCOMPARE(FWindow->SwatchPalette->Count(), 1);
        QTRY_COMPARE(log.Get().size(), 8);
        QCOMPARE(tray.Received().last(), QStringLiteral("WM_TINTORA_PAL_GHG<Tintora"));
        QCOMPARE(bar.Received().last(), QStringLiteral("WM_TINTORA_PAL_GHG<Tintora"));

        // A companion's request is answered with the palette, to the requester only.
        QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Tintora"), {"WM_TINTORA_REQ_PAL", "Ribbonet", {}}));
        QTRY_COMPARE(bar.Received().last(), QStringLiteral("palette FF8000<Tintora"));
        QCOMPARE(tray.Received().last(), QStringLiteral("WM_TINTORA_PAL_GHG<Tintora"));
        // A request without a sender names nobody to answer.
        QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Tintora"), {"WM_TINTORA_REQ_PAL", {}, {}}));
        QTest::qWait(100);
        QCOMPARE(log.Get().size(), 9);
    }

    void emptyPalette()
    {
        TPeer bar(FFolder, QStringLiteral("Ribbonet"));
        OpenWindow(true);
        FBus->SendPaletteTo(QStringLiteral("Ribbonet"));
        QCOMPARE(bar.Received().last(), QStringLiteral("palette <Tintora"));
    }

    void trayOnAndOff()
    {
        OpenWindow(false);
        auto post = [this](const char* message) {
            QVERIFY(TMessageBus::PostTo(FFolder, QStringLiteral("Tintora"), {message, "Nookling", {}}));
        };
        post("WM_TINTORA_ENABLE_TRAY");
        QTRY_VERIFY(FWindow->Options.EnableTrayIcon);
        post("WM_TINTORA_DISABLE_TRAY");
        QTRY_VERIFY(!FWindow->Options.EnableTrayIcon);
    }

    void deadCompanionDoesNotStopTheWindow()
    {
        // A companion's endpoint file left behind by a crash: the push finds nobody.
        OpenWindow(false);
        QFile stale(BusPath(FFolder, QStringLiteral("Ribbonet")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        FWindow->SwatchPalette->AddColor(RGB(1, 2, 3));
        QCOMPARE(FWindow->SwatchPalette->Count(), 1);
        QFile::remove(stale.fileName());
    }
};

TINTORA_TEST_MAIN(TestMainBus)
#include "tst_MainBus.moc"
