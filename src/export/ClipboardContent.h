#pragma once
// What the copy commands put on the clipboard, as QMimeData: the swatch picture as a 24-bit
// image, the same picture as an enhanced metafile ("image/x-emf") and, when wanted, as an
// old-style metafile ("image/x-wmf", 25 hundredths of a millimetre per pixel); colour values
// as text.

#include "ColorText.h"
#include "ColorTypes.h"
#include "RichColor.h"
#include "SwatchImage.h"

#include <QString>

#include <memory>

#include <QMimeData>

inline const char* const MimeEmf = "image/x-emf";
inline const char* const MimeWmf = "image/x-wmf";

// The swatch grid of the copy dialog: bitmap on white, EMF titled "Color Swatches", and the
// old-style picture when `addMetafilePicture`.
std::unique_ptr<QMimeData> SwatchGridMimeData(const TRichColorList& colors, const TSwatchGridOptions& o,
    bool addMetafilePicture);
// One s x s swatch (title "Color Swatch").
std::unique_ptr<QMimeData> SwatchMimeData(TColor color, int size, bool showLabel, int labelFormat,
    bool addMetafilePicture);
// All swatches in one row, 5 pixels apart, on white; the metafile is one pixel larger.
std::unique_ptr<QMimeData> SwatchStripMimeData(const TRichColorList& colors, int size, bool showLabel,
    int labelFormat, bool addMetafilePicture);
// Plain text.
std::unique_ptr<QMimeData> TextMimeData(const QString& text);

// The text "Copy Color Value" puts on the clipboard: the format's prefixed form ("#FF8000",
// "RGB:255.128.0", ...) with `prefix`, the plain form without.
QString ClipboardColorText(TColor color, TColorValueFmt format, bool prefix);

// Replaces the clipboard's content (takes ownership). Needs a QGuiApplication.
void PutOnClipboard(std::unique_ptr<QMimeData> data);

// The gap between the swatches of a strip.
constexpr int SwatchStripGap = 5;
// Old-style clipboard pictures give 25 hundredths of a millimetre per pixel.
constexpr int MetafilePictureUnitsPerInch = 102; // 2540 / 25, rounded
