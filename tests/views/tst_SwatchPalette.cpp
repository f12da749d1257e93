/*
 * Exercises the swatch strip widget through its public calls, rendered images and simulated mouse
 * input. Most cases build the main window's strip with MainWindowStrip, then either ask the hit
 * tests and rectangle queries about points, or render with DrawTo and compare single pixels
 * against the strip's geometry. That geometry is a 2-pixel margin, 8-pixel gaps and 26 x 26
 * swatches on a 34-pixel pitch. Hit tests and edits number swatches and gaps from 1. Counting
 * OnPaletteChange calls and reading Modified shows which operations notify, which only mark the
 * palette modified, and which do neither.
 */
#include "TestMain.h"

#include "SwatchPalette.h"
#include "SystemColors.h"
#include "ViewPaint.h"

#include <QSignalSpy>

class TestSwatchPalette : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void bevels_data();
    void bevels();
    void websafePreview_data();
    void websafePreview();
    void emptyStripCaption();
    void dropMarker();
    void entryOperationsNotify();
    void updateBracket();
    void entryChangesNotifyWithoutRepaint();
    void pressSelects();
    void buttonModePressedLook();
    void rollover();
};

namespace {
// The main window's strip: 566 x 30, space 8, 16 swatches at most.
void MainWindowStrip(TSwatchPalette& p, int colours)
{
    p.resize(566, 30);
    p.SetSpaceWidth(8);
    p.SetMaxSwatches(16);
    // Colour i is RGB(10 * i, 100, 200), so swatch 2 (i = 1) is RGB(10, 100, 200), the fill the
    // bevel tests expect.
    for (int i = 0; i < colours; ++i)
        p.AddColor(RGB(10 * i, 100, 200));
}

QImage Render(TSwatchPalette& p)
{
    QImage img;
    p.DrawTo(img);
    return img;
}

// The button face system colour resolved to RGB, so it can be compared with background pixels of a
// rendered image.
TColor Face() { return ColorToRGB(clBtnFace); }
} // namespace

// SwatchAtPos gives a swatch number, 0 for the empty slot after the last colour and -1 elsewhere;
// SpaceAtPos gives a gap number, gap k lying just left of swatch k. Swatch k starts at x = 10 + 34
// * (k - 1), so gap 2 is 36..43, swatch 16 ends at 545, gap 17 is 546..553 and the following slot
// starts at 554.
void TestSwatchPalette::geometry_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("space");
    QTest::newRow("swatch 1 left edge") << 16 << QPoint(10, 2) << 1 << -1;
    QTest::newRow("swatch 1 right edge") << 16 << QPoint(35, 27) << 1 << -1;
    // y 28 is one past the swatch's bottom row, since swatches span y 2..27 of the 30-pixel-high
    // strip.
    QTest::newRow("below swatch 1") << 16 << QPoint(20, 28) << -1 << -1;
    QTest::newRow("first gap") << 16 << QPoint(2, 10) << -1 << 1;
    QTest::newRow("gap before 2") << 16 << QPoint(36, 10) << -1 << 2;
    QTest::newRow("swatch 16") << 16 << QPoint(545, 10) << 16 << -1;
    QTest::newRow("gap after last") << 16 << QPoint(546, 10) << -1 << 17;
    QTest::newRow("empty slot on full strip") << 16 << QPoint(554, 10) << 0 << -1;
    // With 3 colours swatch 3 ends at 103, gap 4 is 104..111 and the empty slot begins at 112, so
    // the slot follows the current count even below the maximum.
    QTest::newRow("empty slot after 3") << 3 << QPoint(112, 10) << 0 << -1;
    QTest::newRow("gap after 3") << 3 << QPoint(104, 10) << -1 << 4;
    // With no colours the empty slot takes position 1, at the same x 10..35 as swatch 1; x 0..1
    // before the first gap belongs to neither hit test.
    QTest::newRow("empty strip slot") << 0 << QPoint(10, 10) << 0 << -1;
    QTest::newRow("margin") << 0 << QPoint(1, 10) << -1 << -1;
}

void TestSwatchPalette::geometry()
{
    QFETCH(int, colours);
    QFETCH(QPoint, point);
    QFETCH(int, swatch);
    QFETCH(int, space);
    TSwatchPalette p;
    MainWindowStrip(p, colours);
    QCOMPARE(p.SwatchAtPos(point.x(), point.y()), swatch);
    QCOMPARE(p.SpaceAtPos(point.x(), point.y()), space);
    if (colours == 16) {
        QCOMPARE(p.SwatchRect(1), QRect(10, 2, 26, 26));
        QCOMPARE(p.SwatchRect(16), QRect(520, 2, 26, 26));
        // SpaceRect(0) is the gap after the last swatch, the one SpaceAtPos reports as 17 at x
        // 546.
        QCOMPARE(p.SpaceRect(0), QRect(546, 2, 8, 26));
    }
}

// Outside button mode an unselected swatch is sunken and a selected one gets black outer and
// second rings plus a white third ring. In button mode the same selection still draws the raised
// white-over-black bevel.
void TestSwatchPalette::bevels_data()
{
    QTest::addColumn<bool>("buttonMode");
    QTest::addColumn<bool>("selected");
    // Pixels of swatch 2 (x 44..69, y 2..27): outer top-left, outer bottom-right,
    // second ring, third ring top-left, fill.
    QTest::addColumn<QList<TColor>>("expected");
    const TColor c = RGB(10, 100, 200);
    QTest::newRow("sunken") << false << false << QList<TColor>{clBlack, clWhite, c, c, c};
    QTest::newRow("selected ring") << false << true << QList<TColor>{clBlack, clBlack, clBlack, clWhite, c};
    QTest::newRow("button raised") << true << true << QList<TColor>{clWhite, clBlack, c, c, c};
}

void TestSwatchPalette::bevels()
{
    QFETCH(bool, buttonMode);
    QFETCH(bool, selected);
    QFETCH(QList<TColor>, expected);
    TSwatchPalette p;
    MainWindowStrip(p, 3);
    p.SetButtonMode(buttonMode);
    // Selecting swatch 1 instead of 2 keeps swatch 2 unselected without leaving the selection
    // empty.
    p.SetSelectedSwatch(selected ? 2 : 1);
    const QImage img = Render(p);
    QCOMPARE(PixelColor(img, 44, 10), expected[0]);
    QCOMPARE(PixelColor(img, 69, 27), expected[1]);
    QCOMPARE(PixelColor(img, 45, 10), expected[2]);
    QCOMPARE(PixelColor(img, 46, 10), expected[3]);
    QCOMPARE(PixelColor(img, 50, 10), expected[4]);
    // Corners: the bottom-right colour takes the top-right and bottom-left pixels.
    if (!selected || buttonMode) {
        QCOMPARE(PixelColor(img, 69, 2), expected[1]);
        QCOMPARE(PixelColor(img, 44, 27), expected[1]);
        QCOMPARE(PixelColor(img, 44, 2), expected[0]);
    }
}

// Each channel is shown at the nearest multiple of 51: 130 -> 153, 20 -> 0, 240 -> 255 and 60 ->
// 51. The marker is black on the bright result and white on the dark one.
void TestSwatchPalette::websafePreview_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<TColor>("shown");
    QTest::addColumn<TColor>("marker");
    QTest::newRow("bright") << RGB(130, 20, 240) << RGB(153, 0, 255) << clBlack;
    QTest::newRow("dark") << RGB(60, 60, 60) << RGB(51, 51, 51) << clWhite;
}

void TestSwatchPalette::websafePreview()
{
    QFETCH(TColor, colour);
    QFETCH(TColor, shown);
    QFETCH(TColor, marker);
    TSwatchPalette p;
    p.resize(566, 30);
    p.SetSpaceWidth(8);
    p.AddColor(colour);
    // Websafe mode changes only what is drawn: after switching it off, the stored colour shows
    // again unchanged.
    p.SetWebsafe(true);
    const QImage img = Render(p);
    // Inner area x 11..34, y 3..26; marker x 11..16, y 21..26.
    QCOMPARE(PixelColor(img, 30, 5), shown);
    QCOMPARE(PixelColor(img, 11, 26), marker);
    QCOMPARE(PixelColor(img, 16, 21), marker);
    // (17, 21) and (16, 20) are just right of and just above the 6 x 6 marker and show the websafe
    // fill.
    QCOMPARE(PixelColor(img, 17, 21), shown);
    QCOMPARE(PixelColor(img, 16, 20), shown);
    p.SetWebsafe(false);
    QCOMPARE(PixelColor(Render(p), 11, 26), colour);
}

void TestSwatchPalette::emptyStripCaption()
{
    TSwatchPalette p;
    MainWindowStrip(p, 0);
    p.SetEmptyCaption("Drag any color swatch here.");
    QImage img = Render(p);
    // Dotted slot at position 1: x 10..35, starting with a dot at its top-left corner.
    QCOMPARE(PixelColor(img, 10, 2), clBlack);
    // The slot's top edge alternates black and face pixels, and its inside stays face-coloured.
    QCOMPARE(PixelColor(img, 11, 2), Face());
    QCOMPARE(PixelColor(img, 12, 2), clBlack);
    QCOMPARE(PixelColor(img, 20, 10), Face());
    // Red arrow right of the slot, then the caption.
    const int x = 36 + QFontMetrics(p.font()).horizontalAdvance(' ');
    QCOMPARE(PixelColor(img, x + 1, 15), RGB(204, 0, 0));
    QCOMPARE(PixelColor(img, x - 1, 15), Face());
    // Returns the first column in [x0, x1) holding any pixel that differs from the face colour, or
    // -1 if every pixel is face.
    auto inkFrom = [&](const QImage& im, int x0, int x1) {
        for (int xx = x0; xx < x1; ++xx)
            for (int y = 0; y < im.height(); ++y)
                if (PixelColor(im, xx, y) != Face())
                    return xx;
        return -1;
    };
    const int textStart = inkFrom(img, x + 16, 566);
    QVERIFY(textStart >= x + 16 && textStart < x + 24);

    // With the slot hidden, (10, 2) becomes background and the strip's first ink moves to x
    // 10..15.
    p.SetShowEmptySwatch(false);
    img = Render(p);
    QCOMPARE(PixelColor(img, 10, 2), Face());
    const int start = inkFrom(img, 0, 566);
    QVERIFY(start >= 10 && start < 16);
}

// The insert mark is a gray bar with a black top-left and a white bottom-right edge, inset 2
// pixels from each side of the gap and from the swatch's top and bottom.
void TestSwatchPalette::dropMarker()
{
    TSwatchPalette p;
    MainWindowStrip(p, 2);
    p.SetInsertMark(2);
    QImage img = Render(p);
    // Gap 2 is x 36..43: marker x 38..41, y 4..25.
    QCOMPARE(PixelColor(img, 38, 4), clBlack);
    QCOMPARE(PixelColor(img, 41, 25), clWhite);
    QCOMPARE(PixelColor(img, 39, 10), RGB(128, 128, 128));
    QCOMPARE(PixelColor(img, 37, 10), Face());
    // Moving the mark to gap 3 (x 70..77, bar 72..75) draws it there and removes it from gap 2.
    p.SetInsertMark(3);
    img = Render(p);
    QCOMPARE(PixelColor(img, 73, 10), RGB(128, 128, 128));
    QCOMPARE(PixelColor(img, 39, 10), Face());
}

void TestSwatchPalette::entryOperationsNotify()
{
    TSwatchPalette p;
    p.SetMaxSwatches(3);
    int changes = 0;
    p.OnPaletteChange = [&](TSwatchPalette* sender) {
        QCOMPARE(sender, &p);
        ++changes;
    };
    // Each successful add fires OnPaletteChange once with the palette as sender and marks it
    // modified.
    QVERIFY(p.AddColor(RGB(1, 0, 0)));
    QVERIFY(p.AddColor(RGB(2, 0, 0)));
    QVERIFY(p.AddColor(RGB(3, 0, 0)));
    QCOMPARE(changes, 3);
    QVERIFY(p.Modified());
    p.SetModified(false);
    // A fourth add over the maximum of 3 returns nullptr, fires nothing and leaves Modified as it
    // was.
    QCOMPARE(p.AddColor(RGB(4, 0, 0)), nullptr);
    QCOMPARE(changes, 3);
    QVERIFY(!p.Modified());

    // With three colours, 0 and 4 are out of range, so these calls change nothing and do not
    // notify.
    p.DeleteSwatch(0);
    p.DeleteSwatch(4);
    p.MoveSwatch(1, 4);
    QCOMPARE(changes, 3);
    QVERIFY(!p.Modified());
    QCOMPARE(p.Swatch(0), nullptr);
    QCOMPARE(p.Swatch(4), nullptr);

    // Moving swatch 1 to position 3 shifts the others down: the order 1, 2, 3 becomes 2, 3, 1.
    p.MoveSwatch(1, 3);
    QCOMPARE(p.Colors().Colors(), std::vector<TColor>({RGB(2, 0, 0), RGB(3, 0, 0), RGB(1, 0, 0)}));
    // Deleting swatch 2, now RGB(3, 0, 0), closes the gap, so the colour that was third moves to
    // 2. The move and the delete are changes 4 and 5.
    p.DeleteSwatch(2);
    QCOMPARE(p.Swatch(2)->Color(), RGB(1, 0, 0));
    QCOMPARE(changes, 5);

    p.SetModified(false);
    // Sorting, as called here, neither notifies nor sets Modified.
    p.SortColors(2);
    QCOMPARE(changes, 5);
    QVERIFY(!p.Modified());

    p.SetSelectedSwatch(2);
    // Clear empties the list, drops the selection to -1, notifies once and marks the palette
    // modified.
    p.Clear();
    QCOMPARE(p.Count(), 0);
    QCOMPARE(p.SelectedSwatch(), -1);
    QCOMPARE(changes, 6);
    QVERIFY(p.Modified());
}

void TestSwatchPalette::updateBracket()
{
    TSwatchPalette p;
    int changes = 0;
    p.OnPaletteChange = [&](TSwatchPalette*) { ++changes; };
    // Nested BeginUpdate calls hold back notifications, but each change still sets Modified.
    p.BeginUpdate();
    p.BeginUpdate();
    p.AddColor(RGB(1, 1, 1));
    p.AddColor(RGB(2, 2, 2));
    p.DeleteSwatch(1);
    QCOMPARE(changes, 0);
    QVERIFY(p.Modified());
    // EndUpdate(false) fires a single notification for the whole batch of three changes.
    p.EndUpdate(false);
    QCOMPARE(changes, 1);
    p.BeginUpdate();
    p.AddColor(RGB(3, 3, 3));
    // EndUpdate(true) closes the bracket without firing OnPaletteChange.
    p.EndUpdate(true);
    QCOMPARE(changes, 1);
    // One EndUpdate ends any number of BeginUpdate calls.
    p.AddColor(RGB(4, 4, 4));
    QCOMPARE(changes, 2);
}

void TestSwatchPalette::entryChangesNotifyWithoutRepaint()
{
    TSwatchPalette p;
    int changes = 0;
    p.OnPaletteChange = [&](TSwatchPalette*) { ++changes; };
    TRichColor* e = p.AddColor(RGB(5, 5, 5));
    p.SetModified(false);
    // Changing the colour of an entry made by the palette's AddColor fires OnPaletteChange and
    // sets Modified, taking changes from 1 to 2.
    e->SetColor(RGB(6, 6, 6));
    QCOMPARE(changes, 2);
    QVERIFY(p.Modified());
    p.BeginUpdate();
    // Inside an update bracket an entry's change is held back like any other.
    e->SetColor(RGB(7, 7, 7));
    QCOMPARE(changes, 2);
    p.EndUpdate(true);
    // Entries added straight to the list are not hooked.
    TRichColor* direct = p.Colors().AddColor(RGB(8, 8, 8));
    p.SetModified(false);
    direct->SetColor(RGB(9, 9, 9));
    QCOMPARE(changes, 2);
    QVERIFY(!p.Modified());
}

void TestSwatchPalette::pressSelects()
{
    TSwatchPalette p;
    MainWindowStrip(p, 3);
    // A right click on swatch 2 (x 44..69) selects it; after the click's release MousePressed is
    // false.
    QTest::mouseClick(&p, Qt::RightButton, {}, QPoint(50, 10));
    QCOMPARE(p.SelectedSwatch(), 2);
    QCOMPARE(p.MousePressed(), false);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(112, 10)); // empty slot
    // Neither the empty slot nor a gap takes the selection.
    QCOMPARE(p.SelectedSwatch(), 2);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(40, 10)); // gap
    QCOMPARE(p.SelectedSwatch(), 2);
    // The left button selects on press, before release, and MousePressed stays true until the
    // release.
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(80, 10));
    QCOMPARE(p.SelectedSwatch(), 3);
    QVERIFY(p.MousePressed());
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(80, 10));
    QVERIFY(!p.MousePressed());
}

void TestSwatchPalette::buttonModePressedLook()
{
    TSwatchPalette p;
    MainWindowStrip(p, 4);
    p.SetButtonMode(true);
    const QPoint on3(90, 10), off(150, 10);
    // Pixel (78, 10) is the left outer edge of swatch 3 (x 78..103): white while raised, black
    // while drawn pressed.
    auto topLeftOf3 = [&] { return PixelColor(Render(p), 78, 10); };
    QTest::mouseMove(&p, off);
    QTest::mousePress(&p, Qt::LeftButton, {}, on3);
    QCOMPARE(topLeftOf3(), clWhite); // raised: the hot swatch is only set by moves
    // Moving away with the button held keeps the raised look.
    QTest::mouseMove(&p, off);
    QCOMPARE(topLeftOf3(), clWhite);
    // The swatch becomes hot and draws pressed only once a move brings the pointer over it with
    // the button held; release raises it again.
    QTest::mouseMove(&p, on3);
    QCOMPARE(p.HotSwatch(), 3);
    QCOMPARE(topLeftOf3(), clBlack);
    QTest::mouseRelease(&p, Qt::LeftButton, {}, on3);
    QCOMPARE(topLeftOf3(), clWhite);
}

void TestSwatchPalette::rollover()
{
    TSwatchPalette p;
    MainWindowStrip(p, 2);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QList<int> seen;
    QTest::mouseMove(&p, QPoint(25, 10));
    QCOMPARE(p.HotSwatch(), -1); // nothing recorded without a rollover handler
    p.OnColorRollover = [&](TSwatchPalette*, int index) { seen << index; };
    // OnColorRollover fires on every move, not only on changes. Two moves over swatch 1 report 1
    // twice, the gap at x 40 reports -1, and x 80 is the empty slot after two colours, reported as
    // 0.
    QTest::mouseMove(&p, QPoint(20, 10));
    QTest::mouseMove(&p, QPoint(21, 10));
    QTest::mouseMove(&p, QPoint(40, 10));
    QTest::mouseMove(&p, QPoint(80, 10));
    QCOMPARE(seen, QList<int>({1, 1, -1, 0}));
    QCOMPARE(p.HotSwatch(), 0);
    QList<QPoint> left;
    p.OnMouseLeave = [&](TSwatchPalette*, int x, int y) { left << QPoint(x, y); };
    // A leave event calls OnMouseLeave once and clears both the insert mark and the hot swatch.
    p.SetInsertMark(2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&p, &leave);
    QCOMPARE(left.size(), 1);
    QCOMPARE(p.InsertMark(), -1);
    QCOMPARE(p.HotSwatch(), -1);
}

TINTORA_TEST_MAIN(TestSwatchPalette)
#include "tst_SwatchPalette.moc"
