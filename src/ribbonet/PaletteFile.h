#pragma once
// The colours of a scheme file (or any XML file) for the palette bar: every element named
// "Color", wherever it stands, gives the colour of its "Hex" attribute (silver when that is
// not valid hex), in document order.

#include "ColorTypes.h"

#include <QString>

#include <vector>

inline const char* const MsgParseFailed = "Parse failed!";
inline const char* const MsgBadColor = "File error: could not read color definition.";

struct TPaletteFileColors {
    bool Ok = false;
    std::vector<TColor> Colors;
    // Why it failed: MsgParseFailed, MsgBadColor (a "Color" element without "Hex") or the
    // parser's error with its position.
    QString Message;
};

TPaletteFileColors ReadPaletteFileColors(const QString& fileName);
