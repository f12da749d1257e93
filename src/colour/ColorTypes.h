#pragma once
// The colour value every part of Tintora passes around, and its integer rounding rules.

#include <cmath>
#include <cstdint>

// 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23. The top bit set marks a
// platform system colour (see SystemColors.h).
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

// Named colours used throughout the program.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clNone = 0x1FFFFFFF;

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
inline int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }
// Drops the fraction toward zero.
inline int Trunc(double x) { return static_cast<int>(x); }

// Hue in degrees 0 <= H < 360 (negative: undefined, shown as "---"); S and B 0..1.
struct THSB {
    double H = 0, S = 0, B = 0;
};
// Channels as fractions 0..1.
struct TRGBf {
    double R = 0, G = 0, B = 0;
};
// Hue, saturation, lightness as fractions 0..1.
struct THSL {
    double H = 0, S = 0, L = 0;
};
// HSL on the integer scale 0..HSLRange.
struct THSLInt {
    int H = 0, S = 0, L = 0;
};
// Percentages 0..100.
struct TCMYK {
    int C = 0, M = 0, Y = 0, K = 0;
};

constexpr int HSLRange = 240;

enum TColorModel { cmHSB, cmRGB };
