#pragma once
// Spec sheets: the plain-text sheet, the CSS style sheet and the HTML sheet made from a
// template with one swatch per colour. Colours are numbered from 1.

#include "PageProducer.h"
#include "RichColor.h"

#include <QString>
#include <QStringList>

class QImage;

// "Color %d: " and the wanted value lines of each colour, then an empty line.
void BuildTextSpecSheet(const TRichColorList& colors, QStringList& lines, bool withHSB, bool withHex, bool withRGB);
// One text-colour class and/or one background class per colour, optionally inside a style
// element.
void BuildStyleSheet(const TRichColorList& colors, QStringList& lines, bool withStyleTags,
    bool withBackgroundClasses, bool withTextClasses);

// Fills an HTML template: <#Table attrs> becomes the colour table, <#CssClasses> the swatch
// classes, <#RGB>, <#HEX>, <#HSB>, <#CMYK> their own names; other tags are written back.
class TSpecSheetProducer {
public:
    TSpecSheetProducer();

    QStringList TagNames;
    int SwatchMode = 1; // 1: GIF images, 0: table cells coloured by CSS classes
    int SwatchHeight = 80;
    int SwatchWidth = 80;
    QString ImagePath;
    bool ShowRGB = false, ShowHex = false, ShowHSB = false;

    TRichColorList& Colors() { return FColors; }
    // The template's text with its tags produced.
    QByteArray Produce(const QByteArray& htmlTemplate) const;
    // Reads the template (a missing one fails before the output is touched), then writes.
    void SaveSpecSheet(const QString& outputFile, const QString& templateFile) const;

private:
    QByteArray HandleTag(const QByteArray& tag, const QStringList& params) const;
    QByteArray ColorTable(const QStringList& params) const;
    QByteArray CssClasses() const;

    TRichColorList FColors;
};

// The installed template's file name in the configuration folder.
inline const char* const SpecSheetTemplateName = "SpecSheet.tpl";
// The size of a spec sheet's swatch images.
constexpr int SpecSheetSwatchSize = 80;

// The 80 x 80 swatch image: a 1-pixel black border and the colour inside.
QImage SpecSheetSwatchBitmap(TColor color);
// Writes the sheet and, with GIF swatches, one image per distinct colour into `imageFolder`
// (which must exist), named "swRRGGBB.gif"; the page refers to them as imagePath + name.
void WriteSpecSheet(const QString& outputFile, const QString& templateFile, const QString& imageFolder,
    bool withHSB, bool withHex, bool withRGB, bool gifSwatches, const TRichColorList& colors,
    const QString& imagePath);
