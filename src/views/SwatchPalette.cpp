/*
 * Shows a horizontal row of colour swatches numbered from 1, each preceded by a gap, with an
 * optional dotted empty slot after the last one. Positions map both ways: SwatchRect and SpaceRect
 * give the rectangle of swatch or gap k, and SwatchAtPos and SpaceAtPos turn a point back into k,
 * with 0 standing for the empty slot. Edits go through Changed, which marks the palette modified
 * and, unless FUpdating is set, raises OnPaletteChange and repaints; EndUpdate clears FUpdating,
 * repaints and reports once unless told to be silent.
 */
#include "SwatchPalette.h"

#include "HSLUtils.h"
#include "WebColors.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The red arrow that points from the caption to the empty slot, in a 16 x 16 box.
constexpr int ArrowGlyphSize = 16;
constexpr TColor ArrowGlyphColor = RGB(204, 0, 0);
constexpr TColor DropMarkerFill = RGB(128, 128, 128);
constexpr int CaptionLeftWithoutSlot = 10;
constexpr int WebsafeMarkSize = 6;

void DrawArrowGlyph(QPainter& p, int x, int y)
{
    const int s = ArrowGlyphSize;
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(ArrowGlyphColor));
    p.drawPolygon(QPolygon({{x, y + s / 2}, {x + s / 2, y + 1}, {x + s / 2, y + s / 2 - 3},
                            {x + s - 1, y + s / 2 - 3}, {x + s - 1, y + s / 2 + 3},
                            {x + s / 2, y + s / 2 + 3}, {x + s / 2, y + s - 1}}));
}

} // namespace

TSwatchPalette::TSwatchPalette(QWidget* parent) : TBufferedView(parent)
{
    setMouseTracking(true);
    resize(300, 32);
}

TSwatchPalette::~TSwatchPalette() = default;

void TSwatchPalette::SetEmptyCaption(const QString& v)
{
    FEmptyCaption = v;
    update();
}

void TSwatchPalette::SetShowEmptySwatch(bool v)
{
    FShowEmptySwatch = v;
    update();
}

void TSwatchPalette::SetShowSelected(bool v)
{
    FShowSelected = v;
    update();
}

void TSwatchPalette::SetSpaceWidth(int v)
{
    FSpaceWidth = v;
    update();
}

void TSwatchPalette::SetWebsafe(bool v)
{
    FWebsafe = v;
    update();
}

void TSwatchPalette::SetColor(TColor v)
{
    FColor = v;
    update();
}

void TSwatchPalette::SetFontColor(TColor v)
{
    FFontColor = v;
    update();
}

void TSwatchPalette::SetInsertMark(int v)
{
    if (v == FInsertMark)
        return;
    FInsertMark = v;
    if (!FUpdating)
        update();
}

void TSwatchPalette::Changed()
{
    // Modified is recorded even while updating, so edits made during a batch are still known when
    // EndUpdate sends its single notice.
    FModified = true;
    if (FUpdating)
        return;
    if (OnPaletteChange)
        OnPaletteChange(this);
    update();
}

void TSwatchPalette::Hook(TRichColor* entry)
{
    // Changes made to an entry itself mark the palette modified and notify, but do not repaint the
    // row.
    entry->OnChange = [this](TRichColor*) {
        FModified = true;
        if (!FUpdating && OnPaletteChange)
            OnPaletteChange(this);
    };
}

TRichColor* TSwatchPalette::AddColor(TColor color)
{
    // At FMaxSwatches nothing is added and nullptr is returned.
    if (Count() >= FMaxSwatches)
        return nullptr;
    TRichColor* entry = FColors.AddColor(color);
    Hook(entry);
    Changed();
    return entry;
}

void TSwatchPalette::DeleteSwatch(int index)
{
    // Positions are 1-based; out-of-range ones are ignored.
    if (index < 1 || index > Count())
        return;
    FColors.Delete(index - 1);
    Changed();
}

void TSwatchPalette::MoveSwatch(int fromIndex, int toIndex)
{
    if (fromIndex < 1 || fromIndex > Count() || toIndex < 1 || toIndex > Count())
        return;
    FColors.Move(fromIndex - 1, toIndex - 1);
    Changed();
}

void TSwatchPalette::Clear()
{
    FColors.Clear();
    FSelectedSwatch = -1;
    Changed();
}

void TSwatchPalette::SortColors(int kind)
{
    FColors.Sort(kind);
    update();
}

TRichColor* TSwatchPalette::Swatch(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return FColors.Items(index - 1);
}

QRect TSwatchPalette::SwatchRect(int index) const
{
    // Index 0 is the empty slot, placed one past the last swatch. With space 4 and size 20, swatch
    // 2 starts at Margin + 28, right after its gap at Margin + 24.
    const int p = index == 0 ? Count() + 1 : index;
    const int w = SwatchSize();
    return QRect(Margin + p * FSpaceWidth + (p - 1) * w, Margin, w, w);
}

QRect TSwatchPalette::SpaceRect(int index) const
{
    const int p = index == 0 ? Count() + 1 : index;
    const int w = SwatchSize();
    // Gap k is the strip just left of swatch k, so gap Count + 1 lies before the empty slot.
    return QRect(Margin + (p - 1) * (FSpaceWidth + w), Margin, FSpaceWidth, w);
}

int TSwatchPalette::SwatchAtPos(int X, int Y) const
{
    int hit = -1;
    // Scans 0 (the empty slot) through Count; -1 when the point is on no swatch. Slot 0 is
    // hit-tested even when the empty slot is not drawn.
    for (int i = 0; i <= Count(); ++i)
        if (SwatchRect(i).contains(X, Y))
            hit = i;
    return hit;
}

int TSwatchPalette::SpaceAtPos(int X, int Y) const
{
    int hit = -1;
    for (int i = 1; i <= Count() + 1; ++i)
        if (SpaceRect(i).contains(X, Y))
            hit = i;
    return hit;
}

void TSwatchPalette::EndUpdate(bool Silent)
{
    FUpdating = false;
    update();
    if (!Silent && OnPaletteChange)
        OnPaletteChange(this);
}

void TSwatchPalette::DrawDropMarker(QPainter& p, int gap) const
{
    // Inset by 2 on each side so the marker sits inside the gap.
    QRect r = SpaceRect(gap).adjusted(2, 2, -2, -2);
    DrawBevel(p, r, clBlack, clWhite, 1);
    p.fillRect(r, ToQColor(DropMarkerFill));
}

void TSwatchPalette::DrawEmptySlot(QPainter& p) const
{
    // A one-pixel dotted outline: every other pixel along the perimeter, clockwise from
    // the top-left corner.
    const QRect r = SwatchRect(0);
    const QColor black(0, 0, 0);
    int step = 0;
    auto dot = [&](int x, int y) {
        if (step++ % 2 == 0)
            p.fillRect(x, y, 1, 1, black);
    };
    // Each side stops one short of its end corner, so every corner is visited once and the dot
    // pattern runs on around the outline.
    for (int x = r.left(); x < r.right(); ++x)
        dot(x, r.top());
    for (int y = r.top(); y < r.bottom(); ++y)
        dot(r.right(), y);
    for (int x = r.right(); x > r.left(); --x)
        dot(x, r.bottom());
    for (int y = r.bottom(); y > r.top(); --y)
        dot(r.left(), y);
}

void TSwatchPalette::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    image.fill(ToPixel(FColor));
    QPainter p(&image);
    const int n = Count();
    for (int i = 1; i <= n; ++i) {
        // Brightness of the stored colour picks the websafe mark: black over light swatches, white
        // over dark ones.
        const TColor own = ColorToRGB(FColors.Items(i - 1)->Color());
        const double brightness = ColorToHSB(own).B;
        const TColor fill = FWebsafe ? WebSafeColor(own) : own;
        QRect r = SwatchRect(i);
        if (FButtonMode) {
            // Button mode: a swatch looks pushed only while it was pressed and the pointer is
            // still on it.
            if (i == FSelectedSwatch && FMousePressed && i == FHotSwatch)
                DrawBevel(p, r, clBlack, clWhite, 1);
            else
                DrawBevel(p, r, clWhite, clBlack, 1);
        } else if (i == FSelectedSwatch && FShowSelected) {
            // Selected swatch: a black bevel 2 wide overlaid by a white one 1 wide.
            DrawBevel(p, r, clBlack, clBlack, 2);
            DrawBevel(p, r, clWhite, clWhite, 1);
        } else {
            DrawBevel(p, r, clBlack, clWhite, 1);
        }
        p.fillRect(r, ToQColor(fill));
        // A small square in the swatch's bottom-left corner flags the websafe display.
        if (FWebsafe)
            p.fillRect(QRect(r.left(), r.bottom() + 1 - WebsafeMarkSize, WebsafeMarkSize, WebsafeMarkSize),
                       brightness > 0.5 ? QColor(0, 0, 0) : QColor(255, 255, 255));
        // Insert mark k is drawn in the gap before swatch k.
        if (i == FInsertMark)
            DrawDropMarker(p, i);
    }
    const QFontMetrics fm(font());
    p.setFont(font());
    auto drawCaption = [&](int x) {
        p.setPen(ToQColor(FFontColor));
        p.drawText(QPoint(x, (height() - fm.height()) / 2 + fm.ascent()), FEmptyCaption);
    };
    if (FShowEmptySwatch && n < FMaxSwatches) {
        DrawEmptySlot(p);
        if (n == 0) {
            // Empty row: the arrow goes one space past the empty slot and the caption right after
            // the arrow, both centred vertically.
            const int x = SwatchRect(0).right() + 1 + fm.horizontalAdvance(QLatin1Char(' '));
            DrawArrowGlyph(p, x, (height() - ArrowGlyphSize) / 2);
            drawCaption(x + ArrowGlyphSize);
        }
    } else if (n == 0) {
        drawCaption(CaptionLeftWithoutSlot);
    }
    // A mark past the last swatch shows in the gap before the empty slot.
    if (FInsertMark == n + 1)
        DrawDropMarker(p, n + 1);
}

void TSwatchPalette::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    const int i = SwatchAtPos(pt.x(), pt.y());
    // Only real swatches can be selected; a press on the empty slot or between swatches keeps the
    // current selection.
    if (i > 0)
        FSelectedSwatch = i;
    if (e->button() == Qt::LeftButton)
        FMousePressed = true;
    // repaint draws at once, so the selection or pushed look shows while the button is still down.
    if (FShowSelected || FButtonMode)
        repaint();
    QWidget::mousePressEvent(e);
}

void TSwatchPalette::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) {
        FMousePressed = false;
        if (FButtonMode)
            update();
    }
}

void TSwatchPalette::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    const QPoint pt = e->position().toPoint();
    const int i = SwatchAtPos(pt.x(), pt.y());
    // Pressed in button mode: track which swatch the pointer is over and redraw when it changes,
    // so the pushed look follows; no rollover reports are sent.
    if (FButtonMode && FMousePressed) {
        if (i != FHotSwatch) {
            FHotSwatch = i;
            update();
        }
    } else if (FButtonMode) {
        FHotSwatch = i;
        if (OnColorRollover)
            OnColorRollover(this, i);
    } else if (OnColorRollover) {
        FHotSwatch = i;
        OnColorRollover(this, i);
    }
}

void TSwatchPalette::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // Cleared directly rather than through SetInsertMark, so one repaint covers both fields.
    FInsertMark = -1;
    FHotSwatch = -1;
    if (!FUpdating)
        update();
    if (OnMouseLeave) {
        // Reports the cursor's screen position at the time it leaves.
        const QPoint pos = QCursor::pos();
        OnMouseLeave(this, pos.x(), pos.y());
    }
}
