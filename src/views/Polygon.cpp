/*
 * Keeps each swatch shape's hit region in step with its geometry: every setter stores the
 * rectangle or corners and then rebuilds the region.
 */
#include "Polygon.h"

#include "ViewPaint.h"

// Only the polygon kind gets corner storage; a rectangle reports a point count of zero.
TPolygon::TPolygon(int pointCount, int kind) : FKind(kind), FPoints(kind == KindPolygon ? pointCount : 0) {}

void TPolygon::SetRect(int left, int top, int right, int bottom)
{
    FLeft = left;
    FTop = top;
    FRight = right;
    FBottom = bottom;
    BuildRegion();
}

void TPolygon::SetPoints(const QPolygon& points)
{
    for (int k = 0; k < PointCount() && k < points.size(); ++k)
        FPoints[k] = points[k];
    BuildRegion();
}

void TPolygon::SetRegular(QPoint centre, double startAngle, double radius)
{
    const int n = PointCount();
    // With four corners and start angle 0, the corners land at 0, 90, 180 and 270 degrees.
    for (int k = 0; k < n; ++k)
        FPoints[k] = PolarPoint(centre, startAngle + k * 360.0 / n, radius);
    BuildRegion();
}

void TPolygon::BuildRegion()
{
    if (FKind == KindRectangle)
        FRegion = QRegion(RectLTRB(FLeft, FTop, FRight, FBottom));
    else
        FRegion = QRegion(FPoints, Qt::WindingFill);
}

TPolygon* TPolygonList::Add(int pointCount, int kind)
{
    FItems.push_back(std::make_unique<TPolygon>(pointCount, kind));
    return FItems.back().get();
}
