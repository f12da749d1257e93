/*
 * Routes a slider position to the matching colour wheel setter.
 */
#include "SelectorModels.h"

#include "ColorWheel.h"

void ApplySelectorPosition(TColorWheel& wheel, TGradientType type, int position)
{
    switch (type) {
    case gtRGB_R: wheel.SetRed(position); break;
    case gtRGB_G: wheel.SetGreen(position); break;
    case gtRGB_B: wheel.SetBlue(position); break;
    case gtHSB_H: wheel.SetHue(position); break;
    // Saturation and brightness positions count in hundredths: 50 sets 0.5.
    case gtHSB_S: wheel.SetSaturation(position / 100.0); break;
    case gtHSB_B: wheel.SetBrightness(position / 100.0); break;
    }
}
