// The tray quick palette: its menu, pictures, autostart entry and its messages.

#include "TestMain.h"

#include "FileFixture.h"

#include "Autostart.h"
#include "BusFolder.h"
#include "ColorText.h"
#include "CopyExportDialog.h"
#include "MenuPictures.h"
#include "MessageBus.h"
#include "TrayMain.h"

#include <QClipboard>
#include <QListWidget>
#include <QScreen>
#include <QFile>
#include <QMenu>
#include <QSettings>

using Colors = std::vector<TColor>;

namespace {

// Each call opens a fresh handle on the same store the tray uses. Because QSettings writes its
// changes back when it is destroyed, values set through one temporary handle can be read through
// the next.
std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(QStringLiteral("Brightvale"), QStringLiteral("Tintora2"));
}

// Lists a menu's entries in order, with "-" for each separator, so a whole menu can be checked
// with one string-list comparison.
QStringList Captions(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class TestTrayMain : public QObject {
    Q_OBJECT
private:
    // Counts the tray's calls of QuitHook. init resets it to zero, and the close, disable and exit
    // tests expect exactly one call.
    int FQuits = 0;

    // The tray's bus endpoint is "Nookling" in the shared bus folder, which is created first. Only
    // with listen true does it receive posted messages, which the messages test needs. QuitHook is
    // replaced so that closing or disabling the tray only counts a quit.
    std::unique_ptr<TfrmTrayMain> MakeTray(bool listen = false)
    {
        const QString folder = BusFolderPath();
        EnsureBusFolder(folder, nullptr);
        auto bus = std::make_unique<TMessageBus>(folder, QStringLiteral("Nookling"));
        if (listen)
            bus->Listen(nullptr);
        auto tray = std::make_unique<TfrmTrayMain>(std::move(bus), false);
        tray->QuitHook = [this] { ++FQuits; };
        return tray;
    }

private slots:
    // Every test starts with an empty store, no autostart file and zero quits, so checks of
    // EnableTrayIcon or the autostart entry never see what an earlier test left behind.
    void init()
    {
        Store()->clear();
        QFile::remove(AutostartFile());
        FQuits = 0;
        QVERIFY(EnsureBusFolder(BusFolderPath(), nullptr));
    }

    // The index is padded to two digits and the value is shown as given, with or without '#'. Each
    // literal ampersand is doubled.
    void caption_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first") << 1 << "#FF8000" << "Color 01:   #FF8000";
        QTest::newRow("twelfth") << 12 << "FF8000" << "Color 12:   FF8000";
        // An ampersand is shown, not taken as a keyboard mnemonic.
        QTest::newRow("ampersand") << 3 << "&H0080FF" << "Color 03:   &&H0080FF";
    }
    void caption()
    {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QCOMPARE(TrayColorCaption(index, value), caption);
    }

    // The store holds format 1 and three colours, and the second colour "zz" is not a hex value.
    void startAnnouncesAndReadsTheStore()
    {
        {
            auto st = Store();
            st->setValue("ClipBoardFormat", 1);
            st->setValue("HexValuePrefix", 0);
            st->setValue("PaletteColors", 3);
            st->setValue("PaletteColor_01", "FF0000");
            st->setValue("PaletteColor_02", "zz");
            st->setValue("PaletteColor_03", "0000FF");
        }
        TMessageBus main(BusFolderPath(), QStringLiteral("Tintora"));
        QVERIFY(main.Listen(nullptr));
        QStringList got;
        main.OnMessage = [&got](const QString& m, const QString& s) { got << m + QLatin1Char('<') + s; };
        auto tray = MakeTray();
        // Only the two readable colours come back: "zz" is dropped rather than kept as an entry.
        QCOMPARE(tray->Colors(), Colors({RGB(255, 0, 0), RGB(0, 0, 255)}));
        QCOMPARE(tray->Options().ClipBoardFormat, 1);
        // Starting the tray writes EnableTrayIcon=1 and creates the autostart file again, although
        // init removed it.
        QCOMPARE(Store()->value("EnableTrayIcon").toInt(), 1);
        QVERIFY(QFile::exists(AutostartFile()));
        // The main endpoint must receive the enable announcement first and then the palette
        // request, both from "Nookling". QTRY_COMPARE polls because they do not arrive at once.
        QTRY_COMPARE(got, QStringList({"WM_TINTORA_ENABLE_TRAY<Nookling", "WM_TINTORA_REQ_PAL<Nookling"}));
    }

    void menu()
    {
        auto tray = MakeTray();
        // Index 2 is Copy All Swatches, 3 is Copy... and 4 is Export...; the test below relies on
        // these positions.
        QCOMPARE(Captions(tray->Menu()),
            QStringList({"Copy Color Value", "Copy Swatch", "Copy All Swatches", "Copy...", "Export...", "-", "&Close Nookling", "&Disable Nookling", "-", "&Run Tintora", "Run Ribbonet"}));
        // Empty: one disabled "(Empty)".
        emit tray->Menu()->aboutToShow();
        // The submenus are filled when the menu is about to show, so the signal is emitted by hand
        // here.
        for (QMenu* sub : {tray->CopyValueMenu(), tray->CopySwatchMenu()}) {
            QCOMPARE(Captions(sub), QStringList{"(Empty)"});
            QVERIFY(!sub->actions().first()->isEnabled());
        }
        QAction* all = tray->Menu()->actions().at(2);
        // With no colours, the three commands that act on the whole palette are disabled.
        for (int i : {2, 3, 4})
            QVERIFY(!tray->Menu()->actions().at(i)->isEnabled());

        // Twelve colours, rebuilt when the menu opens again.
        QString text;
        QStringList expected;
        // Colour i is RGB(20i, 255-20i, i). For example, i=1 gives (20,235,1), the "#14EB01"
        // copied below, and i=3 gives (60,195,3), the colour checked in the third picture.
        for (int i = 1; i <= 12; ++i) {
            const TColor c = RGB(i * 20, 255 - i * 20, i);
            text += HexValueText(c, false) + QLatin1Char(',');
            expected << QStringLiteral("Color %1:   #%2").arg(i, 2, 10, QLatin1Char('0')).arg(HexValueText(c, false));
        }
        // The trailing comma after the twelfth value adds no entry, since exactly twelve captions
        // are expected.
        tray->ApplyPaletteText(text);
        emit tray->Menu()->aboutToShow();
        QCOMPARE(Captions(tray->CopyValueMenu()), expected);
        QCOMPARE(Captions(tray->CopySwatchMenu()), expected);
        for (int i : {2, 3, 4})
            QVERIFY(tray->Menu()->actions().at(i)->isEnabled());
        // Entry 2 is colour 3, whose value picture has that colour at its centre. Its swatch
        // picture is black two rows above the bottom, in the band.
        const int side = tray->PictureSide();
        const QImage picture = tray->CopyValueMenu()->actions().at(2)->icon().pixmap(side, side).toImage();
        QCOMPARE(picture.pixelColor(side / 2, side / 2), QColor(60, 195, 3));
        const QImage swatchPicture = tray->CopySwatchMenu()->actions().at(2)->icon().pixmap(side, side).toImage();
        QCOMPARE(swatchPicture.pixelColor(side / 2, side - 2), QColor(Qt::black));

        // The copy commands: the value in the stored format, one swatch of the stored size,
        // the strip of all twelve (12 * 70 + 11 * 5 wide).
        tray->CopyValueMenu()->actions().at(0)->trigger();
        // Entry 0 of the value submenu copies colour 1 as text, "#14EB01".
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#14EB01"));
        tray->CopySwatchMenu()->actions().at(1)->trigger();
        // Entry 1 of the swatch submenu copies a single 70 by 70 swatch image.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(70, 70));
        all->trigger();
        // The strip is 12 * 70 + 11 * 5 = 895 pixels wide: twelve swatches with a 5-pixel gap
        // between neighbours.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(895, 70));
    }

    void copySpecialDialog()
    {
        auto tray = MakeTray();
        tray->ApplyPaletteText(QStringLiteral("0000FF,FFFF00"));
        int runs = 0;
        // The hook gets the dialog before it runs. Here it shows the dialog, checks it and closes
        // it, so the test does not block.
        tray->CopySpecialHook = [&](TfrmCopySpecial& dialog) {
            ++runs;
            dialog.show();
            QCOMPARE(dialog.lbSources->count(), 1);
            QCOMPARE(dialog.lbSources->item(0)->text(), QStringLiteral("Color Palette"));
            QCOMPARE(dialog.Mode(), int(TfrmCopySpecial::mdExport));
            QCOMPARE(dialog.WorkingColors().Colors(), Colors({RGB(0, 0, 255), RGB(255, 255, 0)}));
            // Centred on the screen.
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // A tolerance of one pixel allows for rounding when the dialog or screen width is odd.
            QVERIFY(qAbs(dialog.geometry().center().x() - screen.center().x()) <= 1);
            dialog.close();
        };
        // Export... opens the dialog in export mode, with the palette as its only source.
        tray->Menu()->actions().at(4)->trigger();
        QCOMPARE(runs, 1);
    }

    void pictures()
    {
        // With side 18, the swatch band starts at 18 * 2 / 3 = 12 and the dotted line lies at 18 *
        // 5 / 6 = 15.
        const int side = 18;
        const TColor c = RGB(10, 200, 30);
        const QColor black(0, 0, 0), silver(192, 192, 192), colour(10, 200, 30);
        const QImage value = ColorValuePicture(c, side);
        QCOMPARE(value.size(), QSize(side, side));
        // The corners and the top middle belong to the black one-pixel border.
        for (QPoint p : {QPoint(0, 0), QPoint(17, 0), QPoint(0, 17), QPoint(17, 17), QPoint(9, 0)})
            QCOMPARE(value.pixelColor(p), black);
        QCOMPARE(value.pixelColor(9, 9), colour);
        // (1,16) already shows the colour, so the border is exactly one pixel wide.
        QCOMPARE(value.pixelColor(1, 16), colour);

        const QImage swatch = SwatchPicture(c, side);
        // Above the band the colour; the band from two thirds (row 12) down is black.
        QCOMPARE(swatch.pixelColor(9, 11), colour);
        QCOMPARE(swatch.pixelColor(9, 12), black);
        QCOMPARE(swatch.pixelColor(1, 17), black);
        // The dotted silver line at five sixths (row 15), from x 2 to x 15 (2 in from each side).
        QCOMPARE(swatch.pixelColor(1, 15), black);
        // The dots sit on even x from 2: 2 and 14 are silver, 3 is black, and 16 lies past the
        // line's end at 15.
        QCOMPARE(swatch.pixelColor(2, 15), silver);
        QCOMPARE(swatch.pixelColor(3, 15), black);
        QCOMPARE(swatch.pixelColor(14, 15), silver);
        QCOMPARE(swatch.pixelColor(16, 15), black);
        QCOMPARE(swatch.pixelColor(2, 14), black);
    }

    void autostartEntry_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/tintora/nookling" << "\"/opt/tintora/nookling\"";
        QTest::newRow("blank") << "/home/a b/nookling" << "\"/home/a b/nookling\"";
        // Each reserved character gets a backslash, and the string level doubles every backslash.
        QTest::newRow("reserved characters") << "/x/$HOME\"`\\%u/nookling"
                                             << "\"/x/\\\\$HOME\\\\\"\\\\`\\\\\\\\%%u/nookling\"";
    }
    void autostartEntry()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // SetAutostart true writes a desktop entry whose first line is the group header and whose
        // Exec line holds the quoted program.
        QVERIFY(SetAutostart(QStringLiteral("Tintora Nookling"), program, true));
        QFile f(AutostartFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        QVERIFY(lines.contains(QStringLiteral("Name=Tintora Nookling")));
        QVERIFY(lines.contains(QStringLiteral("Type=Application")));
        QVERIFY2(lines.contains(QStringLiteral("Exec=") + exec), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(SetAutostart(QStringLiteral("Tintora Nookling"), program, false));
        QVERIFY(!QFile::exists(AutostartFile()));
        // Removing what is not there succeeds.
        QVERIFY(SetAutostart(QStringLiteral("Tintora Nookling"), program, false));
    }

    // CloseTray ends only this run: quit is called once, while the autostart entry and
    // EnableTrayIcon=1 remain, unlike with DisableTray.
    void closeKeepsAutostart()
    {
        auto tray = MakeTray();
        tray->CloseTray();
        QCOMPARE(FQuits, 1);
        QVERIFY(QFile::exists(AutostartFile()));
        QCOMPARE(Store()->value("EnableTrayIcon").toInt(), 1);
    }

    // A store that cannot be parsed is not saved over, at start or when the tray is disabled.
    void damagedStoreIsNotWritten()
    {
        const QString file = Store()->fileName();
        // The group header lacks its closing bracket, so the store cannot be parsed.
        const QByteArray damaged = "[General\nEnableTrayIcon=0\nPaletteColors=1\nPaletteColor_01=FF8000\n";
        QVERIFY(testsupport::PutFile(file, damaged));
        auto tray = MakeTray();
        tray->DisableTray();
        // Destroying the tray before comparing means a write made at destruction would also be
        // caught.
        tray.reset();
        QCOMPARE(testsupport::FileContent(file), damaged);
        QFile::remove(file);
    }

    void disable()
    {
        TMessageBus main(BusFolderPath(), QStringLiteral("Tintora"));
        QVERIFY(main.Listen(nullptr));
        QStringList got;
        main.OnMessage = [&got](const QString& m, const QString&) { got << m; };
        auto tray = MakeTray();
        // Waiting for the two start messages makes the third message counted the one sent by
        // DisableTray.
        QTRY_COMPARE(got.size(), 2);
        tray->DisableTray();
        QCOMPARE(FQuits, 1);
        QVERIFY(!QFile::exists(AutostartFile()));
        // DisableTray quits, removes the autostart entry, stores 0 and then tells the main
        // program.
        QCOMPARE(Store()->value("EnableTrayIcon").toInt(), 0);
        QTRY_COMPARE(got.size(), 3);
        QCOMPARE(got.last(), QStringLiteral("WM_TINTORA_DISABLE_TRAY"));
    }

    void messages()
    {
        TMessageBus main(BusFolderPath(), QStringLiteral("Tintora"));
        QVERIFY(main.Listen(nullptr));
        QStringList got;
        main.OnMessage = [&got](const QString& m, const QString& s) { got << m + QLatin1Char('<') + s; };
        // Only a listening tray receives the posts below.
        auto tray = MakeTray(true);
        QTRY_COMPARE(got.size(), 2);
        // A palette change is answered with a request to the announcing program.
        QVERIFY(main.Post(QStringLiteral("Nookling"), QStringLiteral("WM_TINTORA_PAL_GHG")));
        QTRY_COMPARE(got.size(), 3);
        QCOMPARE(got.last(), QStringLiteral("WM_TINTORA_REQ_PAL<Nookling"));
        // The main program switches the tray program off: entry gone, program ends.
        QVERIFY(main.Post(QStringLiteral("Nookling"), QStringLiteral("WM_TINTORA_EXIT_TRAY")));
        // The quit happens when the posted message is handled, so it is polled for.
        QTRY_COMPARE(FQuits, 1);
        QVERIFY(!QFile::exists(AutostartFile()));
    }
};

TINTORA_TEST_MAIN(TestTrayMain)
#include "tst_TrayMain.moc"
