/*
 * Builds a still desktop image from one picture per monitor and reads colours from it. A point's
 * monitor is found by its logical geometry, the point is scaled to that monitor's device pixels,
 * and an offset that runs past that monitor's image is mapped back to a logical point and looked
 * up on a neighbouring monitor. Sample averages such lookups over a square.
 */
#include "DesktopGrab.h"

#include <cmath>

bool PlatformGivesScreenPixels(const QString& platformName)
{
    // Any platform name beginning with "wayland" counts as giving no pixels; every other name
    // counts as giving them.
    return !platformName.startsWith(QLatin1String("wayland"));
}

TDesktopGrab::TDesktopGrab(std::vector<TMonitorGrab> monitors)
    : FMonitors(std::move(monitors))
{
    for (TMonitorGrab& m : FMonitors) {
        // Every image is converted to RGB32 so that DevicePixel can read each scanline as an array
        // of QRgb values.
        if (m.Image.format() != QImage::Format_RGB32)
            m.Image = m.Image.convertToFormat(QImage::Format_RGB32);
        // FDesktop starts as a null rectangle, and uniting it with the first monitor's geometry
        // gives that geometry.
        FDesktop = FDesktop.united(m.Geometry);
    }
}

int TDesktopGrab::MonitorAt(QPoint p) const
{
    // If monitor geometries overlap, the first one in the list wins.
    for (size_t i = 0; i < FMonitors.size(); ++i)
        if (FMonitors[i].Geometry.contains(p))
            return static_cast<int>(i);
    return -1;
}

std::optional<TColor> TDesktopGrab::DevicePixel(int monitor, int x, int y) const
{
    // The monitor index must be valid; the callers pass only results of MonitorAt that are 0 or
    // greater.
    const QImage& image = FMonitors[static_cast<size_t>(monitor)].Image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return std::nullopt;
    const QRgb px = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

std::optional<TColor> TDesktopGrab::PixelAt(QPoint p, int dx, int dy) const
{
    const int home = MonitorAt(p);
    QPoint global = p + QPoint(dx, dy);
    if (home >= 0) {
        const TMonitorGrab& m = FMonitors[static_cast<size_t>(home)];
        const QPoint local = p - m.Geometry.topLeft();
        // Example: with a ratio of 1.5, the local point (10, 4) maps to device pixel (15, 6), and
        // dx = -2 then gives x = 13.
        const int x = static_cast<int>(std::floor(local.x() * m.PixelRatio)) + dx;
        const int y = static_cast<int>(std::floor(local.y() * m.PixelRatio)) + dy;
        if (std::optional<TColor> c = DevicePixel(home, x, y))
            return c;
        // Beyond its own monitor: the logical point of that device pixel.
        global = m.Geometry.topLeft()
            + QPoint(static_cast<int>(std::floor(x / m.PixelRatio)), static_cast<int>(std::floor(y / m.PixelRatio)));
    }
    const int other = MonitorAt(global);
    // The fallback lands back on the home monitor only when the pixel lies off its image, so that
    // case counts as having no pixel.
    if (other < 0 || other == home)
        return std::nullopt;
    const TMonitorGrab& o = FMonitors[static_cast<size_t>(other)];
    const QPoint local = global - o.Geometry.topLeft();
    return DevicePixel(other, static_cast<int>(std::floor(local.x() * o.PixelRatio)),
        static_cast<int>(std::floor(local.y() * o.PixelRatio)));
}

TColor TDesktopGrab::Sample(QPoint p, int width, TColor previous) const
{
    // Width 3 gives half = 1, so the offsets run from -1 to 1; width 1 reads only the centre
    // pixel.
    const int half = width / 2;
    int r = 0, g = 0, b = 0, n = 0;
    for (int j = 0; j < width; ++j) {
        for (int i = 0; i < width; ++i) {
            const std::optional<TColor> c = PixelAt(p, i - half, j - half);
            if (!c)
                continue;
            r += GetRValue(*c);
            g += GetGValue(*c);
            b += GetBValue(*c);
            ++n;
        }
    }
    if (n == 0)
        return previous;
    // The integer division truncates: red values of 3 and 2 average to 2.
    return RGB(r / n, g / n, b / n);
}
