/*
 * Checks SimulateColorVision against the precomputed ColorVisionTable and against fixed results.
 * The table has 216 rows, one per colour whose channels are all multiples of 51, with
 * ColorVisionTypeCount cells per row, one per vision type; a row index encodes red, green and blue
 * as base-6 digits. Colours on those grid points must return their table cell, and colours between
 * them are interpolated one channel at a time. Several columns must follow from the normal and
 * dichromat columns by integer rules.
 */
#include "TestMain.h"

#include "ColorBlindness.h"
#include "ColorText.h"

class TestColorBlindness : public QObject {
    Q_OBJECT
private slots:
    void dichromatRows_data();
    void dichromatRows();
    void gridColoursGiveTheirCells();
    void derivedColumnsFollowRules();
    void interpolatesPerChannel();
    void normalIsUnchanged();
};

void TestColorBlindness::dichromatRows_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("prot");
    QTest::addColumn<QString>("deut");
    QTest::addColumn<QString>("trit");
    QTest::newRow("black") << 0 << 0 << 0 << "000000" << "000000" << "000000";
    // Expected results are six hex digits from HexValueText, and all three dichromat types are
    // checked for the same input.
    QTest::newRow("red") << 255 << 0 << 0 << "968726" << "A98200" << "FE1C00";
    QTest::newRow("green") << 0 << 255 << 0 << "F6DC00" << "FFCD72" << "73EDFF";
    QTest::newRow("blue") << 0 << 0 << 255 << "719CFF" << "008BDF" << "007F85";
    QTest::newRow("yellow") << 255 << 255 << 0 << "FFE871" << "FFD592" << "FFE4F2";
    QTest::newRow("magenta") << 255 << 0 << 255 << "96B1FF" << "5E98F1" << "F06A71";
    QTest::newRow("cyan") << 0 << 255 << 255 << "E6E4EE" << "E6DCFF" << "6EEFFF";
    QTest::newRow("white") << 255 << 255 << 255 << "FFFAFA" << "FFE8EF" << "F4F0FF";
    QTest::newRow("brown") << 153 << 102 << 51 << "7E7237" << "8C6D31" << "9C6067";
    QTest::newRow("sky") << 102 << 204 << 255 << "B2BEF5" << "ADBEFF" << "57D1E1";
    QTest::newRow("orange") << 255 << 153 << 0 << "C8B317" << "DFAA00" << "FF949C";
    QTest::newRow("grass") << 51 << 153 << 51 << "95862E" << "A4803C" << "4F909A";
}

void TestColorBlindness::dichromatRows()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, prot);
    QFETCH(QString, deut);
    QFETCH(QString, trit);
    const TColor c = RGB(r, g, b);
    QCOMPARE(HexValueText(SimulateColorVision(c, cvtProt), false), prot);
    QCOMPARE(HexValueText(SimulateColorVision(c, cvtDeut), false), deut);
    QCOMPARE(HexValueText(SimulateColorVision(c, cvtTrit), false), trit);
}

void TestColorBlindness::gridColoursGiveTheirCells()
{
    for (int row = 0; row < 216; ++row) {
        // Row 78, for example, is 2*36 + 1*6 + 0, the colour 102, 51, 0.
        const TColor c = RGB(row / 36 * 51, row / 6 % 6 * 51, row % 6 * 51);
        for (int t = 0; t < ColorVisionTypeCount; ++t)
            QCOMPARE(SimulateColorVision(c, TColorVisionType(t)), ColorVisionTable[row * ColorVisionTypeCount + t]);
    }
}

void TestColorBlindness::derivedColumnsFollowRules()
{
    for (int row = 0; row < 216; ++row) {
        const TColor* cells = &ColorVisionTable[row * ColorVisionTypeCount];
        const int n[3] = {row / 36 * 51, row / 6 % 6 * 51, row % 6 * 51};
        // The integer mean of the channels, truncated: for 51, 0, 0 it is 17.
        const int m = (n[0] + n[1] + n[2]) / 3;
        QCOMPARE(cells[cvtNorm], RGB(n[0], n[1], n[2]));
        QCOMPARE(cells[cvtMono], RGB(m, m, m));
        // Partial monochromacy is four parts grey to one part the colour, truncated on each
        // channel.
        QCOMPARE(cells[cvtPMon], RGB((4 * m + n[0]) / 5, (4 * m + n[1]) / 5, (4 * m + n[2]) / 5));
        const std::pair<TColorVisionType, TColorVisionType> anomalous[] = {
            {cvtProA, cvtProt}, {cvtDeuA, cvtDeut}, {cvtTriA, cvtTrit}};
        // Each anomalous type is the truncated mean of the colour and its dichromat cell.
        for (auto [a, d] : anomalous)
            QCOMPARE(cells[a], RGB((n[0] + GetRValue(cells[d])) / 2, (n[1] + GetGValue(cells[d])) / 2,
                                   (n[2] + GetBValue(cells[d])) / 2));
    }
}

void TestColorBlindness::interpolatesPerChannel()
{
    // Red 128: grid 153, neighbour 102; monochromacy greys 51 and 34 with weight 25/51.
    QCOMPARE(GetRValue(SimulateColorVision(RGB(128, 0, 0), cvtMono)), Nearest(51 - 25.0 / 51 * (51 - 34)));
    // Only blue is off the grid: red and green come from the grid cell, blue by its own
    // distance 22 to the grid point 102 toward 51.
    const TColor e1 = ColorVisionTable[(2 * 36 + 1 * 6 + 2) * ColorVisionTypeCount + cvtTrit];
    // e1 is the grid cell 102, 51, 102 and e2 its neighbour 102, 51, 51.
    const TColor e2 = ColorVisionTable[(2 * 36 + 1 * 6 + 1) * ColorVisionTypeCount + cvtTrit];
    const TColor sim = SimulateColorVision(RGB(102, 51, 80), cvtTrit);
    QCOMPARE(GetRValue(sim), GetRValue(e1));
    QCOMPARE(GetGValue(sim), GetGValue(e1));
    QCOMPARE(GetBValue(sim), Nearest(GetBValue(e1) - 22.0 / 51 * (GetBValue(e1) - GetBValue(e2))));
    // The two cells must differ in blue; otherwise the interpolation check above would pass
    // whatever weight were used.
    QVERIFY(GetBValue(e1) != GetBValue(e2));
}

void TestColorBlindness::normalIsUnchanged()
{
    for (TColor c : {RGB(1, 2, 3), RGB(128, 77, 200), RGB(255, 254, 253)})
        QCOMPARE(SimulateColorVision(c, cvtNorm), c);
    // Greys interpolate along the grey diagonal of the monochromacy column exactly.
    for (int v = 0; v < 256; v += 5)
        QVERIFY(qAbs(GetRValue(SimulateColorVision(RGB(v, v, v), cvtMono)) - v) <= 1);
}

TINTORA_TEST_MAIN(TestColorBlindness)
#include "tst_ColorBlindness.moc"
