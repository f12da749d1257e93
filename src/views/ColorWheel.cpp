/*
 * Shows a hue wheel whose selected colour is kept as hue, saturation and brightness, either in
 * standard HSB or, in transfer mode, in the space of FTransfer. Value setters normalise and call
 * Changed, which repaints and fires OnColorChange unless BeginUpdate suspended it; look setters
 * only repaint. The disc is cached in FImage and rebuilt by DrawTo after InvalidateImage or a size
 * change, with per-pixel angles cached in FAngles for the current side and border. Clicking or
 * dragging maps the pointer's angle to hue and its distance to saturation.
 */
#include "ColorWheel.h"

#include "HSLUtils.h"
#include "ViewPaint.h"
#include "WebColors.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double RadToDeg = 180.0 / M_PI;
// The inner part of the squared radius that a ring leaves empty.
constexpr double RingHole = 0.65;
constexpr int RimMarkerSize = 10;
constexpr int SelectionDotRadius = 5;
constexpr int CentreCircleRadius = 2;
constexpr int DisabledCircleRadius = 103;

} // namespace

// Example: factor -1 and x 30 give fmod -30, shifted to 330; x 359.6 gives -0.4.
double NormalizeAngle(double factor, double x)
{
    // Whole turns come off in one exact step, as the repeated ones would, so a huge
    // angle costs no more than a small one; the result then lies in (-1, 359].
    double v = std::fmod(factor * x, 360.0);
    if (v < 0)
        v += 360;
    if (v > 359)
        v -= 360;
    return v;
}

int NormalizeAngleInt(int factor, int a)
{
    // The product is taken in 64 bits so it cannot overflow; C++ `%` keeps the sign, so a negative
    // remainder is shifted, e.g. -1 * 450 gives -90, then 270. The result lies in 0..359.
    long long n = static_cast<long long>(factor) * a % 360;
    if (n < 0)
        n += 360;
    return static_cast<int>(n);
}

// Integer HSB to colour with h in degrees 0..360 and s and v in 0..100. Example: h 90, s 100, v
// 100 gives V 255, sector 1, f 30, p 0, q 255 - 127 = 128, hence RGB(128, 255, 0).
TColor IntHSBToColor(int h, int s, int v)
{
    const int V = v * 255 / 100;
    if (s == 0)
        return RGB(V, V, V);
    // Makes 360 the same red as 0 instead of a sixth sector with f 0.
    if (h == 360)
        h = 0;
    const int i = h / 60, f = h % 60;
    const int p = V - (V * s) / 100;
    const int q = V - (V * s * f) / 6000;
    const int t = V - (V * s * (60 - f)) / 6000;
    switch (i) {
    case 0: return RGB(V, t, p);
    case 1: return RGB(q, V, p);
    case 2: return RGB(p, V, t);
    case 3: return RGB(p, q, V);
    case 4: return RGB(t, p, V);
    default: return RGB(V, p, q);
    }
}

TColorWheel::TColorWheel(QWidget* parent) : TBufferedView(parent)
{
    resize(200, 200);
}

TColorWheel::~TColorWheel() = default;

// Repaints only; no colour-change event.
void TColorWheel::Repaint()
{
    if (!FUpdating)
        update();
}

void TColorWheel::Changed()
{
    if (FUpdating)
        return;
    update();
    DoColorChange();
}

// However many changes were made while suspended, one repaint and one event follow.
void TColorWheel::EndUpdate()
{
    FUpdating = false;
    update();
    DoColorChange();
}

double TColorWheel::EffectiveSaturation() const
{
    // Hue-and-brightness and hue-only modes treat saturation as 1 while keeping the stored value.
    return FColorMode == cmHueBrt || FColorMode == cmHue ? 1 : FSaturation;
}

double TColorWheel::EffectiveBrightness() const
{
    return FColorMode == cmHueSat || FColorMode == cmHue ? 1 : FBrightness;
}

void TColorWheel::DoColorChange()
{
    // With no handler the transfer conversion is skipped as well.
    if (!OnColorChange)
        return;
    const double s = EffectiveSaturation(), b = EffectiveBrightness();
    double ht = FHue, st = s, bt = b;
    if (FTransferMode)
        FTransfer.ArtToStd(ht, st, bt, -1, -1);
    // After SetSelectionColor the exact colour given is reported instead of one recomputed from
    // HSB; every other setter clears this.
    const TColor ref = FRefValid ? FRefColor : HSBToColor(ht, st, bt);
    OnColorChange(this, FHue, s, b, ht, st, bt, ref);
}

void TColorWheel::SetHue(double v)
{
    // Compared before normalising, so SetHue(360) over a hue of 0 still runs and fires Changed.
    if (v == FHue)
        return;
    FHue = NormalizeAngle(1, v);
    FRefValid = false;
    Changed();
}

void TColorWheel::SetSaturation(double v)
{
    if (v == FSaturation)
        return;
    FSaturation = v;
    FRefValid = false;
    Changed();
}

void TColorWheel::SetBrightness(double v)
{
    if (v == FBrightness)
        return;
    FBrightness = v;
    // The disc is painted at the brightness in the modes that show it, so only brightness needs a
    // rebuilt image; hue and saturation only move the markers.
    InvalidateImage();
    FRefValid = false;
    Changed();
}

// A hue just below 360 is stored slightly negative; like HSBToColor, take it as hue 0
// (it would otherwise give channels below 0).
TRGBf TColorWheel::Channels() const
{
    return HSBToRGB(std::max(FHue, 0.0), FSaturation, FBrightness);
}

int TColorWheel::Red() const
{
    return Nearest(Channels().R * 255);
}

int TColorWheel::Green() const
{
    return Nearest(Channels().G * 255);
}

int TColorWheel::Blue() const
{
    return Nearest(Channels().B * 255);
}

// Channel 0 is red, 1 green, anything else blue. A value that already rounds to the current
// channel does nothing; otherwise all three HSB values are recomputed from the adjusted RGB.
void TColorWheel::SetChannel(int channel, int v)
{
    TRGBf rgb = Channels();
    double& c = channel == 0 ? rgb.R : channel == 1 ? rgb.G : rgb.B;
    if (Nearest(c * 255) == v)
        return;
    c = v / 255.0;
    const THSB hsb = RGBToHSB(rgb.R, rgb.G, rgb.B);
    FHue = hsb.H;
    FSaturation = hsb.S;
    FBrightness = hsb.B;
    InvalidateImage();
    FRefValid = false;
    Changed();
}

void TColorWheel::SetRed(int v) { SetChannel(0, v); }
void TColorWheel::SetGreen(int v) { SetChannel(1, v); }
void TColorWheel::SetBlue(int v) { SetChannel(2, v); }

TColor TColorWheel::SelectionColor() const
{
    // Uses the stored saturation and brightness, not the effective ones of the colour mode.
    if (FTransferMode)
        return TransferHSBToColor(&FTransfer, FHue, FSaturation, FBrightness, -1, -1, -1);
    return HSBToColor(FHue, FSaturation, FBrightness);
}

void TColorWheel::SetSelectionColor(TColor c)
{
    FRefColor = c;
    FRefValid = true;
    THSB hsb = ColorToHSB(c);
    if (FTransferMode)
        FTransfer.StdToArt(hsb.H, hsb.S, hsb.B, false);
    FHue = hsb.H;
    FSaturation = hsb.S;
    // The disc is rebuilt only when the brightness actually moved.
    if (hsb.B != FBrightness)
        InvalidateImage();
    FBrightness = hsb.B;
    Changed();
}

template <class T>
void TColorWheel::SetLook(T& field, T v)
{
    if (field == v)
        return;
    field = v;
    InvalidateImage();
    Repaint();
}

void TColorWheel::SetColorMode(TColorMode v)
{
    // Checked here too, since SetLook returns silently and Changed would otherwise fire for an
    // unchanged mode.
    if (v == FColorMode)
        return;
    SetLook(FColorMode, v);
    // The effective saturation and brightness depend on the mode, so listeners are told.
    Changed();
}

void TColorWheel::SetBaseAngle(int v) { SetLook(FBaseAngle, v); }
void TColorWheel::SetDirection(TDirection v) { SetLook(FDirection, v); }
void TColorWheel::SetBorder(int v) { SetLook(FBorder, v); }
void TColorWheel::SetMarkerColor(TColor v) { SetLook(FMarkerColor, v); }
void TColorWheel::SetMarkerOutline(TColor v) { SetLook(FMarkerOutline, v); }
void TColorWheel::SetWebsafe(bool v) { SetLook(FWebsafe, v); }
void TColorWheel::SetColor(TColor v) { SetLook(FColor, v); }

void TColorWheel::SetTransferMode(bool v)
{
    if (v == FTransferMode)
        return;
    // The stored values are converted into the new space before the flag flips, so the selected
    // colour stays the same.
    if (FTransferMode)
        FTransfer.ArtToStd(FHue, FSaturation, FBrightness, -1, -1);
    else
        FTransfer.StdToArt(FHue, FSaturation, FBrightness, false);
    FTransferMode = v;
    InvalidateImage();
    Changed();
}

TColorWheel::TGeometry TColorWheel::Geometry() const
{
    TGeometry g;
    g.side = std::min(width(), height());
    g.radius = g.side / 2 - FBorder;
    g.imageOrigin = QPoint((width() - g.side) / 2, (height() - g.side) / 2);
    // The disc centre of the image: (W div 2, H div 2) except when the square side is odd
    // and the other side even, where W div 2 would lie one pixel past the disc centre.
    const int k = FBorder + (g.side - 2 * FBorder) / 2;
    g.centre = g.imageOrigin + QPoint(k, k);
    return g;
}

void TColorWheel::SetFromPoint(int X, int Y)
{
    const TGeometry g = Geometry();
    const int dx = X - g.centre.x(), dy = Y - g.centre.y();
    // y is negated because screen y grows downward, making theta counter-clockwise from the
    // positive x axis, as in RebuildImage.
    const double theta = std::atan2(-dy, dx) * RadToDeg;
    FHue = NormalizeAngle(Factor(), theta - FBaseAngle);
    const int d = Nearest(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // The distance is rounded, then outside the disc clamped to full saturation; e.g. radius 96
    // and 48 pixels out give 0.5.
    FSaturation = d < g.radius ? static_cast<double>(d) / g.radius : 1;
    FRefValid = false;
    Changed();
}

void TColorWheel::RebuildImage()
{
    const int b = std::min(width(), height());
    PrepareBuffer(FImage, QSize(b, b));
    FImage.fill(ToPixel(FColor));
    // Marked valid before the early returns, so a disabled view or one with no room is not rebuilt
    // on every paint.
    FImageValid = true;
    if (!isEnabled())
        return;
    const int r = (b - 2 * FBorder) / 2;
    if (r <= 0)
        return; // the border leaves no room for a disc
    const int centre = FBorder + r;
    const bool ring = FColorMode == cmHueBrt || FColorMode == cmHue;
    // Ring modes skip pixels whose squared distance is within 65% of the squared radius; for r 96,
    // r2 9216 gives ring2 5990.
    const int ring2 = ring ? Nearest(r * r * RingHole) : 0;
    const int r2 = r * r;
    // Other modes draw the disc at full brightness.
    const double brightness = FColorMode == cmHueSatBrt || FColorMode == cmHueBrt ? FBrightness : 1;
    const int factor = FDirection == dirClockwise ? 1 : -1;
    const int v = Nearest(brightness * 100);
    // Angles are recomputed only when the side or the border changes; pixels outside the disc keep
    // 0.
    if (FAnglesSide != b || FAnglesBorder != FBorder) {
        // atan2 is odd in its first argument (exactly), so the left half mirrors the right.
        FAngles.assign(static_cast<size_t>(b) * b, 0);
        // Without a border an even disc reaches the image's left edge but not its right.
        for (int y = 0; y < b; ++y)
            for (int dx = 0; dx <= r; ++dx) {
                const int dy = y - centre;
                if (dx * dx + dy * dy > r2)
                    continue;
                // Measured from the downward axis toward positive x, with x and y swapped in
                // atan2.
                const double phi = std::atan2(dx, dy) * RadToDeg;
                // With border 0 and an even side the rightmost dx lands one past the row, e.g.
                // side 200, centre 100, dx 100.
                if (centre + dx < b)
                    FAngles[static_cast<size_t>(y) * b + centre + dx] = phi;
                if (dx > 0)
                    FAngles[static_cast<size_t>(y) * b + centre - dx] = -phi;
            }
        FAnglesSide = b;
        FAnglesBorder = FBorder;
    }
    for (int y = 0; y < b; ++y) {
        const int dy = y - centre;
        auto* line = reinterpret_cast<QRgb*>(FImage.scanLine(y));
        for (int x = 0; x < b; ++x) {
            const int dx = x - centre;
            const int d2 = dx * dx + dy * dy;
            if (d2 <= ring2 || d2 > r2)
                continue;
            const double phi = FAngles[static_cast<size_t>(y) * b + x];
            const double dist = std::sqrt(static_cast<double>(d2));
            TColor c;
            if (FTransferMode || FWebsafe) {
                // Adding 270 turns the angle measured from the downward axis into the
                // counter-clockwise angle from the positive x axis, the one SetFromPoint uses, so
                // each pixel shows the hue a click there would select.
                const double hue = NormalizeAngle(factor, phi + 270 - FBaseAngle);
                const double s = dist / r;
                if (FTransferMode) {
                    c = TransferHSBToColor(&FTransfer, hue, s, brightness, -1, -1, -1);
                } else {
                    const TRGBf rgb = HSBToRGB(std::max(hue, 0.0), s, brightness);
                    c = WebSafeColor(RGB(Nearest(rgb.R * 255), Nearest(rgb.G * 255), Nearest(rgb.B * 255)));
                }
            } else {
                // The angle is rounded to whole degrees so the integer conversion can be used;
                // ring modes draw full saturation.
                const int h = NormalizeAngleInt(factor, Nearest(phi) + 270 - FBaseAngle % 360);
                const int s = ring ? 100 : Nearest(dist * 100 / r);
                c = IntHSBToColor(h, s, v);
            }
            // qRgb sets alpha to 255.
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
}

void TColorWheel::DrawMarkers(QPainter& p, const TGeometry& g) const
{
    const QPoint c = g.centre;
    const double angle = -(Factor() * FHue + FBaseAngle);
    const bool ring = FColorMode == cmHue || FColorMode == cmHueBrt;

    // NOT of the destination inverts the pixels underneath, so the radius line and saturation
    // circle show on any hue; the pen colour does not matter here.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(c, PolarPoint(c, angle, g.radius));
    // A circle at saturation 1 would lie on the rim, so it is left out.
    if (!ring && FSaturation > 0 && FSaturation != 1) {
        p.setPen(QPen(Qt::black, 1));
        DrawCircle(p, c, Nearest(FSaturation * g.radius));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!ring) {
        p.setPen(QPen(Qt::black, 1));
        DrawCircle(p, c, CentreCircleRadius);
    }
    // At saturation 0 the direction carries no hue, so neither the rim triangle nor the selection
    // dot is drawn.
    if (FSaturation != 0)
        DrawMarker(p, MarkerTriangle(PolarPoint(c, angle, g.radius), angle, RimMarkerSize), FMarkerColor,
                   FMarkerOutline);
    if (!ring && FSaturation != 0) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        DrawCircle(p, PolarPoint(c, angle, FSaturation * g.radius), SelectionDotRadius);
    }
}

void TColorWheel::DrawTo(QImage& image)
{
    const TGeometry g = Geometry();
    // Rebuilt after invalidation or when the square side no longer matches the cached image.
    if (!FImageValid || FImage.width() != g.side)
        RebuildImage();
    PrepareBuffer(image, size());
    image.fill(ToPixel(FColor));
    QPainter p(&image);
    p.drawImage(g.imageOrigin, FImage);
    if (isEnabled()) {
        DrawMarkers(p, g);
    } else {
        // A disabled view shows the plain background disc image and a fixed-radius outline circle
        // instead of markers.
        const int k = (g.side - 2 * FBorder) / 2 + FBorder;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        DrawCircle(p, QPoint(k, k), DisabledCircleRadius);
    }
}

void TColorWheel::resizeEvent(QResizeEvent*)
{
    // Only invalidates; the rebuild happens on the next draw.
    InvalidateImage();
}

void TColorWheel::changeEvent(QEvent* e)
{
    // A disabled view's disc holds only the background, so the image must be rebuilt on either
    // change.
    if (e->type() == QEvent::EnabledChange) {
        InvalidateImage();
        Repaint();
    }
    QWidget::changeEvent(e);
}

void TColorWheel::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    FRefValid = false;
    SetFromPoint(pt.x(), pt.y());
    // Without mouse tracking, move events arrive only while a button is held, so dragging keeps
    // updating the selection until release.
    FTracking = true;
    QWidget::mousePressEvent(e);
    e->accept();
}

void TColorWheel::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    if (FTracking) {
        const QPoint pt = e->position().toPoint();
        SetFromPoint(pt.x(), pt.y());
    }
}

void TColorWheel::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    FTracking = false;
}
