/*
 * Tests the TRichColor entry and the TRichColorList list: change notification through their
 * OnChange callbacks, Assign, lookup by colour, bounds-checked Items, Move and Sort. Each test
 * installs a counting lambda that also checks the sender pointer and then asserts exact call
 * counts. Adding or dropping a notification in the list code therefore changes these counts.
 */
#include "TestMain.h"

#include "RichColor.h"

class TestRichColor : public QObject {
    Q_OBJECT
private slots:
    void entryNotifiesOnlyOnChange();
    void entryAssignCopiesAllButCallback();
    void listNotifications();
    void listIndexing();
    void moveDoesNotNotify();
    void sort_data();
    void sort();
};

namespace {
// Gives the colour values in list order, so whole lists compare with one QCOMPARE.
std::vector<TColor> ColoursOf(const TRichColorList& l) { return l.Colors(); }

// Fill adds through AddColor, so it would notify any OnChange already set. The tests that count
// calls therefore set the callback only after filling.
void Fill(TRichColorList& l, const std::vector<TColor>& colours)
{
    for (TColor c : colours)
        l.AddColor(c);
}
} // namespace

void TestRichColor::entryNotifiesOnlyOnChange()
{
    TRichColor e;
    int calls = 0;
    e.OnChange = [&](TRichColor* sender) {
        QCOMPARE(sender, &e);
        ++calls;
    };
    // A fresh entry's colour is already 0, so this is no change and does not notify.
    e.SetColor(0);
    QCOMPARE(calls, 0);
    e.SetColor(RGB(1, 2, 3));
    // Setting the same colour again does not notify, so the count stays at 1.
    e.SetColor(RGB(1, 2, 3));
    QCOMPARE(calls, 1);
}

void TestRichColor::entryAssignCopiesAllButCallback()
{
    TRichColor src;
    src.Caption = QStringLiteral("Palette Color 1");
    src.SetColor(RGB(10, 20, 30));
    src.TextClass = QStringLiteral("t");
    src.BackgroundClass = QStringLiteral("b");
    src.UserData = 7;
    int srcCalls = 0;
    src.OnChange = [&](TRichColor*) { ++srcCalls; };

    TRichColor dst;
    int dstCalls = 0;
    dst.OnChange = [&](TRichColor*) { ++dstCalls; };
    // Assign copies every field into the destination with a single notification, whatever the
    // number of fields changed.
    dst.Assign(src);
    QCOMPARE(dst.Caption, src.Caption);
    QCOMPARE(dst.Color(), src.Color());
    QCOMPARE(dst.TextClass, src.TextClass);
    QCOMPARE(dst.BackgroundClass, src.BackgroundClass);
    QCOMPARE(dst.UserData, 7);
    QCOMPARE(dstCalls, 1);
    dst.SetColor(0);
    QCOMPARE(srcCalls, 0); // the callback stays the destination's own
    QCOMPARE(dstCalls, 2);
}

void TestRichColor::listNotifications()
{
    TRichColorList src;
    Fill(src, {RGB(1, 1, 1), RGB(2, 2, 2)});
    TRichColorList l;
    int calls = 0;
    l.OnChange = [&](TRichColorList* sender) {
        QCOMPARE(sender, &l);
        ++calls;
    };
    // Assign goes through Clear and AddColor and then notifies once more: one call for Clear, one
    // for each of the two Adds and the final one.
    l.Assign(src); // Clear, two Adds, and the final notification
    QCOMPARE(calls, 4);
    QCOMPARE(ColoursOf(l), ColoursOf(src));
    calls = 0;
    // An out-of-range Delete does not throw and removes nothing, but it still notifies once.
    l.Delete(5);
    QCOMPARE(calls, 1);
    QCOMPARE(l.Count(), 2);
    l.Delete(0);
    QCOMPARE(calls, 2);
    QCOMPARE(ColoursOf(l), std::vector<TColor>{RGB(2, 2, 2)});
    l.Clear();
    QCOMPARE(calls, 3);
    // Sort notifies even when there is nothing to reorder.
    l.Sort(1);
    QCOMPARE(calls, 4); // sorting an empty list still notifies
}

void TestRichColor::listIndexing()
{
    TRichColorList l;
    Fill(l, {RGB(5, 5, 5), RGB(6, 6, 6), RGB(5, 5, 5)});
    // With duplicates, IndexOfColor gives the first match; a missing colour gives -1.
    QCOMPARE(l.IndexOfColor(RGB(5, 5, 5)), 0);
    QCOMPARE(l.IndexOfColor(RGB(6, 6, 6)), 1);
    QCOMPARE(l.IndexOfColor(RGB(7, 7, 7)), -1);
    try {
        l.Items(3);
        QFAIL("no error for an index out of range");
    } catch (const std::out_of_range& e) {
        // The message carries the offending index in parentheses.
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("List index out of bounds (3)"));
    }
    // Negative indexes are rejected the same way.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, l.Items(-1));
}

void TestRichColor::moveDoesNotNotify()
{
    TRichColorList l;
    Fill(l, {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)});
    int calls = 0;
    l.OnChange = [&](TRichColorList*) { ++calls; };
    // Move takes the item out and inserts it at the target index: 1,2,3 becomes 2,3,1, and Move(2,
    // 0) restores the order.
    l.Move(0, 2);
    QCOMPARE(ColoursOf(l), (std::vector<TColor>{RGB(2, 0, 0), RGB(3, 0, 0), RGB(1, 0, 0)}));
    l.Move(2, 0);
    QCOMPARE(ColoursOf(l), (std::vector<TColor>{RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)}));
    QCOMPARE(calls, 0);
}

void TestRichColor::sort_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::vector<TColor>>("input");
    QTest::addColumn<std::vector<TColor>>("expected");
    // Hues 0, 1 and 2 degrees fall into one 3-degree group, so brightness decides.
    const TColor red = RGB(255, 0, 0);
    const TColor redDark = RGB(100, 1, 0);       // hue 0.6
    const TColor redish = RGB(200, 4, 0);        // hue 1.2
    const TColor green = RGB(0, 255, 0);
    const TColor paleGreen = RGB(128, 255, 128);
    const TColor grey = RGB(128, 128, 128);
    // Kind 0 groups by hue first. Red, redish and redDark fall into one group and sort by
    // brightness (255, 200, 100); green at hue 120 comes last.
    QTest::newRow("hue, then brightness descending")
        << 0 << std::vector<TColor>{green, redDark, red, redish}
        << std::vector<TColor>{red, redish, redDark, green};
    // Kind 1 sorts ascending by saturation: grey 0, then paleGreen, then red and green, both at
    // full saturation, whose tie is broken by hue (0 before 120).
    QTest::newRow("saturation ascending, then hue")
        << 1 << std::vector<TColor>{green, paleGreen, grey, red}
        << std::vector<TColor>{grey, paleGreen, red, green};
    // Kind 2 sorts descending by brightness. PaleGreen and red share full brightness, and the
    // lower saturation of paleGreen puts it first; grey (128) comes before redDark (100).
    QTest::newRow("brightness descending, then saturation")
        << 2 << std::vector<TColor>{grey, red, paleGreen, redDark}
        << std::vector<TColor>{paleGreen, red, grey, redDark};
    // An unknown kind leaves the order as it was, though the slot below still expects one
    // notification.
    QTest::newRow("other kinds keep the order")
        << 3 << std::vector<TColor>{grey, red, green}
        << std::vector<TColor>{grey, red, green};
}

void TestRichColor::sort()
{
    QFETCH(int, kind);
    QFETCH(std::vector<TColor>, input);
    QFETCH(std::vector<TColor>, expected);
    TRichColorList l;
    Fill(l, input);
    int calls = 0;
    l.OnChange = [&](TRichColorList*) { ++calls; };
    l.Sort(kind);
    QCOMPARE(ColoursOf(l), expected);
    // Each Sort notifies exactly once, however many items moved.
    QCOMPARE(calls, 1);
}

TINTORA_TEST_MAIN(TestRichColor)
#include "tst_RichColor.moc"
