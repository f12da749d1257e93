/*
 * Turns a formula's lock bits into which selectors and wheel stay enabled; harmonies get the
 * all-free default.
 */
#include "FormulaLocks.h"

TControlLocks ControlLocksFor(bool harmonies, int lockBits, TColorModel model)
{
    TControlLocks l;
    if (harmonies)
        return l;
    static constexpr int HSBBits[3] = {lbHue, lbSat, lbBrt};
    static constexpr int RGBBits[3] = {lbRed, lbGreen, lbBlue};
    const int* bits = model == cmHSB ? HSBBits : RGBBits;
    // Example: HSB with lockBits 3 (lbHue|lbSat) disables the first two selectors and the wheel
    // and sets WheelFixesSat.
    for (int i = 0; i < 3; ++i)
        l.SelectorEnabled[i] = (lockBits & bits[i]) == 0;
    l.WheelEnabled = (lockBits & lbHue) == 0;
    l.WheelFixesSat = (lockBits & lbSat) != 0;
    l.WheelFixesBrt = (lockBits & lbBrt) != 0;
    return l;
}
