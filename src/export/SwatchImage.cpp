/*
 * Turns a colour list into a swatch picture file. SwatchImageBytes rejects an empty list. It then
 * either paints the grid into a QImage and encodes it (GIF by its own encoder, the rest through
 * QImageWriter), or records the grid on a metafile canvas. SaveSwatchImage writes the finished
 * bytes and reports whether the labels fit.
 */
#include "SwatchImage.h"

#include "ExportFile.h"
#include "GifWriter.h"
#include "Metafile.h"
#include "SwatchGrid.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace {

constexpr int JpegQuality = 95;

QByteArray WriteWithQt(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    // The image is encoded into memory, so nothing reaches the output file until all its bytes
    // exist.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    // A failed encoding becomes an EExportError naming the format in capitals, followed by Qt's
    // reason.
    if (!writer.write(image))
        throw EExportError(QStringLiteral("Cannot encode the %1 image. %2")
                               .arg(QString::fromLatin1(format).toUpper(), writer.errorString())
                               .toStdString());
    return bytes;
}

void NeedColors(const TRichColorList& colors)
{
    // Checked up front because an empty list has a 0 × 0 grid.
    if (colors.Count() == 0)
        throw EExportError("There are no colors to draw.");
}

} // namespace

QImage SwatchGridBitmap(const TRichColorList& colors, const TSwatchGridOptions& o, TColor background, bool* labelsDrawn)
{
    QImage bitmap;
    // A null image makes SizeSwatchBitmap size it exactly to the grid.
    SizeSwatchBitmap(bitmap, colors.Count(), o.Columns, background, o.Space, o.Size);
    QPainter painter(&bitmap);
    // Uses the desktop font, not the Arial that the metafile canvases use.
    TPainterCanvas canvas(painter, SwatchLabelFont(false));
    const bool fit = DrawSwatchGrid(canvas, colors, o.Columns, o.Labels, o.LabelFormat, o.Space, o.Size);
    if (labelsDrawn)
        *labelsDrawn = fit;
    return bitmap;
}

QByteArray SwatchGridEmf(const TRichColorList& colors, const TSwatchGridOptions& o, const QString& title, bool* labelsDrawn)
{
    TEmfCanvas canvas(SwatchGridSize(colors.Count(), o.Columns, o.Space, o.Size), title);
    const bool fit = DrawSwatchGrid(canvas, colors, o.Columns, o.Labels, o.LabelFormat, o.Space, o.Size);
    if (labelsDrawn)
        *labelsDrawn = fit;
    return canvas.Finish();
}

QByteArray SwatchGridWmf(const TRichColorList& colors, const TSwatchGridOptions& o, int unitsPerInch, bool* labelsDrawn)
{
    TWmfCanvas canvas(SwatchGridSize(colors.Count(), o.Columns, o.Space, o.Size), unitsPerInch);
    const bool fit = DrawSwatchGrid(canvas, colors, o.Columns, o.Labels, o.LabelFormat, o.Space, o.Size);
    if (labelsDrawn)
        *labelsDrawn = fit;
    return canvas.Finish();
}

QByteArray SwatchImageBytes(int fileType, const TRichColorList& colors, const TSwatchGridOptions& o,
    TColor background, bool* labelsDrawn)
{
    NeedColors(colors);
    switch (fileType) {
    case sfGIF:
        return EncodeGif(SwatchGridBitmap(colors, o, background, labelsDrawn));
    case sfBMP:
        // BMP and PNG are written from 24-bit RGB, while JPEG takes the 32-bit image as it is.
        return WriteWithQt(SwatchGridBitmap(colors, o, background, labelsDrawn).convertToFormat(QImage::Format_RGB888), "bmp");
    case sfJPEG:
        return WriteWithQt(SwatchGridBitmap(colors, o, background, labelsDrawn), "jpg", JpegQuality);
    case sfPNG:
        return WriteWithQt(SwatchGridBitmap(colors, o, background, labelsDrawn).convertToFormat(QImage::Format_RGB888), "png");
    case sfWMF:
        return SwatchGridWmf(colors, o, 96, labelsDrawn);
    case sfEMF:
        return SwatchGridEmf(colors, o, QStringLiteral("Color Swatches"), labelsDrawn);
    }
    // Reached only for a fileType that none of the cases match.
    throw EExportError(QStringLiteral("Unknown image type %1.").arg(fileType).toStdString());
}

bool SaveSwatchImage(const QString& fileName, const TRichColorList& colors, int fileType, bool labels,
    TColor background, int labelFormat, int space, int size, int columns)
{
    bool fit = false;
    // The bytes are complete before WriteExportFile is called, so an encoding failure throws
    // without touching the file.
    const QByteArray bytes = SwatchImageBytes(fileType, colors, {columns, space, size, labels, labelFormat}, background, &fit);
    WriteExportFile(fileName, bytes);
    return fit;
}
