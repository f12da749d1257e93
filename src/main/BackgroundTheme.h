#pragma once
// The four background themes of the main window: the background colour and the contrast,
// marker and outline shades derived from it.

#include "ColorTypes.h"

#include <QImage>

enum TBackgroundMode { bmDark = 1, bmStandard = 2, bmWhite = 3, bmCustom = 4 };

constexpr TColor DarkBackgroundColor = RGB(34, 34, 34);
constexpr TColor DefaultCustomBgColor = RGB(255, 242, 191);

struct TBackgroundTheme {
    TColor Background = 0;
    bool Is3D = false;
    bool CustomButtonDown = false; // which of the two background buttons shows pressed
    TColor Contrast = 0;           // texts, outlines, frames
    TColor Marker = 0;             // wheel and selector markers, variations highlight
    TColor VariationOutline = 0;
    TColor VariationEmptyOutline = 0;
};

// `buttonFace` is the resolved button-face colour; modes outside 1..4 are the standard
// background with 3-D on.
TBackgroundTheme BackgroundThemeFor(int mode, TColor custom, bool outlineChecked, TColor buttonFace);

// The mode a click on a background button selects: Shift gives dark, else Ctrl white,
// else the button's tag (2 standard, 4 custom).
int BackgroundModeForClick(int buttonTag, bool shift, bool ctrl);

// The 16 x 16 glyph of the custom-background button: a black-framed square of the colour
// from (1, 1) to (15, 15); white is drawn as RGB(254, 254, 254).
QImage CustomBgGlyph(TColor c);
