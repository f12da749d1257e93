/*
 * Converts colours between RGB fractions, the packed TColor, HSB, HSL and CMYK. The TColor entry
 * points divide each byte by 255 before the fractional formulas and round back to bytes with
 * Nearest. HSB hues are degrees while HSL components are fractions, and ColorToHSLRange rescales
 * HSL to the 0..240 integer scale.
 */
#include "HSLUtils.h"

#include <algorithm>

THSB RGBToHSB(double r, double g, double b)
{
    const double v = std::max({r, g, b});
    const double m = std::min({r, g, b});
    const double d = v - m;
    THSB out;
    out.B = v;
    // Black and greys get zero saturation and return with hue 0.
    out.S = v != 0 ? d / v : 0;
    if (out.S == 0)
        return out;
    // The first channel equal to the maximum picks the sector, so ties go to red, then green; (1,
    // 0.5, 0) gives d = 1 and H = 30.
    if (r == v)
        out.H = (g - b) * 60 / d;
    else if (g == v)
        out.H = (b - r) * 60 / d + 120;
    else
        out.H = (r - g) * 60 / d + 240;
    // Negative when red is largest and blue exceeds green: (1, 0, 0.5) gives -30, stored as 330.
    if (out.H < 0)
        out.H += 360;
    return out;
}

THSB ColorToHSB(TColor c)
{
    return RGBToHSB(GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

TRGBf HSBToRGB(double h, double s, double b)
{
    if (s == 0)
        return {b, b, b};
    // Without this, 360 gives sector 6, which no case handles.
    if (h == 360)
        h = 0;
    const double hh = h / 60;
    // Sector 0..5 and position f inside it; h = 90 gives hh 1.5, i = 1, f = 0.5, so the result is
    // {b(1-0.5s), b, b(1-s)}.
    const int i = Trunc(hh);
    const double f = hh - i;
    const double p = b * (1 - s);
    const double q = b * (1 - s * f);
    const double t = b * (1 - s * (1 - f));
    switch (i) {
    case 0: return {b, t, p};
    case 1: return {q, b, p};
    case 2: return {p, b, t};
    case 3: return {p, q, b};
    case 4: return {t, p, b};
    case 5: return {b, p, q};
    // A hue outside 0..<360 reaches no sector and gives black.
    default: return {};
    }
}

TColor HSBToColor(double h, double s, double b)
{
    // Negative hues are clamped, while hues above 360 are brought down by whole turns; exactly 360
    // is left for HSBToRGB to treat as 0.
    if (h < 0)
        h = 0;
    while (h > 360)
        h -= 360;
    const TRGBf c = HSBToRGB(h, s, b);
    return RGB(Nearest(c.R * 255), Nearest(c.G * 255), Nearest(c.B * 255));
}

THSL RGBToHSL(double r, double g, double b)
{
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    THSL out;
    out.L = (mx + mn) / 2;
    if (mx == mn)
        return out;
    const double d = mx - mn;
    // The saturation divisor depends on which half of the lightness range the colour lies in.
    out.S = out.L > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (r == mx)
        out.H = (g - b) / d;
    else if (g == mx)
        out.H = 2 + (b - r) / d;
    else
        out.H = 4 + (r - g) / d;
    // The hue is computed in sixths of the circle, then scaled to a fraction 0..1.
    out.H /= 6;
    if (out.H < 0)
        out.H += 1;
    return out;
}

namespace {
// The offsets of ±1/3 keep x within -1/3..4/3, so a single wrap brings it into 0..1.
int HueChannel(double m1, double m2, double x)
{
    if (x < 0)
        x += 1;
    else if (x > 1)
        x -= 1;
    double v;
    if (6 * x < 1)
        v = m1 + (m2 - m1) * 6 * x;
    else if (2 * x < 1)
        v = m2;
    else if (3 * x < 2)
        v = m1 + (m2 - m1) * (2.0 / 3.0 - x) * 6;
    else
        v = m1;
    return Nearest(v * 255);
}
} // namespace

TColor HSLToColor(double h, double s, double l)
{
    if (s == 0) {
        const int v = Nearest(l * 255);
        return RGB(v, v, v);
    }
    // m2 is the channel maximum and m1 the minimum, derived from lightness and saturation.
    const double m2 = l > 0.5 ? l + s - l * s : l * (1 + s);
    const double m1 = 2 * l - m2;
    return RGB(HueChannel(m1, m2, h + 1.0 / 3.0), HueChannel(m1, m2, h), HueChannel(m1, m2, h - 1.0 / 3.0));
}

THSLInt ColorToHSLRange(TColor c)
{
    const THSL hsl = RGBToHSL(GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    return {Nearest(HSLRange * hsl.H), Nearest(HSLRange * hsl.S), Nearest(HSLRange * hsl.L)};
}

TCMYK ColorToCMYK(TColor c)
{
    TCMYK out;
    out.C = Nearest(100 - GetRValue(c) * 100 / 255.0);
    out.M = Nearest(100 - GetGValue(c) * 100 / 255.0);
    out.Y = Nearest(100 - GetBValue(c) * 100 / 255.0);
    // K is the smallest of the three rounded percentages, so one of C, M, Y ends at 0:
    // RGB(0,51,102) gives C 100, M 80, Y 60, then K 60 and C 40, M 20, Y 0.
    out.K = std::min({out.C, out.M, out.Y});
    if (out.K != 0) {
        out.C -= out.K;
        out.M -= out.K;
        out.Y -= out.K;
    }
    return out;
}
