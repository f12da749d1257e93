/*
 * Builds swatch shapes in one of three patterns. Wheel builds ring segments plus an optional
 * centre polygon; Hexagon builds ten hexagons; Grid builds rectangles from the layout strings.
 * Ring, hexagon and grid shapes go into FSwatches, the centre polygon into FCentreSwatches. The
 * layout is rebuilt when a geometry property changes, on resize, and through EnsureLayout whenever
 * the size differs from FLayoutSize. Colours are recomputed from the current hue, saturation and
 * brightness on every paint and every SwatchColor call, either as harmonies or from FFormula.
 * SwatchIndexAt does the hit testing for presses and rollovers. While FUpdating is set, Repaint
 * does nothing; EndUpdate clears it and repaints.
 */
#include "ColorSwatches.h"

#include "HSLUtils.h"
#include "MatchingColors.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double DegPerRad = 57.29577951308232;

struct TGridLayout {
    int cols, rows;
    const char* definition;
};

// Shared by two layouts; the trailing comma yields an empty entry, which SkipEmptyParts drops.
constexpr const char* Twelve = "11,11,11,11,11,11,11,11,11,11,11,11,";

// Grid layouts 1..22: columns x rows and the cells in row-major order, each the number
// of columns and rows its swatch spans ("00": no swatch of its own).
constexpr TGridLayout GridLayouts[] = {
    {2, 2, "12,12,00,00"},
    {2, 2, "21,00,21,00"},
    {4, 4, "00,22,00,00,00,00,00,00,22,00,22,00,00,00,00,00"},
    {3, 3, "13,13,13,00,00,00,00,00,00"},
    {3, 3, "31,00,00,31,00,00,31,00,00"},
    {2, 2, "11,11,11,11"},
    {3, 3, "31,00,00,12,12,12,00,00,00"},
    {4, 3, "41,00,00,00,12,12,12,12,00,00,00,00"},
    {3, 3, "31,00,00,11,11,11,31,00,00"},
    {3, 2, "11,11,11,11,11,11"},
    {2, 3, "11,11,11,11,11,11"},
    {3, 3, "00,11,00,11,11,11,11,11,11"},
    {4, 2, "11,11,11,11,11,11,11,11"},
    {3, 3, "11,11,11,11,11,11,11,11,11"},
    {4, 3, "00,21,00,00,11,11,11,11,11,11,11,11,"},
    {4, 3, "21,00,21,00,11,11,11,11,11,11,11,11,"},
    {3, 4, "31,00,00,11,11,11,11,11,11,11,11,11,"},
    {3, 4, Twelve},
    {4, 3, Twelve},
    {4, 4, "11,11,11,11,11,22,00,11,11,00,00,11,11,11,11,11"},
    {4, 4, "21,00,21,00,11,11,11,11,11,11,11,11,11,11,11,11"},
    {4, 4, "11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11"},
};
constexpr int GridLayoutCount = static_cast<int>(std::size(GridLayouts));
// Used for grid subtypes outside 1..22: a 3 by 3 grid of single cells with 6 pixels between them.
constexpr TGridLayout FallbackGrid = {3, 3, "11,11,11,11,11,11,11,11,11"};
constexpr int FallbackSpace = 6;

// Ten hexagons of radius 30: centre offsets from the middle column and their rows.
constexpr QPoint HexagonCentres[] = {{0, 40},    {-27, 86},  {27, 86},  {-53, 133}, {0, 133},
                                     {53, 133},  {-80, 180}, {-27, 180}, {27, 180},  {80, 180}};
constexpr int HexagonRadius = 30;
constexpr double HexagonStartAngle = 30;

} // namespace

TColorSwatches::TColorSwatches(QWidget* parent) : TBufferedView(parent)
{
    setMouseTracking(true);
    // Formula colours use no transfer until SetTransferMode turns it on.
    FFormula.TransferMode = false;
    resize(150, 150);
    // The first layout is built for the 150 by 150 default size.
    BuildLayout();
}

TColorSwatches::~TColorSwatches() = default;

void TColorSwatches::Repaint()
{
    if (!FUpdating)
        update();
}

void TColorSwatches::EndUpdate()
{
    FUpdating = false;
    // Always repaints, whatever the updating flag was.
    update();
}

void TColorSwatches::SetHue(double v)
{
    // Wrapping makes -30 into 330 and 725 into 5, keeping any fraction.
    v = std::fmod(v, 360.0);
    if (v < 0)
        v += 360;
    if (v == FHue)
        return;
    FHue = v;
    Repaint();
}

void TColorSwatches::SetSaturation(double v)
{
    if (v == FSaturation)
        return;
    FSaturation = v;
    Repaint();
}

void TColorSwatches::SetBrightness(double v)
{
    if (v == FBrightness)
        return;
    FBrightness = v;
    Repaint();
}

void TColorSwatches::SetHSB(double H, double S, double B)
{
    H = std::fmod(H, 360.0);
    // Unlike the single setters, this always repaints, even when nothing changed.
    FHue = H < 0 ? H + 360 : H;
    FSaturation = S;
    FBrightness = B;
    Repaint();
}

TColor TColorSwatches::SelectionColor() const
{
    return HSBToColor(FHue, FSaturation, FBrightness);
}

void TColorSwatches::SetSelectionColor(TColor c)
{
    const THSB hsb = ColorToHSB(c);
    SetHSB(hsb.H, hsb.S, hsb.B);
}

template <class T>
void TColorSwatches::SetGeometryValue(T& field, T v)
{
    // Only a real change rebuilds the shapes, because building discards all polygons.
    if (field == v)
        return;
    field = v;
    BuildLayout();
    Repaint();
}

void TColorSwatches::SetSwatchCount(int v)
{
    // Counts outside MinSegments..MaxSegments are ignored without notice.
    if (v >= MinSegments && v <= MaxSegments)
        SetGeometryValue(FSwatchCount, v);
}

void TColorSwatches::SetPattern(TSwatchPattern v) { SetGeometryValue(FPattern, v); }
void TColorSwatches::SetSubType(int v) { SetGeometryValue(FSubType, v); }
void TColorSwatches::SetBorder(int v) { SetGeometryValue(FBorder, v); }
void TColorSwatches::SetSwatchSpace(int v) { SetGeometryValue(FSwatchSpace, v); }

void TColorSwatches::SetColorMode(TColorMode v)
{
    // Colour-only properties skip the rebuild, since ComputeColors runs on each paint.
    FColorMode = v;
    Repaint();
}

void TColorSwatches::SetTransferMode(bool v)
{
    FTransferMode = v;
    FFormula.TransferMode = v;
    Repaint();
}

void TColorSwatches::SetOutline(bool v)
{
    FOutline = v;
    Repaint();
}

void TColorSwatches::SetOutlineColor(TColor v)
{
    FOutlineColor = v;
    Repaint();
}

void TColorSwatches::SetSwatch3D(bool v)
{
    FSwatch3D = v;
    Repaint();
}

void TColorSwatches::SetColor(TColor v)
{
    FColor = v;
    Repaint();
}

void TColorSwatches::SetLayout(int LayoutIndex, int Segments)
{
    if (LayoutIndex == 0 || LayoutIndex == 1) {
        FPattern = spWheel;
        // Index 0 gives wheel subtype 1, which has a centre polygon; index 1 gives subtype 2. A
        // negative Segments keeps the current count, and a smaller one is raised to MinSegments.
        FSubType = LayoutIndex + 1;
        if (Segments >= 0)
            FSwatchCount = std::max(Segments, MinSegments);
    } else if (LayoutIndex >= 2 && LayoutIndex <= 99) {
        FPattern = spGrid;
        // Index 2 picks grid layout 1; indices that give subtypes past 22 draw the fallback grid.
        FSubType = LayoutIndex - 1;
    } else {
        return;
    }
    BuildLayout();
    Repaint();
}

const TPolygonList& TColorSwatches::Swatches()
{
    EnsureLayout();
    return FSwatches;
}

const TPolygonList& TColorSwatches::CentreSwatches()
{
    EnsureLayout();
    return FCentreSwatches;
}

// A hidden widget gets its resize event only when shown, so the layout also follows the
// size here, before every use.
void TColorSwatches::EnsureLayout()
{
    // The count check also keeps an empty wheel from being rebuilt over and over.
    if (FLayoutSize != size() && FSwatchCount > 0)
        BuildLayout();
}

void TColorSwatches::BuildLayout()
{
    FLayoutSize = size();
    FSwatches.Clear();
    FCentreSwatches.Clear();
    switch (FPattern) {
    case spWheel: BuildWheel(); break;
    case spHexagon: BuildHexagons(); break;
    case spGrid: BuildGrid(); break;
    }
}

void TColorSwatches::BuildWheel()
{
    const int n = FSwatchCount;
    if (n <= 0)
        return;
    const double step = 360.0 / n;
    // The wheel fits the smaller side minus the border on both sides, centred in the top-left
    // square. At 150 by 150 with border 10, D is 130: outer radius 65, inner 32.5, centre radius
    // 22.5.
    const int D = std::min(width(), height()) - 2 * FBorder;
    const double outer = D / 2.0, inner = D / 4.0, centreRadius = D / 4.0 - 10;
    const QPoint c(Nearest(D / 2.0 + FBorder), Nearest(D / 2.0 + FBorder));
    // Half a step past 90 degrees; for 12 segments that is 105. Later angles decrease by one step
    // each.
    double a0 = 90 + 180.0 / n;
    while (a0 >= 360)
        a0 -= 360;
    QPolygon outerPts(n), innerPts(n);
    for (int i = 0; i < n; ++i) {
        double g = a0 + 360 - i * step;
        while (g >= 360)
            g -= 360;
        const double rad = g / DegPerRad;
        outerPts[i] = c + QPoint(Nearest(std::cos(rad) * outer), Nearest(std::sin(rad) * outer));
        innerPts[i] = c + QPoint(Nearest(std::cos(rad) * inner), Nearest(std::sin(rad) * inner));
    }
    for (int i = 0; i < n; ++i) {
        const int next = i + 1 < n ? i + 1 : 0;
        TPolygon* seg = FSwatches.Add(4, TPolygon::KindPolygon);
        // Each segment is a quad from two neighbouring outer corners to the matching inner ones;
        // the last one wraps to corner 0.
        seg->SetPoints(QPolygon({outerPts[i], outerPts[next], innerPts[next], innerPts[i]}));
        seg->Index = i;
    }
    if (FSubType == 1) {
        TPolygon* centre = FCentreSwatches.Add(n, TPolygon::KindPolygon);
        // The centre polygon has one corner per segment, at the same starting angle.
        centre->SetRegular(c, a0, centreRadius);
        centre->Index = 0;
    }
}

void TColorSwatches::BuildHexagons()
{
    const int w = width() / 2;
    int index = 0;
    for (QPoint offset : HexagonCentres) {
        TPolygon* hex = FSwatches.Add(6, TPolygon::KindPolygon);
        // Centres follow the widget's middle column only; the rows are fixed pixels and do not
        // scale with height.
        hex->SetRegular(QPoint(w + offset.x(), offset.y()), HexagonStartAngle, HexagonRadius);
        hex->Index = index++;
    }
    // Hexagons always count ten, whatever SwatchCount was.
    FSwatchCount = index;
}

void TColorSwatches::BuildGrid()
{
    const bool known = FSubType >= 1 && FSubType <= GridLayoutCount;
    const TGridLayout& layout = known ? GridLayouts[FSubType - 1] : FallbackGrid;
    const int space = known ? FSwatchSpace : FallbackSpace;
    const int cols = layout.cols, rows = layout.rows;
    const int innerW = width() - 2 * FBorder, innerH = height() - 2 * FBorder;
    const int cw = (innerW - (cols - 1) * space) / cols;
    const int ch = (innerH - (rows - 1) * space) / rows;
    // Left-over pixels are split evenly on both sides. At width 155 with border 0, 3 columns and
    // space 6, cw is 47 and x0 is (155 - 141 - 12) / 2 = 1.
    const int x0 = FBorder + (innerW - cw * cols - (cols - 1) * space) / 2;
    const int y0 = FBorder + (innerH - ch * rows - (rows - 1) * space) / 2;
    const QStringList cells = QString::fromLatin1(layout.definition).split(',', Qt::SkipEmptyParts);
    int index = 0;
    // Entries past cols × rows are ignored.
    for (int k = 0; k < cells.size() && k < cols * rows; ++k) {
        const QString cell = cells[k].trimmed();
        if (cell.size() != 2)
            continue;
        const int sx = cell[0].digitValue(), sy = cell[1].digitValue();
        // digitValue gives -1 for non-digits, so those cells and "00" cells are skipped and take
        // no index.
        if (sx <= 0 || sy <= 0)
            continue;
        const int c = k % cols, r = k / cols;
        const int left = x0 + c * (cw + space), top = y0 + r * (ch + space);
        TPolygon* cellRect = FSwatches.Add(0, TPolygon::KindRectangle);
        // A spanning swatch also covers the gaps it crosses: "21" is 2 * cw + space wide.
        cellRect->SetRect(left, top, left + cw * sx + (sx - 1) * space, top + ch * sy + (sy - 1) * space);
        cellRect->Index = index++;
    }
    FSwatchCount = index;
}

void TColorSwatches::ComputeColors()
{
    const THSB base{FHue, FSaturation, FBrightness};
    const TColor background = ColorToRGB(FColor);
    std::vector<TColor> colors;
    TColor centre = HSBToColor(base);
    if (FColorMode == cmHarmonies) {
        colors = HarmonyColors(FSwatchCount, base, FTransferMode, FTransfer);
    } else {
        colors = FormulaColors(FFormula, base, FTransferMode);
        // With an empty formula, the centre shows the background instead of the base colour.
        if (FFormula.ElementCount() == 0)
            centre = background;
    }
    for (int i = 0; i < FSwatches.Count(); ++i)
        FSwatches.Items(i)->Color = i < static_cast<int>(colors.size()) ? colors[i] : background;
    for (int i = 0; i < FCentreSwatches.Count(); ++i)
        FCentreSwatches.Items(i)->Color = centre;
}

TColor TColorSwatches::SwatchColor(int index)
{
    EnsureLayout();
    // Out-of-range indices return 0 without computing colours.
    if (index < 0 || index >= FSwatches.Count())
        return 0;
    ComputeColors();
    return FSwatches.Items(index)->Color;
}

int TColorSwatches::SwatchIndexAt(int X, int Y)
{
    EnsureLayout();
    int hit = -1;
    // The centre list is tested last and overwrites any ring hit. Its Index is 0, so a centre hit
    // also reports 0.
    for (const TPolygonList* list : {&FSwatches, &FCentreSwatches})
        for (int i = 0; i < list->Count(); ++i)
            if (list->Items(i)->Contains(X, Y))
                hit = list->Items(i)->Index;
    return hit;
}

void TColorSwatches::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    image.fill(ToPixel(FColor));
    EnsureLayout();
    ComputeColors();
    QPainter p(&image);
    for (const TPolygonList* list : {&FSwatches, &FCentreSwatches}) {
        for (int i = 0; i < list->Count(); ++i) {
            const TPolygon& s = *list->Items(i);
            if (!s.Visible)
                continue;
            const QColor fill = ToQColor(s.Color);
            const QColor edge = FOutline ? ToQColor(FOutlineColor) : fill;
            if (s.Kind() == TPolygon::KindRectangle) {
                QRect r = RectLTRB(s.Left(), s.Top(), s.Right(), s.Bottom());
                p.fillRect(r, edge);
                // Without an outline the edge equals the fill, so the rectangle looks solid.
                p.fillRect(r.adjusted(1, 1, -1, -1), fill);
                if (FSwatch3D)
                    DrawBevel(p, r, clBlack, clWhite, 1);
            } else {
                p.setPen(QPen(edge, 1));
                p.setBrush(fill);
                p.drawPolygon(s.Points(), Qt::WindingFill);
            }
        }
    }
}

void TColorSwatches::resizeEvent(QResizeEvent*)
{
    // A wheel with no segments is not rebuilt on resize.
    if (FSwatchCount > 0)
        BuildLayout();
}

void TColorSwatches::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // A press away from every swatch sets the selection to -1.
    FSelectedIndex = SwatchIndexAt(pt.x(), pt.y());
    QWidget::mousePressEvent(e);
    update();
}

void TColorSwatches::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    if (!OnColorRollover)
        return;
    const QPoint pt = e->position().toPoint();
    const int hit = SwatchIndexAt(pt.x(), pt.y());
    // Each rollover recomputes every swatch colour through SwatchColor.
    if (hit >= 0)
        OnColorRollover(this, SwatchColor(hit));
}

void TColorSwatches::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget::mouseDoubleClickEvent(e);
    if (OnDblClick)
        OnDblClick(this);
}

void TColorSwatches::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (OnMouseLeave) {
        // QCursor::pos is in global screen coordinates, not widget coordinates.
        const QPoint pos = QCursor::pos();
        OnMouseLeave(this, pos.x(), pos.y());
    }
}
