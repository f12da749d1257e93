#pragma once
// Swatch shapes: rectangles or polygons with a hit-test region, a colour and an index.

#include "ColorTypes.h"

#include <QPolygon>
#include <QRect>
#include <QRegion>

#include <memory>
#include <vector>

class TPolygon {
public:
    static constexpr int KindRectangle = 0;
    static constexpr int KindPolygon = 1;

    TPolygon(int pointCount, int kind);

    int Kind() const { return FKind; }
    // Rectangle kind: exclusive right and bottom edges.
    void SetRect(int left, int top, int right, int bottom);
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    // Polygon kind: the fixed number of corners given at creation.
    int PointCount() const { return static_cast<int>(FPoints.size()); }
    const QPolygon& Points() const { return FPoints; }
    // Takes the first PointCount() corners of `points`.
    void SetPoints(const QPolygon& points);
    // All corners on a circle: corner k at `startAngle` + k * 360 / PointCount degrees
    // (screen angles, y down) and `radius` from `centre`, each offset rounded.
    void SetRegular(QPoint centre, double startAngle, double radius);

    // Built from the rectangle or the corners (winding rule) when they change.
    const QRegion& Region() const { return FRegion; }
    bool Contains(int X, int Y) const { return FRegion.contains(QPoint(X, Y)); }

    TColor Color = 0;
    bool Visible = true;
    int Index = 0;

private:
    void BuildRegion();

    int FKind;
    QPolygon FPoints;
    int FLeft = 0, FTop = 0, FRight = 0, FBottom = 0;
    QRegion FRegion;
};

class TPolygonList {
public:
    TPolygon* Add(int pointCount, int kind);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TPolygon* Items(int index) const { return FItems[index].get(); }

private:
    std::vector<std::unique_ptr<TPolygon>> FItems;
};
