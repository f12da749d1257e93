/*
 * Computes one variation of a colour by moving its HSB components a fraction t of the way toward a
 * target; light-to-dark moves HSL lightness instead.
 */
#include "Variation.h"

#include "HSLUtils.h"
#include "SystemColors.h"

TColor VariationColor(TColor color, TVariationType kind, double t)
{
    const TColor c = ColorToRGB(color);
    const THSB x = ColorToHSB(c);
    const double H = x.H, S = x.S, B = x.B;
    switch (kind) {
    case vtLightToDark: {
        const THSL l = RGBToHSL(GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        // The lightness is set to 1 - t whatever the colour's own lightness: t 0 gives white, 0.5
        // the full hue, 1 black.
        return HSLToColor(l.H, l.S, 1 - t);
    }
    case vtBrighter: return HSBToColor(H, S, B + t * (1 - B));
    case vtLighter: return HSBToColor(H, S - t * S, B + t * (1 - B));
    case vtDarker: return HSBToColor(H, S, B - t * B);
    case vtMoreSat:
        // A grey returns the argument as passed, so a system colour stays unresolved here.
        if (S == 0)
            return color;
        return HSBToColor(H, S + t * (1 - S), B);
    case vtLessSat: return HSBToColor(H, S - t * S, B - t * B / 2);
    case vtMoreSatDark: return HSBToColor(H, S > 0 ? S + t * (1 - S) : S, B - t * B);
    case vtLessSatLight: return HSBToColor(H, S - t * S, B + t * (1 - B) / 3);
    // The hue moves toward 240: H 60 with t 0.5 gives 150.
    case vtCooler: return HSBToColor(H + t * (240 - H), S, B);
    // Hues of 240 and above move toward 360, which the conversion treats as 0; the others move
    // toward 0.
    case vtWarmer: return HSBToColor(H >= 240 ? H + t * (360 - H) : H - t * H, S, B);
    }
    // A kind outside the ten enumerators returns the colour unchanged.
    return color;
}
