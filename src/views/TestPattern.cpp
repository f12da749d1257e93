/*
 * Draws one of eleven fixed arrangements of coloured rectangles over the whole control, one colour
 * entry per rectangle, and reports which rectangle lies under the mouse. Each layout is a table of
 * fractional edges that LayoutRegions scales to the current size. Regions caches that result and
 * rebuilds it whenever the widget's size differs from the size it was built for, so nothing has to
 * react to resizing. DrawTo paints the regions in table order over the background, and the hit
 * test walks them backwards so the region drawn last wins. BeginUpdate holds back the repaint of
 * every setter until EndUpdate.
 */
#include "TestPattern.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// A region between X(x1, xn) and X(x2, xn) and between Y(y1, yn) and Y(y2, yn).
struct TRegionSpec {
    // Each axis has one shared denominator, so x1 = 1, x2 = 3, xn = 4 spans from a quarter to
    // three quarters of the width.
    int x1, x2, xn, y1, y2, yn;
};

// Covers the full area; layouts put it first so an inset block can be drawn over it.
constexpr TRegionSpec Whole{0, 1, 1, 0, 1, 1};
// The quadrants, row by row.
constexpr TRegionSpec Q0{0, 1, 2, 0, 1, 2}, Q1{1, 2, 2, 0, 1, 2}, Q2{0, 1, 2, 1, 2, 2}, Q3{1, 2, 2, 1, 2, 2};

struct TLayout {
    int colors;
    // Only the first count specs are used; the rest stay zero.
    std::array<TRegionSpec, 8> regions;
    // In every layout below count equals colors, so each region has exactly one colour entry.
    int count;
};

// The eleven layouts, in drawing order.
constexpr TLayout Layouts[TTestPattern::LayoutCount] = {
    {2, {{{0, 1, 2, 0, 1, 1}, {1, 2, 2, 0, 1, 1}}}, 2},
    {3, {{{0, 1, 3, 0, 1, 1}, {1, 2, 3, 0, 1, 1}, {2, 3, 3, 0, 1, 1}}}, 3},
    {4, {{{0, 1, 4, 0, 1, 1}, {1, 2, 4, 0, 1, 1}, {2, 3, 4, 0, 1, 1}, {3, 4, 4, 0, 1, 1}}}, 4},
    {2, {{Whole, {1, 3, 4, 1, 3, 4}}}, 2},
    {3, {{Whole, {1, 2, 4, 1, 3, 4}, {2, 3, 4, 1, 3, 4}}}, 3},
    {4, {{Q0, Q1, Q2, Q3}}, 4},
    {5, {{Q0, Q1, Q2, Q3, {7, 8, 15, 0, 1, 1}}}, 5},
    {6, {{Q0, Q1, Q2, Q3, {1, 2, 4, 1, 3, 4}, {2, 3, 4, 1, 3, 4}}}, 6},
    {6, {{{0, 1, 3, 0, 1, 2}, {1, 2, 3, 0, 1, 2}, {2, 3, 3, 0, 1, 2}, {0, 1, 3, 1, 2, 2}, {1, 2, 3, 1, 2, 2},
          {2, 3, 3, 1, 2, 2}}}, 6},
    {8, {{{0, 1, 4, 0, 1, 2}, {1, 2, 4, 0, 1, 2}, {2, 3, 4, 0, 1, 2}, {3, 4, 4, 0, 1, 2}, {0, 1, 4, 1, 2, 2},
          {1, 2, 4, 1, 2, 2}, {2, 3, 4, 1, 2, 2}, {3, 4, 4, 1, 2, 2}}}, 8},
    {8, {{Q0, Q1, Q2, Q3, {1, 2, 4, 1, 2, 4}, {2, 3, 4, 1, 2, 4}, {1, 2, 4, 2, 3, 4}, {2, 3, 4, 2, 3, 4}}}, 8},
};

// The eight greys a new control starts with, and the colours DefaultColor and ResetColors return
// to.
constexpr TColor DefaultGreys[TTestPattern::ColorCapacity] = {RGB(102, 102, 102), RGB(119, 119, 119),
    RGB(136, 136, 136), RGB(153, 153, 153), RGB(170, 170, 170), RGB(187, 187, 187), RGB(204, 204, 204),
    RGB(221, 221, 221)};

// k x (size / n), computed in double precision, to the nearest integer (halves to even).
int Split(int k, int n, int size)
{
    // Example: three stripes on a width of 100 give Split(1, 3, 100) = Nearest(33.33) = 33,
    // Split(2, 3, 100) = Nearest(66.67) = 67 and Split(3, 3, 100) = 100. Two neighbouring regions
    // compute their shared edge with the same k and n, so they meet with no gap or overlap at any
    // size.
    return Nearest(k * (static_cast<double>(size) / n));
}

} // namespace

TColor TTestPattern::DefaultColor(int i)
{
    // Wraps past the eighth grey: i = 9 gives DefaultGreys[1].
    return DefaultGreys[i % ColorCapacity];
}

QString TTestPattern::LayoutText(int layout)
{
    // A number outside 1..11 still yields a text, with 0 colours.
    return QStringLiteral("Layout %1 - %2 colors").arg(layout).arg(LayoutColorCount(layout));
}

int TTestPattern::LayoutColorCount(int layout)
{
    return layout >= 1 && layout <= LayoutCount ? Layouts[layout - 1].colors : 0;
}

std::vector<QRect> TTestPattern::LayoutRegions(int layout, int W, int H)
{
    std::vector<QRect> out;
    if (layout < 1 || layout > LayoutCount)
        return out;
    const TLayout& l = Layouts[layout - 1];
    for (int i = 0; i < l.count; ++i) {
        const TRegionSpec& s = l.regions[i];
        // Example: layout 4 (Whole plus an inset {1, 3, 4}) on 300 x 200 gives (0, 0)-(300, 200)
        // and an inner block from x 75 to 225 and y 50 to 150, with exclusive right and bottom
        // edges.
        out.push_back(RectLTRB(Split(s.x1, s.xn, W), Split(s.y1, s.yn, H), Split(s.x2, s.xn, W), Split(s.y2, s.yn, H)));
    }
    return out;
}

TTestPattern::TTestPattern(QWidget* parent) : TBufferedView(parent)
{
    // Tracking is on so mouse moves fire OnColorRollover without a button held.
    setMouseTracking(true);
    // Starts with all eight greys, which covers the largest layout, so BuildLayout adds nothing
    // unless the list is shorter.
    for (TColor c : DefaultGreys)
        FColors.AddColor(c);
    // FLayoutSize starts as an invalid QSize, so the first call to Regions builds the layout for
    // this size.
    resize(300, 200);
}

TTestPattern::~TTestPattern() = default;

void TTestPattern::Repaint()
{
    // Suppressed between BeginUpdate and EndUpdate; EndUpdate then repaints once.
    if (!FUpdating)
        update();
}

void TTestPattern::SetTestPattern(int v)
{
    // The same number changes nothing and does not repaint.
    if (v == FTestPattern)
        return;
    // Numbers outside 1..11 are stored as given and produce no regions, so only the background and
    // frames are drawn.
    FTestPattern = v;
    BuildLayout();
    Repaint();
}

void TTestPattern::SetBackgroundColor(TColor v)
{
    FBackgroundColor = v;
    Repaint();
}

void TTestPattern::SetBorder(bool v)
{
    FBorder = v;
    Repaint();
}

void TTestPattern::SetBorderColor(TColor v)
{
    FBorderColor = v;
    Repaint();
}

void TTestPattern::SetCtl3D(bool v)
{
    FCtl3D = v;
    Repaint();
}

void TTestPattern::SetRegionOutline(bool v)
{
    FRegionOutline = v;
    Repaint();
}

TRichColor* TTestPattern::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FColors.Items(index);
}

void TTestPattern::SetRegionColor(int index, TColor color)
{
    // Item gives nullptr outside 0..Count - 1, so such an index changes nothing and does not
    // repaint.
    if (TRichColor* entry = Item(index)) {
        entry->SetColor(color);
        Repaint();
    }
}

TColor TTestPattern::RegionColor(int index) const
{
    const TRichColor* entry = Item(index);
    return entry ? entry->Color() : FBackgroundColor;
}

void TTestPattern::BuildLayout()
{
    // Regions compares the widget's size against FLayoutSize to decide when to rebuild.
    FRegions = LayoutRegions(FTestPattern, width(), height());
    FLayoutSize = size();
    // Tops the list up with default greys so each region has an entry; it never removes entries,
    // so a layout with fewer colours leaves the extra entries and their colours in place.
    while (Count() < LayoutColorCount(FTestPattern))
        FColors.AddColor(DefaultColor(Count()));
}

const std::vector<QRect>& TTestPattern::Regions()
{
    // Rebuilding here rather than on resize means any size change since the last build is picked
    // up by the next query or paint.
    if (FLayoutSize != size())
        BuildLayout();
    return FRegions;
}

int TTestPattern::RegionCount()
{
    return static_cast<int>(Regions().size());
}

int TTestPattern::RegionAtPos(int X, int Y)
{
    const std::vector<QRect>& regions = Regions();
    // Walks backwards so the topmost region wins: with layout 4 on 300 x 200, the point (100, 100)
    // lies in both regions and gives 1, the inner block. QRect::contains includes right() and
    // bottom(), which RectLTRB already set one short of the exclusive edge.
    for (int i = static_cast<int>(regions.size()) - 1; i >= 0; --i)
        if (regions[i].contains(X, Y))
            return i;
    return -1;
}

void TTestPattern::ResetColors()
{
    // Covers every entry, including those beyond the current layout's colour count.
    for (int i = 0; i < Count(); ++i) {
        TRichColor* entry = FColors.Items(i);
        entry->SetColor(DefaultColor(i));
        entry->Caption.clear();
        entry->TextClass.clear();
        entry->BackgroundClass.clear();
    }
    Repaint();
}

void TTestPattern::EndUpdate()
{
    FUpdating = false;
    // Repaints even without a preceding BeginUpdate.
    update();
}

QImage TTestPattern::Bitmap()
{
    QImage img;
    // A null image does not have the control's size, so PrepareBuffer allocates a new one.
    DrawTo(img);
    return img;
}

void TTestPattern::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    const std::vector<QRect>& regions = Regions();
    // The background shows wherever no region lies, for example under a layout number outside
    // 1..11.
    image.fill(ToPixel(FBackgroundColor));
    QPainter p(&image);
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        // Painted in order, so later regions cover earlier ones, for example the inset blocks over
        // Whole.
        p.fillRect(regions[i], ToQColor(RegionColor(i)));
        if (FRegionOutline) {
            // The outline runs through the corners: the right and bottom lines lie on the
            // first pixels past the region, under whatever is drawn there next.
            p.setPen(QColor(0, 0, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(regions[i].topLeft(), regions[i].size()));
        }
    }
    QRect r = rect();
    // DrawBevel shrinks r by one pixel, so the Ctl3D frame then lies just inside the border: on
    // 300 x 200 the border takes the outer ring and the frame covers x 1..298, y 1..198.
    if (FBorder)
        DrawBevel(p, r, clBlack, clWhite, 1);
    if (FCtl3D && r.width() > 0 && r.height() > 0) {
        p.setPen(ToQColor(FBorderColor));
        p.setBrush(Qt::NoBrush);
        // A one-pixel aliased pen makes drawRect reach one pixel past the rectangle on the right
        // and bottom, so the -1 keeps the frame on r's outermost pixels.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TTestPattern::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // -1 when the press misses every region.
    FSelectedSwatch = RegionAtPos(pt.x(), pt.y());
    TBufferedView::mousePressEvent(e);
}

void TTestPattern::mouseMoveEvent(QMouseEvent* e)
{
    TBufferedView::mouseMoveEvent(e);
    const QPoint pt = e->position().toPoint();
    const int r = RegionAtPos(pt.x(), pt.y());
    // Only a region that has an entry reports, and it passes the entry's colour rather than the
    // region index.
    if (OnColorRollover && r >= 0 && r < Count())
        OnColorRollover(this, FColors.Items(r)->Color());
}

void TTestPattern::mouseDoubleClickEvent(QMouseEvent* e)
{
    TBufferedView::mouseDoubleClickEvent(e);
    // Only the left button fires OnDblClick, which also receives the keyboard modifiers.
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this, e->modifiers());
}

void TTestPattern::leaveEvent(QEvent* e)
{
    TBufferedView::leaveEvent(e);
    // The event gets the cursor's screen position, read after the base handler has run.
    FireMouseLeave(OnMouseLeave, this);
}
