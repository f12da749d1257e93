#pragma once
// The names of the matching-colour view's layouts, by layout index (a formula's Pattern):
// the two wheels, then the 22 grids.

#include <array>

constexpr int FormulaLayoutCount = 24;
// The two two-colour grids end with a blank.
constexpr std::array<const char*, FormulaLayoutCount> FormulaLayoutNames = {
    "Color Wheel w/ center", "Color Wheel",       "Grid - 2 colors ",  "Grid - 2 colors ",
    "Grid - 3 colors",       "Grid - 3 colors",   "Grid - 3 colors",   "Grid - 4 colors",
    "Grid - 4 colors",       "Grid - 5 colors",   "Grid - 5 colors",   "Grid - 6 colors",
    "Grid - 6 colors",       "Grid - 7 colors",   "Grid - 8 colors",   "Grid - 9 colors",
    "Grid - 9 colors",       "Grid - 10 colors",  "Grid - 10 colors",  "Grid - 12 colors",
    "Grid - 12 colors",      "Grid - 13 colors",  "Grid - 14 colors",  "Grid - 16 colors",
};
