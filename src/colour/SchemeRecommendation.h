#pragma once
// The colour scheme analyzer's recommendation: the base colour taken to the artistic
// wheel without values above its range and back, which is the nearest colour that wheel
// shows without clipping.

#include "ColorLibrary.h"

struct TSchemeRecommendation {
    bool Outside = false;   // the colour lies outside what the artistic wheel shows
    double H = 0, S = 0, B = 0; // the recommended colour, standard HSB (H degrees, S and B 0..1)
};

// H in degrees, S and B 0..1 on the standard wheel. A colour inside the range comes back
// as itself within rounding.
TSchemeRecommendation RecommendBaseColor(const TColorTransfer& transfer, double H, double S, double B);
