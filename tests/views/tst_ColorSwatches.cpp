/*
 * Exercises TColorSwatches, which lays out polygons inside a border as a wheel of ring segments
 * with an optional centre polygon, as grid layouts chosen by subtype, or as hexagons. It colours
 * them from an HSB base, then hit-tests and selects them. Swatches() and CentreSwatches() expose
 * the polygons with their bounds and regions, SwatchIndexAt maps a pixel to an index or -1, and
 * SwatchColor gives each swatch's colour. Tests compare these with each other and with pixels
 * drawn by Render. They cover count limits, harmony and formula colouring, 3D and outlined edges,
 * SetLayout's index mapping, mouse selection, rollover and leave.
 */
#include "TestMain.h"

#include "ColorSwatches.h"
#include "HSLUtils.h"
#include "MatchingColors.h"
#include "ViewPaint.h"

class TestColorSwatches : public QObject {
    Q_OBJECT
private slots:
    void segmentCountLimits();
    void threeSegmentWheel();
    void harmonyColours_data();
    void harmonyColours();
    void gridSubtype3();
    void rectangleEdges();
    void allGridLayouts_data();
    void allGridLayouts();
    void fallbackGrid();
    void hexagons();
    void formulaColours();
    void pressSelects();
    void wideControlWheel();
    void setLayout();
    void rolloverAndLeave();
};

namespace {
QImage Render(TColorSwatches& s)
{
    QImage img;
    s.DrawTo(img);
    return img;
}

// The background outside every swatch, converted to RGB so it compares with image pixels.
TColor Face() { return ColorToRGB(clBtnFace); }

// A point half-way between the inner and outer radius, at screen angle `deg` (y down).
QPoint RingPoint(QPoint c, int D, double deg)
{
    // The ring's inner radius is D / 4 and its outer D / 2 (35.5 and 71 for D 142), so 3D / 8 lies
    // mid-ring.
    return PolarPoint(c, deg, D * 3 / 8.0);
}

// A plain copy of a polygon's bounds, so the four edges can be compared as one list.
struct TRect {
    int l, t, r, b;
};
TRect RectOf(const TPolygon& p) { return {p.Left(), p.Top(), p.Right(), p.Bottom()}; }
} // namespace

void TestColorSwatches::segmentCountLimits()
{
    TColorSwatches s;
    // The default wheel has six segments and one centre polygon.
    QCOMPARE(s.SwatchCount(), 6);
    QCOMPARE(s.Swatches().Count(), 6);
    QCOMPARE(s.CentreSwatches().Count(), 1);
    // Counts 2 and 25 are outside the accepted range and ignored; 24 is accepted, and the centre
    // polygon gets one corner per segment.
    s.SetSwatchCount(2);
    s.SetSwatchCount(25);
    QCOMPARE(s.SwatchCount(), 6);
    s.SetSwatchCount(24);
    QCOMPARE(s.Swatches().Count(), 24);
    QCOMPARE(s.CentreSwatches().Items(0)->PointCount(), 24);
}

void TestColorSwatches::threeSegmentWheel()
{
    TColorSwatches s; // 150 x 150, border 4: D 142, centre (75, 75)
    s.SetSwatchCount(3);
    const QPoint c(75, 75);
    // Segments are straight-edged: segment 0 spans y 93..110 below the centre, between
    // the chords of the inner (radius 35.5) and outer (radius 71) corners.
    QCOMPARE(s.SwatchIndexAt(75, 101), 0);
    QCOMPARE(s.SwatchIndexAt(75, 112), -1);
    QCOMPARE(s.SwatchIndexAt(75, 90), -1);          // between centre polygon and ring
    QCOMPARE(s.SwatchIndexAt(75, 75), 0);           // centre polygon
    QCOMPARE(s.SwatchIndexAt(2, 2), -1);
    // Points 26 pixels from the centre lie past each segment's inner chord, 35.5 * sin 30 = 17.75
    // from the centre. Segments start at the bottom and go anticlockwise on screen, 120 degrees
    // apart.
    for (int i = 0; i < 3; ++i) {
        const QPoint p = PolarPoint(c, 90 - 120 * i, 26);
        QCOMPARE(s.SwatchIndexAt(p.x(), p.y()), i);
    }
    // Segment 0's outer corners: angles 150 and 30 degrees at radius 71.
    const QPolygon seg0 = s.Swatches().Items(0)->Points();
    // 57.29577951308232 is degrees per radian, so dividing by it converts the angle for cos and
    // sin.
    QCOMPARE(seg0[0], QPoint(75 + Nearest(std::cos(150 / 57.29577951308232) * 71), 75 + Nearest(std::sin(150 / 57.29577951308232) * 71)));
    QCOMPARE(seg0[1], QPoint(75 + Nearest(std::cos(30 / 57.29577951308232) * 71), 75 + Nearest(std::sin(30 / 57.29577951308232) * 71)));
    // Subtype 2 is the wheel without a centre polygon, so the centre pixel no longer hits.
    s.SetSubType(2);
    QCOMPARE(s.CentreSwatches().Count(), 0);
    QCOMPARE(s.SwatchIndexAt(75, 75), -1);
}

void TestColorSwatches::harmonyColours_data()
{
    QTest::addColumn<bool>("artistic");
    QTest::newRow("standard") << false;
    QTest::newRow("artistic") << true;
}

void TestColorSwatches::harmonyColours()
{
    QFETCH(bool, artistic);
    TColorSwatches s;
    // A 225 square less a border of 4 on each side gives D 217.
    s.resize(225, 225);
    s.SetSwatchCount(12);
    s.SetTransferMode(artistic);
    s.SetHSB(0, 1, 1);
    TColorTransfer t;
    // HarmonyColors with the same transfer setting is the reference for all twelve segment
    // colours.
    const auto expected = HarmonyColors(12, THSB{0, 1, 1}, artistic, t);
    const QImage img = Render(s);
    // D 217, centre (113, 113); segment i is centred at 90 - 30i degrees on the screen.
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(s.SwatchColor(i), expected[i]);
        const QPoint p = RingPoint(QPoint(113, 113), 217, 90 - 30 * i);
        QCOMPARE(s.SwatchIndexAt(p.x(), p.y()), i);
        QCOMPARE(PixelColor(img, p.x(), p.y()), expected[i]);
    }
    // Segment 4 lies 120 degrees round from the base: standard mode shows hue 120, while the
    // artistic wheel gives yellow.
    QCOMPARE(s.SwatchColor(0), RGB(255, 0, 0));
    QCOMPARE(s.SwatchColor(4), artistic ? RGB(255, 255, 0) : HSBToColor(120, 1, 1));
    QCOMPARE(PixelColor(img, 113, 113), RGB(255, 0, 0)); // centre polygon: the base
    // Indices outside 0 to 11 give colour 0.
    QCOMPARE(s.SwatchColor(12), TColor(0));
    QCOMPARE(s.SwatchColor(-1), TColor(0));
}

void TestColorSwatches::gridSubtype3()
{
    TColorSwatches s;
    s.resize(225, 225);
    s.SetPattern(spGrid);
    s.SetSubType(3);
    QCOMPARE(s.SwatchCount(), 3);
    QCOMPARE(s.Swatches().Count(), 3);
    // cells 49 x 49, space 6, grid starting at (5, 5)
    const TRect r0 = RectOf(*s.Swatches().Items(0));
    const TRect r1 = RectOf(*s.Swatches().Items(1));
    const TRect r2 = RectOf(*s.Swatches().Items(2));
    // The four 49-pixel columns start at 5, 60, 115 and 170. Swatch 0 spans columns 1 and 2 on the
    // top two rows, and swatches 1 and 2 split the bottom two; Right and Bottom are exclusive.
    QCOMPARE(QList<int>({r0.l, r0.t, r0.r, r0.b}), QList<int>({60, 5, 164, 109}));
    QCOMPARE(QList<int>({r1.l, r1.t, r1.r, r1.b}), QList<int>({5, 115, 109, 219}));
    QCOMPARE(QList<int>({r2.l, r2.t, r2.r, r2.b}), QList<int>({115, 115, 219, 219}));
    const QImage img = Render(s);
    // The top-left and top-right corners stay empty and show the face colour.
    QCOMPARE(PixelColor(img, 20, 20), Face());
    QCOMPARE(PixelColor(img, 200, 20), Face());
    QCOMPARE(s.SwatchIndexAt(20, 20), -1);
    QCOMPARE(s.SwatchIndexAt(60, 5), 0);
    QCOMPARE(s.SwatchIndexAt(164, 50), -1);
    QCOMPARE(s.SwatchIndexAt(163, 108), 0);
    QCOMPARE(s.SwatchIndexAt(218, 218), 2);
}

void TestColorSwatches::rectangleEdges()
{
    TColorSwatches s;
    s.resize(225, 225);
    s.SetPattern(spGrid);
    s.SetSubType(3);
    s.SetHSB(200, 0.5, 0.5);
    const TColor fill = s.SwatchColor(0);
    QImage img = Render(s);
    // In 3D the top-left corner is black and the other corners white; 163 is the last column
    // inside the swatch.
    QCOMPARE(PixelColor(img, 60, 5), clBlack);
    QCOMPARE(PixelColor(img, 60, 108), clWhite); // bottom-left corner takes the bottom colour
    QCOMPARE(PixelColor(img, 163, 5), clWhite);
    QCOMPARE(PixelColor(img, 163, 108), clWhite);
    QCOMPARE(PixelColor(img, 61, 6), fill);
    QCOMPARE(PixelColor(img, 164, 50), Face());
    // With 3D off and an outline, every edge uses the outline colour; with neither, edges take the
    // fill colour.
    s.SetSwatch3D(false);
    s.SetOutline(true);
    s.SetOutlineColor(RGB(1, 2, 3));
    img = Render(s);
    QCOMPARE(PixelColor(img, 60, 5), RGB(1, 2, 3));
    QCOMPARE(PixelColor(img, 163, 108), RGB(1, 2, 3));
    QCOMPARE(PixelColor(img, 61, 6), fill);
    s.SetOutline(false);
    QCOMPARE(PixelColor(Render(s), 60, 5), fill);
}

void TestColorSwatches::allGridLayouts_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("count");
    // Swatch count of each of the 22 grid subtypes, in order.
    const int counts[] = {2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 9, 10, 10, 12, 12, 13, 14, 16};
    for (int i = 0; i < 22; ++i)
        QTest::addRow("subtype %d", i + 1) << i + 1 << counts[i];
}

void TestColorSwatches::allGridLayouts()
{
    QFETCH(int, subType);
    QFETCH(int, count);
    TColorSwatches s;
    s.resize(225, 225);
    // SetLayout index 0 is the wheel, so grid subtype n is index n + 1; the count argument is -1
    // here.
    s.SetLayout(subType + 1, -1);
    QCOMPARE(s.Pattern(), spGrid);
    QCOMPARE(s.SubType(), subType);
    QCOMPARE(s.SwatchCount(), count);
    // Swatches lie inside the border, never overlap, and hit-test to their own index.
    for (int i = 0; i < count; ++i) {
        const TPolygon& a = *s.Swatches().Items(i);
        QCOMPARE(a.Index, i);
        // Bounds must stay within the 4-pixel border of the 225 square. Right and Bottom are
        // exclusive, so Right() - 1 is the last column that hits.
        QVERIFY(a.Left() >= 4 && a.Top() >= 4 && a.Right() <= 221 && a.Bottom() <= 221);
        QCOMPARE(s.SwatchIndexAt(a.Left(), a.Top()), i);
        QCOMPARE(s.SwatchIndexAt(a.Right() - 1, a.Bottom() - 1), i);
        for (int j = i + 1; j < count; ++j)
            QVERIFY(!a.Region().intersects(s.Swatches().Items(j)->Region()));
    }
}

void TestColorSwatches::fallbackGrid()
{
    TColorSwatches s;
    s.resize(225, 225);
    s.SetSwatchSpace(2);
    s.SetPattern(spGrid);
    // Subtype 40 lies past the 22 listed layouts and falls back to a 3 by 3 grid.
    s.SetSubType(40);
    QCOMPARE(s.SwatchCount(), 9);
    // space 6 whatever SwatchSpace says: cells (217 - 12) / 3 = 68 wide
    const TRect r = RectOf(*s.Swatches().Items(1));
    // Swatch 1 is in the second column: border 4, one 68-pixel cell and one 6-pixel gap give left
    // 78.
    QCOMPARE(QList<int>({r.l, r.t, r.r, r.b}), QList<int>({4 + 74, 4, 4 + 74 + 68, 4 + 68}));
}

void TestColorSwatches::hexagons()
{
    TColorSwatches s;
    s.resize(225, 225);
    s.SetBorder(30); // positions ignore the border
    s.SetPattern(spHexagon);
    // Ten hexagons sit in rows of 1, 2, 3 and 4 around centre x 112, with rows 46 to 47 pixels
    // apart.
    QCOMPARE(s.SwatchCount(), 10);
    const int w = 112;
    const QPoint centres[] = {{w, 40}, {w - 27, 86}, {w + 27, 86}, {w - 53, 133}, {w, 133},
                              {w + 53, 133}, {w - 80, 180}, {w - 27, 180}, {w + 27, 180}, {w + 80, 180}};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(s.SwatchIndexAt(centres[i].x(), centres[i].y()), i);
    // Corners at 30, 90, ... degrees, radius 30: the bottom tip of hexagon 0 is (112, 70).
    QCOMPARE(s.Swatches().Items(0)->Points()[1], QPoint(112, 70));
    // 27 pixels right of hexagon 0's centre is just past its side, which lies 30 * cos 30, about
    // 26, away.
    QCOMPARE(s.SwatchIndexAt(w + 27, 40), -1);
    s.SetHSB(0, 1, 1);
    // Hexagon i takes the base hue plus 36 * i, so the last one shows 324.
    QCOMPARE(PixelColor(Render(s), w + 80, 180), HSBToColor(9 * 36, 1, 1));
}

void TestColorSwatches::formulaColours()
{
    TColorSwatches s;
    s.resize(225, 225);
    // The colour set here is what swatches without a formula element show.
    s.SetColor(RGB(9, 9, 9));
    // In formula mode swatch i takes its colour from element i of the formula.
    s.SetColorMode(TColorSwatches::cmFormula);
    s.SetLayout(5, -1); // grid 4: three swatches
    QCOMPARE(s.SwatchCount(), 3);
    // The first element holds red itself. The second takes every component from the base, with hue
    // plus 180 and zero change in saturation and brightness, so base hue 30 yields 210.
    s.Formula().AddElementFromColor(RGB(255, 0, 0));
    TColorFormulaElmt* e = s.Formula().AddElement();
    e->HueBase = e->SatBase = e->BrtBase = TFormulaBase::BaseColor;
    e->HueVal = 180;
    e->SatVal = e->BrtVal = 0;
    s.SetHSB(30, 1, 1);
    QCOMPARE(s.SwatchColor(0), RGB(255, 0, 0));
    QCOMPARE(s.SwatchColor(1), HSBToColor(210, 1, 1));
    // The third swatch has no element and falls back to the colour from SetColor.
    QCOMPARE(s.SwatchColor(2), RGB(9, 9, 9));
    const QImage img = Render(s);
    const TPolygon& third = *s.Swatches().Items(2);
    QCOMPARE(PixelColor(img, third.Left() + 5, third.Top() + 5), RGB(9, 9, 9));

    // Wheel with centre: the centre shows the base while the formula has elements.
    s.SetLayout(0, 3);
    QCOMPARE(PixelColor(Render(s), 113, 113), HSBToColor(30, 1, 1));
    s.Formula().Clear();
    // With the formula empty, the centre also falls back to the SetColor colour.
    QCOMPARE(PixelColor(Render(s), 113, 113), RGB(9, 9, 9));

    // On the artistic wheel the formula works on the base's artistic coordinates.
    s.Formula().AddElementFromColor(RGB(255, 0, 0));
    TColorFormulaElmt* same = s.Formula().AddElement();
    same->HueBase = same->SatBase = same->BrtBase = TFormulaBase::BaseColor;
    same->SatVal = same->BrtVal = 0;
    s.SetTransferMode(true);
    QVERIFY(s.Formula().TransferMode);
    // Transfer mode is passed on to the formula. Base hue 60 becomes artistic hue 120, as
    // GetBase().H shows, and the second element then yields yellow.
    s.SetHSB(60, 1, 1);
    QCOMPARE(s.SwatchColor(1), RGB(255, 255, 0));
    QVERIFY(qAbs(s.Formula().GetBase().H - 120) < 1e-9);
}

void TestColorSwatches::pressSelects()
{
    TColorSwatches s;
    s.resize(225, 225);
    // A click on the centre polygon selects index 0.
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(113, 113));
    QCOMPARE(s.SelectedIndex(), 0);
    // With six segments, segment 3 sits at 90 - 180 = -90 degrees, straight above the centre, and
    // 80 pixels out lies in the ring (54 to 108 for D 217). The right button selects too.
    QTest::mouseClick(&s, Qt::RightButton, {}, QPoint(113, 113 - 80));
    QCOMPARE(s.SelectedIndex(), 3);
    // A click outside every swatch clears the selection to -1.
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(s.SelectedIndex(), -1);
    s.SetSwatchCount(4);
    // With four segments, 60 pixels below the centre is in the ring of segment 0.
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(113, 113 + 60));
    QCOMPARE(s.SelectedIndex(), 0);
}

void TestColorSwatches::wideControlWheel()
{
    TColorSwatches s;
    // The wheel's diameter follows the smaller side, 150, and the wheel stays at the left, so most
    // of the width is empty.
    s.resize(300, 150);
    QCOMPARE(s.Border(), 4);
    s.SetSubType(2);
    s.SetHSB(0, 1, 1);
    s.SetSwatchCount(24);
    const QImage img = Render(s);
    // Diameter 142: centre (75, 75), outer radius 71 (chords 70.4 from the centre).
    QCOMPARE(s.SwatchIndexAt(144, 75), 6);
    QCOMPARE(s.SwatchIndexAt(147, 75), -1);
    QCOMPARE(s.SwatchIndexAt(75, 144), 0);
    QCOMPARE(PixelColor(img, 75, 145), s.SwatchColor(0));
    QCOMPARE(PixelColor(img, 75, 147), Face());
    // Segment 18 lies at -180 degrees, to the left, and reaches the first pixel inside the border.
    QCOMPARE(PixelColor(img, 4 + 1, 75), s.SwatchColor(18));
    QCOMPARE(PixelColor(img, 200, 75), Face());
}

void TestColorSwatches::setLayout()
{
    TColorSwatches s;
    // Index 0 is the wheel with a centre (subtype 1) and index 1 is subtype 2; a count of -1 keeps
    // the current one.
    s.SetLayout(0, 5);
    QCOMPARE(s.Pattern(), spWheel);
    QCOMPARE(s.SubType(), 1);
    QCOMPARE(s.SwatchCount(), 5);
    s.SetLayout(1, -1);
    QCOMPARE(s.SubType(), 2);
    QCOMPARE(s.SwatchCount(), 5);
    // A count of 1 gives three segments, and SetLayout accepts 30 although SetSwatchCount rejects
    // 25.
    s.SetLayout(1, 1);
    QCOMPARE(s.SwatchCount(), 3);
    s.SetLayout(0, 30);
    QCOMPARE(s.SwatchCount(), 30);
    QCOMPARE(s.Swatches().Count(), 30);
    // Grid index 23 is subtype 22 with its fixed 16 swatches, whatever count is passed.
    s.SetLayout(23, 7);
    QCOMPARE(s.Pattern(), spGrid);
    QCOMPARE(s.SubType(), 22);
    QCOMPARE(s.SwatchCount(), 16);
    // Indices 100 and -1 are ignored; 99 gives subtype 98, which falls back to the 3 by 3 grid.
    s.SetLayout(100, 3);
    s.SetLayout(-1, 3);
    QCOMPARE(s.SubType(), 22);
    s.SetLayout(99, -1);
    QCOMPARE(s.SubType(), 98);
    QCOMPARE(s.SwatchCount(), 9);
}

void TestColorSwatches::rolloverAndLeave()
{
    TColorSwatches s;
    s.resize(225, 225);
    s.SetHSB(0, 1, 1);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QList<TColor> seen;
    s.OnColorRollover = [&](TColorSwatches*, TColor c) { seen << c; };
    QTest::mouseMove(&s, QPoint(113, 113 - 80)); // segment 3 (hue 180)
    QTest::mouseMove(&s, QPoint(113, 113));      // centre: colour of swatch 0
    QTest::mouseMove(&s, QPoint(2, 2));          // nothing
    // Only moves onto a swatch fire; the empty corner adds nothing.
    QCOMPARE(seen, QList<TColor>({HSBToColor(180, 1, 1), RGB(255, 0, 0)}));
    int leaves = 0;
    s.OnMouseLeave = [&](TColorSwatches*, int, int) { ++leaves; };
    // Leave is delivered synchronously and fires OnMouseLeave once.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&s, &leave);
    QCOMPARE(leaves, 1);
}

TINTORA_TEST_MAIN(TestColorSwatches)
#include "tst_ColorSwatches.moc"
