/*
 * Exercises TColorSelector, a one-dimensional gradient strip with a triangular marker on each
 * side, together with the MulDiv helper whose rounding the expected positions rely on. Geometry()
 * exposes the strip's offsets mx and my and its length len. Every pixel check maps a strip offset
 * to widget coordinates through them; in the vertical default the strip starts at y 8 and covers
 * 256 rows between x 6 and 13. Tests cover colours per gradient type and subtype, flat and 3D
 * frames, markers, horizontal layout with a caption, drag positioning with OnPositionChange,
 * SetColorHSB with hue wrapping, the disabled look, and transfer mode.
 */
#include "TestMain.h"

#include "ColorSelector.h"
#include "HSLUtils.h"
#include "ViewPaint.h"

class TestColorSelector : public QObject {
    Q_OBJECT
private slots:
    void mulDiv_data();
    void mulDiv();
    void defaultSizeAndHueStrip();
    void gradientColours_data();
    void gradientColours();
    void frames();
    void markers();
    void horizontalWithCaption();
    void pressClampsToStripAndFires();
    void setColorHSBMovesMarker_data();
    void setColorHSBMovesMarker();
    void setColorHSBWrapsHue_data();
    void setColorHSBWrapsHue();
    void subTypeShowsAfterNextRebuild();
    void disabledShowsEmptyStrip();
    void positionSetter();
    void artisticStrips();
};

namespace {
QImage Render(TColorSelector& s)
{
    QImage img;
    s.DrawTo(img);
    return img;
}
} // namespace

void TestColorSelector::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    // MulDiv gives a * b / c rounded to nearest, halves away from zero: 1 * 1 / 2 = 0.5 gives 1,
    // -0.5 gives -1, 3 * 255 / 256 = 2.99 gives 3, and a zero divisor yields -1.
    QTest::newRow("half rounds up") << 1 << 1 << 2 << 1;
    QTest::newRow("negative half away from zero") << -1 << 1 << 2 << -1;
    QTest::newRow("below half") << 3 << 255 << 256 << 3;
    QTest::newRow("exact") << 128 << 100 << 256 << 50;
    QTest::newRow("full strip") << 256 << 359 << 256 << 359;
    QTest::newRow("divide by zero") << 5 << 5 << 0 << -1;
}

void TestColorSelector::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(MulDiv(a, b, c), expected);
}

void TestColorSelector::defaultSizeAndHueStrip()
{
    TColorSelector s;
    // The default control is 20 by 272: the 256-row strip plus 8 pixels above and below.
    QCOMPARE(s.size(), QSize(20, 272));
    s.SetGradientType(gtHSB_H);
    // The hue strip's positions run from 0 to 359, while strip offsets run from 0 to 255.
    QCOMPARE(s.MaxPosition(), 359);
    const auto g = s.Geometry();
    QCOMPARE(g.mx, 6);
    QCOMPARE(g.my, 8);
    QCOMPARE(g.len, 256);
    const QImage img = Render(s);
    QCOMPARE(PixelColor(img, 6, 8), RGB(255, 0, 0));
    QCOMPARE(PixelColor(img, 13, 8), RGB(255, 0, 0));
    // Offset o shows hue MulDiv(o, 360, 256), e.g. 128 gives 180, and both edge columns 6 and 13
    // carry the same colour.
    for (int o : {1, 77, 128, 255}) {
        const TColor expected = HSBToColor(MulDiv(o, 360, 256), 1, 1);
        QCOMPARE(PixelColor(img, 6, 8 + o), expected);
        QCOMPARE(PixelColor(img, 13, 8 + o), expected);
    }
}

void TestColorSelector::gradientColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("offset");
    QTest::addColumn<TColor>("expected");
    // Current colour: hue 0, 100 %, 100 % = pure red; strip length 256.
    QTest::newRow("R simple top") << int(gtRGB_R) << int(gstSimple) << 0 << RGB(255, 255, 255);
    QTest::newRow("R simple 128") << int(gtRGB_R) << int(gstSimple) << 128 << RGB(255, 127, 127);
    QTest::newRow("G simple 255") << int(gtRGB_G) << int(gstSimple) << 255 << RGB(1, 255, 1);
    QTest::newRow("B simple 64") << int(gtRGB_B) << int(gstSimple) << 64 << RGB(191, 191, 255);
    // Advanced RGB strips keep the current colour's other two channels and set the strip's own
    // channel from the offset: red at 64 on pure red gives (64, 0, 0), and green at 128 gives
    // (255, 128, 0).
    QTest::newRow("R advanced 64") << int(gtRGB_R) << int(gstAdvanced) << 64 << RGB(64, 0, 0);
    QTest::newRow("G advanced 128") << int(gtRGB_G) << int(gstAdvanced) << 128 << RGB(255, 128, 0);
    QTest::newRow("B advanced 255") << int(gtRGB_B) << int(gstAdvanced) << 255 << RGB(255, 0, 254);
    // Saturation and brightness strips use offset / 256 of the full range, 128 giving 0.5 and 64
    // giving 0.25.
    QTest::newRow("S 128") << int(gtHSB_S) << int(gstSimple) << 128 << HSBToColor(0, 0.5, 1);
    QTest::newRow("B 64") << int(gtHSB_B) << int(gstSimple) << 64 << HSBToColor(0, 1, 0.25);
}

void TestColorSelector::gradientColours()
{
    QFETCH(int, type);
    QFETCH(int, subType);
    QFETCH(int, offset);
    QFETCH(TColor, expected);
    TColorSelector s;
    s.SetGradientType(TGradientType(type));
    s.SetGradientSubType(TGradientSubType(subType));
    // Setting hue 0 makes the current colour pure red and rebuilds the strip; a subtype change
    // alone does not, as subTypeShowsAfterNextRebuild checks.
    s.SetHue(0);
    QCOMPARE(PixelColor(Render(s), 10, 8 + offset), expected);
}

void TestColorSelector::frames()
{
    TColorSelector s;
    s.SetBorderColor(RGB(1, 2, 3));
    QImage img = Render(s);
    // Flat: one-pixel rectangle one pixel outside the strip (5,7)..(14,264).
    for (QPoint p : {QPoint(5, 7), QPoint(14, 7), QPoint(5, 264), QPoint(14, 264), QPoint(5, 100), QPoint(14, 100)})
        QCOMPARE(PixelColor(img, p.x(), p.y()), RGB(1, 2, 3));
    // (15, 100) is just outside the frame, so it shows the button-face background.
    QCOMPARE(PixelColor(img, 15, 100), ColorToRGB(clBtnFace));
    // Without Flat the frame uses the shadow colour on the left and top edges and the highlight
    // colour on the right and bottom.
    s.SetFlat(false);
    img = Render(s);
    QCOMPARE(PixelColor(img, 5, 100), ColorToRGB(clBtnShadow));
    QCOMPARE(PixelColor(img, 10, 7), ColorToRGB(clBtnShadow));
    QCOMPARE(PixelColor(img, 14, 100), ColorToRGB(clBtnHighlight));
    QCOMPARE(PixelColor(img, 10, 264), ColorToRGB(clBtnHighlight));
}

void TestColorSelector::markers()
{
    TColorSelector s;
    s.SetMarkerColor(RGB(0, 200, 0));
    s.SetMarkerOutline(RGB(200, 0, 0));
    s.SetPosition(128);
    const QImage img = Render(s);
    // Positions here run from 0 to 255, so 128 maps to MulDiv(128, 256, 255): 128.5, rounded to
    // 129, giving y 137.
    const int y = 8 + MulDiv(128, 256, 255);
    // Left marker: tip at (5, y) pointing right, corners 6 px away to the left.
    QCOMPARE(PixelColor(img, 5, y), RGB(200, 0, 0));
    // Each marker is outlined in the outline colour at its tip and far corners, and filled with
    // the marker colour between them.
    QCOMPARE(PixelColor(img, 2, y), RGB(0, 200, 0));
    QCOMPARE(PixelColor(img, 0, y), RGB(200, 0, 0));
    // Right marker: tip at (14, y) pointing left.
    QCOMPARE(PixelColor(img, 14, y), RGB(200, 0, 0));
    QCOMPARE(PixelColor(img, 17, y), RGB(0, 200, 0));
    // (2, y - 5) falls outside the left triangle and shows the background.
    QCOMPARE(PixelColor(img, 2, y - 5), ColorToRGB(clBtnFace));
}

void TestColorSelector::horizontalWithCaption()
{
    TColorSelector s;
    s.SetOrientation(orHorizontal);
    s.resize(272, 40);
    // Without a caption the horizontal strip sits 6 pixels from the top. A caption sets my to the
    // font height plus 4, making room for the text above the strip, and mx is 8.
    QCOMPARE(s.Geometry().my, 6);
    s.SetCaption("Hue");
    const int my = QFontMetrics(s.font()).height() + 4;
    QCOMPARE(s.Geometry().mx, 8);
    QCOMPARE(s.Geometry().my, my);
    QCOMPARE(s.Geometry().len, 256);
    s.SetGradientType(gtHSB_B);
    s.SetHue(0);
    // Brightness positions run from 0 to 100, so position 100 puts the marker at 8 + MulDiv(100,
    // 256, 100) = 264, one past the strip's last column.
    s.SetPosition(100);
    const QImage img = Render(s);
    // Left column is offset 0 (black at brightness 0), the strip spans my..Height-my.
    QCOMPARE(PixelColor(img, 8, my), RGB(0, 0, 0));
    // The last column is offset 255: MulDiv(255, 100, 256) is 99.6, rounded to 100, i.e. full
    // brightness.
    QCOMPARE(PixelColor(img, 8 + 255, 40 - my - 1), HSBToColor(0, 1, MulDiv(255, 100, 256) / 100.0));
    // Marker below the strip, tip at (8 + 256, 40 - my), opening downwards.
    QCOMPARE(PixelColor(img, 264, 40 - my), clBlack);
    QCOMPARE(PixelColor(img, 264, 40 - my + 3), clBlack);
    // Caption text somewhere in the top band.
    bool ink = false;
    // Only the band above the strip is scanned, stopping at the first pixel that differs from the
    // face colour.
    for (int y = 0; y < my - 4 && !ink; ++y)
        for (int x = 8; x < 60 && !ink; ++x)
            ink = PixelColor(img, x, y) != ColorToRGB(clBtnFace);
    QVERIFY(ink);
}

void TestColorSelector::pressClampsToStripAndFires()
{
    TColorSelector s;
    s.SetGradientType(gtHSB_S);
    QList<int> fired;
    s.OnPositionChange = [&](TColorSelector* sender, int pos) {
        QCOMPARE(sender, &s);
        fired << pos;
    };
    // A press above the strip clamps to 0 and a drag below it clamps to 100. y 136 is offset 128,
    // and MulDiv(128, 100, 256) = 50.
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(10, 2));
    QCOMPARE(s.Position(), 0);
    QTest::mouseMove(&s, QPoint(10, 271));
    QCOMPARE(s.Position(), 100);
    QTest::mouseMove(&s, QPoint(10, 8 + 128));
    QCOMPARE(s.Position(), 50);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(10, 8 + 128));
    // After release, moves no longer change the position; each of the three changes fired once,
    // with the new position and the selector as sender.
    QTest::mouseMove(&s, QPoint(10, 20));
    QCOMPARE(s.Position(), 50);
    QCOMPARE(fired, QList<int>({0, 100, 50}));

    // A disabled selector ignores presses, so no fourth event arrives.
    s.SetEnabled(false);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(10, 200));
    QCOMPARE(fired.size(), 3);
}

void TestColorSelector::setColorHSBMovesMarker_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    // (240, 1, 0.5) is blue at half brightness: blue 128, red 0. Whatever strip is shown, hue,
    // saturation and brightness are stored as 240 and the integer percentages 100 and 50.
    QTest::newRow("blue of (240,1,0.5)") << int(gtRGB_B) << 128;
    QTest::newRow("red") << int(gtRGB_R) << 0;
    QTest::newRow("hue") << int(gtHSB_H) << 240;
    QTest::newRow("saturation") << int(gtHSB_S) << 100;
    QTest::newRow("brightness") << int(gtHSB_B) << 50;
}

void TestColorSelector::setColorHSBMovesMarker()
{
    QFETCH(int, type);
    QFETCH(int, expected);
    TColorSelector s;
    s.SetGradientType(TGradientType(type));
    s.SetColorHSB(240, 1, 0.5);
    QCOMPARE(s.Position(), expected);
    QCOMPARE(s.Hue(), 240);
    QCOMPARE(s.Saturation(), 100);
    QCOMPARE(s.Brightness(), 50);
}

void TestColorSelector::setColorHSBWrapsHue_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<int>("expected");
    // SetColorHSB rounds the hue and wraps it into 0 to 359: -0.7 becomes 359 and 359.6 becomes 0.
    // This table expects 0 for -0.5 as well.
    QTest::newRow("just below 360, stored negative") << -0.7 << 359;
    QTest::newRow("rounds up to 360") << 359.6 << 0;
    QTest::newRow("negative half rounds to 0") << -0.5 << 0;
}

void TestColorSelector::setColorHSBWrapsHue()
{
    QFETCH(double, hue);
    QFETCH(int, expected);
    TColorSelector s;
    s.SetGradientType(gtHSB_H);
    // Starting at position 100 makes each expected position a real change.
    s.SetPosition(100);
    s.SetColorHSB(hue, 1, 1);
    QCOMPARE(s.Hue(), expected);
    QCOMPARE(s.Position(), expected);
    // The marker stays on the strip: its tips lie between the first and the last row.
    const QImage img = Render(s);
    // The marker's y maps the position over the 359 hue range onto the 256-row strip: 0 gives y 8
    // and 359 gives 264.
    const int y = 8 + MulDiv(expected, 256, 359);
    QCOMPARE(PixelColor(img, 5, y), clBlack);
    QCOMPARE(PixelColor(img, 14, y), clBlack);
}

void TestColorSelector::subTypeShowsAfterNextRebuild()
{
    TColorSelector s;
    s.SetHue(120);
    const TColor simple = PixelColor(Render(s), 10, 8 + 64);
    // Changing the subtype alone leaves the strip as it was. The next SetHue rebuilds it, and
    // offset 64 then shows (64, 0, 0), the value gtRGB_R advanced gave in gradientColours.
    s.SetGradientSubType(gstAdvanced);
    QCOMPARE(PixelColor(Render(s), 10, 8 + 64), simple);
    s.SetHue(0);
    QCOMPARE(PixelColor(Render(s), 10, 8 + 64), RGB(64, 0, 0));
}

void TestColorSelector::disabledShowsEmptyStrip()
{
    TColorSelector s;
    s.SetEnabled(false);
    const QImage img = Render(s);
    // When disabled, the strip is filled with the face colour and the frame's left edge uses the
    // shadow colour, while the marker for position 0 is still drawn in black at the strip's first
    // row.
    QCOMPARE(PixelColor(img, 10, 100), ColorToRGB(clBtnFace));
    QCOMPARE(PixelColor(img, 5, 100), ColorToRGB(clBtnShadow));
    QCOMPARE(PixelColor(img, 5, 8), clBlack);
}

void TestColorSelector::positionSetter()
{
    TColorSelector s;
    // A negative position is ignored, keeping 10, while a position past the range is stored as
    // given.
    s.SetPosition(10);
    s.SetPosition(-5);
    QCOMPARE(s.Position(), 10);
    s.SetPosition(500);
    QCOMPARE(s.Position(), 500);
    // The marker goes beyond the strip's end (off the control): no marker pixel left.
    const QImage img = Render(s);
    for (int y = 0; y < img.height(); ++y)
        QVERIFY(PixelColor(img, 2, y) != clBlack);
    QCOMPARE(s.Hue(), 90);
    // SetHue wraps any angle into 0 to 359: -30 gives 330 and 725 gives 5.
    s.SetHue(-30);
    QCOMPARE(s.Hue(), 330);
    s.SetHue(725);
    QCOMPARE(s.Hue(), 5);
}

void TestColorSelector::artisticStrips()
{
    TColorSelector s;
    s.SetGradientType(gtHSB_H);
    s.SetTransferMode(true);
    QImage img = Render(s);
    // Artistic 180 (offset 128 of 256) is standard hue 115 at brightness 172/255.
    QCOMPARE(PixelColor(img, 10, 8 + 128), HSBToColor(115, 1, 172 / 255.0));
    // Expected colours in transfer mode come from TransferHSBToColor with a default
    // TColorTransfer; offset 1 stands for hue 360 / 256.
    TColorTransfer t;
    QCOMPARE(PixelColor(img, 10, 8 + 1), TransferHSBToColor(&t, 360.0 / 256, 1, 1, -1, -1, -1));
    s.SetGradientType(gtHSB_B);
    s.SetHue(180);
    // On the brightness strip, offset 64 is a quarter brightness at hue 180, passed through the
    // same transfer.
    QCOMPARE(PixelColor(Render(s), 10, 8 + 64), TransferHSBToColor(&t, 180, 1, 0.25, -1, -1, -1));
    s.SetGradientType(gtRGB_R);
    // RGB strips ignore transfer mode: offset 128 on red still gives (255, 127, 127), as in simple
    // mode.
    QCOMPARE(PixelColor(Render(s), 10, 8 + 128), RGB(255, 127, 127));
}

TINTORA_TEST_MAIN(TestColorSelector)
#include "tst_ColorSelector.moc"
