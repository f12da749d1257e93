/*
 * Qt Test cases for TColorVariations, a grid with one column per base colour, where each row is
 * one step further along a variation such as darker or more saturated. Each test builds the main
 * window's grid with MainWindowGrid, draws it offscreen with DrawTo through Render and reads
 * single pixels with Px. The tests cover cell geometry and hit testing, painting, empty and
 * unchanged columns, the highlight band, mouse selection, limits on the step count, list editing,
 * and the rollover and double-click callbacks.
 */
#include "TestMain.h"

#include "ColorVariations.h"
#include "HSLUtils.h"
#include "ViewPaint.h"

class TestColorVariations : public QObject {
    Q_OBJECT
private slots:
    void cellGeometry_data();
    void cellGeometry();
    void paintsCellsOutlinesAndConnectors();
    void emptyColumns();
    void unchangedColumn();
    void highlightBand();
    void pressSelection_data();
    void pressSelection();
    void stepsLimits();
    void listOperations();
    void rolloverAndDoubleClick();
};

namespace {
// The background differs from black, white and every swatch colour, so a pixel check can tell
// background apart from outline or fill.
constexpr TColor Bg = RGB(40, 50, 60);
constexpr TColor Orange = RGB(200, 100, 50);

// The main window's grid: 550 x 325, outlined, 16 columns, 16 steps.
void MainWindowGrid(TColorVariations& v, int colours, TVariationType kind = vtDarker)
{
    v.resize(550, 325);
    v.SetColor(Bg);
    v.SetOutline(true);
    v.SetMaxSwatches(16);
    v.SetSteps(16);
    v.SetVariationType(kind);
    // Column 1 is Orange and column i + 1 is RGB(20i, 200 - 10i, 90). Column 2 is therefore
    // RGB(20, 190, 90), which the painting and rollover tests expect.
    for (int i = 0; i < colours; ++i)
        v.AddColor(i == 0 ? Orange : RGB(20 * i, 200 - 10 * i, 90));
}

QImage Render(TColorVariations& v)
{
    QImage img;
    v.DrawTo(img);
    return img;
}

TColor Px(const QImage& img, int x, int y) { return PixelColor(img, x, y); }
} // namespace

void TestColorVariations::cellGeometry_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("step");
    QTest::addColumn<QRect>("rect");
    // The expected rectangles show a grid starting at (2, 2) with a column pitch of 34 (26 wide
    // plus an 8-pixel gap) and a row pitch of 19 (15 tall plus a 4-pixel gap). The last cell is at
    // 2 + 15 × 34 = 512 and 2 + 15 × 19 = 287.
    QTest::newRow("first cell") << 1 << 1 << QRect(2, 2, 26, 15);
    QTest::newRow("second column") << 2 << 1 << QRect(36, 2, 26, 15);
    QTest::newRow("third step") << 1 << 3 << QRect(2, 40, 26, 15);
    QTest::newRow("last of 16 x 16") << 16 << 16 << QRect(512, 287, 26, 15);
}

void TestColorVariations::cellGeometry()
{
    QFETCH(int, column);
    QFETCH(int, step);
    QFETCH(QRect, rect);
    // CellRect is static, so its geometry does not depend on widget size or contents.
    QCOMPARE(TColorVariations::CellRect(column, step), rect);
    // Hit tests agree with the rectangle at its edges (right and bottom excluded).
    TColorVariations v;
    MainWindowGrid(v, 16);
    int c = 0, r = 0;
    TColor colour = 0;
    QVERIFY(v.CellAtPos(rect.left(), rect.top(), c, r, colour));
    QCOMPARE(QPoint(c, r), QPoint(column, step));
    // QRect::right() and bottom() are the last pixels inside the rectangle (left + 25 and top +
    // 14), so these points hit and the +1 points just past them miss.
    QVERIFY(v.CellAtPos(rect.right(), rect.bottom(), c, r, colour));
    QVERIFY(!v.CellAtPos(rect.right() + 1, rect.top(), c, r, colour));
    QVERIFY(!v.CellAtPos(rect.left(), rect.bottom() + 1, c, r, colour));
}

void TestColorVariations::paintsCellsOutlinesAndConnectors()
{
    TColorVariations v;
    MainWindowGrid(v, 2);
    v.SetVarStrength(0.5);
    v.SetSteps(10);
    const QImage img = Render(v);
    // Step r's amount is r x strength / (steps + 1).
    QCOMPARE(Px(img, 10, 8), VariationColor(Orange, vtDarker, 0.5 / 11));
    // y = 2 + 9 × 19 + 7 = 180 is the middle of step 10, the last row when there are 10 steps.
    QCOMPARE(Px(img, 10, 2 + 9 * 19 + 7), VariationColor(Orange, vtDarker, 10 * 0.5 / 11));
    // x = 44 lies in column 2 (36..61), and y = 2 + 4 × 19 + 7 = 85 is in step 5.
    QCOMPARE(Px(img, 44, 2 + 4 * 19 + 7), VariationColor(RGB(20, 190, 90), vtDarker, 5 * 0.5 / 11));
    // Black outline on the cell's edges.
    QCOMPARE(Px(img, 2, 2), clBlack);
    // (27, 16) is the bottom-right pixel of the first cell: 2 + 26 - 1 and 2 + 15 - 1.
    QCOMPARE(Px(img, 27, 16), clBlack);
    QCOMPARE(Px(img, 27, 10), clBlack);
    // The connector through the 4-pixel gap, 13 pixels into the column.
    for (int y = 17; y <= 20; ++y)
        QCOMPARE(Px(img, 15, y), clBlack);
    // The connector is one pixel wide, so its neighbours at x 14 and 16 stay background.
    QCOMPARE(Px(img, 14, 18), Bg);
    QCOMPARE(Px(img, 16, 18), Bg);
    // Nothing below the last step, nor between the columns.
    QCOMPARE(Px(img, 15, 2 + 10 * 19 + 2), Bg);
    // x = 30 is in the 8-pixel gap between column 1 (ending at 27) and column 2 (starting at 36).
    QCOMPARE(Px(img, 30, 8), Bg);

    // Without outlines: no frame, no connector.
    v.SetOutline(false);
    const QImage plain = Render(v);
    QCOMPARE(Px(plain, 2, 2), VariationColor(Orange, vtDarker, 0.5 / 11));
    QCOMPARE(Px(plain, 15, 18), Bg);
}

void TestColorVariations::emptyColumns()
{
    TColorVariations v;
    MainWindowGrid(v, 3);
    const QImage img = Render(v);
    // With three colours, column 4 has no base colour, so all of its cells are empty.
    const QRect cell = TColorVariations::CellRect(4, 2);
    QCOMPARE(Px(img, cell.center().x(), cell.center().y()), Bg);
    QCOMPARE(Px(img, cell.left(), cell.top()), Bg);
    int c, r;
    TColor colour;
    QVERIFY(!v.CellAtPos(cell.center().x(), cell.center().y(), c, r, colour));

    v.SetEmptySwOutline(true);
    v.SetEmptySwColor(RGB(1, 2, 3));
    v.SetEmptySwOutlineColor(RGB(200, 0, 0));
    const QImage outlined = Render(v);
    QCOMPARE(Px(outlined, cell.center().x(), cell.center().y()), RGB(1, 2, 3));
    QCOMPARE(Px(outlined, cell.left(), cell.top()), RGB(200, 0, 0));
    // Two pixels above the cell is the gap before step 2, and 13 pixels in is the connector's x.
    // This shows that empty columns get connectors once their outline is on.
    QCOMPARE(Px(outlined, cell.left() + 13, cell.top() - 2), clBlack);   // connector
    // An empty cell stays unselectable even when it is drawn with a fill and an outline.
    QVERIFY(!v.CellAtPos(cell.center().x(), cell.center().y(), c, r, colour));
}

void TestColorVariations::unchangedColumn()
{
    // More saturated on a grey gives the grey back: only the first and last cells are
    // drawn, and an inner cell, selected by a click, reports the grey.
    const TColor grey = RGB(128, 128, 128);
    TColorVariations v;
    MainWindowGrid(v, 0, vtMoreSat);
    v.SetOutline(false);
    v.AddColor(grey);
    const QImage img = Render(v);
    // With 16 steps, y = 2 + 15 × 19 + 7 is the middle of the last row. Both end cells show the
    // unchanged grey.
    QCOMPARE(Px(img, 10, 8), grey);
    QCOMPARE(Px(img, 10, 2 + 15 * 19 + 7), grey);
    // Step 6, an inner row, is not drawn for a column that has the unchanged mark.
    QCOMPARE(Px(img, 10, 2 + 5 * 19 + 7), Bg);
    // Item is 1-based (see listOperations), so Item(1) is the only column here.
    QCOMPARE(v.Item(1)->UserData, TColorVariations::UnchangedMark);

    // The click lands on an undrawn inner cell, yet it still selects column 1, step 6 and reports
    // the column's grey.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(10, 2 + 5 * 19 + 7));
    QCOMPARE(v.SelectedColumn(), 1);
    QCOMPARE(v.SelectedStep(), 6);
    QCOMPARE(v.SelectedColor(), grey);

    // Darker on the same grey does change it: no mark, every cell drawn.
    v.SetVariationType(vtDarker);
    const QImage darker = Render(v);
    // With 16 steps the divisor is 17, so step 6 has amount 6 / 17. This means the strength is 1
    // unless it has been set.
    QCOMPARE(Px(darker, 10, 2 + 5 * 19 + 7), VariationColor(grey, vtDarker, 6.0 / 17));
    // Switching to a variation that changes the colour clears the mark when the grid is drawn
    // again.
    QCOMPARE(v.Item(1)->UserData, 0);
    QCOMPARE(v.CellColor(1, 6), VariationColor(grey, vtDarker, 6.0 / 17));
}

void TestColorVariations::highlightBand()
{
    TColorVariations v;
    MainWindowGrid(v, 3);
    v.SetHilightColor(RGB(0, 128, 128));
    // x = 40 is in column 2, and y = 2 + 4 × 19 + 3 = 81 is in step 5.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(40, 2 + 4 * 19 + 3));   // column 2, step 5
    const QImage img = Render(v);
    // Row 5's cells span y 78..92; the band 2 pixels more above and below, full width.
    QCOMPARE(Px(img, 545, 76), RGB(0, 128, 128));
    QCOMPARE(Px(img, 545, 94), RGB(0, 128, 128));
    // x = 0 is left of the first column. The band spans the whole width, including the margin and
    // the gaps.
    QCOMPARE(Px(img, 0, 85), RGB(0, 128, 128));
    // y 75 and 95 are one pixel beyond the band's 2-pixel margin on each side.
    QCOMPARE(Px(img, 545, 75), Bg);
    QCOMPARE(Px(img, 545, 95), Bg);
    QCOMPARE(Px(img, 30, 85), RGB(0, 128, 128));   // between the columns
}

void TestColorVariations::pressSelection_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("step");
    QTest::newRow("cell") << QPoint(40, 2 + 4 * 19 + 3) << 2 << 5;
    // A point in a row but outside every column still sets the step and clears the column. A point
    // in a row gap clears both.
    QTest::newRow("gap right of the last column, row 5") << QPoint(200, 2 + 4 * 19 + 3) << -1 << 5;
    QTest::newRow("gap between columns, row 1") << QPoint(30, 5) << -1 << 1;
    QTest::newRow("gap between rows") << QPoint(10, 18) << -1 << -1;
    QTest::newRow("below the last row") << QPoint(10, 2 + 16 * 19 + 2) << -1 << -1;
}

void TestColorVariations::pressSelection()
{
    QFETCH(QPoint, point);
    QFETCH(int, column);
    QFETCH(int, step);
    TColorVariations v;
    MainWindowGrid(v, 3);
    // A left click on column 1, step 1 sets up a selection. Each data row then checks how a right
    // click replaces or clears it.
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(10, 10));   // a selection to replace
    QCOMPARE(v.SelectedColumn(), 1);
    QTest::mouseClick(&v, Qt::RightButton, {}, point);
    QCOMPARE(v.SelectedColumn(), column);
    QCOMPARE(v.SelectedStep(), step);
    if (step < 0)
        QCOMPARE(Px(Render(v), 545, 10), Bg);   // no highlight left
}

void TestColorVariations::stepsLimits()
{
    TColorVariations v;
    MainWindowGrid(v, 3);
    // Counts outside 2..20 are rejected and leave the previous value of 16.
    for (int bad : {1, 21, 0, -5}) {
        v.SetSteps(bad);
        QCOMPARE(v.Steps(), 16);
    }
    v.SetSteps(20);
    QCOMPARE(v.Steps(), 20);
    v.SetSteps(2);
    QCOMPARE(v.Steps(), 2);

    v.SetSteps(16);
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(10, 2 + 6 * 19 + 3));   // step 7
    // Step 7 survives a drop to 8 steps, together with its column.
    v.SetSteps(8);
    QCOMPARE(v.SelectedStep(), 7);
    QCOMPARE(v.SelectedColumn(), 1);
    v.SetSteps(16);
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(10, 2 + 7 * 19 + 3));   // step 8
    QCOMPARE(v.SelectedStep(), 8);
    // With step 8 selected, the same drop to 8 steps clears both the step and the column.
    v.SetSteps(8);
    QCOMPARE(v.SelectedStep(), -1);
    QCOMPARE(v.SelectedColumn(), -1);
}

void TestColorVariations::listOperations()
{
    TColorVariations v;
    // The default capacity is 14. AddColor returns 0-based indices and returns -1 once the list is
    // full.
    QCOMPARE(v.MaxSwatches(), 14);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(v.AddColor(RGB(i, 0, 0)), i);
    QCOMPARE(v.AddColor(clWhite), -1);
    QCOMPARE(v.Count(), 14);
    // MoveSwatch and Item count from 1: moving entry 1 (RGB 0) to position 3 gives [RGB 1, RGB 2,
    // RGB 0, ...].
    v.MoveSwatch(1, 3);
    QCOMPARE(v.Item(3)->Color(), RGB(0, 0, 0));
    QCOMPARE(v.Item(1)->Color(), RGB(1, 0, 0));
    // Position 0 and entry 15 are outside 1..14, so these three calls leave the list unchanged.
    // The count and the Item(1) check below confirm this.
    v.MoveSwatch(0, 3);
    v.DeleteSwatch(15);
    v.DeleteSwatch(0);
    QCOMPARE(v.Count(), 14);
    v.DeleteSwatch(1);
    QCOMPARE(v.Count(), 13);
    QCOMPARE(v.Item(1)->Color(), RGB(2, 0, 0));
    QCOMPARE(v.Item(14), nullptr);
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(10, 10));
    // Clear also drops the selection made by the click above.
    v.Clear();
    QCOMPARE(v.Count(), 0);
    QCOMPARE(v.SelectedColumn(), -1);
    QCOMPARE(v.SelectedStep(), -1);
}

void TestColorVariations::rolloverAndDoubleClick()
{
    TColorVariations v;
    MainWindowGrid(v, 2);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // The first move makes the pointer enter before the callback is attached, so that move is not
    // recorded.
    QTest::mouseMove(&v, QPoint(1, 1));   // the pointer enters
    QList<TColor> rolled;
    v.OnColorRollover = [&](TColorVariations*, TColor c) { rolled << c; };
    // (44, 8) is column 2, step 1, which gives amount 1 / 17. (10, 24) is column 1, step 2, which
    // gives 2 / 17. The gap move in between adds nothing to the list.
    QTest::mouseMove(&v, QPoint(44, 8));
    QTest::mouseMove(&v, QPoint(30, 8));   // gap: nothing
    QTest::mouseMove(&v, QPoint(10, 2 + 19 + 3));
    QCOMPARE(rolled, (QList<TColor>{VariationColor(RGB(20, 190, 90), vtDarker, 1.0 / 17),
                                     VariationColor(Orange, vtDarker, 2.0 / 17)}));
    Qt::KeyboardModifiers seen;
    int doubles = 0;
    v.OnDblClick = [&](TColorVariations*, Qt::KeyboardModifiers m) { ++doubles; seen = m; };
    // The keyboard modifiers of the double click are passed to OnDblClick.
    QTest::mouseDClick(&v, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    QCOMPARE(doubles, 1);
    QCOMPARE(seen, Qt::KeyboardModifiers(Qt::ControlModifier));
}

TINTORA_TEST_MAIN(TestColorVariations)
#include "tst_ColorVariations.moc"
