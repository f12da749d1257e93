#pragma once
// Colour values as text in the program's fixed formats, and hexadecimal colour parsing.

#include "ColorTypes.h"

#include <QString>

enum TColorValueFmt { cfHex, cfRGB, cfHSB, cfHSL, cfCMYK, cfVisualBasic, cfDelphi };
constexpr int ColorValueFmtCount = 7;

// The text of a colour in one of the copy formats; Style 0..2 (others give empty text).
QString ColorValueText(TColorValueFmt format, int style, TColor c);
// "#RRGGBB" or "RRGGBB" in upper case.
QString HexValueText(TColor c, bool withHash);
QString RGBLabel(TColor c);
QString HexLabel(TColor c);
// A negative hue is shown as "---".
QString HSBLabel(double h, double s, double b);
QString ColorHSBLabel(TColor c);
QString HSLLabel(TColor c);
QString CMYKLabel(TColor c);
// "swRRGGBB.gif": the file name of a colour's swatch image.
QString SwatchImageFileName(TColor c);

// Reads "#RRGGBB" or "RRGGBB" (one leading "#" removed, at most six characters read,
// a channel cut short keeps the digits that are there). Fails when any channel is
// empty or not hexadecimal; then returns false and leaves `out` unchanged.
bool TryHexToColor(const QString& text, TColor& out);
// As TryHexToColor, returning `fallback` on failure.
TColor HexToColor(const QString& text, TColor fallback);
