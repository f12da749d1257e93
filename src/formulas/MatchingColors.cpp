/*
 * Turns a base colour into swatch colours: HarmonyColors spaces hues by 360 / segments, so 4
 * segments step by 90 degrees, and FormulaColors lets the formula evaluate itself. In artistic
 * mode the base is first mapped with StdToArt, and the harmony's swatch 0 keeps the base's own
 * colour.
 */
#include "MatchingColors.h"

#include "HSLUtils.h"

std::vector<TColor> HarmonyColors(int segments, const THSB& base, bool artistic,
                                  const TColorTransfer& transfer)
{
    std::vector<TColor> colors;
    if (segments <= 0)
        return colors;
    colors.reserve(segments);
    const double step = 360.0 / segments;
    if (!artistic) {
        for (int i = 0; i < segments; ++i)
            colors.push_back(HSBToColor(base.H + i * step, base.S, base.B));
        return colors;
    }
    double h = base.H, s = base.S, b = base.B;
    transfer.StdToArt(h, s, b, true);
    colors.push_back(HSBToColor(base));
    for (int i = 1; i < segments; ++i)
        colors.push_back(TransferHSBToColor(&transfer, h + i * step, s, b, base.H, base.S, base.B));
    return colors;
}

std::vector<TColor> FormulaColors(TColorFormula& formula, const THSB& base, bool artistic)
{
    formula.TransferMode = artistic;
    double h = base.H, s = base.S, b = base.B;
    if (artistic)
        formula.Transfer().StdToArt(h, s, b, true);
    formula.SetBase(h, s, b);
    return formula.Colors();
}
