#pragma once
// Conversions between TColor, RGB fractions, HSB, HSL and CMYK. Pure functions.

#include "ColorTypes.h"

// R, G, B 0..1 -> H 0..<360, S, B 0..1. A grey has hue 0; ties take red, then green.
THSB RGBToHSB(double r, double g, double b);
// HSB of (R/255, G/255, B/255).
THSB ColorToHSB(TColor c);
// H degrees (360 counts as 0), S, B 0..1 -> fractions 0..1. Hues outside 0..<360 give black.
TRGBf HSBToRGB(double h, double s, double b);
// Negative hues become 0, hues above 360 wrap; channels rounded with Nearest.
TColor HSBToColor(double h, double s, double b);
inline TColor HSBToColor(const THSB& hsb) { return HSBToColor(hsb.H, hsb.S, hsb.B); }
// R, G, B 0..1 -> H, S, L 0..1.
THSL RGBToHSL(double r, double g, double b);
// H, S, L 0..1 -> colour.
TColor HSLToColor(double h, double s, double l);
// HSL of the colour on the 0..240 scale.
THSLInt ColorToHSLRange(TColor c);
// C, M, Y, K percentages with the common grey part moved into K.
TCMYK ColorToCMYK(TColor c);
