#pragma once
// What the three gradient sliders of a colour window show in each colour model: their
// gradient types, long hints and letter labels.

#include "ColorSelector.h"
#include "ColorTypes.h"

struct TModelSelectors {
    TGradientType types[3];
    const char* hints[3];
    const char* labels[3];
};

inline const TModelSelectors& ModelSelectors(TColorModel model)
{
    static const TModelSelectors HSB = {{gtHSB_H, gtHSB_S, gtHSB_B},
        {"|Adjust hue", "|Adjust saturation", "|Adjust brightness"}, {"H", "S", "B"}};
    static const TModelSelectors RGB = {{gtRGB_R, gtRGB_G, gtRGB_B},
        {"|Adjust red component", "|Adjust green component", "|Adjust blue component"}, {"R", "G", "B"}};
    return model == cmRGB ? RGB : HSB;
}

class TColorWheel;
// Moves the wheel as a slider of `type` at `position` asks: red, green or blue component
// 0..255, hue in degrees, saturation or brightness as position / 100.
void ApplySelectorPosition(TColorWheel& wheel, TGradientType type, int position);
