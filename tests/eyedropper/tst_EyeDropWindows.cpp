// The picker window and the options dialog, driven offscreen on a synthetic desktop.

#include "TestMain.h"

#include "ColorPicker.h"
#include "EyeDropCursor.h"
#include "EyeDropSettings.h"
#include "PickerPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// The primary monitor at the origin, 400 x 300, left half red, right half blue; a second
// monitor of 200 x 300 to its left, green.
TDesktopGrab Desktop()
{
    // Pixels 0 to 199 of the primary stay red and 200 to 399 turn blue. The picker window starts
    // at desktop x -200, so window x minus 200 gives the desktop x.
    QImage primary(400, 300, QImage::Format_RGB32);
    primary.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 300; ++y)
        for (int x = 200; x < 400; ++x)
            primary.setPixel(x, y, qRgb(0, 0, 255));
    QImage left(200, 300, QImage::Format_RGB32);
    left.fill(qRgb(0, 128, 0));
    // Desktop order and rectangle position are separate. The primary is listed first but lies to
    // the right, and the tests expect the preview box on it rather than at the window's left edge.
    return TDesktopGrab({TMonitorGrab{QRect(0, 0, 400, 300), primary, 1},
        TMonitorGrab{QRect(-200, 0, 200, 300), left, 1}});
}

// Records what OnColorPick received: how many calls came, and the colour and Ctrl flag of the last
// one.
struct TPickLog {
    int count = 0;
    TColor color = 0;
    bool ctrl = false;
};

} // namespace

class TestEyeDropWindows : public QObject {
    Q_OBJECT
private slots:
    void pickerCoversDesktopWithBoxOnPrimary();
    void pickFiresWithColourUnderPress_data();
    void pickFiresWithColourUnderPress();
    void closeAfterPickRule_data();
    void closeAfterPickRule();
    void keysAndEscape();
    void settersIgnoreOutOfRange();
    void boxJumpsWhenPointerEntersIt();
    void cursorShape();
    void settingsDialogRoundTrip();
    void settingsDialogKeysRedrawPreview();
};

void TestEyeDropWindows::pickerCoversDesktopWithBoxOnPrimary()
{
    TfrmColorPicker picker(Desktop());
    // The window is the union of both monitor rectangles: x from -200 to 400 gives a width of 600,
    // and the height is 300.
    QCOMPARE(picker.geometry(), QRect(-200, 0, 600, 300));
    // Window coordinates start at the desktop's left edge: the primary monitor's corner is
    // at x 200.
    QCOMPARE(picker.PreviewRect(), QRect(QPoint(200, 0), PreviewBoxSize(picker.font())));
    QVERIFY(picker.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(picker.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestEyeDropWindows::pickFiresWithColourUnderPress_data()
{
    QTest::addColumn<QPoint>("pos"); // window coordinates
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TColor>("expected");
    // Window (300, 250) is desktop (100, 250), red. Window (500, 250) is desktop (300, 250), blue.
    // Window (50, 250) is desktop (-150, 250), on the green left monitor.
    QTest::newRow("red half") << QPoint(300, 250) << Qt::KeyboardModifiers() << RGB(255, 0, 0);
    QTest::newRow("blue half, Ctrl") << QPoint(500, 250) << Qt::KeyboardModifiers(Qt::ControlModifier) << RGB(0, 0, 255);
    QTest::newRow("left monitor") << QPoint(50, 250) << Qt::KeyboardModifiers() << RGB(0, 128, 0);
}

void TestEyeDropWindows::pickFiresWithColourUnderPress()
{
    QFETCH(QPoint, pos);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TColor, expected);
    TfrmColorPicker picker(Desktop());
    TPickLog log;
    // With the picker's default settings the close flag reaches the handler cleared. The handler
    // only logs and never sets it.
    picker.OnColorPick = [&log](TfrmColorPicker*, TColor c, bool& close, bool ctrl) {
        QVERIFY(!close);
        ++log.count;
        log.color = c;
        log.ctrl = ctrl;
    };
    picker.show();
    // mouseClick sends both a press and a release. A count of exactly 1 means the pair produces
    // one pick, not one per event.
    QTest::mouseClick(&picker, Qt::LeftButton, modifiers, pos);
    QCOMPARE(log.count, 1);
    QCOMPARE(log.color, expected);
    QCOMPARE(log.ctrl, modifiers.testFlag(Qt::ControlModifier));
    // After the pick, CurrentColor holds the same colour the handler was given.
    QCOMPARE(picker.CurrentColor(), expected);
}

void TestEyeDropWindows::closeAfterPickRule_data()
{
    QTest::addColumn<bool>("closeAfterPick");
    QTest::addColumn<bool>("handlerCloses");
    QTest::addColumn<bool>("ends");
    // The run ends when CloseAfterPick is set or when the handler sets close. In the first row the
    // handler writes false, which does not cancel a set flag.
    QTest::newRow("flag set") << true << false << true;
    QTest::newRow("flag cleared, handler keeps going") << false << false << false;
    QTest::newRow("flag cleared, handler closes") << false << true << true;
}

void TestEyeDropWindows::closeAfterPickRule()
{
    QFETCH(bool, closeAfterPick);
    QFETCH(bool, handlerCloses);
    QFETCH(bool, ends);
    TfrmColorPicker picker(Desktop());
    picker.CloseAfterPick = closeAfterPick;
    picker.OnColorPick = [handlerCloses](TfrmColorPicker*, TColor, bool& close, bool) { close = handlerCloses; };
    QSignalSpy finished(&picker, &QDialog::finished);
    picker.show();
    // The run ends on the button's release, not its press.
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(300, 250));
    QCOMPARE(finished.count(), 0);
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(300, 250));
    QCOMPARE(finished.count(), ends ? 1 : 0);
    // A run that ends through a pick is accepted, while Escape in keysAndEscape is rejected.
    if (ends)
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    QCOMPARE(picker.isVisible(), !ends);
}

void TestEyeDropWindows::keysAndEscape()
{
    TfrmColorPicker picker(Desktop());
    // Width 3 is the starting point, so the keys below can be checked against the valid widths 1,
    // 3 and 5.
    picker.SetSampleWidth(3);
    picker.show();
    QTest::keyClick(&picker, Qt::Key_Plus, {}, 0);
    QTest::keyClicks(&picker, QStringLiteral("+"));
    // The + is sent once as a key code and once as typed text, and the width ends at 5 either way.
    QCOMPARE(picker.SampleWidth(), 5);
    QTest::keyClicks(&picker, QStringLiteral("---"));
    // Going from 5 to 1 takes only two steps, so the third '-' shows that the width stops at 1
    // instead of wrapping.
    QCOMPARE(picker.SampleWidth(), 1);
    QTest::keyClicks(&picker, QStringLiteral("6"));
    // Typing '6' sets status mode 2 without ending the run. In the options dialog below, '7' picks
    // mode 3.
    QCOMPARE(picker.StatusMode(), 2);
    QVERIFY(picker.isVisible());
    QTest::keyClick(&picker, Qt::Key_Escape);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Rejected));
}

void TestEyeDropWindows::settersIgnoreOutOfRange()
{
    TfrmColorPicker picker(Desktop());
    // Each setter keeps its previous value when the input is rejected, rather than clamping it.
    // Width 4 is refused while 5 is kept, zoom 0 and 7 are refused while 6 is kept, and status 4
    // and -1 are refused while 3 is kept.
    picker.SetSampleWidth(5);
    picker.SetZoom(6);
    picker.SetStatusMode(3);
    picker.SetSampleWidth(4);
    picker.SetZoom(0);
    picker.SetZoom(7);
    picker.SetStatusMode(4);
    picker.SetStatusMode(-1);
    // The fields are in the order sample width, zoom, status mode.
    QCOMPARE(picker.State(), (TEyeDropState{5, 6, 3}));
}

void TestEyeDropWindows::boxJumpsWhenPointerEntersIt()
{
    TfrmColorPicker picker(Desktop());
    picker.show();
    const QRect start = picker.PreviewRect();
    // Point (300, 250) is outside the box at the primary's corner, so the box does not move.
    QTest::mouseMove(&picker, QPoint(300, 250));
    QCOMPARE(picker.PreviewRect(), start);
    QTest::mouseMove(&picker, start.center());
    // To the primary monitor's right edge (window x 600).
    QCOMPARE(picker.PreviewRect(), start.translated(400 - start.width(), 0));
    // Entering the box again at its new place sends it back to the primary's left corner.
    QTest::mouseMove(&picker, picker.PreviewRect().center());
    QCOMPARE(picker.PreviewRect(), start);
    // The area the box left shows the screen again: red where the box was.
    QTest::mouseMove(&picker, start.center());
    const QImage shot = picker.grab().toImage();
    // The box has left, so the red screen shows again at its old centre. The box's own top-left
    // pixel is expected to be white.
    QCOMPARE(shot.pixelColor(start.center()), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(picker.PreviewRect().topLeft()), QColor(Qt::white));
}

void TestEyeDropWindows::cursorShape()
{
    const QImage image = EyeDropCursorImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // The hot spot is the dropper's tip.
    QVERIFY(qAlpha(image.pixel(EyeDropHotSpotX, EyeDropHotSpotY)) != 0);
    // The QCursor hot spot sits at (1, 30), near the bottom-left of the 32 × 32 image.
    QCOMPARE(EyeDropCursor().hotSpot(), QPoint(1, 30));
}

void TestEyeDropWindows::settingsDialogRoundTrip()
{
    TfrmEyeDropSettings dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Eye DropTool Settings"));
    QCOMPARE(dlg.width(), 442);
    QVERIFY(dlg.height() >= 355);
    QCOMPARE(dlg.rbSample[1]->text(), QString::fromUtf8("&3 \u00D7 3 averaging"));
    QCOMPARE(dlg.cbFormat->itemText(3), QStringLiteral("CMYK value"));
    // Widths 1, 3 and 5 map to rbSample buttons 0 to 2, and the status mode is the cbFormat index.
    // So {5, 2, 3} checks button 2 and selects item 3.
    dlg.SetState({5, 2, 3});
    dlg.SetHideMainWindow(false);
    dlg.SetShowOptions(true);
    QVERIFY(dlg.rbSample[2]->isChecked());
    QCOMPARE(dlg.cbFormat->currentIndex(), 3);
    QVERIFY(!dlg.ckHideMainWin->isChecked());
    // ckDontShow is the inverse of ShowOptions, so SetShowOptions(true) leaves it unchecked.
    QVERIFY(!dlg.ckDontShow->isChecked());
    dlg.rbSample[0]->click();
    dlg.cbFormat->setCurrentIndex(1);
    dlg.ckHideMainWin->setChecked(true);
    dlg.ckDontShow->setChecked(true);
    // Zoom stays at the 2 given to SetState, since none of the steps here changes it.
    QCOMPARE(dlg.State(), (TEyeDropState{1, 2, 1}));
    QVERIFY(dlg.HideMainWindow());
    QVERIFY(!dlg.ShowOptions());
    int help = 0;
    dlg.OnHelp = [&help] { ++help; };
    dlg.btnHelp->click();
    QCOMPARE(help, 1);
    QCOMPARE(TfrmEyeDropSettings::HelpContext, 2110);
    dlg.SetCtrlTipVisible(false);
    dlg.show();
    // Calling show afterwards does not bring back the tip that SetCtrlTipVisible(false) hid.
    QVERIFY(!dlg.lblCtrlTip->isVisible());
    dlg.btnOk->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestEyeDropWindows::settingsDialogKeysRedrawPreview()
{
    TfrmEyeDropSettings dlg;
    dlg.SetState({1, 3, 0});
    dlg.show();
    const QImage point = dlg.Preview();
    // Focus is on the combo box, yet '+' still changes the sample width from 1 to 3. Key handling
    // therefore reaches the dialog from its child widgets.
    QTest::keyClicks(dlg.cbFormat, QStringLiteral("+"));
    QVERIFY(dlg.rbSample[1]->isChecked());
    QCOMPARE(dlg.State().SampleWidth, 3);
    // Changing the width redraws the preview image.
    QVERIFY(dlg.Preview() != point);
    // '7' typed into a radio button selects format item 3, which becomes the status mode.
    QTest::keyClicks(dlg.rbSample[1], QStringLiteral("7"));
    QCOMPARE(dlg.cbFormat->currentIndex(), 3);
    QCOMPARE(dlg.State().StatusMode, 3);
    // Esc is the dialog's Cancel.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

TINTORA_TEST_MAIN(TestEyeDropWindows)
#include "tst_EyeDropWindows.moc"
