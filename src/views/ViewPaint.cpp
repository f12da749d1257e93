/*
 * Converts between TColor and Qt's colour forms and draws small fixed shapes: bevelled frames,
 * triangular markers and circles. DrawBevel both paints and narrows its rectangle, so frames drawn
 * one after another nest inside each other.
 */
#include "ViewPaint.h"

#include "SystemColors.h"

#include <QPainter>

#include <cmath>

QColor ToQColor(TColor c)
{
    // System colours such as clBtnFace are resolved to plain RGB before the channels are split.
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QRgb ToPixel(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor PixelColor(const QImage& image, int x, int y)
{
    const QRgb px = image.pixel(x, y);
    // The pixel's alpha is dropped.
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

void PrepareBuffer(QImage& image, QSize size)
{
    // When size and format already match, the old memory and pixels are kept, so callers must
    // repaint the whole buffer.
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
}

void DrawBevel(QPainter& p, QRect& r, TColor topLeft, TColor bottomRight, int thickness)
{
    const QColor a = ToQColor(topLeft);
    const QColor b = ToQColor(bottomRight);
    for (int i = 0; i < thickness && r.width() > 0 && r.height() > 0; ++i) {
        const int l = r.left(), t = r.top(), rt = r.right(), bm = r.bottom();
        // Example: a 4 x 3 rectangle gets top pixels at x 0..2 and a right column at x 3 covering
        // y 0..2.
        p.fillRect(QRect(l, t, r.width() - 1, 1), a);          // top, without the last pixel
        p.fillRect(QRect(l, t, 1, r.height() - 1), a);         // left, without the last pixel
        p.fillRect(QRect(rt, t, 1, r.height()), b);            // right
        p.fillRect(QRect(l, bm, r.width(), 1), b);             // bottom
        r.adjust(1, 1, -1, -1);
    }
}

void DrawDialogFrame(QPainter& p, QRect r)
{
    p.fillRect(r, ToQColor(clBtnFace));
    // r is a copy, and the first bevel shrinks it, so the second bevel lies one pixel inside the
    // first.
    DrawBevel(p, r, clBtnHighlight, cl3DDkShadow, 1);
    DrawBevel(p, r, cl3DLight, clBtnShadow, 1);
}

QPoint PolarPoint(QPoint from, double degrees, double distance)
{
    const double a = degrees * M_PI / 180.0;
    // y grows downwards, so 90 degrees points straight down and angles turn clockwise on screen.
    return from + QPoint(Nearest(std::cos(a) * distance), Nearest(std::sin(a) * distance));
}

QPolygon MarkerTriangle(QPoint tip, double degrees, int size)
{
    return QPolygon({tip, PolarPoint(tip, degrees + 30, size), PolarPoint(tip, degrees - 30, size)});
}

void DrawMarker(QPainter& p, const QPolygon& triangle, TColor fill, TColor outline)
{
    p.setPen(QPen(ToQColor(outline), 1));
    p.setBrush(ToQColor(fill));
    p.drawPolygon(triangle);
}

void DrawCircle(QPainter& p, QPoint centre, int radius)
{
    p.drawEllipse(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}
