/*
 * Draws the eyedropper's preview box into an image: a bevelled swatch of the current colour, an
 * enlarged grid of the pixels around the cursor with a frame marking the sampled square, four
 * pointer triangles, and three text lines. The layout comes from the TPreviewGeometry constants.
 * The helper functions that compute sizes and rectangles are also used by the picker and settings
 * windows to size the box and to test its parts.
 */
#include "PickerPreview.h"

#include "DesktopGrab.h"
#include "HSLUtils.h"
#include "ViewPaint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

using G = TPreviewGeometry;

namespace {

// The status texts of the status modes 0..3.
constexpr const char* StatusTemplates[] = {
    " Hex: #%1%2%3",
    " R:%1  G:%2  B:%3",
    " H:%1  S:%2  B:%3",
    " C:%1  M:%2  Y:%3  K:%4",
};

struct TSamplePrefix {
    int width;
    const char* text; // UTF-8
};
constexpr TSamplePrefix SamplePrefixes[] = {{1, "Point, "}, {3, "3\u00D73, "}, {5, "5\u00D75, "}};

// Two uppercase hex digits: 10 gives "0A".
QString Hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

int TextHeight(const QFont& font) { return QFontMetrics(font).height(); }

// A rectangle outline drawn with a pen `width` pixels wide centred on the outline pixels
// of `r` (exclusive right and bottom), square corners.
void StrokeFrame(QPainter& p, const QRect& r, int width, const QColor& colour)
{
    // Example: width 4 on an outline whose left column is 10 and width 20 fills columns 8 to 11 on
    // the left and 27 to 30 on the right.
    const int lo = width / 2;          // pixels outside the outline pixel
    const int l = r.left() - lo, t = r.top() - lo;
    const int rr = r.left() + r.width() - 1 + (width - lo); // exclusive
    const int bb = r.top() + r.height() - 1 + (width - lo);
    p.fillRect(RectLTRB(l, t, rr, t + width), colour);
    p.fillRect(RectLTRB(l, bb - width, rr, bb), colour);
    p.fillRect(RectLTRB(l, t, l + width, bb), colour);
    p.fillRect(RectLTRB(rr - width, t, rr, bb), colour);
}

void FillTriangle(QPainter& p, QPoint a, QPoint b, QPoint apex)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({a, b, apex}));
}

} // namespace

QSize PreviewBoxSize(const QFont& font)
{
    // The width is fixed; the height adds TextLines lines of the font's height below the grid and
    // margins.
    return {G::BoxWidth, G::GridExtent + 2 * G::Margin + G::TextLines * TextHeight(font)};
}

QRect PreviewColorArea()
{
    return RectLTRB(G::GridExtent + 2 * G::Margin, G::Margin, G::BoxWidth - G::Margin, G::GridExtent + G::Margin);
}

QRect PreviewSampleFrame(int w)
{
    // The frame runs from the left edge of cell -w/2 to the right outline of cell w/2. With w = 1
    // it frames the centre cell alone.
    const int from = (G::Radius - w / 2) * G::CellSize + G::Margin;
    const int to = G::Margin + G::CellSize * (w / 2 + G::Radius + 1) + 1;
    return RectLTRB(from, from, to, to);
}

QRect PreviewCell(int dx, int dy)
{
    // Each cell is CellSize + 1 pixels wide, so neighbouring cells share their one-pixel outline.
    return QRect((dx + G::Radius) * G::CellSize + G::Margin, (dy + G::Radius) * G::CellSize + G::Margin,
        G::CellSize + 1, G::CellSize + 1);
}

QString SampleWidthPrefix(int sampleWidth)
{
    for (const TSamplePrefix& s : SamplePrefixes)
        if (s.width == sampleWidth)
            return QString::fromUtf8(s.text);
    return {};
}

QString EyeDropStatusText(TColor c, int mode)
{
    // An out-of-range mode uses the hex template, and the switch's default then fills it as hex.
    const QString t = QLatin1String(StatusTemplates[mode >= 0 && mode <= 3 ? mode : 0]);
    switch (mode) {
    case 1:
        return t.arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c));
    case 2: {
        const THSB hsb = ColorToHSB(c);
        // The hue is rounded as it is, while saturation and brightness are scaled to percent
        // before rounding.
        return t.arg(Nearest(hsb.H)).arg(Nearest(hsb.S * 100)).arg(Nearest(hsb.B * 100));
    }
    case 3: {
        const TCMYK k = ColorToCMYK(c);
        return t.arg(k.C).arg(k.M).arg(k.Y).arg(k.K);
    }
    default:
        return t.arg(Hex2(GetRValue(c)), Hex2(GetGValue(c)), Hex2(GetBValue(c)));
    }
}

QString PreviewPositionLine(QPoint windowPos)
{
    return QStringLiteral("Pos: X = %1   Y = %2").arg(windowPos.x()).arg(windowPos.y());
}

QString PreviewStatusLine(TColor c, int sampleWidth, int statusMode)
{
    return SampleWidthPrefix(sampleWidth) + EyeDropStatusText(c, statusMode);
}

void DrawPickerPreview(QImage& image, const TPreviewInput& in, qreal pixelRatio)
{
    const QSize box = PreviewBoxSize(in.Font);
    const QSize device(qRound(box.width() * pixelRatio), qRound(box.height() * pixelRatio));
    // The existing image is reused when its size and format already match.
    if (image.size() != device || image.format() != QImage::Format_RGB32)
        image = QImage(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // From here on, the device pixel ratio makes the painter work in logical box coordinates.
    p.fillRect(QRect(QPoint(0, 0), box), in.ButtonFace);

    // The colour area: a sunken bevel around the current colour.
    QRect area = PreviewColorArea();
    DrawBevel(p, area, clBlack, clWhite, 1);
    p.fillRect(area, ToQColor(in.Current));

    // The enlarged neighbourhood: black outlines, the screen colour inside, black off the
    // desktop.
    for (int dy = -G::Radius; dy <= G::Radius; ++dy) {
        for (int dx = -G::Radius; dx <= G::Radius; ++dx) {
            const QRect cell = PreviewCell(dx, dy);
            p.fillRect(cell, Qt::black);
            // Without a grab, every cell stays solid black.
            const std::optional<TColor> c = in.Grab ? in.Grab->PixelAt(in.Cursor, dx, dy) : std::nullopt;
            if (c)
                p.fillRect(cell.adjusted(1, 1, -1, -1), ToQColor(*c));
        }
    }

    const QRect frame = PreviewSampleFrame(in.SampleWidth);
    // The white frame is 4 pixels wide and the black one 2, so one white pixel shows on each side
    // of the black line.
    StrokeFrame(p, frame, 4, Qt::white);
    StrokeFrame(p, frame, 2, Qt::black);

    // Triangles pointing at the centre cell.
    const int lo = G::Margin + G::Radius * G::CellSize;       // 62
    const int hi = lo + G::CellSize;                          // 72
    const int mid = lo + G::CellSize / 2;                     // 67
    const int outer = 4, inner = 10;
    const int far = 2 * G::Margin + G::GridExtent - outer;    // 130
    const int farInner = 2 * G::Margin + G::GridExtent - inner; // 124
    FillTriangle(p, {lo, outer}, {hi, outer}, {mid, inner});
    FillTriangle(p, {lo, far}, {hi, far}, {mid, farInner});
    FillTriangle(p, {outer, lo}, {outer, hi}, {inner, mid});
    FillTriangle(p, {far, lo}, {far, hi}, {farInner, mid});

    // The three text lines on the button face.
    const int h = TextHeight(in.Font);
    // Lines are LineSpacing times the font height apart, rounded.
    const int step = Nearest(G::LineSpacing * h);
    // The opaque mode fills the background behind the text with the button face.
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(in.ButtonFace);
    p.setPen(Qt::black);
    auto line = [&](int y, const QString& text, bool bold) {
        QFont f = in.Font;
        f.setBold(bold);
        p.setFont(f);
        const QFontMetrics fm(f);
        // The y value is the top of the line; adding the ascent gives the baseline.
        p.drawText(G::TextLeft, y + fm.ascent(), text);
    };
    line(G::TextTop, PreviewPositionLine(in.WindowPos), false);
    line(G::TextTop + step, PreviewStatusLine(in.Current, in.SampleWidth, in.StatusMode), false);
    line(G::TextTop + 2 * step, QString::fromLatin1(PreviewHintLine), true);

    // A double-edged border: raised, sunken, raised.
    QRect r(QPoint(0, 0), box);
    DrawBevel(p, r, clWhite, clBlack, 1);
    DrawBevel(p, r, clBlack, clWhite, 1);
    DrawBevel(p, r, clWhite, clBlack, 1);
}

int PreviewLeftAfterEnter(const QRect& monitor, int boxWidth, int currentLeft)
{
    // The box toggles between the monitor's edges. With a monitor at left 0, width 1920 and a box
    // 200 wide, a box at 0 moves to 1720, and from anywhere else it moves back to 0.
    if (currentLeft == monitor.left())
        return monitor.left() + monitor.width() - boxWidth;
    return monitor.left();
}
