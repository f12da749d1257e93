/*
 * Builds colour ramps between two colours. WrapHue keeps the hue sums of the circular paths in
 * range. BlendColors resolves both ends to RGB first, then computes a fraction t for each step and
 * adds the colours in order.
 */
#include "Blend.h"

#include "HSLUtils.h"
#include "RichColor.h"
#include "SystemColors.h"

double WrapHue(double x)
{
    while (x < 0)
        x += 360;
    while (x > 359)
        x -= 360;
    return x;
}

int BlendColors(TRichColorList& list, TColor start, TColor end, int path, int steps, bool keepDuplicates)
{
    list.Clear();
    const TColor s = ColorToRGB(start), e = ColorToRGB(end);
    const int r1 = GetRValue(s), g1 = GetGValue(s), b1 = GetBValue(s);
    const int r2 = GetRValue(e), g2 = GetGValue(e), b2 = GetBValue(e);
    const THSB hsb1 = ColorToHSB(s), hsb2 = ColorToHSB(e);
    int duplicates = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = steps > 1 ? static_cast<double>(i) / (steps - 1) : 0.0;
        TColor c;
        if (path == bpClockwise || path == bpCounterClockwise) {
            double h;
            // Clockwise lowers the hue by the wrapped difference. With start hue 30 and end hue
            // 300, WrapHue(90) is 90, so the hue runs from 30 down to -60, which wraps to 300.
            if (path == bpClockwise)
                h = hsb1.H - WrapHue(360 - hsb2.H + hsb1.H) * t;
            else
                h = hsb1.H + WrapHue(hsb2.H - hsb1.H) * t;
            c = HSBToColor(WrapHue(h), hsb1.S + (hsb2.S - hsb1.S) * t, hsb1.B + (hsb2.B - hsb1.B) * t);
        } else {
            c = RGB(r1 + Nearest((r2 - r1) * t), g1 + Nearest((g2 - g1) * t), b1 + Nearest((b2 - b1) * t));
        }
        if (keepDuplicates || list.IndexOfColor(c) < 0)
            list.AddColor(c);
        else
            ++duplicates;
    }
    return duplicates;
}
