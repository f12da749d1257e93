/*
 * Draws up to 16 colours as a grid of bevelled swatches on a background colour; each setter clamps
 * its value and schedules a repaint.
 */
#include "SwatchGrid.h"

#include "ViewPaint.h"

#include <QPainter>

TSwatchGrid::TSwatchGrid(QWidget* parent) : TBufferedView(parent)
{
    resize(200, 200);
}

TSwatchGrid::~TSwatchGrid() = default;

void TSwatchGrid::SetColumns(int v)
{
    FColumns = std::max(1, v);
    update();
}

void TSwatchGrid::SetRows(int v)
{
    FRows = std::max(1, v);
    update();
}

void TSwatchGrid::SetSwatchSize(int v)
{
    FSwatchSize = std::max(1, v);
    update();
}

void TSwatchGrid::SetSwatchSpace(int v)
{
    FSwatchSpace = std::max(0, v);
    update();
}

void TSwatchGrid::SetColor(TColor v)
{
    FColor = v;
    update();
}

int TSwatchGrid::AddColor(TColor color)
{
    // Grid full: nothing is added and -1 tells the caller.
    if (Count() >= Capacity)
        return -1;
    FColors.AddColor(color);
    update();
    return Count() - 1;
}

void TSwatchGrid::Clear()
{
    FColors.Clear();
    update();
}

TRichColor* TSwatchGrid::Swatch(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FColors.Items(index);
}

QRect TSwatchGrid::SwatchRect(int index) const
{
    const int pitch = FSwatchSize + FSwatchSpace;
    // With 4 columns, size 32 and space 8, entry 5 sits in column 1, row 1, at (40, 40).
    return QRect((index % FColumns) * pitch, (index / FColumns) * pitch, FSwatchSize, FSwatchSize);
}

void TSwatchGrid::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    image.fill(ToPixel(FColor));
    QPainter p(&image);
    for (int i = 0; i < Count(); ++i) {
        QRect r = SwatchRect(i);
        // Bevel first, then the entry's colour filled over the same rectangle.
        DrawBevel(p, r, clBlack, clWhite, 1);
        p.fillRect(r, ToQColor(FColors.Items(i)->Color()));
    }
}
