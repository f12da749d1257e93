/*
 * Serialises a colour list into four palette formats. ForEachTableColor does the shared capping
 * and padding for the two 256-entry formats. G3 and Hex2 format the Illustrator numbers, and the
 * Illustrator block is spliced into a template through TPageProducer. Each Save* function only
 * hands the finished bytes to the export writer.
 */
#include "PaletteWriters.h"

#include "ExportFile.h"
#include "PageProducer.h"

#include <array>
#include <charconv>

namespace {

// Big-endian: 0x1234 becomes the bytes 12 34.
void PutWordBE(QByteArray& out, int value)
{
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

// The colours a table-style palette holds: the first 256, then the fill up to 256 when forced.
template <typename Put>
void ForEachTableColor(const TRichColorList& colors, bool force256, TColor forceFill, Put put)
{
    const int n = std::min(colors.Count(), PaletteTableSize);
    for (int i = 0; i < n; ++i)
        put(colors.Items(i)->Color());
    // With force256 the list is padded with forceFill, so 10 colours give 10 entries plus 246
    // fills; without it, a list of 300 gives just its first 256.
    if (force256)
        for (int i = n; i < PaletteTableSize; ++i)
            put(forceFill);
}

// printf's "%.3g" with '.' whatever the locale.
QByteArray G3(double v)
{
    std::array<char, 32> buf{};
    // Three significant digits in general form: 128/255 gives "0.502", 255/255 gives "1" and 0
    // gives "0". to_chars never consults the locale.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 3);
    return QByteArray(buf.data(), r.ptr - buf.data());
}

QByteArray Hex2(int v)
{
    return QByteArray::number(v, 16).rightJustified(2, '0').toUpper();
}

} // namespace

QByteArray PhotoshopSwatchesBytes(const TRichColorList& colors)
{
    QByteArray out;
    out.reserve(4 + 10 * colors.Count());
    PutWordBE(out, 1);
    // The count is kept to 16 bits. Each entry below is five words, which matches the reserved 4 +
    // 10 bytes per colour.
    PutWordBE(out, colors.Count() & 0xFFFF);
    for (int i = 0; i < colors.Count(); ++i) {
        const TColor c = colors.Items(i)->Color();
        PutWordBE(out, 0);
        // Multiplying by 257 stretches 0..255 onto 0..65535: 255 gives 65535 and 128 gives 32896.
        PutWordBE(out, GetRValue(c) * 257);
        PutWordBE(out, GetGValue(c) * 257);
        PutWordBE(out, GetBValue(c) * 257);
        PutWordBE(out, 0);
    }
    return out;
}

QByteArray ColorTableBytes(const TRichColorList& colors, bool force256, TColor forceFill)
{
    QByteArray out;
    ForEachTableColor(colors, force256, forceFill, [&](TColor c) {
        out += static_cast<char>(GetRValue(c));
        out += static_cast<char>(GetGValue(c));
        out += static_cast<char>(GetBValue(c));
    });
    return out;
}

QByteArray PaintShopPaletteBytes(const TRichColorList& colors, bool force256, TColor forceFill)
{
    // Matches what ForEachTableColor emits: 256 whenever force256 is set, since the padding fills
    // up to 256.
    const int count = force256 ? PaletteTableSize : std::min(colors.Count(), PaletteTableSize);
    QByteArray out = "JASC-PAL\r\n0100\r\n" + QByteArray::number(count) + "\r\n";
    ForEachTableColor(colors, force256, forceFill, [&](TColor c) {
        out += QByteArray::number(GetRValue(c)) + ' ' + QByteArray::number(GetGValue(c)) + ' '
            + QByteArray::number(GetBValue(c)) + "\r\n";
    });
    return out;
}

QByteArray IllustratorPaletteBlock(const TRichColorList& colors)
{
    QByteArray out = "%AI5_BeginPalette\r\n0 0 Pb\r\n0 0 0 1 ([Registration]) 0 Xs\r\nPc\r\n";
    for (int n = 0; n < colors.Count(); ++n) {
        const TColor c = colors.Items(n)->Color();
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        // Each colour gives a line of channel fractions and a name line, numbered from 0. For
        // example, (255, 128, 0) gives "0 0 0 0 1 0.502 0 Xa" and "(Color 0: #FF8000) Pc".
        out += "0 0 0 0 " + G3(r / 255.0) + ' ' + G3(g / 255.0) + ' ' + G3(b / 255.0) + " Xa\r\n";
        out += "(Color " + QByteArray::number(n) + ": #" + Hex2(r) + Hex2(g) + Hex2(b) + ") Pc\r\n";
    }
    out += "PB\r\n%AI5_EndPalette\r"; // the block ends in a lone CR
    return out;
}

QByteArray IllustratorPaletteBytes(const QByteArray& aiTemplate, const TRichColorList& colors)
{
    TPageProducer producer;
    producer.HTMLDoc = aiTemplate;
    producer.OnHTMLTag = [&](const QByteArray& tag, const QStringList&) {
        return tag == "AI_Palette" ? IllustratorPaletteBlock(colors) : QByteArray();
    };
    return producer.Content();
}

void SavePhotoshopSwatches(const QString& fileName, const TRichColorList& colors)
{
    WriteExportFile(fileName, PhotoshopSwatchesBytes(colors));
}

void SaveColorTable(const QString& fileName, const TRichColorList& colors, bool force256, TColor forceFill)
{
    WriteExportFile(fileName, ColorTableBytes(colors, force256, forceFill));
}

void SavePaintShopPalette(const QString& fileName, const TRichColorList& colors, bool force256, TColor forceFill)
{
    WriteExportFile(fileName, PaintShopPaletteBytes(colors, force256, forceFill));
}

void SaveIllustratorPalette(const QString& fileName, const TRichColorList& colors, const QString& aiTemplateFile)
{
    const QByteArray tmpl = ReadExportTemplate(aiTemplateFile);
    WriteExportFile(fileName, IllustratorPaletteBytes(tmpl, colors));
}
