/*
 * Qt Test cases for two swatch views. TAdvSwatchGrid is set up like the Blend page by
 * BlendPageGrid, which sizes it, adds colours, and calls UpdateGridSize so the row count follows
 * the list. The tests read pixels from DrawTo through Render to check the per-pixel cell layout
 * with and without spacing, bevelled and flat cells, and vertical filling. Mouse tests cover
 * selection by press and the rollover callback. TSwatchGrid is checked for swatch placement,
 * drawing and its 16-entry capacity.
 */
#include "TestMain.h"

#include "AdvSwatchGrid.h"
#include "SwatchGrid.h"
#include "ViewPaint.h"

class TestSwatchGrids : public QObject {
    Q_OBJECT
private slots:
    void gridSizeFollowsCount_data();
    void gridSizeFollowsCount();
    void blendPageCell_data();
    void blendPageCell();
    void dividersWithoutSpace();
    void bevelledCells();
    void flatWhenTooSmallFor3D();
    void verticalFilling();
    void pressSelection_data();
    void pressSelection();
    void rollover();
    void swatchGridPlacement();
    void swatchGridCapacity();
};

namespace {
// The background and outline colours differ from every swatch colour, so each pixel can be
// classified.
constexpr TColor Bg = RGB(30, 40, 50);
constexpr TColor Outline = RGB(250, 0, 0);

QImage Render(TBufferedView& v)
{
    QImage img;
    v.DrawTo(img);
    return img;
}

// The Blend page's grid: 558 x 324, 16 columns of 34 x 20, flat, one pixel apart.
void BlendPageGrid(TAdvSwatchGrid& g, int colours)
{
    g.resize(558, 324);
    g.SetColCount(16);
    g.SetDefaultColWidth(34);
    g.SetDefaultRowHeight(20);
    g.SetCell3D(false);
    g.SetCellSpace(1);
    g.SetColor(Bg);
    g.SetOutlineColor(Outline);
    for (int i = 0; i < colours; ++i)
        g.Colors().AddColor(RGB(i % 256, 100, 200));
    // The grid is resized only after the colours are added, so the row count reflects them.
    g.UpdateGridSize(true);
}
} // namespace

void TestSwatchGrids::gridSizeFollowsCount_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("rows");
    // Rows are the count divided by 16, rounded up, with at least one row: 17 colours need 2.
    QTest::newRow("none: one row") << 0 << 1;
    QTest::newRow("16") << 16 << 1;
    QTest::newRow("17") << 17 << 2;
    QTest::newRow("256") << 256 << 16;
}

void TestSwatchGrids::gridSizeFollowsCount()
{
    QFETCH(int, colours);
    QFETCH(int, rows);
    TAdvSwatchGrid g;
    BlendPageGrid(g, colours);
    QCOMPARE(g.RowCount(), rows);
    QCOMPARE(g.ColCount(), 16);
}

void TestSwatchGrids::blendPageCell_data()
{
    // Cell (1, 0) spans x 34..67, y 0..19: a 32 x 18 swatch, its outline frame around a
    // 30 x 16 colour area, then a 2-pixel background strip right and below.
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("frame top-left") << QPoint(34, 0) << "outline";
    // The swatch is the 34 × 20 cell less the 2-pixel strip, so its frame ends at 34 + 31 and at y
    // 17.
    QTest::newRow("frame bottom-right") << QPoint(34 + 31, 17) << "outline";
    QTest::newRow("frame right") << QPoint(34 + 31, 8) << "outline";
    QTest::newRow("colour first") << QPoint(35, 1) << "colour";
    QTest::newRow("colour last") << QPoint(34 + 30, 16) << "colour";
    QTest::newRow("strip right 1") << QPoint(34 + 32, 8) << "bg";
    QTest::newRow("strip right 2") << QPoint(34 + 33, 8) << "bg";
    QTest::newRow("strip below 1") << QPoint(40, 18) << "bg";
    QTest::newRow("strip below 2") << QPoint(40, 19) << "bg";
    QTest::newRow("next cell starts") << QPoint(68, 0) << "outline";
    // x = 3 × 34 + 5 is in column 3, past the three colours at indices 0..2.
    QTest::newRow("beyond the last colour") << QPoint(3 * 34 + 5, 5) << "bg";
    QTest::newRow("below the grid") << QPoint(40, 25) << "bg";
}

void TestSwatchGrids::blendPageCell()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    TAdvSwatchGrid g;
    BlendPageGrid(g, 3);
    const TColor want = expected == QLatin1String("outline") ? Outline
        : expected == QLatin1String("colour")               ? RGB(1, 100, 200)
                                                             : Bg;
    QCOMPARE(PixelColor(Render(g), pixel.x(), pixel.y()), want);
}

void TestSwatchGrids::dividersWithoutSpace()
{
    TAdvSwatchGrid g;
    BlendPageGrid(g, 2);
    g.SetCellSpace(0);
    const QImage img = Render(g);
    // With no spacing the colour fills 0..32 × 0..18, and the outline is only the cell's right
    // column (x 33) and bottom row (y 19).
    QCOMPARE(PixelColor(img, 0, 0), RGB(0, 100, 200));
    QCOMPARE(PixelColor(img, 32, 18), RGB(0, 100, 200));
    QCOMPARE(PixelColor(img, 33, 0), Outline);    // right edge
    QCOMPARE(PixelColor(img, 33, 18), Outline);
    QCOMPARE(PixelColor(img, 0, 19), Outline);    // bottom edge
    QCOMPARE(PixelColor(img, 33, 19), Outline);
    QCOMPARE(PixelColor(img, 34, 0), RGB(1, 100, 200));   // no line on the next cell's left
}

void TestSwatchGrids::bevelledCells()
{
    // Default 15 × 15 cells with Cell3D draw a shadow on the top and left edges at 1 and a
    // highlight on the right and bottom edges at 13. The colour fills 2..12 inside a one-pixel
    // background ring at 0 and 14.
    TAdvSwatchGrid g;   // 15 x 15 cells, Cell3D
    g.SetColor(Bg);
    g.Colors().AddColor(RGB(9, 99, 199));
    g.UpdateGridSize(true);
    const QImage img = Render(g);
    QCOMPARE(PixelColor(img, 0, 0), Bg);
    QCOMPARE(PixelColor(img, 1, 1), ColorToRGB(clBtnShadow));
    QCOMPARE(PixelColor(img, 1, 12), ColorToRGB(clBtnShadow));
    QCOMPARE(PixelColor(img, 13, 5), ColorToRGB(clBtnHighlight));
    QCOMPARE(PixelColor(img, 5, 13), ColorToRGB(clBtnHighlight));
    QCOMPARE(PixelColor(img, 2, 2), RGB(9, 99, 199));
    QCOMPARE(PixelColor(img, 12, 12), RGB(9, 99, 199));
    QCOMPARE(PixelColor(img, 14, 14), Bg);
}

void TestSwatchGrids::flatWhenTooSmallFor3D()
{
    TAdvSwatchGrid g;
    g.SetColor(Bg);
    g.SetOutlineColor(Outline);
    // A 9-pixel width is drawn flat: colour from the cell's corner and the outline at its right (x
    // 8) and bottom (y 14).
    g.SetDefaultColWidth(9);
    g.Colors().AddColor(RGB(9, 99, 199));
    g.UpdateGridSize(true);
    const QImage img = Render(g);
    QCOMPARE(PixelColor(img, 0, 0), RGB(9, 99, 199));
    QCOMPARE(PixelColor(img, 8, 3), Outline);
    QCOMPARE(PixelColor(img, 3, 14), Outline);
}

void TestSwatchGrids::verticalFilling()
{
    TAdvSwatchGrid g;
    g.resize(200, 200);
    g.SetRowCount(4);
    g.SetAutoFill(afVertical);
    for (int i = 0; i < 9; ++i)
        g.Colors().AddColor(RGB(i, 0, 0));
    g.UpdateGridSize(true);
    // Nine colours in 4 rows need 3 columns.
    QCOMPARE(g.ColCount(), 3);
    QCOMPARE(g.RowCount(), 4);
    // Vertical filling numbers cells column by column: column 1, row 2 is 1 × 4 + 2 = 6.
    QCOMPARE(g.PositionOf(1, 2), 6);
    // With 15-pixel cells, (20, 35) is column 1, row 2, which is index 6.
    QCOMPARE(g.IndexAtPos(15 + 5, 30 + 5), 6);
    QCOMPARE(g.IndexAtPos(30 + 5, 15 + 5), -1);   // column 2, row 1: position 9, beyond the list
    QCOMPARE(PixelColor(Render(g), 15 + 7, 30 + 7), RGB(6, 0, 0));
}

void TestSwatchGrids::pressSelection_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    QTest::newRow("second cell") << QPoint(40, 5) << 1;
    QTest::newRow("second row") << QPoint(5, 25) << 16;
    // Row 1, column 5 is position 16 + 5 = 21, but only 17 colours exist.
    QTest::newRow("empty cell") << QPoint(34 * 5 + 3, 25) << -1;
    QTest::newRow("below the last row") << QPoint(5, 45) << -1;
    QTest::newRow("right of the last column") << QPoint(16 * 34 + 3, 5) << -1;
}

void TestSwatchGrids::pressSelection()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    TAdvSwatchGrid g;
    BlendPageGrid(g, 17);
    // A left click first selects index 0, so each row checks what the right click replaces it
    // with.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(g.SelectedIndex(), 0);
    QTest::mouseClick(&g, Qt::RightButton, {}, point);
    QCOMPARE(g.SelectedIndex(), index);
    QCOMPARE(g.HasSelection(), index >= 0);
    // With no selection, the reported colour falls back to the background.
    QCOMPARE(g.SelectedCellColor(), index >= 0 ? RGB(index, 100, 200) : Bg);
}

void TestSwatchGrids::rollover()
{
    TAdvSwatchGrid g;
    BlendPageGrid(g, 2);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // The pointer starts off the grid, before the callback is attached.
    QTest::mouseMove(&g, QPoint(300, 300));
    QList<QPair<TColor, bool>> seen;
    g.OnColorRollover = [&](TAdvSwatchGrid*, TColor c, bool over) { seen << qMakePair(c, over); };
    QTest::mouseMove(&g, QPoint(40, 5));
    QTest::mouseMove(&g, QPoint(41, 5));
    QTest::mouseMove(&g, QPoint(80, 5));
    // Each move over a cell reports again, even within the same cell. Column 2 is empty with two
    // colours, so it reports the background with over set to false.
    QCOMPARE(seen, (QList<QPair<TColor, bool>>{{RGB(1, 100, 200), true}, {RGB(1, 100, 200), true}, {Bg, false}}));
}

void TestSwatchGrids::swatchGridPlacement()
{
    TSwatchGrid g;
    g.resize(200, 157);
    g.SetColumns(5);
    g.SetColor(Bg);
    for (int i = 0; i < 8; ++i)
        g.AddColor(RGB(10 * i, 20, 30));
    // Swatches are 32 pixels on a 40-pixel pitch: index 7 with 5 columns is column 2, row 1, at
    // (80, 40).
    QCOMPARE(g.SwatchRect(7), QRect(80, 40, 32, 32));   // column 2 of row 1
    QCOMPARE(g.SwatchRect(0), QRect(0, 0, 32, 32));     // no margin
    const QImage img = Render(g);
    // The swatch edges are black on the top and left and white on the right and bottom, around the
    // colour inside.
    QCOMPARE(PixelColor(img, 80, 40), clBlack);
    QCOMPARE(PixelColor(img, 80, 70), clBlack);
    QCOMPARE(PixelColor(img, 111, 40), clWhite);
    QCOMPARE(PixelColor(img, 111, 71), clWhite);
    QCOMPARE(PixelColor(img, 81, 41), RGB(70, 20, 30));
    QCOMPARE(PixelColor(img, 110, 70), RGB(70, 20, 30));
    QCOMPARE(PixelColor(img, 112, 50), Bg);
    QCOMPARE(PixelColor(img, 160, 50), Bg);   // the fifth column is empty in row 1
}

void TestSwatchGrids::swatchGridCapacity()
{
    TSwatchGrid g;
    // AddColor returns 0-based indices up to 15 and -1 once 16 are held. Swatch returns null
    // outside 0..15.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(g.AddColor(RGB(i, 0, 0)), i);
    QCOMPARE(g.AddColor(clWhite), -1);
    QCOMPARE(g.Count(), 16);
    QCOMPARE(g.Swatch(15)->Color(), RGB(15, 0, 0));
    QCOMPARE(g.Swatch(16), nullptr);
    QCOMPARE(g.Swatch(-1), nullptr);
    g.Clear();
    QCOMPARE(g.Count(), 0);
    // Entries past the control's edge are clipped, not moved.
    for (int i = 0; i < 16; ++i)
        g.AddColor(RGB(i, 0, 0));
    g.resize(200, 157);
    const QImage img = Render(g);
    QCOMPARE(img.size(), QSize(200, 157));
    // At the 40-pixel pitch, (121, 121) is one pixel inside the swatch at (120, 120), where the
    // last entry is expected.
    QCOMPARE(PixelColor(img, 121, 121), RGB(15, 0, 0));
}

TINTORA_TEST_MAIN(TestSwatchGrids)
#include "tst_SwatchGrids.moc"
