/*
 * Clamps the colour onto the artistic wheel, noting whether clipping exceeded tolerance, then
 * converts back with brightness compression off.
 */
#include "SchemeRecommendation.h"

TSchemeRecommendation RecommendBaseColor(const TColorTransfer& transfer, double H, double S, double B)
{
    TSchemeRecommendation r;
    r.H = H;
    r.S = S;
    r.B = B;
    r.Outside = transfer.StdToArt(r.H, r.S, r.B, false);
    transfer.ArtToStd(r.H, r.S, r.B, -1, -1);
    return r;
}
