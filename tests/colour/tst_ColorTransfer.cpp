/*
 * Tests TColorTransfer, which maps standard HSB hues onto an artistic hue wheel and back. StdToArt
 * moves hue, saturation and brightness onto the artistic wheel and returns a bool that these cases
 * tie to brightness over one. ArtToStd maps back and scales brightness by a hue-dependent factor
 * from BrightnessFactor. When given a reference, ArtToStd also compresses artistic brightness
 * above one into lost saturation. The cases pin table knots, hue wrap-around, the tolerance on
 * overshoot and round trips, and TransferHSBToColor is checked with and without a transfer object.
 */
#include "TestMain.h"

#include "ColorLibrary.h"
#include "HSLUtils.h"

class TestColorTransfer : public QObject {
    Q_OBJECT
private slots:
    void stdToArtHue_data();
    void stdToArtHue();
    void artToStd_data();
    void artToStd();
    void greyKeepsBrightness();
    void pureGreenIsOutOfGamut();
    void allowOverKeepsBrightnessAboveOne();
    void toleranceBoundaries();
    void brightnessAboveOneIsCompressedByReference();
    void roundTripKeepsHue();
    void transferHSBToColor();
};

void TestColorTransfer::stdToArtHue_data()
{
    QTest::addColumn<double>("stdHue");
    QTest::addColumn<double>("artHue");
    QTest::newRow("red") << 0.0 << 0.0;
    QTest::newRow("yellow") << 60.0 << 120.0;
    QTest::newRow("360 wraps to 0") << 360.0 << 0.0;
    // Standard 191 lands exactly on an artistic knot at 210. The next row uses 341, the midpoint
    // of the 322..360 segment.
    QTest::newRow("table knot 191") << 191.0 << 210.0;
    QTest::newRow("inside 322..360") << 341.0 << 345.0;
}

void TestColorTransfer::stdToArtHue()
{
    QFETCH(double, stdHue);
    QFETCH(double, artHue);
    TColorTransfer t;
    double h = stdHue, s = 0.5, b = 0.5;
    // Saturation and brightness are arbitrary here. With allowOver true they are not pulled back,
    // and only the hue is compared.
    t.StdToArt(h, s, b, true);
    QCOMPARE(h, artHue);
}

void TestColorTransfer::artToStd_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("eh");
    QTest::addColumn<double>("es");
    QTest::addColumn<double>("eb");
    QTest::newRow("120 is yellow") << 120.0 << 1.0 << 1.0 << 60.0 << 1.0 << 1.0;
    // At full saturation the brightness factor applies undiluted: artistic 180 keeps only 172 of
    // 255 brightness at standard hue 115.
    QTest::newRow("180: hue 115, brightness 172/255") << 180.0 << 1.0 << 1.0 << 115.0 << 1.0 << 172.0 / 255;
    // Between two knots both the hue and the brightness factor are interpolated linearly; 165 sits
    // halfway from 150 to 180.
    QTest::newRow("165: halfway 150..180") << 165.0 << 1.0 << 1.0 << 96.5 << 1.0 << 186.0 / 255;
    QTest::newRow("half saturated blends factor") << 180.0 << 0.5 << 1.0 << 115.0 << 0.5
                                                   << (172.0 / 255) * 0.5 + 0.5;
    QTest::newRow("hue 360 wraps") << 360.0 << 1.0 << 1.0 << 0.0 << 1.0 << 1.0;
    QTest::newRow("hue 480 wraps to 120") << 480.0 << 1.0 << 1.0 << 60.0 << 1.0 << 1.0;
    QTest::newRow("hue 3600 wraps to 0") << 3600.0 << 1.0 << 1.0 << 0.0 << 1.0 << 1.0;
    // A non-finite hue is treated as 0 rather than reduced with a modulo.
    QTest::newRow("infinite hue taken as 0") << qInf() << 1.0 << 1.0 << 0.0 << 1.0 << 1.0;
    // With the fourth argument -1 there is no compression, so an artistic brightness of 2 is
    // simply clipped to 1.
    QTest::newRow("no reference: brightness clipped to 1") << 180.0 << 1.0 << 2.0 << 115.0 << 1.0 << 1.0;
}

void TestColorTransfer::artToStd()
{
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, b);
    QFETCH(double, eh);
    QFETCH(double, es);
    QFETCH(double, eb);
    TColorTransfer t;
    t.ArtToStd(h, s, b, -1, -1);
    QCOMPARE(h, eh);
    QCOMPARE(s, es);
    QCOMPARE(b, eb);
}

void TestColorTransfer::greyKeepsBrightness()
{
    TColorTransfer t;
    for (double hue = 0; hue < 360; hue += 7.5) {
        double h = hue, s = 0, b = 0.37;
        // Zero saturation gives no hue colour to scale, so brightness comes back unchanged at
        // every hue.
        t.ArtToStd(h, s, b, -1, 0);
        QCOMPARE(b, 0.37);
        QCOMPARE(s, 0.0);
    }
}

void TestColorTransfer::pureGreenIsOutOfGamut()
{
    TColorTransfer t;
    double h = 120, s = 1, b = 1;
    QVERIFY(t.StdToArt(h, s, b, false));
    // Standard 120 lies 5 units into a 76-unit segment whose artistic span is 30 degrees, giving
    // 180 + 5/76 x 30.
    QCOMPARE(h, 180 + 5.0 / 76 * 30);
    QCOMPARE(b, 1.0);
    const double fB = t.BrightnessFactor(h);
    QVERIFY(qAbs(fB - 173.58) < 0.01);
    // The excess is over = 255 / 173.58 ≈ 1.469. It is traded for saturation as 1 − 0.469 × 173.58
    // / 255 ≈ 0.681, and brightness is capped at 1.
    const double over = 255 / fB;
    QCOMPARE(s, 1 - (over - 1) * fB / 255);
    QVERIFY(qAbs(s - 0.681) < 0.001);
}

void TestColorTransfer::allowOverKeepsBrightnessAboveOne()
{
    TColorTransfer t;
    double h = 120, s = 1, b = 1;
    // With allowOver true the excess stays in brightness (≈ 1.469), saturation is untouched and
    // the result is false.
    QVERIFY(!t.StdToArt(h, s, b, true));
    QVERIFY(qAbs(b - 1.469) < 0.001);
    QCOMPARE(s, 1.0);
}

void TestColorTransfer::toleranceBoundaries()
{
    // At standard hue 115 (artistic 180) the brightness factor is 172: a standard
    // brightness of 172/255 x 1.005 is 0.5 % over and within the tolerance.
    TColorTransfer t;
    double h = 115, s = 1, b = 172.0 / 255 * 1.005;
    // An overshoot of 0.5 % falls within the tolerance: the result is false and brightness is
    // simply clamped to 1.
    QVERIFY(!t.StdToArt(h, s, b, false));
    QCOMPARE(b, 1.0);
    h = 115, s = 1, b = 172.0 / 255 * 1.02;
    // A 2 % overshoot exceeds the tolerance and is reported as out of gamut.
    QVERIFY(t.StdToArt(h, s, b, false));
}

void TestColorTransfer::brightnessAboveOneIsCompressedByReference()
{
    // Reference pure green: its artistic brightness 255/173.58 is Bmax, so an
    // artistic brightness of Bmax gives A = 1 and the full extra factors at hue 120
    // (saturation 220/255, brightness 255/255).
    TColorTransfer t;
    // BrightnessFactor takes an artistic angle, so standard 120 is converted first; bMax is the
    // artistic brightness that full green reaches.
    const double bMax = 255 / t.BrightnessFactor(t.ArtisticAngle(120));
    double h = 120, s = 1, b = bMax;
    t.ArtToStd(h, s, b, 120, 1);
    QCOMPARE(h, 60.0);
    QCOMPARE(s, 220.0 / 255);
    QCOMPARE(b, 1.0);
    // Halfway to Bmax: half the saturation loss.
    h = 120, s = 1, b = 1 + (bMax - 1) / 2;
    t.ArtToStd(h, s, b, 120, 1);
    // The saturation loss grows linearly with how far brightness lies between 1 and Bmax.
    QCOMPARE(s, 0.5 + 0.5 * 220.0 / 255);
    // Without a reference only the clipping applies.
    h = 120, s = 1, b = bMax;
    t.ArtToStd(h, s, b, -1, 1);
    // Without a reference (-1) brightness is only clipped, so saturation keeps its full value.
    QCOMPARE(s, 1.0);
}

void TestColorTransfer::roundTripKeepsHue()
{
    TColorTransfer t;
    for (double hue = 0; hue < 360; hue += 5) {
        double h = hue, s = 0.8, b = 0.6;
        // With allowOver false both results must stay in 0..1 before they are mapped back.
        t.StdToArt(h, s, b, false);
        QVERIFY(s >= 0 && s <= 1 && b >= 0 && b <= 1);
        t.ArtToStd(h, s, b, -1, -1);
        // The failing hue is printed in the message, since the loop covers 72 hues.
        QVERIFY2(qAbs(h - hue) < 1e-9, qPrintable(QString::number(hue)));
    }
}

void TestColorTransfer::transferHSBToColor()
{
    TColorTransfer t;
    // At zero saturation the transfer has no effect: 0.5 brightness gives 128 grey either way.
    QCOMPARE(TransferHSBToColor(&t, 0, 0, 0.5, -1, -1, 0), HSBToColor(0, 0, 0.5));
    QCOMPARE(TransferHSBToColor(&t, 0, 0, 0.5, -1, -1, 0), RGB(128, 128, 128));
    // With a transfer object hue 120 is read as artistic and gives yellow; with nullptr it is
    // plain HSB and gives green.
    QCOMPARE(TransferHSBToColor(&t, 120, 1, 1, -1, -1, 0), RGB(255, 255, 0));
    QCOMPARE(TransferHSBToColor(nullptr, 120, 1, 1, -1, -1, 0), RGB(0, 255, 0));
}

TINTORA_TEST_MAIN(TestColorTransfer)
#include "tst_ColorTransfer.moc"
