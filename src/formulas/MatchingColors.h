#pragma once
// The colours of the matching-colour swatches: harmony rings and formula colours, on
// the standard or the artistic wheel. The swatches view and tintora-cli both call these,
// so they always agree.

#include "ColorFormula.h"
#include "ColorLibrary.h"
#include "ColorTypes.h"

#include <vector>

// The segment counts of the harmonies mode: the segment list offers every count in
// between, and a count outside them is never used.
constexpr int MinSegments = 3;
constexpr int MaxSegments = 24;

// Harmony mode: `segments` colours evenly spaced in hue around the standard base, in
// swatch order (swatch 0 is the base). On the artistic wheel the spacing is in artistic
// angles and the base steers the compression of brightness above 1.
std::vector<TColor> HarmonyColors(int segments, const THSB& base, bool artistic,
                                  const TColorTransfer& transfer);

// Formula mode: sets the formula's TransferMode to `artistic`, hands it the base
// (standard, or its artistic coordinates with brightness above 1 allowed) with SetBase,
// which evaluates it, and returns the element colours in order. Swatches beyond the
// returned colours show the background.
std::vector<TColor> FormulaColors(TColorFormula& formula, const THSB& base, bool artistic);
