/*
 * Qt Test cases for TColorWheel and the colour helpers it uses: angle normalisation, integer HSB
 * conversion, disc painting in each mode, markers, the disabled look, mapping clicks to hue and
 * saturation, and the OnColorChange notifications. Render draws the wheel offscreen, and
 * StandardDisc recomputes the expected disc colour of any pixel independently, so painting tests
 * can compare pixel by pixel. Record stores every OnColorChange call in a TChange log, which lets
 * tests count notifications and inspect the effective, transfer and reference values each one
 * carried.
 */
#include "TestMain.h"

#include "ColorLibrary.h"
#include "ColorWheel.h"
#include "HSLUtils.h"
#include "ViewPaint.h"
#include "WebColors.h"

#include <climits>

class TestColorWheel : public QObject {
    Q_OBJECT
private slots:
    void normalizeAngle_data();
    void normalizeAngle();
    void integerHSB_data();
    void integerHSB();
    void discPixels_data();
    void discPixels();
    void wholeStandardDisc();
    void borderlessDiscEdges();
    void websafeAndArtisticDiscs();
    void markers();
    void noMarkersAtZeroSaturation();
    void ringModeMarkers();
    void disabledLook();
    void pointsSetHueAndSaturation_data();
    void pointsSetHueAndSaturation();
    void centreFollowsTheDisc_data();
    void centreFollowsTheDisc();
    void referenceColour();
    void effectiveComponents();
    void channelSetters();
    void updateBracketFiresOnce();
    void transferModeConvertsCoordinates();
};

namespace {
// The main window's wheel: 225 x 225, border 10, so the centre is (112, 112), radius 102.
struct TChange {
    // These fields follow the OnColorChange parameters: the three reported components, their
    // transfer-mode counterparts, and the reference colour.
    double hue, sat, brt, hueTr, satTr, brtTr;
    TColor ref;
};

void Record(TColorWheel& w, QList<TChange>& log)
{
    // The callback captures log by reference, so the list must outlive every change the wheel
    // reports. In each test both objects are locals of the same scope.
    w.OnColorChange = [&log](TColorWheel*, double h, double s, double b, double ht, double st, double bt,
                             TColor ref) { log << TChange{h, s, b, ht, st, bt, ref}; };
}

QImage Render(TColorWheel& w)
{
    QImage img;
    w.DrawTo(img);
    return img;
}

// XOR with 0xFFFFFF flips all 24 RGB bits. The markers drawn by inversion are expected to show
// this colour over the disc.
TColor Inverted(TColor c) { return c ^ 0xFFFFFF; }

// Disc colour of the standard wheel at offset (dx, dy) from the centre, radius 102.
TColor StandardDisc(int dx, int dy, int factor = 1, int baseAngle = 0, int v = 100, int radius = 102)
{
    // atan2(dx, dy) measures the angle from the downward y axis. Adding 270 puts hue 0 on the
    // right and hue 90 at the top. For example, (0, -80) gives 180 + 270, which normalises to 90,
    // and saturation round(80 × 100 / 102) = 78.
    const double phi = std::atan2(dx, dy) * 180 / M_PI;
    // A factor of -1 mirrors the hue, and baseAngle is subtracted before wrapping.
    const int h = NormalizeAngleInt(factor, Nearest(phi) + 270 - baseAngle);
    // Saturation is rounded to whole percent, which matches the integer HSB conversion the
    // painting is expected to use.
    return IntHSBToColor(h, Nearest(std::sqrt(double(dx * dx + dy * dy)) * 100 / radius), v);
}
} // namespace

void TestColorWheel::normalizeAngle_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // The expected values lie in [-0.5, 359.5): 359.5 wraps to -0.5, while 359 is kept.
    QTest::newRow("359.5 below zero") << 1.0 << 359.5 << -0.5;
    QTest::newRow("720") << 1.0 << 720.0 << 0.0;
    QTest::newRow("-90") << 1.0 << -90.0 << 270.0;
    QTest::newRow("359 kept") << 1.0 << 359.0 << 359.0;
    // With factor -1 the angle is mirrored: 90 becomes 360 - 90 = 270.
    QTest::newRow("mirrored 90") << -1.0 << 90.0 << 270.0;
    // A trillion turns come off at once instead of hanging the setter.
    QTest::newRow("a trillion turns and 90") << 1.0 << 360e12 + 90 << 90.0;
    QTest::newRow("a trillion turns below zero") << 1.0 << 360e12 + 359.5 << -0.5;
    QTest::newRow("a trillion turns back") << 1.0 << -360e12 - 90 << 270.0;
}

void TestColorWheel::normalizeAngle()
{
    QFETCH(double, factor);
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(NormalizeAngle(factor, x), expected);
    TColorWheel w;
    if (factor == 1) {
        // SetHue stores hues with the same normalisation, checked only for the unmirrored factor.
        w.SetHue(x);
        QCOMPARE(w.Hue(), expected);
    }
    QCOMPARE(NormalizeAngleInt(1, 360), 0);
    QCOMPARE(NormalizeAngleInt(1, 359), 359);
    QCOMPARE(NormalizeAngleInt(-1, 90), 270);
    QCOMPARE(NormalizeAngleInt(1, 630), 270);
    // 2000000000 - 360 × 5555555 = 200. Mirrored, this becomes 360 - 200 = 160.
    QCOMPARE(NormalizeAngleInt(1, 2000000000), 200);
    QCOMPARE(NormalizeAngleInt(-1, 2000000000), 160);
    // INT_MIN cannot be negated in int. The expected 128 is 2147483648 mod 360, the result for the
    // mirrored angle.
    QCOMPARE(NormalizeAngleInt(-1, INT_MIN), 128);
}

void TestColorWheel::integerHSB_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("v");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("red") << 0 << 100 << 100 << RGB(255, 0, 0);
    QTest::newRow("360 is red") << 360 << 100 << 100 << RGB(255, 0, 0);
    QTest::newRow("yellow") << 60 << 100 << 100 << RGB(255, 255, 0);
    QTest::newRow("orange truncates") << 30 << 100 << 100 << RGB(255, 128, 0);
    QTest::newRow("grey truncates") << 0 << 0 << 50 << RGB(127, 127, 127);
    // Hue 200 lies in sector 200 / 60 = 3, and 330 lies in sector 5. Together the rows cover the
    // branches of the conversion.
    QTest::newRow("sector 3") << 200 << 50 << 80 << RGB(102, 170, 204);
    QTest::newRow("sector 5") << 330 << 100 << 100 << RGB(255, 0, 128);
}

void TestColorWheel::integerHSB()
{
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, v);
    QFETCH(TColor, expected);
    QCOMPARE(IntHSBToColor(h, s, v), expected);
}

void TestColorWheel::discPixels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("baseAngle");
    QTest::addColumn<double>("brightness");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<TColor>("expected");
    // Pixels outside the disc are expected in the button-face colour.
    const TColor face = ColorToRGB(clBtnFace);
    QTest::newRow("right is hue 0") << 0 << 0 << 0 << 1.0 << QPoint(50, 0) << IntHSBToColor(0, 49, 100);
    QTest::newRow("top is hue 90") << 0 << 0 << 0 << 1.0 << QPoint(0, -80) << IntHSBToColor(90, 78, 100);
    QTest::newRow("lower left") << 0 << 0 << 0 << 1.0 << QPoint(-30, 41) << StandardDisc(-30, 41);
    // The rim is inclusive: distance 102 is on the disc, and 103 is outside it.
    QTest::newRow("rim inside") << 0 << 0 << 0 << 1.0 << QPoint(-102, 0) << IntHSBToColor(180, 100, 100);
    QTest::newRow("outside the rim") << 0 << 0 << 0 << 1.0 << QPoint(-103, 0) << face;
    // (73, 73) is about 103.2 from the centre, so it is just outside the rim.
    QTest::newRow("diagonal outside") << 0 << 0 << 0 << 1.0 << QPoint(73, 73) << face;
    QTest::newRow("counter-clockwise top") << 0 << 1 << 0 << 1.0 << QPoint(0, -80) << IntHSBToColor(270, 78, 100);
    // Base angle 90 turns hue 0 into 0 - 90, which normalises to 270.
    QTest::newRow("base angle 90") << 0 << 0 << 90 << 1.0 << QPoint(50, 0) << IntHSBToColor(270, 49, 100);
    QTest::newRow("brightness 0.5") << 0 << 0 << 0 << 0.5 << QPoint(-30, 41) << StandardDisc(-30, 41, 1, 0, 50);
    QTest::newRow("hue-sat ignores brightness") << 1 << 0 << 0 << 0.3 << QPoint(-30, 41) << StandardDisc(-30, 41);
    QTest::newRow("ring hole") << 3 << 0 << 0 << 1.0 << QPoint(0, 82) << face;
    QTest::newRow("ring") << 3 << 0 << 0 << 1.0 << QPoint(0, 83) << IntHSBToColor(270, 100, 100);
    QTest::newRow("hue-brt ring dark") << 2 << 0 << 0 << 0.4 << QPoint(90, 0) << IntHSBToColor(0, 100, 40);
}

void TestColorWheel::discPixels()
{
    QFETCH(int, mode);
    QFETCH(int, direction);
    QFETCH(int, baseAngle);
    QFETCH(double, brightness);
    QFETCH(QPoint, offset);
    QFETCH(TColor, expected);
    TColorWheel w;
    w.resize(225, 225);
    w.SetColorMode(TColorWheel::TColorMode(mode));
    w.SetDirection(TDirection(direction));
    w.SetBaseAngle(baseAngle);
    w.SetBrightness(brightness);
    // Saturation 0 puts the selection at the centre, and hue 300 points the line to the lower
    // right. This keeps the markers off the tested pixels.
    w.SetHue(300); // keeps the hue line away from the tested pixels
    w.SetSaturation(0);
    const QImage img = Render(w);
    // The main window's wheel is centred at (112, 112).
    QCOMPARE(PixelColor(img, 112 + offset.x(), 112 + offset.y()), expected);
}

void TestColorWheel::wholeStandardDisc()
{
    TColorWheel w;
    w.resize(225, 225);
    w.SetHue(300); // hue line towards the lower right, 60 degrees below the horizontal
    w.SetSaturation(0);
    const QImage img = Render(w);
    const double sn = std::sin(M_PI / 3), cs = std::cos(M_PI / 3);
    int checked = 0;
    for (int dy = -102; dy <= 102; ++dy)
        for (int dx = -102; dx <= 102; ++dx) {
            const int d2 = dx * dx + dy * dy;
            // The hue line runs along (cos 60°, sin 60°) in screen coordinates. The first test is
            // the perpendicular distance from that ray. The second keeps only the half on the
            // ray's side of the centre, so the opposite half of the disc is still checked.
            const bool nearLine = std::abs(dx * sn - dy * cs) < 3 && dx * cs + dy * sn > -3;
            // d2 <= 16 skips a radius-4 area around the centre, where the centre circle is drawn.
            if (d2 == 0 || d2 > 102 * 102 || d2 <= 16 || nearLine)
                continue;
            if (PixelColor(img, 112 + dx, 112 + dy) != StandardDisc(dx, dy))
                QFAIL(qPrintable(QString("pixel at offset %1, %2").arg(dx).arg(dy)));
            ++checked;
        }
    // The disc covers about π × 102² ≈ 32700 pixels, so more than 30000 checks shows that nearly
    // all of it was compared.
    QVERIFY(checked > 30000);
}

void TestColorWheel::borderlessDiscEdges()
{
    // Border 0 on 200 x 200: radius 100 around (100, 100), so the disc touches x = 0 and
    // y = 0 but stops at x = 199 and y = 199.
    TColorWheel w;
    w.resize(200, 200);
    w.SetBorder(0);
    w.SetHue(300);
    w.SetSaturation(0);
    const QImage img = Render(w);
    const TColor face = ColorToRGB(clBtnFace);
    QCOMPARE(PixelColor(img, 0, 100), IntHSBToColor(180, 100, 100));
    QCOMPARE(PixelColor(img, 100, 0), IntHSBToColor(90, 100, 100));
    // This checks the outer two columns, the last column and the first and last rows against the
    // disc of radius 100, or against button face beyond it.
    for (int k = 0; k < 200; ++k) {
        for (QPoint pt : {QPoint(0, k), QPoint(1, k), QPoint(199, k), QPoint(k, 0), QPoint(k, 199)}) {
            const int dx = pt.x() - 100, dy = pt.y() - 100;
            const TColor expected = dx * dx + dy * dy <= 100 * 100 ? StandardDisc(dx, dy, 1, 0, 100, 100) : face;
            if (PixelColor(img, pt.x(), pt.y()) != expected)
                QFAIL(qPrintable(QString("pixel %1, %2").arg(pt.x()).arg(pt.y())));
        }
    }
}

void TestColorWheel::websafeAndArtisticDiscs()
{
    TColorWheel w;
    w.resize(225, 225);
    w.SetSaturation(0);
    w.SetBrightness(0.9);
    w.SetWebsafe(true);
    // At the top offset of 80 pixels, saturation is compared as the exact fraction 80 / 102, not a
    // rounded percentage. The expected value is the nearest RGB snapped by WebSafeColor.
    const TRGBf rgb = HSBToRGB(90, 80 / 102.0, 0.9);
    QCOMPARE(PixelColor(Render(w), 112, 32),
             WebSafeColor(RGB(Nearest(rgb.R * 255), Nearest(rgb.G * 255), Nearest(rgb.B * 255))));
    w.SetTransferMode(true);
    TColorTransfer t;
    // In transfer mode the same point is expected to match TransferHSBToColor at the wheel's own
    // brightness.
    const TColor art = TransferHSBToColor(&t, 90, 80 / 102.0, w.Brightness(), -1, -1, -1);
    QCOMPARE(PixelColor(Render(w), 112, 32), art);
    // Artistic 120 is standard yellow at the top of a wheel turned by 30 degrees.
    w.SetBrightness(1);
    w.SetBaseAngle(-30);
    // (112, 10) is the top of the rim. Base angle -30 makes its hue 90 + 30 = 120.
    QCOMPARE(PixelColor(Render(w), 112, 10), RGB(255, 255, 0));
}

void TestColorWheel::markers()
{
    TColorWheel w;
    w.resize(225, 225);
    w.SetMarkerColor(RGB(0, 200, 0));
    w.SetMarkerOutline(RGB(200, 0, 0));
    w.SetHue(90);
    w.SetSaturation(0.5);
    const QImage img = Render(w);
    // Hue line (width 2, inverting) from the centre straight up to the rim.
    const bool lineHit = PixelColor(img, 112, 30) == Inverted(StandardDisc(0, -82))
                         || PixelColor(img, 111, 30) == Inverted(StandardDisc(-1, -82));
    QVERIFY(lineHit);
    // Twelve pixels to the side of the line, the disc is unchanged.
    QCOMPARE(PixelColor(img, 100, 30), StandardDisc(-12, -82));
    // Saturation circle of radius 51, inverting.
    QCOMPARE(PixelColor(img, 112 + 51, 112), Inverted(StandardDisc(51, 0)));
    QCOMPARE(PixelColor(img, 112 - 51, 112), Inverted(StandardDisc(-51, 0)));
    QCOMPARE(PixelColor(img, 112 + 50, 112), StandardDisc(50, 0));
    // Centre circle of radius 2 in black.
    QCOMPARE(PixelColor(img, 114, 112), clBlack);
    QCOMPARE(PixelColor(img, 110, 112), clBlack);
    // Rim marker: tip at (112, 10), opening outwards to (107, 1) and (117, 1).
    QCOMPARE(PixelColor(img, 112, 10), RGB(200, 0, 0));
    QCOMPARE(PixelColor(img, 112, 5), RGB(0, 200, 0));
    QCOMPARE(PixelColor(img, 107, 1), RGB(200, 0, 0));
    QCOMPARE(PixelColor(img, 117, 1), RGB(200, 0, 0));
    // Selection dot: radius 5 at (112, 61), white with a black outline.
    QCOMPARE(PixelColor(img, 112, 61), clWhite);
    QCOMPARE(PixelColor(img, 114, 63), clWhite);
    QCOMPARE(PixelColor(img, 117, 61), clBlack);
    QCOMPARE(PixelColor(img, 112, 56), clBlack);
}

void TestColorWheel::noMarkersAtZeroSaturation()
{
    TColorWheel w;
    w.resize(225, 225);
    w.SetHue(90);
    w.SetSaturation(0);
    const QImage img = Render(w);
    // At saturation 0 no rim marker is drawn above the rim, while the centre circle still is.
    QCOMPARE(PixelColor(img, 112, 5), ColorToRGB(clBtnFace));
    QCOMPARE(PixelColor(img, 100, 30), StandardDisc(-12, -82));
    QCOMPARE(PixelColor(img, 114, 112), clBlack);
}

void TestColorWheel::ringModeMarkers()
{
    TColorWheel w;
    w.resize(225, 225);
    w.SetColorMode(TColorWheel::cmHue);
    w.SetHue(0);
    w.SetSaturation(0.5);
    w.SetMarkerColor(RGB(0, 200, 0));
    const QImage img = Render(w);
    // Hue line and rim marker only: no centre circle, no saturation circle, no dot.
    QCOMPARE(PixelColor(img, 112 + 2, 110), ColorToRGB(clBtnFace));
    QCOMPARE(PixelColor(img, 112 + 51, 100), ColorToRGB(clBtnFace));
    // Hue 0 points right, so the rim marker sits 5 pixels beyond the rim at 112 + 102 + 5 = 219.
    QCOMPARE(PixelColor(img, 219, 112), RGB(0, 200, 0));
    // Over the ring the inverted line must change at least one of the two rows it may cover.
    QVERIFY(PixelColor(img, 190, 112) != IntHSBToColor(0, 100, 100) || PixelColor(img, 190, 113) != IntHSBToColor(0, 100, 100));
}

void TestColorWheel::disabledLook()
{
    TColorWheel w;
    w.resize(225, 225);
    w.SetEnabled(false);
    const QImage img = Render(w);
    const TColor face = ColorToRGB(clBtnFace);
    // Disabled, the disc is button face, with a black circle one pixel past the rim at radius 103.
    QCOMPARE(PixelColor(img, 162, 112), face);
    QCOMPARE(PixelColor(img, 112, 112), face);
    QCOMPARE(PixelColor(img, 112 + 103, 112), clBlack);
    QCOMPARE(PixelColor(img, 112, 112 - 103), clBlack);
    QCOMPARE(PixelColor(img, 112 + 102, 112), face);
    w.SetEnabled(true);
    QCOMPARE(PixelColor(Render(w), 162, 100), StandardDisc(50, -12));
    // A border wider than half the control leaves only the background.
    w.SetHue(300);
    w.SetSaturation(0);
    w.SetBorder(120);
    // Border 120 exceeds half of 225, which leaves no disc.
    QCOMPARE(PixelColor(Render(w), 107, 112), face);
}

void TestColorWheel::pointsSetHueAndSaturation_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("sat");
    QTest::newRow("centre") << 0 << QPoint(112, 112) << 0.0 << 0.0;
    // The corner (1, 1) is offset (-111, -111), which gives hue 135. It lies past the rim, so
    // saturation stops at 1.
    QTest::newRow("corner") << 0 << QPoint(1, 1) << 135.0 << 1.0;
    QTest::newRow("above, clockwise") << 0 << QPoint(112, 61) << 90.0 << 0.5;
    QTest::newRow("above, counter-clockwise") << 1 << QPoint(112, 61) << 270.0 << 0.5;
    QTest::newRow("on the rim") << 0 << QPoint(10, 112) << 180.0 << 1.0;
    // Offset (30, 40) is 50 pixels from the centre, so saturation is 50 / 102. Hue is atan2(30,
    // 40) + 270 = 306.87 unrounded, unlike the integer angle used when painting.
    QTest::newRow("rounded distance") << 0 << QPoint(112 + 30, 112 + 40) << 306.86989764584405 << 50 / 102.0;
}

void TestColorWheel::pointsSetHueAndSaturation()
{
    QFETCH(int, direction);
    QFETCH(QPoint, point);
    QFETCH(double, hue);
    QFETCH(double, sat);
    TColorWheel w;
    w.resize(225, 225);
    w.SetDirection(TDirection(direction));
    QList<TChange> log;
    Record(w, log);
    QTest::mouseClick(&w, Qt::LeftButton, {}, point);
    // One click gives exactly one change notification.
    QCOMPARE(log.size(), 1);
    QVERIFY(qAbs(w.Hue() - hue) < 1e-9);
    QCOMPARE(w.Saturation(), sat);
}

void TestColorWheel::centreFollowsTheDisc_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("square") << QSize(225, 225) << QPoint(112, 112);
    QTest::newRow("wide, odd height") << QSize(226, 225) << QPoint(112, 112);
    // The expected centres match offset + side / 2 in integers, where side is the shorter
    // dimension and offset is half the difference. For 225 × 228 this is 1 + 112 = 113, and for
    // 301 × 200 it is 50 + 100 = 150.
    QTest::newRow("tall, odd width") << QSize(225, 228) << QPoint(112, 113);
    QTest::newRow("wide, even height") << QSize(301, 200) << QPoint(150, 100);
}

void TestColorWheel::centreFollowsTheDisc()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, centre);
    TColorWheel w;
    w.resize(size);
    // The disc: its rim pixels on the centre row lie 102 pixels either side of the centre.
    w.SetHue(90);
    w.SetSaturation(0.5);
    const QImage img = Render(w);
    const TColor face = ColorToRGB(clBtnFace);
    // The border is 10, so the radius is half the shorter side minus 10. This is 90 for the 301 ×
    // 200 row.
    const int radius = std::min(size.width(), size.height()) / 2 - 10;
    QVERIFY(PixelColor(img, centre.x() - radius, centre.y()) != face);
    QCOMPARE(PixelColor(img, centre.x() - radius - 1, centre.y()), face);
    QVERIFY(PixelColor(img, centre.x() + radius, centre.y()) != face);
    QCOMPARE(PixelColor(img, centre.x() + radius + 1, centre.y()), face);
    // The centre circle is drawn around the same point ...
    QCOMPARE(PixelColor(img, centre.x() - 2, centre.y()), clBlack);
    QCOMPARE(PixelColor(img, centre.x() + 2, centre.y()), clBlack);
    // ... and a click on it gives saturation 0.
    QTest::mouseClick(&w, Qt::LeftButton, {}, centre);
    QCOMPARE(w.Saturation(), 0.0);
}

void TestColorWheel::referenceColour()
{
    TColorWheel w;
    w.resize(225, 225);
    QList<TChange> log;
    Record(w, log);
    w.SetSelectionColor(RGB(255, 172, 64));
    // SetSelectionColor reports the set colour itself as the reference.
    QCOMPARE(log.last().ref, RGB(255, 172, 64));
    w.SetBaseAngle(15); // a change of look keeps the reference
    w.SetColorMode(TColorWheel::cmHueSatBrt);
    // Changes to base angle and colour mode send no further notification.
    QCOMPARE(log.size(), 1);
    w.BeginUpdate();
    w.EndUpdate();
    QCOMPARE(log.last().ref, RGB(255, 172, 64));
    // The press itself reports the colour under the pointer, not the old reference.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(112, 112));
    // The press at the centre gives hue 0 and saturation 0 at the current brightness.
    QCOMPARE(log.last().ref, HSBToColor(0, 0, w.Brightness()));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(112, 112));
    w.SetSelectionColor(RGB(255, 172, 64));
    w.SetHue(10);
    // Once a component changes, the reference is recomputed from hue, saturation and brightness.
    QCOMPARE(log.last().ref, HSBToColor(10, w.Saturation(), w.Brightness()));
}

void TestColorWheel::effectiveComponents()
{
    TColorWheel w;
    QList<TChange> log;
    Record(w, log);
    w.SetHue(200);
    w.SetBrightness(0.3);
    w.SetSaturation(0.6);
    w.SetColorMode(TColorWheel::cmHueSat);
    // In hue-saturation mode brightness is reported as 1 and the reference uses 1. The stored
    // brightness of 0.3 still appears in SelectionColor.
    QCOMPARE(log.last().brt, 1.0);
    QCOMPARE(log.last().sat, 0.6);
    QCOMPARE(log.last().ref, HSBToColor(200, 0.6, 1));
    QCOMPARE(w.SelectionColor(), HSBToColor(200, 0.6, 0.3));
    w.SetColorMode(TColorWheel::cmHueBrt);
    // In hue-brightness mode saturation is reported as 1 instead.
    QCOMPARE(log.last().sat, 1.0);
    QCOMPARE(log.last().brt, 0.3);
}

void TestColorWheel::channelSetters()
{
    TColorWheel w;
    w.SetSelectionColor(RGB(200, 100, 50));
    QList<TChange> log;
    Record(w, log);
    QCOMPARE(w.Red(), 200);
    w.SetRed(200);
    // Setting a channel to its current value sends no notification.
    QCOMPARE(log.size(), 0);
    w.SetGreen(200);
    QCOMPARE(log.size(), 1);
    QCOMPARE(w.SelectionColor(), RGB(200, 200, 50));
    QCOMPARE(log.last().ref, RGB(200, 200, 50));
    w.SetBlue(255);
    QCOMPARE(w.Blue(), 255);
    QCOMPARE(w.Red(), 200);

    // A hue just below 360 is stored as -0.5 and reads as red, not with a negative green.
    w.SetSelectionColor(RGB(255, 0, 0));
    w.SetHue(359.5);
    QCOMPARE(QList<int>({w.Red(), w.Green(), w.Blue()}), QList<int>({255, 0, 0}));
    const int before = log.size();
    // Green is already 0 for the hue stored as -0.5, so nothing is reported.
    w.SetGreen(0);
    QCOMPARE(log.size(), before);
    w.SetBlue(128);
    QCOMPARE(w.SelectionColor(), RGB(255, 0, 128));
    // Blue 128 on red yields hue 330 at full saturation.
    QCOMPARE(w.Saturation(), 1.0);
}

void TestColorWheel::updateBracketFiresOnce()
{
    TColorWheel w;
    QList<TChange> log;
    Record(w, log);
    w.BeginUpdate();
    w.SetHue(30);
    w.SetSaturation(0.2);
    w.SetBrightness(0.7);
    // SetFromPoint(0, 0) is applied inside the bracket as well, and it sets hue 135, as the last
    // logged hue shows.
    w.SetFromPoint(0, 0);
    QCOMPARE(log.size(), 0);
    // EndUpdate sends a single notification that carries the final state.
    w.EndUpdate();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.last().hue, 135.0);
    QCOMPARE(log.last().brt, 0.7);
}

void TestColorWheel::transferModeConvertsCoordinates()
{
    TColorWheel w;
    w.SetSelectionColor(RGB(255, 255, 0));
    QList<TChange> log;
    Record(w, log);
    w.SetTransferMode(true);
    // Entering transfer mode converts the standard hue 60 of yellow into 120 on the transfer scale
    // and keeps the colour.
    QVERIFY(qAbs(w.Hue() - 120) < 1e-9);
    QCOMPARE(w.SelectionColor(), RGB(255, 255, 0));
    QCOMPARE(log.size(), 1);
    QVERIFY(qAbs(log.last().hueTr - 60) < 1e-9);
    QCOMPARE(log.last().ref, RGB(255, 255, 0));
    // Artistic 180 is standard hue 115 at brightness 172/255.
    w.SetHue(180);
    // The transfer values report the standard hue and brightness that correspond to transfer hue
    // 180.
    QCOMPARE(log.last().hueTr, 115.0);
    QCOMPARE(log.last().brtTr, 172 / 255.0);
    QCOMPARE(log.last().ref, HSBToColor(115, 1, 172 / 255.0));
    w.SetTransferMode(false);
    // Leaving transfer mode keeps the standard hue that the transfer hue mapped to.
    QCOMPARE(w.Hue(), 115.0);
}

TINTORA_TEST_MAIN(TestColorWheel)
#include "tst_ColorWheel.moc"
