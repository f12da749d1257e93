#pragma once
// Blends between two colours: straight through RGB space or around the hue circle.

#include "ColorTypes.h"

class TRichColorList;

enum TBlendPath { bpDirect = 0, bpClockwise = 1, bpCounterClockwise = 2 };
constexpr int BlendMinSteps = 2;
constexpr int BlendMaxSteps = 256;

// Hue wrapped into range: adds 360 while negative, then subtracts 360 while above 359
// (so a value strictly between 359 and 360 ends slightly negative, which HSBToColor
// reads as 0).
double WrapHue(double x);

// Clears `list` and fills it with `steps` colours from `start` to `end`: path 0 blends
// the RGB channels (rounded halves to even), 1 runs clockwise through decreasing hues,
// 2 counterclockwise through increasing hues, both interpolating saturation and
// brightness linearly; other paths blend directly. Unless `keepDuplicates`, a colour
// already in the list is left out. Returns the number left out. A single step gives the
// start colour; fewer give an empty list.
int BlendColors(TRichColorList& list, TColor start, TColor end, int path, int steps, bool keepDuplicates);
