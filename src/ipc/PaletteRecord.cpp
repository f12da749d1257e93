/*
 * Builds and reads the palette hand-over payload. The colours become a comma-joined hex text,
 * which is cut to 255 characters, written after a length byte into the fixed 260-byte record, and
 * followed by the colour count. An 8-byte head with the identifier and the record size goes in
 * front of the record. Reading checks only the total size and the size field, then returns the
 * text, which PaletteTextColors turns back into colours.
 */
#include "PaletteRecord.h"

#include "ColorText.h"

#include <QStringList>
#include <QtEndian>

QString PaletteText(const std::vector<TColor>& colors)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(colors.size()));
    for (TColor c : colors)
        items << HexValueText(c, false);
    return items.join(QLatin1Char(','));
}

QByteArray MakePaletteRecord(const std::vector<TColor>& colors)
{
    // Each colour adds six characters and a comma, so n colours give 7n-1 characters; 37 colours
    // give 258, cut to 255, which leaves the last colour partial while the count still says 37.
    const QByteArray text = PaletteText(colors).toLatin1().left(PaletteTextMax);
    QByteArray record(PaletteRecordSize, '\0');
    // The cut text is at most 255 bytes, so its length always fits the single length byte.
    record[0] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), record.begin() + 1);
    // The count sits at byte 256, just after the length byte and the 255 text bytes.
    qToLittleEndian<quint32>(static_cast<quint32>(colors.size()), record.data() + 256);
    return record;
}

QByteArray PaletteCopyData(const std::vector<TColor>& colors)
{
    QByteArray out(8, Qt::Uninitialized);
    qToLittleEndian<quint32>(PaletteCopyDataId, out.data());
    qToLittleEndian<quint32>(static_cast<quint32>(PaletteRecordSize), out.data() + 4);
    out += MakePaletteRecord(colors);
    return out;
}

std::optional<QString> ReadPaletteCopyData(QByteArrayView payload)
{
    // A valid payload is 8 + 260 = 268 bytes; any other size is rejected before the record is
    // read.
    if (payload.size() != PaletteCopyDataSize)
        return std::nullopt;
    if (qFromLittleEndian<quint32>(payload.data() + 4) != PaletteRecordSize)
        return std::nullopt;
    const QByteArrayView record = payload.sliced(8);
    // One length byte cannot exceed 255, so the text always lies inside the record.
    const qsizetype length = static_cast<unsigned char>(record[0]);
    return QString::fromLatin1(record.sliced(1, length));
}

std::vector<TColor> PaletteTextColors(const QString& text)
{
    std::vector<TColor> colors;
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        colors.push_back(HexToColor(item, clSilver));
    return colors;
}
