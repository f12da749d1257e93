/*
 * Provides a gradient strip for one colour component, with triangle markers at FPosition. Gradient
 * pixels are cached in FImage. The cache is rebuilt only after Invalidate (called by colour,
 * geometry and caption setters, resize, and enable or font changes) or when the size differs.
 * Position changes only repaint. Pressing starts tracking; each press or drag turns the point into
 * a position through Geometry and MulDiv, then fires OnPositionChange. FInCallback stops setters
 * called from that callback from scheduling repaints. SetColorHSB syncs hue, saturation,
 * brightness and marker position from outside.
 */
#include "ColorSelector.h"

#include "HSLUtils.h"
#include "ViewPaint.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long n = static_cast<long long>(a) * b;
    // Halves round away from zero: MulDiv(5, 1, 2) is (10 + 2) / 4 = 3, and MulDiv(-5, 1, 2) is
    // -3.
    const long long q = (std::llabs(n) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
    return static_cast<int>(((n < 0) != (c < 0)) ? -q : q);
}

TColorSelector::TColorSelector(QWidget* parent) : TBufferedView(parent)
{
    const TGeometry g = Geometry();
    // With the default vertical strip, mx is the marker size 6 and my is 8, so the size is 20 by
    // 272 and the strip is exactly 256 pixels long.
    resize(2 * g.mx + 8, 2 * g.my + 256);
}

TColorSelector::~TColorSelector() = default;

void TColorSelector::Invalidate()
{
    FImageValid = false;
}

void TColorSelector::Repaint()
{
    // The update TrackTo queues before its callback still paints any changes made inside that
    // callback.
    if (!FInCallback)
        update();
}

int TColorSelector::MaxPosition() const
{
    switch (FGradientType) {
    case gtHSB_H: return 359;
    case gtHSB_S:
    case gtHSB_B: return 100;
    default: return 255;
    }
}

void TColorSelector::SetGradientType(TGradientType v)
{
    FGradientType = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetOrientation(TOrientation v)
{
    FOrientation = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetPosition(int v)
{
    // There is no upper bound here; a position above MaxPosition puts the markers past the strip's
    // end.
    if (v < 0 || v == FPosition)
        return;
    FPosition = v;
    Repaint();
}

namespace {

// A hue in whole degrees brought into 0..359.
int WrapHue(int v)
{
    while (v < 0)
        v += 360;
    while (v > 359)
        v -= 360;
    return v;
}

} // namespace

void TColorSelector::SetHue(int v)
{
    // Wrapping makes -30 into 330 and 400 into 40, so equal hues compare equal before the early
    // return.
    v = WrapHue(v);
    if (v == FHue)
        return;
    FHue = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetSaturation(int v)
{
    if (v == FSaturation)
        return;
    FSaturation = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetBrightness(int v)
{
    if (v == FBrightness)
        return;
    FBrightness = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetMarkerSize(int v)
{
    FMarkerSize = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetMarkerColor(TColor v)
{
    FMarkerColor = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetMarkerOutline(TColor v)
{
    FMarkerOutline = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetBorderColor(TColor v)
{
    FBorderColor = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetFlat(bool v)
{
    FFlat = v;
    // Only the frame's colours change, so the cached gradient is kept.
    Repaint();
}

void TColorSelector::SetCaption(const QString& v)
{
    FCaption = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetTransferMode(bool v)
{
    FTransferMode = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetColor(TColor v)
{
    FColor = v;
    Invalidate();
    Repaint();
}

void TColorSelector::SetColorHSB(double H, double S, double B)
{
    // The wheel stores a hue just below 360 slightly negative: -0.7 becomes 359, not -1.
    FHue = WrapHue(Nearest(H));
    FSaturation = Nearest(S * 100);
    FBrightness = Nearest(B * 100);
    Invalidate();
    // RGB types take the channel of the converted colour. HSB types take the rounded component in
    // the same units as MaxPosition.
    const TColor c = HSBToColor(H, S, B);
    switch (FGradientType) {
    case gtRGB_R: FPosition = GetRValue(c); break;
    case gtRGB_G: FPosition = GetGValue(c); break;
    case gtRGB_B: FPosition = GetBValue(c); break;
    case gtHSB_H: FPosition = FHue; break;
    case gtHSB_S: FPosition = FSaturation; break;
    case gtHSB_B: FPosition = FBrightness; break;
    }
    Repaint();
}

TColorSelector::TGeometry TColorSelector::Geometry() const
{
    TGeometry g;
    if (FOrientation == orHorizontal) {
        g.mx = 8;
        // With a caption, the top margin is the text height plus 4, so the caption drawn in DrawTo
        // fits above the strip.
        g.my = FCaption.isEmpty() ? FMarkerSize : QFontMetrics(font()).height() + 4;
        g.len = width() - 2 * g.mx;
    } else {
        // In the vertical layout the side margins leave room for a marker on each side.
        g.mx = FMarkerSize;
        g.my = 8;
        g.len = height() - 16;
    }
    return g;
}

int TColorSelector::PositionFromPoint(int X, int Y) const
{
    const TGeometry g = Geometry();
    int o = FOrientation == orVertical ? Y - g.my : X - g.mx;
    if (o < 0)
        o = 0;
    if (o > g.len)
        o = g.len;
    // The offset is clamped to the strip, then scaled. On the default 256-pixel strip, Y = 136
    // gives o = 128 and MulDiv(128, 255, 256) = 128. A zero-length strip yields -1, which
    // SetPosition ignores.
    return MulDiv(o, MaxPosition(), g.len);
}

TColor TColorSelector::GradientColor(int o, int len) const
{
    const double s = FSaturation / 100.0;
    const double b = FBrightness / 100.0;
    const bool advanced = FGradientSubType == gstAdvanced;
    if (FTransferMode && FGradientType >= gtHSB_H) {
        // In transfer mode an HSB strip varies only its own component, from 0 to just below full,
        // and takes the others from the current values.
        const double f = static_cast<double>(o) / len;
        double h = FHue, hs = s, hb = b;
        if (FGradientType == gtHSB_H)
            h = f * 360;
        else if (FGradientType == gtHSB_S)
            hs = f;
        else
            hb = f;
        return TransferHSBToColor(&FTransfer, h, hs, hb, -1, -1, -1);
    }
    const int v = MulDiv(o, 255, len);
    switch (FGradientType) {
    case gtRGB_R: {
        const TColor c = HSBToColor(FHue, s, b);
        // The simple variant fades from white at offset 0 to the pure channel (for red, RGB(255,
        // 0, 0)). The advanced variant keeps the current colour and replaces only this channel
        // with v.
        return advanced ? RGB(v, GetGValue(c), GetBValue(c)) : RGB(255, 255 - v, 255 - v);
    }
    case gtRGB_G: {
        const TColor c = HSBToColor(FHue, s, b);
        return advanced ? RGB(GetRValue(c), v, GetBValue(c)) : RGB(255 - v, 255, 255 - v);
    }
    case gtRGB_B: {
        const TColor c = HSBToColor(FHue, s, b);
        return advanced ? RGB(GetRValue(c), GetGValue(c), v) : RGB(255 - v, 255 - v, 255);
    }
    case gtHSB_H: return HSBToColor(MulDiv(o, 360, len), s, b);
    case gtHSB_S: return HSBToColor(FHue, MulDiv(o, 100, len) / 100.0, b);
    case gtHSB_B: return HSBToColor(FHue, s, MulDiv(o, 100, len) / 100.0);
    }
    // Reached only for a value outside the six gradient types.
    return ColorToRGB(clBtnFace);
}

void TColorSelector::BuildImage(const TGeometry& g)
{
    PrepareBuffer(FImage, size());
    // The margins keep the background colour. A disabled selector paints no gradient, so only the
    // background shows inside the frame.
    FImage.fill(ToPixel(FColor));
    if (isEnabled()) {
        for (int o = 0; o < g.len; ++o) {
            const QRgb px = ToPixel(GradientColor(o, g.len));
            if (FOrientation == orVertical) {
                const int y = g.my + o;
                if (y < 0 || y >= FImage.height())
                    continue;
                auto* line = reinterpret_cast<QRgb*>(FImage.scanLine(y));
                // Each strip line spans between the margins, clipped to the image.
                for (int x = std::max(g.mx, 0); x < std::min(width() - g.mx, FImage.width()); ++x)
                    line[x] = px;
            } else {
                const int x = g.mx + o;
                if (x < 0 || x >= FImage.width())
                    continue;
                for (int y = std::max(g.my, 0); y < std::min(height() - g.my, FImage.height()); ++y)
                    reinterpret_cast<QRgb*>(FImage.scanLine(y))[x] = px;
            }
        }
    }
    FImageValid = true;
}

void TColorSelector::DrawTo(QImage& image)
{
    const TGeometry g = Geometry();
    if (!FImageValid || FImage.size() != size())
        BuildImage(g);
    PrepareBuffer(image, size());
    QPainter p(&image);
    p.drawImage(0, 0, FImage);
    // The frame sits one pixel outside the strip on every side.
    QRect frame = RectLTRB(g.mx - 1, g.my - 1, width() - g.mx + 1, height() - g.my + 1);
    if (FFlat)
        DrawBevel(p, frame, FBorderColor, FBorderColor, 1);
    else
        DrawBevel(p, frame, clBtnShadow, clBtnHighlight, 1);
    // This is the inverse of PositionFromPoint: position 128 on a 256-pixel strip with maximum 255
    // gives MulDiv(128, 256, 255) = 129.
    const int offset = MulDiv(FPosition, g.len, MaxPosition());
    if (FOrientation == orVertical) {
        const int y = g.my + offset;
        // A vertical strip gets a marker on each side at the same offset; a horizontal one gets a
        // single marker below the strip.
        DrawMarker(p, MarkerTriangle({g.mx - 1, y}, 180, FMarkerSize), FMarkerColor, FMarkerOutline);
        DrawMarker(p, MarkerTriangle({width() - g.mx, y}, 0, FMarkerSize), FMarkerColor, FMarkerOutline);
    } else {
        if (!FCaption.isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            p.setFont(font());
            p.drawText(QPoint(g.mx, QFontMetrics(font()).ascent()), FCaption);
        }
        DrawMarker(p, MarkerTriangle({g.mx + offset, height() - g.my}, 90, FMarkerSize), FMarkerColor,
                   FMarkerOutline);
    }
}

void TColorSelector::resizeEvent(QResizeEvent*)
{
    Invalidate();
}

void TColorSelector::changeEvent(QEvent* e)
{
    // Enabling decides whether BuildImage paints the gradient, and the font sets the caption
    // margin in Geometry.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) {
        Invalidate();
        update();
    }
    QWidget::changeEvent(e);
}

void TColorSelector::TrackTo(QPoint pt)
{
    // The explicit update repaints the marker even when SetPosition returns early because the
    // position is unchanged or negative.
    SetPosition(PositionFromPoint(pt.x(), pt.y()));
    update();
    if (isEnabled() && OnPositionChange) {
        FInCallback = true;
        OnPositionChange(this, FPosition);
        FInCallback = false;
    }
}

void TColorSelector::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    // Accepting the press keeps it from propagating to the parent widget.
    e->accept();
    FTracking = true;
    TrackTo(e->position().toPoint());
}

void TColorSelector::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    if (FTracking)
        TrackTo(e->position().toPoint());
}

void TColorSelector::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    FTracking = false;
}
