/*
 * Paints FColors as a grid of fixed-size cells on a buffered view. PositionOf maps a cell to a
 * list position, row by row for afHorozontal and column by column for afVertical. UpdateGridSize
 * derives the free dimension from the colour count. DrawTo fills the background and draws each
 * cell that can be visible. Mouse positions go through CellAtPos, PositionOf and IndexAtPos to
 * become list positions for the selection and the rollover callback. The setters clamp their
 * values and repaint only on a change.
 */
#include "AdvSwatchGrid.h"

#include <QMouseEvent>
#include <QPainter>

TAdvSwatchGrid::TAdvSwatchGrid(QWidget* parent) : TBufferedView(parent)
{
    setMouseTracking(true);
    // With the defaults this is 16 × 15 by 1 × 15, so the grid starts at 240 × 15 pixels.
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
}

TAdvSwatchGrid::~TAdvSwatchGrid() = default;

// Setters built on this only store the value and repaint. Changing the column or row count does
// not recompute the other; UpdateGridSize does that.
template <class T>
void TAdvSwatchGrid::SetValue(T& field, T v)
{
    if (field == v)
        return;
    field = v;
    update();
}

void TAdvSwatchGrid::SetAutoFill(TAutoFill v)
{
    // There is no equality check here: the grid size is recomputed and repainted every time.
    FAutoFill = v;
    UpdateGridSize(true);
}

void TAdvSwatchGrid::SetCell3D(bool v) { SetValue(FCell3D, v); }
// Counts and sizes are clamped to at least 1, which keeps the divisions in UpdateGridSize,
// CellAtPos and DrawTo away from zero.
void TAdvSwatchGrid::SetCellSpace(int v) { SetValue(FCellSpace, std::max(0, v)); }
void TAdvSwatchGrid::SetOutlineColor(TColor v) { SetValue(FOutlineColor, v); }
void TAdvSwatchGrid::SetColor(TColor v) { SetValue(FColor, v); }
void TAdvSwatchGrid::SetColCount(int v) { SetValue(FColCount, std::max(1, v)); }
void TAdvSwatchGrid::SetRowCount(int v) { SetValue(FRowCount, std::max(1, v)); }
void TAdvSwatchGrid::SetDefaultColWidth(int v) { SetValue(FDefaultColWidth, std::max(1, v)); }
void TAdvSwatchGrid::SetDefaultRowHeight(int v) { SetValue(FDefaultRowHeight, std::max(1, v)); }

void TAdvSwatchGrid::UpdateGridSize(bool Repaint)
{
    const int n = FColors.Count();
    // With 20 colours and 16 columns this gives 19 / 16 + 1 = 2 rows. An empty list gives -1 / 16
    // + 1 = 1, because integer division truncates toward zero.
    if (FAutoFill == afHorozontal)
        FRowCount = (n - 1) / FColCount + 1;
    else
        FColCount = (n - 1) / FRowCount + 1;
    if (Repaint)
        update();
}

TColor TAdvSwatchGrid::SelectedCellColor() const
{
    // An index beyond a shorter refilled list falls back to the background colour.
    if (FSelectedIndex >= 0 && FSelectedIndex < FColors.Count())
        return FColors.Items(FSelectedIndex)->Color();
    return FColor;
}

QRect TAdvSwatchGrid::CellRect(int column, int row) const
{
    // A cell rectangle has no gap built in; DrawCell carves FCellSpace out of the inside of the
    // cell.
    return QRect(column * FDefaultColWidth, row * FDefaultRowHeight, FDefaultColWidth, FDefaultRowHeight);
}

bool TAdvSwatchGrid::CellAtPos(int X, int Y, int& column, int& row) const
{
    // Negative coordinates must be rejected here, since truncating division would map -5 / 15 to
    // cell 0.
    if (X < 0 || Y < 0)
        return false;
    const int c = X / FDefaultColWidth, r = Y / FDefaultRowHeight;
    if (c >= FColCount || r >= FRowCount)
        return false;
    column = c;
    row = r;
    return true;
}

int TAdvSwatchGrid::PositionOf(int column, int row) const
{
    // Example with 16 columns: column 3, row 1 gives 19 horizontally. With 2 rows and vertical
    // filling, the same cell gives 3 × 2 + 1 = 7.
    return FAutoFill == afHorozontal ? row * FColCount + column : column * FRowCount + row;
}

int TAdvSwatchGrid::IndexAtPos(int X, int Y) const
{
    int column, row;
    if (!CellAtPos(X, Y, column, row))
        return -1;
    const int p = PositionOf(column, row);
    // Cells in a partly filled last row or column exist in the grid but show no colour.
    return p < FColors.Count() ? p : -1;
}

void TAdvSwatchGrid::DrawCell(QPainter& p, int column, int row)
{
    const QRect cell = CellRect(column, row);
    p.save();
    // Translating and clipping to the cell keeps all the drawing below in cell-local coordinates
    // and inside the cell.
    p.translate(cell.topLeft());
    p.setClipRect(0, 0, cell.width(), cell.height());
    // The background fill shows through empty cells and through the FCellSpace gap.
    p.fillRect(0, 0, cell.width(), cell.height(), ToQColor(FColor));
    const int pos = PositionOf(column, row);
    if (pos < FColors.Count()) {
        const QColor colour = ToQColor(FColors.Items(pos)->Color());
        QRect r = RectLTRB(0, 0, cell.width() - FCellSpace, cell.height() - FCellSpace);
        // The bevel is drawn inside a 1-pixel inset, and the colour is filled after it.
        if (FCell3D && FDefaultColWidth >= Min3DCellSize && FDefaultRowHeight >= Min3DCellSize) {
            r.adjust(1, 1, -1, -1);
            DrawBevel(p, r, clBtnShadow, clBtnHighlight, 1);
            p.fillRect(r, colour);
        } else {
            r.adjust(0, 0, -1, -1);
            p.fillRect(r, colour);
            const QColor outline = ToQColor(FOutlineColor);
            // With spacing, each cell gets its own closed outline. Without spacing, only the right
            // and bottom dividers are drawn, so neighbouring cells do not double a line.
            if (FCellSpace > 0) {
                p.setPen(outline);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            } else {
                // Dividers on the right and bottom edges, shared with the next cells.
                const int right = r.right() + 1, bottom = r.bottom() + 1;
                p.fillRect(RectLTRB(right, r.top(), right + 1, bottom), outline);
                p.fillRect(RectLTRB(r.left(), bottom, right + 1, bottom + 1), outline);
            }
        }
    }
    p.restore();
}

void TAdvSwatchGrid::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    // The whole image is filled first, so the area past the last row or column shows FColor.
    image.fill(ToPixel(FColor));
    QPainter p(&image);
    // The +1 covers a partly visible cell: a width of 100 with 15-pixel columns gives 6 + 1 = 7
    // columns, capped by FColCount.
    const int lastColumn = std::min(FColCount, width() / FDefaultColWidth + 1);
    const int lastRow = std::min(FRowCount, height() / FDefaultRowHeight + 1);
    for (int row = 0; row < lastRow; ++row)
        for (int column = 0; column < lastColumn; ++column)
            DrawCell(p, column, row);
}

void TAdvSwatchGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // A press outside the grid or past the last colour clears the selection to -1; nothing is
    // repainted here.
    FSelectedIndex = IndexAtPos(pt.x(), pt.y());
    TBufferedView::mousePressEvent(e);
}

void TAdvSwatchGrid::mouseMoveEvent(QMouseEvent* e)
{
    TBufferedView::mouseMoveEvent(e);
    if (!OnColorRollover)
        return;
    const QPoint pt = e->position().toPoint();
    // This fires on every move, even over the same cell. Off a colour it reports the background
    // colour with OverSwatch false.
    const int p = IndexAtPos(pt.x(), pt.y());
    if (p >= 0)
        OnColorRollover(this, FColors.Items(p)->Color(), true);
    else
        OnColorRollover(this, FColor, false);
}

void TAdvSwatchGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    TBufferedView::mouseDoubleClickEvent(e);
    // Only left-button double clicks are forwarded, together with the keyboard modifiers.
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this, e->modifiers());
}

void TAdvSwatchGrid::leaveEvent(QEvent* e)
{
    TBufferedView::leaveEvent(e);
    FireMouseLeave(OnMouseLeave, this);
}
