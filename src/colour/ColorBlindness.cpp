/*
 * Approximates how a colour looks under a vision type. It reads a precomputed table at the nearest
 * web-safe grid point and at a neighbouring grid point, then blends each channel by distance.
 */
#include "ColorBlindness.h"

namespace {

int GridPoint(int c) { return Nearest(c / 51.0) * 51; }
int Neighbour(int c, int cq) { return c < cq ? cq - 51 : (c > cq ? cq + 51 : c); }

TColor Cell(int r, int g, int b, TColorVisionType t)
{
    return ColorVisionTable[((r / 51) * 36 + (g / 51) * 6 + b / 51) * ColorVisionTypeCount + t];
}

// The weight is distance/51. For channel 60, the grid point is 51 and the neighbour 102, so the
// result lies 9/51 of the way from e1 toward e2.
int Channel(int c, int cq, int e1, int e2) { return Nearest(e1 - std::abs(c - cq) / 51.0 * (e1 - e2)); }

} // namespace

TColor SimulateColorVision(TColor c, TColorVisionType visionType)
{
    if (visionType == cvtNorm || static_cast<int>(visionType) < 0 || static_cast<int>(visionType) >= ColorVisionTypeCount)
        return c;
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    const int rq = GridPoint(r), gq = GridPoint(g), bq = GridPoint(b);
    const TColor e1 = Cell(rq, gq, bq, visionType);
    const TColor e2 = Cell(Neighbour(r, rq), Neighbour(g, gq), Neighbour(b, bq), visionType);
    return RGB(Channel(r, rq, GetRValue(e1), GetRValue(e2)), Channel(g, gq, GetGValue(e1), GetGValue(e2)),
               Channel(b, bq, GetBValue(e1), GetBValue(e2)));
}
