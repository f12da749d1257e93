#pragma once
// The export formats of the copy/export dialog and tintora-cli as tables (caption, where
// offered, save filter, extension), and one export routine that writes any of them.

#include "RichColor.h"
#include "SwatchImage.h"

#include <QString>

// Numbered as the dialog's format list.
enum TExportFormat {
    efSwatches = 1,
    efTextSpecSheet = 2,
    efHTMLSpecSheet = 3,
    efStyleSheet = 4,
    efColorTable = 5,
    efPaintShopPalette = 6,
    efPhotoshopPalette = 7,
    efIllustratorPalette = 8,
};
constexpr int ExportFormatCount = 8;
constexpr int GraphicFormatCount = 6;

struct TExportFormatInfo {
    int Number;
    const char* Caption;
    bool InCopyMode;
    const char* Filter; // save-dialog filter in "Description|*.ext|..." form; swatches: by graphic
    const char* Extension;
};
struct TGraphicFormatInfo {
    int Number;
    const char* Caption;
    const char* Filter;
    const char* Extension;
};

// Format 1..8 and graphic format 1..6; nullptr outside.
const TExportFormatInfo* ExportFormatInfo(int number);
const TGraphicFormatInfo* GraphicFormatInfo(int number);

// Everything an export needs besides the file and the colours; defaults are the dialog's.
struct TExportOptions {
    int Format = efSwatches;
    int Graphic = sfGIF;
    TSwatchGridOptions Grid{6, 4, 50, true, 0};
    TColor Background = clWhite;
    bool Force256 = false;
    bool WithRGB = true, WithHex = true, WithHSB = false;
    bool GifSwatches = true;       // HTML sheet: GIF images (else CSS-coloured cells)
    bool ImagesInSubfolder = true; // HTML sheet with GIF images: "images/" beside the page
    bool StyleTags = false, TextClasses = true, BackgroundClasses = true;
    QString ConfigFolder;          // holds "SpecSheet.tpl" and "AiTemplate.ai"
};

// The image folder and the path prefix the HTML sheet uses for its swatch images.
struct TSpecSheetImages {
    QString Folder;
    QString Path;
};
// With GIF swatches: the page's folder plus "images" (created, one level) and "images/", or
// the page's folder and no prefix; with CSS swatches, no images. Throws EFileError
// "Cannot create <folder>" when the folder cannot be made.
TSpecSheetImages PrepareSpecSheetImages(const QString& outputFile, bool gifSwatches, bool inSubfolder);

// The lines of the text formats (text spec sheet, style sheet) as the preview shows them.
QStringList ExportTextLines(int format, const TRichColorList& colors, const TExportOptions& o);

// Writes `fileName` in the chosen format. Throws EFileError or EExportError with the message
// to show; a failure leaves no half-written file.
void ExportColors(const QString& fileName, const TRichColorList& colors, const TExportOptions& o);
