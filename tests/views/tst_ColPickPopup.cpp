/*
 * Tests the colour-picker pop-up through its public surface. Before each test, init builds a fresh
 * owner window holding one button and a TColPickPopup aligned to that button. The pop-up's
 * OnColorChange calls are recorded in FReports and its OnCloseUp calls are counted in FCloseUps.
 * Open shows the pop-up window, and the tests then drive it with events sent directly, button
 * clicks and menu triggers, asserting on geometry, on the reports and on what the pop-up keeps
 * after closing. Data rows pin down layout sizes, screen placement, continuous versus release-only
 * reporting, and pinned versus unpinned list choice.
 */
#include "TestMain.h"

#include "ColPickForm.h"
#include "ColPickPopup.h"
#include "ColorListBox.h"
#include "ColorPck.h"
#include "ColorSelector.h"
#include "ColorWheel.h"
#include "DragBar.h"
#include "HSLUtils.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <memory>
#include <vector>

class TestColPickPopup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void placement_data();
    void placement();
    void placementUnderRealButton();
    void continuousUpdate_data();
    void continuousUpdate();
    void escapeRestoresStart();
    void enterCloses();
    void listChoice_data();
    void listChoice();
    void gridAndSliders();
    void optionsMenu();
    void settingsSurviveClose();
    void reopenGuard();
    void deactivation();
    void listDrawing();

private:
    // One OnColorChange call as recorded. In these tests the index is -1 for changes from the
    // wheel, the grid or the sliders, and the row number for a list choice.
    struct TReport {
        TColor color;
        int index;
    };
    // A popup under a button in a window of its own; reports collected.
    void MakeOwner(QPoint windowPos = QPoint(100, 100));
    TfrmColPick* Open();

    // Owns the owner window; FButton is a Qt child of it, so destroying or replacing FOwner also
    // deletes the button.
    std::unique_ptr<QWidget> FOwner;
    QPushButton* FButton = nullptr;
    std::unique_ptr<TColPickPopup> FPopup;
    // Cleared by init, so each test and each data row starts with no reports and a close-up count
    // of zero.
    std::vector<TReport> FReports;
    int FCloseUps = 0;
};

namespace {

// The event goes through sendEvent rather than the event loop, so the widget's handler has run by
// the time this returns. A move carries no button but the left one held, a press carries the left
// button and the left one held, and a release carries the left button with nothing held. The
// global position comes from mapToGlobal, so handlers that read either coordinate agree.
void Mouse(QWidget* w, QEvent::Type type, QPoint pt)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pt), QPointF(w->mapToGlobal(pt)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Sends only a press with no matching release, which is enough for handlers that act on the press.
void Key(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

void TestColPickPopup::init()
{
    FReports.clear();
    FCloseUps = 0;
    MakeOwner();
}

// The pop-up is released before the owner window, which deletes the button the pop-up is aligned
// to.
void TestColPickPopup::cleanup()
{
    FPopup.reset();
    FOwner.reset();
}

// The pop-up is reset first because it is aligned to the current FButton, which the FOwner
// assignment below destroys along with the old window. The window must be active before the pop-up
// is made, so that activation changes in the deactivation test start from a known state.
void TestColPickPopup::MakeOwner(QPoint windowPos)
{
    FPopup.reset();
    FOwner = std::make_unique<QWidget>();
    FOwner->setGeometry(QRect(windowPos, QSize(200, 60)));
    FButton = new QPushButton(QStringLiteral("..."), FOwner.get());
    FButton->setGeometry(20, 10, 40, 20);
    FOwner->show();
    FOwner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FOwner.get()));
    FPopup = std::make_unique<TColPickPopup>();
    FPopup->SetAlignControl(FButton);
    FPopup->OnColorChange = [this](TColPickPopup*, TColor c, int index) { FReports.push_back({c, index}); };
    FPopup->OnCloseUp = [this](TColPickPopup*) { ++FCloseUps; };
}

// Returns null when Popup shows no window, as when the reopen guard holds. A failed activation
// wait only warns, so the calling test's own checks decide the outcome.
TfrmColPick* TestColPickPopup::Open()
{
    FPopup->Popup();
    TfrmColPick* w = FPopup->Window();
    if (w && !QTest::qWaitForWindowActive(w))
        qWarning("the pop-up did not become active");
    return w;
}

// Client height is the drag-bar height, plus 34 with mode buttons, plus a body of 176 for the list
// or 214 for the picker, plus 116 for the extended picker. For example, "default, mode buttons,
// extended" gives bar + 34 + 214 + 116. T is where the content starts below the bar and buttons;
// the list rows ignore Extended, and fmDefault is laid out as the picker.
void TestColPickPopup::layout_data()
{
    // The client area (inside the frame), the wheel top, the grid's and the bottom row's tops.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("modeBtns");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("T");
    const int bar = TDragBar::BarHeight;
    QTest::newRow("list") << int(fmColorList) << false << false << QSize(208, bar + 176) << bar;
    QTest::newRow("list, mode buttons") << int(fmColorList) << true << false << QSize(208, bar + 34 + 176) << bar + 34;
    QTest::newRow("list ignores extended") << int(fmColorList) << false << true << QSize(208, bar + 176) << bar;
    QTest::newRow("picker") << int(fmColorPicker) << false << false << QSize(300, bar + 214) << bar;
    QTest::newRow("picker, extended") << int(fmColorPicker) << false << true << QSize(300, bar + 214 + 116) << bar;
    QTest::newRow("default, mode buttons, extended")
        << int(fmDefault) << true << true << QSize(300, bar + 34 + 214 + 116) << bar + 34;
}

// The window must equal the client area plus one frame width on each side. The list layout puts
// the list box at T with a size of 200 x 172. The picker puts the wheel at (4, T), the selectors
// at T + 4, the grid at T + 188 when extended, and the bottom row below those.
void TestColPickPopup::layout()
{
    QFETCH(int, mode);
    QFETCH(bool, modeBtns);
    QFETCH(bool, extended);
    QFETCH(QSize, client);
    QFETCH(int, T);
    FPopup->FormMode = TFormMode(mode);
    FPopup->ShowModeBtns = modeBtns;
    FPopup->Extended = extended;
    TfrmColPick* w = Open();
    QVERIFY(w);
    QCOMPARE(w->Client()->size(), client);
    QCOMPARE(w->size(), client + QSize(2 * TfrmColPick::FrameWidth, 2 * TfrmColPick::FrameWidth));
    QCOMPARE(w->btnColorList->isVisible(), modeBtns);
    QCOMPARE(w->btnColorPicker->isVisible(), modeBtns);
    const bool list = mode == fmColorList;
    QCOMPARE(w->ColorListBox->isVisible(), list);
    QCOMPARE(w->ColorWheel->isVisible(), !list);
    QCOMPARE(w->DragBar->btnOptions->isVisible(), !list);
    QCOMPARE(w->DragBar->btnClose->isVisible(), !list);
    if (list) {
        QCOMPARE(w->ColorListBox->geometry().top(), T);
        QCOMPARE(w->ColorListBox->size(), QSize(200, 172));
        return;
    }
    QCOMPARE(w->ColorWheel->geometry(), QRect(4, T, 170, 170));
    for (TColorSelector* s : w->Selector) {
        QCOMPARE(s->geometry().top(), T + 4);
        QCOMPARE(s->size(), QSize(26, 150));
    }
    QCOMPARE(w->ColorPicker->isVisible(), extended);
    QCOMPARE(w->btnSize->arrowType(), extended ? Qt::UpArrow : Qt::DownArrow);
    if (extended) {
        QCOMPARE(w->ColorPicker->geometry().top(), T + 188);
        QCOMPARE(w->ColorPicker->size(), QSize(181, 109));
    }
    // With no mode buttons, the picker's bottom row is at bar + 188, or at bar + 304 when the
    // 116-pixel grid is shown.
    const int row = T + 188 + (extended ? 116 : 0);
    QCOMPARE(w->pbSwatch->geometry(), QRect(4, row, 40, 22));
    QCOMPARE(w->btnClose->geometry().top(), row);
    QCOMPARE(w->btnClose->text(), QStringLiteral("Close"));

    // The size button toggles the grid and the window's height.
    w->btnSize->click();
    QCOMPARE(w->Extended(), !extended);
    QCOMPARE(w->Client()->height(), client.height() + (extended ? -116 : 116));
}

// The pop-up goes below the control at its left edge while its bottom stays within the screen. In
// "just fits", 342 + 20 = 362 and 362 + 238 = 600, which is exactly the screen height. One pixel
// lower, 363 + 238 = 601 overflows, so the window is placed above at 343 - 238 = 105.
void TestColPickPopup::placement_data()
{
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QPoint>("expected");
    // A window of 306 x 238 from a 40 x 20 control on an 800 x 600 screen.
    QTest::newRow("room below") << QRect(100, 100, 40, 20) << QPoint(100, 120);
    QTest::newRow("just fits") << QRect(100, 342, 40, 20) << QPoint(100, 362);
    QTest::newRow("one pixel too low: above") << QRect(100, 343, 40, 20) << QPoint(100, 343 - 238);
    QTest::newRow("at the bottom: above") << QRect(10, 570, 40, 20) << QPoint(10, 570 - 238);
}

void TestColPickPopup::placement()
{
    QFETCH(QRect, control);
    QFETCH(QPoint, expected);
    // PopupPosition is static, so placement is checked without any window or real screen.
    QCOMPARE(TColPickPopup::PopupPosition(control, QSize(306, 238), QRect(0, 0, 800, 600)), expected);
}

// Checks the same rule in global coordinates against the real screen. For the second case, the
// owner is placed 80 pixels above the screen's bottom, so the expected top becomes the button's
// top minus the pop-up's height.
void TestColPickPopup::placementUnderRealButton()
{
    const QRect screen = FButton->screen()->geometry();
    TfrmColPick* w = Open();
    QVERIFY(w);
    const QPoint button = FButton->mapToGlobal(QPoint(0, 0));
    QCOMPARE(w->pos(), QPoint(button.x(), button.y() + FButton->height()));
    w->close();

    // A button near the bottom of the screen: the window goes above it.
    MakeOwner(QPoint(100, screen.bottom() - 80));
    TfrmColPick* low = Open();
    QVERIFY(low);
    const QPoint lowButton = FButton->mapToGlobal(QPoint(0, 0));
    QCOMPARE(low->pos(), QPoint(lowButton.x(), lowButton.y() - low->height()));
}

void TestColPickPopup::continuousUpdate_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::newRow("off: only on release") << false;
    QTest::newRow("on: every change") << true;
}

// With continuous update, the press and each of the two moves are expected to report. Without it,
// nothing is reported until the release. Either way, the release adds exactly one report carrying
// the wheel's colour and index -1, and the window's SelectionColor follows that colour.
void TestColPickPopup::continuousUpdate()
{
    QFETCH(bool, continuous);
    FPopup->ContinuousUpdate = continuous;
    FPopup->SelectionColor = RGB(200, 30, 30);
    TfrmColPick* w = Open();
    QVERIFY(w);
    QVERIFY(FReports.empty()); // opening reports nothing
    const QPoint c = w->ColorWheel->Geometry().centre;
    Mouse(w->ColorWheel, QEvent::MouseButtonPress, c + QPoint(40, 0));
    Mouse(w->ColorWheel, QEvent::MouseMove, c + QPoint(0, 40));
    Mouse(w->ColorWheel, QEvent::MouseMove, c + QPoint(-40, 0));
    const size_t whileDragging = FReports.size();
    if (continuous)
        QVERIFY(whileDragging >= 3);
    else
        QCOMPARE(whileDragging, size_t(0));
    Mouse(w->ColorWheel, QEvent::MouseButtonRelease, c + QPoint(-40, 0));
    QCOMPARE(FReports.size(), whileDragging + 1);
    QCOMPARE(FReports.back().color, w->ColorWheel->SelectionColor());
    QCOMPARE(FReports.back().index, -1);
    QCOMPARE(w->SelectionColor(), FReports.back().color);
}

// OnColorChange is replaced so that it writes back into a local owner colour. Because
// ContinuousUpdate is on, the wheel click already changes that colour, and Escape must report the
// starting colour again before closing. QTRY_VERIFY keeps processing events until the window is
// gone, which lets the close finish after the key event.
void TestColPickPopup::escapeRestoresStart()
{
    TColor owner = RGB(10, 120, 240);
    FPopup->SelectionColor = owner;
    FPopup->ContinuousUpdate = true;
    FPopup->OnColorChange = [&owner](TColPickPopup*, TColor c, int) { owner = c; };
    TfrmColPick* w = Open();
    QVERIFY(w);
    const QPoint c = w->ColorWheel->Geometry().centre;
    Mouse(w->ColorWheel, QEvent::MouseButtonPress, c + QPoint(30, 30));
    Mouse(w->ColorWheel, QEvent::MouseButtonRelease, c + QPoint(30, 30));
    QVERIFY(owner != RGB(10, 120, 240));
    Key(w, Qt::Key_Escape);
    QCOMPARE(owner, RGB(10, 120, 240));
    QTRY_VERIFY(!FPopup->Window());
    QCOMPARE(FCloseUps, 1);
}

// A Return sent to the wheel closes the window immediately. No colour is reported, and exactly one
// close-up is counted.
void TestColPickPopup::enterCloses()
{
    TfrmColPick* w = Open();
    QVERIFY(w);
    Key(w->ColorWheel, Qt::Key_Return); // the wheel passes it on to the window
    QVERIFY(!FPopup->Window());
    QVERIFY(FReports.empty());
    QCOMPARE(FCloseUps, 1);
}

void TestColPickPopup::listChoice_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::newRow("unpinned: closes") << false;
    QTest::newRow("pinned: stays open") << true;
}

// Three colours are given hex captions, and row 0 is preselected. The click lands on the centre of
// row 2 inside the viewport, and each row must be ItemHeight tall. An unpinned pop-up closes and
// writes index 2 back into the popup's ColorIndex, while a pinned one stays open; both report blue
// with index 2.
void TestColPickPopup::listChoice()
{
    QFETCH(bool, pinned);
    FPopup->FormMode = fmColorList;
    FPopup->ShowPinBtn = true;
    for (TColor c : {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)})
        FPopup->Colors.AddColor(c)->Caption = HexValueText(c, true);
    FPopup->ColorIndex = 0;
    TfrmColPick* w = Open();
    QVERIFY(w);
    QVERIFY(w->DragBar->btnPin->isVisible());
    QCOMPARE(w->ColorListBox->count(), 3);
    QCOMPARE(w->ColorIndex(), 0);
    if (pinned)
        w->DragBar->btnPin->click();
    QCOMPARE(w->Pinned(), pinned);
    const QRect item = w->ColorListBox->visualItemRect(w->ColorListBox->item(2));
    QCOMPARE(item.height(), TColorListBox::ItemHeight);
    QTest::mouseClick(w->ColorListBox->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(int(FReports.size()), 1);
    QCOMPARE(FReports[0].color, RGB(0, 0, 255));
    QCOMPARE(FReports[0].index, 2);
    QCOMPARE(FPopup->Window() != nullptr, pinned);
    if (!pinned)
        QCOMPARE(FPopup->ColorIndex, 2);
}

// Cell (0, 6) must be pure red. Clicking it reports once and moves the wheel, sets the first (red)
// selector to 255, and sets the value text to the HSB label of hue 0 with full saturation and
// brightness.
void TestColPickPopup::gridAndSliders()
{
    FPopup->Extended = true;
    FPopup->ColorModel = cmRGB;
    TfrmColPick* w = Open();
    QVERIFY(w);
    // A fixed cell of the grid (red, 7th of the first column) sets the wheel and reports.
    TColorPicker* grid = w->ColorPicker;
    const QPoint red = grid->CellRect(0, 6).center();
    QCOMPARE(grid->ColorAtPos(red.x(), red.y()), RGB(255, 0, 0));
    QTest::mouseClick(grid, Qt::LeftButton, {}, red);
    QCOMPARE(int(FReports.size()), 1);
    QCOMPARE(FReports[0].color, RGB(255, 0, 0));
    QCOMPARE(w->ColorWheel->SelectionColor(), RGB(255, 0, 0));
    QCOMPARE(w->Selector[0]->Position(), 255);
    QCOMPARE(w->ValueText(), HSBLabel(0, 1, 1));

    // The green slider moves the wheel's green component; the release reports.
    TColorSelector* green = w->Selector[1];
    const QPoint mid(green->width() / 2, green->height() / 2);
    // Pressing mid-slider moves the wheel's green to the slider's position without a report, so
    // the count stays 1. Only the release reports red with that green and blue 0.
    Mouse(green, QEvent::MouseButtonPress, mid);
    QCOMPARE(int(FReports.size()), 1);
    QCOMPARE(w->ColorWheel->Green(), green->Position());
    QVERIFY(green->Position() > 0 && green->Position() < 255);
    Mouse(green, QEvent::MouseButtonRelease, mid);
    QCOMPARE(int(FReports.size()), 2);
    QCOMPARE(FReports[1].color, RGB(255, green->Position(), 0));
}

// Orange (255, 153, 0) has hue 60 * (153 - 0) / (255 - 0) = 36, which is the first selector's
// position in HSB mode. The format menu items act as a single choice that changes only the value
// text. Switching the model to RGB relabels the selectors R, G and B and sets them to the three
// channel values.
void TestColPickPopup::optionsMenu()
{
    FPopup->SelectionColor = RGB(255, 153, 0);
    FPopup->ColorValueFormat = cfRGB;
    TfrmColPick* w = Open();
    QVERIFY(w);
    QCOMPARE(w->ValueText(), RGBLabel(RGB(255, 153, 0)));
    QVERIFY(w->mnuRGBFormat->isChecked() && !w->mnuHexFormat->isChecked() && !w->mnuHSBFormat->isChecked());
    QVERIFY(w->mnuHSBMode->isChecked() && !w->mnuRGBMode->isChecked());
    QCOMPARE(w->lblSelector[0]->text(), QStringLiteral("H"));
    QCOMPARE(w->Selector[0]->Position(), 36);

    w->mnuHexFormat->trigger();
    QCOMPARE(w->ValueText(), QStringLiteral(" Hex: #FF9900"));
    QVERIFY(w->mnuHexFormat->isChecked() && !w->mnuRGBFormat->isChecked());
    w->mnuHSBFormat->trigger();
    QCOMPARE(w->ValueText(), QStringLiteral(" H:36  S:100  B:100"));

    w->mnuRGBMode->trigger();
    QVERIFY(w->mnuRGBMode->isChecked() && !w->mnuHSBMode->isChecked());
    const char* labels[] = {"R", "G", "B"};
    const int positions[] = {255, 153, 0};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w->lblSelector[i]->text(), QString::fromLatin1(labels[i]));
        QCOMPARE(w->Selector[i]->Position(), positions[i]);
    }
}

// fmDefault opens as the picker. The extended grid, colour model, value format and form mode
// chosen inside the window are copied back into the popup's properties when it closes, so the next
// Popup starts from them.
void TestColPickPopup::settingsSurviveClose()
{
    FPopup->FormMode = fmDefault;
    FPopup->ShowModeBtns = true;
    TfrmColPick* w = Open();
    QVERIFY(w);
    QCOMPARE(w->FormMode(), fmColorPicker);
    w->btnSize->click();
    w->mnuRGBMode->trigger();
    w->mnuHexFormat->trigger();
    w->btnColorList->click();
    QCOMPARE(w->FormMode(), fmColorList);
    w->close();
    QCOMPARE(FCloseUps, 1);
    QVERIFY(!FPopup->Window());
    QVERIFY(FPopup->Extended);
    QCOMPARE(FPopup->ColorModel, cmRGB);
    QCOMPARE(FPopup->ColorValueFormat, cfHex);
    QCOMPARE(FPopup->FormMode, fmColorList);
}

// Right after a close, Popup opens nothing; the test names this as the click that closed the
// window not reopening it. Choosing a different align control clears that guard. Otherwise the
// test waits out ReopenGuard, counted in milliseconds with 20 ms added, before Open succeeds.
void TestColPickPopup::reopenGuard()
{
    TfrmColPick* w = Open();
    QVERIFY(w);
    w->close();
    FPopup->Popup();
    QVERIFY(!FPopup->Window()); // the click that closed it does not reopen it

    // Another align control clears the guard.
    auto* other = new QPushButton(FOwner.get());
    other->setGeometry(100, 10, 40, 20);
    FPopup->SetAlignControl(other);
    QVERIFY(Open());
    FPopup->Window()->close();
    FPopup->Popup();
    QVERIFY(!FPopup->Window());
    QTest::qWait(int(TColPickPopup::ReopenGuard.count()) + 20);
    QVERIFY(Open());
    // A second Popup while open re-shows the same window.
    TfrmColPick* same = FPopup->Window();
    FPopup->Popup();
    QCOMPARE(FPopup->Window(), same);
}

// QPointer becomes null only when the window object is deleted, so the first part checks deletion
// rather than hiding. The wait before reopening gets past the reopen guard that the close just
// started.
void TestColPickPopup::deactivation()
{
    // Another window of the program becoming active closes an unpinned pop-up...
    TfrmColPick* w = Open();
    QVERIFY(w);
    QPointer<TfrmColPick> guard(w);
    FOwner->activateWindow();
    QTRY_VERIFY(!guard);
    QCOMPARE(FCloseUps, 1);

    // ...but not a pinned one.
    QTest::qWait(int(TColPickPopup::ReopenGuard.count()) + 20);
    FPopup->ShowPinBtn = true;
    w = Open();
    QVERIFY(w);
    w->SetPinned(true);
    FOwner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FOwner.get()));
    QVERIFY(FPopup->Window());

    // The program losing activation hides a pinned pop-up; regaining it shows it again.
    w->ApplicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(FPopup->Window());
    QVERIFY(!w->isVisible());
    w->ApplicationStateChanged(Qt::ApplicationActive);
    QVERIFY(w->isVisible());
    // An unpinned one closes.
    w->SetPinned(false);
    w->ApplicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!FPopup->Window());
}

// Drawing is checked on a standalone list box. Deleting row 0 leaves red as the only row.
void TestColPickPopup::listDrawing()
{
    TColorListBox list;
    list.resize(200, 100);
    list.ColorList().AddColor(RGB(0, 128, 255))->Caption = QStringLiteral("Blue");
    list.ColorList().AddColor(RGB(255, 0, 0));
    QCOMPARE(list.count(), 2);
    list.ColorList().Delete(0);
    QCOMPARE(list.count(), 1);

    // The image is filled black before each pass, so any pixel DrawItem leaves untouched would
    // show black instead of the previous pass's colour.
    QImage img(100, 24, QImage::Format_RGB32);
    for (bool selected : {false, true}) {
        img.fill(Qt::black);
        QPainter p(&img);
        list.DrawItem(p, 0, QRect(0, 0, 100, 24), selected);
        p.end();
        // Selected rows are expected on the highlight colour, and unselected rows on the window
        // colour.
        const TColor bg = ColorToRGB(selected ? clHighlight : clWindow);
        QCOMPARE(PixelColor(img, 1, 1), bg);
        // Swatch square from (3, 3) to (19, 19) exclusive: shadow top/left, highlight right/bottom.
        QCOMPARE(PixelColor(img, 3, 3), ColorToRGB(clBtnShadow));
        QCOMPARE(PixelColor(img, 3, 10), ColorToRGB(clBtnShadow));
        QCOMPARE(PixelColor(img, 18, 10), ColorToRGB(clBtnHighlight));
        QCOMPARE(PixelColor(img, 10, 18), ColorToRGB(clBtnHighlight));
        QCOMPARE(PixelColor(img, 4, 4), RGB(255, 0, 0));
        QCOMPARE(PixelColor(img, 17, 17), RGB(255, 0, 0));
        QCOMPARE(PixelColor(img, 19, 10), bg);
        // The two lines under the item.
        QCOMPARE(PixelColor(img, 50, 23), ColorToRGB(clBtnHighlight));
        QCOMPARE(PixelColor(img, 50, 22), ColorToRGB(clBtnShadow));
    }
    // With selection display off, even a row drawn as selected is expected on the window colour.
    list.SetShowSelection(false);
    QPainter p(&img);
    list.DrawItem(p, 0, QRect(0, 0, 100, 24), true);
    p.end();
    QCOMPARE(PixelColor(img, 1, 1), ColorToRGB(clWindow));
}

// Expands to main(), which creates the QApplication and runs every private slot of the class.
TINTORA_TEST_MAIN(TestColPickPopup)
#include "tst_ColPickPopup.moc"
