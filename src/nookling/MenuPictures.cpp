#include "MenuPictures.h"

#include "ViewPaint.h"

#include <QPainter>

QImage ColorValuePicture(TColor c, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(ToQColor(c));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, side - 1, side - 1);
    return image;
}

QImage SwatchPicture(TColor c, int side)
{
    QImage image = ColorValuePicture(c, side);
    const int bandTop = side * 2 / 3;
    QPainter p(&image);
    p.fillRect(0, bandTop, side, side - bandTop, Qt::black);
    p.end();
    const int y = side * 5 / 6;
    // Dotted: every other pixel, from 2 in from the left to 2 in from the right.
    for (int x = 2; x < side - 2; x += 2)
        image.setPixel(x, y, qRgb(192, 192, 192));
    return image;
}
