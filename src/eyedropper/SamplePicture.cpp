#include "SamplePicture.h"

#include "HSLUtils.h"

namespace {
constexpr int PictureSize = 33;
}

QImage EyeDropSamplePicture()
{
    // Hue runs across, brightness falls downwards, and every second column is a little
    // paler, so averaging visibly mixes neighbours.
    QImage image(PictureSize, PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            const double hue = 360.0 * x / PictureSize;
            const double sat = (x % 2 == 0) ? 0.85 : 0.55;
            const double brt = 1.0 - 0.6 * y / (PictureSize - 1);
            const TColor c = HSBToColor(hue, sat, brt);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    return image;
}

TDesktopGrab EyeDropSampleDesktop()
{
    const QImage image = EyeDropSamplePicture();
    return TDesktopGrab({TMonitorGrab{QRect(QPoint(0, 0), image.size()), image, 1}});
}

QPoint EyeDropSamplePoint() { return {PictureSize / 2, PictureSize / 2}; }
