/*
 * Checks the palette operations, which are free functions. They rotate a colour list, remove
 * duplicate and similar colours, set the drag marks and targets for moving a swatch, drop colours
 * onto a palette under modifier keys and read a hex value from clipboard text. Pick turns returned
 * indices back into colours. Moved applies a move from one 1-based swatch number to another, so
 * expected orders need not be written by hand.
 */
#include "TestMain.h"

#include "PaletteOps.h"

#include "HSLUtils.h"

namespace {
using TColors = std::vector<TColor>;
constexpr TColor A = RGB(200, 0, 0), B = RGB(0, 200, 0), C = RGB(0, 0, 200), D = RGB(50, 50, 50);

TColors Pick(const TColors& colors, const std::vector<int>& indices)
{
    TColors out;
    for (int i : indices)
        out.push_back(colors[static_cast<size_t>(i)]);
    return out;
}

// The colour is taken out first, so to counts positions in the list without it: moving 3 to 2 in A
// B C D gives A C B D.
TColors Moved(TColors colors, int from, int to)
{
    const TColor c = colors[static_cast<size_t>(from - 1)];
    colors.erase(colors.begin() + (from - 1));
    colors.insert(colors.begin() + (to - 1), c);
    return colors;
}
} // namespace

class TestPaletteOps : public QObject {
    Q_OBJECT
private slots:
    void rotatedOrder();
    void removeDuplicatesKeepsFirstAndTexts();
    void similar_data();
    void similar();
    void reorder_data();
    void reorder();
    void drops_data();
    void drops();
    void pasteHex_data();
    void pasteHex();
};

void TestPaletteOps::rotatedOrder()
{
    const TColors six = {1, 2, 3, 4, 5, 6};
    // The list starts at index 2 and wraps around. Reversed, it runs backwards from the same
    // index: 3 2 1, then 6 5 4.
    QCOMPARE(RotatedColors(six, 2, false), (TColors{3, 4, 5, 6, 1, 2}));
    QCOMPARE(RotatedColors(six, 2, true), (TColors{3, 2, 1, 6, 5, 4}));
    QCOMPARE(RotatedIndex(0, 7, 6, true), 5);
}

void TestPaletteOps::removeDuplicatesKeepsFirstAndTexts()
{
    TRichColorList list;
    for (TColor c : {A, B, A, C, B})
        list.AddColor(c);
    list.Items(0)->Caption = QStringLiteral("first A");
    // Later copies go, and the first keeps its caption. True means something was removed, so a
    // second pass returns false.
    QVERIFY(RemoveDuplicateColors(list));
    QCOMPARE(list.Colors(), (TColors{A, B, C}));
    QCOMPARE(list.Items(0)->Caption, QStringLiteral("first A"));
    QVERIFY(!RemoveDuplicateColors(list));
}

void TestPaletteOps::similar_data()
{
    QTest::addColumn<TColors>("colors");
    QTest::addColumn<TSimilarity>("limits");
    QTest::addColumn<TColors>("kept");
    const TColor gray1 = RGB(100, 100, 100), gray2 = RGB(101, 101, 101);  // brightness 0.39 apart
    // Exact limits still merge 101 into 100, while 102, 0.78 brightness apart from 100, stays.
    QTest::newRow("exact keeps colours apart by at least half a percent")
        << TColors{gray1, gray2, RGB(102, 102, 102), gray1} << TSimilarity{0, 0, 0}
        << TColors{gray1, RGB(102, 102, 102)};
    QTest::newRow("defaults merge near colours, first stays")
        << TColors{RGB(255, 0, 0), RGB(255, 20, 0), RGB(0, 0, 255)} << TSimilarity{}
        << TColors{RGB(255, 0, 0), RGB(0, 0, 255)};
    // Hues 2 and 358 are 356 degrees apart: no wrapping around the circle.
    QTest::newRow("hue does not wrap")
        << TColors{HSBToColor(2, 1, 1), HSBToColor(358, 1, 1)} << TSimilarity{30, 10, 10}
        << TColors{HSBToColor(2, 1, 1), HSBToColor(358, 1, 1)};
    // Hue 30 lies exactly 30 degrees from 0 and merges; 31 is kept.
    QTest::newRow("widest limits keep one per 30 degrees")
        << TColors{HSBToColor(0, 1, 1), HSBToColor(30, 1, 1), HSBToColor(31, 1, 1)} << TSimilarity{30, 10, 10}
        << TColors{HSBToColor(0, 1, 1), HSBToColor(31, 1, 1)};
}

void TestPaletteOps::similar()
{
    QFETCH(TColors, colors);
    QFETCH(TSimilarity, limits);
    QTEST(Pick(colors, DissimilarIndices(colors, limits)), "kept");
    TRichColorList source, result;
    for (TColor c : colors)
        source.AddColor(c);
    // FilterSimilarColors must agree with DissimilarIndices and leave the source list unchanged.
    FilterSimilarColors(source, result, limits);
    QTEST(result.Colors(), "kept");
    QCOMPARE(source.Colors(), colors);
}

void TestPaletteOps::reorder_data()
{
    // Palette A B C D with C (3) dragged; gap g lies before swatch g.
    QTest::addColumn<int>("swatch");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("mark");
    QTest::addColumn<TColors>("result");
    const TColors abcd{A, B, C, D};
    // Gaps right before or right after the dragged swatch get a mark but move nothing.
    QTest::newRow("gap before C") << -1 << 3 << 3 << abcd;
    QTest::newRow("gap after C") << -1 << 4 << 4 << abcd;
    QTest::newRow("gap between A and B") << -1 << 2 << 2 << TColors{A, C, B, D};
    QTest::newRow("onto A") << 1 << 0 << 1 << TColors{C, A, B, D};
    QTest::newRow("gap after D") << -1 << 5 << 5 << TColors{A, B, D, C};
    // Dropped onto D, which comes after the dragged swatch, the mark sits in gap 5 past D and C
    // moves to the end.
    QTest::newRow("onto D") << 4 << 0 << 5 << TColors{A, B, D, C};
    // Swatch 0, or no swatch and no gap, gives mark -1 and no move.
    QTest::newRow("empty slot") << 0 << 0 << -1 << abcd;
    QTest::newRow("nothing") << -1 << 0 << -1 << abcd;
}

void TestPaletteOps::reorder()
{
    QFETCH(int, swatch);
    QFETCH(int, gap);
    QTEST(ReorderMark(swatch, gap, 3), "mark");
    const int target = ReorderTarget(swatch, gap, 3);
    const TColors abcd{A, B, C, D};
    QTEST(target == 0 ? abcd : Moved(abcd, 3, target), "result");
    // With a dragged index of -1 there is no mark, even over swatch 2.
    QCOMPARE(ReorderMark(2, 0, -1), -1);
}

void TestPaletteOps::drops_data()
{
    QTest::addColumn<TColors>("palette");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<TColors>("result");
    const TColors empty;
    QTest::newRow("ctrl on empty slot: rotated from the start")
        << empty << 0 << "ctrl" << TColors{3, 4, 5, 6, 1, 2};
    QTest::newRow("ctrl shift: reversed") << empty << 0 << "ctrl shift" << TColors{3, 2, 1, 6, 5, 4};
    // Ctrl with alt empties the palette before adding.
    QTest::newRow("ctrl alt: cleared first") << TColors{A, B} << 0 << "ctrl alt" << TColors{3, 4, 5, 6, 1, 2};
    QTest::newRow("plain: the dragged colour") << TColors{A} << 0 << "" << TColors{A, 3};
    QTest::newRow("alt alone does not clear") << TColors{A} << 0 << "alt" << TColors{A, 3};
    TColors fifteen(15, D);
    TColors replaced = fifteen;
    replaced[13] = 3;
    replaced[14] = 4;
    // Starting at swatch 14 of 15, the drop overwrites swatches 14 and 15 with 3 and 4 and adds no
    // more.
    QTest::newRow("ctrl on swatch 14 of 15 replaces two") << fifteen << 14 << "ctrl" << replaced;
    // A plain drop onto swatch 2 replaces B instead of inserting.
    QTest::newRow("plain on a swatch") << TColors{A, B} << 2 << "" << TColors{A, 3};
    TColors full(16, D);
    QTest::newRow("full palette takes nothing") << full << 0 << "" << full;
    TColors fourteen(14, D);
    TColors topped = fourteen;
    topped.push_back(3);
    topped.push_back(4);
    // Fourteen swatches leave room for two, so only 3 and 4 of the rotated list are added.
    QTest::newRow("bulk addition stops at 16") << fourteen << 0 << "ctrl" << topped;
}

void TestPaletteOps::drops()
{
    QFETCH(TColors, palette);
    QFETCH(int, target);
    QFETCH(QString, keys);
    // A plain drop uses only the colour 3. With ctrl all six colours are used, rotated from index
    // 2, and shift reverses them.
    const TPaletteDrop drop{3, {1, 2, 3, 4, 5, 6}, 2};
    QTEST(DropOnPalette(palette, target, drop, keys.contains(QLatin1String("ctrl")),
              keys.contains(QLatin1String("shift")), keys.contains(QLatin1String("alt"))),
        "result");
}

void TestPaletteOps::pasteHex_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("pasted");  // empty: nothing
    QTest::newRow("hash and lower case") << "#ff8000" << true << "ff8000";
    QTest::newRow("short number") << "12" << true << "12";
    // A single character does not enable pasting, yet PastedHexText still yields it.
    QTest::newRow("one character") << "7" << false << "7";
    QTest::newRow("hash and one digit") << "#7" << true << "7";
    QTest::newRow("not hex") << "zz" << false << "";
    QTest::newRow("largest") << "7FFFFFFF" << true << "7FFFFFFF";
    // 7FFFFFFF is the largest value taken, and 80000000, one more, is refused by both functions.
    QTest::newRow("too large") << "80000000" << false << "";
    // Surrounding blanks disable pasting but are trimmed when pasting.
    QTest::newRow("blanks are trimmed only when pasting") << " FF8000 " << false << "FF8000";
    QTest::newRow("two hashes") << "##FF8000" << false << "";
}

void TestPaletteOps::pasteHex()
{
    QFETCH(QString, clip);
    QTEST(CanPasteHexValue(clip), "enabled");
    QFETCH(QString, pasted);
    QCOMPARE(PastedHexText(clip).value_or(QString()), pasted);
}

TINTORA_TEST_MAIN(TestPaletteOps)
#include "tst_PaletteOps.moc"
