#pragma once
// Colours as seen with a colour-vision deficiency: a table of appearances on the
// 6 x 6 x 6 web-safe grid, interpolated between grid points.

#include "ColorTypes.h"

#include <array>

enum TColorVisionType {
    cvtNorm, // normal vision
    cvtProt, // protanopia (no red cones)
    cvtDeut, // deuteranopia (no green cones)
    cvtTrit, // tritanopia (no blue cones)
    cvtProA, // protanomaly
    cvtDeuA, // deuteranomaly
    cvtTriA, // tritanomaly
    cvtMono, // monochromacy
    cvtPMon  // partial monochromacy
};
constexpr int ColorVisionTypeCount = 9;
constexpr int ColorVisionTableSize = 216 * ColorVisionTypeCount;

// Row (r/51) x 36 + (g/51) x 6 + b/51 of a grid colour, entry row x 9 + type. Generated
// at build time by tools/colourvision.
extern const std::array<TColor, ColorVisionTableSize> ColorVisionTable;

// The appearance of c (RGB channels; resolve system colours first) for the vision type.
// Grid colours give their table cell; other colours are interpolated per channel along
// the diagonal to the neighbouring grid point. cvtNorm returns c unchanged.
TColor SimulateColorVision(TColor c, TColorVisionType visionType);
