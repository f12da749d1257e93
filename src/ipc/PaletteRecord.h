#pragma once
// The palette hand-over record (the WM_COPYDATA payload): dwData (4 bytes LE, 1378),
// cbData (4 bytes LE, 260), then the 260-byte record: the text length L (0..255), 255
// bytes of which L hold the text, and the palette's colour count (32-bit LE). The text
// lists the colours as RRGGBB joined by ",".

#include "ColorTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

constexpr quint32 PaletteCopyDataId = 1378;
constexpr qsizetype PaletteRecordSize = 260;
constexpr qsizetype PaletteTextMax = 255;
constexpr qsizetype PaletteCopyDataSize = 8 + PaletteRecordSize;

// "FF8000,0033CC": the colours in order.
QString PaletteText(const std::vector<TColor>& colors);
// The 260-byte record of the colours; the text is cut to 255 characters.
QByteArray MakePaletteRecord(const std::vector<TColor>& colors);
// dwData, cbData and the record.
QByteArray PaletteCopyData(const std::vector<TColor>& colors);

// The text of a received WM_COPYDATA payload; nothing when the payload is not exactly
// dwData, cbData 260 and a 260-byte record. The identifier and the colour count are not
// used.
std::optional<QString> ReadPaletteCopyData(QByteArrayView payload);

// The colours of a palette text: split at the commas, empty items skipped, each other item
// read as hex (silver when it is not valid hex).
std::vector<TColor> PaletteTextColors(const QString& text);
