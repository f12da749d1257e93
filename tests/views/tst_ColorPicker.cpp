/*
 * Exercises TColorPicker, a grid of colour cells made of blocks of cube levels plus optional
 * fixed-colour columns, through Qt Test slots. Each test builds its own picker, so no state passes
 * between tests. Most tests start from MainWindowPicker: one row of six blocks, fixed colours on,
 * and Bg as the current colour. Render paints the widget offscreen into a QImage, and Centre turns
 * a cell coordinate into its centre pixel for the default 10-pixel swatch. Checks cross-compare
 * three views of a cell: ColorAtPos, the rendered pixel and CellAt.
 */
#include "TestMain.h"

#include "ColorPck.h"
#include "ViewPaint.h"

// Qt Test runs each private slot as a test; a slot ending in _data fills the table that the
// same-named slot reads with QFETCH, once per row.
class TestColorPicker : public QObject {
    Q_OBJECT
private slots:
    void instanceSizes();
    void mainWindowCells_data();
    void mainWindowCells();
    void paintsLattice();
    void withoutLines();
    void propertyRules();
    void hoverRolloverAndLeave();
    void pressSelectsAndClicks();
};

namespace {
// No channel of this colour is a multiple of 51, so wherever it appears it cannot be mistaken for
// a cube or grey cell.
constexpr TColor Bg = RGB(90, 80, 70);

// With fixed colours on, column 0 holds greys, column 1 further fixed colours from red at the top
// to magenta at the bottom, column 2 is the separator, and six 6x6 blocks follow. That gives 3 +
// 36 = 39 cell columns, hence 391 by 61 (39 * 10 + 1, 6 * 10 + 1).
void MainWindowPicker(TColorPicker& p)
{
    p.SetColumns(6);
    p.SetRows(1);
    p.SetShowFixedColors(true);
    p.SetColor(Bg);
}

QImage Render(TColorPicker& p)
{
    QImage img;
    p.DrawTo(img);
    return img;
}

// The centre pixel of a cell of 10-pixel cells.
QPoint Centre(int column, int row) { return QPoint(column * 10 + 5, row * 10 + 5); }
} // namespace

void TestColorPicker::instanceSizes()
{
    // Defaults give 18 cell columns and 12 cell rows of 10 pixels, plus one pixel for the closing
    // outline on each axis.
    TColorPicker plain;
    QCOMPARE(plain.size(), QSize(1 + 18 * 10, 12 * 10 + 1));
    TColorPicker main;
    MainWindowPicker(main);
    QCOMPARE(main.FixedColumns(), 3);
    QCOMPARE(main.size(), QSize(391, 61));
    main.resize(500, 500);   // cannot be given another size
    QCOMPARE(main.size(), QSize(391, 61));
    // With 9-pixel swatches and two rows of blocks the grid is 12 cells high. One fixed column
    // then holds all twelve fixed colours, and FixedColumns counts it plus the separator: 20
    // columns give 20 * 9 + 1 = 181.
    TColorPicker popup;
    popup.SetSwatchSize(9);
    popup.SetShowFixedColors(true);
    QCOMPARE(popup.FixedColumns(), 2);
    QCOMPARE(popup.size(), QSize(181, 109));
    // Its block 3 (red 153) starts the second row of blocks after the fixed column.
    QCOMPARE(popup.ColorAtPos(2 * 9 + 4, 6 * 9 + 4), RGB(153, 0, 0));
    // Row 11, the last of the single fixed column, holds magenta, as the bottom of column 1 does
    // in the main-window layout.
    QCOMPARE(popup.ColorAtPos(4, 11 * 9 + 4), RGB(255, 0, 255));
}

void TestColorPicker::mainWindowCells_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<bool>("hit");
    // Within a block, green rises with the column and blue with the row, and each block adds 51 to
    // red: (4, 0) is green 51, (3, 1) blue 51, (9, 0) starts block 1, and (38, 5) is block 5's
    // last cell with all three channels at 255.
    QTest::newRow("(3, 0) block 0 origin") << QPoint(3, 0) << RGB(0, 0, 0) << true;
    QTest::newRow("(4, 0) green 51") << QPoint(4, 0) << RGB(0, 51, 0) << true;
    QTest::newRow("(3, 1) blue 51") << QPoint(3, 1) << RGB(0, 0, 51) << true;
    QTest::newRow("(9, 0) block 1") << QPoint(9, 0) << RGB(51, 0, 0) << true;
    QTest::newRow("(38, 5) white") << QPoint(38, 5) << RGB(255, 255, 255) << true;
    // Column 0, row r holds grey 51 * r, running from black to white.
    for (int r = 0; r < 6; ++r)
        QTest::addRow("(0, %d) grey", r) << QPoint(0, r) << RGB(51 * r, 51 * r, 51 * r) << true;
    QTest::newRow("(1, 0) red") << QPoint(1, 0) << RGB(255, 0, 0) << true;
    QTest::newRow("(1, 5) magenta") << QPoint(1, 5) << RGB(255, 0, 255) << true;
    // The separator is not a cell: ColorAtPos and the rendered pixel give the current colour Bg,
    // and CellAt reports no hit.
    QTest::newRow("(2, 0) separator") << QPoint(2, 0) << Bg << false;
    QTest::newRow("(2, 5) separator") << QPoint(2, 5) << Bg << false;
}

void TestColorPicker::mainWindowCells()
{
    QFETCH(QPoint, cell);
    QFETCH(TColor, colour);
    QFETCH(bool, hit);
    TColorPicker p;
    MainWindowPicker(p);
    const QPoint c = Centre(cell.x(), cell.y());
    QCOMPARE(p.ColorAtPos(c.x(), c.y()), colour);
    QCOMPARE(PixelColor(Render(p), c.x(), c.y()), colour);
    // Column and row start at -1 and are compared only when CellAt reports a hit.
    int column = -1, row = -1;
    QCOMPARE(p.CellAt(c.x(), c.y(), column, row), hit);
    if (hit)
        QCOMPARE(QPoint(column, row), cell);
}

void TestColorPicker::paintsLattice()
{
    TColorPicker p;
    MainWindowPicker(p);
    const QImage img = Render(p);
    // Cells 11 pixels square sharing their black outlines.
    QCOMPARE(PixelColor(img, 40, 5), clBlack);
    QCOMPARE(PixelColor(img, 41, 5), RGB(0, 51, 0));
    QCOMPARE(PixelColor(img, 49, 9), RGB(0, 51, 0));
    QCOMPARE(PixelColor(img, 50, 5), clBlack);
    QCOMPARE(PixelColor(img, 390, 60), clBlack);
    QCOMPARE(PixelColor(img, 45, 0), clBlack);
    QCOMPARE(PixelColor(img, 45, 60), clBlack);
    // The separator column is background, its neighbours' outlines included on its edges.
    QCOMPARE(PixelColor(img, 25, 5), Bg);
    QCOMPARE(PixelColor(img, 20, 5), clBlack);
    QCOMPARE(PixelColor(img, 30, 5), clBlack);
}

void TestColorPicker::withoutLines()
{
    TColorPicker p;
    MainWindowPicker(p);
    // Without lines each cell is exactly 10 pixels with no closing pixel, so the size drops to 390
    // by 60. Pixel 39 is the last of column 3 (block 0 origin, black), and 50 is the first of
    // column 5 (green 102).
    p.SetShowLines(false);
    QCOMPARE(p.size(), QSize(390, 60));
    const QImage img = Render(p);
    QCOMPARE(PixelColor(img, 40, 5), RGB(0, 51, 0));
    QCOMPARE(PixelColor(img, 39, 5), RGB(0, 0, 0));
    QCOMPARE(PixelColor(img, 50, 5), RGB(0, 102, 0));
    QCOMPARE(PixelColor(img, 389, 59), clWhite);
}

void TestColorPicker::propertyRules()
{
    TColorPicker p;
    p.SetColumns(4);
    // Columns times Rows stays 6 in the states checked here: asking for 4 columns gives 6 by 1,
    // and 2 rows then gives 3 columns.
    QCOMPARE(p.Rows(), 1);
    QCOMPARE(p.Columns(), 6);
    p.SetRows(2);
    QCOMPARE(p.Columns(), 3);
    QCOMPARE(p.Rows(), 2);
    // Swatch sizes 3 and 21 are rejected, and the default 10 stays.
    for (int bad : {3, 21}) {
        p.SetSwatchSize(bad);
        QCOMPARE(p.SwatchSize(), 10);
    }
    // Each of these setters ignores its out-of-range value, so columns, rows and cubes keep 3, 2
    // and 6.
    p.SetColumns(0);
    p.SetColumns(7);
    p.SetRows(7);
    p.SetCubes(2);
    p.SetCubes(25);
    QCOMPARE(p.Columns(), 3);
    QCOMPARE(p.Rows(), 2);
    QCOMPARE(p.Cubes(), 6);
    // Fixed columns follow the rows: all twelve colours always fit before the separator.
    p.SetShowFixedColors(true);
    // Two block rows give 12 cell rows, so one fixed column plus the separator suffices. One row
    // gives only 6, needing two fixed columns, and 24 cubes give 24 cell rows and back to one.
    QCOMPARE(p.FixedColumns(), 2);
    p.SetRows(1);
    QCOMPARE(p.FixedColumns(), 3);
    p.SetCubes(24);
    QCOMPARE(p.FixedColumns(), 2);
    // Levels 256 div (Cubes - 1) apart: 24 cubes step by 11.
    QCOMPARE(p.ColorAtPos(p.FixedColumns() * 10 + 1 * 10 + 5, 2 * 10 + 5), RGB(0, 11, 22));
    // 5 cubes: levels 0, 64, 128, 192 and the top kept at 255.
    p.SetCubes(5);
    // x is the centre of green level 4 in block 0, and row 0 keeps red and blue at level 0.
    QCOMPARE(p.ColorAtPos(p.FixedColumns() * 10 + 4 * 10 + 5, 5), RGB(0, 255, 0));
}

void TestColorPicker::hoverRolloverAndLeave()
{
    TColorPicker p;
    MainWindowPicker(p);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // The pointer is moved onto the widget before the rollover handler is installed, so this first
    // move is not recorded in rolled.
    QTest::mouseMove(&p, QPoint(200, 70 - 15));
    QList<TColor> rolled;
    p.OnColorRollover = [&](TColorPicker*, TColor c) { rolled << c; };
    // Hovering a cell makes SelectedColor report that cell's colour and fires OnColorRollover with
    // it.
    QTest::mouseMove(&p, Centre(4, 0));
    QCOMPARE(p.HoverCell(), QPoint(4, 0));
    QCOMPARE(p.SelectedColor(), RGB(0, 51, 0));
    // The hovered cell's outline turns white.
    QImage img = Render(p);
    // Cell (4, 0) spans 40 to 50 across and 0 to 10 down, so (40, 5) is its left outline and (50,
    // 10) its bottom-right corner.
    QCOMPARE(PixelColor(img, 40, 5), clWhite);
    QCOMPARE(PixelColor(img, 50, 10), clWhite);
    QTest::mouseMove(&p, Centre(2, 3));   // separator: no hover, no rollover
    QCOMPARE(p.HoverCell(), QPoint(-1, -1));
    // Moving onto the separator clears the hover, returns SelectedColor to the colour given to
    // SetColor, and restores the black outline.
    QCOMPARE(p.SelectedColor(), Bg);
    QCOMPARE(PixelColor(Render(p), 40, 5), clBlack);
    QTest::mouseMove(&p, Centre(0, 2));
    // Only two rollovers are recorded: the separator move fires none, and (0, 2) adds grey 102.
    QCOMPARE(rolled, (QList<TColor>{RGB(0, 51, 0), RGB(102, 102, 102)}));

    QList<QPoint> left;
    p.OnMouseLeave = [&](TColorPicker*, int x, int y) { left << QPoint(x, y); };
    // sendEvent delivers the Leave event synchronously, so the handler count and the reset hover
    // state can be checked right after.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&p, &leave);
    QCOMPARE(left.size(), 1);
    QCOMPARE(p.SelectedColor(), Bg);
    QCOMPARE(p.HoverCell(), QPoint(-1, -1));
}

void TestColorPicker::pressSelectsAndClicks()
{
    TColorPicker p;
    MainWindowPicker(p);
    // The widget is never shown; QTest delivers the mouse events to it directly.
    int clicks = 0, doubles = 0;
    p.OnClick = [&](TColorPicker*) { ++clicks; };
    p.OnDblClick = [&](TColorPicker*) { ++doubles; };
    // A left click on the white cell selects it and fires OnClick once.
    QTest::mouseClick(&p, Qt::LeftButton, {}, Centre(38, 5));
    QCOMPARE(p.SelectedColor(), clWhite);
    QCOMPARE(clicks, 1);
    // A double-click selects (9, 0), red 51, and fires OnDblClick once; the OnClick count is not
    // checked after it.
    QTest::mouseDClick(&p, Qt::LeftButton, {}, Centre(9, 0));
    QCOMPARE(p.SelectedColor(), RGB(51, 0, 0));
    QCOMPARE(doubles, 1);
    // The right button also selects, and pressing the separator selects the current colour Bg.
    QTest::mouseClick(&p, Qt::RightButton, {}, Centre(2, 0));
    QCOMPARE(p.SelectedColor(), Bg);
}

TINTORA_TEST_MAIN(TestColorPicker)
#include "tst_ColorPicker.moc"
