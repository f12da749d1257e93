/*
 * Checks the test pattern widget, which splits its area into numbered rectangular regions by
 * layout, paints each in a colour from its item list, and can draw a bevel, a frame outline and
 * region outlines. Region rectangles follow from the widget size and the layout number, so
 * PageSize fixes the size at 270 x 170 and the tests compare against hand-computed edges. Where
 * regions overlap, the hit tests give the later region. Pixels, the Bitmap copy, hit tests and the
 * selection and rollover callbacks are all checked against the same layouts.
 */
#include "TestMain.h"

#include "TestPattern.h"
#include "ViewPaint.h"

class TestTestPattern : public QObject {
    Q_OBJECT
private slots:
    void layoutRegions_data();
    void layoutRegions();
    void layoutTexts();
    void regionAtPos_data();
    void regionAtPos();
    void paintsRegionsAndFrames();
    void regionOutlines();
    void resizeRebuildsLayout();
    void resetColors();
    void pressAndRollover();
};

namespace {
QImage Render(TTestPattern& t)
{
    QImage img;
    t.DrawTo(img);
    return img;
}
// A pattern of the main window's size with the given layout.
void PageSize(TTestPattern& t, int layout)
{
    t.resize(270, 170);
    t.SetTestPattern(layout);
}
} // namespace

// Regions are given as left, top, right, bottom with exclusive right and bottom edges. Layouts 4,
// 5, 7, 8 and 11 list a full-size or quadrant base first and the overlaid blocks after it, and
// layouts 0 and 12 produce no regions.
void TestTestPattern::layoutRegions_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<QRect>>("regions");
    // R(68, 42, 202, 128) covers x 68..201 and y 42..127, as the hit tests at (201, 127) and (202,
    // 85) confirm.
    auto R = RectLTRB;
    // At 270 x 170: X(k, 4) = 0, 68 (67.5), 135, 202 (202.5), 270; Y(k, 4) = 0, 42 (42.5),
    // 85, 128 (127.5), 170; X(k, 3) = 0, 90, 180; X(7, 15) = 126, X(8, 15) = 144.
    const QList<QRect> quadrants{R(0, 0, 135, 85), R(135, 0, 270, 85), R(0, 85, 135, 170), R(135, 85, 270, 170)};
    QTest::newRow("1") << 1 << QList<QRect>{R(0, 0, 135, 170), R(135, 0, 270, 170)};
    QTest::newRow("2") << 2 << QList<QRect>{R(0, 0, 90, 170), R(90, 0, 180, 170), R(180, 0, 270, 170)};
    QTest::newRow("3") << 3 << QList<QRect>{R(0, 0, 68, 170), R(68, 0, 135, 170), R(135, 0, 202, 170), R(202, 0, 270, 170)};
    QTest::newRow("4") << 4 << QList<QRect>{R(0, 0, 270, 170), R(68, 42, 202, 128)};
    QTest::newRow("5") << 5 << QList<QRect>{R(0, 0, 270, 170), R(68, 42, 135, 128), R(135, 42, 202, 128)};
    QTest::newRow("6") << 6 << quadrants;
    // Layout 7 adds a full-height bar x 126..143 across the boundary between the quadrant columns
    // at 135.
    QTest::newRow("7") << 7 << (quadrants + QList<QRect>{R(126, 0, 144, 170)});
    QTest::newRow("8") << 8 << (quadrants + QList<QRect>{R(68, 42, 135, 128), R(135, 42, 202, 128)});
    QTest::newRow("9") << 9 << QList<QRect>{R(0, 0, 90, 85), R(90, 0, 180, 85), R(180, 0, 270, 85),
                                            R(0, 85, 90, 170), R(90, 85, 180, 170), R(180, 85, 270, 170)};
    QTest::newRow("10") << 10 << QList<QRect>{R(0, 0, 68, 85), R(68, 0, 135, 85), R(135, 0, 202, 85), R(202, 0, 270, 85),
                                              R(0, 85, 68, 170), R(68, 85, 135, 170), R(135, 85, 202, 170), R(202, 85, 270, 170)};
    QTest::newRow("11") << 11 << (quadrants + QList<QRect>{R(68, 42, 135, 85), R(135, 42, 202, 85),
                                                            R(68, 85, 135, 128), R(135, 85, 202, 128)});
    QTest::newRow("0: none") << 0 << QList<QRect>{};
    QTest::newRow("12: none") << 12 << QList<QRect>{};
}

void TestTestPattern::layoutRegions()
{
    QFETCH(int, layout);
    QFETCH(QList<QRect>, regions);
    TTestPattern t;
    PageSize(t, layout);
    const std::vector<QRect>& got = t.Regions();
    QCOMPARE(QList<QRect>(got.begin(), got.end()), regions);
    QCOMPARE(t.RegionCount(), regions.size());
    // The static LayoutColorCount must agree with the number of regions actually built, including
    // 0 for the empty layouts.
    QCOMPARE(TTestPattern::LayoutColorCount(layout), int(regions.size()));
}

void TestTestPattern::layoutTexts()
{
    // Each label's colour count matches the region count: layout 7 has 4 quadrants plus a bar, and
    // layout 11 has 4 quadrants plus 4 centre quarters.
    QCOMPARE(TTestPattern::LayoutText(1), QStringLiteral("Layout 1 - 2 colors"));
    QCOMPARE(TTestPattern::LayoutText(7), QStringLiteral("Layout 7 - 5 colors"));
    QCOMPARE(TTestPattern::LayoutText(11), QStringLiteral("Layout 11 - 8 colors"));
}

void TestTestPattern::regionAtPos_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("region");
    // Where regions overlap the later index wins. The layout 4 block (1) covers the background
    // (0), and the layout 7 bar (4) covers quadrant 0. In layout 11, (140, 100) lies in quadrant 3
    // but reports 7, the lower-right centre quarter.
    QTest::newRow("layout 4 centre block") << 4 << QPoint(135, 85) << 1;
    QTest::newRow("layout 4 block's first pixel") << 4 << QPoint(68, 42) << 1;
    QTest::newRow("layout 4 block's last pixel") << 4 << QPoint(201, 127) << 1;
    QTest::newRow("layout 4 right of the block") << 4 << QPoint(202, 85) << 0;
    QTest::newRow("layout 4 below the block") << 4 << QPoint(135, 128) << 0;
    QTest::newRow("layout 7 bar over a quadrant") << 7 << QPoint(130, 20) << 4;
    QTest::newRow("layout 7 quadrant beside the bar") << 7 << QPoint(144, 20) << 1;
    QTest::newRow("layout 2 second stripe") << 2 << QPoint(90, 0) << 1;
    QTest::newRow("layout 2 first stripe's end") << 2 << QPoint(89, 169) << 0;
    QTest::newRow("layout 11 lower right of the centre") << 11 << QPoint(140, 100) << 7;
    // Points outside the widget, and any point in a layout without regions, give -1.
    QTest::newRow("outside") << 1 << QPoint(270, 10) << -1;
    QTest::newRow("layout 0") << 0 << QPoint(10, 10) << -1;
    QTest::newRow("layout 12") << 12 << QPoint(10, 10) << -1;
}

void TestTestPattern::regionAtPos()
{
    QFETCH(int, layout);
    QFETCH(QPoint, point);
    QFETCH(int, region);
    TTestPattern t;
    PageSize(t, layout);
    QCOMPARE(t.RegionAtPos(point.x(), point.y()), region);
}

void TestTestPattern::paintsRegionsAndFrames()
{
    TTestPattern t;
    PageSize(t, 4);
    t.SetBackgroundColor(RGB(51, 51, 51));
    t.SetRegionColor(0, RGB(10, 20, 30));
    t.SetRegionColor(1, RGB(200, 100, 0));
    t.SetBorder(true);
    // With Ctl3D off only the border bevel frames the picture, and it is one pixel wide since (1,
    // 1) already shows region 0.
    t.SetCtl3D(false);
    QImage img = Render(t);
    QCOMPARE(PixelColor(img, 20, 20), RGB(10, 20, 30));
    // Region 1 fills its rectangle exactly: (201, 127) is its last pixel and (202, 127) is back in
    // region 0.
    QCOMPARE(PixelColor(img, 68, 42), RGB(200, 100, 0));
    QCOMPARE(PixelColor(img, 201, 127), RGB(200, 100, 0));
    QCOMPARE(PixelColor(img, 202, 127), RGB(10, 20, 30));
    // The bevel: black on the top and left edges, white on the right and bottom.
    QCOMPARE(PixelColor(img, 0, 0), clBlack);
    QCOMPARE(PixelColor(img, 0, 100), clBlack);
    QCOMPARE(PixelColor(img, 269, 100), clWhite);
    QCOMPARE(PixelColor(img, 100, 169), clWhite);
    QCOMPARE(PixelColor(img, 1, 1), RGB(10, 20, 30));

    // Without a border, Ctl3D draws the outline in BorderColor at the very edge.
    t.SetBorder(false);
    t.SetCtl3D(true);
    t.SetBorderColor(RGB(0, 0, 255));
    img = Render(t);
    QCOMPARE(PixelColor(img, 0, 0), RGB(0, 0, 255));
    QCOMPARE(PixelColor(img, 269, 169), RGB(0, 0, 255));
    QCOMPARE(PixelColor(img, 1, 1), RGB(10, 20, 30));
    // Both: the outline sits inside the bevel.
    t.SetBorder(true);
    img = Render(t);
    // With both on, the bevel keeps the outermost pixel and the outline moves in by one, to x 1
    // and x 268.
    QCOMPARE(PixelColor(img, 0, 0), clBlack);
    QCOMPARE(PixelColor(img, 1, 1), RGB(0, 0, 255));
    QCOMPARE(PixelColor(img, 268, 168), RGB(0, 0, 255));

    // An empty layout shows the background and the frame only.
    t.SetTestPattern(12);
    img = Render(t);
    QCOMPARE(PixelColor(img, 100, 100), RGB(51, 51, 51));
    // The clipboard picture is what the control shows.
    QCOMPARE(t.Bitmap(), img);
}

void TestTestPattern::regionOutlines()
{
    // Outlined regions: shared borders are single black lines; without the outline the
    // regions touch.
    TTestPattern t;
    PageSize(t, 2);
    // Ctl3D off keeps the frame outline off the edge, so x 0 and y 0 show the region outlines
    // themselves.
    t.SetCtl3D(false);
    // All three stripes are white, so any black pixel comes from an outline.
    for (int i = 0; i < 3; ++i)
        t.SetRegionColor(i, RGB(255, 255, 255));
    t.SetRegionOutline(true);
    QImage img = Render(t);
    QCOMPARE(PixelColor(img, 0, 50), clBlack);
    // The shared border at x 90 is drawn once, on the second stripe's first column; x 89 and x 91
    // stay white.
    QCOMPARE(PixelColor(img, 90, 50), clBlack);
    QCOMPARE(PixelColor(img, 89, 50), clWhite);
    QCOMPARE(PixelColor(img, 91, 50), clWhite);
    QCOMPARE(PixelColor(img, 50, 0), clBlack);
    t.SetRegionOutline(false);
    img = Render(t);
    QCOMPARE(PixelColor(img, 90, 50), clWhite);
    QCOMPARE(PixelColor(img, 0, 50), clWhite);
}

void TestTestPattern::resizeRebuildsLayout()
{
    TTestPattern t;
    PageSize(t, 2);
    QCOMPARE(t.Regions()[1], RectLTRB(90, 0, 180, 170));
    // Resizing recomputes the regions at once: thirds of 300 are 100 and 200, the height follows
    // to 100, and the rendered image takes the new size too.
    t.resize(300, 100);
    QCOMPARE(t.Regions()[1], RectLTRB(100, 0, 200, 100));
    QCOMPARE(Render(t).size(), QSize(300, 100));
}

void TestTestPattern::resetColors()
{
    TTestPattern t;
    // A new pattern starts with 8 colour items, 0..7; Item returns nullptr past the end.
    QCOMPARE(t.Count(), 8);
    QCOMPARE(t.Item(0)->Color(), RGB(102, 102, 102));
    QCOMPARE(t.Item(7)->Color(), RGB(221, 221, 221));
    QCOMPARE(t.Item(8), nullptr);
    t.SetRegionColor(0, RGB(1, 2, 3));
    t.Item(0)->Caption = QStringLiteral("x");
    t.SetRegionColor(9, RGB(1, 2, 3));   // ignored
    // ResetColors restores the default colours and clears captions without changing the item
    // count.
    t.ResetColors();
    QCOMPARE(t.Item(0)->Color(), RGB(102, 102, 102));
    QVERIFY(t.Item(0)->Caption.isEmpty());
    QCOMPARE(t.Count(), 8);
}

void TestTestPattern::pressAndRollover()
{
    TTestPattern t;
    PageSize(t, 4);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    // This move happens before OnColorRollover is set, so it is not recorded.
    QTest::mouseMove(&t, QPoint(1, 1));
    QList<TColor> rolled;
    t.OnColorRollover = [&](TTestPattern*, TColor c) { rolled << c; };
    // A left click at the centre selects region 1 and does not itself report a rollover.
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(135, 85));
    QCOMPARE(t.SelectedSwatch(), 1);
    QTest::mouseMove(&t, QPoint(10, 10));
    QTest::mouseMove(&t, QPoint(140, 90));
    // Rollover reports the colour under the pointer, not the region index: region 0 gives gray 102
    // and region 1 gives gray 119.
    QCOMPARE(rolled, (QList<TColor>{RGB(102, 102, 102), RGB(119, 119, 119)}));

    // Layout 0 has no regions, so a click selects nothing (-1) and moves report no colour.
    t.SetTestPattern(0);
    rolled.clear();
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(t.SelectedSwatch(), -1);
    QTest::mouseMove(&t, QPoint(30, 30));
    QVERIFY(rolled.isEmpty());
}

TINTORA_TEST_MAIN(TestTestPattern)
#include "tst_TestPattern.moc"
