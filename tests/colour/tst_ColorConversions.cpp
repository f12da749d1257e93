/*
 * Tests the colour conversions, each as a data table fed to one method. They cover Nearest
 * rounding, RGB to and from HSB, the 0 to 240 HSL scale, HSL fractions back to RGB, CMYK
 * percentages, snapping to web-safe and web-smart grids, and VariationColor for each variation
 * type. One rounding rule holds throughout, halves to the even integer, and many rows are chosen
 * to land on a .5. The last two methods pin the variation ends: t 0 leaves a colour unchanged
 * except for light to dark, and system colours are resolved to RGB before any change.
 */
#include "TestMain.h"

#include "HSLUtils.h"
#include "SystemColors.h"
#include "Variation.h"
#include "WebColors.h"

// Lets the enum serve as a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(TVariationType)

class TestColorConversions : public QObject {
    Q_OBJECT
private slots:
    void nearestRoundsHalvesToEven_data();
    void nearestRoundsHalvesToEven();
    void colorToHSB_data();
    void colorToHSB();
    void hsbToColor_data();
    void hsbToColor();
    void hsbRoundTripOverCube();
    void hslRange_data();
    void hslRange();
    void hslToColor_data();
    void hslToColor();
    void cmyk_data();
    void cmyk();
    void webSnapping_data();
    void webSnapping();
    void variation_data();
    void variation();
    void variationAtZeroIsIdentity();
    void variationResolvesSystemColours();
};

void TestColorConversions::nearestRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    // Halves go to the even neighbour, so -0.5 goes to 0, while a value just above a half, like
    // 2.51, rounds up.
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("2.51") << 2.51 << 3;
}

void TestColorConversions::nearestRoundsHalvesToEven()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(Nearest(x), expected);
}

void TestColorConversions::colorToHSB_data()
{
    QTest::addColumn<TColor>("c");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("b");
    QTest::newRow("red") << RGB(255, 0, 0) << 0.0 << 1.0 << 1.0;
    // These rows tie for the largest channel; the hues still come out exactly at the sector
    // borders 300, 60 and 180.
    QTest::newRow("magenta: red wins the tie with blue") << RGB(255, 0, 255) << 300.0 << 1.0 << 1.0;
    QTest::newRow("yellow: red wins the tie with green") << RGB(255, 255, 0) << 60.0 << 1.0 << 1.0;
    QTest::newRow("cyan: green wins the tie with blue") << RGB(0, 255, 255) << 180.0 << 1.0 << 1.0;
    QTest::newRow("blue") << RGB(0, 0, 255) << 240.0 << 1.0 << 1.0;
    // With no saturation the hue is reported as 0, and brightness is the channel value over 255.
    QTest::newRow("grey") << RGB(128, 128, 128) << 0.0 << 0.0 << 128 / 255.0;
    QTest::newRow("black") << RGB(0, 0, 0) << 0.0 << 0.0 << 0.0;
}

void TestColorConversions::colorToHSB()
{
    QFETCH(TColor, c);
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, b);
    const THSB hsb = ColorToHSB(c);
    QCOMPARE(hsb.H, h);
    QCOMPARE(hsb.S, s);
    QCOMPARE(hsb.B, b);
}

void TestColorConversions::hsbToColor_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("b");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("negative hue is red") << -10.0 << 1.0 << 1.0 << RGB(255, 0, 0);
    // 725 - 720 = 5 degrees, so green is 5/60 of 255 = 21.25, rounded to 21.
    QTest::newRow("725 wraps to 5") << 725.0 << 1.0 << 1.0 << RGB(255, 21, 0);
    QTest::newRow("360 is red") << 360.0 << 1.0 << 1.0 << RGB(255, 0, 0);
    QTest::newRow("grey ignores hue") << 200.0 << 0.0 << 0.5 << RGB(128, 128, 128);
    // Hue 200 lies in sector 3 (180 to 240), a third of the way in, so green falls to 255 x 2/3 =
    // 170 while blue stays full.
    QTest::newRow("sector 3") << 200.0 << 1.0 << 1.0 << RGB(0, 170, 255);
    // Hue 330 at half saturation: green is 127.5, rounded to 128, and blue is 255 x (1 - 0.5 x
    // 0.5) = 191.25, giving 191.
    QTest::newRow("sector 5") << 330.0 << 0.5 << 1.0 << RGB(255, 128, 191);
    QTest::newRow("half brightness rounds to even") << 0.0 << 1.0 << 0.5 << RGB(128, 0, 0);
}

void TestColorConversions::hsbToColor()
{
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, b);
    QFETCH(TColor, expected);
    QCOMPARE(HSBToColor(h, s, b), expected);
}

void TestColorConversions::hsbRoundTripOverCube()
{
    // Every colour of a coarse cube survives RGB -> HSB -> RGB exactly.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const TColor c = RGB(r, g, b);
                const THSB hsb = ColorToHSB(c);
                // The hue must stay in [0, 360) for each colour of the cube stepped by 15, and the
                // exact round trip shows no value is lost to rounding.
                QVERIFY(hsb.H >= 0 && hsb.H < 360);
                QCOMPARE(HSBToColor(hsb), c);
            }
}

void TestColorConversions::hslRange_data()
{
    QTest::addColumn<TColor>("c");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("l");
    QTest::newRow("red") << RGB(255, 0, 0) << 0 << 240 << 120;
    // Hue and lightness run on a 0 to 240 scale. A hue just short of 360 degrees scales to 240
    // rather than wrapping to 0.
    QTest::newRow("hue just below a full turn gives 240") << RGB(255, 0, 1) << 240 << 240 << 120;
    // Lightness is (255 + 64) / 2 / 255 x 240 = 150.1, giving 150.
    QTest::newRow("orange") << RGB(255, 172, 64) << 23 << 240 << 150;
    QTest::newRow("white") << RGB(255, 255, 255) << 0 << 0 << 240;
    // Hue 120 degrees x 240/360 gives 80, and lightness 50/255 x 240 = 47.06 gives 47.
    QTest::newRow("dark green, lightness below half") << RGB(0, 100, 0) << 80 << 240 << 47;
}

void TestColorConversions::hslRange()
{
    QFETCH(TColor, c);
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, l);
    const THSLInt v = ColorToHSLRange(c);
    QCOMPARE(v.H, h);
    QCOMPARE(v.S, s);
    QCOMPARE(v.L, l);
}

void TestColorConversions::hslToColor_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("l");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("red") << 0.0 << 1.0 << 0.5 << RGB(255, 0, 0);
    // Here the hue is a fraction of a turn, not degrees: 2/3 is blue.
    QTest::newRow("blue") << 2.0 / 3.0 << 1.0 << 0.5 << RGB(0, 0, 255);
    QTest::newRow("grey") << 0.3 << 0.0 << 0.5 << RGB(128, 128, 128);
    // At saturation and lightness 0.5, the low and high levels are 0.25 and 0.75 of 255; 63.75 and
    // 191.25 round to 64 and 191.
    QTest::newRow("teal, every branch") << 0.5 << 0.5 << 0.5 << RGB(64, 191, 191);
    QTest::newRow("light, m2 above half") << 0.0 << 1.0 << 0.75 << RGB(255, 128, 128);
    QTest::newRow("white") << 0.0 << 0.0 << 1.0 << RGB(255, 255, 255);
}

void TestColorConversions::hslToColor()
{
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, l);
    QFETCH(TColor, expected);
    QCOMPARE(HSLToColor(h, s, l), expected);
}

void TestColorConversions::cmyk_data()
{
    QTest::addColumn<TColor>("c");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("white") << RGB(255, 255, 255) << QList<int>{0, 0, 0, 0};
    QTest::newRow("black") << RGB(0, 0, 0) << QList<int>{0, 0, 0, 100};
    QTest::newRow("red") << RGB(255, 0, 0) << QList<int>{0, 100, 100, 0};
    // K is 1 - 128/255 = 0.498, shown as 50 percent, and with equal channels C, M and Y are 0.
    QTest::newRow("grey moves into K") << RGB(128, 128, 128) << QList<int>{0, 0, 0, 50};
    // K = 1 - 200/255 = 0.216 gives 22. M = 1 - 100/255 - K = 0.392 gives 39, and Y = 1 - 0 - K =
    // 0.784 gives 78, so K is subtracted without rescaling the others.
    QTest::newRow("dark orange") << RGB(200, 100, 0) << QList<int>{0, 39, 78, 22};
}

void TestColorConversions::cmyk()
{
    QFETCH(TColor, c);
    QFETCH(QList<int>, expected);
    const TCMYK k = ColorToCMYK(c);
    QCOMPARE((QList<int>{k.C, k.M, k.Y, k.K}), expected);
}

void TestColorConversions::webSnapping_data()
{
    QTest::addColumn<TColor>("c");
    QTest::addColumn<TColor>("safe");
    QTest::addColumn<TColor>("smart");
    // Web-safe rounds each channel to a multiple of 51 and web-smart to a multiple of 17. Here 25,
    // 26 and 128 are 0.49, 0.51 and 2.51 steps of 51, giving 0, 51 and 153; as steps of 17 they
    // are 1.47, 1.53 and 7.53, giving 17, 34 and 136.
    QTest::newRow("mixed") << RGB(25, 26, 128) << RGB(0, 51, 153) << RGB(17, 34, 136);
    QTest::newRow("near blue") << RGB(8, 9, 255) << RGB(0, 0, 255) << RGB(0, 17, 255);
    QTest::newRow("on the grid") << RGB(51, 102, 204) << RGB(51, 102, 204) << RGB(51, 102, 204);
}

void TestColorConversions::webSnapping()
{
    QFETCH(TColor, c);
    QFETCH(TColor, safe);
    QFETCH(TColor, smart);
    QCOMPARE(WebSafeColor(c), safe);
    QCOMPARE(WebSmartColor(c), smart);
}

void TestColorConversions::variation_data()
{
    QTest::addColumn<TColor>("c");
    QTest::addColumn<TVariationType>("kind");
    QTest::addColumn<double>("t");
    QTest::addColumn<TColor>("expected");
    const TColor red = RGB(255, 0, 0);
    // For light to dark, t 0.5 is the colour itself, and 0.75 is half way from it to black, giving
    // 128.
    QTest::newRow("light to dark at half") << red << vtLightToDark << 0.5 << red;
    QTest::newRow("light to dark at 0.75") << red << vtLightToDark << 0.75 << RGB(128, 0, 0);
    QTest::newRow("brighter") << RGB(128, 0, 0) << vtBrighter << 0.5 << RGB(192, 0, 0);
    QTest::newRow("lighter") << red << vtLighter << 0.5 << RGB(255, 128, 128);
    QTest::newRow("darker") << red << vtDarker << 0.5 << RGB(128, 0, 0);
    QTest::newRow("more saturated") << RGB(255, 128, 128) << vtMoreSat << 1.0 << red;
    // A grey has no hue to saturate, so it comes back unchanged.
    QTest::newRow("more saturated leaves a grey") << RGB(90, 90, 90) << vtMoreSat << 0.7 << RGB(90, 90, 90);
    QTest::newRow("less saturated") << red << vtLessSat << 0.5 << RGB(191, 96, 96);
    QTest::newRow("more saturated, darker") << RGB(255, 128, 128) << vtMoreSatDark << 0.5 << RGB(128, 32, 32);
    // Darkening still applies to a grey: 200 at t 0.5 becomes 100.
    QTest::newRow("more saturated, darker, grey keeps saturation") << RGB(200, 200, 200) << vtMoreSatDark << 0.5 << RGB(100, 100, 100);
    QTest::newRow("less saturated, lighter") << RGB(128, 0, 0) << vtLessSatLight << 0.5 << RGB(149, 75, 75);
    // Red, at hue 0, reaches green at t 0.5, while warmer moves blue up to magenta and green down
    // to yellow, away from blue either way.
    QTest::newRow("cooler: red passes through green") << red << vtCooler << 0.5 << RGB(0, 255, 0);
    QTest::newRow("warmer above blue goes up") << RGB(0, 0, 255) << vtWarmer << 0.5 << RGB(255, 0, 255);
    QTest::newRow("warmer below blue goes down") << RGB(0, 255, 0) << vtWarmer << 0.5 << RGB(255, 255, 0);
    // A value outside the enum returns the colour unchanged.
    QTest::newRow("unknown kind") << RGB(1, 2, 3) << static_cast<TVariationType>(42) << 0.5 << RGB(1, 2, 3);
}

void TestColorConversions::variation()
{
    QFETCH(TColor, c);
    QFETCH(TVariationType, kind);
    QFETCH(double, t);
    QFETCH(TColor, expected);
    QCOMPARE(VariationColor(c, kind, t), expected);
}

void TestColorConversions::variationAtZeroIsIdentity()
{
    const TColor colours[] = {RGB(255, 172, 64), RGB(12, 200, 99), RGB(0, 0, 0), RGB(77, 77, 77)};
    for (TColor c : colours) {
        // Light to dark starts at white, so it is the one kind that does not return the colour at
        // t 0.
        QCOMPARE(VariationColor(c, vtLightToDark, 0), clWhite);
        // Each kind from vtBrighter up to VariationTypeCount must return the colour unchanged at t
        // 0, black and grey included.
        for (int k = vtBrighter; k < VariationTypeCount; ++k)
            QCOMPARE(VariationColor(c, static_cast<TVariationType>(k), 0), c);
    }
}

void TestColorConversions::variationResolvesSystemColours()
{
    // ColorToRGB resolves the button-face system colour to a plain RGB value, which must no longer
    // count as a system colour.
    const TColor face = ColorToRGB(clBtnFace);
    QVERIFY(!IsSystemColor(face));
    // VariationColor resolves the system colour first: at t 0 it gives the resolved face colour,
    // and at t 1 darker reaches black.
    QCOMPARE(VariationColor(clBtnFace, vtDarker, 0), face);
    QCOMPARE(VariationColor(clBtnFace, vtDarker, 1), clBlack);
    QCOMPARE(ColorToRGB(RGB(1, 2, 3)), RGB(1, 2, 3));
}

TINTORA_TEST_MAIN(TestColorConversions)
#include "tst_ColorConversions.moc"
