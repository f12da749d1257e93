// The palette bar: placement rules, its settings, the palette it mirrors, files it opens,
// its layout and its answers on the message bus.

#include "TestMain.h"

#include "FileFixture.h"

#include "BusFolder.h"
#include "BusNames.h"
#include "ColorText.h"
#include "CopyExportDialog.h"
#include "MessageBus.h"
#include "Palette.h"
#include "PaletteBarSettings.h"
#include "PaletteFile.h"
#include "SwatchPalette.h"
#include "SystemColors.h"
#include "ValueReadout.h"
#include "ViewPaint.h"

#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

using Colors = std::vector<TColor>;

namespace {

// The same settings store the bar reads. A fresh object is made on each call, so that letting one
// go out of scope writes its values out before the next reader opens the store; storedSettings
// relies on its inner block for this.
std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
}

// Gives the bar its own bus endpoint under the name "Ribbonet", receiving only when listen is
// true, so most tests stay deaf to other programs. Any message box the bar would show aborts the
// test unless the test replaces MessageHook first.
std::unique_ptr<TfrmPalette> MakeBar(bool listen = false)
{
    const QString folder = BusFolderPath();
    EnsureBusFolder(folder, nullptr);
    auto bus = std::make_unique<TMessageBus>(folder, QStringLiteral("Ribbonet"));
    if (listen)
        bus->Listen(nullptr);
    auto bar = std::make_unique<TfrmPalette>(std::move(bus));
    bar->MessageHook = [](const QString& m) { qFatal("unexpected message: %s", qPrintable(m)); };
    return bar;
}

// The colours the strip holds now, in swatch order.
Colors StripColors(TfrmPalette& bar)
{
    return bar.Strip()->Colors().Colors();
}

// Writes content to name in dir and returns the full path; the file is closed when f goes out of
// scope.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

} // namespace

class TestPaletteBar : public QObject {
    Q_OBJECT
private slots:
    // Clears the stored settings so each test starts from the bar's defaults, and makes sure the
    // bus folder exists for MakeBar.
    void init()
    {
        Store()->clear();
        QVERIFY(EnsureBusFolder(BusFolderPath(), nullptr));
    }

    // The bar is 600 x 61 here. For example, (1000, 790) on a 1280 x 800 screen is pulled back to
    // (1280 - 600, 800 - 61) = (680, 739); on the second screen, starting at x 1280, the limits
    // are 1280 + 1024 - 600 = 1704 and 768 - 61 = 707.
    void clampToScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("inside") << QPoint(100, 200) << screen << QPoint(100, 200);
        QTest::newRow("past the right and bottom") << QPoint(1000, 790) << screen << QPoint(680, 739);
        QTest::newRow("negative") << QPoint(-50, -1) << screen << QPoint(0, 0);
        QTest::newRow("exactly at the edge") << QPoint(680, 739) << screen << QPoint(680, 739);
        QTest::newRow("second screen") << QPoint(2400, 900) << QRect(1280, 0, 1024, 768) << QPoint(1704, 707);
    }
    void clampToScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(QRect, screen);
        QFETCH(QPoint, placed);
        QCOMPARE(ClampToScreen(stored, QSize(600, 61), screen), placed);
    }

    // Snapping reaches 20 pixels on a 1280 x 800 screen with a 600 x 61 bar. At x 660 the right
    // gap is 1280 - 600 - 660 = 20, so the bar goes to 680; at 659 the gap is 21 and it stays. At
    // y 727 the bottom gap is 12, so it goes to 739.
    void snapToEdges_data()
    {
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("free") << QPoint(300, 300) << QPoint(300, 300);
        QTest::newRow("left within 20") << QPoint(20, 300) << QPoint(0, 300);
        QTest::newRow("left at 21") << QPoint(21, 300) << QPoint(21, 300);
        QTest::newRow("left beyond the edge") << QPoint(-15, 300) << QPoint(0, 300);
        QTest::newRow("right within 20") << QPoint(1280 - 600 - 20, 300) << QPoint(680, 300);
        QTest::newRow("right at 21") << QPoint(1280 - 600 - 21, 300) << QPoint(659, 300);
        QTest::newRow("top and bottom") << QPoint(300, 5) << QPoint(300, 0);
        QTest::newRow("bottom") << QPoint(300, 800 - 61 - 12) << QPoint(300, 739);
    }
    void snapToEdges()
    {
        QFETCH(QPoint, moved);
        QFETCH(QPoint, placed);
        QCOMPARE(SnapToEdges(moved, QSize(600, 61), QRect(0, 0, 1280, 800)), placed);
    }

    // Stored values are read when the bar is built, and written back when it is destroyed. Left
    // 100000 and top -30 are clamped to the primary screen, and RibbonetFullSize 0 gives the
    // compact 600 x 40 size.
    void storedSettings()
    {
        {
            auto st = Store();
            st->setValue("ClipBoardFormat", 1);
            st->setValue("HexValuePrefix", 0);
            st->setValue("SwatchSize", 50);
            st->setValue("RibbonetLeft", 100000);
            st->setValue("RibbonetTop", -30);
            st->setValue("RibbonetFullSize", 0);
            st->setValue("FilePathTSCfile", "/somewhere/schemes/");
            // A count of 5 with one value that is not hex: four swatches.
            st->setValue("PaletteColors", 5);
            // Keys are numbered from 1 and padded to two digits, for example PaletteColor_01. An
            // item that is not hex is left out of the palette; it does not become silver.
            for (auto [i, v] : {std::pair{1, "FF0000"}, {2, "00FF00"}, {3, "nothex"}, {4, "0000FF"}, {5, "123456"}})
                st->setValue(QStringLiteral("PaletteColor_%1").arg(i, 2, 10, QLatin1Char('0')), v);
        }
        auto bar = MakeBar();
        QCOMPARE(StripColors(*bar), Colors({RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0x12, 0x34, 0x56)}));
        QVERIFY(!bar->FullSize());
        QCOMPARE(bar->size(), QSize(600, 40));
        QCOMPARE(bar->Settings().ClipBoardFormat, 1);
        QCOMPARE(bar->Settings().HexValuePrefix, false);
        QCOMPARE(bar->Settings().SwatchSize, 50);
        QCOMPARE(bar->SchemeFolder(), QStringLiteral("/somewhere/schemes/"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::right() is left + width - 1, so the + 1 gives the screen's right edge, and the
        // bar is placed flush against it.
        QCOMPARE(bar->pos(), QPoint(screen.right() + 1 - 600, screen.top()));
        // Only the placement is written back, never the palette.
        bar->SetFullSize(true);
        bar->move(12, 34);
        bar->ApplyPaletteText(QStringLiteral("ABCDEF"));
        bar.reset();
        auto st = Store();
        QCOMPARE(st->value("RibbonetLeft").toInt(), 12);
        QCOMPARE(st->value("RibbonetTop").toInt(), 34);
        QCOMPARE(st->value("RibbonetFullSize").toInt(), 1);
        QCOMPARE(st->value("PaletteColors").toInt(), 5);
        QCOMPARE(st->value("PaletteColor_01").toString(), QStringLiteral("FF0000"));
    }

    // A store that cannot be parsed is not saved over (its unreadable lines would be lost).
    void damagedStoreIsNotWritten()
    {
        // The header "[General" has no closing bracket, so the file cannot be parsed. After the
        // bar is moved and destroyed, the file must still hold exactly these bytes; it is removed
        // at the end.
        const QString file = Store()->fileName();
        const QByteArray damaged = "[General\nRibbonetLeft=5\nPaletteColors=1\nPaletteColor_01=FF8000\n";
        QVERIFY(testsupport::PutFile(file, damaged));
        auto bar = MakeBar();
        bar->move(12, 34);
        bar.reset();
        QCOMPARE(testsupport::FileContent(file), damaged);
        QFile::remove(file);
    }
    // Without stored settings the bar is full size (600 x 61) and empty. Its lock file in the bus
    // folder may appear only after construction, hence the polling check, and it is gone once the
    // bar is destroyed.
    void defaults()
    {
        auto bar = MakeBar();
        QVERIFY(bar->FullSize());
        QCOMPARE(bar->size(), QSize(600, 61));
        QCOMPARE(bar->Strip()->Count(), 0);
        QCOMPARE(bar->windowTitle(), QStringLiteral("Ribbonet"));
        QVERIFY(bar->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(bar->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(bar->Strip()->EmptyCaption(), QString::fromLatin1(RibbonetEmptyCaption));
        // The window lock lives as long as the window.
        const QString mutex = BusPath(BusFolderPath(), QStringLiteral("RibbonetMutex"));
        QTRY_VERIFY(QFile::exists(mutex));
        bar.reset();
        QVERIFY(!QFile::exists(mutex));
    }

    // Each item becomes one swatch: an item that is not hex becomes clSilver and an empty item
    // adds nothing. In the last row, "%1%1%1" with a two-digit hex field gives 101010 up to
    // 232323; the trailing comma adds only an empty item, and only 0x10 to 0x1F are kept.
    void applyPaletteText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Colors>("colors");
        QTest::newRow("two") << "FF8000,0033CC" << Colors{RGB(0xFF, 0x80, 0), RGB(0, 0x33, 0xCC)};
        QTest::newRow("empty") << "" << Colors{};
        QTest::newRow("invalid and empty items") << "GG0000,,00FF00" << Colors{clSilver, RGB(0, 255, 0)};
        QString twenty;
        Colors sixteen;
        for (int i = 0; i < 20; ++i) {
            twenty += QStringLiteral("%1%1%1,").arg(i + 0x10, 2, 16);
            if (i < 16)
                sixteen.push_back(RGB(i + 0x10, i + 0x10, i + 0x10));
        }
        QTest::newRow("twenty: the first 16 kept") << twenty << sixteen;
    }
    // The bar starts with two colours and the read-out text "old", so the check shows that the
    // palette is replaced. Panel 0 is emptied only when the new palette is empty; otherwise it
    // keeps some text.
    void applyPaletteText()
    {
        QFETCH(QString, text);
        QFETCH(Colors, colors);
        auto bar = MakeBar();
        bar->ApplyPaletteText(QStringLiteral("000000,111111"));
        bar->Readout()->SetText(0, QStringLiteral("old"));
        bar->ApplyPaletteText(text);
        QCOMPARE(StripColors(*bar), colors);
        // The read-out is cleared with an empty palette.
        QCOMPARE(bar->Readout()->Text(0).isEmpty(), colors.empty());
    }

    void loadPaletteFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Colors>("colors");
        QTest::addColumn<QString>("message");
        const Colors before{RGB(1, 1, 1)};
        QTest::newRow("scheme") << QByteArray(R"(<?xml version="1.0"?><TintoraFile><Palette>)"
                                              R"(<Color Hex="FF0000"/><Color Hex="00FF00"/></Palette></TintoraFile>)")
                                << Colors{RGB(255, 0, 0), RGB(0, 255, 0)} << QString();
        QTest::newRow("any Color element, bad hex silver") << QByteArray(R"(<a><b><Color Hex="0000FF"/></b><Color Hex="xyz"/></a>)")
                                                          << Colors{RGB(0, 0, 255), clSilver} << QString();
        QByteArray many = "<p>";
        Colors first16;
        for (int i = 0; i < 18; ++i) {
            many += QStringLiteral(R"(<Color Hex="%1%1%1"/>)").arg(i + 0x10, 2, 16).toLatin1();
            if (i < 16)
                first16.push_back(RGB(i + 0x10, i + 0x10, i + 0x10));
        }
        QTest::newRow("first 16 kept") << many + "</p>" << first16 << QString();
        QTest::newRow("no colours") << QByteArray("<p/>") << Colors{} << QString();
        QTest::newRow("Color without Hex") << QByteArray(R"(<p><Color Hex="FF0000"/><Color/></p>)") << before
                                           << QString::fromLatin1(MsgBadColor);
        QTest::newRow("malformed") << QByteArray("<p>\n  <Color Hex=\"FF0000\">\n</p>") << before
                                   << QStringLiteral("Error on line: 3 ");
        QTest::newRow("empty file") << QByteArray() << before << QString::fromLatin1(MsgParseFailed);
    }
    // The hook gathers messages instead of aborting. A load that succeeds shows nothing and leaves
    // the strip unmodified; a load that fails shows exactly one message, starting with the
    // expected text. In every row the scheme folder becomes the file's folder with a trailing
    // slash.
    void loadPaletteFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(Colors, colors);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = WriteFile(dir, QStringLiteral("p.tsc"), content);
        auto bar = MakeBar();
        QStringList shown;
        bar->MessageHook = [&shown](const QString& m) { shown << m; };
        bar->ApplyPaletteText(QStringLiteral("010101"));
        bar->LoadPaletteFile(path);
        QCOMPARE(StripColors(*bar), colors);
        if (message.isEmpty()) {
            QVERIFY(shown.isEmpty());
            QVERIFY(!bar->Strip()->Modified());
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));
        }
        QCOMPARE(bar->SchemeFolder(), dir.path() + QLatin1Char('/'));
    }

    // A path that cannot be opened is reported with the same message as an empty file.
    void missingFile()
    {
        auto bar = MakeBar();
        QStringList shown;
        bar->MessageHook = [&shown](const QString& m) { shown << m; };
        bar->LoadPaletteFile(QStringLiteral("/nonexistent/x.tsc"));
        QCOMPARE(shown, QStringList{QString::fromLatin1(MsgParseFailed)});
    }

    // The strip spans x 56 to 571 and the size button starts at 578. The read-out takes y 38 to 56
    // under both. Pixels (8, 40) and (15, 59) lie left of x 20, in the grab bar.
    void layout()
    {
        auto bar = MakeBar();
        bar->ApplyPaletteText(QStringLiteral("FF0000,0000FF"));
        QCOMPARE(bar->Strip()->geometry(), QRect(56, 6, 516, 30));
        QCOMPARE(bar->findChild<QWidget*>("btnStart")->geometry(), QRect(20, 4, 34, 32));
        QCOMPARE(bar->findChild<QWidget*>("btnSize")->geometry(), QRect(578, 4, 16, 16));
        QCOMPARE(bar->Readout()->geometry(), QRect(20, 38, 577, 19));
        QCOMPARE(bar->Strip()->MaxSwatches(), 16);
        QCOMPARE(bar->Strip()->SpaceWidth(), 6);
        QVERIFY(!bar->Strip()->ShowEmptySwatch());
        // Read-out panels: the sample texts plus 10.
        const QFontMetrics fm(bar->Readout()->font());
        QCOMPARE(bar->Readout()->PanelRect(0).width(), fm.horizontalAdvance(QStringLiteral(" Hex: #DDDDDD")) + 10);
        QCOMPARE(bar->Readout()->PanelRect(1).width(), fm.horizontalAdvance(RGBLabel(clWhite)) + 10);
        QCOMPARE(bar->Readout()->PanelRect(2).width(), fm.horizontalAdvance(ColorHSBLabel(RGB(2, 0, 255))) + 10);
        // The grab bar in the inactive-caption colour (the window is not active here).
        const QImage image = bar->grab().toImage();
        QCOMPARE(image.pixelColor(8, 40), ToQColor(clInactiveCaption));
        QCOMPARE(image.pixelColor(15, 59), ToQColor(clInactiveCaption));

        // Full size: a click shows the swatch's texts and selects it.
        const QPoint first = bar->Strip()->SwatchRect(1).center();
        QTest::mouseClick(bar->Strip(), Qt::LeftButton, {}, first);
        QCOMPARE(bar->Readout()->Text(0), HexLabel(RGB(255, 0, 0)));
        QCOMPARE(bar->Readout()->Text(1), RGBLabel(RGB(255, 0, 0)));
        QCOMPARE(bar->Readout()->Text(2), ColorHSBLabel(RGB(255, 0, 0)));
        QVERIFY(!bar->StripMenu()->isVisible());

        // Compact size: button mode, no selection ring, a click opens the copy menu.
        bar->findChild<QToolButton*>("btnSize")->click();
        QVERIFY(!bar->FullSize());
        QCOMPARE(bar->height(), 40);
        QVERIFY(bar->Strip()->ButtonMode());
        QVERIFY(!bar->Strip()->ShowSelected());
        QVERIFY(!bar->Readout()->isVisible());
        QTest::mouseClick(bar->Strip(), Qt::LeftButton, {}, bar->Strip()->SwatchRect(2).center());
        QVERIFY(bar->StripMenu()->isVisible());
        bar->StripMenu()->close();
    }

    // Emitting aboutToShow runs the menu's enabling logic without opening a popup. The value and
    // swatch commands need a selected swatch; the all-swatches command needs a palette that is not
    // empty.
    void copyCommands()
    {
        auto bar = MakeBar();
        bar->ApplyPaletteText(QStringLiteral("FF8000,0033CC,FFFFFF"));
        QStringList texts;
        for (QAction* a : bar->StripMenu()->actions())
            texts << a->text();
        QCOMPARE(texts, QStringList({"Copy Color Value", "Copy Swatch", "Copy All Swatches"}));
        QAction* value = bar->StripMenu()->actions().at(0);
        QAction* swatch = bar->StripMenu()->actions().at(1);
        QAction* all = bar->StripMenu()->actions().at(2);
        emit bar->StripMenu()->aboutToShow();
        QVERIFY(!value->isEnabled());
        QVERIFY(!swatch->isEnabled());
        QVERIFY(all->isEnabled());
        QTest::mouseClick(bar->Strip(), Qt::LeftButton, {}, bar->Strip()->SwatchRect(1).center());
        emit bar->StripMenu()->aboutToShow();
        QVERIFY(value->isEnabled());
        QVERIFY(swatch->isEnabled());
        value->trigger();
        // The stored settings were cleared in init, so 70 is the swatch size the bar falls back
        // to. The gap is 5: pixel x 72 falls in the white gap from 70 to 74, and x 80 falls inside
        // the second swatch, which starts at 75.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));
        // One swatch of the stored size (70), then the strip: 3 * 70 + 2 * 5 wide.
        swatch->trigger();
        QImage image = QGuiApplication::clipboard()->image();
        QCOMPARE(image.size(), QSize(70, 70));
        all->trigger();
        image = QGuiApplication::clipboard()->image();
        QCOMPARE(image.size(), QSize(220, 70));
        QCOMPARE(image.pixelColor(72, 35), QColor(Qt::white));
        QCOMPARE(image.pixelColor(80, 2), QColor(0x00, 0x33, 0xCC));
        bar->ApplyPaletteText(QString());
        emit bar->StripMenu()->aboutToShow();
        QVERIFY(!all->isEnabled());
    }

    // Separators are listed as "-" so their places are checked too; Copy and Export are therefore
    // at indices 2 and 3. Both are disabled while the palette is empty.
    void startMenu()
    {
        auto bar = MakeBar();
        QStringList texts;
        for (QAction* a : bar->StartMenu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, QStringList({"Open Palette File", "-", "Copy...", "Export...", "-", "Run Tintora", "Enable Tray Icon"}));
        QAction* copy = bar->StartMenu()->actions().at(2);
        QAction* exportAction = bar->StartMenu()->actions().at(3);
        emit bar->StartMenu()->aboutToShow();
        QVERIFY(!copy->isEnabled());
        QVERIFY(!exportAction->isEnabled());
        bar->ApplyPaletteText(QStringLiteral("FF0000,00FF00"));
        emit bar->StartMenu()->aboutToShow();
        QVERIFY(copy->isEnabled());
        QVERIFY(exportAction->isEnabled());
    }

    void copySpecialDialog_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::newRow("copy") << false;
        QTest::newRow("export") << true;
    }
    // The hook takes the place of running the dialog and counts its calls. The palette repeats
    // FF0000, so clearing ckRemoveDuplicates must leave all three colours. The template folder is
    // checked only in export mode.
    void copySpecialDialog()
    {
        QFETCH(bool, exporting);
        auto bar = MakeBar();
        bar->ApplyPaletteText(QStringLiteral("FF0000,00FF00,FF0000"));
        int runs = 0;
        bar->CopySpecialHook = [&](TfrmCopySpecial& dialog) {
            ++runs;
            dialog.show();
            QCOMPARE(dialog.lbSources->count(), 1);
            QCOMPARE(dialog.lbSources->item(0)->text(), QStringLiteral("Color Palette"));
            QCOMPARE(dialog.Source(0).Kind, 0);
            QCOMPARE(dialog.Mode(), exporting ? int(TfrmCopySpecial::mdExport) : int(TfrmCopySpecial::mdCopy));
            QVERIFY(dialog.AddMetafilePicture);
            dialog.ckRemoveDuplicates->setChecked(false);
            QCOMPARE(dialog.WorkingColors().Colors(), Colors({RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 0, 0)}));
            if (exporting)
                QCOMPARE(dialog.TemplateFolder, QCoreApplication::applicationDirPath() + QStringLiteral("/Configuration/"));
            dialog.close();
        };
        bar->StartMenu()->actions().at(exporting ? 3 : 2)->trigger();
        QCOMPARE(runs, 1);
    }

    // A second endpoint listening under "Nookling" makes the last start-menu command report
    // MsgTrayLoaded in read-out panel 3.
    void trayAlreadyLoaded()
    {
        TMessageBus tray(BusFolderPath(), QStringLiteral("Nookling"));
        QVERIFY(tray.Listen(nullptr));
        auto bar = MakeBar();
        bar->StartMenu()->actions().last()->trigger();
        QCOMPARE(bar->Readout()->Text(3), QString::fromLatin1(MsgTrayLoaded));
    }

    // The second argument makes the status timed. The check allows one second beyond
    // StatusMessageMs before it fails.
    void timedStatusIsCleared()
    {
        auto bar = MakeBar();
        bar->ShowStatus(QString::fromLatin1(MsgStartingTintora), true);
        QCOMPARE(bar->Readout()->Text(3), QString::fromLatin1(MsgStartingTintora));
        QTRY_VERIFY_WITH_TIMEOUT(bar->Readout()->Text(3).isEmpty(), StatusMessageMs + 1000);
    }

    // This endpoint stands in for the main program and records each message as "message<sender".
    // The bar is built listening, so it can receive the posts below.
    void busMessages()
    {
        TMessageBus main(BusFolderPath(), QStringLiteral("Tintora"));
        QVERIFY(main.Listen(nullptr));
        QStringList got;
        main.OnMessage = [&got](const QString& m, const QString& s) { got << m + QLatin1Char('<') + s; };
        auto bar = MakeBar(true);
        // The bar asked for the palette when it started.
        QTRY_COMPARE(got, QStringList({"WM_TINTORA_REQ_PAL<Ribbonet"}));
        // A palette change announced by the main program is answered with a request.
        main.Post(QStringLiteral("Ribbonet"), QStringLiteral("WM_TINTORA_PAL_GHG"));
        QTRY_COMPARE(got.size(), 2);
        QCOMPARE(got.last(), QStringLiteral("WM_TINTORA_REQ_PAL<Ribbonet"));
        // The bar's own message closes it.
        bar->show();
        main.Post(QStringLiteral("Ribbonet"), QStringLiteral("WM_TINTORA_EXIT_BAR"));
        QTRY_VERIFY(!bar->isVisible());
    }
};

TINTORA_TEST_MAIN(TestPaletteBar)
#include "tst_PaletteBar.moc"
