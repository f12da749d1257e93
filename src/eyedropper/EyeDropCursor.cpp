#include "EyeDropCursor.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>

QImage EyeDropCursorImage()
{
    QImage image(EyeDropCursorSize, EyeDropCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The glass tube, from the tip at the lower left up to the bulb: white with a black edge.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{EyeDropHotSpotX, EyeDropHotSpotY}, {3, 25}, {17, 11}, {21, 15}, {7, 29}}));
    // The collar and the rubber bulb, solid black.
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({{15, 10}, {18, 7}, {25, 14}, {22, 17}}));
    p.drawEllipse(QRect(20, 2, 10, 10));
    p.drawPolygon(QPolygon({{19, 9}, {23, 5}, {27, 9}, {23, 13}}));
    // A white glint on the bulb, so the shape reads on dark screens too.
    p.setPen(Qt::white);
    p.drawLine(24, 5, 27, 5);
    return image;
}

QCursor EyeDropCursor()
{
    const QImage image = EyeDropCursorImage();
    QImage bits(image.size(), QImage::Format_Mono);
    QImage mask(image.size(), QImage::Format_Mono);
    bits.fill(0);
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) == 0)
                continue;
            mask.setPixel(x, y, 1);
            if (qGray(px) < 128)
                bits.setPixel(x, y, 1);
        }
    }
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), EyeDropHotSpotX, EyeDropHotSpotY);
}
