#pragma once
// A still image of the whole desktop, one picture per monitor, and how the eyedropper
// reads colours from it. Positions are global desktop coordinates in logical pixels; each
// monitor's picture is kept at its device pixels, so on a scaled monitor the neighbourhood
// of a point is made of device pixels.

#include "ColorTypes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// Whether programs on this windowing platform may read the screen's pixels: a Wayland
// compositor gives them neither the pixels of other windows nor global positions.
bool PlatformGivesScreenPixels(const QString& platformName);

struct TMonitorGrab {
    QRect Geometry;       // the monitor in logical desktop coordinates
    QImage Image;         // its pixels; size = Geometry size x ratio
    qreal PixelRatio = 1; // device pixels per logical pixel
};

class TDesktopGrab {
public:
    TDesktopGrab() = default;
    explicit TDesktopGrab(std::vector<TMonitorGrab> monitors);

    const std::vector<TMonitorGrab>& Monitors() const { return FMonitors; }
    // The bounding rectangle of all monitors (the virtual desktop).
    QRect Desktop() const { return FDesktop; }
    bool IsEmpty() const { return FMonitors.empty(); }

    // The monitor that holds `p`; -1 for a point off every monitor.
    int MonitorAt(QPoint p) const;

    // The screen colour of the pixel (dx, dy) device pixels away from the pixel under `p`,
    // counted on the monitor that holds `p` (in logical pixels when no monitor holds it);
    // empty when that pixel lies on no monitor (off the desktop, or in a gap beside a
    // smaller monitor).
    std::optional<TColor> PixelAt(QPoint p, int dx = 0, int dy = 0) const;

    // The colour sampled at `p` with a square of `width` pixels (1, 3 or 5): the average of
    // the pixels that lie on the desktop, each channel summed and divided by their number,
    // truncated. `previous` when no pixel lies on the desktop.
    TColor Sample(QPoint p, int width, TColor previous) const;

private:
    std::optional<TColor> DevicePixel(int monitor, int x, int y) const;

    std::vector<TMonitorGrab> FMonitors;
    QRect FDesktop;
};
