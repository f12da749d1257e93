/*
 * Tests the colour buttons, the bevel and the mapper panel by rendering each widget through its
 * DrawTo into an image. Single pixels are then compared with colours named in data rows, and
 * Expected maps "white", "shadow", "face", "arrow" and the swatch colour to actual values. System
 * colours are resolved through ColorToRGB, so the expectations follow the running palette. Other
 * tests send presses, drags and keys and count the callbacks they fire. The mapper tests also
 * check that the title strip shifts every child by 20 pixels, and they count drawn pixels to see
 * whether the link icon appears.
 */
#include "TestMain.h"

#include "ColorBevel.h"
#include "ColorButton.h"
#include "ColorMapperPanel.h"
#include "ColorSwatchButton.h"
#include "SystemColors.h"
#include "Variation.h"
#include "ViewPaint.h"

#include <QLabel>
#include <QToolButton>

class TestColorButtons : public QObject {
    Q_OBJECT
private slots:
    void swatchButtonFace_data();
    void swatchButtonFace();
    void plainButtonFace_data();
    void plainButtonFace();
    void noColorStripe();
    void colourChangeAndHint();
    void pressAndClick();
    void keyboardClick();
    void bevelShapes_data();
    void bevelShapes();
    void flatFrameOfPageSize();
    void mapperLayout();
    void mapperEvents();
    void mapperLinkIcon();
};

namespace {
// These are functions rather than constants because ColorToRGB resolves the system colour at run
// time.
TColor Face() { return ColorToRGB(clBtnFace); }
TColor Shadow() { return ColorToRGB(clBtnShadow); }
constexpr TColor Orange = RGB(255, 153, 0);

// Works for any widget type with a DrawTo(QImage&); it starts from an empty image that the widget
// fills.
template <class T>
QImage Render(T& w)
{
    QImage img;
    w.DrawTo(img);
    return img;
}

enum TLook { lkUp, lkPressed, lkDisabled };
} // namespace

// When pressed, the bevel disappears and the arrow shifts one pixel right and one down, so the
// apex moves from (21, 23) to (22, 24). The old base corner (19, 21) turns to face colour, and
// (24, 22) becomes arrow. When disabled, both the swatch and the arrow are drawn in the shadow
// colour.
void TestColorButtons::swatchButtonFace_data()
{
    // A 25 x 25 swatch button: bevel at the edge, a face-coloured ring, the inner lines
    // at 2 and 22, the notch from 19 to 24 and 21 to 24 with the arrow in it.
    QTest::addColumn<int>("look");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, TLook look, QPoint pt, const char* what) {
        QTest::newRow(name) << int(look) << pt << QString::fromLatin1(what);
    };
    row("bevel top-left", lkUp, {0, 0}, "white");
    row("bevel top", lkUp, {12, 0}, "white");
    row("bevel right", lkUp, {24, 5}, "shadow");
    row("bevel bottom", lkUp, {5, 24}, "shadow");
    row("notch erases the bevel", lkUp, {24, 22}, "face");
    row("notch bottom row", lkUp, {20, 24}, "face");
    row("ring", lkUp, {1, 10}, "face");
    row("inner line left", lkUp, {2, 21}, "shadow");
    row("inner line top", lkUp, {21, 2}, "shadow");
    row("inner corner", lkUp, {2, 2}, "shadow");
    row("inner line right", lkUp, {22, 2}, "white");
    row("inner line right end", lkUp, {22, 18}, "white");
    row("step across the notch", lkUp, {18, 19}, "white");
    row("step down", lkUp, {17, 21}, "white");
    row("inner line bottom", lkUp, {2, 22}, "white");
    row("swatch top left", lkUp, {3, 3}, "colour");
    row("swatch right end", lkUp, {21, 18}, "colour");
    row("swatch lower part", lkUp, {16, 21}, "colour");
    row("gap beside the notch", lkUp, {19, 20}, "face");
    row("arrow base left", lkUp, {19, 21}, "arrow");
    row("arrow base right", lkUp, {23, 21}, "arrow");
    row("arrow middle", lkUp, {20, 22}, "arrow");
    row("arrow apex", lkUp, {21, 23}, "arrow");
    row("beside the apex", lkUp, {20, 23}, "face");
    row("pressed: no bevel", lkPressed, {0, 0}, "face");
    row("pressed: no bevel right", lkPressed, {24, 5}, "face");
    row("pressed: swatch stays", lkPressed, {3, 3}, "colour");
    row("pressed: arrow moved", lkPressed, {24, 22}, "arrow");
    row("pressed: old arrow corner", lkPressed, {19, 21}, "face");
    row("pressed: apex", lkPressed, {22, 24}, "arrow");
    row("disabled swatch", lkDisabled, {10, 10}, "shadow");
    row("disabled arrow", lkDisabled, {21, 23}, "shadow");
}

namespace {
// Any name not matched falls through to the swatch colour, which covers "colour". "white" is the
// fixed clWhite, not a system colour.
TColor Expected(const QString& what, TColor colour, TColor arrow)
{
    if (what == QLatin1String("white"))
        return clWhite;
    if (what == QLatin1String("shadow"))
        return Shadow();
    if (what == QLatin1String("face"))
        return Face();
    if (what == QLatin1String("arrow"))
        return arrow;
    return colour;
}
} // namespace

// The arrow gets a distinct blue so that arrow pixels cannot be confused with shadow pixels. A
// press without a release leaves the button pressed when it is rendered.
void TestColorButtons::swatchButtonFace()
{
    QFETCH(int, look);
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    TColorSwatchButton b;
    b.resize(25, 25);
    b.SetSelectionColor(Orange);
    b.SetDropDownArrowColor(RGB(0, 0, 200));
    if (look == lkDisabled)
        b.setEnabled(false);
    if (look == lkPressed)
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    const QImage img = Render(b);
    QCOMPARE(PixelColor(img, pixel.x(), pixel.y()), Expected(expected, Orange, RGB(0, 0, 200)));
}

// A plain button has no notch: the swatch fills (21, 21), no arrow is drawn at (21, 23), and the
// inner lines run white along the right and bottom up to (22, 22).
void TestColorButtons::plainButtonFace_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bevel") << QPoint(0, 0) << "white";
    QTest::newRow("bevel corner") << QPoint(24, 24) << "shadow";
    QTest::newRow("ring") << QPoint(23, 23) << "face";
    QTest::newRow("inner right") << QPoint(22, 5) << "white";
    QTest::newRow("inner corner") << QPoint(22, 22) << "white";
    QTest::newRow("inner left") << QPoint(2, 21) << "shadow";
    QTest::newRow("swatch where the notch would be") << QPoint(21, 21) << "colour";
    QTest::newRow("no arrow") << QPoint(21, 23) << "face";
}

void TestColorButtons::plainButtonFace()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    TColorButton b;
    b.resize(25, 25);
    b.SetSelectionColor(Orange);
    // clBlack is passed for the arrow, but no row here asks for "arrow".
    QCOMPARE(PixelColor(Render(b), pixel.x(), pixel.y()), Expected(expected, Orange, clBlack));
}

// Both the system colour clBtnFace and clNone draw the same stripe. The checked points (12, 12),
// (20, 4) and (4, 20) lie on the diagonal, while (5, 5) and (19, 16) lie off it.
void TestColorButtons::noColorStripe()
{
    // A system colour (top byte set) shows a white swatch with a red diagonal stripe from
    // the upper right to the lower left.
    for (TColor value : {clBtnFace, clNone}) {
        TColorSwatchButton b;
        b.resize(25, 25);
        b.SetSelectionColor(value);
        const QImage img = Render(b);
        QCOMPARE(PixelColor(img, 5, 5), clWhite);
        QCOMPARE(PixelColor(img, 19, 16), clWhite);
        QCOMPARE(PixelColor(img, 12, 12), RGB(255, 0, 0));
        QCOMPARE(PixelColor(img, 20, 4), RGB(255, 0, 0));
        QCOMPARE(PixelColor(img, 4, 20), RGB(255, 0, 0));
    }
}

// Setting the same colour again reports nothing, and the tooltip appears only after
// SetAutoCreateHint. The hint is upper-case hex with two digits per channel, so RGB(1, 2, 10)
// gives #01020A.
void TestColorButtons::colourChangeAndHint()
{
    TColorSwatchButton b;
    QList<TColor> changes;
    b.OnColorChange = [&](TColorButton*, TColor c) { changes << c; };
    b.SetSelectionColor(clBlack);   // the initial value
    QVERIFY(changes.isEmpty());
    QVERIFY(b.toolTip().isEmpty());
    b.SetAutoCreateHint(true);
    b.SetSelectionColor(Orange);
    QCOMPARE(changes, QList<TColor>{Orange});
    QCOMPARE(b.toolTip(), QStringLiteral("#FF9900"));
    b.SetSelectionColor(Orange);
    QCOMPARE(changes.size(), 1);
    b.SetSelectionColor(RGB(1, 2, 10));
    QCOMPARE(b.toolTip(), QStringLiteral("#01020A"));
}

// The button is 25 pixels wide, so x = 25 is already outside it. A release at (25, 10) after
// dragging back therefore gives no click, while the move to (24, 24) still counts as inside.
void TestColorButtons::pressAndClick()
{
    TColorButton b;
    b.resize(25, 25);
    int clicks = 0;
    b.OnClick = [&](TColorButton*) { ++clicks; };

    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(b.Pressed());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(12, 12));
    QVERIFY(!b.Pressed());
    QCOMPARE(clicks, 1);

    // Dragged off: shown released while outside, pressed again when back, no click when
    // released outside.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent out(QEvent::MouseMove, QPointF(40, 10), b.mapToGlobal(QPointF(40, 10)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &out);
    QVERIFY(!b.Pressed());
    QMouseEvent back(QEvent::MouseMove, QPointF(24, 24), b.mapToGlobal(QPointF(24, 24)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &back);
    QVERIFY(b.Pressed());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(25, 10));
    QCOMPARE(clicks, 1);

    // Right presses and disabled buttons do nothing.
    QTest::mouseClick(&b, Qt::RightButton, {}, QPoint(10, 10));
    b.setEnabled(false);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!b.Pressed());
    QCOMPARE(clicks, 1);
}

// Space and Return are each expected to fire OnClick once, without any size set or mouse involved.
void TestColorButtons::keyboardClick()
{
    TColorSwatchButton b;
    int clicks = 0;
    b.OnClick = [&](TColorButton*) { ++clicks; };
    QTest::keyClick(&b, Qt::Key_Space);
    QTest::keyClick(&b, Qt::Key_Return);
    QCOMPARE(clicks, 2);
}

// The etched frame's outer rectangle runs from 0 to 18 and its inner one from 1 to 19, one pixel
// apart. The flat frame starts one pixel in, so (0, 0) shows background while (1, 1) and the far
// corner (19, 9) show the base colour. Each line shape is two pixels thick, "a" then "b", and the
// spacer draws nothing.
void TestColorButtons::bevelShapes_data()
{
    // 20 x 10 bevels; "a" is the style's top/left colour (darker when lowered, lighter
    // when raised), "b" its bottom/right colour.
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("box top") << int(cbBox) << int(cbLowered) << QPoint(5, 0) << "a";
    QTest::newRow("box left") << int(cbBox) << int(cbLowered) << QPoint(0, 5) << "a";
    QTest::newRow("box right") << int(cbBox) << int(cbLowered) << QPoint(19, 5) << "b";
    QTest::newRow("box bottom") << int(cbBox) << int(cbLowered) << QPoint(5, 9) << "b";
    QTest::newRow("box inside") << int(cbBox) << int(cbLowered) << QPoint(5, 5) << "bg";
    QTest::newRow("raised box top") << int(cbBox) << int(cbRaised) << QPoint(5, 0) << "a";
    QTest::newRow("raised box right") << int(cbBox) << int(cbRaised) << QPoint(19, 5) << "b";
    QTest::newRow("flat frame corner") << int(cbFrame) << int(cbFlat) << QPoint(1, 1) << "base";
    QTest::newRow("flat frame far corner") << int(cbFrame) << int(cbFlat) << QPoint(19, 9) << "base";
    QTest::newRow("flat frame outside") << int(cbFrame) << int(cbFlat) << QPoint(0, 0) << "bg";
    QTest::newRow("etched outer") << int(cbFrame) << int(cbLowered) << QPoint(0, 0) << "a";
    QTest::newRow("etched outer right") << int(cbFrame) << int(cbLowered) << QPoint(18, 5) << "a";
    QTest::newRow("etched inner") << int(cbFrame) << int(cbLowered) << QPoint(1, 1) << "b";
    QTest::newRow("etched inner right") << int(cbFrame) << int(cbLowered) << QPoint(19, 5) << "b";
    QTest::newRow("etched inside") << int(cbFrame) << int(cbLowered) << QPoint(5, 5) << "bg";
    QTest::newRow("top line 0") << int(cbTopLine) << int(cbLowered) << QPoint(7, 0) << "a";
    QTest::newRow("top line 1") << int(cbTopLine) << int(cbLowered) << QPoint(7, 1) << "b";
    QTest::newRow("top line below") << int(cbTopLine) << int(cbLowered) << QPoint(7, 2) << "bg";
    QTest::newRow("bottom line") << int(cbBottomLine) << int(cbLowered) << QPoint(7, 8) << "a";
    QTest::newRow("bottom line last") << int(cbBottomLine) << int(cbLowered) << QPoint(7, 9) << "b";
    QTest::newRow("left line") << int(cbLeftLine) << int(cbLowered) << QPoint(0, 4) << "a";
    QTest::newRow("left line 1") << int(cbLeftLine) << int(cbLowered) << QPoint(1, 4) << "b";
    QTest::newRow("right line") << int(cbRightLine) << int(cbLowered) << QPoint(18, 4) << "a";
    QTest::newRow("right line last") << int(cbRightLine) << int(cbLowered) << QPoint(19, 4) << "b";
    QTest::newRow("spacer") << int(cbSpacer) << int(cbLowered) << QPoint(0, 0) << "bg";
}

// The parent's Window palette colour is set to bg, so pixels the bevel leaves undrawn come out as
// bg. The expected light and dark colours are 0.4 variations of the base, and a raised style swaps
// "a" and "b".
void TestColorButtons::bevelShapes()
{
    QFETCH(int, shape);
    QFETCH(int, style);
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    const TColor base = RGB(120, 100, 80), bg = RGB(10, 20, 30);
    QWidget parent;
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, ToQColor(bg));
    parent.setPalette(pal);
    TColorBevel bevel(&parent);
    bevel.resize(20, 10);
    bevel.SetColor(base);
    bevel.SetShape(static_cast<TColorBevelShape>(shape));
    bevel.SetStyle(static_cast<TColorBevelStyle>(style));
    const TColor darker = VariationColor(base, vtDarker, 0.4);
    const TColor lighter = VariationColor(base, vtLighter, 0.4);
    const bool lowered = style == cbLowered;
    TColor want = bg;
    if (expected == QLatin1String("a"))
        want = lowered ? darker : lighter;
    else if (expected == QLatin1String("b"))
        want = lowered ? lighter : darker;
    else if (expected == QLatin1String("base"))
        want = base;
    QCOMPARE(PixelColor(Render(bevel), pixel.x(), pixel.y()), want);
}

// For a 574 x 86 flat frame, the line runs along x = 1 and x = 573 and along y = 1 and y = 85, the
// last column and row. Row and column 0 and the points just inside at (2, 2) and (572, 84) must
// not be blue.
void TestColorButtons::flatFrameOfPageSize()
{
    TColorBevel bevel;
    bevel.resize(574, 86);
    bevel.SetShape(cbFrame);
    bevel.SetColor(RGB(0, 0, 255));
    const QImage img = Render(bevel);
    for (QPoint pt : {QPoint(1, 1), QPoint(573, 1), QPoint(573, 85), QPoint(1, 85), QPoint(300, 85), QPoint(573, 40)})
        QCOMPARE(PixelColor(img, pt.x(), pt.y()), RGB(0, 0, 255));
    for (QPoint pt : {QPoint(0, 0), QPoint(0, 40), QPoint(300, 0), QPoint(2, 2), QPoint(572, 84)})
        QVERIFY(PixelColor(img, pt.x(), pt.y()) != RGB(0, 0, 255));
}

// Without a title the panel is 196 x 23. A title adds a 20-pixel strip on top, making it 43 high
// and moving the swatch, caption and pop button down by 20. The link icon stays centred in the
// 23-pixel row below the strip, and clearing the title restores every original position.
void TestColorButtons::mapperLayout()
{
    TColorMapperPanel panel;
    QCOMPARE(panel.size(), QSize(196, 23));
    QCOMPARE(panel.SwatchButton()->geometry(), QRect(1, 1, 21, 19));
    auto* caption = panel.findChild<QLabel*>();
    QVERIFY(caption);
    QCOMPARE(panel.Caption(), QStringLiteral("ColorLink"));
    QCOMPARE(caption->y(), 4);
    auto* pop = panel.findChild<QToolButton*>(QStringLiteral("PopButton"));
    QVERIFY(pop->isHidden());
    QCOMPARE(pop->y(), 1);
    QCOMPARE(pop->geometry().right(), 194);

    panel.SetTitle(QStringLiteral("Links"));
    QCOMPARE(panel.height(), 43);
    QCOMPARE(panel.SwatchButton()->y(), 21);
    QCOMPARE(caption->y(), 24);
    QCOMPARE(pop->y(), 21);
    const QRect icon = panel.LinkIconRect();
    QCOMPARE(icon.top() - 20, (23 - icon.height()) / 2);   // centred in the row below the strip

    panel.SetTitle(QString());
    QCOMPARE(panel.height(), 23);
    QCOMPARE(panel.SwatchButton()->y(), 1);
    QCOMPARE(caption->y(), 4);

    // The bottom line in the shadow colour.
    const QImage img = Render(panel);
    // The last row, y = 22 of the 23-pixel panel, is the shadow line; the row above it must
    // differ.
    QCOMPARE(PixelColor(img, 100, 22), Shadow());
    QVERIFY(PixelColor(img, 100, 21) != Shadow());
}

// Setting the colour through the panel fires no OnChange. Setting it on the swatch button fires
// one. The pop button can only be clicked once SetShowPopButton has made it visible.
void TestColorButtons::mapperEvents()
{
    TColorMapperPanel panel;
    int changes = 0, swatchClicks = 0, pops = 0;
    panel.OnChange = [&](TColorMapperPanel*) { ++changes; };
    panel.OnSwatchButtonClick = [&](TColorMapperPanel*) { ++swatchClicks; };
    panel.OnPopButtonClick = [&](TColorMapperPanel*) { ++pops; };

    panel.SetSelectionColor(Orange);
    QCOMPARE(panel.SelectionColor(), Orange);
    QCOMPARE(panel.SwatchButton()->SelectionColor(), Orange);
    QCOMPARE(changes, 0);
    // A colour set on the button itself (a drop, a picker) is the panel's change.
    panel.SwatchButton()->SetSelectionColor(clWhite);
    QCOMPARE(changes, 1);

    QTest::mouseClick(panel.SwatchButton(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(swatchClicks, 1);
    panel.SetShowPopButton(true);
    QVERIFY(panel.ShowPopButton());
    panel.findChild<QToolButton*>(QStringLiteral("PopButton"))->click();
    QCOMPARE(pops, 1);
}

// The panel starts linked, and its icon box then draws nothing. Clicking the box unlinks the
// panel, fires OnLockButtonClick once and draws the icon, and SetShowLinkIcon(false) blanks the
// box again.
void TestColorButtons::mapperLinkIcon()
{
    TColorMapperPanel panel;
    int locks = 0;
    panel.OnLockButtonClick = [&](TColorMapperPanel*) { ++locks; };
    QVERIFY(panel.Linked());
    QVERIFY(!panel.ShowsUnlinkedIcon());
    const QRect icon = panel.LinkIconRect();
    // Renders the child box under the icon's centre and counts pixels that differ from its
    // top-left pixel, which is treated as the background.
    auto iconPixels = [&] {
        const QImage img = Render(panel);   // the panel's own face only
        Q_UNUSED(img);
        QWidget* box = panel.childAt(icon.center());
        QImage boxImg;
        static_cast<TBufferedView*>(box)->DrawTo(boxImg);
        int drawn = 0;
        const QRgb bg = boxImg.pixel(0, 0);
        for (int y = 0; y < boxImg.height(); ++y)
            for (int x = 0; x < boxImg.width(); ++x)
                drawn += boxImg.pixel(x, y) != bg;
        return drawn;
    };
    QCOMPARE(iconPixels(), 0);

    QTest::mouseClick(panel.childAt(icon.center()), Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(!panel.Linked());
    QCOMPARE(locks, 1);
    QVERIFY(iconPixels() > 0);
    panel.SetShowLinkIcon(false);
    QCOMPARE(iconPixels(), 0);
    panel.SetShowLinkIcon(true);

    // The host's indices link the row exactly when they are >= 0.
    panel.SetFormulaElementIndex(2);
    QVERIFY(panel.Linked());
    panel.SetSourceColorIndex(-1);
    QVERIFY(!panel.Linked());
    QCOMPARE(locks, 1);
}

// Expands to main(), which creates the QApplication and runs every private slot of the class.
TINTORA_TEST_MAIN(TestColorButtons)
#include "tst_ColorButtons.moc"
