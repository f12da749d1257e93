// Sampling and averaging on a synthetic desktop, the key table, the status texts and the
// preview box drawn into an image.

#include "TestMain.h"

#include "DesktopGrab.h"
#include "EyeDropOptions.h"
#include "PickerPreview.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A monitor whose pixel at global (x, y) is RGB(x, y, tag).
TMonitorGrab Monitor(QRect geometry, int tag)
{
    QImage image(geometry.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(geometry.left() + x, geometry.top() + y, tag));
    return {geometry, image, 1};
}

// Two monitors of different heights: A 100 x 80 at the origin, B 60 x 40 to its right.
// The area x 100..159, y 40..79 lies on no monitor.
TDesktopGrab TwoMonitors()
{
    return TDesktopGrab({Monitor(QRect(0, 0, 100, 80), 7), Monitor(QRect(100, 0, 60, 40), 9)});
}

constexpr TColor Previous = RGB(1, 2, 3);

TColor Px(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

} // namespace

class TestEyeDropModel : public QObject {
    Q_OBJECT
private slots:
    void sampling_data();
    void sampling();
    void scaledMonitorReadsDevicePixels();
    void waylandGivesNoPixels();
    void keys_data();
    void keys();
    void settersRanges();
    void statusLine_data();
    void statusLine();
    void previewGrid();
    void previewSampleFrame_data();
    void previewSampleFrame();
    void previewColorAreaTrianglesAndBorder();
    void previewTextLines();
    void previewSharpAtRatio2();
    void boxJumps_data();
    void boxJumps();
};

void TestEyeDropModel::sampling_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("width");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("point") << QPoint(50, 50) << 1 << RGB(50, 50, 7);
    QTest::newRow("3x3 inside") << QPoint(50, 50) << 3 << RGB(50, 50, 7);
    // Only the 4 pixels on the desktop count: 0.5 truncates to 0, and blue stays 7 (had the
    // 5 missing pixels counted as black it would be 3).
    QTest::newRow("3x3 desktop corner") << QPoint(0, 0) << 3 << RGB(0, 0, 7);
    QTest::newRow("5x5 desktop corner") << QPoint(0, 0) << 5 << RGB(1, 1, 7);
    // Bottom right of A: the pixels to the right lie in the gap beside the shorter B.
    QTest::newRow("3x3 beside gap") << QPoint(99, 79) << 3 << RGB(98, 78, 7);
    // Across both monitors: 6 pixels of A, 2 of B, 1 in the gap.
    // R (98*3+99*3+100*2)/8 = 98, G (234+77)/8 = 38, B (7*6+9*2)/8 = 7.
    QTest::newRow("3x3 across monitors") << QPoint(99, 39) << 3 << RGB(98, 38, 7);
    QTest::newRow("5x5 reaching up from the gap") << QPoint(130, 41) << 5 << RGB(130, 39, 9);
    QTest::newRow("point off every monitor") << QPoint(130, 60) << 1 << Previous;
    QTest::newRow("5x5 off every monitor") << QPoint(130, 60) << 5 << Previous;
    QTest::newRow("point left of the desktop") << QPoint(-1, 10) << 1 << Previous;
    QTest::newRow("point below the desktop") << QPoint(10, 80) << 1 << Previous;
}

void TestEyeDropModel::sampling()
{
    QFETCH(QPoint, point);
    QFETCH(int, width);
    QFETCH(TColor, expected);
    QCOMPARE(TwoMonitors().Sample(point, width, Previous), expected);
}

void TestEyeDropModel::scaledMonitorReadsDevicePixels()
{
    // A at ratio 2: 50 x 40 logical, 100 x 80 device pixels, pixel (x, y) = RGB(x, y, 0).
    QImage dense(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            dense.setPixel(x, y, qRgb(x, y, 0));
    const TDesktopGrab grab({TMonitorGrab{QRect(0, 0, 50, 40), dense, 2}, Monitor(QRect(50, 0, 30, 40), 9)});
    QCOMPARE(grab.PixelAt(QPoint(10, 10)), std::optional<TColor>(RGB(20, 20, 0)));
    // Neighbours are device pixels, not logical ones.
    QCOMPARE(grab.PixelAt(QPoint(10, 10), 1, 0), std::optional<TColor>(RGB(21, 20, 0)));
    QCOMPARE(grab.PixelAt(QPoint(10, 10), -5, -5), std::optional<TColor>(RGB(15, 15, 0)));
    // Past the dense monitor's right edge the neighbourhood continues on B.
    QCOMPARE(grab.PixelAt(QPoint(49, 5), 2, 0), std::optional<TColor>(RGB(50, 5, 9)));
    QCOMPARE(grab.PixelAt(QPoint(5, 0), 0, -1), std::nullopt);
    QCOMPARE(grab.Desktop(), QRect(0, 0, 80, 40));
}

void TestEyeDropModel::waylandGivesNoPixels()
{
    QVERIFY(!PlatformGivesScreenPixels(QStringLiteral("wayland")));
    QVERIFY(!PlatformGivesScreenPixels(QStringLiteral("wayland-egl")));
    QVERIFY(PlatformGivesScreenPixels(QStringLiteral("xcb")));
    QVERIFY(PlatformGivesScreenPixels(QStringLiteral("windows")));
}

void TestEyeDropModel::keys_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedMode");
    QTest::newRow("+ twice from 3") << 3 << "++" << 5 << 0;
    QTest::newRow("+ from 1") << 1 << "+" << 3 << 0;
    QTest::newRow("- three times from 5") << 5 << "---" << 1 << 0;
    QTest::newRow("digits set widths") << 1 << "3" << 5 << 0;
    QTest::newRow("2 gives 3") << 5 << "2" << 3 << 0;
    QTest::newRow("1 gives 1") << 5 << "1" << 1 << 0;
    QTest::newRow("5 RGB") << 1 << "5" << 1 << 1;
    QTest::newRow("6 HSB") << 1 << "6" << 1 << 2;
    QTest::newRow("7 CMYK then 4 hex") << 1 << "74" << 1 << 0;
    QTest::newRow("other keys change nothing") << 3 << "890a=" << 3 << 0;
}

void TestEyeDropModel::keys()
{
    QFETCH(int, width);
    QFETCH(QString, keys);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedMode);
    TEyeDropState s;
    s.SampleWidth = width;
    s.Zoom = 4;
    for (QChar k : keys)
        ApplyEyeDropKey(QString(k), s);
    QCOMPARE(s.SampleWidth, expectedWidth);
    QCOMPARE(s.StatusMode, expectedMode);
    QCOMPARE(s.Zoom, 4);
    TEyeDropState untouched;
    QVERIFY(!ApplyEyeDropKey(QStringLiteral("9"), untouched));
    QVERIFY(!ApplyEyeDropKey(QString(), untouched));
    QVERIFY(ApplyEyeDropKey(QStringLiteral("+"), untouched));
}

void TestEyeDropModel::settersRanges()
{
    for (int w : {1, 3, 5})
        QVERIFY(IsEyeDropSampleWidth(w));
    for (int w : {0, 2, 4, 6, -1})
        QVERIFY(!IsEyeDropSampleWidth(w));
    QVERIFY(IsEyeDropZoom(1) && IsEyeDropZoom(6));
    QVERIFY(!IsEyeDropZoom(0) && !IsEyeDropZoom(7));
    QVERIFY(IsEyeDropStatusMode(0) && IsEyeDropStatusMode(3));
    QVERIFY(!IsEyeDropStatusMode(-1) && !IsEyeDropStatusMode(4));
}

void TestEyeDropModel::statusLine_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    const TColor orange = RGB(255, 153, 0);
    QTest::newRow("orange hex point") << orange << 1 << 0 << "Point,  Hex: #FF9900";
    QTest::newRow("3x3 prefix") << orange << 3 << 0 << QString::fromUtf8("3\u00D73,  Hex: #FF9900");
    QTest::newRow("5x5 RGB") << orange << 5 << 1 << QString::fromUtf8("5\u00D75,  R:255  G:153  B:0");
    QTest::newRow("HSB") << orange << 1 << 2 << "Point,  H:36  S:100  B:100";
    QTest::newRow("grey has hue 0") << RGB(128, 128, 128) << 1 << 2 << "Point,  H:0  S:0  B:50";
    QTest::newRow("CMYK") << orange << 1 << 3 << "Point,  C:0  M:40  Y:100  K:0";
    QTest::newRow("lower hex digits padded") << RGB(10, 0, 171) << 1 << 0 << "Point,  Hex: #0A00AB";
}

void TestEyeDropModel::statusLine()
{
    QFETCH(TColor, color);
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QCOMPARE(PreviewStatusLine(color, width, mode), expected);
}

namespace {

const QColor Face(212, 208, 200);

QImage DrawPreview(const TDesktopGrab& grab, QPoint cursor, int width, TColor current = RGB(10, 20, 30))
{
    TPreviewInput in;
    in.Grab = &grab;
    in.Cursor = cursor;
    in.WindowPos = cursor;
    in.Current = current;
    in.SampleWidth = width;
    in.ButtonFace = Face;
    QImage image;
    DrawPickerPreview(image, in);
    return image;
}

} // namespace

void TestEyeDropModel::previewGrid()
{
    const TDesktopGrab grab = TwoMonitors();
    // The cursor two pixels from the desktop's top-left corner: the first three rows and
    // columns of cells lie off the desktop.
    const QImage image = DrawPreview(grab, QPoint(2, 2), 1);
    QCOMPARE(image.size(), PreviewBoxSize(QFont()));
    QCOMPARE(image.width(), 184);
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)
                continue; // under the sample frame
            const int left = (dx + 5) * 10 + 12, top = (dy + 5) * 10 + 12;
            const bool onDesktop = 2 + dx >= 0 && 2 + dy >= 0;
            const TColor inside = onDesktop ? RGB(2 + dx, 2 + dy, 7) : clBlack;
            QCOMPARE(Px(image, left + 5, top + 5), inside);
            QCOMPARE(Px(image, left + 1, top + 1), inside);
            QCOMPARE(Px(image, left + 9, top + 9), inside);
            // The outline: 1 pixel of black between the 9 x 9 squares.
            QCOMPARE(Px(image, left, top + 5), clBlack);
            QCOMPARE(Px(image, left + 10, top + 5), clBlack);
            QCOMPARE(Px(image, left + 5, top), clBlack);
        }
    }
    QCOMPARE(Px(image, 11, 50), TColor(RGB(212, 208, 200)));
    QCOMPARE(Px(image, 123, 50), TColor(RGB(212, 208, 200)));
    QCOMPARE(PreviewCell(-5, -5), QRect(12, 12, 11, 11));
    QCOMPARE(PreviewCell(5, 5), QRect(112, 112, 11, 11));
}

void TestEyeDropModel::previewSampleFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // exclusive
    QTest::newRow("point") << 1 << 62 << 73;
    QTest::newRow("3x3") << 3 << 52 << 83;
    QTest::newRow("5x5") << 5 << 42 << 93;
}

void TestEyeDropModel::previewSampleFrame()
{
    QFETCH(int, width);
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(PreviewSampleFrame(width), QRect(QPoint(from, from), QPoint(to - 1, to - 1)));
    const QImage image = DrawPreview(TwoMonitors(), QPoint(50, 50), width);
    const int last = to - 1; // the frame's right and bottom outline pixels
    // The 2-pixel black pen over the 4-pixel white one, both centred on the outline: black
    // on the outline and just outside it, white one pixel further out and one inside.
    for (int along : {from + 5, (from + last) / 2, last - 5}) {
        QCOMPARE(Px(image, from, along), clBlack);
        QCOMPARE(Px(image, from - 1, along), clBlack);
        QCOMPARE(Px(image, from - 2, along), clWhite);
        QCOMPARE(Px(image, from + 1, along), clWhite);
        QCOMPARE(Px(image, last, along), clBlack);
        QCOMPARE(Px(image, last - 1, along), clBlack);
        QCOMPARE(Px(image, last + 1, along), clWhite);
        QCOMPARE(Px(image, last - 2, along), clWhite);
        QCOMPARE(Px(image, along, from), clBlack);
        QCOMPARE(Px(image, along, from - 2), clWhite);
        QCOMPARE(Px(image, along, last), clBlack);
        QCOMPARE(Px(image, along, last + 1), clWhite);
    }
    // The centre cell keeps the colour under the cursor inside the frame.
    QCOMPARE(Px(image, 67, 67), RGB(50, 50, 7));
}

void TestEyeDropModel::previewColorAreaTrianglesAndBorder()
{
    const TColor current = RGB(200, 100, 50);
    const QImage image = DrawPreview(TwoMonitors(), QPoint(50, 50), 1, current);
    const TColor face = RGB(212, 208, 200);
    // Colour area x 134..171, y 12..121, sunken: black top and left, white right and bottom.
    QCOMPARE(PreviewColorArea(), QRect(QPoint(134, 12), QPoint(171, 121)));
    const struct {
        int x, y;
        TColor expected;
    } area[] = {
        {134, 60, clBlack}, {150, 12, clBlack}, {171, 60, clWhite}, {150, 121, clWhite},
        {135, 13, current}, {170, 120, current}, {133, 60, face}, {172, 60, face},
    };
    for (const auto& a : area)
        QCOMPARE(Px(image, a.x, a.y), a.expected);
    // The triangles point at the centre cell: above, below, left and right of the grid.
    struct {
        QPoint inside, apexBeyond, baseBeyond;
    } triangles[] = {
        {{67, 6}, {67, 12 - 1}, {67, 3}},
        {{67, 128}, {67, 123}, {67, 131}},
        {{6, 67}, {11, 67}, {3, 67}},
        {{128, 67}, {123, 67}, {131, 67}},
    };
    for (const auto& t : triangles) {
        QCOMPARE(Px(image, t.inside.x(), t.inside.y()), clBlack);
        QCOMPARE(Px(image, t.apexBeyond.x(), t.apexBeyond.y()), face);
        QCOMPARE(Px(image, t.baseBeyond.x(), t.baseBeyond.y()), face);
    }
    QCOMPARE(Px(image, 58, 6), face);  // beside the upper triangle's base
    QCOMPARE(Px(image, 6, 58), face);
    // The border: raised, sunken, raised.
    const int r = image.width() - 1, b = image.height() - 1;
    for (int ring = 0; ring < 3; ++ring) {
        const TColor topLeft = ring == 1 ? clBlack : clWhite;
        const TColor bottomRight = ring == 1 ? clWhite : clBlack;
        QCOMPARE(Px(image, ring, 40), topLeft);
        QCOMPARE(Px(image, 40, ring), topLeft);
        QCOMPARE(Px(image, r - ring, 40), bottomRight);
        QCOMPARE(Px(image, 40, b - ring), bottomRight);
    }
    QCOMPARE(Px(image, 3, 40), face);
    QCOMPARE(Px(image, r - 3, 40), face);
}

namespace {

// The rows and the leftmost column holding dark (text) pixels in x 3..W-4, y y0..y1-1.
struct TInk {
    int top = -1, bottom = -1, left = -1;
};
TInk InkIn(const QImage& image, int y0, int y1)
{
    TInk ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (qGray(image.pixel(x, y)) > 100)
                continue;
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
            if (ink.left < 0 || x < ink.left)
                ink.left = x;
        }
    }
    return ink;
}

} // namespace

void TestEyeDropModel::previewTextLines()
{
    const QFont font;
    const int h = QFontMetrics(font).height();
    const int step = qRound(1.1 * h);
    const QImage image = DrawPreview(TwoMonitors(), QPoint(50, 50), 3);
    QCOMPARE(image.height(), 134 + 4 * QFontMetrics(font).height());
    // Nothing drawn between the grid's lower triangle and the first line.
    QCOMPARE(InkIn(image, 131, 138).top, -1);
    for (int line = 0; line < 3; ++line) {
        const int top = 138 + line * step;
        const TInk ink = InkIn(image, top, top + step);
        QVERIFY2(ink.top >= top && ink.bottom < top + h, qPrintable(QStringLiteral("line %1").arg(line + 1)));
        // Each line starts at x 16 (its first glyph has at most a pixel or two of bearing).
        QVERIFY2(ink.left >= 16 && ink.left <= 18, qPrintable(QStringLiteral("line %1 at %2").arg(line + 1).arg(ink.left)));
    }
    QCOMPARE(InkIn(image, 138 + 3 * step, image.height() - 3).top, -1);
    // Line 3 is bold: more ink than the same text in the normal weight.
    QFont bold = font;
    bold.setBold(true);
    QVERIFY(QFontMetrics(bold).horizontalAdvance(QLatin1String(PreviewHintLine))
        > QFontMetrics(font).horizontalAdvance(QLatin1String(PreviewHintLine)));
    QCOMPARE(PreviewPositionLine(QPoint(50, 7)), QStringLiteral("Pos: X = 50   Y = 7"));
}

void TestEyeDropModel::previewSharpAtRatio2()
{
    const TDesktopGrab grab = TwoMonitors();
    TPreviewInput in;
    in.Grab = &grab;
    in.Cursor = QPoint(50, 50);
    in.ButtonFace = Face;
    QImage image;
    DrawPickerPreview(image, in, 2);
    QCOMPARE(image.size(), PreviewBoxSize(QFont()) * 2);
    // A 1-pixel line becomes exactly 2 device pixels, with no blended edge.
    const int cellLine = 2 * PreviewCell(-4, 0).left();
    QCOMPARE(Px(image, cellLine - 1, 2 * 67 + 1), RGB(45, 50, 7));
    QCOMPARE(Px(image, cellLine, 2 * 67 + 1), clBlack);
    QCOMPARE(Px(image, cellLine + 1, 2 * 67 + 1), clBlack);
    QCOMPARE(Px(image, cellLine + 2, 2 * 67 + 1), RGB(46, 50, 7));
}

void TestEyeDropModel::boxJumps_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("expected");
    QTest::newRow("left edge to right edge") << QRect(0, 0, 1280, 800) << 0 << 1096;
    QTest::newRow("right edge back") << QRect(0, 0, 1280, 800) << 1096 << 0;
    QTest::newRow("monitor left of the primary") << QRect(-1024, 0, 1024, 768) << -1024 << -184;
    QTest::newRow("back on that monitor") << QRect(-1024, 0, 1024, 768) << -184 << -1024;
}

void TestEyeDropModel::boxJumps()
{
    QFETCH(QRect, monitor);
    QFETCH(int, left);
    QFETCH(int, expected);
    QCOMPARE(PreviewLeftAfterEnter(monitor, TPreviewGeometry::BoxWidth, left), expected);
}

TINTORA_TEST_MAIN(TestEyeDropModel)
#include "tst_EyeDropModel.moc"
