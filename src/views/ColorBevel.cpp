/*
 * Paints a TColorBevel into its buffer: first the parent's background (or the widget's own window
 * colour when there is no parent), then one of seven shapes in two colours. The style picks those
 * colours. Lowered makes the top/left line darker and the bottom/right line lighter than the base
 * colour, raised does the reverse, and flat uses the base colour for both. Each setter stores its
 * value and schedules a repaint.
 */
#include "ColorBevel.h"

#include "Variation.h"
#include "ViewPaint.h"

#include <QPainter>

namespace {
// Strength passed to VariationColor for both the darker and the lighter line.
constexpr double BevelShade = 0.4;

// The outline of the rectangle from (l, t) to (r, b), b and r excluded as in a frame
// drawn with a one-pixel pen: the pixels l..r-1 and t..b-1.
void Outline(QPainter& p, int l, int t, int r, int b, const QColor& c)
{
    // An empty or inverted rectangle draws nothing, so a widget one pixel wide gets no frame.
    if (r <= l || b <= t)
        return;
    p.fillRect(RectLTRB(l, t, r, t + 1), c);
    p.fillRect(RectLTRB(l, b - 1, r, b), c);
    p.fillRect(RectLTRB(l, t, l + 1, b), c);
    p.fillRect(RectLTRB(r - 1, t, r, b), c);
}
} // namespace

TColorBevel::TColorBevel(QWidget* parent) : TBufferedView(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(50, 50);
}

void TColorBevel::SetColor(TColor v)
{
    FColor = v;
    update();
}

void TColorBevel::SetShape(TColorBevelShape v)
{
    FShape = v;
    update();
}

void TColorBevel::SetStyle(TColorBevelStyle v)
{
    FStyle = v;
    update();
}

TColor TColorBevel::TopLeftColor() const
{
    switch (FStyle) {
    case cbLowered: return VariationColor(FColor, vtDarker, BevelShade);
    case cbRaised: return VariationColor(FColor, vtLighter, BevelShade);
    case cbFlat: break;
    }
    return FColor;
}

TColor TColorBevel::BottomRightColor() const
{
    switch (FStyle) {
    case cbLowered: return VariationColor(FColor, vtLighter, BevelShade);
    case cbRaised: return VariationColor(FColor, vtDarker, BevelShade);
    case cbFlat: break;
    }
    return FColor;
}

void TColorBevel::DrawTo(QImage& image)
{
    PrepareBuffer(image, size());
    image.fill(parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                              : palette().color(QPalette::Window));
    QPainter p(&image);
    const QColor a = ToQColor(TopLeftColor()), b = ToQColor(BottomRightColor());
    const int W = width(), H = height();
    switch (FShape) {
    case cbBox:
        // Right and bottom edges last, so they take the top-right and bottom-left corners.
        p.fillRect(RectLTRB(0, 0, W - 1, 1), a);
        p.fillRect(RectLTRB(0, 0, 1, H - 1), a);
        p.fillRect(RectLTRB(W - 1, 0, W, H), b);
        p.fillRect(RectLTRB(0, H - 1, W, H), b);
        break;
    case cbFrame:
        // A raised or lowered frame is two outlines offset by a pixel. The bottom/right-colour
        // outline from (1,1) is drawn first, then the top/left-colour outline from (0,0) over it,
        // giving each edge two tones. Flat draws only the inner outline, so row 0 and column 0
        // keep the background.
        if (FStyle == cbFlat) {
            Outline(p, 1, 1, W, H, a);
        } else {
            Outline(p, 1, 1, W, H, b);
            Outline(p, 0, 0, W - 1, H - 1, a);
        }
        break;
    case cbTopLine:
        p.fillRect(RectLTRB(0, 0, W, 1), a);
        p.fillRect(RectLTRB(0, 1, W, 2), b);
        break;
    case cbBottomLine:
        // Bottom and right lines use the last two rows or columns, with the top/left colour on the
        // inner one.
        p.fillRect(RectLTRB(0, H - 2, W, H - 1), a);
        p.fillRect(RectLTRB(0, H - 1, W, H), b);
        break;
    case cbLeftLine:
        p.fillRect(RectLTRB(0, 0, 1, H), a);
        p.fillRect(RectLTRB(1, 0, 2, H), b);
        break;
    case cbRightLine:
        p.fillRect(RectLTRB(W - 2, 0, W - 1, H), a);
        p.fillRect(RectLTRB(W - 1, 0, W, H), b);
        break;
    // A spacer shows only the background.
    case cbSpacer:
        break;
    }
}
