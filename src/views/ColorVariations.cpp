/*
 * Draws a grid of colour variations: each column is a base colour held in FColors (1-based in the
 * public calls, 0-based inside the list), each row a step from 1 to FSteps. Setters go through
 * SetValue or Changed, which repaint unless BeginUpdate has suspended updates; EndUpdate ends the
 * suspension and always repaints. DrawTo paints the background, the highlighted band of the
 * selected step, then DrawnColumns columns from the strongest step upward. Clicks select a cell or
 * just a step band, moves over a cell report its colour, and double-clicks and leaving pass on to
 * the handlers.
 */
#include "ColorVariations.h"

#include "VariationSteps.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The connector between the cells of a column, through their horizontal middle.
constexpr int ConnectorOffset = 13;
// The highlight starts this many pixels above a cell's top; with its height CellHeight + RowSpace
// = 19 it also ends 2 pixels below the cell's 15-pixel bottom.
constexpr int HighlightOverhang = 2;
} // namespace

TColorVariations::TColorVariations(QWidget* parent) : TBufferedView(parent)
{
    setMouseTracking(true);
    resize(300, 300);
}

TColorVariations::~TColorVariations() = default;

template <class T>
void TColorVariations::SetValue(T& field, T v)
{
    // An unchanged value causes no repaint.
    if (field == v)
        return;
    field = v;
    if (!FUpdating)
        update();
}

void TColorVariations::SetOutlineColor(TColor v) { SetValue(FOutlineColor, v); }
void TColorVariations::SetOutline(bool v) { SetValue(FOutline, v); }
void TColorVariations::SetEmptySwColor(TColor v) { SetValue(FEmptySwColor, v); }
void TColorVariations::SetEmptySwOutline(bool v) { SetValue(FEmptySwOutline, v); }
void TColorVariations::SetEmptySwOutlineColor(TColor v) { SetValue(FEmptySwOutlineColor, v); }
void TColorVariations::SetVariationType(TVariationType v) { SetValue(FVariationType, v); }
void TColorVariations::SetVarStrength(double v) { SetValue(FVarStrength, v); }
void TColorVariations::SetColor(TColor v) { SetValue(FColor, v); }

void TColorVariations::SetHilightColor(TColor v)
{
    FHilightColor = v;
    update();
}

void TColorVariations::SetSteps(int v)
{
    // A selected step at or beyond the new count clears both the column and the step of the
    // selection.
    if (v < VariationMinSteps || v > VariationMaxSteps || v == FSteps)
        return;
    FSteps = v;
    if (FSelectedStep >= v) {
        FSelectedColumn = -1;
        FSelectedStep = -1;
    }
    if (!FUpdating)
        update();
}

void TColorVariations::Changed()
{
    if (!FUpdating)
        update();
}

int TColorVariations::AddColor(TColor color)
{
    // At the cap nothing is added and nothing is repainted.
    if (Count() >= FMaxSwatches)
        return -1;
    FColors.AddColor(color);
    Changed();
    // The appended entry's 0-based position, one below its 1-based column.
    return Count() - 1;
}

void TColorVariations::DeleteSwatch(int index)
{
    // Public indices are 1-based; the list itself is 0-based.
    if (index < 1 || index > Count())
        return;
    FColors.Delete(index - 1);
    Changed();
}

void TColorVariations::MoveSwatch(int fromIndex, int toIndex)
{
    if (fromIndex < 1 || fromIndex > Count() || toIndex < 1 || toIndex > Count())
        return;
    FColors.Move(fromIndex - 1, toIndex - 1);
    Changed();
}

void TColorVariations::SetSwatchColor(int index, TColor color)
{
    // Item gives nullptr outside 1..Count, so an out-of-range index changes nothing.
    if (TRichColor* entry = Item(index)) {
        entry->SetColor(color);
        Changed();
    }
}

void TColorVariations::Clear()
{
    // The selected column would otherwise point past the emptied list.
    FColors.Clear();
    FSelectedColumn = -1;
    FSelectedStep = -1;
    Changed();
}

TRichColor* TColorVariations::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return FColors.Items(index - 1);
}

void TColorVariations::EndUpdate()
{
    // Repaints even when nothing changed during the suspension.
    FUpdating = false;
    update();
}

QRect TColorVariations::CellRect(int column, int step)
{
    // Example: column 2, step 3 gives x = 2 + 1 * (26 + 8) = 36 and y = 2 + 2 * (15 + 4) = 40, a
    // 26 by 15 rectangle.
    return QRect(Margin + (column - 1) * (CellWidth + ColumnSpace), Margin + (step - 1) * (CellHeight + RowSpace),
        CellWidth, CellHeight);
}

QRect TColorVariations::StepBandRect(int step) const
{
    const QRect cell = CellRect(1, step);
    return QRect(0, cell.top(), width(), CellHeight);
}

QRect TColorVariations::HighlightRect(int step) const
{
    return QRect(0, CellRect(1, step).top() - HighlightOverhang, width(), CellHeight + RowSpace);
}

bool TColorVariations::CellAtPos(int X, int Y, int& Column, int& Step, TColor& Color) const
{
    // Only columns that hold an entry and are drawn can be hit, so the placeholder columns never
    // report a colour.
    const int columns = std::min(Count(), static_cast<int>(DrawnColumns));
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= FSteps; ++r)
            if (CellRect(c, r).contains(X, Y)) {
                Column = c;
                Step = r;
                Color = CellColor(c, r);
                return true;
            }
    return false;
}

bool TColorVariations::StepBandAtPos(int X, int Y, int& Step) const
{
    for (int r = 1; r <= FSteps; ++r)
        if (StepBandRect(r).contains(X, Y)) {
            Step = r;
            return true;
        }
    return false;
}

TColor TColorVariations::CellColor(int Column, int Step) const
{
    const TRichColor* entry = Item(Column);
    // Outside 1..Count the background colour is returned.
    if (!entry)
        return ColorToRGB(FColor);
    return VariationCellColor(entry->Color(), FVariationType, Step, FSteps, FVarStrength);
}

void TColorVariations::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    image.fill(ToPixel(FColor));
    QPainter p(&image);
    // Painted before the cells, so the cells cover it and only the gaps and margins show the band.
    if (FSelectedStep >= 0)
        p.fillRect(HighlightRect(FSelectedStep), ToQColor(FHilightColor));

    const QColor black(0, 0, 0);
    for (int c = 1; c <= DrawnColumns; ++c) {
        // All DrawnColumns columns are drawn; those beyond Count are empty placeholders.
        TRichColor* entry = c <= Count() ? FColors.Items(c - 1) : nullptr;
        const bool empty = entry == nullptr;
        TColor base = FColor;
        if (entry) {
            base = entry->Color();
            // The mark is reset on every draw and set again below only where an inner step is
            // skipped.
            entry->UserData = 0;
        }
        const bool outlined = empty ? FEmptySwOutline : FOutline;
        const QColor outline = ToQColor(empty ? FEmptySwOutlineColor : FOutlineColor);
        TColor last = base;
        // Runs from the strongest step upward, so `last` holds the strongest step's colour before
        // any inner step is compared with the base.
        for (int r = FSteps; r >= 1; --r) {
            const QRect cell = CellRect(c, r);
            // A 1-pixel black line from just below the cell above down to this cell's bottom; the
            // fill that follows covers the part inside the cell, leaving it visible only across
            // the gap.
            if (r > 1 && FOutline && (!empty || FEmptySwOutline)) {
                const int x = cell.left() + ConnectorOffset;
                p.fillRect(QRect(QPoint(x, CellRect(c, r - 1).bottom() + 1), QPoint(x, cell.bottom())), black);
            }
            const TColor value = empty ? FColor
                                       : VariationColor(base, FVariationType, VariationAmount(r, FSteps, FVarStrength));
            if (r == FSteps)
                last = value;
            // When the strongest step gives back the base itself, the inner steps are left undrawn
            // and the entry is marked; steps 1 and FSteps are always drawn, and empty columns only
            // while empty swatches are outlined.
            if (base != last || r == 1 || r == FSteps || empty) {
                if (empty && !FEmptySwOutline)
                    continue;
                p.fillRect(cell, ToQColor(empty ? FEmptySwColor : value));
                if (outlined) {
                    p.setPen(outline);
                    p.setBrush(Qt::NoBrush);
                    // Shrunk by one pixel because a 1-pixel pen's rectangle covers one pixel more
                    // than the rectangle's width and height.
                    p.drawRect(cell.adjusted(0, 0, -1, -1));
                }
            } else {
                entry->UserData = UnchangedMark;
            }
        }
    }
}

void TColorVariations::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    int column = -1, step = -1;
    TColor color = 0;
    // A hit on a cell selects column and step; elsewhere the column is cleared and a hit on a
    // step's full-width band selects just that step.
    if (CellAtPos(pt.x(), pt.y(), column, step, color)) {
        FSelectedColumn = column;
        FSelectedStep = step;
    } else {
        FSelectedColumn = -1;
        FSelectedStep = -1;
        if (StepBandAtPos(pt.x(), pt.y(), step))
            FSelectedStep = step;
    }
    // Repaints at once, even while updates are suspended.
    repaint();
    TBufferedView::mousePressEvent(e);
}

void TColorVariations::mouseMoveEvent(QMouseEvent* e)
{
    TBufferedView::mouseMoveEvent(e);
    const QPoint pt = e->position().toPoint();
    int column, step;
    TColor color;
    // Only fires over a cell of a drawn, populated column.
    if (OnColorRollover && CellAtPos(pt.x(), pt.y(), column, step, color))
        OnColorRollover(this, color);
}

void TColorVariations::mouseDoubleClickEvent(QMouseEvent* e)
{
    TBufferedView::mouseDoubleClickEvent(e);
    // Only left-button double-clicks are passed on, together with the keyboard modifiers held.
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this, e->modifiers());
}

void TColorVariations::leaveEvent(QEvent* e)
{
    TBufferedView::leaveEvent(e);
    FireMouseLeave(OnMouseLeave, this);
}
