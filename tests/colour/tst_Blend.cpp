/*
 * Checks the blending helpers with table-driven rows. BlendColors fills a TRichColorList from a
 * start to an end colour along a chosen path, WrapHue folds angles into one turn, and
 * VariationCellColor gives one cell of a variation column. Each test method reads its row with
 * QFETCH and compares against fixed values. The rows double as worked examples of the rounding,
 * where halves go to the even integer.
 */
#include "TestMain.h"

#include "Blend.h"
#include "RichColor.h"
#include "VariationSteps.h"

class TestBlend : public QObject {
    Q_OBJECT
private slots:
    void blend_data();
    void blend();
    void wrapHue_data();
    void wrapHue();
    void variationCells_data();
    void variationCells();
};

using TColors = std::vector<TColor>;
// Registers the colour vector with Qt's meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(TColors)

void TestBlend::blend_data()
{
    QTest::addColumn<TColor>("start");
    QTest::addColumn<TColor>("end");
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<TColors>("expected");
    QTest::addColumn<int>("duplicates");
    const TColor black = RGB(0, 0, 0), white = RGB(255, 255, 255), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    // With three steps the middle sits half way: 255 / 2 = 127.5 on each channel, which rounds to
    // the even 128.
    QTest::newRow("black to white, 3 steps: 127.5 goes to 128")
        << black << white << 0 << 3 << true << TColors{black, RGB(128, 128, 128), white} << 0;
    QTest::newRow("black to white, 2 steps") << black << white << 0 << 2 << true << TColors{black, white} << 0;
    QTest::newRow("0.5 goes to 0") << black << RGB(1, 1, 1) << 0 << 3 << true << TColors{black, black, RGB(1, 1, 1)} << 0;
    // The middle 0.5 rounds to 0, a repeat of the start. With keep false that repeat is dropped,
    // and BlendColors returns 1, the number it removed.
    QTest::newRow("0.5 goes to 0, duplicates removed")
        << black << RGB(1, 1, 1) << 0 << 3 << false << TColors{black, RGB(1, 1, 1)} << 1;
    // Path 0 blends RGB directly. Path 2 raises the hue from red at 0 through green at 120 to blue
    // at 240, while path 1 goes the other way, through magenta at 300.
    QTest::newRow("counterclockwise red to blue passes green")
        << red << blue << 2 << 3 << true << TColors{red, RGB(0, 255, 0), blue} << 0;
    QTest::newRow("clockwise red to blue passes magenta")
        << red << blue << 1 << 3 << true << TColors{red, RGB(255, 0, 255), blue} << 0;
    QTest::newRow("counterclockwise blue to red passes magenta")
        << blue << red << 2 << 3 << true << TColors{blue, RGB(255, 0, 255), red} << 0;
    QTest::newRow("equal ends keep 16") << red << red << 0 << 16 << true << TColors(16, red) << 0;
    // Sixteen equal colours collapse to one, and the return value 15 counts the repeats removed.
    QTest::newRow("equal ends, duplicates removed") << red << red << 2 << 16 << false << TColors{red} << 15;
    // Any other path number falls back to the direct blend.
    QTest::newRow("unknown path blends directly")
        << black << white << 7 << 3 << true << TColors{black, RGB(128, 128, 128), white} << 0;
    // Five steps go in quarters: red falls from 200 to 0 by 50 and green rises by 25. Blue 100 to
    // 101 gives 100.25, 100.5 and 100.75, which round to 100, 100 (the even one) and 101.
    QTest::newRow("channels blend independently, falling too")
        << RGB(200, 0, 100) << RGB(0, 100, 101) << 0 << 5 << true
        << TColors{RGB(200, 0, 100), RGB(150, 25, 100), RGB(100, 50, 100), RGB(50, 75, 101), RGB(0, 100, 101)} << 0;
    // One step yields only the start and zero steps an empty list, with nothing left of the list's
    // earlier content.
    QTest::newRow("one step is the start") << red << blue << 0 << 1 << true << TColors{red} << 0;
    QTest::newRow("no steps") << red << blue << 0 << 0 << true << TColors{} << 0;
}

void TestBlend::blend()
{
    QFETCH(TColor, start);
    QFETCH(TColor, end);
    QFETCH(int, path);
    QFETCH(int, steps);
    QFETCH(bool, keep);
    QFETCH(TColors, expected);
    QFETCH(int, duplicates);
    TRichColorList list;
    // No expected list contains this colour, which proves BlendColors empties the list before
    // filling it.
    list.AddColor(RGB(1, 2, 3));   // cleared first
    QCOMPARE(BlendColors(list, start, end, path, steps, keep), duplicates);
    QCOMPARE(list.Colors(), expected);
}

void TestBlend::wrapHue_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::newRow("in range") << 120.0 << 120.0;
    QTest::newRow("negative") << -10.0 << 350.0;
    QTest::newRow("twice negative") << -370.0 << 350.0;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("359 stays") << 359.0 << 359.0;
    // 359.5 already counts as a full turn and comes back as -0.5, while 359 stays, so the upper
    // bound of the wrapped range is not 360.
    QTest::newRow("between 359 and 360") << 359.5 << -0.5;
    QTest::newRow("720") << 720.0 << 0.0;
}

void TestBlend::wrapHue()
{
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(WrapHue(in), out);
}

void TestBlend::variationCells_data()
{
    QTest::addColumn<TColor>("base");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("strength");
    QTest::addColumn<TColor>("expected");
    // Brightness 200/255 x (1 - 0.5/11): 190.909 for the largest channel, a quarter of it
    // for the smallest (saturation 0.75) and hue 20 puts the middle at a third between them.
    QTest::newRow("darker step 1 at half strength") << RGB(200, 100, 50) << int(vtDarker) << 1 << 10 << 0.5 << RGB(191, 95, 48);
    // A grey has no saturation to raise, so the step keeps the base.
    QTest::newRow("more saturated grey, inner step") << RGB(128, 128, 128) << int(vtMoreSat) << 5 << 10 << 1.0 << RGB(128, 128, 128);
    QTest::newRow("darker on black") << RGB(0, 0, 0) << int(vtDarker) << 3 << 16 << 1.0 << RGB(0, 0, 0);
    // Light to dark on a colour whose strongest step (lightness 1 - 16/17) gives it back:
    // every cell of the column stands for the base.
    QTest::newRow("unchanged column hides inner steps") << RGB(15, 15, 15) << int(vtLightToDark) << 1 << 16 << 1.0 << RGB(15, 15, 15);
    // With two steps there is no inner step, so nothing is hidden.
    QTest::newRow("two steps: no unchanged column") << RGB(85, 85, 85) << int(vtLightToDark) << 1 << 2 << 1.0 << RGB(170, 170, 170);
}

void TestBlend::variationCells()
{
    QFETCH(TColor, base);
    QFETCH(int, kind);
    QFETCH(int, step);
    QFETCH(int, steps);
    QFETCH(double, strength);
    QFETCH(TColor, expected);
    QCOMPARE(VariationCellColor(base, static_cast<TVariationType>(kind), step, steps, strength), expected);
}

TINTORA_TEST_MAIN(TestBlend)
#include "tst_Blend.moc"
