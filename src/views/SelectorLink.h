#pragma once
// A gradient selector steering a colour wheel: moving the selector's marker sets the
// wheel's component of the selector's type.

#include "ColorSelector.h"

class TColorWheel;

// Red, green or blue: the channel to `position` (0..255); hue: `position` degrees;
// saturation or brightness: `position` / 100.
void SetWheelComponent(TColorWheel& wheel, TGradientType type, int position);
