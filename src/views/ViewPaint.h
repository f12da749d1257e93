#pragma once
// Drawing helpers shared by the colour views. All of them paint aliased, so every pixel
// is predictable; rectangles are given with exclusive right and bottom edges.

#include "ColorTypes.h"

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <functional>

class QPainter;

// Called when the mouse leaves a view; X and Y are the cursor's screen position.
template <class TSender>
using TMouseLeaveEvent = std::function<void(TSender* sender, int X, int Y)>;

// Fires a view's mouse-leave event, if assigned, with the cursor's screen position.
template <class TSender>
void FireMouseLeave(const TMouseLeaveEvent<TSender>& event, TSender* sender)
{
    if (event) {
        const QPoint pos = QCursor::pos();
        event(sender, pos.x(), pos.y());
    }
}

// A TColor (system colours resolved) as an opaque QColor / a 0xFFRRGGBB pixel.
QColor ToQColor(TColor c);
QRgb ToPixel(TColor c);
// The pixel of an RGB32 image as a TColor.
TColor PixelColor(const QImage& image, int x, int y);

// Makes `image` an RGB32 image of `size` (reusing its memory when the size is right).
void PrepareBuffer(QImage& image, QSize size);

// A QRect from exclusive edges.
inline QRect RectLTRB(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Draws `thickness` one-pixel frames inside `r`, top and left edges in `topLeft`, right
// and bottom edges in `bottomRight` (which also take the top-right and bottom-left
// corners); each frame moves one pixel inwards and `r` becomes the area inside.
void DrawBevel(QPainter& p, QRect& r, TColor topLeft, TColor bottomRight, int thickness);

// The face and the thin raised frame (two pixels) of a small borderless window.
void DrawDialogFrame(QPainter& p, QRect r);

// The point at `distance` from `from` in the screen direction `degrees` (y down), each
// offset rounded to the nearest integer.
QPoint PolarPoint(QPoint from, double degrees, double distance);

// A triangle with its tip at `tip` and its other corners `size` pixels away in the
// directions `degrees` + 30 and `degrees` - 30.
QPolygon MarkerTriangle(QPoint tip, double degrees, int size);
void DrawMarker(QPainter& p, const QPolygon& triangle, TColor fill, TColor outline);

// The outline of the circle of `radius` around `centre` (bounding box from centre - radius
// to centre + radius inclusive) with the painter's current pen and brush.
void DrawCircle(QPainter& p, QPoint centre, int radius);
