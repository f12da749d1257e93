#pragma once
// Which base-colour controls a colour formula leaves free: its lock bits applied to the
// three selectors and the wheel.

#include "ColorTypes.h"

// Lock bit values of a formula.
enum TLockBit { lbHue = 1, lbSat = 2, lbBrt = 4, lbRed = 8, lbGreen = 16, lbBlue = 32 };

struct TControlLocks {
    bool SelectorEnabled[3] = {true, true, true};
    bool WheelEnabled = true;
    bool WheelFixesSat = false; // the wheel shows full saturation
    bool WheelFixesBrt = false; // the wheel shows full brightness
};

// Harmonies leave everything free; otherwise the selectors follow the bits of the shown
// model and the wheel follows the hue, saturation and brightness bits.
TControlLocks ControlLocksFor(bool harmonies, int lockBits, TColorModel model);
