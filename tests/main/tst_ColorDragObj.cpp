/*
 * Drives colour drag and drop through TColorDragDrop with synthetic Qt events, without a real drag
 * loop. TFixture builds a window holding a swatch palette tied to a palette document, a recycle
 * bin label, another view and a one-colour target, and registers each with the drag manager.
 * ExecHook runs while StartDrag's drag is current: it counts the drag and calls the test's during
 * callback, which sends enter, move and drop events to targets. Tests then check the palette's
 * colours, insert mark, selection, accepted drop actions and the drag count that mouse gestures on
 * the strip produce.
 */
#include "TestMain.h"

#include "ColorDragObj.h"
#include "PaletteDocument.h"
#include "SwatchPalette.h"

#include <QDragMoveEvent>
#include <QLabel>
#include <QMimeData>

namespace {

using TColors = std::vector<TColor>;
// Four plain colours used for palette contents; the tests also use the small numbers 1 to 6 as
// colour values, for the other view's drags.
constexpr TColor A = RGB(255, 0, 0), B = RGB(0, 255, 0), C = RGB(0, 0, 255), D = RGB(255, 255, 0);

// Members are built in declaration order: the window comes first so every child has a parent, and
// the palette comes before the document and the drag manager that take it. The window's destructor
// deletes the child widgets.
struct TFixture {
    QWidget window;
    TSwatchPalette* palette = new TSwatchPalette(&window);
    QLabel* bin = new QLabel(&window);
    QWidget* other = new QWidget(&window);  // another view that drags colours
    QWidget* wheel = new QWidget(&window);  // a target that takes one colour
    // The last colour the wheel target received.
    TColor taken = 0;
    TPaletteDocument doc{palette, &window, TDocumentHost{}};
    TColorDragDrop dnd{&window};
    // What a drag does while it runs: moves and drops on targets.
    std::function<void(QMimeData*)> during;
    // Counts ExecHook calls, that is, drags that StartDrag actually ran; mouse tests compare it
    // with 0 or 1.
    int drags = 0;

    TFixture()
    {
        // The strip holds at most 16 swatches; multiColourDrops fills 15 of them to see how many
        // colours a multi-colour drop still places.
        palette->SetMaxSwatches(16);
        palette->resize(566, 30);
        dnd.AddPalette(palette, &doc);
        dnd.AddRecycleBin(bin);
        dnd.AddColorTarget(wheel, [this](TColor c) { taken = c; });
        // The hook runs while the drag is the current one, and onlyTheCurrentDragIsAccepted shows
        // that targets refuse colour data from any other drag.
        dnd.ExecHook = [this](TColorDragCtrlObject&, QMimeData* mime) {
            ++drags;
            if (during)
                during(mime);
        };
    }
    void Fill(const TColors& colors)
    {
        for (TColor c : colors)
            palette->AddColor(c);
    }
    TColors Colors() const { return palette->Colors().Colors(); }
    // Sends a drag move and returns whether the target accepted it.
    // Qt routes moves and drops to the widget the drag entered last, so each starts with an enter.
    static void Enter(QWidget* target, QPoint pos, QMimeData* mime, Qt::KeyboardModifiers mods)
    {
        QDragEnterEvent ev(pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, mods);
        QApplication::sendEvent(target, &ev);
    }
    static bool Move(QWidget* target, QPoint pos, QMimeData* mime, Qt::KeyboardModifiers mods = {},
        Qt::DropAction* action = nullptr)
    {
        Enter(target, pos, mime, mods);
        QDragMoveEvent ev(pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, mods);
        QApplication::sendEvent(target, &ev);
        // dropAction is read after the target's handler has chosen it;
        // cursorFollowsCtrlAndColourCount compares it per row.
        if (action)
            *action = ev.dropAction();
        return ev.isAccepted();
    }
    static void Drop(QWidget* target, QPoint pos, QMimeData* mime, Qt::KeyboardModifiers mods = {})
    {
        Enter(target, pos, mime, mods);
        QDropEvent ev(pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, mods);
        QApplication::sendEvent(target, &ev);
    }
    // A drag from another view: the matching swatches' six colours, the third under the pointer.
    void DragFromOther(const std::function<void(QMimeData*)>& what)
    {
        during = what;
        auto drag = std::make_unique<TColorDragCtrlObject>();
        drag->Source = other;
        // StartIndex 2 points at the colour 3, which matches Color, the colour under the pointer.
        drag->Colors = {1, 2, 3, 4, 5, 6};
        drag->StartIndex = 2;
        drag->Color = 3;
        dnd.StartDrag(std::move(drag));
    }
    void DragSwatch(int selected, const std::function<void(QMimeData*)>& what)
    {
        during = what;
        // Swatch numbers start at 1, so swatch 3 of {A, B, C, D} is C. SwatchRect(0) is the empty
        // slot, not a swatch.
        palette->SetSelectedSwatch(selected);
        auto drag = std::make_unique<TColorDragCtrlObject>();
        drag->Source = palette;
        drag->Color = palette->Swatch(selected)->Color();
        dnd.StartDrag(std::move(drag));
    }
};

} // namespace

class TestColorDragObj : public QObject {
    Q_OBJECT
private slots:
    void reorder_data();
    void reorder();
    void onlyTheCurrentDragIsAccepted();
    void recycleBinTakesPaletteSwatchesOnly();
    void multiColourDrops();
    void dragStartsAfterDetection();
    void paletteDragNeedsPressOnSwatch_data();
    void paletteDragNeedsPressOnSwatch();
    void cursorFollowsCtrlAndColourCount_data();
    void cursorFollowsCtrlAndColourCount();
    void dragImage();
};

void TestColorDragObj::reorder_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("index");
    QTest::addColumn<TColors>("result");
    // Every row drags swatch 3 (C). Gap 3 is C's own place, so nothing changes; gap 2 lands
    // between A and B, swatch 1 puts C before A, and gap 5 puts it after D.
    QTest::newRow("gap before C") << "gap" << 3 << TColors{A, B, C, D};
    QTest::newRow("gap between A and B") << "gap" << 2 << TColors{A, C, B, D};
    QTest::newRow("onto A") << "swatch" << 1 << TColors{C, A, B, D};
    QTest::newRow("gap after D") << "gap" << 5 << TColors{A, B, D, C};
}

void TestColorDragObj::reorder()
{
    QFETCH(QString, where);
    QFETCH(int, index);
    TFixture f;
    f.Fill({A, B, C, D});
    // Gap rows aim at the centre of SpaceRect(index); swatch rows aim at the centre of
    // SwatchRect(index).
    const QPoint pt = (where == QLatin1String("gap") ? f.palette->SpaceRect(index) : f.palette->SwatchRect(index)).center();
    int markDuring = 0;
    f.DragSwatch(3, [&](QMimeData* mime) {
        QVERIFY(TFixture::Move(f.palette, pt, mime));
        // The insert mark is read during the move, because the drop clears it; any positive value
        // shows that the move set a mark.
        markDuring = f.palette->InsertMark();
        TFixture::Drop(f.palette, pt, mime);
    });
    // QTEST compares the colours with the row's result column.
    QTEST(f.Colors(), "result");
    QVERIFY(markDuring > 0);
    QCOMPARE(f.palette->InsertMark(), -1);
    QFETCH(TColors, result);
    // The moved colour stays selected wherever it lands.
    QCOMPARE(f.palette->Swatch(f.palette->SelectedSwatch())->Color(), C);
}

void TestColorDragObj::onlyTheCurrentDragIsAccepted()
{
    TFixture f;
    f.Fill({A});
    const QPoint slot = f.palette->SwatchRect(0).center();
    QMimeData foreign;
    // This data has the right format but comes from no drag, so the palette refuses it.
    foreign.setData(QLatin1String(ColorDragMimeType), "1");
    QVERIFY(!TFixture::Move(f.palette, slot, &foreign));
    QByteArray seen;
    f.DragFromOther([&](QMimeData* mime) {
        seen = mime->data(QLatin1String(ColorDragMimeType));
        // Even while a drag is running, data not produced by that drag is refused.
        QVERIFY(!TFixture::Move(f.palette, slot, &foreign));  // right format, another drag
        QVERIFY(TFixture::Move(f.palette, slot, mime));
        QVERIFY(!TFixture::Move(f.palette, f.palette->SpaceRect(1).center(), mime));  // gaps refuse colours
    });
    // Once the drag ended its data is stale.
    QMimeData stale;
    stale.setData(QLatin1String(ColorDragMimeType), seen);
    // The drag's own bytes, copied after the drag ended, are refused too.
    QVERIFY(!TFixture::Move(f.palette, slot, &stale));
    // Only moves were sent, never a drop, so the palette is unchanged.
    QCOMPARE(f.Colors(), TColors{A});
}

void TestColorDragObj::recycleBinTakesPaletteSwatchesOnly()
{
    TFixture f;
    f.Fill({A, B, C});
    f.DragFromOther([&](QMimeData* mime) {
        // The bin refuses colours from the other view, and dropping them anyway changes nothing.
        QVERIFY(!TFixture::Move(f.bin, QPoint(5, 5), mime));
        TFixture::Drop(f.bin, QPoint(5, 5), mime);
    });
    QCOMPARE(f.Colors(), (TColors{A, B, C}));
    // Swatch 2 is B; dropping it on the bin removes it from the palette.
    f.DragSwatch(2, [&](QMimeData* mime) {
        QVERIFY(TFixture::Move(f.bin, QPoint(5, 5), mime));
        TFixture::Drop(f.bin, QPoint(5, 5), mime);
    });
    QCOMPARE(f.Colors(), (TColors{A, C}));
}

void TestColorDragObj::multiColourDrops()
{
    TFixture f;
    const QPoint slot = f.palette->SwatchRect(0).center();
    // With Ctrl, all six colours land, starting at the one under the pointer and wrapping around:
    // 3,4,5,6,1,2.
    f.DragFromOther([&](QMimeData* mime) { TFixture::Drop(f.palette, slot, mime, Qt::ControlModifier); });
    QCOMPARE(f.Colors(), (TColors{3, 4, 5, 6, 1, 2}));
    f.DragFromOther([&](QMimeData* mime) {
        TFixture::Drop(f.palette, f.palette->SwatchRect(0).center(), mime,
            Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    });
    QCOMPARE(f.Colors(), (TColors{3, 2, 1, 6, 5, 4}));
    // Without modifiers, only the colour under the pointer (3) replaces swatch 2, which is index
    // 1.
    f.DragFromOther([&](QMimeData* mime) { TFixture::Drop(f.palette, f.palette->SwatchRect(2).center(), mime); });
    QCOMPARE(f.Colors(), (TColors{3, 3, 1, 6, 5, 4}));

    TFixture g;
    g.Fill(TColors(15, D));
    int changes = 0;
    const int before = g.doc.History.Count();
    g.DragFromOther([&](QMimeData* mime) {
        // Dropping on swatch 14 of 15 places only two of the six colours, 3 and 4 at indexes 13
        // and 14, and the palette keeps 15 swatches.
        TFixture::Drop(g.palette, g.palette->SwatchRect(14).center(), mime, Qt::ControlModifier);
    });
    TColors expected(15, D);
    expected[13] = 3;
    expected[14] = 4;
    QCOMPARE(g.Colors(), expected);
    changes = g.doc.History.Count() - before;
    // The whole multi-colour drop is recorded as one history step.
    QCOMPARE(changes, 1);
}

void TestColorDragObj::dragStartsAfterDetection()
{
    TFixture f;
    f.Fill({A, B});
    // SwatchRect(2) of {A, B} is B's swatch.
    const QPoint press = f.palette->SwatchRect(2).center();
    QTest::mousePress(f.palette, Qt::LeftButton, {}, press);
    QTest::qSleep(25);
    // A 1-pixel move stays inside the drag start rectangle, so no drag starts yet.
    QTest::mouseMove(f.palette, press + QPoint(1, 0));  // inside the drag rectangle
    QCOMPARE(f.drags, 0);
    // The event is built by hand so that its buttons carry LeftButton while the pointer is 40
    // pixels from the press, beyond the drag start distance.
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(40, 0)), f.palette->mapToGlobal(QPointF(press + QPoint(40, 0))),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.palette, &move);
    QCOMPARE(f.drags, 1);
    // Once the drag has started, the strip no longer counts the button as pressed.
    QVERIFY(!f.palette->MousePressed());

    // A press on nothing drags nothing.
    TFixture g;
    // g's palette is empty, so a press at x = 500 of the 566-pixel strip hits no swatch.
    QTest::mousePress(g.palette, Qt::LeftButton, {}, QPoint(500, 15));
    QTest::qSleep(25);
    QMouseEvent far(QEvent::MouseMove, QPointF(540, 15), g.palette->mapToGlobal(QPointF(540, 15)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.palette, &far);
    QCOMPARE(g.drags, 0);
}

void TestColorDragObj::paletteDragNeedsPressOnSwatch_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("drags");
    QTest::newRow("on swatch 1") << "swatch" << 1;
    // The strip keeps swatch 2 selected after these presses; it must not be dragged away.
    QTest::newRow("on the empty slot") << "slot" << 0;
    QTest::newRow("on a gap") << "gap" << 0;
}

void TestColorDragObj::paletteDragNeedsPressOnSwatch()
{
    QFETCH(QString, where);
    TFixture f;
    f.Fill({A, B});
    // Swatch 2 is selected before the press, so a drag that took the selection would bin B instead
    // of the pressed swatch.
    f.palette->SetSelectedSwatch(2);
    const QPoint press = where == QLatin1String("swatch") ? f.palette->SwatchRect(1).center()
        : where == QLatin1String("slot")                  ? f.palette->SwatchRect(0).center()
                                                          : f.palette->SpaceRect(2).center();
    int binned = 0;
    // A drag drops its colour straight into the bin, so the palette afterwards shows which swatch
    // was dragged.
    f.during = [&](QMimeData* mime) {
        TFixture::Drop(f.bin, QPoint(5, 5), mime);
        ++binned;
    };
    QTest::mousePress(f.palette, Qt::LeftButton, {}, press);
    QTest::qSleep(25);
    const QPoint far = press + QPoint(0, 40);
    QMouseEvent move(QEvent::MouseMove, QPointF(far), f.palette->mapToGlobal(QPointF(far)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.palette, &move);
    QTEST(f.drags, "drags");
    // Pressing swatch 1 drags A, leaving {B}; presses on the empty slot or a gap start no drag and
    // leave both colours.
    QCOMPARE(f.Colors(), binned ? TColors{B} : (TColors{A, B}));
}

void TestColorDragObj::cursorFollowsCtrlAndColourCount_data()
{
    // The drop action picks the cursor: copy shows the multiple-items cursor, move the arrow.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("fromPalette");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("action");
    QTest::newRow("six colours on the slot, Ctrl") << "palette" << false << true << int(Qt::CopyAction);
    QTest::newRow("six colours on the slot") << "palette" << false << false << int(Qt::MoveAction);
    QTest::newRow("six colours on the wheel, Ctrl") << "wheel" << false << true << int(Qt::CopyAction);
    QTest::newRow("six colours on the wheel") << "wheel" << false << false << int(Qt::MoveAction);
    QTest::newRow("one colour on the wheel, Ctrl") << "wheel" << true << true << int(Qt::MoveAction);
    QTest::newRow("one colour on the bin, Ctrl") << "bin" << true << true << int(Qt::MoveAction);
}

void TestColorDragObj::cursorFollowsCtrlAndColourCount()
{
    QFETCH(QString, target);
    QFETCH(bool, fromPalette);
    QFETCH(bool, ctrl);
    TFixture f;
    f.Fill({A, B});
    QWidget* w = target == QLatin1String("palette") ? f.palette : target == QLatin1String("wheel") ? f.wheel : f.bin;
    // Only the palette needs a swatch position; the wheel and the bin take any point inside them.
    const QPoint pt = w == f.palette ? f.palette->SwatchRect(0).center() : QPoint(5, 5);
    Qt::DropAction action = Qt::IgnoreAction;
    bool accepted = false;
    auto during = [&](QMimeData* mime) {
        accepted = TFixture::Move(w, pt, mime, ctrl ? Qt::ControlModifier : Qt::NoModifier, &action);
    };
    if (fromPalette)
        f.DragSwatch(1, during);
    else
        f.DragFromOther(during);
    // Every row's target accepts the move, so only the chosen action differs between rows.
    QVERIFY(accepted);
    QTEST(int(action), "action");
}

void TestColorDragObj::dragImage()
{
    TColorDragCtrlObject drag;
    drag.Color = RGB(0, 128, 128);
    const QImage img = drag.DragImage().toImage();
    // The drag image is 22 by 22 pixels, with black corner pixels and the drag colour at the
    // centre.
    QCOMPARE(img.size(), QSize(22, 22));
    QCOMPARE(img.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(img.pixelColor(21, 21), QColor(Qt::black));
    QCOMPARE(img.pixelColor(11, 11), QColor(0, 128, 128));
}

TINTORA_TEST_MAIN(TestColorDragObj)
#include "tst_ColorDragObj.moc"
