/*
 * Paints a colour grid and reports hover, click and double-click. The grid is blocks of
 * Cubes×Cubes lattice cells, optionally after fixed-colour columns. Each geometry setter that
 * accepts a change calls Resized, which fixes the widget size from GridSize and clears the hover.
 * CellColor maps a cell to its colour for both DrawTo and ColorAtPos, so the colour picked always
 * matches the colour painted. Mouse moves keep FHover and FSelectedColor current, and leaving the
 * widget restores SelectedColor to Color.
 */
#include "ColorPck.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr TColor FixedColors[TColorPicker::FixedColorCount] = {clBlack, RGB(51, 51, 51), RGB(102, 102, 102),
    RGB(153, 153, 153), RGB(204, 204, 204), clWhite, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
    RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)};
constexpr TColor LineColor = clBlack;
constexpr TColor HoverColor = clWhite;
} // namespace

TColorPicker::TColorPicker(QWidget* parent) : TBufferedView(parent)
{
    setMouseTracking(true);
    Resized();
}

TColorPicker::~TColorPicker() = default;

TColor TColorPicker::FixedColor(int j)
{
    return FixedColors[j];
}

int TColorPicker::FixedColumns() const
{
    // Enough columns for all twelve colours (rounded up), then the separator.
    const int rows = FRows * FCubes;
    // With the defaults (Rows 2, Cubes 6) rows is 12, so (12 + 11) / 12 + 1 = 2: one column of
    // colours and the separator.
    return FShowFixedColors ? (FixedColorCount + rows - 1) / rows + 1 : 0;
}

QSize TColorPicker::GridSize() const
{
    const int lines = FShowLines ? 1 : 0;
    // The extra line pixel holds the last cell's outline, because each CellRect is one pixel
    // larger than SwatchSize; defaults give 1 + 18 * 10 = 181 by 6 * 2 * 10 + 1 = 121.
    return QSize(lines + (FCubes * FColumns + FixedColumns()) * FSwatchSize, FCubes * FRows * FSwatchSize + lines);
}

void TColorPicker::Resized()
{
    setFixedSize(GridSize());
    // After a geometry change the old hovered column and row may point outside the grid or at
    // another colour.
    FHover = QPoint(-1, -1);
    update();
}

void TColorPicker::SetCubes(int v)
{
    if (v < 3 || v > 24 || v == FCubes)
        return;
    FCubes = v;
    // For example, Cubes 8 with Rows 2 gives 4 columns.
    FColumns = std::max(1, FCubes / FRows);
    Resized();
}

void TColorPicker::SetColumns(int v)
{
    if (v < 1 || v > FCubes || v == FColumns)
        return;
    // The requested value is not kept as given: with Cubes 6, asking for 4 columns gives Rows 1
    // and then Columns 6.
    FRows = FCubes / v;
    FColumns = FCubes / FRows;
    Resized();
}

void TColorPicker::SetRows(int v)
{
    if (v < 1 || v > FCubes || v == FRows)
        return;
    // With Cubes 6, asking for 4 rows gives Columns 1 and then Rows 6.
    FColumns = FCubes / v;
    FRows = FCubes / FColumns;
    Resized();
}

void TColorPicker::SetSwatchSize(int v)
{
    if (v < 4 || v > 20 || v == FSwatchSize)
        return;
    FSwatchSize = v;
    Resized();
}

void TColorPicker::SetShowLines(bool v)
{
    if (v == FShowLines)
        return;
    FShowLines = v;
    Resized();
}

void TColorPicker::SetShowFixedColors(bool v)
{
    if (v == FShowFixedColors)
        return;
    FShowFixedColors = v;
    Resized();
}

void TColorPicker::SetColor(TColor v)
{
    if (v == FColor)
        return;
    FColor = v;
    // While a cell is hovered, SelectedColor follows the pointer, so only Color changes.
    if (FHover.x() < 0)
        FSelectedColor = v;
    update();
}

int TColorPicker::Level(int k) const
{
    // 256 div (Cubes - 1) apart; for 3 and 5 cubes the top level would be 256 and is
    // kept at 255.
    return std::min(255, k * (256 / (FCubes - 1)));
}

QRect TColorPicker::CellRect(int column, int row) const
{
    return QRect(column * FSwatchSize, row * FSwatchSize, FSwatchSize + 1, FSwatchSize + 1);
}

bool TColorPicker::CellColor(int column, int row, TColor& color) const
{
    const int F = FixedColumns();
    const int gridRows = FCubes * FRows;
    if (row < 0 || row >= gridRows || column < 0)
        return false;
    if (column >= F) {
        const int c = column - F;
        if (c >= FCubes * FColumns)
            return false;
        // Blue follows the row inside a block, green the column inside a block, and red the block
        // index. With the defaults and no fixed columns, cell (7, 8) gives k = (8 / 6) * 3 + 7 / 6
        // = 4, so the colour is RGB(204, 51, 102).
        const int k = (row / FCubes) * FColumns + c / FCubes;
        color = RGB(Level(k), Level(c % FCubes), Level(row % FCubes));
        return true;
    }
    // Fixed colours fill each column top to bottom. The separator column and slots past the
    // twelfth colour have no colour.
    const int j = column * gridRows + row;
    if (column == F - 1 || j >= FixedColorCount)
        return false;
    color = FixedColors[j];
    return true;
}

bool TColorPicker::CellAt(int X, int Y, int& column, int& row) const
{
    if (X < 0 || Y < 0)
        return false;
    const int c = X / FSwatchSize, r = Y / FSwatchSize;
    if (c >= FCubes * FColumns + FixedColumns() || r >= FCubes * FRows)
        return false;
    // The separator is rejected, but empty slots in a fixed column still count as cells.
    if (FShowFixedColors && c == FixedColumns() - 1)
        return false;
    column = c;
    row = r;
    return true;
}

TColor TColorPicker::ColorAtPos(int X, int Y) const
{
    // CellColor leaves color untouched when it returns false, so points on the separator, on empty
    // slots or past the grid give the background Color.
    TColor color = FColor;
    if (X >= 0 && Y >= 0)
        CellColor(X / FSwatchSize, Y / FSwatchSize, color);
    return color;
}

void TColorPicker::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    // The background shows through in the separator column and in empty fixed slots.
    image.fill(ToPixel(FColor));
    QPainter p(&image);
    const QColor line = ToQColor(LineColor);
    auto drawCell = [&](int column, int row, TColor color) {
        const QRect r = CellRect(column, row);
        if (FShowLines) {
            p.fillRect(r, line);
            p.fillRect(r.adjusted(1, 1, -1, -1), ToQColor(color));
        } else {
            p.fillRect(r, ToQColor(color));
        }
    };
    const int F = FixedColumns();
    const int gridRows = FCubes * FRows;
    for (int column = F; column < F + FCubes * FColumns; ++column)
        for (int row = 0; row < gridRows; ++row) {
            TColor c = 0;
            CellColor(column, row, c);
            drawCell(column, row, c);
        }
    if (FShowFixedColors)
        for (int j = 0; j < FixedColorCount; ++j) {
            const int column = j / gridRows, row = j % gridRows;
            // This keeps fixed colours out of the separator column.
            if (column < F - 1)
                drawCell(column, row, FixedColors[j]);
        }
    if (FHover.x() >= 0) {
        p.setPen(ToQColor(HoverColor));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen outlines one pixel beyond the rectangle on the right and bottom, so the
        // shrunken rect outlines exactly the SwatchSize + 1 square of the cell.
        p.drawRect(CellRect(FHover.x(), FHover.y()).adjusted(0, 0, -1, -1));
    }
}

void TColorPicker::mousePressEvent(QMouseEvent* e)
{
    TBufferedView::mousePressEvent(e);
    const QPoint pt = e->position().toPoint();
    FSelectedColor = ColorAtPos(pt.x(), pt.y());
    // Any button press records the colour under the pointer. Only a left press arms OnClick, which
    // fires on a left release inside the widget.
    FPressed = e->button() == Qt::LeftButton;
}

void TColorPicker::mouseReleaseEvent(QMouseEvent* e)
{
    TBufferedView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && FPressed && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(this);
    FPressed = false;
}

void TColorPicker::mouseMoveEvent(QMouseEvent* e)
{
    TBufferedView::mouseMoveEvent(e);
    const QPoint pt = e->position().toPoint();
    // SelectedColor follows the pointer even off the cells, where it falls back to Color.
    FSelectedColor = ColorAtPos(pt.x(), pt.y());
    int column = -1, row = -1;
    const QPoint hover = CellAt(pt.x(), pt.y(), column, row) ? QPoint(column, row) : QPoint(-1, -1);
    if (hover != FHover) {
        FHover = hover;
        update();
    }
    // A rollover fires on every move over a cell, not only when the hovered cell changes.
    if (hover.x() >= 0 && OnColorRollover)
        OnColorRollover(this, FSelectedColor);
}

void TColorPicker::mouseDoubleClickEvent(QMouseEvent* e)
{
    TBufferedView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TColorPicker::leaveEvent(QEvent* e)
{
    TBufferedView::leaveEvent(e);
    if (FHover.x() >= 0) {
        FHover = QPoint(-1, -1);
        update();
    }
    FSelectedColor = FColor;
    FireMouseLeave(OnMouseLeave, this);
}
