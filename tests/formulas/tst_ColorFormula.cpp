/*
 * Checks colour formulas, the list that holds them, and their evaluation. Each formula holds up to
 * 16 elements. Every element derives hue, saturation and brightness from the base colour, from the
 * previous element, or from a fixed value when its base is None. SetBase stores a base and
 * re-evaluates every element, then calls OnFormulaChange, and Evaluate recomputes from the stored
 * base. Most tests turn TransferMode off so that expected colours come straight from HSBToColor.
 * One test keeps it on to check how artistic brightness above 1 passes through the transfer.
 */
#include "TestMain.h"

#include "ColorFormula.h"
#include "HSLUtils.h"

using B = TFormulaBase;

// This registration lets TFormulaBase serve as a column type in the data-driven rows below.
Q_DECLARE_METATYPE(TFormulaBase)

namespace {

// Callers keep the formula under its 16-element limit, since the element returned by AddElement is
// written to without a check.
TColorFormulaElmt* AddElement(TColorFormula& f, B hb, int hv, B sb, int sv, B bb, int bv)
{
    TColorFormulaElmt* e = f.AddElement();
    e->HueBase = hb;
    e->HueVal = hv;
    e->SatBase = sb;
    e->SatVal = sv;
    e->BrtBase = bb;
    e->BrtVal = bv;
    return e;
}

} // namespace

class TestColorFormula : public QObject {
    Q_OBJECT
private slots:
    void evaluateOneElement_data();
    void evaluateOneElement();
    void previousChains();
    void identityKeepsArtisticBrightnessAboveOne();
    void emptyFormulaOnlyNotifies();
    void addElementFromColorReproducesColour();
    void limits();
    void elementTextCleaning();
    void ctlsText_data();
    void ctlsText();
    void indexOfIdAndLink();
    void assignCopiesElementsNotColours();
    void deleteAndMove();
};

void TestColorFormula::evaluateOneElement_data()
{
    QTest::addColumn<double>("bh");
    QTest::addColumn<double>("bs");
    QTest::addColumn<double>("bb");
    QTest::addColumn<TFormulaBase>("hueBase");
    QTest::addColumn<int>("hueVal");
    QTest::addColumn<TFormulaBase>("satBase");
    QTest::addColumn<int>("satVal");
    QTest::addColumn<int>("brtMax");
    QTest::addColumn<bool>("satInv");
    QTest::addColumn<double>("eh");
    QTest::addColumn<double>("es");
    QTest::addColumn<double>("eb");
    // Hue 350 plus 30 gives 380, which wraps by 360 down to 20.
    QTest::newRow("hue 380 wraps to 20") << 350.0 << 0.5 << 1.0 << B::BaseColor << 30 << B::BaseColor << 0
                                         << 255 << false << 20.0 << 0.5 << 1.0;
    // 350 plus 400 gives 750. Subtracting 360 once leaves 390, which is clamped to 360, the same
    // hue as the expected 0.
    QTest::newRow("750 wraps once, clamped to 360") << 350.0 << 0.5 << 1.0 << B::BaseColor << 400
                                                    << B::BaseColor << 0 << 255 << false << 0.0 << 0.5 << 1.0;
    // 10 minus 40 gives -30, and adding 360 gives 330.
    QTest::newRow("negative hue wraps up") << 10.0 << 0.5 << 1.0 << B::BaseColor << -40 << B::BaseColor << 0
                                           << 255 << false << 330.0 << 0.5 << 1.0;
    // With base None, the fixed saturation 300 is read on a 0 to 255 scale and clamped to 255,
    // which is 1.0.
    QTest::newRow("fixed saturation 300 clamped") << 100.0 << 0.2 << 1.0 << B::BaseColor << 0 << B::None << 300
                                                  << 255 << false << 100.0 << 1.0 << 1.0;
    // BrtMax 204 caps brightness at 204/255, so base brightness 1.0 comes out as 0.8.
    QTest::newRow("brightness range 0..204") << 100.0 << 0.6 << 1.0 << B::BaseColor << 0 << B::BaseColor << 0
                                             << 204 << false << 100.0 << 0.6 << 0.8;
    // SatInv turns saturation 0.25 into 1 minus 0.25, which is 0.75.
    QTest::newRow("inverted saturation") << 100.0 << 0.25 << 1.0 << B::BaseColor << 0 << B::BaseColor << 0
                                         << 255 << true << 100.0 << 0.75 << 1.0;
    // Hue 45 tells the test to call Evaluate without SetBase. The bs and bb values of this row
    // then go unused. The expected colour, hue 45 at full saturation and brightness, is what the
    // formula's starting base yields.
    QTest::newRow("initial base acts as full") << 45.0 << 204.0 << 255.0 << B::BaseColor << 0 << B::BaseColor
                                               << 0 << 255 << false << 45.0 << 1.0 << 1.0;
}

void TestColorFormula::evaluateOneElement()
{
    QFETCH(double, bh);
    QFETCH(double, bs);
    QFETCH(double, bb);
    QFETCH(TFormulaBase, hueBase);
    QFETCH(int, hueVal);
    QFETCH(TFormulaBase, satBase);
    QFETCH(int, satVal);
    QFETCH(int, brtMax);
    QFETCH(bool, satInv);
    QFETCH(double, eh);
    QFETCH(double, es);
    QFETCH(double, eb);
    TColorFormula f;
    f.TransferMode = false;
    TColorFormulaElmt* e = AddElement(f, hueBase, hueVal, satBase, satVal, B::BaseColor, 0);
    e->BrtMax = brtMax;
    e->SatInv = satInv;
    if (bh != 45.0)
        f.SetBase(bh, bs, bb);
    else
        f.Evaluate();
    QCOMPARE(e->Color, HSBToColor(eh, es, eb));
}

void TestColorFormula::previousChains()
{
    // Brightness walks down by 32 per element and stops at the range minimum 0.
    TColorFormula f;
    f.TransferMode = false;
    for (int i = 0; i < 9; ++i)
        AddElement(f, B::PreviousColor, 5, B::BaseColor, 0, B::PreviousColor, -32);
    f.SetBase(200, 1, 1);
    for (int i = 0; i < 9; ++i) {
        // Element 0 expects 1 - 32/255, about 0.875, at hue 205. Element 7 would reach 1 -
        // 256/255, below zero, so elements 7 and 8 expect 0.
        const double b = std::max(0.0, 1 - 32.0 * (i + 1) / 255);
        QCOMPARE(f.Elements(i)->Color, HSBToColor(200 + 5 * (i + 1), 1, b));
    }
}

void TestColorFormula::identityKeepsArtisticBrightnessAboveOne()
{
    // Standard pure green lies at artistic brightness ~1.47: only the identity element
    // passes that unclamped to the transfer and gets pure green back.
    TColorFormula f;
    TColorFormulaElmt* identity = AddElement(f, B::BaseColor, 0, B::BaseColor, 0, B::BaseColor, 0);
    TColorFormulaElmt* clamped = AddElement(f, B::BaseColor, 0, B::BaseColor, 0, B::BaseColor, 0);
    // BrtMax 254 clamps the artistic brightness of about 1.47 to 254/255 before the transfer, so
    // the result is visibly darker green.
    clamped->BrtMax = 254;
    TColorFormulaElmt* inverted = AddElement(f, B::BaseColor, 0, B::BaseColor, 0, B::BaseColor, 0);
    // SatInv turns the full saturation into 0, and the expected result is built with that value.
    inverted->SatInv = true;
    double h = 120, s = 1, b = 1;
    f.Transfer().StdToArt(h, s, b, true);
    QVERIFY(b > 1.4);
    f.SetBase(h, s, b);
    QCOMPARE(identity->Color, RGB(0, 255, 0));
    QCOMPARE(clamped->Color, TransferHSBToColor(&f.Transfer(), h, s, 254 / 255.0, -1, -1, -1));
    QVERIFY(GetGValue(clamped->Color) < 180);
    QCOMPARE(inverted->Color, TransferHSBToColor(&f.Transfer(), h, 0, 1, -1, -1, -1));
}

void TestColorFormula::emptyFormulaOnlyNotifies()
{
    TColorFormula f;
    int calls = 0;
    f.OnFormulaChange = [&](TColorFormula* sender) {
        QCOMPARE(sender, &f);
        ++calls;
    };
    // With no elements, SetBase still stores the base and calls OnFormulaChange once, but it
    // yields no colours.
    f.SetBase(10, 0.5, 0.5);
    QCOMPARE(calls, 1);
    QCOMPARE(f.Colors().size(), size_t(0));
    QCOMPARE(f.GetBase().H, 10.0);
}

void TestColorFormula::addElementFromColorReproducesColour()
{
    TColorFormula f;
    f.TransferMode = false;
    const TColor colours[] = {RGB(12, 200, 99), RGB(255, 0, 0), RGB(90, 90, 90)};
    for (TColor c : colours)
        QVERIFY(f.AddElementFromColor(c));
    // This base is far from all three colours, so any leak of the base into an element would break
    // the comparison by more than 1 per channel.
    f.SetBase(300, 0.1, 0.1);
    for (int i = 0; i < 3; ++i) {
        const TColor got = f.Elements(i)->Color;
        QVERIFY2(qAbs(GetRValue(got) - GetRValue(colours[i])) <= 1 && qAbs(GetGValue(got) - GetGValue(colours[i])) <= 1
                     && qAbs(GetBValue(got) - GetBValue(colours[i])) <= 1,
                 qPrintable(QString::number(i)));
    }
    QCOMPARE(f.Elements(0)->HueBase, B::None);
}

void TestColorFormula::limits()
{
    TColorFormula f;
    for (int i = 0; i < 16; ++i)
        QVERIFY(f.AddElement());
    // Once 16 elements exist, both AddElement and AddElementFromColor refuse with a null result
    // and the count stays at 16.
    QVERIFY(!f.AddElement());
    QVERIFY(!f.AddElementFromColor(clWhite));
    QCOMPARE(f.ElementCount(), 16);
    // Out-of-range indexes in either direction give null rather than an element.
    QVERIFY(!f.Elements(16));
    QVERIFY(!f.Elements(-1));

    TColorFormulaList list;
    for (int i = 0; i < 255; ++i)
        QVERIFY(list.Add());
    // The formula list stops at 255 items in the same way.
    QVERIFY(!list.Add());
    QCOMPARE(list.Count(), 255);
    QVERIFY(!list.Items(255));
}

void TestColorFormula::elementTextCleaning()
{
    TColorFormulaElmt e;
    e.SetTitle(QStringLiteral("  Main colour \t"));
    e.SetId(QStringLiteral(" my id "));
    e.SetLink(QStringLiteral("Header, back ground"));
    // Title trims only the ends. Id removes all whitespace. Link removes spaces even inside an
    // entry, so "back ground" becomes "background".
    QCOMPARE(e.Title(), QStringLiteral("Main colour"));
    QCOMPARE(e.Id(), QStringLiteral("myid"));
    QCOMPARE(e.Link(), QStringLiteral("Header,background"));
}

void TestColorFormula::ctlsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("back");
    // A '0' at position i sets bit i, and any other character leaves it clear. Text past six
    // characters is dropped, and CtlsText writes missing positions back as '1'. So "x0x0x0z" sets
    // bits 1, 3 and 5, and "0" reads back as "011111".
    QTest::newRow("brightness only") << "110111" << (1 << fcBrightness) << "110111";
    QTest::newRow("none") << "111111" << 0 << "111111";
    QTest::newRow("short text") << "0" << (1 << fcHue) << "011111";
    QTest::newRow("other characters count as clear") << "x0x0x0z" << 0b101010 << "101010";
}

void TestColorFormula::ctlsText()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QString, back);
    TColorFormula f;
    // Presetting every bit, including 6 and 7, shows that SetCtlsText replaces the whole value
    // instead of merging into it.
    f.Ctls = 0xFF;
    f.SetCtlsText(text);
    QCOMPARE(int(f.Ctls), flags);
    QCOMPARE(f.CtlsText(), back);
}

void TestColorFormula::indexOfIdAndLink()
{
    TColorFormula f;
    f.AddElement()->SetId(QStringLiteral("Text"));
    f.AddElement()->SetLink(QStringLiteral("Header, background"));
    f.AddElement()->SetId(QStringLiteral("text"));
    // Links match case-insensitively, but only whole comma-separated entries: "back" finds nothing
    // in "Header,background".
    QCOMPARE(f.IndexOfLink(QStringLiteral("Background")), 1);
    QCOMPARE(f.IndexOfLink(QStringLiteral("header")), 1);
    QCOMPARE(f.IndexOfLink(QStringLiteral("back")), -1);
    // Ids match with case. "text" finds element 2 and skips "Text" at 0, and "TEXT" finds neither.
    QCOMPARE(f.IndexOfId(QStringLiteral("text")), 2);
    QCOMPARE(f.IndexOfId(QStringLiteral("TEXT")), -1);
}

void TestColorFormula::assignCopiesElementsNotColours()
{
    TColorFormula source;
    source.TransferMode = false;
    source.Title = QStringLiteral("T");
    source.Description = QStringLiteral("D");
    source.Pattern = 7;
    source.MaxElements = 4;
    source.SetCtlsText(QStringLiteral("011111"));
    TColorFormulaElmt* e = AddElement(source, B::PreviousColor, 30, B::None, 100, B::BaseColor, -5);
    e->SetTitle(QStringLiteral("E"));
    e->SetLink(QStringLiteral("a,b"));
    e->HueMin = 10;
    e->BrtInv = true;
    source.SetBase(100, 0.5, 0.5);

    TColorFormula target;
    int calls = 0;
    target.OnFormulaChange = [&](TColorFormula*) { ++calls; };
    target.AddElement();
    // Assign replaces the target's own element and notifies once. TransferMode is not copied: the
    // target keeps its own setting, while the source turned it off.
    target.Assign(source);
    QCOMPARE(calls, 1);
    QVERIFY(target.TransferMode);
    QCOMPARE(target.Title, source.Title);
    QCOMPARE(target.Description, source.Description);
    QCOMPARE(target.Pattern, 7);
    QCOMPARE(target.MaxElements, 4);
    QCOMPARE(target.CtlsText(), QStringLiteral("011111"));
    QCOMPARE(target.GetBase().H, 100.0);
    QCOMPARE(target.ElementCount(), 1);
    const TColorFormulaElmt* c = target.Elements(0);
    // Elements are copied without their computed colours, which stay 0 until the target evaluates.
    QCOMPARE(c->Color, TColor(0));
    QCOMPARE(c->Title(), QStringLiteral("E"));
    QCOMPARE(c->Link(), QStringLiteral("a,b"));
    QCOMPARE(c->HueBase, B::PreviousColor);
    QCOMPARE(c->SatVal, 100);
    QCOMPARE(c->BrtVal, -5);
    QCOMPARE(c->HueMin, 10);
    QVERIFY(c->BrtInv);
    target.TransferMode = false;
    target.Evaluate();
    // Once the target uses the same mode, evaluating from the copied base reproduces the source's
    // colour.
    QCOMPARE(c->Color, e->Color);
}

void TestColorFormula::deleteAndMove()
{
    TColorFormula f;
    f.AddElement()->SetTitle(QStringLiteral("a"));
    f.AddElement()->SetTitle(QStringLiteral("b"));
    // Indexes 5 and -1 are ignored. Only index 0 removes an element, leaving "b".
    f.DeleteElement(5);
    f.DeleteElement(-1);
    f.DeleteElement(0);
    QCOMPARE(f.ElementCount(), 1);
    QCOMPARE(f.Elements(0)->Title(), QStringLiteral("b"));
    f.Title = QStringLiteral("x");
    f.Description = QStringLiteral("kept");
    // Clear empties the elements and the title but keeps the description.
    f.Clear();
    QCOMPARE(f.ElementCount(), 0);
    QVERIFY(f.Title.isEmpty());
    QCOMPARE(f.Description, QStringLiteral("kept"));

    TColorFormulaList list;
    for (const char* t : {"a", "b", "c"})
        list.Add()->Title = QLatin1String(t);
    // Moving index 0 to 2 turns a, b, c into b, c, a. The move to index 7 is out of range and
    // changes nothing.
    list.Move(0, 2);
    list.Move(1, 7);
    QCOMPARE(list.Items(0)->Title + list.Items(1)->Title + list.Items(2)->Title, QStringLiteral("bca"));
    list.Delete(3);
    // Delete(3) is out of range and ignored. Delete(1) removes "c", leaving b, a.
    list.Delete(1);
    QCOMPARE(list.Count(), 2);
    TColorFormulaList copy;
    copy.Title = QStringLiteral("old");
    list.Title = QStringLiteral("L");
    copy.Assign(list);
    QCOMPARE(copy.Title, QStringLiteral("L"));
    QCOMPARE(copy.Count(), 2);
    QCOMPARE(copy.IndexOfTitle(QStringLiteral("a")), 1);
    // Assign gives the copy its own item objects rather than pointers into the source list.
    QVERIFY(copy.Items(1) != list.Items(1));
}

TINTORA_TEST_MAIN(TestColorFormula)
#include "tst_ColorFormula.moc"
