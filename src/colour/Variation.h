#pragma once
// The ten colour variations: lighter, darker, more or less saturated, cooler, warmer.

#include "ColorTypes.h"

// A fixed underlying type: a stored or received ordinal outside the ten stays a defined
// value that VariationColor can refuse.
enum TVariationType : int {
    vtLightToDark,
    vtBrighter,
    vtLighter,
    vtDarker,
    vtMoreSat,
    vtLessSat,
    vtMoreSatDark,
    vtLessSatLight,
    vtCooler,
    vtWarmer
};
constexpr int VariationTypeCount = 10;

// The colour moved by amount t (0..1) in the kind's direction. System colours are
// resolved first; t = 0 gives the colour itself for every kind but vtLightToDark (white).
TColor VariationColor(TColor c, TVariationType kind, double t);
