#pragma once
// Palette files for other graphics programs: swatches (.aco), colour tables (.act),
// JASC palettes (.pal) and Illustrator palettes (.ai). Only each entry's RGB value is written,
// in list order. The *Bytes functions build the file content; the Save* functions write it
// through ExportFile (nothing half-written is left behind on failure).

#include "ColorTypes.h"
#include "RichColor.h"

#include <QByteArray>
#include <QString>

// The most colours a colour table or JASC palette holds; longer lists are cut.
constexpr int PaletteTableSize = 256;

QByteArray PhotoshopSwatchesBytes(const TRichColorList& colors);
QByteArray ColorTableBytes(const TRichColorList& colors, bool force256, TColor forceFill);
QByteArray PaintShopPaletteBytes(const TRichColorList& colors, bool force256, TColor forceFill);
// The palette block that replaces the template's <#AI_Palette> tag; it ends in a lone CR.
QByteArray IllustratorPaletteBlock(const TRichColorList& colors);
// The template with its tags produced: AI_Palette becomes the palette block, any other tag
// nothing.
QByteArray IllustratorPaletteBytes(const QByteArray& aiTemplate, const TRichColorList& colors);

void SavePhotoshopSwatches(const QString& fileName, const TRichColorList& colors);
void SaveColorTable(const QString& fileName, const TRichColorList& colors, bool force256, TColor forceFill);
void SavePaintShopPalette(const QString& fileName, const TRichColorList& colors, bool force256, TColor forceFill);
// Reads the template file first: a missing template fails before the output is touched.
void SaveIllustratorPalette(const QString& fileName, const TRichColorList& colors, const QString& aiTemplateFile);

// The installed Illustrator template's file name in the configuration folder.
inline const char* const AiTemplateFileName = "AiTemplate.ai";
