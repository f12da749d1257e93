#include "TestMain.h"

#include "HSLUtils.h"
#include "MatchingColors.h"

class TestMatchingColors : public QObject {
    Q_OBJECT
private slots:
    void harmonyStandard();
    void harmonyArtistic();
    void harmonyArtisticCompressesBrightBase();
    void formulaStandardAndArtistic();
};

void TestMatchingColors::harmonyStandard()
{
    TColorTransfer t;
    const auto colors = HarmonyColors(12, THSB{0, 1, 1}, false, t);
    QCOMPARE(colors.size(), size_t(12));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(colors[i], HSBToColor(30.0 * i, 1, 1));
    const auto three = HarmonyColors(3, THSB{300, 0.5, 0.8}, false, t);
    QCOMPARE(three[1], HSBToColor(60, 0.5, 0.8));
}

void TestMatchingColors::harmonyArtistic()
{
    TColorTransfer t;
    const auto colors = HarmonyColors(12, THSB{0, 1, 1}, true, t);
    QCOMPARE(colors[0], RGB(255, 0, 0));
    QCOMPARE(colors[4], RGB(255, 255, 0)); // artistic 120 is yellow
    QCOMPARE(colors[6], HSBToColor(115, 1, 172.0 / 255));
    QCOMPARE(colors[8], HSBToColor(208, 1, 178.0 / 255));
}

void TestMatchingColors::harmonyArtisticCompressesBrightBase()
{
    // Pure green sits at artistic brightness ~1.47. Swatch 0 stays the base; the others
    // are compressed with green as the reference, so a swatch at the same artistic angle
    // (a full turn, 360 degrees) gives green again with the extra saturation factor 220.
    TColorTransfer t;
    const auto colors = HarmonyColors(4, THSB{120, 1, 1}, true, t);
    QCOMPARE(colors[0], RGB(0, 255, 0));
    double h = 120, s = 1, b = 1;
    t.StdToArt(h, s, b, true);
    QCOMPARE(colors[2], TransferHSBToColor(&t, h + 180, s, b, 120, 1, 1));
    QCOMPARE(TransferHSBToColor(&t, h + 360, s, b, 120, 1, 1), HSBToColor(120, 220.0 / 255, 1));
    for (TColor c : colors)
        QVERIFY(c != clBlack);
}

void TestMatchingColors::formulaStandardAndArtistic()
{
    // A triad: the base, base - 120 and base + 120.
    TColorFormula f;
    for (int offset : {0, -120, 120}) {
        TColorFormulaElmt* e = f.AddElement();
        e->HueBase = e->SatBase = e->BrtBase = TFormulaBase::BaseColor;
        e->HueVal = offset;
        e->SatVal = e->BrtVal = 0;
    }
    auto colors = FormulaColors(f, THSB{0, 1, 1}, false);
    QVERIFY(!f.TransferMode);
    QCOMPARE(colors, (std::vector<TColor>{RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0)}));
    colors = FormulaColors(f, THSB{0, 1, 1}, true);
    QVERIFY(f.TransferMode);
    QCOMPARE(colors, (std::vector<TColor>{RGB(255, 0, 0), HSBToColor(208, 1, 178.0 / 255), RGB(255, 255, 0)}));
    // The artistic base of pure green survives in the identity element.
    colors = FormulaColors(f, THSB{120, 1, 1}, true);
    QCOMPARE(colors[0], RGB(0, 255, 0));
}

TINTORA_TEST_MAIN(TestMatchingColors)
#include "tst_MatchingColors.moc"
