/*
 * Converts hue, saturation and brightness between the standard wheel and the artistic wheel using
 * piecewise-linear tables sampled every 30 artistic degrees. Interpolate reads a table linearly
 * between neighbouring entries. ArtisticAngle inverts the hue table. ArtToStd and StdToArt apply
 * the saturation and brightness factors in opposite directions. TransferHSBToColor runs ArtToStd
 * before HSBToColor when it is given a transfer.
 */
#include "ColorLibrary.h"

#include "HSLUtils.h"

#include <cmath>

namespace {

// Standard hue at the artistic angle 30k.
constexpr TColorTransfer::TTable HueTable = {0, 23, 34, 47, 60, 78, 115, 191, 208, 234, 276, 322, 360};
// Factors on the scale 0..255 (255 = 1), by artistic angle.
constexpr TColorTransfer::TTable SaturationTable = {255, 255, 255, 255, 255, 255, 255,
                                                    255, 255, 255, 255, 255, 255};
constexpr TColorTransfer::TTable BrightnessTable = {255, 255, 255, 255, 255, 200, 172,
                                                    196, 178, 168, 161, 198, 255};
// Factors on the scale 0..255, by standard hue.
constexpr TColorTransfer::TTable ExtraSaturationTable = {255, 255, 255, 255, 220, 200, 220,
                                                         255, 255, 255, 255, 255, 255};
constexpr TColorTransfer::TTable ExtraBrightnessTable = {255, 255, 255, 255, 255, 255, 255,
                                                         255, 220, 255, 255, 255, 255};

// 360 subtracted while the angle is 360 or more (fmod gives the same, exactly, without a
// loop); an angle that is not a number becomes 0.
double WrapAngle(double a)
{
    if (!std::isfinite(a))
        return 0;
    return a >= 360 ? std::fmod(a, 360.0) : a;
}

} // namespace

TColorTransfer::TColorTransfer()
    : FHue(HueTable), FSaturation(SaturationTable), FBrightness(BrightnessTable),
      FExtraSaturation(ExtraSaturationTable), FExtraBrightness(ExtraBrightnessTable)
{
}

double TColorTransfer::Interpolate(const TTable& table, double angle)
{
    // Example: angle 45 gives k 1 and f 15, halfway from table[1] to table[2]. For HueTable that
    // is 23 + 11/2 = 28.5.
    int k = Trunc(angle / 30);
    // Angles of 360 or more use the last interval and slightly negative ones the first,
    // so that no lookup leaves the table.
    if (k > TableSize - 2)
        k = TableSize - 2;
    if (k < 0)
        k = 0;
    const double f = angle - 30.0 * k;
    return table[k] + (table[k + 1] - table[k]) / 30 * f;
}

double TColorTransfer::ArtisticAngle(double stdHue) const
{
    int j = 0;
    // Stops at the first interval whose upper hue bound is at least stdHue, otherwise at the last
    // interval. Hue 50 stops at j 3 (47..60) and maps to 90 + 3/13 × 30 ≈ 96.9. The negated test
    // also sends NaN to the last interval, where WrapAngle turns the result into 0.
    while (j < TableSize - 2 && !(stdHue <= FHue[j + 1]))
        ++j;
    return WrapAngle(30.0 * j + (stdHue - FHue[j]) / (FHue[j + 1] - FHue[j]) * 30);
}

void TColorTransfer::ArtToStd(double& H, double& S, double& B, double H0, double S0) const
{
    H = WrapAngle(H);
    const double hs = StdHue(H);
    const double fS = SaturationFactor(H);
    const double fB = BrightnessFactor(H);
    double s = S * fS / 255;
    // The brightness factor applies in proportion to saturation. At S 0, b equals B; at S 1, b is
    // B × fB / 255.
    double b = (B * fB / 255) * S + (1 - S) * B;

    // Only a brightness above 1 with a reference hue H0 of 0 or more blends toward the extra
    // factors. The weight a is 0 at B 1 and reaches 1 at bMax, the largest brightness the
    // reference colour allows.
    if (B > 1 && H0 >= 0) {
        const double h0 = ArtisticAngle(H0);
        const double s0 = S0 / SaturationFactor(h0) * 255;
        const double bMax = 255 / (BrightnessFactor(h0) * s0 + (1 - s0) * 255);
        double a = bMax > 1 ? (B - 1) / (bMax - 1) : 0;
        if (a < 0)
            a = 0;
        const double xs = ExtraSaturationFactor(H0) / 255;
        const double xb = ExtraBrightnessFactor(H0) / 255;
        s = (1 - a) * s + a * s * xs;
        b = (1 - a) * b + a * b * xb;
    }
    if (b > 1)
        b = 1;
    if (s > 1)
        s = 1;
    H = hs;
    S = s;
    B = b;
}

bool TColorTransfer::StdToArt(double& H, double& S, double& B, bool AllowOver) const
{
    const double ha = ArtisticAngle(H);
    const double fS = SaturationFactor(ha);
    const double fB = BrightnessFactor(ha);
    double sa = S / fS * 255;
    // This inverts ArtToStd's brightness mix, B = ba × (fB × sa + (1 − sa) × 255) / 255.
    double ba = B * 255 / (fB * sa + (1 - sa) * 255);
    bool outOfGamut = false;
    if (!AllowOver) {
        // Without AllowOver, brightness is clamped to 1 and the excess is taken out of saturation.
        // Overshoots up to 1.01 in brightness and 1.015 in saturation are clamped without being
        // flagged as out of gamut.
        if (ba > 1) {
            outOfGamut = ba > 1.01;
            sa = sa - (ba - 1) * sa * fB / 255;
            ba = 1;
        }
        if (sa > 1) {
            if (sa > 1.015)
                outOfGamut = true;
            sa = 1;
        }
    }
    H = ha;
    S = sa;
    B = ba;
    return outOfGamut;
}

TColor TransferHSBToColor(const TColorTransfer* transfer, double H, double S, double B, double H0,
                          double S0, double /*B0*/)
{
    // With a null transfer, the values go to HSBToColor unchanged, as standard-wheel values.
    if (transfer)
        transfer->ArtToStd(H, S, B, H0, S0);
    return HSBToColor(H, S, B);
}
