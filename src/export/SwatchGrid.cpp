/*
 * Draws swatches through the abstract TSwatchCanvas, so one layout serves both bitmaps and
 * metafiles. DrawSwatchGrid measures every label before drawing, places cells by index and uses
 * DrawLabel for the black label strip. SwatchGridSize gives the matching picture size, and
 * SizeSwatchBitmap prepares a QImage for TPainterCanvas to paint on.
 */
#include "SwatchGrid.h"

#include "ColorText.h"
#include "SystemColors.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// 8 points at 96 dpi, the label size of the swatches.
constexpr int LabelPixelSize = 11;
// Indexed by TSwatchLabelFormat, so the order must match the enum.
constexpr TColorValueFmt LabelFormats[SwatchLabelFormatCount] = {cfHex, cfRGB, cfHSB, cfHSL};

// The label strip reaches from the label's top to the swatch rectangle's far edge, `extent`
// pixels from its origin (the grid's cells are s + 1 wide, a single swatch s).
void DrawLabel(TSwatchCanvas& canvas, int x, int y, int size, int extent, const QString& label)
{
    const int t = canvas.TextHeight(label);
    canvas.Rectangle(x, y + size - t, x + extent, y + extent, clBlack, clBlack);
    // The text is centred over the swatch width: with size 60 and text 40 wide, it starts at x +
    // 10.
    canvas.TextOut(x + (size - canvas.TextWidth(label)) / 2, y + size - t, label, clWhite);
}

} // namespace

QString SwatchLabel(TColor c, int labelFormat)
{
    if (labelFormat < 0 || labelFormat >= SwatchLabelFormatCount)
        labelFormat = slHex;
    return ColorValueText(LabelFormats[labelFormat], 0, c);
}

QFont SwatchLabelFont(bool arial)
{
    QFont font = arial ? QFont(QStringLiteral("Arial")) : QGuiApplication::font();
    font.setPixelSize(LabelPixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Crisp two-colour labels: the grid keeps a handful of colours, so GIF files stay exact.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QColor PaintColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QSize SwatchGridSize(int count, int columns, int space, int size)
{
    if (count <= 0 || columns <= 0)
        return {0, 0};
    const int m = std::min(count, columns);
    // 10 colours in 4 columns: 2.5 + 0.49 rounds to 3 rows, while 8 in 4 gives 2.49, which rounds
    // to 2. With space 2 and size 40, the first case is 167 × 125.
    const int r = Nearest(static_cast<double>(count) / columns + 0.49);
    return {m * size + (m - 1) * space + 1, r * size + (r - 1) * space + 1};
}

TPainterCanvas::TPainterCanvas(QPainter& painter, const QFont& font)
    : FPainter(painter)
{
    FPainter.setFont(font);
}

int TPainterCanvas::TextWidth(const QString& text)
{
    return FPainter.fontMetrics().horizontalAdvance(text);
}

int TPainterCanvas::TextHeight(const QString&)
{
    return FPainter.fontMetrics().height();
}

void TPainterCanvas::Rectangle(int left, int top, int right, int bottom, TColor fill, TColor pen)
{
    if (right <= left || bottom <= top)
        return;
    const QColor p = PaintColor(pen);
    FPainter.fillRect(QRect(left, top, right - left, bottom - top), PaintColor(fill));
    // The outline is four 1-pixel fills on the rectangle's own edge pixels, so nothing is drawn
    // outside it.
    FPainter.fillRect(QRect(left, top, right - left, 1), p);
    FPainter.fillRect(QRect(left, bottom - 1, right - left, 1), p);
    FPainter.fillRect(QRect(left, top, 1, bottom - top), p);
    FPainter.fillRect(QRect(right - 1, top, 1, bottom - top), p);
}

void TPainterCanvas::TextOut(int x, int y, const QString& text, TColor color)
{
    FPainter.setPen(PaintColor(color));
    // drawText takes a baseline, so adding the ascent turns the top-left y into one.
    FPainter.drawText(x, y + FPainter.fontMetrics().ascent(), text);
}

bool DrawSwatchGrid(TSwatchCanvas& canvas, const TRichColorList& colors, int columns, bool labels,
    int labelFormat, int space, int size)
{
    if (columns <= 0)
        return false;
    bool fit = true;
    // Every label is measured before any is drawn, stopping at the first that is too wide, so the
    // grid shows all labels or none.
    for (int i = 0; i < colors.Count() && fit; ++i)
        fit = canvas.TextWidth(SwatchLabel(colors.Items(i)->Color(), labelFormat)) <= size - 4;
    for (int i = 0; i < colors.Count(); ++i) {
        const TColor c = colors.Items(i)->Color();
        const int x = (i % columns) * (size + space);
        const int y = (i / columns) * (size + space);
        // Cells are size + 1 wide so that with space 0 neighbours share one outline pixel. Index 5
        // with 4 columns, size 40 and space 2 lands at (42, 42).
        canvas.Rectangle(x, y, x + size + 1, y + size + 1, c, clBlack);
        if (labels && fit)
            DrawLabel(canvas, x, y, size, size + 1, SwatchLabel(c, labelFormat));
    }
    return fit;
}

void DrawSwatch(TSwatchCanvas& canvas, QPoint topLeft, int size, bool showLabel, const QString& label, TColor color)
{
    const int x = topLeft.x(), y = topLeft.y();
    canvas.Rectangle(x, y, x + size, y + size, color, clBlack);
    if (showLabel && !label.isEmpty())
        DrawLabel(canvas, x, y, size, size, label);
}

void SizeSwatchBitmap(QImage& bitmap, int count, int columns, TColor background, int space, int size,
    int vScrollWidth, int hScrollHeight)
{
    const QSize grid = SwatchGridSize(count, columns, space, size);
    const int w = grid.width(), h = grid.height();
    int width = bitmap.width(), height = bitmap.height();
    if (width < w)
        width = w;
    else if (h >= height && w < width - vScrollWidth)
        width -= vScrollWidth;
    if (height < h)
        height = h;
    else if (w >= width && h < height - hScrollHeight)
        height -= hScrollHeight;
    if (bitmap.isNull() || width != bitmap.width() || height != bitmap.height())
        bitmap = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    bitmap.fill(PaintColor(background));
}
