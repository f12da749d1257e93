#pragma once
// Swatch grids saved as image files: GIF, BMP, JPEG (quality 95) and PNG drawn on a 24-bit
// bitmap in the desktop font; WMF and EMF as metafiles with "Arial" labels and no background.

#include "ColorTypes.h"
#include "RichColor.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The file types of SaveSwatchImage, numbered as the dialog's graphic formats.
enum TSwatchFileType { sfGIF = 1, sfBMP = 2, sfJPEG = 3, sfPNG = 4, sfWMF = 5, sfEMF = 6 };

struct TSwatchGridOptions {
    int Columns = 6;
    int Space = 4;
    int Size = 50;
    bool Labels = true;
    int LabelFormat = 0;
};

// The grid on a 24-bit bitmap of exactly the grid's size, filled with `background` first.
// `labelsDrawn` (optional) tells whether the labels fitted.
QImage SwatchGridBitmap(const TRichColorList& colors, const TSwatchGridOptions& o, TColor background,
    bool* labelsDrawn = nullptr);
// The grid as an enhanced metafile titled `title`.
QByteArray SwatchGridEmf(const TRichColorList& colors, const TSwatchGridOptions& o, const QString& title,
    bool* labelsDrawn = nullptr);
QByteArray SwatchGridWmf(const TRichColorList& colors, const TSwatchGridOptions& o, int unitsPerInch = 96,
    bool* labelsDrawn = nullptr);

// The file's bytes; throws EExportError for an empty list or an unknown type.
QByteArray SwatchImageBytes(int fileType, const TRichColorList& colors, const TSwatchGridOptions& o,
    TColor background, bool* labelsDrawn = nullptr);
// Draws and saves; returns whether the labels fitted. Throws EFileError / EExportError.
bool SaveSwatchImage(const QString& fileName, const TRichColorList& colors, int fileType, bool labels,
    TColor background, int labelFormat, int space, int size, int columns);
