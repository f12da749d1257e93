/*
 * Checks the colour history, where each Record call adds a snapshot through NewEntry and fills it,
 * and Undo and Redo move a position over the snapshots. The tests cover the undo and redo order,
 * the cap that SetUndoSteps puts on the snapshot count, and saving to and loading from an XML
 * file, including how a loaded position is clamped. Write always uses the same file name inside a
 * temporary directory that init replaces before every test function, so no test sees another's
 * files.
 */
#include "TestMain.h"

#include "ColorHistory.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using TColors = std::vector<TColor>;
constexpr TColor A = RGB(255, 0, 0), B = RGB(0, 255, 0), C = RGB(0, 0, 255), D = RGB(9, 9, 9);

void Record(TColorHistory& h, const TColors& palette)
{
    TRichColorList* entry = h.NewEntry();
    for (TColor c : palette)
        entry->AddColor(c);
}

TColors Snapshots(const TColorHistory& h, int i) { return h.Entries(i).Colors(); }

} // namespace

class TestColorHistory : public QObject {
    Q_OBJECT
private slots:
    void init() { FDir = std::make_unique<QTemporaryDir>(); }
    void undoRedoSequence();
    void capacityDropsOldest();
    void capacityChanges_data();
    void capacityChanges();
    void fileRoundTrip();
    void loadRules_data();
    void loadRules();
    void loadFailures();

private:
    QString Write(const QByteArray& content);
    std::unique_ptr<QTemporaryDir> FDir;
};

QString TestColorHistory::Write(const QByteArray& content)
{
    const QString name = FDir->filePath(QStringLiteral("History.chf"));
    QFile f(name);
    // A short write also counts as failure, and the run stops, since no later check means anything
    // without the file.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture");
    return name;
}

void TestColorHistory::undoRedoSequence()
{
    TColorHistory h;
    // -1 is the position of an empty history, where both Undo and Redo return null.
    QCOMPARE(h.Position(), -1);
    QVERIFY(!h.Undo() && !h.Redo());
    Record(h, {});
    Record(h, {A});
    Record(h, {A, B});
    Record(h, {A, B, C});
    QCOMPARE(h.Position(), 3);
    QVERIFY(!h.CanRedo());
    QCOMPARE(h.Undo()->Colors(), (TColors{A, B}));
    QCOMPARE(h.Undo()->Colors(), (TColors{A}));
    QCOMPARE(h.Count(), 4);  // undo records nothing
    QCOMPARE(h.Redo()->Colors(), (TColors{A, B}));
    // At position 2 after the redo, recording keeps snapshots 0 to 2 and replaces the old snapshot
    // 3, so the count stays 4.
    Record(h, {A, B, D});  // the redo part is gone
    QCOMPARE(h.Count(), 4);
    QCOMPARE(h.Position(), 3);
    QCOMPARE(Snapshots(h, 3), (TColors{A, B, D}));
    QVERIFY(!h.Redo());
    // Undo returns null once it reaches the oldest snapshot, which ends the loop at position 0.
    while (h.Undo()) {
    }
    QCOMPARE(h.Position(), 0);
    QCOMPARE(Snapshots(h, 0), TColors{});
}

void TestColorHistory::capacityDropsOldest()
{
    TColorHistory h;
    h.SetUndoSteps(3);
    Record(h, {A});
    Record(h, {B});
    Record(h, {C});
    // With room for three, the fourth record drops {A}, leaving B, C and D, with D current at
    // position 2.
    Record(h, {D});
    QCOMPARE(h.Count(), 3);
    QCOMPARE(h.Position(), 2);
    QCOMPARE(h.Undo()->Colors(), TColors{C});

    // Capacities below 1 still leave room for the snapshot just added.
    for (int steps : {0, -1}) {
        h.SetUndoSteps(steps);
        QCOMPARE(h.UndoSteps(), 1);
        Record(h, {A});
        QCOMPARE(h.Count(), 1);
        QCOMPARE(h.Position(), 0);
    }
}

void TestColorHistory::capacityChanges_data()
{
    QTest::addColumn<int>("recorded");
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("newSteps");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("firstKept");  // the number of the oldest snapshot kept
    // Each row records snapshots 0 to 49, and snapshot i holds RGB(i, 0, 0), so firstKept names
    // the oldest survivor by its red value.
    QTest::newRow("200 to 10 keeps the 10 newest") << 50 << 0 << 10 << 10 << 9 << 40;
    // Five undos put the position at 44, and keeping 40 to 49 shifts it to 44 - 40 = 4.
    QTest::newRow("current snapshot survives") << 50 << 5 << 10 << 10 << 4 << 40;
    // 45 undos put the position at 4, which lies outside the kept range 40 to 49. The newest ten
    // still stay, and the position moves to 0.
    QTest::newRow("current snapshot dropped: oldest kept") << 50 << 45 << 10 << 10 << 0 << 40;
    QTest::newRow("growing changes nothing") << 5 << 1 << 300 << 5 << 3 << 0;
}

void TestColorHistory::capacityChanges()
{
    QFETCH(int, recorded);
    QFETCH(int, undos);
    QFETCH(int, newSteps);
    TColorHistory h;
    h.SetUndoSteps(200);
    for (int i = 0; i < recorded; ++i)
        Record(h, {RGB(i, 0, 0)});
    for (int i = 0; i < undos; ++i)
        h.Undo();
    h.SetUndoSteps(newSteps);
    QTEST(h.Count(), "count");
    QTEST(h.Position(), "position");
    QFETCH(int, firstKept);
    QCOMPARE(Snapshots(h, 0), TColors{RGB(firstKept, 0, 0)});
}

void TestColorHistory::fileRoundTrip()
{
    TColorHistory h;
    Record(h, {});
    Record(h, {A, RGB(0xFF, 0xCC, 0x33)});
    Record(h, {A, B, C});
    // The saved position is 1, one undo back from snapshot 2.
    h.Undo();
    const QString name = FDir->filePath(QStringLiteral("History.chf"));
    QVERIFY(h.SaveToFile(name));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(text.contains("<FileFormat Version=\"1\"/>"));
    QVERIFY(text.contains("<HistoryElement Id=\"1\">"));
    // Colours are written as six upper-case hex digits in red, green, blue order, so RGB(0xFF,
    // 0xCC, 0x33) becomes FFCC33.
    QVERIFY(text.contains("<Color Hex=\"FFCC33\"/>"));
    QVERIFY(text.contains("<Current Position=\"1\"/>"));

    TColorHistory back;
    // Loading replaces this snapshot instead of adding to it, so the count afterwards is 3, not 4.
    Record(back, {D});
    const TReadReport r = back.LoadFromFile(name);
    QVERIFY(r.Success);
    QCOMPARE(back.Count(), 3);
    QCOMPARE(back.Position(), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Snapshots(back, i), Snapshots(h, i));

    QVERIFY(TColorHistory().SaveToFile(name));
    QVERIFY(back.LoadFromFile(name).Success);
    QCOMPARE(back.Count(), 0);
    QCOMPARE(back.Position(), -1);
}

void TestColorHistory::loadRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<TColors>("last");
    const QByteArray five = "<HistoryElement/><HistoryElement/><HistoryElement/><HistoryElement/>"
                            "<HistoryElement><Color Hex=\"0000FF\"/></HistoryElement>";
    // The position is clamped to the last entry, so 99 becomes 4.
    QTest::newRow("position beyond the entries")
        << "<TintoraHistory>" + five + "<Current Position=\"99\"/></TintoraHistory>" << 5 << 4 << TColors{C};
    // Below 0 with entries present names the oldest, so the next change keeps the history.
    QTest::newRow("negative position")
        << "<TintoraHistory>" + five + "<Current Position=\"-7\"/></TintoraHistory>" << 5 << 0 << TColors{C};
    QTest::newRow("position -1 with entries")
        << "<TintoraHistory>" + five + "<Current Position=\"-1\"/></TintoraHistory>" << 5 << 0 << TColors{C};
    QTest::newRow("position -1 without entries")
        << QByteArray("<TintoraHistory><Current Position=\"-1\"/></TintoraHistory>") << 0 << -1 << TColors{};
    // Entries read after the Current element move the position to the last of them, so 0 becomes
    // 4.
    QTest::newRow("current first, later entries move it")
        << "<TintoraHistory><Current Position=\"0\"/>" + five + "</TintoraHistory>" << 5 << 4 << TColors{C};
    // Element and attribute names match without regard to case, "#00ff00" is read with its hash,
    // and the unreadable "zz" becomes clSilver.
    QTest::newRow("names and attributes in any case, bad hex silver")
        << QByteArray("<h><historyelement><COLOR hEx=\"#00ff00\"/><color hex=\"zz\"/></historyelement>"
                      "<CURRENT position=\"0\"/></h>")
        << 1 << 0 << TColors{B, clSilver};
    // 250 entries under a cap of 200 load as 200, with the position on the last.
    QTest::newRow("more entries than the capacity")
        << "<h>" + five.repeated(50) + "</h>" << 200 << 199 << TColors{C};
}

void TestColorHistory::loadRules()
{
    QFETCH(QByteArray, content);
    TColorHistory h;
    h.SetUndoSteps(200);
    QVERIFY(h.LoadFromFile(Write(content)).Success);
    QTEST(h.Count(), "count");
    QTEST(h.Position(), "position");
    if (h.Count() > 0)
        QTEST(Snapshots(h, h.Count() - 1), "last");
    // The next change keeps every entry up to the position and adds one.
    const int expected = std::min(h.Position() + 2, 200);
    Record(h, {D});
    QCOMPARE(h.Count(), expected);
}

void TestColorHistory::loadFailures()
{
    // A broken file leaves what was read before the error.
    TColorHistory h;
    const TReadReport r = h.LoadFromFile(
        Write("<h><HistoryElement><Color Hex=\"FF0000\"/></HistoryElement><HistoryElement>"));
    // The file breaks off inside the second HistoryElement, so the load fails with one message,
    // while the first snapshot, FF0000 read back as A, stays.
    QVERIFY(!r.Success);
    QCOMPARE(r.Messages.size(), 1);
    QVERIFY(r.Messages[0].startsWith(QLatin1String("Error on line: 1 position: ")));
    QCOMPARE(h.Count(), 1);
    QCOMPARE(Snapshots(h, 0), TColors{A});

    // A position that is not a number stops the load with an error for the error display.
    TColorHistory g;
    // The bad position throws after the first HistoryElement is read and before the second, which
    // leaves one snapshot.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
        g.LoadFromFile(Write("<h><HistoryElement/><Current Position=\"x1\"/><HistoryElement/></h>")));
    QCOMPARE(g.Count(), 1);

    // A file that cannot be opened keeps the history; an empty one replaces it by nothing.
    QVERIFY_THROWS_EXCEPTION(EFileError, g.LoadFromFile(FDir->filePath(QStringLiteral("none.chf"))));
    QCOMPARE(g.Count(), 1);
    // An empty file reports failure and still clears the history.
    QVERIFY(!g.LoadFromFile(Write("")).Success);
    QCOMPARE(g.Count(), 0);
    // Saving into a directory that does not exist returns false.
    QVERIFY(!g.SaveToFile(FDir->filePath(QStringLiteral("no/such/History.chf"))));
}

TINTORA_TEST_MAIN(TestColorHistory)
#include "tst_ColorHistory.moc"
