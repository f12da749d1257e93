/*
 * Turns a background mode into a theme in two steps: the mode picks the background colour and the
 * 3-D and button flags, then the contrast, marker and outline shades are all derived from that
 * colour's brightness. The file also maps a click with modifier keys to a mode and draws the
 * custom-background button glyph.
 */
#include "BackgroundTheme.h"
#include "ViewPaint.h"

#include "HSLUtils.h"
#include "Variation.h"

#include <QPainter>

TBackgroundTheme BackgroundThemeFor(int mode, TColor custom, bool outlineChecked, TColor buttonFace)
{
    TBackgroundTheme t;
    switch (mode) {
    case bmDark:
        t.Background = DarkBackgroundColor;
        t.CustomButtonDown = true;
        break;
    case bmStandard:
        t.Background = buttonFace;
        t.Is3D = outlineChecked;
        break;
    case bmWhite:
        t.Background = clWhite;
        t.CustomButtonDown = true;
        break;
    case bmCustom:
        t.Background = custom;
        t.CustomButtonDown = true;
        break;
    default:
        t.Background = buttonFace;
        t.Is3D = true;
        break;
    }
    // Brightness above one half counts as light. White (B = 1) gets black contrast and shades 20%
    // and 15% darker; the dark background RGB(34, 34, 34), with B about 0.13, gets white contrast
    // and lighter shades.
    const bool light = ColorToHSB(t.Background).B > 0.5;
    t.Contrast = light ? clBlack : clWhite;
    const TVariationType shade = light ? vtDarker : vtLighter;
    t.Marker = VariationColor(t.Background, shade, 0.2);
    t.VariationOutline = t.Marker;
    t.VariationEmptyOutline = VariationColor(t.Background, shade, 0.15);
    return t;
}

int BackgroundModeForClick(int buttonTag, bool shift, bool ctrl)
{
    // Shift is tested first, so Shift+Ctrl selects dark rather than white.
    if (shift)
        return bmDark;
    if (ctrl)
        return bmWhite;
    return buttonTag;
}

QImage CustomBgGlyph(TColor c)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const TColor fill = c == clWhite ? RGB(254, 254, 254) : c;
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(ToQColor(fill));
    // A rectangle from (1, 1) to (15, 15), right and bottom edges excluded.
    p.drawRect(1, 1, 13, 13);
    return img;
}
