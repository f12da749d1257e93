/*
 * GUI tests that build and show a fresh main window before each test and destroy it afterwards.
 * They drive the window through side bar clicks, keys, mouse clicks, menu actions and posted
 * events. Hooks such as `QuestionHook` and `SetHelpOpener` stand in for dialogs and the browser.
 * The tests read back geometry, the active page, the background theme, status bar texts and pixels
 * from grabbed images. The module runs under `TApplication`, which the error and window-cycling
 * checks go through.
 */
#include "TestMain.h"

#include "Application.h"
#include "HelpPages.h"
#include "MainForm.h"
#include "SideBar.h"
#include "StatusBar.h"
#include "SystemColors.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include "SwatchPalette.h"
#include <QSignalSpy>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QStatusTipEvent>
#include <QFile>
#include <QStandardPaths>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout();
    void pagesFromSideBarAndKeys();
    void helpItemsOpenContextPages();
    void backgroundButtons_data();
    void backgroundButtons();
    void customBackgroundGlyph();
    void statusBarPanelsAndMenu();
    void errorsGoToStatusPanel0();
    void startupErrorStaysReadable();
    void statusPanelsFitTheWindow();
    void ctrlTabCyclesWindows();
    void paletteStripLook();

private:
    std::unique_ptr<TfrmMain> w;
};

// Stored state is cleared before the window is built, so each test starts from the same options.
// Waiting for exposure makes later geometry and grab checks see a laid-out, painted window.
void TestMainWindow::init()
{
    testsupport::ForgetStoredState();
    w = std::make_unique<TfrmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestMainWindow::cleanup()
{
    w.reset();
}

// The central height of 474 is a 40-pixel top strip, the 415-pixel main panel at y 40 and the
// 19-pixel status bar at y 455.
void TestMainWindow::layout()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Tintora"));
    // No display name: the platform would append it to every caption.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(w->centralWidget()->size(), QSize(752, 40 + 415 + 19));
    QCOMPARE(w->findChild<QWidget*>("pnlMain")->geometry(), QRect(0, 40, 752, 415));
    QCOMPARE(w->StatusBar()->geometry(), QRect(0, 455, 752, 19));
    QCOMPARE(w->SideBar()->width(), 170);
    QCOMPARE(w->findChild<QWidget*>("pbxRecycleBin")->size(), QSize(32, 32));
    QCOMPARE(w->findChild<QWidget*>("btnGray")->toolTip(), QStringLiteral("Standard Background"));
    QCOMPARE(w->findChild<QWidget*>("btnLaunchRibbonet")->toolTip(), QStringLiteral("Launch Ribbonet"));
    QCOMPARE(w->SideBar()->Item(0, 4)->text(), QStringLiteral("Color Composer"));
    QCOMPARE(w->SideBar()->Item(1, 0)->text(), QStringLiteral("Why Tintora"));
    QCOMPARE(w->ActivePage(), TfrmMain::pgColorSelector);
    QVERIFY(w->ConfigDir.endsWith(QStringLiteral("Configuration/")));
    // The scheme dialogs start in the user's own palette folder, which the window and the
    // stored defaults agree on.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(w->Options.FilePathTSCfile, data + QStringLiteral("/Palettes/"));
    QCOMPARE(DefaultMainSettings(w->AppDir).FilePathTSCfile, w->Options.FilePathTSCfile);
    QVERIFY(w->VersionString().startsWith(QStringLiteral("Version: ")));
}

// Each row is checked twice, once by clicking the side bar item and once by its function key.
// Before each check the window is moved to a different page, so the change is observable. For item
// 0 the start page is Blender, because the selector is the target.
void TestMainWindow::pagesFromSideBarAndKeys()
{
    const struct {
        int item;
        TfrmMain::TPage page;
        Qt::Key key;
    } rows[] = {
        {1, TfrmMain::pgVariations, Qt::Key_F3},
        {2, TfrmMain::pgBlender, Qt::Key_F5},
        {3, TfrmMain::pgTestPatterns, Qt::Key_F4},
        {0, TfrmMain::pgColorSelector, Qt::Key_F2},
    };
    // The palette is empty: the Variations and Test Patterns pages ask whether to fill it.
    QStringList asked;
    // The hook answers No to every question. The expected count of 4 comes from the two pages that
    // ask, each reached twice, and the page still changes after a No.
    w->QuestionHook = [&](const QString& text, bool&) {
        asked << text;
        return QMessageBox::No;
    };
    for (const auto& r : rows) {
        w->ShowPage(r.item == 0 ? TfrmMain::pgBlender : TfrmMain::pgColorSelector);
        w->SideBar()->Item(0, r.item)->click();
        QCOMPARE(w->ActivePage(), r.page);
        w->ShowPage(r.item == 0 ? TfrmMain::pgBlender : TfrmMain::pgColorSelector);
        QTest::keyClick(w.get(), r.key);
        QCOMPARE(w->ActivePage(), r.page);
    }
    QCOMPARE(asked.size(), 4);
}

// Pointing `ConfigDir` at the build's Configuration folder lets the help pages be found. The
// opener only records file names and is reset to an empty function before the comparison, so later
// tests are not affected.
void TestMainWindow::helpItemsOpenContextPages()
{
    w->ConfigDir = testsupport::BinDir() + QStringLiteral("/Configuration/");
    QStringList opened;
    SetHelpOpener([&](const QUrl& url) {
        opened << url.fileName();
        return true;
    });
    for (int i = 0; i < 5; ++i)
        w->SideBar()->Item(1, i)->click();
    SetHelpOpener({});
    QCOMPARE(opened, (QStringList{"1010.html", "2000.html", "3100.html", "4000.html", "5000.html"}));
}

// The standard face is read from the system button colour, not a fixed grey. Dark and white come
// from a modifier on either button and still leave the custom button down, like custom itself.
void TestMainWindow::backgroundButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mode");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("text");
    QTest::addColumn<bool>("customDown");
    const TColor face = ColorToRGB(clBtnFace);
    QTest::newRow("standard") << "btnGray" << int(Qt::NoModifier) << 2 << face << clBlack << false;
    QTest::newRow("shift: dark") << "btnGray" << int(Qt::ShiftModifier) << 1 << RGB(34, 34, 34) << clWhite << true;
    QTest::newRow("ctrl: white") << "btnCustomBg" << int(Qt::ControlModifier) << 3 << clWhite << clBlack << true;
    QTest::newRow("custom") << "btnCustomBg" << int(Qt::NoModifier) << 4 << RGB(255, 242, 191) << clBlack << true;
}

// The modifiers are applied to the click itself, so the window sees them at click time.
void TestMainWindow::backgroundButtons()
{
    QFETCH(QString, button);
    QFETCH(int, modifiers);
    QFETCH(int, mode);
    QFETCH(TColor, background);
    QFETCH(TColor, text);
    QFETCH(bool, customDown);
    auto* b = w->findChild<QAbstractButton*>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->BackgroundMode, mode);
    QCOMPARE(w->Theme().Background, background);
    QCOMPARE(w->Theme().Contrast, text);
    QCOMPARE(w->BackgroundButton(4)->isChecked(), customDown);
    QCOMPARE(w->BackgroundButton(2)->isChecked(), !customDown);
    // The page shows the background colour.
    QWidget* page = w->findChild<QWidget*>("tsColorSelector");
    // A pixel two in from the bottom-right corner of the grabbed page must carry the background,
    // proving the page was repainted in the new theme.
    const QImage shot = page->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
}

// Setting a background colour switches the window to custom mode and redraws the button glyph. A
// white fill reads back as 254 inside the black frame, matching the glyph helper.
void TestMainWindow::customBackgroundGlyph()
{
    auto* b = w->findChild<QAbstractButton*>("btnCustomBg");
    w->SetAsBackgroundColor(clWhite);
    QCOMPARE(w->BackgroundMode, 4);
    QCOMPARE(w->Theme().Background, clWhite);
    const QImage glyph = b->icon().pixmap(16, 16).toImage();
    QCOMPARE(glyph.pixelColor(8, 8), QColor(254, 254, 254));
    QCOMPARE(glyph.pixelColor(1, 1), QColor(0, 0, 0));
}

// Seven panels by default because CMYK is off. `ShowColorInfo` fills the value panels from index 2
// on.
void TestMainWindow::statusBarPanelsAndMenu()
{
    TStatusBar* bar = w->StatusBar();
    QCOMPARE(bar->PanelCount(), 7); // message, swatch, hex, RGB, HSB, HSL, last
    w->ShowColorInfo(RGB(255, 0, 0));
    QCOMPARE(bar->PanelText(2), QStringLiteral(" Hex: #FF0000"));
    QCOMPARE(bar->PanelText(3), QStringLiteral(" R:255  G:0  B:0"));
    QCOMPARE(bar->PanelText(4), QStringLiteral(" H:0  S:100  B:100"));
    QCOMPARE(bar->PanelText(5), QStringLiteral(" H:0  S:240  L:120"));
    // The swatch panel is a black-framed rectangle of the colour.
    bar->repaint();
    const QImage shot = bar->grab().toImage();
    const QRect swatch = bar->PanelRect(1);
    QCOMPARE(swatch.x(), 172);
    QCOMPARE(swatch.width(), 35);
    QCOMPARE(shot.pixelColor(swatch.center()), QColor(255, 0, 0));

    QSignalSpy menu(bar, &TStatusBar::MenuRequested);
    // A right click at x 100 falls in the message panel and must not open the menu. The click at x
    // 190 lies in the swatch, inside the 172 to 207 range that opens it.
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(100, 9));
    QCOMPARE(menu.count(), 0);
    QVERIFY(!w->StatusMenu() || !w->StatusMenu()->isVisible());
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(190, 9));
    QCOMPARE(menu.count(), 1);
    QVERIFY(w->StatusMenu()->isVisible());
    // It unfolds upwards from the click.
    QVERIFY(w->StatusMenu()->geometry().bottom() <= bar->mapToGlobal(QPoint(190, 9)).y());
    w->StatusMenu()->hide();

    // Its commands act on the base colour.
    const TColor base = RGB(255, 204, 51);
    w->Options.HexValuePrefix = true;
    w->StatusMenu()->findChild<QAction*>("atnStatusBarCopyColorValue")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FFCC33"));
    w->Options.ClipBoardFormat = cfRGB;
    w->Options.HexValuePrefix = false;
    w->StatusMenu()->findChild<QAction*>("atnStatusBarCopyColorValue")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("255.204.51"));
    w->StatusMenu()->findChild<QAction*>("atnStatusBarAdd")->trigger();
    // The strip numbers its swatches from 1, so the first added colour is `Swatch(1)`.
    QCOMPARE(w->SwatchPalette->Count(), 1);
    QCOMPARE(w->SwatchPalette->Swatch(1)->Color(), base);
    w->StatusMenu()->findChild<QAction*>("atnStatusBarSetAsBg")->trigger();
    QCOMPARE(w->BackgroundMode, 4);
    QCOMPARE(w->CustomBgColor, base);

    // With every value panel off and the bar rebuilt, only the message, swatch and 100-wide last
    // panel remain.
    w->Options.StatusShowHex = w->Options.StatusShowRgb = w->Options.StatusShowCmyk = w->Options.StatusShowHsb = w->Options.StatusShowHsl = false;
    w->BuildStatusBar();
    QCOMPARE(bar->PanelCount(), 3);
    QCOMPARE(bar->PanelRect(2).width(), 100);
}

// `SelectedSwatch` of 0 means no swatch is selected. The ink count treats the pixel at 0,0 as
// background and expects more than 100 other pixels right of x 80, where the caption is painted.
void TestMainWindow::paletteStripLook()
{
    TSwatchPalette* strip = w->SwatchPalette;
    QCOMPARE(strip->SelectedSwatch(), 0);
    QCOMPARE(strip->EmptyCaption(),
        QStringLiteral("Drag any color swatch here. --- You can also double click a swatch to add it to the palette."));
    // The empty strip shows its caption to the right of the slot and the arrow.
    strip->repaint();
    QImage shot = strip->grab().toImage();
    int inked = 0;
    for (int x = 80; x < strip->width(); ++x)
        for (int y = 0; y < strip->height(); ++y)
            inked += shot.pixelColor(x, y) != shot.pixelColor(0, 0);
    QVERIFY(inked > 100);

    // Swatches of 26 pixels with 8-pixel gaps; a selected swatch keeps its plain frame.
    strip->AddColor(RGB(255, 0, 0));
    strip->AddColor(RGB(0, 0, 255));
    // The click at x 20 falls inside the first swatch, which spans x 10 to 35: black at its left
    // edge, red from 11, white at its right edge. The background gap runs from 36 to 43, and the
    // second swatch's black edge begins at 44.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(strip->SelectedSwatch(), 1);
    strip->repaint();
    shot = strip->grab().toImage();
    QCOMPARE(shot.pixelColor(9, 15), shot.pixelColor(0, 0));
    QCOMPARE(shot.pixelColor(10, 15), QColor(0, 0, 0));
    QCOMPARE(shot.pixelColor(11, 15), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(35, 15), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(36, 15), shot.pixelColor(0, 0));
    QCOMPARE(shot.pixelColor(44, 15), QColor(0, 0, 0));
    QCOMPARE(shot.pixelColor(45, 15), QColor(0, 0, 255));
}

// An exception thrown while an event is delivered must not end the test run. Its message text has
// to appear in panel 0 of the status bar.
void TestMainWindow::errorsGoToStatusPanel0()
{
    struct Thrower : QObject {
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("Disk full");
            return QObject::event(e);
        }
    } thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(w->StatusBar()->PanelText(0), QStringLiteral("Disk full"));
}

// A directory made at the history file's path makes opening that file fail during construction.
// The directory is removed once the window exists, so nothing is left behind. The cursor is parked
// at the screen corner so no control's hint overwrites the message while the window is shown.
void TestMainWindow::startupErrorStaysReadable()
{
    w.reset();
    // A history "file" that cannot be opened: its error is shown while the window starts.
    const QString history = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/History.chf");
    QFile::remove(history);
    QVERIFY(QDir().mkpath(history));
    w = std::make_unique<TfrmMain>();
    QDir().rmdir(history);
    const QString message = w->StatusBar()->PanelText(0);
    QVERIFY2(message.contains(QLatin1String("History.chf")), qPrintable(message));
    QCursor::setPos(w->screen()->geometry().bottomRight()); // no control's hint
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Well past the start-up timer, the message is still there.
    QTest::qWait(900);
    QCOMPARE(w->StatusBar()->PanelText(0), message);
    // Leaving a control (an empty hint) keeps it; the next hint replaces it.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(w.get(), &leave);
    QCOMPARE(w->StatusBar()->PanelText(0), message);
    QStatusTipEvent hint{QStringLiteral("Recycle Bin")};
    QCoreApplication::sendEvent(w.get(), &hint);
    QCOMPARE(w->StatusBar()->PanelText(0), QStringLiteral("Recycle Bin"));
}

// With all five value panels on there are eight panels. For each panel the test shows the colour
// it treats as producing the widest text and measures that text in the bar's own paint font
// against the panel's text rectangle. The 100-wide last panel must also end inside the bar.
void TestMainWindow::statusPanelsFitTheWindow()
{
    TStatusBar* bar = w->StatusBar();
    w->Options.StatusShowHex = w->Options.StatusShowRgb = w->Options.StatusShowCmyk = w->Options.StatusShowHsb
        = w->Options.StatusShowHsl = true;
    w->BuildStatusBar();
    QCOMPARE(bar->PanelCount(), 8);
    // The widest texts each value panel shows, measured in the font the bar paints with.
    const QFontMetrics fm(bar->PaintFont());
    const TColor widest[] = {RGB(221, 221, 221), RGB(255, 255, 255), RGB(0, 255, 0), RGB(2, 0, 255), RGB(2, 0, 255)};
    for (int i = 0; i < 5; ++i) {
        w->ShowColorInfo(widest[i]);
        const QString text = bar->PanelText(2 + i);
        QVERIFY2(fm.horizontalAdvance(text) <= bar->TextRect(2 + i).width(),
            qPrintable(QStringLiteral("panel %1 cuts '%2'").arg(2 + i).arg(text)));
    }
    const QRect last = bar->PanelRect(7);
    QCOMPARE(last.width(), 100);
    QVERIFY2(last.right() < bar->width(), qPrintable(QStringLiteral("last panel ends at %1").arg(last.right())));
}

// Two plain top-level widgets join the main window, activated in the order main, a, b. Each
// Ctrl+Tab must raise the window that was active longest ago, giving main, a, b and main again.
// The key goes to the focus widget when there is one, otherwise to the active window, so it always
// reaches the window in front.
void TestMainWindow::ctrlTabCyclesWindows()
{
    QWidget a, b;
    a.setWindowTitle(QStringLiteral("a"));
    b.setWindowTitle(QStringLiteral("b"));
    for (QWidget* x : {&a, &b}) {
        x->resize(100, 100);
        x->show();
        QVERIFY(QTest::qWaitForWindowExposed(x));
    }
    // Activation order: main, a, b; the window active longest ago comes up each time.
    for (QWidget* x : {static_cast<QWidget*>(w.get()), &a, &b}) {
        x->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), x);
    }
    const QWidget* expected[] = {w.get(), &a, &b, w.get()};
    for (const QWidget* e : expected) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), e);
    }
}

TINTORA_TEST_MAIN_APP(TestMainWindow, TApplication)
#include "tst_MainWindow.moc"
