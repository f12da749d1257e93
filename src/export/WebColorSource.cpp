/*
 * Fills a colour list from a web source, either an RGB cube with hex captions or a plain ramp of
 * greys.
 */
#include "WebColorSource.h"

#include "ColorText.h"

namespace {

void FillCube(int levels, int step, const QString& caption, TRichColorList& colors)
{
    for (int r = 0; r < levels; ++r)
        for (int g = 0; g < levels; ++g)
            for (int b = 0; b < levels; ++b) {
                // Each channel reaches 255 at its top level in both cubes: 5 × 51 = 255 and 15 ×
                // 17 = 255.
                const TColor c = RGB(r * step, g * step, b * step);
                colors.AddColor(c)->Caption = caption + HexValueText(c, true);
            }
}

} // namespace

void FillWebColors(int param, TRichColorList& colors)
{
    switch (param) {
    case 1:
        FillCube(6, 51, QStringLiteral("Web Safe Color "), colors);
        break;
    case 2:
        FillCube(16, 17, QStringLiteral("Web Smart Color "), colors);
        break;
    case 3:
        for (int i = 0; i < 256; ++i)
            colors.AddColor(RGB(i, i, i));
        break;
    default:
        break;
    }
}
