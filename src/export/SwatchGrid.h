#pragma once
// The labelled swatch grid and the single swatch, drawn on any TSwatchCanvas (a bitmap
// through QPainter, or a metafile record writer), and the grid's geometry.

#include "ColorTypes.h"
#include "RichColor.h"

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

// Label formats of the swatches: 0 hex, 1 RGB, 2 HSB, 3 HSL.
enum TSwatchLabelFormat { slHex = 0, slRGB = 1, slHSB = 2, slHSL = 3 };
constexpr int SwatchLabelFormatCount = 4;

// The plain value text of a colour in a label format ("FF8000", "255.128.0", "30-100-100").
QString SwatchLabel(TColor c, int labelFormat);

// The label font: "Arial" (metafiles) or the desktop's default family, 8 points at 96 dpi.
QFont SwatchLabelFont(bool arial);

// w = m*s + (m-1)*d + 1 with m = min(n, c); h = r*s + (r-1)*d + 1 with r = n/c rounded up.
// An empty list has no grid (0 x 0).
QSize SwatchGridSize(int count, int columns, int space, int size);

// What the grid and swatch drawing needs of a canvas. Coordinates are pixels.
class TSwatchCanvas {
public:
    virtual ~TSwatchCanvas() = default;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    // Fills the rectangle (left, top) - (right, bottom), right and bottom excluded, with
    // `fill` and outlines its edge pixels with a 1-pixel pen of `pen`.
    virtual void Rectangle(int left, int top, int right, int bottom, TColor fill, TColor pen) = 0;
    // Text with its top-left corner at (x, y), no background.
    virtual void TextOut(int x, int y, const QString& text, TColor color) = 0;
};

// A canvas on a QPainter (bitmaps), with the label font.
class TPainterCanvas : public TSwatchCanvas {
public:
    TPainterCanvas(QPainter& painter, const QFont& font);
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int left, int top, int right, int bottom, TColor fill, TColor pen) override;
    void TextOut(int x, int y, const QString& text, TColor color) override;

private:
    QPainter& FPainter;
};

// Draws the grid; labels only when every label fits its swatch (width <= s - 4).
// Returns whether all labels fit.
bool DrawSwatchGrid(TSwatchCanvas& canvas, const TRichColorList& colors, int columns, bool labels,
    int labelFormat, int space, int size);

// One s x s swatch at `topLeft` with a black outline and, when wanted and not empty, the
// white label on a black strip at its foot.
void DrawSwatch(TSwatchCanvas& canvas, QPoint topLeft, int size, bool showLabel, const QString& label, TColor color);

// Makes `bitmap` large enough for the grid and fills it with the background. A null bitmap
// becomes exactly the grid's size; one that has a size (a preview) only grows where the grid
// needs more room, and gives up the room of a scroll bar that the other direction will need.
void SizeSwatchBitmap(QImage& bitmap, int count, int columns, TColor background, int space, int size,
    int vScrollWidth = 0, int hScrollHeight = 0);

// The colour to paint with; a system colour resolves to its current value.
QColor PaintColor(TColor c);
