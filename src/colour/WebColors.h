#pragma once
// Snapping colours to the web grids.

#include "ColorTypes.h"

// Each channel to the nearest multiple of 51: the 216 web-safe colours.
TColor WebSafeColor(TColor c);
// Each channel to the nearest multiple of 17: the 4096 web-smart colours.
TColor WebSmartColor(TColor c);
