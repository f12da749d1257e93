/*
 * Rounds each channel to the nearest multiple of the step, with halves going to the even multiple
 * through Nearest; with step 51, channel 25 gives 0 and channel 26 gives 51.
 */
#include "WebColors.h"

namespace {
TColor Snap(TColor c, int step)
{
    auto snap = [step](int v) { return Nearest(static_cast<double>(v) / step) * step; };
    return RGB(snap(GetRValue(c)), snap(GetGValue(c)), snap(GetBValue(c)));
}
} // namespace

TColor WebSafeColor(TColor c) { return Snap(c, 51); }
TColor WebSmartColor(TColor c) { return Snap(c, 17); }
