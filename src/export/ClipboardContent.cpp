/*
 * Builds the clipboard content for copied swatches and colour values. Each picture copy runs one
 * drawing routine on a white RGB bitmap, an EMF canvas and, when asked, a WMF canvas, and puts all
 * of them into a single QMimeData. Text copies hold only text. The caller passes the result to
 * PutOnClipboard, which hands ownership to the clipboard.
 */
#include "ClipboardContent.h"

#include "ExportFile.h"
#include "Metafile.h"
#include "SwatchGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace {

// Draws the same swatches on every canvas of one copy.
using TDrawing = std::function<void(TSwatchCanvas&)>;

// The drawing runs two or three times, once per canvas, so it must draw the same thing each time.
std::unique_ptr<QMimeData> PictureMimeData(QSize bitmapSize, QSize metafileSize, const TDrawing& draw,
    const QString& title, bool addMetafilePicture)
{
    auto data = std::make_unique<QMimeData>();
    QImage bitmap(bitmapSize, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        TPainterCanvas canvas(painter, SwatchLabelFont(false));
        draw(canvas);
    }
    data->setImageData(bitmap);
    TEmfCanvas emf(metafileSize, title);
    draw(emf);
    data->setData(QString::fromLatin1(MimeEmf), emf.Finish());
    if (addMetafilePicture) {
        TWmfCanvas wmf(metafileSize, MetafilePictureUnitsPerInch);
        draw(wmf);
        data->setData(QString::fromLatin1(MimeWmf), wmf.Finish());
    }
    return data;
}

} // namespace

std::unique_ptr<QMimeData> SwatchGridMimeData(const TRichColorList& colors, const TSwatchGridOptions& o,
    bool addMetafilePicture)
{
    // An empty list is refused before any size is computed.
    if (colors.Count() == 0)
        throw EExportError("There are no colors to copy.");
    const QSize size = SwatchGridSize(colors.Count(), o.Columns, o.Space, o.Size);
    auto draw = [&](TSwatchCanvas& canvas) {
        DrawSwatchGrid(canvas, colors, o.Columns, o.Labels, o.LabelFormat, o.Space, o.Size);
    };
    return PictureMimeData(size, size, draw, QStringLiteral("Color Swatches"), addMetafilePicture);
}

std::unique_ptr<QMimeData> SwatchMimeData(TColor color, int size, bool showLabel, int labelFormat,
    bool addMetafilePicture)
{
    auto draw = [&](TSwatchCanvas& canvas) {
        DrawSwatch(canvas, {0, 0}, size, showLabel, SwatchLabel(color, labelFormat), color);
    };
    return PictureMimeData({size, size}, {size, size}, draw, QStringLiteral("Color Swatch"), addMetafilePicture);
}

std::unique_ptr<QMimeData> SwatchStripMimeData(const TRichColorList& colors, int size, bool showLabel,
    int labelFormat, bool addMetafilePicture)
{
    const int n = colors.Count();
    if (n == 0)
        throw EExportError("There are no colors to copy.");
    // n swatches with n - 1 gaps between them: three swatches of 70 give a width of 210 plus two
    // SwatchStripGap.
    const QSize bitmapSize(n * size + (n - 1) * SwatchStripGap, size);
    auto draw = [&](TSwatchCanvas& canvas) {
        for (int i = 0; i < n; ++i) {
            const TColor c = colors.Items(i)->Color();
            DrawSwatch(canvas, {i * (size + SwatchStripGap), 0}, size, showLabel, SwatchLabel(c, labelFormat), c);
        }
    };
    // The metafiles get one more unit than the bitmap in each direction.
    return PictureMimeData(bitmapSize, bitmapSize + QSize(1, 1), draw, QStringLiteral("Color Swatch"),
        addMetafilePicture);
}

std::unique_ptr<QMimeData> TextMimeData(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

QString ClipboardColorText(TColor color, TColorValueFmt format, bool prefix)
{
    // The prefix flag goes to ColorValueText as 1 or 0.
    return ColorValueText(format, prefix ? 1 : 0, color);
}

void PutOnClipboard(std::unique_ptr<QMimeData> data)
{
    // release: the clipboard takes ownership of the data from here on.
    QGuiApplication::clipboard()->setMimeData(data.release());
}
