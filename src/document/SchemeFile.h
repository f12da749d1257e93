#pragma once
// The scheme file (".tsc"): the palette as a small XML document.

#include "ColorTypes.h"
#include "VersionInfo.h"
#include "XmlFile.h"

#include <QString>

#include <vector>

// Writes the colours in order. Throws EFileError when the file cannot be written; an
// existing file is then left as it was.
void WriteScheme(const QString& fileName, const std::vector<TColor>& colors,
    const QString& version = SchemeVersionText(ProgramVersion()));

struct TSchemeRead {
    TReadReport Report;
    // True when the palette is to take `Colors`: the parse succeeded and no colour
    // definition failed. The caller's palette must stay as it was otherwise.
    bool ReplacePalette = false;
    // Every `Color` element of the file in document order (the palette keeps the first 16).
    std::vector<TColor> Colors;
};

// Reads a scheme file: `Color` elements anywhere in the document, their `Hex` attribute
// (any letter case) read as RRGGBB, silver when missing or unreadable.
// A file that cannot be opened throws EFileError.
TSchemeRead ReadScheme(const QString& fileName);
